// The cached trophy summary: counts over the first `count` keys of the
// collection that the trophy statistics extend instead of recounting. It is
// kept with the stored progress and travels in chunked save files in its
// save form (lists instead of the map and sets).

import { talentTable } from "../figures/talents";
import { isPlainObject, isSafeIntIn, isShortString } from "../lib/values";

/** The sixteen counters of the trophy statistics, in stored order. */
export const trophyCounterNames = [
  "famous",
  "old",
  "now",
  "elders",
  "century",
  "babies",
  "gifted",
  "genius",
  "peak",
  "hex",
  "total",
  "places",
  "placeMax",
  "eraMin",
  "roles",
  "talents",
] as const;

export type TrophyCounterName = (typeof trophyCounterNames)[number];

export type TrophyStats = { tiers: number[]; attr: number[] } & Record<TrophyCounterName, number>;

/** Memory form. */
export interface TrophySummary {
  count: number;
  stats: TrophyStats;
  eras: number[];
  places: Map<string, number>;
  roles: Set<string>;
  talents: Set<number>;
}

/** Save form, fields in this order. */
export interface TrophySummarySaved {
  count: number;
  stats: TrophyStats;
  eras: number[];
  places: [string, number][];
  roles: string[];
  talents: number[];
}

export const trophySummaryMessage = "存档奖杯统计不完整。";

/** The save form of a summary, or null when there is none or it covers more keys than there are. */
export function trophySummarySaveForm(summary: TrophySummary | undefined, keyCount: number): TrophySummarySaved | null {
  if (summary === undefined || summary.count > keyCount) return null;
  return {
    count: summary.count,
    stats: summary.stats,
    eras: summary.eras,
    places: [...summary.places],
    roles: [...summary.roles],
    talents: [...summary.talents],
  };
}

function refuse(): never {
  throw new Error(trophySummaryMessage);
}

function intList(x: unknown, length: number, max: number): number[] {
  if (!Array.isArray(x) || x.length !== length) refuse();
  for (const n of x) if (!isSafeIntIn(n, 0, max)) refuse();
  return [...(x as number[])];
}

function sum(list: readonly number[]): number {
  let total = 0;
  for (const n of list) total += n;
  return total;
}

/**
 * Checks a summary in save form against a collection of `keyCount` keys and
 * gives its memory form; null or absent gives none. Any flaw refuses the
 * whole summary.
 */
export function checkTrophySummaryFor(summary: unknown, keyCount: number): TrophySummary | undefined {
  if (summary === null || summary === undefined) return undefined;
  if (!isPlainObject(summary) || !isPlainObject(summary.stats)) refuse();
  const c = summary.count;
  if (!isSafeIntIn(c, 0, keyCount)) refuse();
  const stats = summary.stats;
  const tiers = intList(stats.tiers, 5, c);
  const attr = intList(stats.attr, 6, c);
  const eras = intList(summary.eras, 5, c);
  if (sum(eras) !== c || sum(tiers) !== c) refuse();
  const counterLimit = (c + 1) * 2048;
  const checked = { tiers, attr } as TrophyStats;
  for (const name of trophyCounterNames) {
    const value = stats[name];
    if (!isSafeIntIn(value, 0, counterLimit)) refuse();
    checked[name] = value;
  }
  const { places, roles, talents } = summary;
  if (!Array.isArray(places) || !Array.isArray(roles) || !Array.isArray(talents)) refuse();
  const talentCount = talentTable.length;
  if (places.length > 100_000 || roles.length > 100_000 || talents.length > talentCount) refuse();
  const placeMap = new Map<string, number>();
  let placeTotal = 0;
  for (const place of places) {
    if (!Array.isArray(place) || place.length !== 2) refuse();
    const [name, n] = place as unknown[];
    if (!isShortString(name) || !isSafeIntIn(n, 1, c) || placeMap.has(name)) refuse();
    placeMap.set(name, n);
    placeTotal += n;
  }
  if (placeTotal !== c) refuse();
  for (const role of roles) if (!isShortString(role)) refuse();
  for (const talent of talents) if (!isSafeIntIn(talent, 0, talentCount - 1)) refuse();
  return {
    count: c,
    stats: checked,
    eras,
    places: placeMap,
    roles: new Set(roles as string[]),
    talents: new Set(talents as number[]),
  };
}

/**
 * Checks a summary in memory form as read back from the database; gives it
 * (as a fresh copy) when sound, undefined when not. A summary that fails is
 * dropped, and the trophy statistics rebuild it from the cards, so nothing of
 * the player's is lost; it is told on the console all the same, a refusal as
 * a warning and any other error (a fault of the check itself) as an error.
 */
export function storedTrophySummary(value: unknown, keyCount: number): TrophySummary | undefined {
  if (value === undefined || value === null) return undefined;
  const refused = () => {
    console.warn("The stored trophy summary fails its checks; it is counted again from the cards");
    return undefined;
  };
  if (!isPlainObject(value)) return refused();
  const { places, roles, talents } = value;
  if (!(places instanceof Map) || !(roles instanceof Set) || !(talents instanceof Set)) return refused();
  try {
    return checkTrophySummaryFor(
      {
        count: value.count,
        stats: value.stats,
        eras: value.eras,
        places: [...places],
        roles: [...roles],
        talents: [...talents],
      },
      keyCount,
    );
  } catch (error) {
    if (error instanceof Error && error.message === trophySummaryMessage) return refused();
    console.error("The stored trophy summary could not be checked; it is counted again from the cards", error);
    return undefined;
  }
}
