// What the progression (level bar, experience flights, chests and the page's
// visibility handler) asks of the areas above it: the game's chest action, the
// pack opening's tray and tear, the batch button and the trophy check. Connected by
// `initLevels` from the start-up.

import { connection } from "../lib/connection";

export interface ProgressionNeeds {
  /** The game's action: opens up to `count` of the stored chests and saves; the pack key each gave, in order. */
  openChests(count: number): string[];
  // The tray, as the chests fill it.
  renderTray(): void;
  syncCurrentPack(): void;
  updatePileCount(): void;
  /** Says anew what the empty pile's line says, by what gives packs now (a chest waiting, else the market). */
  refreshPileLine(): void;
  /** Shows or hides the batch button for the current pack and level. */
  updateBatchButton(): void;
  /** The shown level moved: the trophies that read it are checked (the game's action; it saves what it awards). */
  shownLevelMoved(): void;
  /** The page was hidden: ends a tear gesture in progress, its progress back to 0; never touches the game state. */
  cancelTearGesture(): void;
  /** The level-up dialog has shown the player their rise to `level` (the game's action; it saves). */
  levelUpAnnounced(level: number): void;
  /** Puts the opening machinery back to an idle pack; never touches the game state. */
  recoverOpening(): void;
}

export const progressionNeeds = connection<ProgressionNeeds>("ProgressionNeeds", "initLevels");
