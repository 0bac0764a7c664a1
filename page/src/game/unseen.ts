// What the player has not yet been shown: the cards of the pack opened last
// whose entrance has not come, and the level-ups not yet announced. The
// opening writes the cards when it commits a pack; these actions strike them
// off as the player reaches them, or all at once when the player leaves the
// pack or is told at the next start; the level-up dialog marks the level it
// announced. So a window closed in the middle of an opening loses the player
// neither the news of the cards nor the level-up. No DOM.

import type { CardKey } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { endAction } from "./session";

/** A card's entrance has been shown: it is no longer unseen. */
export function cardEntranceShown(key: CardKey): void {
  const cards = gameState.unseen.cards;
  const at = cards.indexOf(key);
  if (at < 0) return;
  cards.splice(at, 1);
  // The pack's reveal may still be running: trophy banners wait for its end.
  endAction({}, { bannersNow: false });
}

/** The player has left the pack's cards (back home): those not shown are theirs to find in the binder. */
export function leaveOpenedPack(): void {
  if (gameState.unseen.cards.length === 0) return;
  gameState.unseen.cards = [];
  endAction({});
}

/**
 * The cards a closed window kept the player from seeing, to be told once: the
 * list is emptied and saved as it is handed over.
 */
export function takeUnseenCards(): CardKey[] {
  const cards = gameState.unseen.cards;
  if (cards.length === 0) return [];
  gameState.unseen.cards = [];
  endAction({});
  return cards;
}

/** The level-up the player has not been shown: the level it counts from, or null when every rise was announced. */
export function unannouncedLevelUp(): number | null {
  const seen = gameState.unseen.level;
  return seen < gameState.level.lv ? seen : null;
}

/** The level-up dialog has announced the player's rise to `level`. */
export function levelUpAnnounced(level: number): void {
  const unseen = gameState.unseen;
  const announced = Math.min(level, gameState.level.lv);
  if (!(announced > unseen.level)) return;
  unseen.level = announced;
  endAction({});
}
