// What the trophies' start-up, banner and screen ask of the areas above them:
// the game's trophy actions, the new player's first-pack rule, and whether
// the opened pack still has cards to show. Connected by `initTrophies` from
// the start-up.

import { connection } from "../lib/connection";
import type { TrophyProgress } from "./trophyTracks";

export interface TrophyNeeds {
  /** The game's action: puts the loaded trophy record in its one form; true on a first run. */
  startTrophyRecord(): boolean;
  /**
   * The game's action: the first check (silent on a first run), saved when it recorded a step or when `keepCount`
   * asks for the statistics just counted to be kept; its progress list.
   */
  firstTrophyCheck(firstRun: boolean, keepCount: boolean): TrophyProgress[] | null;
  /** The game's action: a new player's first pack drawn above N is drawn again, once. */
  redrawFirstPack(): void;
  /** The game's action: the shown level moved, its trophy track is checked; null before the trophies are ready. */
  shownLevelMoved(): TrophyProgress[] | null;
  /** Cards of the opened pack are still to be shown: the banner does not open the trophy screen then. */
  packCardsLeft(): boolean;
}

export const trophyNeeds = connection<TrophyNeeds>("TrophyNeeds", "initTrophies");
