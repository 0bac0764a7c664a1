// Adult mortality: a Gompertz law with rate 0.1 per year, levelled so that the
// modal age at death is the epoch's modal adult age. exp and log come from the
// portable versions, since a lifespan is rounded to whole months and one bit
// of difference between engines could tip it.

import { exp, log } from "../lib/portableMath";

const rate = 0.1;

function level(modalAge: number): number {
  return exp(-rate * (modalAge + 5.5));
}

/** Age at death in years of a person who reached 15, for a uniform draw u in (0, 1). */
export function adultLifespan(modalAge: number, u: number): number {
  return log(exp(15 * rate) - log(u) / level(modalAge)) / rate;
}

/** Share of those who reached 15 still alive at age x in years (1 up to 15). */
export function adultSurvival(x: number, modalAge: number): number {
  if (x <= 15) return 1;
  return exp(-level(modalAge) * (exp(rate * x) - exp(15 * rate)));
}
