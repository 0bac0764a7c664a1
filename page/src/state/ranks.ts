// Attribute and talent ranks of every card number, the designated cards whose
// ranks are planted so that a fixed share of numbers reaches each tier, and
// the card's combined rarity value.
//
// The person and card builders live with the person generator; they are
// connected here at start-up (connectCardModel) because the planted-rank
// search builds trial cards, and card building in turn asks for ranks.

import { ordinaryCardCount } from "../lib/cardCount";
import { exp, log, pow } from "../lib/portableMath";
import { seededRandom } from "../lib/random";
import { rankMapFrom } from "../lib/rankMap";
import { MulAddModList, mulAddMod, mulAddModBig } from "./exact";
import { tierThresholdExponents } from "./rarity";

/** Anything with an affine rank map: an attribute definition or a talent. */
export interface RankItem {
  multiplier: number;
  offset: number;
  /** The item key once the plantable lists are built: attribute index, or 100 + talent index. */
  _g?: number;
}

export interface AttributeDef extends RankItem {
  readonly name: string;
}

/** What the planted-rank search needs to know of a talent. */
export interface PlantableTalent extends RankItem {
  minAge?: number;
}

/** The rank entry of one attribute as far as the rarity value reads it. */
export interface RankedEntry {
  rank: number;
  scoreRank?: number | null;
}

/** The rank of a talent tag and its tier. */
export interface RankedTag {
  rank: number;
  tier: number;
}

/** The person generator's services that ranks and rarity depend on. */
export interface CardModelNeeds<P extends { maxAge: number } = { maxAge: number }> {
  /** The talent table in its stored order. */
  talentTable: readonly PlantableTalent[];
  personWithOverrides(n: number): P;
  cardAtAge(person: P, ageMonths: number): { tier: number };
  /** The share of all people who live longer than that many months. */
  survivalShare(months: number): number;
}

// ---------------------------------------------------------------------------
// Affine rank maps

export const attributeNames: readonly string[] = Object.freeze(["体质", "智力", "幸福", "名气", "相貌", "运气"]);

function buildAttributeDefs(): AttributeDef[] {
  return attributeNames.map((name, i) => ({ name, ...rankMapFrom(18769 + 821 * i, 1800739133) }));
}

/** The six attributes in index order. Records gain `_g` when the plantable lists are built. */
export const attributeDefs: readonly AttributeDef[] = Object.freeze(buildAttributeDefs());

/**
 * The rank of an item for card number n, given n - 1:
 * ((multiplier × (n - 1) + offset) mod 1e11) + 1, exact. The multiplier is odd
 * and no multiple of 5, so every rank belongs to exactly one ordinary number.
 */
export function affineRank(item: RankItem, nMinus1: number): number {
  return mulAddMod(item.multiplier, nMinus1, item.offset) + 1;
}

/** affineRank through BigInt, the reference for the limb arithmetic. */
export function affineRankBig(item: RankItem, nMinus1: number): number {
  return mulAddModBig(item.multiplier, nMinus1, item.offset) + 1;
}

// ---------------------------------------------------------------------------
// Designated cards

export const designatedHashMultiplier = 2654435761;
export const designatedHashAddend = 7919;

/** (2654435761 × (n - 1) + 7919) mod 1e11, exact: a permutation of 0..1e11 - 1. */
export function designatedHash(nMinus1: number): number {
  return mulAddMod(designatedHashMultiplier, nMinus1, designatedHashAddend);
}

/** Rows [tier, start, count] of the hash ranges whose numbers are designated, in this order. */
export const designatedRanges: readonly (readonly [number, number, number])[] = Object.freeze([
  Object.freeze([4, 0, 2000] as const),
  Object.freeze([3, 2000, 300000] as const),
  Object.freeze([2, 302000, 20000000] as const),
  Object.freeze([1, 20302000, 200000000] as const),
  Object.freeze([4, 220302000, 1892] as const),
]);

/** The end of the last designated range: every hash from here on is not designated. */
const designatedEnd = Math.max(...designatedRanges.map(([, start, count]) => start + count));

/** The designated tier of card number n (given n - 1), 0 when not designated. */
export function designatedTier(nMinus1: number): number {
  const hash = designatedHash(nMinus1);
  // Nearly every number: asked once for every card built.
  if (hash >= designatedEnd) return 0;
  for (const [tier, start, count] of designatedRanges) {
    if (hash >= start && hash < start + count) return tier;
  }
  return 0;
}

/** A hash value of the given tier (1..4), u in [0, 1) spread evenly over its rows. */
export function designatedHashForTier(tier: number, u: number): number {
  let total = 0;
  for (const [t, , count] of designatedRanges) if (t === tier) total += count;
  let r = Math.floor(u * total);
  let first: number | undefined;
  for (const [t, start, count] of designatedRanges) {
    if (t !== tier) continue;
    if (first === undefined) first = start;
    if (r < count) return start + r;
    r -= count;
  }
  return first ?? 0;
}

// ---------------------------------------------------------------------------
// Planted ranks

/** Item key → planted rank. */
export type PlantedRanks = Map<number, number>;

let connectedModel: CardModelNeeds | null = null;

/** The five plantable attributes (all but fame) and the talents without a minimum age. */
let plantable: { attributes: AttributeDef[]; talents: PlantableTalent[] } | null = null;

const plantedCacheLimit = 4000;
/** n - 1 → planted ranks of designated cards; oldest dropped first, reads do not refresh. */
const plantedCache = new Map<number, PlantedRanks>();

// The current card: the last number whose ranks were resolved, with its
// planted ranks. All rank look-ups of one card after the first cost a map
// look-up; the planted-rank search puts its candidates in force here.
let currentCard = -1;
let currentPlanted: PlantedRanks | null = null;

/**
 * Connects the person generator. Clears every cache that depends on it, so a
 * test can connect a builder of its own.
 */
export function connectCardModel<P extends { maxAge: number }>(next: CardModelNeeds<P>): void {
  connectedModel = next as unknown as CardModelNeeds;
  plantable = null;
  plantedCache.clear();
  longevityRanks.clear();
  currentCard = -1;
  currentPlanted = null;
  rankList = null;
}

function cardModel(): CardModelNeeds {
  if (!connectedModel) throw new Error("card model not connected: connectCardModel()");
  return connectedModel;
}

function plantableItems(): { attributes: AttributeDef[]; talents: PlantableTalent[] } {
  if (plantable) return plantable;
  const attributes = [0, 1, 2, 4, 5].map((i) => attributeDefs[i]!);
  for (const i of [0, 1, 2, 4, 5]) (attributeDefs[i] as AttributeDef)._g = i;
  const talents: PlantableTalent[] = [];
  cardModel().talentTable.forEach((talent, index) => {
    if (!talent.minAge) {
      talent._g = 100 + index;
      talents.push(talent);
    }
  });
  plantable = { attributes, talents };
  return plantable;
}

/** Fisher–Yates over the given stream: the same order on every engine. */
function shuffleInPlace<T>(list: T[], s: () => number): T[] {
  for (let i = list.length - 1; i > 0; i--) {
    const j = Math.floor(s() * (i + 1));
    const swap = list[i]!;
    list[i] = list[j]!;
    list[j] = swap;
  }
  return list;
}

/** One candidate set of planted ranks for a designated card of tier T. */
export function plantedVariant(tier: number, variant: number, n: number): PlantedRanks {
  const { attributes, talents } = plantableItems();
  const m = seededRandom(n, 37366)();
  const s = seededRandom(n, 2448883712 + variant);
  const ranks: PlantedRanks = new Map();
  if (tier === 4 || m < 0.15) {
    for (const item of attributes) {
      ranks.set(item._g!, Math.max(1, Math.floor(pow(10, 9.6 - 0.3 * variant + (s() - 0.5) * 1.2))));
    }
    return ranks;
  }
  const count = 1 + (variant % 3);
  const base = tierThresholdExponents[tier]! + 1 - Math.floor(variant / 3);
  const picked = shuffleInPlace([...talents], s).slice(0, 6);
  const items = shuffleInPlace<RankItem>([...attributes, ...picked], s);
  for (let i = 0; i < count && i < items.length; i++) {
    ranks.set(items[i]!._g!, Math.max(1, Math.floor(pow(10, base - s() * 1.5))));
  }
  return ranks;
}

const plantedTrialShares = [0.3, 0.5, 0.7, 0.9];

function searchPlanted(tier: number, nMinus1: number): PlantedRanks {
  const { personWithOverrides, cardAtAge } = cardModel();
  const n = nMinus1 + 1;
  let overshoot: PlantedRanks | null = null;
  let last: PlantedRanks | null = null;
  for (let v = 0; v <= 17; v++) {
    const candidate = plantedVariant(tier, v, n);
    last = candidate;
    // The trial cards ask attributeRank for n and get this candidate.
    currentCard = nMinus1;
    currentPlanted = candidate;
    const person = personWithOverrides(n);
    for (const share of plantedTrialShares) {
      const got = cardAtAge(person, Math.floor(person.maxAge * share)).tier;
      if (got === tier) return candidate;
      if (got > tier && overshoot === null) overshoot = candidate;
    }
  }
  return overshoot ?? last!;
}

/** The planted ranks of card number n (given n - 1), or null when it is not designated. */
export function plantedRanksOf(nMinus1: number): PlantedRanks | null {
  const tier = designatedTier(nMinus1);
  if (tier === 0) return null;
  const cached = plantedCache.get(nMinus1);
  if (cached) return cached;
  const found = searchPlanted(tier, nMinus1);
  // The search left its last trial as the card's planted ranks: put the chosen ones there.
  currentCard = nMinus1;
  currentPlanted = found;
  if (plantedCache.size > plantedCacheLimit) plantedCache.delete(plantedCache.keys().next().value!);
  plantedCache.set(nMinus1, found);
  return found;
}

/** Makes card number n (given n - 1) the current card, its planted ranks resolved. */
function enterCard(nMinus1: number): void {
  if (nMinus1 !== currentCard) {
    currentCard = nMinus1;
    currentPlanted = null;
    let planted: PlantedRanks | null;
    try {
      planted = plantedRanksOf(nMinus1);
    } catch (error) {
      // A failed search must not leave this card remembered with no planted
      // ranks: its next look-up would quietly answer with affine ranks.
      currentCard = -1;
      currentPlanted = null;
      throw error;
    }
    currentCard = nMinus1;
    currentPlanted = planted;
  }
}

/** The rank of an attribute or talent for card number n (given n - 1), planted ranks included. */
export function attributeRank(item: RankItem, nMinus1: number): number {
  enterCard(nMinus1);
  if (currentPlanted !== null && item._g !== undefined) {
    const planted = currentPlanted.get(item._g);
    if (planted !== undefined) return planted;
  }
  return affineRank(item, nMinus1);
}

// The ranks of every item of one list (the talent table) for the current
// card, made in one pass: a card's talent tags and attributes read most of
// the table, several talents more than once.
let rankList: {
  items: readonly RankItem[];
  count: number;
  maps: MulAddModList;
  card: number;
  planted: PlantedRanks | null;
  ranks: Float64Array;
} | null = null;

/**
 * `attributeRank` of every item of the list for card number n (given n - 1),
 * by list index. The array is reused: it holds these ranks only until the
 * next call, and a caller must not change it.
 */
export function rankListOf(items: readonly RankItem[], nMinus1: number): Float64Array {
  enterCard(nMinus1);
  let list = rankList;
  if (list === null || list.items !== items || list.count !== items.length) {
    list = {
      items,
      count: items.length,
      maps: new MulAddModList(items),
      card: -1,
      planted: null,
      ranks: new Float64Array(items.length),
    };
    rankList = list;
  } else if (list.card === nMinus1 && list.planted === currentPlanted) {
    return list.ranks;
  }
  const { ranks } = list;
  list.maps.fill(nMinus1, ranks, 1);
  const planted = currentPlanted;
  if (planted !== null) {
    for (let i = 0; i < items.length; i++) {
      const g = items[i]!._g;
      if (g === undefined) continue;
      const rank = planted.get(g);
      if (rank !== undefined) ranks[i] = rank;
    }
  }
  list.card = nMinus1;
  list.planted = planted;
  return ranks;
}

/** How many planted maps are cached (for tests and diagnostics). */
export function plantedCacheSize(): number {
  return plantedCache.size;
}

// ---------------------------------------------------------------------------
// Rarity value

/** Lifespan in months → longevity rank; lifespans are whole months, so it stays small. */
const longevityRanks = new Map<number, number>();

/** 1 + the number of people who live longer than the lifespan. */
export function longevityRank(lifespan: number): number {
  let rank = longevityRanks.get(lifespan);
  if (rank === undefined) {
    rank = 1 + cardModel().survivalShare(lifespan) * ordinaryCardCount;
    longevityRanks.set(lifespan, rank);
  }
  return rank;
}

/**
 * The card's rarity value: the geometric mean of its six attribute ranks
 * (the score rank where one is given), its longevity rank (not for a
 * historical figure) and the ranks of its talent tags of tier R and above,
 * summed as logarithms in exactly that order.
 */
export function combinedScore(
  attributes: readonly RankedEntry[],
  tags: readonly RankedTag[],
  lifespan: number,
  historical = false,
): number {
  let sum = 0;
  let count = 0;
  for (const entry of attributes) {
    sum += log(entry.scoreRank ?? entry.rank);
    count++;
  }
  if (!historical) {
    sum += log(longevityRank(lifespan));
    count++;
  }
  for (const tag of tags) {
    if (tag.tier >= 1) {
      sum += log(tag.rank);
      count++;
    }
  }
  return exp(sum / count);
}
