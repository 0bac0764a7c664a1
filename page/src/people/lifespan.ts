// Adult mortality: a Gompertz law with rate 0.1 per year, levelled so that the
// modal age at death is the epoch's modal adult age.

import { expExact, logExact } from "./fdmath";

const rate = 0.1;

function level(modalAge: number): number {
  return expExact(-rate * (modalAge + 5.5));
}

/** Age at death in years of a person who reached 15, for a uniform draw u in (0, 1). */
export function adultLifespan(modalAge: number, u: number): number {
  return logExact(expExact(15 * rate) - logExact(u) / level(modalAge)) / rate;
}

/** Share of those who reached 15 still alive at age x in years (1 up to 15). */
export function adultSurvival(x: number, modalAge: number): number {
  if (x <= 15) return 1;
  return expExact(-level(modalAge) * (expExact(rate * x) - expExact(15 * rate)));
}
