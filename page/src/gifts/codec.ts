// The gift code: one card (number, age in months, wish) as 25 symbols that a
// person can read, type or paste, and that the share picture draws as its
// cell grid. There is no server, so the code is opaque and checked on its
// own: a keyed 16-round Feistel permutation hides the 64-bit payload, a keyed
// 61-bit check makes a mistyped or made-up code fail, and a mask keyed by the
// check covers the enciphered half, so every symbol depends on the check.
//
// Code value (125 bits, most significant first): the enciphered payload's
// high and low words (masked, 32 + 32 bits), the check's first word (its low
// 29 bits) and its second word (32 bits). Payload word, from bit 0: card
// number − 1 (37 bits), age (11), wish id (13), the gift tag (3).
//
// Every constant below is frozen: a changed seed, rotation, alphabet order,
// tag or table length silently turns every code ever shared into one that no
// longer reads. The golden codes in codec.test.ts guard them.

import { isValidCardNumber } from "../figures/numbers";
import { wishIdCount } from "../people/wishes";

/** What a gift code carries. */
export interface GiftPayload {
  /** The card number. */
  id: number;
  /** The age in months. */
  age: number;
  /** A wish id, or 0 when the giver's card shows its own wish. */
  wish: number;
}

/** The 32 symbols in the order of their 5-bit values; 0, 1, I and O are never written. */
export const codeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
/** Symbols in a code. */
export const codeSymbols = 25;
/** The largest age a code can carry: 11 bits would hold 2,047, the game's ages end at 1,463. */
export const maxGiftAge = 1463;
/** The 13-bit wish field holds ids up to 8,191. */
export const wishFieldLimit = 8192;

// The fixed 3-bit value in bits 61..63 of every payload.
const giftTag = 5;
// The six seed words of the key schedule.
const seedWords = [0x00000054, 0x0000002c, 0x4876e800, 0x00000006, 0x00000005, 0x6b1f3ac9] as const;
// Rotation amounts of the 16 rounds.
const roundRotations = [7, 13, 3, 19, 11, 25, 5, 17, 29, 9, 23, 1, 15, 27, 21, 31] as const;
const roundCount = 16;
const checkSteps = 6;
// Key table layout: two words per round, three starting words and one step key per check step, two mask words.
const checkStart = 2 * roundCount;
const checkKeys = checkStart + 3;
const maskKeys = checkKeys + checkSteps;
const keyTableLength = maskKeys + 2;
// Rounds of the schedule's state before the table is taken from it.
const scheduleWarmup = 24;

const twoPow32 = 4294967296;
const low29 = 0x1fffffff;

/** The keyed mixer: w XOR k, then an avalanche of xor-shifts and odd multipliers. */
export function mix(w: number, k: number): number {
  let x = (w ^ k) >>> 0;
  x ^= x >>> 16;
  x = Math.imul(x, 0x7feb352d) >>> 0;
  x ^= x >>> 15;
  x = Math.imul(x, 0x846ca68b) >>> 0;
  x ^= x >>> 16;
  return x >>> 0;
}

function rotl(w: number, r: number): number {
  return ((w << r) | (w >>> (32 - r))) >>> 0;
}

let keyTable: Uint32Array | null = null;

/** Derives the key table from the seed words: a fixed mixing loop over a six-word state. */
function buildKeyTable(): Uint32Array {
  const state = Uint32Array.from(seedWords);
  const table = new Uint32Array(keyTableLength);
  for (let i = 0; i < scheduleWarmup + keyTableLength; i++) {
    const a = i % 6;
    const word = mix((state[a]! + Math.imul(i + 1, 0x9e3779b9)) >>> 0, state[(a + 1) % 6]!);
    state[a] = (word ^ rotl(state[(a + 3) % 6]!, 7)) >>> 0;
    if (i >= scheduleWarmup) table[i - scheduleWarmup] = word;
  }
  return table;
}

function keys(): Uint32Array {
  if (keyTable === null) keyTable = buildKeyTable();
  return keyTable;
}

/** Builds the key table (once); the start-up calls it before the gift listeners exist. */
export function initGiftCodec(): void {
  keys();
}

function round(x: number, i: number, k: Uint32Array): number {
  return mix((mix(x, k[2 * i]!) + rotl(x, roundRotations[i]!)) >>> 0, k[2 * i + 1]!);
}

/** The keyed check of both enciphered halves: two words, each depending on both. */
function check(left: number, right: number, k: Uint32Array): [number, number] {
  let h0 = k[checkStart]!;
  let h1 = k[checkStart + 1]!;
  let h2 = k[checkStart + 2]!;
  let l = left;
  let r = right;
  for (let s = 0; s < checkSteps; s++) {
    const key = k[checkKeys + s]!;
    h0 = mix((h0 + l) >>> 0, key);
    h1 = mix((h1 ^ r ^ h0) >>> 0, rotl(key, 11));
    h2 = mix((h2 + rotl(h1, 7)) >>> 0, (key ^ h0) >>> 0);
    l = (rotl(l, 5) ^ h2) >>> 0;
    r = (rotl(r, 9) + h1) >>> 0;
  }
  return [mix((h0 ^ h2) >>> 0, k[checkStart]!), mix((h1 + h2) >>> 0, k[checkStart + 1]!)];
}

function mask(c1: number, c2: number, k: Uint32Array): [number, number] {
  return [mix(c1, (k[maskKeys]! ^ c2) >>> 0), mix(c2, (k[maskKeys + 1]! + c1) >>> 0)];
}

/** The 125 bits of a value given as its four fields, most significant first. */
function valueBits(left: number, right: number, c1: number, c2: number): number[] {
  const bits: number[] = [];
  const push = (word: number, width: number) => {
    for (let b = width - 1; b >= 0; b--) bits.push((word >>> b) & 1);
  };
  push(left, 32);
  push(right, 32);
  push(c1, 29);
  push(c2, 32);
  return bits;
}

function symbolsOf(bits: readonly number[]): string {
  let text = "";
  for (let s = 0; s < codeSymbols; s++) {
    let v = 0;
    for (let b = 0; b < 5; b++) v = (v << 1) | (bits[5 * s + b]! & 1);
    text += codeAlphabet[v];
  }
  return text;
}

function grouped(symbols: string): string {
  return symbols.match(/.{5}/g)!.join("-");
}

/** The highest wish id a code may carry: below the registered count and within the 13-bit field. */
function wishCount(): number {
  return Math.min(wishIdCount(), wishFieldLimit);
}

/** True when the three fields fit a code that decodes back to them. */
export function isGiftPayload(id: number, age: number, wish: number): boolean {
  return (
    isValidCardNumber(id) &&
    Number.isInteger(age) &&
    age >= 0 &&
    age <= maxGiftAge &&
    Number.isInteger(wish) &&
    wish >= 0 &&
    wish < Math.max(1, wishCount())
  );
}

/**
 * The grouped code text of one card and wish. A field out of range would spill
 * into its neighbours and make a code that reads as another card or not at
 * all, so such a payload is refused with a RangeError.
 */
function encode(id: number, age: number, wish: number): string {
  if (!isGiftPayload(id, age, wish)) {
    throw new RangeError(`gift code refused: card ${id}, age ${age}, wish ${wish}`);
  }
  const k = keys();
  const number = id - 1;
  const idHigh = Math.floor(number / twoPow32);
  let right = (number - idHigh * twoPow32) >>> 0;
  let left = (idHigh | (age << 5) | (wish << 16) | (giftTag << 29)) >>> 0;
  for (let i = 0; i < roundCount; i++) {
    const next = (left ^ round(right, i, k)) >>> 0;
    left = right;
    right = next;
  }
  const [first, c2] = check(left, right, k);
  const c1 = (first & low29) >>> 0;
  const [m1, m2] = mask(c1, c2, k);
  return grouped(symbolsOf(valueBits((left ^ m1) >>> 0, (right ^ m2) >>> 0, c1, c2)));
}

/** The text as typed, folded to the code's symbols: case, O/0 as Q, 1/I as J, everything else dropped. */
export function normaliseCode(text: string): string {
  return text
    .toUpperCase()
    .replace(/O/g, "0")
    .replace(/[^0-9A-Z]/g, "")
    .replace(/0/g, "Q")
    .replace(/[1I]/g, "J");
}

/**
 * True when a text has the shape of a code: 25 letters and digits, with only
 * blanks and hyphens besides them. Such a text that does not decode was
 * mistyped; any other text is no code at all.
 */
export function isCodeShaped(value: unknown): boolean {
  if (typeof value !== "string" || /[^0-9A-Za-z\s-]/.test(value)) return false;
  return value.replace(/[\s-]/g, "").length === codeSymbols;
}

/** The payload of a code text, or null for anything that is not a valid code. Never throws. */
function decode(value: unknown): GiftPayload | null {
  let text: string;
  try {
    text = normaliseCode(String(value));
  } catch {
    return null;
  }
  if (text.length !== codeSymbols) return null;
  const fields = [0, 0, 0, 0];
  const widths = [32, 32, 29, 32];
  let field = 0;
  let filled = 0;
  for (let s = 0; s < codeSymbols; s++) {
    const v = codeAlphabet.indexOf(text[s]!);
    if (v < 0) return null;
    for (let b = 4; b >= 0; b--) {
      fields[field] = (fields[field]! * 2 + ((v >>> b) & 1)) >>> 0;
      if (++filled === widths[field]) {
        field++;
        filled = 0;
      }
    }
  }
  const k = keys();
  const [c1, c2] = [fields[2]!, fields[3]!];
  const [m1, m2] = mask(c1, c2, k);
  let left = (fields[0]! ^ m1) >>> 0;
  let right = (fields[1]! ^ m2) >>> 0;
  const [first, second] = check(left, right, k);
  if ((first & low29) >>> 0 !== c1 || second !== c2) return null;
  for (let i = roundCount - 1; i >= 0; i--) {
    const previous = (right ^ round(left, i, k)) >>> 0;
    right = left;
    left = previous;
  }
  if (left >>> 29 !== giftTag) return null;
  const id = (left & 31) * twoPow32 + right + 1;
  const age = (left >>> 5) & 0x7ff;
  const wish = (left >>> 16) & 0x1fff;
  if (!isValidCardNumber(id) || wish >= Math.max(1, wishCount())) return null;
  return { id, age, wish };
}

/** The 125 bits of a code that `encode` made, most significant first; hyphens skipped, nothing checked. */
function bits(code: string): number[] {
  const out: number[] = [];
  for (const symbol of code.replace(/-/g, "")) {
    const v = codeAlphabet.indexOf(symbol);
    for (let b = 4; b >= 0; b--) out.push((v >>> b) & 1);
  }
  return out;
}

/** The 25-symbol code text (without hyphens) of 125 bits, most significant first. */
function fromBits(list: readonly number[]): string {
  return symbolsOf(list);
}

/** The gift codec: fixed once its key table exists, with no changing state. */
export const giftCodec = Object.freeze({ encode, decode, bits, fromBits });
