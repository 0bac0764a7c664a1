// Player levels and the tier weights that follow them. Up to level 100 the
// weights blend geometrically from the level-1 table to the level-100 table;
// above it the rare tiers' shares keep creeping toward fixed targets.

import { exp, expm1, log1p, pow } from "../lib/portableMath";

/** The level at which the tier weights reach level100Weights. */
export const pivotLevel = 100;
/** Experience cells of one player level. */
export const cellsPerLevel = 10;
/** Experience cells gained for a card of tier N, R, SR, SSR, UR. */
export const tierExperience: readonly number[] = Object.freeze([1, 2, 4, 8, 16]);
/** Tier weights N..UR at level 1. */
export const level1Weights: readonly number[] = Object.freeze([40000, 10000, 400, 20, 1]);
/** Tier weights N..UR at level 100. */
export const level100Weights: readonly number[] = Object.freeze([1000, 500, 100, 10, 1]);

const blendRate = 0.045;
const blendEnd = 1 - exp(-blendRate * 99);

/** The geometric blend of the level-1 and level-100 weights (n = 0 at 1, 1 at 100, ~1.0118 far beyond). */
export function blendedWeights(level: number): number[] {
  const n = (1 - exp(-blendRate * (level - 1))) / blendEnd;
  return level1Weights.map((w1, i) => pow(w1, 1 - n) * pow(level100Weights[i]!, n));
}

function normalised(weights: readonly number[]): number[] {
  let sum = 0;
  for (const w of weights) sum += w;
  return weights.map((w) => w / sum);
}

interface RareTierCurve {
  /** The normalised level-100 shares. */
  start: number[];
  /** Per rare tier (2..4): target minus start. */
  gap: number[];
  /** Per rare tier (2..4): the log of the share of the gap still open after one level. */
  rate: number[];
}

const rareTargets = [0.1, 0.01, 0.001];
let rareCurve: RareTierCurve | null = null;

function rareTierCurve(): RareTierCurve {
  if (rareCurve) return rareCurve;
  const start = normalised(level100Weights);
  const x = normalised(blendedWeights(101));
  const gap: number[] = [];
  const rate: number[] = [];
  for (let i = 2; i <= 4; i++) {
    const g = rareTargets[i - 2]! - start[i]!;
    gap[i] = g;
    rate[i] = log1p(-(x[i]! - start[i]!) / g);
  }
  rareCurve = { start, gap, rate };
  return rareCurve;
}

/**
 * The five tier weights N..UR at a player level, a new array at each call:
 * the unnormalised blend up to level 100 (level 1 and level 100 give their
 * tables exactly), shares that sum to 1 above it. Every weight is above 0 at
 * every level. The packs without weights of their own draw with these.
 */
export function tierWeights(level: number): number[] {
  if (level <= pivotLevel) return blendedWeights(level);
  const { start, gap, rate } = rareTierCurve();
  const k = level - pivotLevel;
  const r = normalised(blendedWeights(level))[1]!;
  const rare = [2, 3, 4].map((i) => start[i]! - gap[i]! * expm1(rate[i]! * k));
  const n = 1 - r - (rare[0]! + rare[1]! + rare[2]!);
  return [n, r, rare[0]!, rare[1]!, rare[2]!];
}

/** Builds the level-curve constants at once (start-up). */
export function prepareLevelTables(): void {
  rareTierCurve();
}
