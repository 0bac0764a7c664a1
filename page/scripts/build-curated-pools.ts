// Writes src/draw/data/curatedPools.ts: the curated pools of the card draw,
// card keys filed by [tier][region group][interest band], which the draw
// falls back on when its random search of a tier finds nothing fitting.
//
// Every key names a generated person (never a historical figure, a fixed card
// or an excluded number) whose card at that age has exactly the list's tier
// and region group and at least the band's least interest. No card number
// stands with two ages. The list sizes are fixed below; 236 keys stand in two
// to six adjacent bands of their tier and group, so the 7,069 entries hold
// 6,644 distinct keys. 20 entries are designated numbers (19 SSR, 1 UR); the
// rest reach their tier by their own ranks.
//
// Cards of the rare tiers are not found by drawing numbers blindly: an
// ordinary number almost never reaches SR or above by its own ranks. The
// search takes a rank map (an attribute or a talent) and a small rank and
// inverts the map to the one card number that holds that rank, as
// `numberOfHiddenRank` inverts the designated hash; for SSR it walks the
// ranks 1, 2, 3, ... of every map in turn, rarest first. Each phase draws from
// its own seeded stream, so a run always writes the same file (it takes about
// twenty minutes); the run checks every key again through `cardFromKey`
// before writing.
//
//   cd page && npx tsx scripts/build-curated-pools.ts
//
// Run it after a change of the person generator that breaks the pools' test
// (it changes which cards the draw falls back on; the keys are data, not saves).

import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { regionGroupOf, regionGroups } from "../src/draw/catalogue";
import { modInverse, numberOfHiddenRank } from "../src/draw/hiddenRank";
import { cardInterest, interestBands } from "../src/draw/interest";
import { excludedNumbers } from "../src/figures/lookup";
import { talentTable } from "../src/figures/talents";
import { ordinaryCardCount } from "../src/lib/cardCount";
import { type RandomSource, seededRandom } from "../src/lib/random";
import { initModel } from "../src/model";
import { cardAtAge, cardFromKey } from "../src/people/card";
import { personWithOverrides, specialCards } from "../src/people/person";
import type { BasePerson } from "../src/people/types";
import { cardKeyOf } from "../src/state/cardKey";
import { mulAddMod } from "../src/state/exact";
import { isCardKey } from "../src/state/gameState";
import { attributeDefs, designatedHashForTier, designatedTier, type RankItem } from "../src/state/ranks";
import { rarityTiers } from "../src/state/rarity";

const tierCount = 5;
const groupCount = regionGroups.length; // 11
const bandCount = interestBands.length; // 6
const capacities = [60, 40, 30, 24, 20, 18];

// ---------------------------------------------------------------------------
// The size of every list

/** Calls visit for every cell of a [tier][group][band] table, in that order. */
function eachList<T>(table: T[][][], visit: (cell: T, tier: number, group: number, band: number) => void): void {
  for (const [tier, groups] of table.entries()) {
    for (const [group, bands] of groups.entries()) {
      for (const [band, cell] of bands.entries()) visit(cell, tier, group, band);
    }
  }
}

/** Sizes [tier][group][band]: N and R full, SR nearly full, SSR partly, UR four keys. */
function listSizes(): number[][][] {
  const sizes = Array.from({ length: tierCount }, () =>
    Array.from({ length: groupCount }, () => new Array<number>(bandCount).fill(0)),
  );
  for (const tier of [0, 1, 2]) for (const group of sizes[tier]!) group.splice(0, bandCount, ...capacities);
  sizes[2]![4]![5] = 14;
  sizes[2]![9] = [48, 21, 13, 4, 2, 1];
  // SSR by group, bands 0..5: South Asia fullest, Oceania emptiest, the rest by their share of people.
  const ssr: Record<number, number[]> = {
    0: [58, 17, 9, 4, 3, 1],
    1: [48, 15, 8, 4, 2, 1],
    2: [60, 40, 20, 14, 10, 6],
    3: [60, 26, 14, 9, 6, 4],
    4: [19, 6, 3, 0, 0, 0],
    5: [60, 22, 12, 6, 5, 2],
    6: [34, 8, 5, 2, 0, 0],
    7: [60, 22, 12, 6, 5, 2],
    8: [30, 6, 4, 1, 0, 0],
    9: [6, 4, 2, 1, 0, 0],
    10: [36, 9, 5, 2, 0, 0],
  };
  for (const [group, row] of Object.entries(ssr)) sizes[3]![Number(group)] = row;
  sizes[4]![1]![0] = 1;
  sizes[4]![1]![1] = 1;
  sizes[4]![7]![0] = 1;
  sizes[4]![8]![0] = 1;
  return sizes;
}

/** A key standing in `length` adjacent bands of one tier and group, the highest being `top`. */
interface Chain {
  tier: number;
  group: number;
  top: number;
  length: number;
  key?: string;
}

/**
 * The multi-band keys: 111 keys in two bands, 81 in three, 29 in four, 10 in
 * five and 5 in all six (236 keys, 425 entries beyond their first), spread
 * round the N, R and SR lists that are full.
 */
function chainPlan(sizes: number[][][]): Chain[] {
  const lengths = [
    ...new Array(5).fill(6),
    ...new Array(10).fill(5),
    ...new Array(29).fill(4),
    ...new Array(81).fill(3),
    ...new Array(111).fill(2),
  ] as number[];
  const places: [number, number][] = [];
  for (const tier of [0, 1, 2]) {
    for (let group = 0; group < groupCount; group++) {
      if (sizes[tier]![group]!.every((size, band) => size === capacities[band])) places.push([tier, group]);
    }
  }
  return lengths.map((length, i) => {
    const [tier, group] = places[i % places.length]!;
    const top = bandCount - 1 - (Math.floor(i / places.length) % (bandCount - length + 1));
    return { tier, group, top, length };
  });
}

// ---------------------------------------------------------------------------
// Candidates

const maxBandOf = (interest: number) => interestBands.reduce((best, least, b) => (interest >= least ? b : best), 0);

/**
 * The rank maps that can be inverted: the six attributes and every talent,
 * each with the inverse of its multiplier modulo 1e11.
 */
function invertibleMaps(): { item: RankItem; inverse: number }[] {
  return [...attributeDefs, ...talentTable].map((item) => ({ item, inverse: modInverse(item.multiplier) }));
}

/** The card number whose affine rank in the map is `rank`: ((rank − 1 − offset) × m⁻¹ mod 1e11) + 1. */
function numberOfRank(map: { item: RankItem; inverse: number }, rank: number): number {
  const shifted = (((rank - 1 - map.item.offset) % ordinaryCardCount) + ordinaryCardCount) % ordinaryCardCount;
  return mulAddMod(map.inverse, shifted, 0) + 1;
}

/** Numbers whose rank in one map, drawn at random, lies log-uniformly between 1 and 10^digits. */
function invertedNumbers(digits: number): (random: RandomSource) => number {
  const maps = invertibleMaps();
  return (random) => {
    const map = maps[Math.floor(random() * maps.length)]!;
    return numberOfRank(map, Math.max(1, Math.floor(10 ** (random() * digits))));
  };
}

/**
 * Every number that holds rank 1 in some map, then every number that holds
 * rank 2, and so on: the rarest single ranks first, which is where the cards
 * of SSR and UR that are not designated lie (one tiny rank, a long life and
 * a few talents make them).
 */
function rankOrderNumbers(): () => number {
  const maps = invertibleMaps();
  let rank = 1;
  let next = 0;
  return () => {
    if (next === maps.length) {
      next = 0;
      rank += 1;
    }
    return numberOfRank(maps[next++]!, rank);
  };
}

const uniformNumber = (random: RandomSource) => 1 + Math.floor(random() * ordinaryCardCount);

/** The ages tried for a person, in order: one at random, then the middle and the last months of life. */
function agesOf(person: BasePerson, random: RandomSource): number[] {
  const top = person.maxAge;
  const ages = [
    Math.floor(random() * (top + 1)),
    Math.floor(top * 0.5),
    Math.floor(top * 0.8),
    top - Math.min(top, Math.floor(random() * 12)),
    top,
  ];
  return [...new Set(ages)];
}

/**
 * More ages for a person who reaches a rare tier at one of the first: every
 * 32nd of the life and each of its last twelve months, so that the one key
 * the number may give lands in the band that still wants it.
 */
function denseAgesOf(person: BasePerson): number[] {
  const top = person.maxAge;
  const ages: number[] = [];
  for (let i = 0; i <= 32; i++) ages.push(Math.floor((top * i) / 32));
  for (let k = 1; k <= 12 && k <= top; k++) ages.push(top - k);
  return ages;
}

// ---------------------------------------------------------------------------
// Filling

class PoolFill {
  readonly lists: string[][][][];
  readonly need: number[][][];
  readonly openChains: Chain[];
  readonly chains: Chain[];
  readonly usedNumbers = new Set<number>();
  designatedPlaced = 0;

  constructor(readonly sizes: number[][][]) {
    this.lists = sizes.map((tier) => tier.map((group) => group.map(() => [] as string[])));
    this.need = sizes.map((tier) => tier.map((group) => [...group]));
    this.chains = chainPlan(sizes);
    for (const chain of this.chains) {
      for (let b = chain.top - chain.length + 1; b <= chain.top; b++) this.need[chain.tier]![chain.group]![b]! -= 1;
    }
    this.openChains = [...this.chains];
  }

  /** Lists of the tier that still want keys. */
  tierOpen(tier: number): boolean {
    return (
      this.need[tier]!.some((group) => group.some((n) => n > 0)) || this.openChains.some((chain) => chain.tier === tier)
    );
  }

  /** The lists and chains still open, for the error of a search that ends without them. */
  describeOpen(): string {
    const open: string[] = [];
    eachList(this.need, (n, t, g, b) => {
      if (n > 0) open.push(`${t}/${g}/${b} needs ${n}`);
    });
    for (const chain of this.openChains) open.push(`chain ${chain.tier}/${chain.group} top ${chain.top}`);
    return open.join(", ");
  }

  /** Some list or chain of the group, in any tier, still wants keys: only then are the person's cards built. */
  groupOpen(group: number): boolean {
    return this.need.some((tier) => tier[group]!.some((n) => n > 0)) || this.openChains.some((c) => c.group === group);
  }

  countOpen(): string {
    return this.need.map((tier) => tier.flat().reduce((sum, n) => sum + Math.max(0, n), 0)).join(" ");
  }

  get open(): boolean {
    return [0, 1, 2, 3, 4].some((tier) => this.tierOpen(tier));
  }

  /**
   * Offers a person: the first age whose card fits a list of exactly its
   * highest band (or a chain topped there) is taken; failing that, the first
   * age that fits any list below its highest band. One age per number.
   */
  offer(person: BasePerson, random: RandomSource, designated?: number): boolean {
    const n = person.id;
    if (this.usedNumbers.has(n) || person.historical || excludedNumbers.has(n) || specialCards.has(n)) return false;
    if (designatedTier(n - 1) !== (designated ?? 0)) return false;
    const group = regionGroupOf(person);
    if (!this.groupOpen(group)) return false;
    const evaluate = (age: number) => {
      const card = cardAtAge(person, age);
      return { card, tier: card.tier, band: maxBandOf(cardInterest(card)) };
    };
    const options = agesOf(person, random).map(evaluate);
    if (options.some((option) => option.tier >= 3)) {
      const tried = new Set(options.map((option) => option.card.age));
      for (const age of denseAgesOf(person)) if (!tried.has(age)) options.push(evaluate(age));
    }
    for (const { card, tier, band } of options) {
      if (designated !== undefined && tier !== designated) continue;
      if (this.need[tier]![group]![band]! > 0) return this.place(card, tier, group, band);
      const chain = this.openChains.find((c) => c.tier === tier && c.group === group && c.top === band);
      if (chain && designated === undefined) return this.placeChain(card, chain);
    }
    for (const { card, tier, band } of options) {
      if (designated !== undefined && tier !== designated) continue;
      for (let b = band - 1; b >= 0; b--) if (this.need[tier]![group]![b]! > 0) return this.place(card, tier, group, b);
    }
    return false;
  }

  private take(card: { id: number; age: number }): string {
    const key = cardKeyOf(card);
    if (!isCardKey(key)) throw new Error(`not a valid key: ${key}`);
    this.usedNumbers.add(card.id);
    return key;
  }

  private place(card: { id: number; age: number }, tier: number, group: number, band: number): boolean {
    this.lists[tier]![group]![band]!.push(this.take(card));
    this.need[tier]![group]![band]! -= 1;
    return true;
  }

  private placeChain(card: { id: number; age: number }, chain: Chain): boolean {
    chain.key = this.take(card);
    for (let b = chain.top - chain.length + 1; b <= chain.top; b++)
      this.lists[chain.tier]![chain.group]![b]!.push(chain.key);
    this.openChains.splice(this.openChains.indexOf(chain), 1);
    return true;
  }
}

interface Phase {
  name: string;
  /** Runs while this holds. */
  until: (fill: PoolFill) => boolean;
  next: (random: RandomSource) => number;
  /** The tier of the designated numbers that this phase offers; ordinary numbers when absent. */
  designated?: number;
}

/** Designated numbers of a tier, uniformly over the tier's hash positions, through the inverse of the hash. */
const designatedNumbers = (tier: number) => (random: RandomSource) =>
  numberOfHiddenRank(designatedHashForTier(tier, random()));

function build(): { lists: string[][][][]; sizes: number[][][] } {
  const sizes = listSizes();
  const fill = new PoolFill(sizes);
  const phases: Phase[] = [
    // Nineteen designated SSR numbers: the draw's rank-targeted search reaches
    // such numbers itself, so the pools hold only a few of them.
    { name: "designated SSR", until: (f) => f.designatedPlaced < 19, next: designatedNumbers(3), designated: 3 },
    { name: "N", until: (f) => f.tierOpen(0), next: uniformNumber },
    { name: "R", until: (f) => f.tierOpen(1), next: invertedNumbers(7) },
    { name: "SR", until: (f) => f.tierOpen(2), next: invertedNumbers(5) },
    { name: "SSR", until: (f) => f.tierOpen(3), next: rankOrderNumbers() },
    // What UR key the smallest ranks leave wanting comes from a designated UR number.
    { name: "designated UR", until: (f) => f.tierOpen(4), next: designatedNumbers(4), designated: 4 },
  ];
  phases.forEach((phase, index) => {
    const random = seededRandom(20_261_213, 7_069 + index);
    const started = performance.now();
    let tries = 0;
    while (phase.until(fill)) {
      if (tries > 0 && tries % 500_000 === 0) {
        console.log(`  ${phase.name}: ${tries} numbers, open: ${fill.countOpen()}; ${fill.describeOpen()}`);
      }
      if (++tries > 20_000_000) {
        throw new Error(`${phase.name}: no more candidates after ${tries - 1} numbers; open: ${fill.describeOpen()}`);
      }
      const person = personWithOverrides(phase.next(random));
      if (fill.offer(person, random, phase.designated) && phase.designated !== undefined) fill.designatedPlaced += 1;
    }
    const seconds = ((performance.now() - started) / 1000).toFixed(1);
    console.log(`${phase.name}: ${tries} numbers, ${seconds} s`);
  });
  if (fill.open) throw new Error("lists left unfilled");
  // Nineteen designated SSR entries, and as many designated UR ones as the smallest ranks leave wanting (at least one).
  if (fill.designatedPlaced < 20) throw new Error(`${fill.designatedPlaced} designated entries, fewer than 20`);
  console.log(`designated entries: ${fill.designatedPlaced}`);
  return { lists: fill.lists, sizes };
}

// ---------------------------------------------------------------------------
// Checking and writing

const numberOf = (key: string) => Number(key.slice(0, key.indexOf(":")));

/** Every key again through the draw's own path; sorts each list by card number. */
function checked(lists: string[][][][], sizes: number[][][]): string[][][][] {
  const placeOfKey = new Map<string, string>();
  const ageOfNumber = new Map<number, string>();
  eachList(lists, (list, tier, group, band) => {
    if (list.length !== sizes[tier]![group]![band]) throw new Error(`size of ${tier}/${group}/${band}`);
    if (new Set(list).size !== list.length) throw new Error(`a key twice in ${tier}/${group}/${band}`);
    for (const key of list) {
      const card = cardFromKey(key);
      if (card.tier !== tier || regionGroupOf(card) !== group || cardInterest(card) < interestBands[band]!) {
        throw new Error(`${key} does not fit ${tier}/${group}/${band}`);
      }
      const place = `${tier}/${group}`;
      if ((placeOfKey.get(key) ?? place) !== place) throw new Error(`${key} under two tiers or groups`);
      placeOfKey.set(key, place);
      if ((ageOfNumber.get(numberOf(key)) ?? key) !== key) throw new Error(`${key}: its number with two ages`);
      ageOfNumber.set(numberOf(key), key);
    }
    list.sort((a, b) => numberOf(a) - numberOf(b));
  });
  return lists;
}

function moduleText(lists: string[][][][]): string {
  const lines = [
    "// Generated by scripts/build-curated-pools.ts; do not edit. The curated pools",
    "// of the card draw: one text per list, in the order [tier][region group]",
    "// [interest band], its card keys separated by single spaces, by card number.",
    "",
    "export const curatedPoolLists: string[] = [",
  ];
  eachList(lists, (list, tier, group, band) => {
    lines.push(`  // ${rarityTiers[tier]!.key} ${regionGroups[group]} band ${band}: ${list.length}`);
    lines.push(`  "${list.join(" ")}",`);
  });
  lines.push("];", "");
  return lines.join("\n");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  initModel();
  const { lists, sizes } = build();
  const target = fileURLToPath(new URL("../src/draw/data/curatedPools.ts", import.meta.url));
  writeFileSync(target, moduleText(checked(lists, sizes)));
  const entries = lists.flat(3);
  console.log(`wrote ${target}: ${entries.length} entries, ${new Set(entries).size} distinct keys`);
}
