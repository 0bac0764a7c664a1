// Every random number of the card draw comes from here: the ordinary uniform
// source, which decides every draw, and the cryptographic one, which gives
// only the age of a generated candidate. Tests swap both for scripted
// sources (test-support/scriptedRandom.ts); the product never does.

/** A uniform source: each call returns a number in [0, 1). */
export type UnitSource = () => number;

function cryptoUnit(): number {
  const word = new Uint32Array(1);
  globalThis.crypto.getRandomValues(word);
  return word[0]! / 4294967296;
}

const platformOrdinary: UnitSource = () => Math.random();

let ordinarySource: UnitSource = platformOrdinary;
let secureSource: UnitSource = cryptoUnit;

/** One uniform draw in [0, 1) from the ordinary source. */
export function random(): number {
  return ordinarySource();
}

/** One uniform draw in [0, 1) from the cryptographic source. */
export function secureRandom(): number {
  return secureSource();
}

/** A uniform integer in a..b (both included), from the ordinary source unless another is passed. */
export function randomIntBetween(a: number, b: number, source: UnitSource = random): number {
  return a + Math.floor(source() * (b - a + 1));
}

/** Replaces the sources (tests only); null puts the platform's sources back. */
export function replaceChance(sources: { ordinary?: UnitSource; secure?: UnitSource } | null): void {
  ordinarySource = sources?.ordinary ?? platformOrdinary;
  secureSource = sources?.secure ?? cryptoUnit;
}
