// The player's small choices kept with the progress: the sound switch, the
// drag hint seen, the favourite cards. Each is an action ending in the
// session step. No DOM.

import type { CardKey } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { endAction } from "./session";

/** The first interaction: the drag hint goes for good. True when this call marked it. */
export function markGuideSeen(): boolean {
  if (gameState.guideSeen) return false;
  gameState.guideSeen = true;
  endAction({});
  return true;
}

/** Turns the sound on or off; the new setting. */
export function toggleSound(): boolean {
  const on = !gameState.sound;
  gameState.sound = on;
  endAction({ homeLine: true });
  return on;
}

/**
 * Marks or unmarks a card as a favourite; true when it is one now. A
 * favourites trophy shows its banner when the player is back home.
 */
export function toggleFavourite(key: CardKey): boolean {
  const favorites = gameState.favorites;
  const at = favorites.indexOf(key);
  const added = at < 0;
  if (added) favorites.push(key);
  else favorites.splice(at, 1);
  endAction({ homeLine: true }, { bannersNow: false });
  return added;
}
