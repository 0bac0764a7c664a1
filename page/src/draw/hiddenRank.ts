// The inverse of the designated-card hash: from a hash position back to the
// card number that lands on it. The draw uses it to reach numbers planted in
// a wanted tier without searching, and the offline pool builder to walk the
// numbers of a tier in hash order.

import { mulAddMod } from "../state/exact";
import { ordinaryCardCount, ordinaryCardCountBig } from "../state/random";
import { designatedHashAddend, designatedHashMultiplier } from "../state/ranks";

/**
 * The inverse of m modulo 1e11 by the extended Euclidean algorithm, in exact
 * integers. m must be a non-negative safe integer coprime to 1e11 (odd and no
 * multiple of 5); anything else has no inverse and is refused.
 */
export function modInverse(m: number): number {
  if (!Number.isSafeInteger(m) || m < 0) throw new RangeError(`modInverse: ${m} is not a non-negative integer`);
  let r0 = ordinaryCardCountBig;
  let r1 = BigInt(m);
  let s0 = 0n;
  let s1 = 1n;
  while (r1 !== 0n) {
    const q = r0 / r1; // BigInt division truncates; both operands are non-negative, so it is the floor
    [r0, r1] = [r1, r0 - q * r1];
    [s0, s1] = [s1, s0 - q * s1];
  }
  if (r0 !== 1n) throw new RangeError(`modInverse: ${m} shares a factor with ${ordinaryCardCount}`);
  return Number(((s0 % ordinaryCardCountBig) + ordinaryCardCountBig) % ordinaryCardCountBig);
}

// The inverse of the hash multiplier, made at the first inversion: a few
// dozen BigInt steps, so no start-up step is spent on it.
let hashInverse: number | null = null;

/**
 * The card number n in 1..1e11 whose designated hash, `designatedHash`(n − 1),
 * is h (an integer 0 ≤ h < 1e11).
 */
export function numberOfHiddenRank(h: number): number {
  if (!Number.isSafeInteger(h) || h < 0 || h >= ordinaryCardCount) {
    throw new RangeError(`numberOfHiddenRank: ${h} is not a hash value`);
  }
  hashInverse ??= modInverse(designatedHashMultiplier);
  const shifted = h >= designatedHashAddend ? h - designatedHashAddend : h - designatedHashAddend + ordinaryCardCount;
  return mulAddMod(hashInverse, shifted, 0) + 1;
}
