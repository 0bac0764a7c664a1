// The card a pack yields once its tier weights are known: the tier draw, the
// famous figures slipped into ordinary draws, the searches for a card of a
// tier (rank-targeted, random, the curated pools, the famous fallback), and
// `drawCard`, which combines them under the storyline's interest requirement.
//
// A draw changes no state: the storyline comes in as an argument and the new
// queue goes out with the card. Every random number comes from ./chance.

import { excludedNumbers } from "../figures/lookup";
import { ordinaryCardCount } from "../lib/cardCount";
import { pickWeighted } from "../lib/random";
import { type CardRecord, cardAtAge, cardFromKey, randomAgeCard } from "../people/card";
import { personWithOverrides } from "../people/person";
import { avoidRecentWish, wishHistoryLength } from "../people/wishes";
import { type CardKey, cardKeyOf } from "../state/cardKey";
import { isCollection } from "../state/collection";
import { isCardKey } from "../state/gameState";
import { designatedHashForTier, designatedRanges } from "../state/ranks";
import {
  acceptInGroup,
  type FamousOdds,
  groupWeights,
  initPackCatalogue,
  type PackRecord,
  randomGroup,
  regionGroupOf,
} from "./catalogue";
import { random, secureRandom } from "./chance";
import { type CuratedPools, curatedPools } from "./curatedPools";
import { type FamousCandidate, famousByTier, famousCandidates, famousTierTotals, famousUrShare } from "./famousIndex";
import { numberOfHiddenRank } from "./hiddenRank";
import { cardInterest, interestBand } from "./interest";
import { type OwnedKeys, randomUnownedUr } from "./pity";
import { type StorylineState, storylineRequirement } from "./storyline";

export type { OwnedKeys };

/** A drawn card and the storyline queue that goes with it when it is collected. */
export interface DrawResult {
  person: CardRecord;
  queue: CardKey[];
}

/** The curated pool keys, [tier 0..4][region group 0..10][interest band 0..5]. */
export type PoolTable = CuratedPools;

const emptyOwned: OwnedKeys = { has: () => false };
const noNames: ReadonlySet<string> = new Set();
const allGroups: readonly number[] = Object.freeze([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);

/** A test's own small pool table; null: the shipped curated pools. */
let poolsInUse: PoolTable | null = null;

/** Replaces the curated pools with a test's table; null puts the shipped pools back. */
export function useCuratedPools(table: PoolTable | null): void {
  poolsInUse = table;
}

function poolList(tier: number, group: number, band: number): readonly CardKey[] {
  return (poolsInUse ?? curatedPools())[tier]?.[group]?.[band] ?? [];
}

/** Chance that a famous card of the drawn tier is slipped into an ordinary draw (UR from the index). */
const injectChance: readonly number[] = [0, 0.00002, 0.002, 0.05];
const injectTries = 60;
const famousFallbackTries = 80;
const searchAttempts = 8000;
const searchCandidates = 480;
const poolScanLength = 240;
const rankTargetTries = 10;
const ageFractions: readonly number[] = Object.freeze([0.3, 0.5, 0.7, 0.9]);

/** The tier drawn from five weights N..UR (one draw); UR when nothing weighs. */
export function pickTier(weights: readonly number[], rng: () => number = random): number {
  return pickWeighted(
    weights.map((weight, tier) => [weight, tier] as const),
    rng,
  );
}

/** The owned-key test of a collection (live, no copy), of a list of keys, or an empty one. */
export function ownedKeySet(keys: unknown): OwnedKeys {
  if (isCollection(keys)) return { has: (key) => keys.includes(key) };
  if (Array.isArray(keys)) return new Set(keys.filter(isCardKey));
  return new Set<string>();
}

/** Whether the tier has numbers planted in it (R and above). */
export function hasDesignatedNumbers(tier: number): boolean {
  return designatedRanges.some(([t]) => t === tier);
}

/** A number planted in the tier, uniform over the tier's designated positions. */
export function designatedNumber(tier: number, u: number): number {
  return numberOfHiddenRank(designatedHashForTier(tier, u));
}

/** Maybe a famous card of the tier, by the tier's small chance; never an owned one. */
export function injectFamousCard(
  tier: number,
  weights: readonly number[],
  owned: OwnedKeys = emptyOwned,
  groups: readonly number[] | null = null,
): CardRecord | null {
  if (weights[tier] === 0 || famousTierTotals()[tier] === 0) return null;
  const chance = tier === 4 ? Math.min(1, 10 * famousUrShare()) : injectChance[tier]!;
  if (random() >= chance) return null;
  const entries = famousByTier()[tier]!;
  const candidates = groups === null ? entries : entries.filter(([, e]) => groups.includes(regionGroupOf(e.identity)));
  if (candidates.length === 0) return null;
  for (let attempt = 0; attempt < injectTries; attempt++) {
    const entry = pickWeighted(candidates, random);
    const card = cardAtAge(entry.identity, entry.start + Math.floor(random() * entry.span));
    if (!owned.has(cardKeyOf(card))) return card;
  }
  return null;
}

/** A generated card of the tier reached through a number planted in it, or null. */
export function rankTargetedCard(tier: number, group?: number, owned: OwnedKeys = emptyOwned): CardRecord | null {
  if (!hasDesignatedNumbers(tier)) return null;
  const n = designatedNumber(tier, random());
  if (excludedNumbers.has(n)) return null;
  const person = personWithOverrides(n, true);
  if (person.historical) return null;
  if (group !== undefined && (regionGroupOf(person) !== group || !acceptInGroup(person, group, random))) return null;
  for (let attempt = 0; attempt < rankTargetTries; attempt++) {
    const card = randomAgeCard(person, secureRandom);
    if (card.tier === tier && !owned.has(cardKeyOf(card))) return card;
  }
  for (const fraction of ageFractions) {
    const card = cardAtAge(person, Math.floor(person.maxAge * fraction));
    if (card.tier === tier && !owned.has(cardKeyOf(card))) return card;
  }
  return null;
}

/** A candidate card for the tier (its tier is the caller's to test), or null. */
export function randomCardOfTier(tier: number, group?: number, owned: OwnedKeys = emptyOwned): CardRecord | null {
  if (tier >= 2 || (tier === 1 && group !== undefined && random() < 0.7)) {
    return rankTargetedCard(tier, group, owned);
  }
  const n = 1 + Math.floor(random() * ordinaryCardCount);
  if (excludedNumbers.has(n)) return null;
  const person = personWithOverrides(n, true);
  if (
    group !== undefined &&
    (person.historical || regionGroupOf(person) !== group || !acceptInGroup(person, group, random))
  ) {
    return null;
  }
  const card = randomAgeCard(person, secureRandom);
  return owned.has(cardKeyOf(card)) ? null : card;
}

const famousPackCache = new Map<FamousOdds | PackRecord, { ur: FamousCandidate[]; regular: FamousCandidate[] }>();

/**
 * The card of a famous pack: a UR figure by the pack's chance, else a figure
 * of its regular tiers, every figure of the list equally likely and every
 * month of their intervals equally likely. Not tested against the
 * collection. When the list drawn is empty the other list serves; null when
 * both are (the caller then draws the base pack).
 */
export function drawFamousPack(pack: PackRecord, rng: () => number = random): CardRecord | null {
  const odds = pack.famous!;
  let lists = famousPackCache.get(pack);
  if (!lists) {
    lists = {
      ur: famousCandidates([4], pack.groups ?? null),
      regular: famousCandidates(odds.regularTiers, pack.groups ?? null),
    };
    famousPackCache.set(pack, lists);
  }
  const wantUr = rng() < odds.urChance;
  let list = wantUr ? lists.ur : lists.regular;
  if (list.length === 0) list = wantUr ? lists.regular : lists.ur;
  if (list.length === 0) return null;
  const candidate = list[Math.floor(rng() * list.length)]!;
  let m = Math.floor(rng() * candidate.months);
  let age = candidate.ages[0]!.start;
  for (const { start, span } of candidate.ages) {
    if (m < span) {
      age = start + m;
      break;
    }
    m -= span;
  }
  return cardAtAge(candidate.identity, age);
}

function pickGroup(groups: readonly number[] | null): number {
  if (groups === null) return randomGroup(random);
  initPackCatalogue();
  return pickWeighted(
    groupWeights.filter(([, group]) => groups.includes(group)),
    random,
  );
}

function unowned(keys: readonly CardKey[], owned: OwnedKeys): CardKey[] {
  return keys.filter((key) => !owned.has(key));
}

function tierPoolKeys(tier: number, groups: readonly number[]): CardKey[] {
  const keys: CardKey[] = [];
  for (const group of groups) for (let band = 0; band < 6; band++) keys.push(...poolList(tier, group, band));
  return keys;
}

/** The weights with the tier and every tier above it set to 0. */
function belowTier(weights: readonly number[], tier: number): number[] {
  return weights.map((weight, i) => (i < tier ? weight : 0));
}

/**
 * One card of a pack: the tier by the weights, then, in order, a queued or
 * injected famous figure, the random search, the curated pools and the famous
 * fallback, under the storyline's interest requirement. A tier whose sources
 * are all used up gives way to a lower tier; at tier N the draw ends with an
 * unowned N card without the requirement, and last with a pool key even if
 * owned, so it always ends.
 */
export function drawCard(
  storyline: StorylineState,
  wishHistory: readonly number[],
  weights: readonly number[],
  avoidNames: ReadonlySet<string> = noNames,
  owned: OwnedKeys = emptyOwned,
  groups: readonly number[] | null = null,
  urPityChanged = false,
): DrawResult {
  if (!weights.some((weight) => weight > 0)) weights = [1, 0, 0, 0, 0];
  const s = pickTier(weights);
  const l = storylineRequirement(storyline);
  const u = pickGroup(groups);
  const injected = injectFamousCard(s, weights, owned, groups);
  const q = [...storyline.queue];
  if (injected) q.push(cardKeyOf(injected));

  // Queued figures: one of the drawn tier, unowned and of the pack's groups, that meets the requirement.
  for (let y = 0; y < q.length; ) {
    const key = q[y]!;
    if (owned.has(key)) {
      // An owned figure can never be served; keeping it would grow the queue forever.
      q.splice(y, 1);
      continue;
    }
    const v = cardFromKey(key);
    if (v.tier === s && (groups === null || groups.includes(regionGroupOf(v)))) {
      if (cardInterest(v) >= l) {
        q.splice(y, 1);
        return { person: v, queue: q };
      }
      const z = cardAtAge(v, v.maxAge);
      if (z.tier === s && cardInterest(z) >= l) {
        q.splice(y, 1);
        return { person: z, queue: q };
      }
    }
    y++;
  }
  if (injected && s === 4) {
    const at = q.indexOf(cardKeyOf(injected));
    if (at >= 0) q.splice(at, 1);
    return { person: injected, queue: q };
  }

  const recent = new Set(wishHistory.slice(-wishHistoryLength));
  const p = l > 0 ? l : random() < 0.48 ? 2 : 0;

  // Random search.
  for (let attempts = 0, candidates = 0; attempts < searchAttempts && candidates < searchCandidates; attempts++) {
    const v = randomCardOfTier(s, u, owned);
    if (!v) continue;
    candidates++;
    if (v.tier !== s || avoidNames.has(v.name) || owned.has(cardKeyOf(v))) continue;
    if (cardInterest(v) >= p) return { person: avoidRecentWish(v, recent), queue: q };
    if (p >= 6) {
      const z = cardAtAge(v, v.maxAge);
      if (z.tier === s && cardInterest(z) >= p) return { person: avoidRecentWish(z, recent), queue: q };
    }
  }

  // Curated pools: the band of the requirement, any band of the group, then every group allowed.
  const allowed = groups === null ? allGroups : [...groups].sort((a, b) => a - b);
  let g = unowned(poolList(s, u, interestBand(p)), owned);
  for (let band = 0; g.length === 0 && band < 6; band++) g = unowned(poolList(s, u, band), owned);
  if (g.length === 0) g = unowned(tierPoolKeys(s, allowed), owned);

  if (g.length === 0) {
    const entries = famousByTier()[s]!.filter(([, e]) => allowed.includes(regionGroupOf(e.identity)));
    if (entries.length > 0) {
      for (let attempt = 0; attempt < famousFallbackTries; attempt++) {
        const entry = pickWeighted(entries, random);
        const card = cardAtAge(entry.identity, entry.start + Math.floor(random() * entry.span));
        if (!owned.has(cardKeyOf(card))) return { person: card, queue: q };
      }
    }
    if (s === 4 && urPityChanged) return { person: randomUnownedUr(owned, groups), queue: q };
    if (s === 0) return lastResortN(q, owned, u, allowed, recent);
    return drawCard(storyline, wishHistory, belowTier(weights, s), avoidNames, owned, groups, false);
  }

  if (l > 0) {
    const y = unowned(tierPoolKeys(s, allowed), owned);
    const start = Math.floor(random() * y.length);
    for (let j = 0; j < Math.min(y.length, poolScanLength); j++) {
      const z = cardFromKey(y[(start + j) % y.length]!);
      if (avoidNames.has(z.name)) continue;
      if (cardInterest(z) >= l) return { person: avoidRecentWish(z, recent), queue: q };
      const t = cardAtAge(z, z.maxAge);
      if (t.tier === s && cardInterest(t) >= l && !owned.has(cardKeyOf(t))) {
        return { person: avoidRecentWish(t, recent), queue: q };
      }
    }
    if (s >= 2 && !(s === 4 && urPityChanged)) {
      return drawCard(storyline, wishHistory, belowTier(weights, s), avoidNames, owned, groups, false);
    }
  }

  const k = Math.floor(random() * g.length);
  const b = cardFromKey(g[k]!);
  if (!avoidNames.has(b.name)) return { person: avoidRecentWish(b, recent), queue: q };
  for (let j = 1; j < g.length; j++) {
    const c = cardFromKey(g[(k + j) % g.length]!);
    if (!avoidNames.has(c.name)) return { person: avoidRecentWish(c, recent), queue: q };
  }
  return { person: avoidRecentWish(b, recent), queue: q };
}

/**
 * Tier N with every source used up (the requirement unmet, every pool key and
 * famous N owned): an unowned N card without the requirement, else a pool key
 * of tier N even if owned, else any generated card. Never draws again.
 */
function lastResortN(
  q: CardKey[],
  owned: OwnedKeys,
  u: number,
  allowed: readonly number[],
  recent: ReadonlySet<number>,
): DrawResult {
  let last: CardRecord | null = null;
  for (let attempts = 0, candidates = 0; attempts < searchAttempts && candidates < searchCandidates; attempts++) {
    const v = randomCardOfTier(0, u, owned);
    if (!v) continue;
    candidates++;
    last = v;
    if (v.tier === 0 && !owned.has(cardKeyOf(v))) return { person: avoidRecentWish(v, recent), queue: q };
  }
  const keys = tierPoolKeys(0, allowed);
  if (keys.length > 0) {
    return { person: avoidRecentWish(cardFromKey(keys[Math.floor(random() * keys.length)]!), recent), queue: q };
  }
  if (last) return { person: avoidRecentWish(last, recent), queue: q };
  return { person: randomAgeCard(personWithOverrides(1), secureRandom), queue: q };
}
