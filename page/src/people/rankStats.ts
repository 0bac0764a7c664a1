// How a card compares with all 100,000,000,000 people: the share who live
// longer than a lifespan, and the places of a card score and of a lifespan
// among everyone, generated people and historical figures together.

import { fameOrder, famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { ordinaryCardCount } from "../lib/cardCount";
import { clamp } from "../lib/numbers";
import { birthEpochs } from "./epochs";
import { adultSurvival } from "./lifespan";

/** The share of ordinary people at each card score 0..138 (none at 99, which no card reaches). */
export const levelShares: readonly number[] = Object.freeze([
  ...Array.from({ length: 98 }, () => 0.01),
  0.01003,
  0,
  0.001733,
  0.001461,
  0.001221,
  0.001031,
  0.0008497,
  0.0007033,
  0.0005773,
  0.00049,
  0.0003823,
  0.0003257,
  0.000263,
  0.0001973,
  0.0001637,
  0.0001287,
  0.000095,
  0.00008567,
  0.00006833,
  0.00004833,
  0.00003033,
  0.00002867,
  0.00002467,
  0.00001333,
  0.000012,
  0.000008667,
  0.000005333,
  0.000006333,
  0.000003667,
  0.000003,
  0.000002,
  0.000001667,
  0.0000006667,
  0.0000006667,
  0.000001,
  0.000001,
  0.000001,
  0.0000003333,
  0.000001,
  0.0000003333,
  0.0000003333,
]);

/** Where a value stands among everyone. */
export interface RankCount {
  above: number;
  below: number;
  tied: number;
  total: number;
}

/** The people who are not historical figures. */
export function ordinaryPeople(): number {
  return ordinaryCardCount - fameOrder.length;
}

/** The share of all people who live longer than that many months. */
export function survivalShare(months: number): number {
  if (months < 1) return 1;
  if (months >= 1464) return 0;
  const child = 1 - Math.sqrt(Math.min(1, months / 59));
  const q = clamp((months - 59) / 120, 0, 1);
  const youth = 1 - (Math.sqrt(0.64 + 0.8 * q) - 0.8) / 0.4;
  const years = (months + 0.5) / 12;
  let sum = 0;
  let before = 0;
  for (const { last, epoch } of birthEpochs()) {
    const adult =
      months < 180
        ? 1
        : 0.491 * adultSurvival(years, epoch.modalAge + 1.8) + 0.509 * adultSurvival(years, epoch.modalAge - 1.8);
    const s5 = epoch.dieUnder5;
    const s15 = epoch.die5to15;
    sum += ((last - before) / ordinaryCardCount) * (s5 * child + s15 * youth + (1 - s5 - s15) * adult);
    before = last;
  }
  return clamp(sum, 0, 1);
}

/**
 * How many of all people have a higher, a lower and the same card score.
 * `famousWeights` is card score → how many historical figures stand at it
 * (each figure's age intervals share one person between them); the famous
 * index builds it (`famousLevelWeights` in draw/famousIndex.ts). It is an
 * argument, not a table set from above, so no caller can rank a card as if
 * the figures were not there.
 */
export function rankOfScore(level: number, famousWeights: ReadonlyMap<number, number>): RankCount {
  let top = levelShares.length - 1;
  for (const o of famousWeights.keys()) if (o > top) top = o;
  const people = ordinaryPeople();
  let above = 0;
  let below = 0;
  let tied = 0;
  for (let o = 0; o <= top; o++) {
    const c = (levelShares[o] ?? 0) * people + (famousWeights.get(o) ?? 0);
    if (o > level) above += c;
    else if (o < level) below += c;
    else tied = c;
  }
  return { above, below, tied, total: ordinaryCardCount };
}

let famousLifespans: number[] | null = null;

function lifespansOfFigures(): number[] {
  if (famousLifespans) return famousLifespans;
  famousLifespans = [];
  for (const row of famousRows) {
    const death = row[FamousColumn.deathMonthIndex];
    if (death !== null) famousLifespans.push(Math.max(1, death - row[FamousColumn.birthMonthIndex]));
  }
  return famousLifespans;
}

/** How many people live longer, shorter and exactly as long as a lifespan in months. */
export function lifespanRank(months: number): RankCount {
  const a = survivalShare(months);
  const p = survivalShare(months - 1);
  const people = ordinaryPeople();
  let longer = 0;
  let equal = 0;
  for (const life of lifespansOfFigures()) {
    if (life > months) longer++;
    else if (life === months) equal++;
  }
  const above = a * people + longer;
  const tied = (p - a) * people + equal;
  return { above, below: ordinaryCardCount - above - tied, tied, total: ordinaryCardCount };
}
