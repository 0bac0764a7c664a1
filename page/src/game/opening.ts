// Opening a pack: the pending draw (the first card and the pre-drawn rest)
// joins the progress in one step, every change in a fixed order, and the
// session step saves once and checks the trophies once. The views animate
// what this returns; they change nothing of the game state. No DOM.

import { packCountOf, packIdOf } from "../draw/catalogue";
import { collectCard, drawPack, pendingCard, setTypedName } from "../draw/packDraw";
import { applyCardToLevel, levelSnapshot, updatePity } from "../draw/pity";
import { cardFromKey } from "../people/card";
import type { CardRecord } from "../people/types";
import { applyStoredWish, avoidRecentWish } from "../people/wishes";
import { type CardKey, cardKeyOf } from "../state/cardKey";
import { defaultPackKey, gameState } from "../state/gameState";
import { recordPackTrophies, updateStreak } from "../trophies/trophyState";
import { preparePendingDraw } from "./drawing";
import { awardCardExperience, gainExperience } from "./experience";
import { ownedPackKeys } from "./packs";
import { endAction } from "./session";

/** What an opened pack gave. */
export interface OpenedPack {
  /** The pack key opened. */
  readonly packKey: string;
  /** Its number of cards. */
  readonly size: number;
  /** The first card as shown (a namesake card carries the typed name). */
  readonly card: CardRecord;
  /** The pack's further cards, in order. */
  readonly others: readonly CardRecord[];
  /** The stored level before and after the pack's experience. */
  readonly levelBefore: number;
  readonly levelAfter: number;
}

/** How an opening is shown: one pack with its reveal and flights, or one card of the batch opening (no flights). */
export type OpeningMode = "single" | "batch";

/**
 * Applies the pending draw's pack to the progress: the first card and the
 * pre-drawn rest into the collection, the counters, the pack count, pity and
 * experience; then the session step (one save, one trophy check). A single
 * opening keeps new trophy banners for the end of its reveal. Throws when no
 * card is pending.
 */
export function openPendingPack(mode: OpeningMode): OpenedPack {
  const first = pendingCard;
  if (!first) throw new Error("no pending card to open");
  const state = gameState;
  const pending = state.pending;
  const packKey = pending?.pack || state.currentPack;
  const size = packCountOf(packKey);
  const snapshot = levelSnapshot(state.level);
  const levelBefore = state.level.lv;
  const rest = pending?.rest;
  const packId = packIdOf(packKey);
  const name = pending?.name;
  let card = first;
  const key = cardKeyOf(first) as CardKey;
  if (name && packId === "past") {
    state.pastLives ??= {};
    state.pastLives[key] = name;
    setTypedName("");
  }
  if (name && packId === "namesake") {
    state.nameOverrides ??= {};
    state.nameOverrides[key] = name;
    card = { ...first, name };
    setTypedName("");
  }
  state.draws += 1;
  updateStreak(state.trophy);
  const take = (taken: CardRecord, queue: readonly CardKey[]) => {
    collectCard(state, taken, queue);
    applyCardToLevel(state, snapshot, taken.tier);
  };
  take(card, pending?.queue ?? state.drama?.queue ?? []);
  const others: CardRecord[] = [];
  if (rest) {
    for (const entry of rest) {
      const other = applyStoredWish(cardFromKey(entry.key), entry.wishId as number);
      take(other, entry.queue);
      others.push(other);
    }
  } else {
    // An older stored draw without its rest: the missing cards are drawn now, at the level reached card by card.
    for (let i = 1; i < size; i++) {
      const drawn = drawPack(packKey, undefined, snapshot.lv);
      const other = avoidRecentWish(drawn.person, new Set(state.wishHistory));
      take(other, drawn.queue);
      others.push(other);
    }
  }
  const count = Object.hasOwn(state.packs, packKey) ? state.packs[packKey]! : 0;
  if (count > 0) {
    if (count - 1 > 0) state.packs[packKey] = count - 1;
    else {
      delete state.packs[packKey];
      state.currentPack = ownedPackKeys(state)[0] ?? defaultPackKey;
    }
  }
  state.pending = null;
  const cards = [card, ...others];
  // Unseen until each one's entrance is shown: a window closed before then is told of them at the next start.
  state.unseen.cards = cards.map((each) => cardKeyOf(each));
  recordPackTrophies(state.trophy, packKey, cards);
  updatePity(state, cards);
  const tiers = cards.map((each) => each.tier);
  if (mode === "batch") gainExperience(state, tiers);
  else awardCardExperience(state, tiers);
  const levelAfter = state.level.lv;
  // The pile and the tray catch up when the player is back home; the chest badge follows the shown level.
  endAction({ homeLine: true, level: true }, { bannersNow: mode === "batch" });
  return { packKey, size, card, others, levelBefore, levelAfter };
}

/**
 * One step of the batch opening: the basic pack's cards drawn (unless they
 * wait already) and opened, in one action. Null when the current pack's
 * draw is not a basic pack's (the batch then ends); a draw made for it is
 * still stored and saved.
 */
export function openBatchPack(): OpenedPack | null {
  const changed = preparePendingDraw();
  if (!pendingCard || (gameState.pending?.pack || gameState.currentPack) !== defaultPackKey) {
    if (changed) endAction({ homeLine: true });
    return null;
  }
  return openPendingPack("batch");
}
