// The card draw's start-up steps: what the game state's repair needs of the
// draw (registered before the state is loaded), and the pending draw and the
// name tables that follow the loaded state.

import { isPlainObject } from "../lib/values";
import type { CardRecord } from "../people/card";
import { registerPackRepair, registerStorylineRepair } from "../state/repairServices";
import { packCatalogue, packCountOf, packOfKey } from "./catalogue";
import { random } from "./chance";
import { languageNameLists } from "./data/languageNames";
import { cardInterest } from "./interest";
import { initNameLanguages } from "./nameLanguage";
import { initPendingDraw } from "./packDraw";
import { normalizeStoryline, storylineRequirement, validFamousKeys } from "./storyline";

/** Model step, after the catalogue: the repair judges stored storylines, pending draws and pack keys by the draw's rules. */
export function initCardDraw(): void {
  registerStorylineRepair<CardRecord>({
    normalizeStoryline: (saved) => normalizeStoryline(saved, random),
    validFamousKeys,
    cardInterest,
    storylineRequirement: (storyline) =>
      storylineRequirement(storyline as unknown as Parameters<typeof storylineRequirement>[0]),
  });
  registerPackRepair({ hasPackId: (id) => packCatalogue.has(id), packOfKey, packCountOf });
}

/** Start-up step after the game state: the pending card and typed name from the stored draw, and the name languages. */
export function initDraw(): void {
  initPendingDraw();
  initNameLanguages(languageNameLists);
}

/**
 * Whether a save as stored (before its repair) holds a pending card: the
 * pending draw's first card is shown with its stored wish, which needs the
 * wish registry.
 */
export function storedPendingCard(save: unknown): boolean {
  if (!isPlainObject(save) || !isPlainObject(save.pending)) return false;
  const cards = save.pending.cards;
  return Array.isArray(cards) && cards.length > 0;
}
