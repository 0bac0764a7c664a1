// The trophy record's start and its first check, once the collection's
// statistics are counted. Every later check is the session step's. No DOM.

import { gameState, saveState } from "../state/gameState";
import { checkTrophySteps } from "../trophies/trophyCheck";
import { isFirstTrophyRun, normaliseTrophyState } from "../trophies/trophyState";
import type { TrophyProgress } from "../trophies/trophyTracks";

/** Puts the loaded trophy record in its one form; true on a first run (no record, or one of the older form). */
export function startTrophyRecord(): boolean {
  const firstRun = isFirstTrophyRun(gameState.trophy);
  gameState.trophy = normaliseTrophyState(gameState.trophy);
  return firstRun;
}

/**
 * The first check (silent on a first run: every step reached is recorded
 * without experience or banners), saved once when it recorded a step or when
 * `keepCount` asks for the statistics just counted to be kept.
 */
export function firstTrophyCheck(firstRun: boolean, keepCount: boolean): TrophyProgress[] | null {
  const check = checkTrophySteps(firstRun);
  if (check.changed || keepCount) saveState();
  return check.list;
}
