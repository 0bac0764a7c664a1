// A live game state for the draw's tests and benchmarks, without a page or a
// database: the model is built, the stored value (a new player's when none)
// goes through the real loader and repair, and the pending draw is read back.

import { initDraw } from "../src/draw/init";
import { connectDrawViews, setPendingCard, setTypedName } from "../src/draw/packDraw";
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

/** The home line's redraws that the draws prepared since the last `startDrawState` asked for. */
export let homeCountUpdates = 0;

/**
 * Starts the page's game state from a stored value (undefined: a new player).
 * The draw's view (the home line) is a counter here: `homeCountUpdates`.
 */
export function startDrawState(stored?: unknown): GameState {
  initModel();
  homeCountUpdates = 0;
  connectDrawViews({
    updateHomeCount: () => {
      homeCountUpdates++;
    },
  });
  setPendingCard(null);
  setTypedName("");
  const state = startGameState(storedValue(stored));
  initDraw();
  return state;
}
