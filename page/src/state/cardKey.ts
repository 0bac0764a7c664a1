// Card keys and their 48-bit words. A card key is the text "number:age" in
// canonical decimal; its word is number × 2048 + age, stored as 6 bytes
// big-endian (a 16-bit high part, then the low 32 bits). Words reach 2^48, so
// they are handled as exact doubles: bit operators only ever touch the two
// parts, never a whole word.

/** "number:age", canonical decimal: the identity of a card everywhere. */
export type CardKey = string;
/** number × 2048 + age: the 48-bit form of a card key. */
export type CardWord = number;

export const twoPow32 = 4294967296;
export const keysPerPage = 4096;
export const bytesPerWord = 6;
export const pageByteLength = keysPerPage * bytesPerWord; // 24,576
/** The last valid card number (one special card past the ordinary ones). */
export const lastCardNumber = 100_000_000_001;
/** Ages run 0..1,463 months. */
export const ageLimit = 1464;

export const invalidKeyMessage = "存档包含无效卡片编号或月龄。";

/**
 * The word of a canonical card key, or -1 when the value is not one: not a
 * text, a number outside 1..100,000,000,001, an age outside 0..1,463, or any
 * other spelling (leading zeros, signs, spaces, fractions, exponents, a
 * second colon). Never throws; membership tests rely on that.
 */
export function cardWordOf(value: unknown): CardWord {
  if (typeof value !== "string") return -1;
  const length = value.length;
  // Number: 1 to 12 digits, no leading zero.
  let i = 0;
  let number = 0;
  let code = value.charCodeAt(0);
  if (!(code >= 49 && code <= 57)) return -1;
  while (i < length && i < 13) {
    code = value.charCodeAt(i);
    if (code < 48 || code > 57) break;
    number = number * 10 + (code - 48);
    i++;
  }
  if (i > 12 || i >= length || value.charCodeAt(i) !== 58) return -1;
  if (number > lastCardNumber) return -1;
  // Age: "0" or 1 to 4 digits without a leading zero, then the end.
  const ageStart = ++i;
  if (ageStart >= length) return -1;
  let age = 0;
  while (i < length) {
    code = value.charCodeAt(i);
    if (code < 48 || code > 57) return -1;
    age = age * 10 + (code - 48);
    i++;
  }
  const ageDigits = length - ageStart;
  if (ageDigits > 4 || (ageDigits > 1 && value.charCodeAt(ageStart) === 48)) return -1;
  if (age >= ageLimit) return -1;
  return number * 2048 + age;
}

/** True for a canonical card key text. */
export function isCanonicalCardKey(value: unknown): value is CardKey {
  return cardWordOf(value) >= 0;
}

/** The word of a canonical card key; refuses anything else with the save's key message. */
export function parseCardKey(text: unknown): CardWord {
  const word = cardWordOf(text);
  if (word < 0) throw new Error(invalidKeyMessage);
  return word;
}

/** The card key of a number and an age. */
export function formCardKey(number: number, age: number): CardKey {
  return number + ":" + age;
}

/** The key of a card: its number, ":", its age in months. */
export function cardKeyOf(card: { id: number; age: number }): CardKey {
  return formCardKey(card.id, card.age);
}

/** The card key of a word. */
export function keyOfWord(word: CardWord): CardKey {
  const age = word % 2048;
  return formCardKey((word - age) / 2048, age);
}

/**
 * Where the colon stands in a text shaped digits ":" digits (at least one
 * digit on each side, leading zeros and any length allowed), or -1 for
 * anything else, a second colon included. The shape only: the callers judge
 * lengths and ranges by their own rules. Never throws.
 */
export function cardKeyColon(value: unknown): number {
  if (typeof value !== "string") return -1;
  const colon = value.indexOf(":");
  if (colon < 1 || colon === value.length - 1) return -1;
  for (let i = 0; i < value.length; i++) {
    const code = value.charCodeAt(i);
    if (i !== colon && (code < 48 || code > 57)) return -1;
  }
  return colon;
}

/** The card number of a key already checked (the text before its colon). */
export function cardNumberOf(key: CardKey): number {
  return Number(key.slice(0, key.indexOf(":")));
}

/** The age in months of a key already checked (the text after its colon). */
export function cardAgeOf(key: CardKey): number {
  return Number(key.slice(key.indexOf(":") + 1));
}

/** Reads the word at a byte offset (6 bytes, big-endian). */
export function readWord(bytes: Uint8Array, offset: number): CardWord {
  const high = bytes[offset]! * 256 + bytes[offset + 1]!;
  const low = ((bytes[offset + 2]! * 256 + bytes[offset + 3]!) * 256 + bytes[offset + 4]!) * 256 + bytes[offset + 5]!;
  return high * twoPow32 + low;
}

/** Writes the word at a byte offset (6 bytes, big-endian). */
export function writeWord(bytes: Uint8Array, offset: number, word: CardWord): void {
  const high = Math.floor(word / twoPow32);
  const low = word - high * twoPow32;
  bytes[offset] = high >>> 8;
  bytes[offset + 1] = high & 255;
  bytes[offset + 2] = low >>> 24;
  bytes[offset + 3] = (low >>> 16) & 255;
  bytes[offset + 4] = (low >>> 8) & 255;
  bytes[offset + 5] = low & 255;
}
