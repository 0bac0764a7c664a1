// Connects the shell's game-state calls (home line, sound switch, first-use
// hint, author note, saving) to the live game state.

import { gameState, saveState } from "../state/gameState";
import { storageFlags } from "../state/storageFlags";
import { registerShellHooks } from "./hooks";

export function registerGameStateHooks(): void {
  registerShellHooks({
    readProgress: () => ({
      draws: gameState.draws,
      owned: gameState.keys.length,
      storageFailed: storageFlags.storageFailed,
    }),
    soundOn: () => gameState.sound,
    setSoundOn: (on) => {
      gameState.sound = on;
    },
    saveState,
    guideSeen: () => gameState.guideSeen,
    hadStoredState: () => storageFlags.hadStoredState,
  });
}
