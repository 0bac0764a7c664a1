// A PNG file's pixels as the file holds them. An engine's own decoder may
// colour-manage a picture on the way to a canvas (a gamma or primaries chunk
// that a viewer wrote on re-saving shifts every colour, and engines disagree
// on how), and a canvas stores its pixels premultiplied; reading the file
// here gives every engine the same values. Every colour type, bit depth and
// interlacing of the format is read; the colour chunks are ignored on purpose.

/** Pixels row by row, four bytes each: red, green, blue, alpha. */
export interface RgbaPixels {
  data: Uint8ClampedArray;
  width: number;
  height: number;
}

/** Pictures larger than this are left to the engine (the caller scales them down anyway). */
export const largestPngPixels = 16_000_000;

const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

/** True when the bytes begin as a PNG file does. */
export function isPng(bytes: Uint8Array): boolean {
  return bytes.length >= 8 && signature.every((b, i) => bytes[i] === b);
}

interface Header {
  width: number;
  height: number;
  depth: number;
  colour: number;
  interlaced: boolean;
}

/** Samples per pixel of each colour type: grey, -, RGB, palette, grey and alpha, -, RGBA. */
const samplesOf: Record<number, number> = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };
const depthsOf: Record<number, readonly number[]> = {
  0: [1, 2, 4, 8, 16],
  2: [8, 16],
  3: [1, 2, 4, 8],
  4: [8, 16],
  6: [8, 16],
};

// The seven passes of Adam7 interlacing: first column and row, column and row steps.
const adam7: readonly (readonly [number, number, number, number])[] = [
  [0, 0, 8, 8],
  [4, 0, 8, 8],
  [0, 4, 4, 8],
  [2, 0, 4, 4],
  [0, 2, 2, 4],
  [1, 0, 2, 2],
  [0, 1, 1, 2],
];

/** The parts of a PNG file needed for its pixels, or null when it is no readable PNG. */
export interface PngParts {
  header: Header;
  palette: Uint8Array | null;
  transparency: Uint8Array | null;
  compressed: Uint8Array;
}

function u32(bytes: Uint8Array, at: number): number {
  return ((bytes[at]! << 24) | (bytes[at + 1]! << 16) | (bytes[at + 2]! << 8) | bytes[at + 3]!) >>> 0;
}

/** Splits a PNG file into its header, palette, transparency and compressed image data. */
export function pngParts(bytes: Uint8Array): PngParts | null {
  if (!isPng(bytes)) return null;
  let header: Header | null = null;
  let palette: Uint8Array | null = null;
  let transparency: Uint8Array | null = null;
  const data: Uint8Array[] = [];
  let at = 8;
  while (at + 8 <= bytes.length) {
    const length = u32(bytes, at);
    const type = String.fromCharCode(bytes[at + 4]!, bytes[at + 5]!, bytes[at + 6]!, bytes[at + 7]!);
    const body = at + 8;
    if (body + length > bytes.length) return null;
    const content = bytes.subarray(body, body + length);
    if (type === "IHDR") {
      if (length < 13) return null;
      header = {
        width: u32(content, 0),
        height: u32(content, 4),
        depth: content[8]!,
        colour: content[9]!,
        interlaced: content[12] === 1,
      };
      if (content[10] !== 0 || content[11] !== 0 || content[12]! > 1) return null;
    } else if (!header) {
      return null;
    } else if (type === "PLTE") {
      palette = content;
    } else if (type === "tRNS") {
      transparency = content;
    } else if (type === "IDAT") {
      data.push(content);
    } else if (type === "IEND") {
      break;
    }
    at = body + length + 4;
  }
  if (!header || data.length === 0) return null;
  const { width, height, depth, colour } = header;
  if (!(width > 0 && height > 0) || width * height > largestPngPixels) return null;
  if (!depthsOf[colour]?.includes(depth)) return null;
  if (colour === 3 && !palette) return null;
  const compressed = new Uint8Array(data.reduce((sum, part) => sum + part.length, 0));
  let offset = 0;
  for (const part of data) {
    compressed.set(part, offset);
    offset += part.length;
  }
  return { header, palette, transparency, compressed };
}

/** The filtered scanline bytes the image data must inflate to. */
export function inflatedLength(header: Header): number {
  const bits = samplesOf[header.colour]! * header.depth;
  const rowBytes = (w: number) => (w === 0 ? 0 : 1 + Math.ceil((w * bits) / 8));
  if (!header.interlaced) return header.height * rowBytes(header.width);
  let total = 0;
  for (const [x0, y0, dx, dy] of adam7) {
    const w = Math.ceil(Math.max(0, header.width - x0) / dx);
    const h = Math.ceil(Math.max(0, header.height - y0) / dy);
    if (w > 0) total += h * rowBytes(w);
  }
  return total;
}

/** Undoes the scanline filters of one image (or one interlace pass) in place; false on an unknown filter. */
function unfilter(raw: Uint8Array, start: number, width: number, height: number, bits: number): boolean {
  const stride = Math.ceil((width * bits) / 8);
  const step = Math.max(1, bits >> 3);
  for (let y = 0; y < height; y++) {
    const row = start + y * (stride + 1);
    const filter = raw[row]!;
    const line = row + 1;
    const above = line - stride - 1;
    for (let i = 0; i < stride; i++) {
      const a = i >= step ? raw[line + i - step]! : 0;
      const b = y > 0 ? raw[above + i]! : 0;
      const c = y > 0 && i >= step ? raw[above + i - step]! : 0;
      let add: number;
      switch (filter) {
        case 0:
          add = 0;
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          add = (a + b) >> 1;
          break;
        case 4: {
          const pa = Math.abs(b - c);
          const pb = Math.abs(a - c);
          const pc = Math.abs(a + b - 2 * c);
          add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          return false;
      }
      raw[line + i] = (raw[line + i]! + add) & 255;
    }
  }
  return true;
}

/**
 * The pixels of a PNG's parts from its inflated image data (the bytes that
 * `compressed` inflates to), or null when the data is short or malformed.
 * 16-bit samples keep their high byte; a fully transparent pixel is black
 * with alpha 0, as a canvas holds it.
 */
export function pngPixels(parts: PngParts, raw: Uint8Array): RgbaPixels | null {
  const { header, palette, transparency } = parts;
  const { width, height, depth, colour } = header;
  if (raw.length < inflatedLength(header)) return null;
  const samples = samplesOf[colour]!;
  const bits = samples * depth;
  const out = new Uint8ClampedArray(width * height * 4);
  const maxSample = (1 << depth) - 1;
  // The one transparent grey or RGB value (tRNS of types 0 and 2), in samples of the image's depth.
  const key =
    transparency && (colour === 0 || colour === 2)
      ? Array.from(
          { length: transparency.length >> 1 },
          (_, i) => (transparency[2 * i]! << 8) | transparency[2 * i + 1]!,
        )
      : null;
  const sampleAt = (line: number, x: number, s: number): number => {
    if (depth === 8) return raw[line + x * samples + s]!;
    if (depth === 16) {
      const at = line + 2 * (x * samples + s);
      return (raw[at]! << 8) | raw[at + 1]!;
    }
    const bit = x * depth;
    return (raw[line + (bit >> 3)]! >> (8 - depth - (bit & 7))) & maxSample;
  };
  const to8 = (v: number): number => (depth === 16 ? v >> 8 : depth === 8 ? v : Math.round((v * 255) / maxSample));
  const put = (line: number, x: number, px: number, py: number): void => {
    const o = (py * width + px) * 4;
    let r: number;
    let g: number;
    let b: number;
    let alpha = 255;
    if (colour === 3) {
      const index = sampleAt(line, x, 0);
      r = palette![3 * index] ?? 0;
      g = palette![3 * index + 1] ?? 0;
      b = palette![3 * index + 2] ?? 0;
      if (transparency && index < transparency.length) alpha = transparency[index]!;
    } else if (colour === 0 || colour === 4) {
      const grey = sampleAt(line, x, 0);
      r = g = b = to8(grey);
      if (colour === 4) alpha = to8(sampleAt(line, x, 1));
      else if (key && grey === key[0]) alpha = 0;
    } else {
      const rs = sampleAt(line, x, 0);
      const gs = sampleAt(line, x, 1);
      const bs = sampleAt(line, x, 2);
      r = to8(rs);
      g = to8(gs);
      b = to8(bs);
      if (colour === 6) alpha = to8(sampleAt(line, x, 3));
      else if (key && rs === key[0] && gs === key[1] && bs === key[2]) alpha = 0;
    }
    if (alpha === 0) r = g = b = 0;
    out[o] = r;
    out[o + 1] = g;
    out[o + 2] = b;
    out[o + 3] = alpha;
  };
  const passes = header.interlaced ? adam7 : ([[0, 0, 1, 1]] as const);
  let start = 0;
  for (const [x0, y0, dx, dy] of passes) {
    const w = Math.ceil(Math.max(0, width - x0) / dx);
    const h = Math.ceil(Math.max(0, height - y0) / dy);
    if (w === 0 || h === 0) continue;
    if (!unfilter(raw, start, w, h, bits)) return null;
    const stride = Math.ceil((w * bits) / 8) + 1;
    for (let y = 0; y < h; y++) {
      const line = start + y * stride + 1;
      for (let x = 0; x < w; x++) put(line, x, x0 + x * dx, y0 + y * dy);
    }
    start += h * stride;
  }
  return { data: out, width, height };
}

/**
 * Inflates zlib data with the platform's decompression stream, stopping with
 * null once more than `limit` bytes come out (a picture is never larger than
 * its header says) or when the data is damaged.
 */
export async function inflate(compressed: Uint8Array, limit: number): Promise<Uint8Array | null> {
  if (typeof DecompressionStream !== "function") return null;
  const out = new Uint8Array(limit);
  let length = 0;
  const reader = new Blob([compressed as Uint8Array<ArrayBuffer>])
    .stream()
    .pipeThrough(new DecompressionStream("deflate"))
    .getReader();
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > limit) {
        // Image data past the picture's end: taken up to the end, as decoders do.
        out.set(value.subarray(0, limit - length), length);
        length = limit;
        void reader.cancel().catch(() => undefined);
        break;
      }
      out.set(value, length);
      length += value.length;
    }
  } catch {
    // A stream cut short still holds the rows it gave; the length check below decides.
  }
  return length === limit ? out : null;
}

/** The pixels of a PNG file as the file holds them, or null when the bytes are no PNG this reads. */
export async function decodePng(bytes: Uint8Array): Promise<RgbaPixels | null> {
  const parts = pngParts(bytes);
  if (!parts) return null;
  const raw = await inflate(parts.compressed, inflatedLength(parts.header));
  return raw ? pngPixels(parts, raw) : null;
}
