// A live game state for the draw's tests and benchmarks, without a page or a
// database: the model is built, the stored value (a new player's when none)
// goes through the real loader and repair, and the pending draw is read back.

import { initDraw } from "../src/draw/init";
import { setPendingCard, setTypedName } from "../src/draw/packDraw";
import { connectSession } from "../src/game/session";
import { initModel } from "../src/model";
import { type GameState, startGameState } from "../src/state/gameState";
import type { LocalSaveStore } from "../src/state/persistence";

/** A save store that hands the loader one stored value and never writes. */
function storedValue(value: unknown): LocalSaveStore {
  return {
    loadedSave: () => value,
    hasRevision: () => false,
    holdBackWrites: () => {},
  } as unknown as LocalSaveStore;
}

/** What the game's actions told the views since the last `startDrawState`, in order. */
export const viewNotices: string[] = [];

/**
 * Starts the page's game state from a stored value (undefined: a new player).
 * The views the game's actions tell are stand-ins that list what they were told: `viewNotices`.
 */
export function startDrawState(stored?: unknown): GameState {
  initModel();
  viewNotices.length = 0;
  connectSession({
    homeLineChanged: () => void viewNotices.push("home line"),
    packsChanged: (arriving) => void viewNotices.push(`packs (${arriving.length} arriving)`),
    marketChanged: () => void viewNotices.push("market"),
    levelChanged: () => void viewNotices.push("level"),
  });
  setPendingCard(null);
  setTypedName("");
  const state = startGameState(storedValue(stored));
  initDraw();
  return state;
}
