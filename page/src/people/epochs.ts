// Births through time: thirteen birth epochs, the cumulative birth curve that
// spreads the card numbers over their months, and the month of any card
// number's birth. Card numbers run in birth order from 1 to 1e11.

import { pow } from "../lib/portableMath";
import { builtBirthCurve } from "./data/builtBirthCurve";

/** The game's present as a month index: November 2026. Nobody is shown older than this month allows. */
export const currentMonthIndex = 2026 * 12 + 10;

/** One row of the epoch table: years are astronomical, `births` in units of 1e9. */
export interface EraRow {
  fromYear: number;
  toYear: number;
  births: number;
  popStart: number;
  popEnd: number;
  /** Share of the epoch's births dying before 5 years. */
  dieUnder5: number;
  /** Share dying between 5 and 15 years. */
  die5to15: number;
  /** Modal adult age at death, in years. */
  modalAge: number;
}

function era(
  fromYear: number,
  toYear: number,
  births: number,
  popStart: number,
  popEnd: number,
  dieUnder5: number,
  die5to15: number,
  modalAge: number,
): EraRow {
  return { fromYear, toYear, births, popStart, popEnd, dieUnder5, die5to15, modalAge };
}

export const EraTable: readonly EraRow[] = [
  era(-189999, -49999, 7.8561, 2, 2000000, 0.41, 0.14, 52),
  era(-49999, -7999, 1.13779, 2000000, 5000000, 0.43, 0.12, 51),
  era(-7999, 1, 46.02533, 5000000, 300000000, 0.44, 0.11, 53),
  era(1, 1201, 26.59134, 300000000, 450000000, 0.43, 0.1, 55),
  era(1201, 1651, 12.782, 450000000, 500000000, 0.42, 0.1, 55),
  era(1651, 1751, 3.17193, 500000000, 795000000, 0.4, 0.09, 56),
  era(1751, 1851, 4.04624, 795000000, 1265000000, 0.39, 0.08, 58),
  era(1851, 1901, 2.90024, 1265000000, 1656000000, 0.34, 0.07, 60),
  era(1901, 1951, 3.3902, 1656000000, 2499000000, 0.26, 0.05, 66),
  era(1951, 2001, 6.06499, 2499000000, 6149000000, 0.13, 0.027, 73),
  era(2001, 2011, 1.364, 6149000000, 6986000000, 0.075, 0.013, 76),
  era(2011, 2023, 1.69028, 6986000000, 7963500000, 0.046, 0.009, 79),
  era(2023, 2027, 0.51, 7963500000, 8250000000, 0.037, 0.007, 80),
];

export interface BirthEpoch {
  /** Month index of the epoch's first month. */
  begin: number;
  /** Number of months; the last epoch ends with the game's present month. */
  duration: number;
  /** Last card number born in the epoch. */
  last: number;
  epoch: EraRow;
}

const ordinaryTotal = 100000000000n;

// Births in units of 1e-5 (1e4 people), so the cumulative share is exact.
function birthsUnits(row: EraRow): bigint {
  return BigInt(Math.round(row.births * 100000));
}

/** Last card number of each epoch: the cumulative birth share of 1e11, rounded half up. */
function epochLasts(): number[] {
  let total = 0n;
  for (const row of EraTable) total += birthsUnits(row);
  const lasts: number[] = [];
  let cumulative = 0n;
  for (const row of EraTable) {
    cumulative += birthsUnits(row);
    lasts.push(Number((2n * ordinaryTotal * cumulative + total) / (2n * total)));
  }
  return lasts;
}

function epochDuration(index: number): number {
  const row = EraTable[index]!;
  if (index === EraTable.length - 1) return currentMonthIndex + 1 - 12 * row.fromYear;
  return 12 * (row.toYear - row.fromYear);
}

/**
 * Cumulative card numbers per epoch: entry j of a row is the last number born in
 * the epoch's steps 0..j. Births within an epoch follow the population, which
 * grows exponentially from its start value to its end value.
 */
function buildBirthCurve(): number[][] {
  const lasts = epochLasts();
  const rows: number[][] = [];
  for (let k = 0; k < EraTable.length; k++) {
    const row = EraTable[k]!;
    const duration = epochDuration(k);
    const steps = Math.min(96, duration);
    const before = k === 0 ? 0 : lasts[k - 1]!;
    const count = lasts[k]! - before;
    const growth = row.popEnd / row.popStart;
    const entries: number[] = [];
    for (let j = 0; j < steps; j++) {
      const m = Math.floor((duration * (j + 1)) / steps);
      const x = before + (count * (pow(growth, m / duration) - 1)) / (growth - 1);
      // Portable pow, and no value lies near a half: the same entries in every engine.
      entries.push(Math.floor(x + 0.5));
    }
    rows.push(entries);
  }
  return rows;
}

/** The curve as the page build stores it (`builtBirthCurve`): plain rows of integers. */
export function storeBirthCurve(): number[][] {
  return buildBirthCurve();
}

let curve: readonly (readonly number[])[] | null = null;
let epochs: BirthEpoch[] | null = null;

/** Builds the birth curve and the epochs; called once at start-up, idempotent. */
export function initBirthEpochs(): void {
  if (epochs) return;
  curve = builtBirthCurve ?? buildBirthCurve();
  epochs = EraTable.map((row, k) => ({
    begin: 12 * row.fromYear,
    duration: epochDuration(k),
    last: curve![k]![curve![k]!.length - 1]!,
    epoch: row,
  }));
}

/** The 13 rows of cumulative card numbers (1,199 entries in all). */
export function birthCurve(): readonly (readonly number[])[] {
  initBirthEpochs();
  return curve!;
}

export function birthEpochs(): readonly BirthEpoch[] {
  initBirthEpochs();
  return epochs!;
}

/** Index of the epoch a card number (1..1e11) is born in. */
export function epochOf(n: number): number {
  const list = birthEpochs();
  for (let k = 0; k < list.length; k++) if (list[k]!.last >= n) return k;
  return list.length - 1;
}

/**
 * Month index of card n's birth, n born in epoch k. The numbers of one curve
 * step are spread evenly over its months, the lowest in its first month. All
 * intermediate values are integers below 2^53.
 */
export function birthMonthOf(n: number, k: number): number {
  const list = birthEpochs();
  const row = curve![k]!;
  const { begin, duration } = list[k]!;
  const steps = row.length;
  let lo = 0;
  let hi = steps - 1;
  while (lo < hi) {
    const mid = Math.floor((lo + hi) / 2);
    if (row[mid]! < n) lo = mid + 1;
    else hi = mid;
  }
  const prev = lo > 0 ? row[lo - 1]! : k > 0 ? list[k - 1]!.last : 0;
  const first = Math.floor((duration * lo) / steps);
  const len = Math.floor((duration * (lo + 1)) / steps) - first;
  return begin + first + Math.floor(((n - prev - 1) * len) / (row[lo]! - prev));
}

/** Year of a month index (floor division, so month -1 is December of year -1). */
export function yearOfMonth(monthIndex: number): number {
  return Math.floor(monthIndex / 12);
}

/** A year as the card screens write it: 公元前 for year 0 and before. */
export function yearLabel(year: number): string {
  return year < 1 ? "公元前" + (1 - year) + "年" : "公元" + year + "年";
}
