// The trophy check: reads every track from the collection statistics and the
// game state, and awards each step the first time it is reached, once:
// experience like a card of the step's cup tier (with its tag queued to fly
// from the trophy entry to the level bar) and one banner per track and check.
// The banner, the trophy screen and the experience flights are the view's,
// which connects itself here (`connectTrophyViews`); this module has no DOM.
// It neither saves nor reads the screen: the game's session step runs the
// check once after every action and asks for the one save.

import { addExperience, displayLevel, makeExpTag, trophyAwards, trophyExpQueue } from "../levels/experience";
import { connection } from "../lib/connection";
import { gameState } from "../state/gameState";
import { localSave } from "../state/persistence";
import { collectionStats, type SummaryHolder } from "./collectionStats";
import { type ReadyTrophyState, trophyCounter } from "./trophyState";
import {
  computeTrophyProgress,
  type TrophyEvent,
  type TrophyInputs,
  type TrophyProgress,
  type TrophyTrack,
} from "./trophyTracks";

/** A banner waiting: the track and the step it names (its highest newly reached). */
export interface TrophyBanner {
  track: TrophyTrack;
  level: number;
}

/** Banners waiting to be shown, oldest first; the view takes them one at a time. */
export const trophyBannerQueue: TrophyBanner[] = [];

/** The trophies have started: checks award, events count. */
let ready = false;

export function trophiesReady(): boolean {
  return ready;
}

export function setTrophiesReady(value: boolean): void {
  ready = value;
}

/** What a check that awarded something asks of the view. */
export interface TrophyViews {
  /** Shows the next banner of `trophyBannerQueue` unless one is showing. */
  showNextBanner(): void;
  /** The progress after a check: the trophy screen draws it anew when it is shown. */
  render(list: readonly TrophyProgress[]): void;
  /** Starts the flights of the queued trophy experience to the level bar, where the home screen allows. */
  flyExperience(): void;
}

const trophyViews = connection<TrophyViews>("TrophyViews", "connectTrophyViews");

/** Connected by the trophy view at its install; a check that awards anything before it throws. */
export function connectTrophyViews(views: TrophyViews): void {
  trophyViews.connect(views);
}

/** Where the statistics' summary is kept; the save store, unless a test gives its own. */
let summaryHolder: SummaryHolder = localSave;

export function useSummaryHolder(holder: SummaryHolder): void {
  summaryHolder = holder;
}

export function trophySummaryHolder(): SummaryHolder {
  return summaryHolder;
}

function trophyRecord(): ReadyTrophyState {
  return gameState.trophy as ReadyTrophyState;
}

/** The numbers the tracks read, from the statistics (brought up to date here) and the game state. */
export function trophyInputs(): TrophyInputs {
  const record = trophyRecord();
  return {
    stats: collectionStats(summaryHolder, gameState.keys),
    draws: gameState.draws,
    owned: gameState.keys.length,
    shownLevel: displayLevel.lv,
    kinds: record.kinds.length,
    counter: (name) => trophyCounter(record, name),
    pastLives: Object.keys(gameState.pastLives ?? {}).length,
    namesakes: Object.keys(gameState.nameOverrides ?? {}).length,
    favorites: gameState.favorites.length,
  };
}

/** The progress of every listed track now (the total last). */
export function currentTrophyProgress(): TrophyProgress[] {
  return computeTrophyProgress(trophyInputs());
}

/** What a browser probe records of the trophy calls: each check and each counted event. */
export interface TrophyObserver {
  checked(): void;
  counted(name: TrophyEvent): void;
  /** The banners held back by a check were let go (the last card of a pack has been shown). */
  released?(): void;
}
let observer: TrophyObserver | null = null;

export function observeTrophies(next: TrophyObserver | null): void {
  observer = next;
}

/**
 * Awards every step reached since the last check and returns the progress
 * list, or null before the trophies are ready. Silent records the steps
 * without experience, tags or banners (a first start). `banners` false keeps
 * the new banners queued until `releaseTrophyBanners` (a pack's cards are
 * still being revealed). Does not save: the caller's one save stores it.
 */
export function checkTrophies(silent = false, banners = true): TrophyProgress[] | null {
  return checkTrophySteps(silent, banners).list;
}

/** The check's progress list (null before the trophies are ready) and whether it recorded a new step. */
export interface TrophyCheck {
  list: TrophyProgress[] | null;
  changed: boolean;
}

/** `checkTrophies`, telling also whether a step was newly reached (the record then needs saving). */
export function checkTrophySteps(silent = false, banners = true): TrophyCheck {
  observer?.checked();
  if (!ready) return { list: null, changed: false };
  const list = currentTrophyProgress();
  const seen = trophyRecord().seen;
  let changed = false;
  for (const entry of list) {
    const id = entry.track.id;
    const old = Object.hasOwn(seen, id) ? seen[id]! : 0;
    if (entry.reached <= old) continue;
    seen[id] = entry.reached;
    changed = true;
    if (silent) continue;
    for (let k = old; k < entry.reached; k++) {
      const cup = entry.track.steps[k]![1];
      const before = gameState.level.lv;
      addExperience(cup);
      if (gameState.level.lv > before) trophyAwards.levelRise = true;
      trophyExpQueue.push(makeExpTag(cup, "dock", "奖杯"));
    }
    trophyBannerQueue.push({ track: entry.track, level: entry.reached - 1 });
  }
  if (changed) {
    if (banners) trophyViews.needs.showNextBanner();
    trophyViews.needs.flyExperience();
  }
  trophyViews.needs.render(list);
  return { list, changed };
}

/** Shows the banners a check held back (the pack's last card is up, or the player left its cards). */
export function releaseTrophyBanners(): void {
  observer?.released?.();
  if (trophyBannerQueue.length > 0) trophyViews.needs.showNextBanner();
}

/** One more market claim, share or gift: counted, also while the statistics catch up. The caller saves and checks. */
export function countTrophyEvent(name: TrophyEvent): void {
  observer?.counted(name);
  const record = gameState?.trophy;
  if (!record?.n) return;
  record.n[name] = trophyCounter(record, name) + 1;
}
