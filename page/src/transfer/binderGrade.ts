// The binder's grade buttons: a click on an element carrying
// `data-score-rank` (or inside one) whose value is the key of an owned card
// opens that card's rank sheet, for the card as the player owns it. The
// binder installs this on its view when it is built.

import { type CardKey, isCanonicalCardKey } from "../state/cardKey";
import { cardWithOverrides, gameState } from "../state/gameState";
import type { RepairCard } from "../state/repairServices";

type OwnedCard = RepairCard & { name: string };

/** The owned card key a click in the binder asks the rank sheet for, or null. */
export function gradeKeyOfClick(target: EventTarget | null, owns: (key: CardKey) => boolean): CardKey | null {
  if (typeof Element === "undefined" || !(target instanceof Element)) return null;
  const holder = target.closest("[data-score-rank]");
  const key = holder?.getAttribute("data-score-rank") ?? null;
  return key !== null && isCanonicalCardKey(key) && owns(key) ? key : null;
}

/** Adds the grade listener to the binder's view; `showCardRank` is the card rank sheet. */
export function installBinderGradeListener(binderView: HTMLElement, showCardRank: (card: OwnedCard) => void): void {
  binderView.addEventListener("click", (event) => {
    const key = gradeKeyOfClick(event.target, (owned) => gameState.keys.includes(owned));
    if (key !== null) showCardRank(cardWithOverrides<OwnedCard>(key));
  });
}
