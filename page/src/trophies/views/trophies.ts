// The trophies' first check, once the collection's statistics are counted.
//
// The first check needs the statistics of the whole collection. They are
// normally stored with the progress and only a few new cards need counting;
// when they are missing (a first start with an older save, or after a single
// file import) every card must be counted, which for a large collection takes
// many seconds. That count runs in slices between frames, and the trophies
// become ready (the first check runs) when it has covered the collection.

import { gameState } from "../../state/gameState";
import { extendTrophySummary, uncoveredCards } from "../collectionStats";
import { trophyNeeds } from "../needs";
import { setTrophiesReady, trophySummaryHolder } from "../trophyCheck";

/** The longest the statistics count at a time: inside one frame, with room for the frame's own work. */
export const statsSliceMs = 12;
/** At start-up only a short first slice: a larger count goes on after the page is ready. */
export const startupStatsMs = 4;
/** Cards counted that are worth a save of their own. */
export const savedCountThreshold = 4096;

export interface StatsScheduler {
  now(): number;
  /** Runs the next slice as a task of its own (the page draws between tasks). */
  later(run: () => void): void;
}

export const pageScheduler: StatsScheduler = {
  now: () => performance.now(),
  later: (run) => {
    window.setTimeout(run, 0);
  },
};

/**
 * Counts the statistics in slices, then marks the trophies ready and runs the
 * first check (silent on a first run). Each slice stops once `budget` ms
 * have passed; the result is the same however it is sliced.
 */
export function catchUpTrophyStats(
  firstRun: boolean,
  scheduler: StatsScheduler,
  budget = startupStatsMs,
  countedBefore = 0,
): void {
  const start = scheduler.now();
  const holder = trophySummaryHolder();
  const uncovered = uncoveredCards(holder, gameState.keys);
  const done = extendTrophySummary(holder, gameState.keys, () => scheduler.now() - start >= budget);
  const counted = countedBefore + uncovered - uncoveredCards(holder, gameState.keys);
  if (!done) {
    scheduler.later(() => catchUpTrophyStats(firstRun, scheduler, statsSliceMs, counted));
    return;
  }
  setTrophiesReady(true);
  // A long count is kept with the progress at once, so the next start need not do it again;
  // a short one goes with the next save. The check shows its progress on the trophy screen when it is open.
  trophyNeeds.needs.firstTrophyCheck(firstRun, counted >= savedCountThreshold);
}
