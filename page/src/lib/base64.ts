// Standard base64 (RFC 4648, "+" and "/", "=" fill) over byte arrays. Written
// here rather than through atob/btoa or Buffer so the same code runs in the
// page, in Node and in a bare script engine, without a detour through
// binary strings.

const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const decodeTable = new Int16Array(128).fill(-1);
for (let i = 0; i < alphabet.length; i++) decodeTable[alphabet.charCodeAt(i)] = i;

/** The canonical base64 text of the bytes, with "=" fill. */
export function encodeBase64(bytes: Uint8Array): string {
  const parts: string[] = [];
  let out = "";
  const whole = bytes.length - (bytes.length % 3);
  for (let i = 0; i < whole; i += 3) {
    const v = (bytes[i]! << 16) | (bytes[i + 1]! << 8) | bytes[i + 2]!;
    out += alphabet[v >>> 18]! + alphabet[(v >>> 12) & 63]! + alphabet[(v >>> 6) & 63]! + alphabet[v & 63]!;
    // Keep the pieces short so long pages do not build deep string ropes.
    if (out.length >= 8192) {
      parts.push(out);
      out = "";
    }
  }
  const rest = bytes.length - whole;
  if (rest === 1) {
    const v = bytes[whole]! << 16;
    out += alphabet[v >>> 18]! + alphabet[(v >>> 12) & 63]! + "==";
  } else if (rest === 2) {
    const v = (bytes[whole]! << 16) | (bytes[whole + 1]! << 8);
    out += alphabet[v >>> 18]! + alphabet[(v >>> 12) & 63]! + alphabet[(v >>> 6) & 63]! + "=";
  }
  parts.push(out);
  return parts.join("");
}

/**
 * Decodes base64 whose length is a multiple of 4, with "=" only as the fill
 * of the last group. Returns null for anything else (whitespace, foreign
 * characters, a misplaced "="). Fill bits are ignored, so a caller that needs
 * the canonical form compares the re-encoded text. The result owns its buffer.
 */
export function decodeBase64(text: string): Uint8Array | null {
  const length = text.length;
  if (length % 4 !== 0) return null;
  let fill = 0;
  if (length > 0 && text.charCodeAt(length - 1) === 61) fill = text.charCodeAt(length - 2) === 61 ? 2 : 1;
  const bytes = new Uint8Array((length / 4) * 3 - fill);
  let o = 0;
  for (let i = 0; i < length; i += 4) {
    const last = i + 4 === length;
    const c0 = sextet(text, i);
    const c1 = sextet(text, i + 1);
    const c2 = last && fill === 2 ? 0 : sextet(text, i + 2);
    const c3 = last && fill >= 1 ? 0 : sextet(text, i + 3);
    if ((c0 | c1 | c2 | c3) < 0) return null;
    const v = (c0 << 18) | (c1 << 12) | (c2 << 6) | c3;
    bytes[o++] = v >>> 16;
    if (o < bytes.length) bytes[o++] = (v >>> 8) & 255;
    if (o < bytes.length) bytes[o++] = v & 255;
  }
  return bytes;
}

function sextet(text: string, i: number): number {
  const code = text.charCodeAt(i);
  return code < 128 ? decodeTable[code]! : -1;
}

/** True when every character is in the base64 alphabet (no "=", no whitespace). */
export function isBase64Alphabet(text: string): boolean {
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code >= 128 || decodeTable[code]! < 0) return false;
  }
  return true;
}
