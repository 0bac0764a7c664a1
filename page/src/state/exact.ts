// Exact (m × x + c) mod 1e11 for the affine rank maps and the designated-card
// hash. The products reach about 2^73, far past the 2^53 of a double, so the
// operands are split into decimal limbs whose partial products stay exact.

import { ordinaryCardCountBig } from "../lib/cardCount";

const modulus = 100_000_000_000; // 1e11
const limb = 1_000_000; // 1e6: 1e6 × 1e6 = 1e12 is divisible by 1e11

/**
 * x mod m for non-negative integers x < 2^53 and m up to 1e11. The quotient
 * from a double division may be one off when x / m rounds across an integer;
 * the remainder is exact either way and is brought back into [0, m). (Cheaper
 * than `%` on non-32-bit doubles, which some engines route through fmod.)
 */
function modOf(x: number, m: number): number {
  const r = x - Math.floor(x / m) * m;
  if (r < 0) return r + m;
  return r >= m ? r - m : r;
}

/**
 * (m × x + c) mod 1e11 for non-negative safe integers m, x and c.
 *
 * With m = mh·1e6 + ml and x = xh·1e6 + xl (after reducing both mod 1e11, so
 * mh, xh < 1e5 and ml, xl < 1e6), the term mh·xh·1e12 vanishes mod 1e11 and
 * every remaining partial product stays below 2^53:
 *   mh·xl + ml·xh < 2e11, ml·xl < 1e12.
 */
export function mulAddMod(m: number, x: number, c: number): number {
  const mr = m < modulus ? m : modOf(m, modulus);
  const xr = x < modulus ? x : modOf(x, modulus);
  const mh = Math.floor(mr / limb);
  const ml = mr - mh * limb;
  const xh = Math.floor(xr / limb);
  const xl = xr - xh * limb;
  const cross = modOf(mh * xl + ml * xh, 100_000); // only its value mod 1e5 survives × 1e6
  return modOf(cross * limb + ml * xl + (c < modulus ? c : modOf(c, modulus)), modulus);
}

/** The same map through BigInt: the reference form the limb split is checked against. */
export function mulAddModBig(m: number, x: number, c: number): number {
  return Number((BigInt(m) * BigInt(x) + BigInt(c)) % ordinaryCardCountBig);
}

/**
 * Many maps (mᵢ × x + cᵢ) mod 1e11 at one x, each split once into limbs: the
 * per-x work of `mulAddMod` done once for the whole list. Gives exactly what
 * `mulAddMod` gives for every map.
 */
export class MulAddModList {
  readonly length: number;
  private readonly high: Float64Array;
  private readonly low: Float64Array;
  private readonly addend: Float64Array;

  constructor(maps: readonly { multiplier: number; offset: number }[]) {
    this.length = maps.length;
    this.high = new Float64Array(maps.length);
    this.low = new Float64Array(maps.length);
    this.addend = new Float64Array(maps.length);
    maps.forEach(({ multiplier, offset }, i) => {
      const mr = multiplier < modulus ? multiplier : modOf(multiplier, modulus);
      this.high[i] = Math.floor(mr / limb);
      this.low[i] = mr - this.high[i]! * limb;
      this.addend[i] = offset < modulus ? offset : modOf(offset, modulus);
    });
  }

  /** out[i] = (mᵢ × x + cᵢ) mod 1e11 + plus, for every map i. */
  fill(x: number, out: Float64Array, plus: number): void {
    const xr = x < modulus ? x : modOf(x, modulus);
    const xh = Math.floor(xr / limb);
    const xl = xr - xh * limb;
    const { high, low, addend } = this;
    for (let i = 0; i < this.length; i++) {
      const ml = low[i]!;
      const cross = modOf(high[i]! * xl + ml * xh, 100_000);
      out[i] = modOf(cross * limb + ml * xl + addend[i]!, modulus) + plus;
    }
  }
}
