// The seeded generator that makes every person a pure function of the card
// number, and the draws made from it.
//
// All 32-bit arithmetic goes through Math.imul and `>>> 0` so that every
// engine produces the same words: changing one bit here changes every card.

/** A uniform source: each call returns a number in [0, 1). */
export type RandomSource = () => number;

const twoTo32 = 4294967296;

/** The 32-bit seed mix: an xor-shift-multiply hash with H(0) = 0. */
export function seedHash(word: number): number {
  let x = word >>> 0;
  x ^= x >>> 16;
  x = Math.imul(x, 0x21f0aaad);
  x ^= x >>> 15;
  x = Math.imul(x, 0x735a2d97);
  x ^= x >>> 15;
  return x >>> 0;
}

/**
 * A deterministic stream fixed by seed and salt alone. The seed's low word
 * is its truncation modulo 2^32 and its high word floor(seed / 2^32) modulo
 * 2^32; the salt is used by its low 32 bits. A non-finite seed counts as 0.
 *
 * A generator is made for every property of every card, so making one costs
 * four hashes and a closure over four words, nothing more.
 */
export function seededRandom(seed: number, salt = 0): RandomSource {
  // `>>> 0` truncates toward zero and wraps modulo 2^32 (two's complement for
  // negatives); NaN and the infinities become 0.
  const lo = seed >>> 0;
  const hi = Math.floor(seed / twoTo32) >>> 0;
  const s = salt >>> 0;
  // The words are kept as signed 32-bit integers (the same bits): engines
  // hold those unboxed, where values of 2^31 and up would be boxed on every
  // step.
  let a = seedHash(lo ^ s) | 0;
  let b = seedHash(hi ^ s ^ 0x85ebca6b) | 0;
  let c = seedHash(lo ^ 0x9e3779b9) | 0;
  let d = seedHash(hi ^ 0x6d2b79f5) | 0;
  return () => {
    // Each line reads only words that the lines before it left unchanged.
    const t = (a + b + d) | 0;
    d = (d + 1) | 0;
    a = b ^ (b >>> 9);
    b = (c + (c << 3)) | 0;
    c = (((c << 21) | (c >>> 11)) + t) | 0;
    return (t >>> 0) / twoTo32;
  };
}

/** The element at floor(source() × length); exactly one draw. */
export function pickUniform<T>(list: readonly T[], source: RandomSource): T {
  return list[Math.floor(source() * list.length)] as T;
}

/**
 * One draw over [weight, value] pairs: the draw scaled by the total, minus
 * each weight in order, until it falls strictly below zero. A draw on a
 * boundary goes to the later entry; when rounding (or all-zero weights)
 * leaves nothing chosen, the last pair's value is returned.
 */
export function pickWeighted<T>(pairs: readonly (readonly [number, T])[], source: RandomSource): T {
  let total = 0;
  for (const pair of pairs) total += pair[0];
  let x = source() * total;
  for (const pair of pairs) {
    x -= pair[0];
    if (x < 0) return pair[1];
  }
  return pairs[pairs.length - 1]![1];
}
