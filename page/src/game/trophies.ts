// The trophy actions: the record's start and its first check, the check that
// every session step runs, and the counters of market claims, shares and
// gifts. The rules find what is reached; these store it in the game state:
// the record's counts, and the steps' experience and chests. No DOM.

import { trophyAwards } from "../levels/experience";
import { gameState, saveState } from "../state/gameState";
import {
  countAfterEvent,
  currentTrophyProgress,
  findTrophySteps,
  noteTrophyCheck,
  showTrophySteps,
  trophiesReady,
} from "../trophies/trophyCheck";
import { isFirstTrophyRun, normaliseTrophyState, type ReadyTrophyState } from "../trophies/trophyState";
import type { TrophyEvent, TrophyProgress } from "../trophies/trophyTracks";
import { gainExperience } from "./experience";

/** Puts the loaded trophy record in its one form; true on a first run (no record, or one of the older form). */
export function startTrophyRecord(): boolean {
  const firstRun = isFirstTrophyRun(gameState.trophy);
  gameState.trophy = normaliseTrophyState(gameState.trophy);
  return firstRun;
}

/** The check's progress list (null before the trophies are ready) and whether it recorded a new step. */
export interface TrophyCheck {
  list: TrophyProgress[] | null;
  changed: boolean;
}

/**
 * Awards every step reached since the last check: the record's counts, then
 * each step's experience in order (a trophy award that raises the stored
 * level makes the flights show the level-up at once), then the tags, banners
 * and screen. Silent records the steps without experience, tags or banners
 * (a first start). `banners` false keeps the new banners queued until
 * `releaseTrophyBanners` (a pack's cards are still being revealed). Does not
 * save: the caller's one save stores it.
 */
export function checkTrophySteps(silent = false, banners = true): TrophyCheck {
  noteTrophyCheck();
  if (!trophiesReady()) return { list: null, changed: false };
  const record = gameState.trophy as ReadyTrophyState;
  const found = findTrophySteps(currentTrophyProgress(), record.seen, silent);
  Object.assign(record.seen, found.seen);
  if (found.cups.length > 0 && gainExperience(gameState, found.cups)) trophyAwards.levelRise = true;
  showTrophySteps(found, banners);
  return { list: found.list, changed: Object.keys(found.seen).length > 0 };
}

/** `checkTrophySteps`' progress list alone. */
export function checkTrophies(silent = false, banners = true): TrophyProgress[] | null {
  return checkTrophySteps(silent, banners).list;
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

/** One more market claim, share or gift, counted before the trophies are checked. Neither saves nor checks. */
export function countTrophyEvent(name: TrophyEvent): void {
  const record = gameState?.trophy;
  const count = countAfterEvent(record, name);
  if (record?.n && count !== null) record.n[name] = count;
}
