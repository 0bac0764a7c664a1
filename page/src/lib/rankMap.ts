// The affine rank map of an item ranked over every card number (an attribute
// or a talent): its multiplier and offset come from the first two draws of the
// item's own stream. The attribute table and the talent table both make their
// maps here, so neither depends on the other.

import { seededRandom } from "./random";

/** An item's rank map (multiplier, offset) from the first two draws of its stream. */
export function rankMapFrom(seed: number, salt: number): { multiplier: number; offset: number } {
  const g = seededRandom(seed, salt);
  let multiplier = 2 * Math.floor(g() * 5e10) + 1;
  if (multiplier % 5 === 0) multiplier += 2;
  const offset = Math.floor(g() * 1e11);
  return { multiplier, offset };
}
