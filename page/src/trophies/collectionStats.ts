// The statistics of the whole collection that the trophy tracks read: cards
// per tier, regions, eras, roles, long lives, babies, talents and strong
// attributes. They are held in one summary that covers the first `count`
// cards of the collection and is extended by the cards added since, so a
// check after a new card examines that card only. The summary is kept by the
// save store (stored with the progress and carried in chunked save files);
// this module creates and extends it. No DOM of its own (a fault is told
// through trophyFaults).

import { cardFromKey } from "../people/card";
import type { CardRecord } from "../people/types";
import type { TrophyStats, TrophySummary } from "../state/trophySummary";
import { reportUnbuiltCard } from "./trophyFaults";

/** Where the summary lives: the save store keeps it with the stored progress. */
export interface SummaryHolder {
  cachedTrophySummary: TrophySummary | undefined;
}

/** What the statistics read of a collection. */
export interface KeyList {
  readonly length: number;
  readonly [index: number]: string | undefined;
}

/** The first birth year of eras 1..4; a card's era is how many of these are at or before its birth year. */
export const eraStarts: readonly number[] = Object.freeze([-1000, 500, 1500, 1900]);

/** What one card adds to the statistics. */
export interface CardFacts {
  tier: number;
  place: string;
  birth: number;
  era: number;
  /** Lifespan in months; 0 when unknown. */
  life: number;
  age: number;
  role: string;
  historical: boolean;
  /** The six attribute tiers, in attribute order. */
  attrTiers: readonly number[];
  lowestScore: number;
  /** [talent index, tier] of each talent tag. */
  tags: readonly (readonly [number, number])[];
}

/** The facts counted for a card that cannot be built, so the summary's sums still hold. */
export const neutralFacts: CardFacts = Object.freeze({
  tier: 0,
  place: "",
  birth: 0,
  era: 2,
  life: 0,
  age: 999,
  role: "",
  historical: false,
  attrTiers: Object.freeze([0, 0, 0, 0, 0, 0]),
  lowestScore: 0,
  tags: Object.freeze([]),
});

export function eraOfYear(year: number): number {
  let era = 0;
  for (const start of eraStarts) if (start <= year) era++;
  return era;
}

/** The facts of a built card. */
export function factsOfCard(card: CardRecord): CardFacts {
  let lowest = Number.POSITIVE_INFINITY;
  const attrTiers: number[] = [];
  for (const attribute of card.attributes) {
    attrTiers.push(attribute.tier);
    if (attribute.score < lowest) lowest = attribute.score;
  }
  return {
    tier: card.tier,
    place: card.place,
    birth: card.birth,
    era: eraOfYear(card.birth),
    life: typeof card.life === "number" && Number.isFinite(card.life) ? card.life : 0,
    age: card.age,
    role: card.role,
    historical: card.historical !== undefined,
    attrTiers,
    lowestScore: attrTiers.length === 0 ? 0 : lowest,
    tags: card.tags.map((tag) => [tag.i, tag.tier] as const),
  };
}

/**
 * Builds a card for the statistics. A key whose card cannot be built counts
 * with the neutral facts, so the summary still covers every card and passes
 * its checks, and the other cards' trophies go on; the fault is told (see
 * trophyFaults), as the player's statistics are short of that card.
 */
export function factsOfKey(key: string, build: (key: string) => CardRecord = cardFromKey): CardFacts {
  try {
    return factsOfCard(build(key));
  } catch (error) {
    reportUnbuiltCard(key, error);
    return neutralFacts;
  }
}

/** A summary of no cards. */
export function emptyTrophySummary(): TrophySummary {
  return {
    count: 0,
    stats: {
      tiers: [0, 0, 0, 0, 0],
      attr: [0, 0, 0, 0, 0, 0],
      famous: 0,
      old: 0,
      now: 0,
      elders: 0,
      century: 0,
      babies: 0,
      gifted: 0,
      genius: 0,
      peak: 0,
      hex: 0,
      total: 0,
      places: 0,
      placeMax: 0,
      eraMin: 0,
      roles: 0,
      talents: 0,
    },
    places: new Map(),
    roles: new Set(),
    talents: new Set(),
    eras: [0, 0, 0, 0, 0],
  };
}

/** Adds one card to the counters (not to `count`, nor the derived figures). */
export function countCard(summary: TrophySummary, facts: CardFacts): void {
  const stats = summary.stats;
  stats.tiers[facts.tier] = (stats.tiers[facts.tier] ?? 0) + 1;
  summary.places.set(facts.place, (summary.places.get(facts.place) ?? 0) + 1);
  summary.eras[facts.era] = (summary.eras[facts.era] ?? 0) + 1;
  summary.roles.add(facts.role);
  if (facts.historical) stats.famous++;
  if (facts.birth < -5000) stats.old++;
  if (facts.birth >= 1950) stats.now++;
  if (facts.life >= 960) stats.elders++;
  if (facts.life >= 1200) stats.century++;
  if (facts.age < 12) stats.babies++;
  let peak = false;
  facts.attrTiers.forEach((tier, i) => {
    if (tier >= 1) stats.attr[i] = (stats.attr[i] ?? 0) + 1;
    if (tier >= 3) peak = true;
  });
  if (peak) stats.peak++;
  if (facts.lowestScore >= 60) stats.hex++;
  if (facts.tags.length >= 3) stats.gifted++;
  for (const [index, tier] of facts.tags) {
    summary.talents.add(index);
    if (tier >= 3) stats.genius++;
  }
}

/** The figures derived from the maps and sets, after a pass. */
function deriveFigures(summary: TrophySummary): void {
  const stats = summary.stats;
  let placeMax = 0;
  for (const n of summary.places.values()) if (n > placeMax) placeMax = n;
  stats.places = summary.places.size;
  stats.placeMax = placeMax;
  stats.eraMin = Math.min(...summary.eras);
  stats.roles = summary.roles.size;
  stats.talents = summary.talents.size;
}

/**
 * The summary to extend for `keys`: the held one unless it covers more keys
 * than there are (the collection shrank or was replaced), else a new one,
 * which the holder then keeps.
 */
function currentSummary(holder: SummaryHolder, keys: KeyList): TrophySummary {
  const held = holder.cachedTrophySummary;
  if (held !== undefined && held.count <= keys.length) return held;
  const fresh = emptyTrophySummary();
  holder.cachedTrophySummary = fresh;
  return fresh;
}

/**
 * Extends the held summary over the keys it does not cover yet, in order,
 * asking `stop` after each card; true once it covers every key. The derived
 * figures are brought up to date at the end of every call, so a summary
 * stopped part way is a sound summary of the cards it covers.
 */
export function extendTrophySummary(
  holder: SummaryHolder,
  keys: KeyList,
  stop: () => boolean = () => false,
  build: (key: string) => CardRecord = cardFromKey,
): boolean {
  const summary = currentSummary(holder, keys);
  const end = keys.length;
  let i = summary.count;
  while (i < end) {
    countCard(summary, factsOfKey(keys[i] ?? "", build));
    i++;
    if (i < end && stop()) break;
  }
  summary.count = i;
  deriveFigures(summary);
  return i >= end;
}

/** Cards the held summary does not cover yet (all of them when it covers more than there are). */
export function uncoveredCards(holder: SummaryHolder, keys: KeyList): number {
  const held = holder.cachedTrophySummary;
  return held !== undefined && held.count <= keys.length ? keys.length - held.count : keys.length;
}

/**
 * Brings the held summary up to date with the whole collection and returns
 * its statistics: the summary's own record, so a later write of `total`
 * lands in the held summary.
 */
export function collectionStats(holder: SummaryHolder, keys: KeyList): TrophyStats {
  extendTrophySummary(holder, keys);
  return holder.cachedTrophySummary!.stats;
}
