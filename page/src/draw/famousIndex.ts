// The famous index: every historical figure cut into the age intervals over
// which their card stays the same, each interval filed under the tier of the
// card at its first month. Famous packs, the famous cards slipped into
// ordinary draws and the UR fallback all draw from it.
//
// Building it makes one card per interval of every figure (about 3,200
// cards; a second or more in a cold engine), so it is not built during the
// page's start-up: the page builds it in slices of a few milliseconds after
// start-up (`buildFamousIndexInSlices`), and a draw that comes first finishes
// it at once. The result is the same however it is built.

import { excludedNumbers, famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { attributeBreakpoints } from "../people/attributes";
import { cardAtAge } from "../people/card";
import { personWithOverrides } from "../people/person";
import type { BasePerson } from "../people/types";
import { designatedRanges } from "../state/ranks";
import { regionGroupOf } from "./catalogue";

/** One age interval of a figure. */
export interface FamousSpan {
  identity: BasePerson;
  /** First age of the interval, in months. */
  start: number;
  /** Months in the interval, at least 1. */
  span: number;
  /** The level score of the card at `start`. */
  score: number;
}

/** [weight, interval]: the weight is span / (maxAge + 1), so one figure's weights sum to 1. */
export type FamousInterval = [number, FamousSpan];

/** A figure with the intervals of the requested tiers. */
export interface FamousCandidate {
  identity: BasePerson;
  ages: { start: number; span: number }[];
  months: number;
}

interface FamousIndex {
  byTier: FamousInterval[][];
  totals: number[];
  urShare: number;
  /** Card score → the summed weights of the intervals at that score: how many figures stand at each score. */
  levelWeights: ReadonlyMap<number, number>;
}

let index: FamousIndex | null = null;

/** The index while it is being built in slices: the lists so far and the next figure row. */
let partial: { byTier: FamousInterval[][]; next: number } | null = null;

/** Files the intervals of the next figures, at least one, until `enough` says so; true once every figure is filed. */
function buildRows(enough: () => boolean): boolean {
  partial ??= { byTier: [[], [], [], [], []], next: 0 };
  const { byTier } = partial;
  while (partial.next < famousRows.length) {
    const identity = personWithOverrides(famousRows[partial.next]![FamousColumn.id]);
    const breaks = attributeBreakpoints(identity);
    for (let i = 1; i < breaks.length; i++) {
      const start = breaks[i - 1]!;
      const span = breaks[i]! - start;
      const card = cardAtAge(identity, start);
      byTier[card.tier]!.push([span / (identity.maxAge + 1), { identity, start, span, score: card.score }]);
    }
    partial.next++;
    if (enough()) break;
  }
  if (partial.next < famousRows.length) return false;
  const totals = byTier.map((list) => list.reduce((sum, [weight]) => sum + weight, 0));
  const urPersons = new Set(byTier[4]!.map(([, entry]) => entry.identity.id)).size;
  let designatedUr = 0;
  for (const [tier, , count] of designatedRanges) if (tier === 4) designatedUr += count;
  const levelWeights = new Map<number, number>();
  for (const list of byTier)
    for (const [weight, { score }] of list) levelWeights.set(score, (levelWeights.get(score) ?? 0) + weight);
  index = { byTier, totals, urShare: urPersons / (urPersons + designatedUr), levelWeights };
  partial = null;
  return true;
}

function famousIndex(): FamousIndex {
  if (index === null) buildRows(() => false);
  return index!;
}

/** The intervals of each tier 0..4, in figure order then by age. */
export function famousByTier(): readonly (readonly FamousInterval[])[] {
  return famousIndex().byTier;
}

/** The sum of the weights of each tier's intervals. */
export function famousTierTotals(): readonly number[] {
  return famousIndex().totals;
}

/** Figures with a UR interval, as a share of them plus the designated UR numbers. */
export function famousUrShare(): number {
  return famousIndex().urShare;
}

/**
 * Card score → how many historical figures stand at it, for a card's rank
 * among all people (`rankOfScore`): each interval adds its weight at the score
 * of its card, so a figure counts once, shared among the scores of its ages.
 * Built with the index; asking first builds the index.
 */
export function famousLevelWeights(): ReadonlyMap<number, number> {
  return famousIndex().levelWeights;
}

/**
 * Builds the index in slices, each run by `schedule` (the page passes a
 * short timer) and filing figures until `sliceMs` of `now` have passed, so
 * that no slice holds the page for long and a fast engine is done in a
 * second or two. A draw that needs the index before the last slice
 * finishes the rest at once; the index is the same either way.
 */
export function buildFamousIndexInSlices(
  schedule: (slice: () => void) => void,
  sliceMs: number,
  now: () => number,
): void {
  const slice = () => {
    const start = now();
    if (index === null && !buildRows(() => now() - start >= sliceMs)) schedule(slice);
  };
  schedule(slice);
}

/** Whether the index has been built (for the start-up figures). */
export function famousIndexBuilt(): boolean {
  return index !== null;
}

/**
 * The figures with intervals in the given tiers (in that order), limited to
 * the given region groups; excluded numbers are passed over. Candidates come
 * in the order they were first met.
 */
export function famousCandidates(tiers: readonly number[], groups: readonly number[] | null): FamousCandidate[] {
  const byTier = famousIndex().byTier;
  const candidates = new Map<number, FamousCandidate>();
  for (const tier of tiers) {
    for (const [, entry] of byTier[tier] ?? []) {
      const id = entry.identity.id;
      if (excludedNumbers.has(id)) continue;
      if (groups !== null && !groups.includes(regionGroupOf(entry.identity))) continue;
      let candidate = candidates.get(id);
      if (!candidate) {
        candidate = { identity: entry.identity, ages: [], months: 0 };
        candidates.set(id, candidate);
      }
      candidate.ages.push({ start: entry.start, span: entry.span });
      candidate.months += entry.span;
    }
  }
  return [...candidates.values()];
}
