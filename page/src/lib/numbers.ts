// Small generic helpers for numbers.

/** max(lo, min(hi, x)): lo wins when lo > hi. */
export function clamp(x: number, lo: number, hi: number): number {
  return Math.max(lo, Math.min(hi, x));
}
