// CRC-32 (the IEEE 802.3 / zlib / PNG checksum) over the UTF-8 of texts, and
// the UTF-8 size rule of save files. Texts are encoded a slice at a time so
// that no UTF-8 copy of a large text is ever made; a slice never ends between
// the two halves of a surrogate pair, so the result is the CRC of the whole
// text's UTF-8. An unpaired surrogate counts as U+FFFD (three bytes), as the
// encoder writes it.

import { maxJsonSaveBytes } from "../state/persistence";

const table = new Uint32Array(256);
for (let n = 0; n < 256; n++) {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  table[n] = c >>> 0;
}

/** UTF-16 code units encoded at a time. */
export const crcSliceUnits = 16_384;

const encoder = new TextEncoder();
// Three bytes a unit at most: room for a whole slice.
const sliceBytes = new Uint8Array(crcSliceUnits * 3);

/** The CRC register after feeding it the UTF-8 of the bytes (register preset and final XOR are the caller's). */
export function crc32Bytes(register: number, bytes: Uint8Array, length = bytes.length): number {
  let c = register >>> 0;
  for (let i = 0; i < length; i++) c = table[(c ^ bytes[i]!) & 0xff]! ^ (c >>> 8);
  return c >>> 0;
}

function isHighSurrogate(code: number): boolean {
  return code >= 0xd800 && code <= 0xdbff;
}

/** The register after feeding it the UTF-8 of the text. */
export function crc32Update(register: number, text: string): number {
  let c = register >>> 0;
  for (let start = 0; start < text.length; ) {
    let end = Math.min(text.length, start + crcSliceUnits);
    if (end < text.length && isHighSurrogate(text.charCodeAt(end - 1))) end--;
    const { written } = encoder.encodeInto(text.slice(start, end), sliceBytes);
    c = crc32Bytes(c, sliceBytes, written);
    start = end;
  }
  return c;
}

/** A register as 8 lower-case hexadecimal digits, after the final XOR. */
export function crcHex(register: number): string {
  return ((register ^ 0xffffffff) >>> 0).toString(16).padStart(8, "0");
}

/** The CRC-32 of the text's UTF-8 as 8 lower-case hexadecimal digits. */
export function saveChecksum(text: string): string {
  return crcHex(crc32Update(0xffffffff, text));
}

/** The length of the text's UTF-8 in bytes (an unpaired surrogate as three). */
export function utf8Length(text: string): number {
  let bytes = 0;
  const length = text.length;
  for (let i = 0; i < length; i++) {
    const code = text.charCodeAt(i);
    if (code < 0x80) bytes += 1;
    else if (code < 0x800) bytes += 2;
    else if (isHighSurrogate(code) && i + 1 < length && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      i++;
    } else bytes += 3;
  }
  return bytes;
}

/**
 * Whether the text's UTF-8 is longer than the limit. A text of more code
 * units than the limit is over it and one of at most a third of the limit is
 * within it, without measuring; only the texts between are measured.
 */
export function isOverSize(text: string, limit: number = maxJsonSaveBytes): boolean {
  if (text.length > limit) return true;
  if (text.length * 3 <= limit) return false;
  return utf8Length(text) > limit;
}
