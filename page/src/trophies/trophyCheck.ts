// The trophy check's rules: the inputs every track reads from the collection
// statistics and the game state, the steps reached past the record's counts
// and what they award (experience like a card of the step's cup tier, its tag
// queued to fly from the trophy entry to the level bar, one banner per track
// and check), and the counters of market claims, shares and gifts. It writes
// no game state: the game's check action stores what these rules find, and
// the session step runs it once after every action and asks for the one save.
// The banner, the trophy screen and the experience flights are the view's,
// which connects itself here (`connectTrophyViews`); this module has no DOM.

import { displayLevel, makeExpTag, trophyExpQueue } from "../levels/experience";
import { connection } from "../lib/connection";
import { gameState, type TrophyState } from "../state/gameState";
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

/** What a check found: the progress list and what the steps newly reached award. */
export interface TrophyFindings {
  readonly list: TrophyProgress[];
  /** Track id → steps reached, for each track past its recorded count: the record's `seen` entries to write. */
  readonly seen: Readonly<Record<string, number>>;
  /** The cup tier of each newly reached step, track by track and step by step (none when silent). */
  readonly cups: readonly number[];
  /** One banner per track that reached a step, naming its highest (none when silent). */
  readonly banners: readonly TrophyBanner[];
}

/**
 * The steps reached past the record's counts in a progress list: a pure
 * rule. A step is awarded once, as `seen` never decreases. Silent finds the
 * steps without awards or banners (a first start records them quietly).
 */
export function findTrophySteps(
  list: TrophyProgress[],
  seen: Readonly<Record<string, number>>,
  silent: boolean,
): TrophyFindings {
  const reached: Record<string, number> = {};
  const cups: number[] = [];
  const banners: TrophyBanner[] = [];
  for (const entry of list) {
    const id = entry.track.id;
    const old = Object.hasOwn(seen, id) ? seen[id]! : 0;
    if (entry.reached <= old) continue;
    reached[id] = entry.reached;
    if (silent) continue;
    for (let k = old; k < entry.reached; k++) cups.push(entry.track.steps[k]![1]);
    banners.push({ track: entry.track, level: entry.reached - 1 });
  }
  return { list, seen: reached, cups, banners };
}

/** Every check is told to the browser probe, also before the trophies are ready. */
export function noteTrophyCheck(): void {
  observer?.checked();
}

/**
 * Shows what a check found, once the action has stored it: each award's tag
 * queued to fly from the trophy entry, the banners queued (shown now unless
 * `banners` is false: a pack's cards are still being revealed), and the
 * trophy screen given the new list.
 */
export function showTrophySteps(found: TrophyFindings, banners: boolean): void {
  for (const cup of found.cups) trophyExpQueue.push(makeExpTag(cup, "dock", "奖杯"));
  trophyBannerQueue.push(...found.banners);
  if (Object.keys(found.seen).length > 0) {
    if (banners) trophyViews.needs.showNextBanner();
    trophyViews.needs.flyExperience();
  }
  trophyViews.needs.render(found.list);
}

/** Shows the banners a check held back (the pack's last card is up, or the player left its cards). */
export function releaseTrophyBanners(): void {
  observer?.released?.();
  if (trophyBannerQueue.length > 0) trophyViews.needs.showNextBanner();
}

/**
 * One more market claim, share or gift: the counter's new value, or null
 * while the record has no counters (the trophies have not started). Counted
 * also while the statistics catch up; the action stores it, saves and checks.
 */
export function countAfterEvent(record: TrophyState | null, name: TrophyEvent): number | null {
  observer?.counted(name);
  if (!record?.n) return null;
  return trophyCounter(record, name) + 1;
}
