// The inverse of the designated-card hash: from a hash position back to the
// card number that lands on it. The draw uses it to reach numbers planted in
// a wanted tier without searching, and the offline pool builder to walk the
// numbers of a tier in hash order.

import { ordinaryCardCount } from "../lib/cardCount";
import { mulAddMod } from "../state/exact";
import { designatedHashAddend, designatedHashMultiplier } from "../state/ranks";

/**
 * The inverse of m modulo 1e11 by the extended Euclidean algorithm, in exact
 * integers. m must be a non-negative safe integer coprime to 1e11 (odd and no
 * multiple of 5); anything else has no inverse and is refused.
 *
 * Plain doubles are exact here: every remainder lies below 1e11, every
 * Bézout coefficient |s| stays at most 1e11, so q·r1 and q·s1 stay below 2e11,
 * far under 2^53. The quotient of each double division is checked against
 * the exact remainder it leaves. (BigInt would do the same work several
 * hundred times slower in JavaScriptCore.)
 */
export function modInverse(m: number): number {
  if (!Number.isSafeInteger(m) || m < 0) throw new RangeError(`modInverse: ${m} is not a non-negative integer`);
  let r0 = ordinaryCardCount;
  let r1 = m % ordinaryCardCount; // the first step of the algorithm, when m is 1e11 or more
  let s0 = 0;
  let s1 = 1;
  while (r1 !== 0) {
    let q = Math.floor(r0 / r1);
    let r = r0 - q * r1;
    if (r < 0) {
      q -= 1;
      r += r1;
    } else if (r >= r1) {
      q += 1;
      r -= r1;
    }
    r0 = r1;
    r1 = r;
    const s = s0 - q * s1;
    s0 = s1;
    s1 = s;
  }
  if (r0 !== 1) throw new RangeError(`modInverse: ${m} shares a factor with ${ordinaryCardCount}`);
  return s0 < 0 ? s0 + ordinaryCardCount : s0;
}

// The inverse of the hash multiplier, made at the first inversion: a few
// dozen BigInt steps, so no start-up step is spent on it.
let hashInverse: number | null = null;

/**
 * The card number n in 1..1e11 whose designated hash, `designatedHash`(n − 1),
 * is h (an integer from 0 to 1e11 - 1).
 */
export function numberOfHiddenRank(h: number): number {
  if (!Number.isSafeInteger(h) || h < 0 || h >= ordinaryCardCount) {
    throw new RangeError(`numberOfHiddenRank: ${h} is not a hash value`);
  }
  hashInverse ??= modInverse(designatedHashMultiplier);
  const shifted = h >= designatedHashAddend ? h - designatedHashAddend : h - designatedHashAddend + ordinaryCardCount;
  return mulAddMod(hashInverse, shifted, 0) + 1;
}
