// PNG files for the tests of the page's own PNG reading, written here with
// Node's zlib as other programs write them: every colour type and bit depth,
// each scanline filter, Adam7 interlacing, the image data split over several
// chunks, and the colour chunks a viewer adds on re-saving (gamma, primaries,
// an ICC profile, a time stamp, text). Also an RGBA picture laid out as the
// share picture is: coloured ground, the gift code's grid at its place.
import { deflateSync } from "node:zlib";
import { codeGrid, gridCells, pictureHeight, pictureWidth } from "../src/gifts/views/picture";
import type { RgbaPixels } from "../src/lib/png";

export interface PngOptions {
  /** 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA (default). */
  colour?: 0 | 2 | 3 | 4 | 6;
  /** Bits per sample (default 8). */
  depth?: 1 | 2 | 4 | 8 | 16;
  interlaced?: boolean;
  /** One filter type for every scanline, or "cycle" for 0, 1, 2, 3, 4, 0, ... row by row. */
  filter?: 0 | 1 | 2 | 3 | 4 | "cycle";
  /** Size of each image data chunk (default: one chunk). */
  chunkSize?: number;
  /** Chunks written before the image data, as [type, body]. */
  extra?: [string, Uint8Array][];
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes: Uint8Array): number {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 255]! ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/** One chunk of a PNG file: length, type, body and checksum. */
export function pngChunk(type: string, body: Uint8Array): Uint8Array {
  const out = new Uint8Array(12 + body.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, body.length);
  for (let i = 0; i < 4; i++) out[4 + i] = type.charCodeAt(i);
  out.set(body, 8);
  view.setUint32(8 + body.length, crc32(out.subarray(4, 8 + body.length)));
  return out;
}

function u32s(...values: number[]): Uint8Array {
  const out = new Uint8Array(4 * values.length);
  const view = new DataView(out.buffer);
  values.forEach((v, i) => {
    view.setUint32(4 * i, v);
  });
  return out;
}

/** The colour chunks image viewers write on re-saving. */
export const viewerChunks: Record<string, [string, Uint8Array][]> = {
  "gamma and primaries, no sRGB": [
    ["gAMA", u32s(45455)],
    ["cHRM", u32s(31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000)],
    ["bKGD", new Uint8Array([0, 255, 0, 255, 0, 255])],
    ["tIME", new Uint8Array([7, 234, 12, 16, 23, 0, 0])],
    ["tEXt", new TextEncoder().encode("Software\0a viewer")],
  ],
  "linear gamma": [["gAMA", u32s(100000)]],
  "an ICC profile": [
    ["iCCP", new Uint8Array([...new TextEncoder().encode("Display"), 0, 0, ...deflateSync(new Uint8Array(128))])],
  ],
};

/** Rows of samples at the option's depth, from RGBA pixels, and the palette for colour type 3. */
function samples(picture: RgbaPixels, colour: number, depth: number): { rows: number[][]; palette: number[] } {
  const palette: number[] = [];
  const index = new Map<number, number>();
  const max = (1 << depth) - 1;
  const scale = (v: number) => (depth === 16 ? v * 257 : Math.round((v * max) / 255));
  const rows: number[][] = [];
  for (let y = 0; y < picture.height; y++) {
    const row: number[] = [];
    for (let x = 0; x < picture.width; x++) {
      const o = (y * picture.width + x) * 4;
      const [r, g, b, a] = [picture.data[o]!, picture.data[o + 1]!, picture.data[o + 2]!, picture.data[o + 3]!];
      const grey = Math.round(0.299 * r + 0.587 * g + 0.114 * b);
      if (colour === 0) row.push(scale(grey));
      else if (colour === 4) row.push(scale(grey), scale(a));
      else if (colour === 2) row.push(scale(r), scale(g), scale(b));
      else if (colour === 6) row.push(scale(r), scale(g), scale(b), scale(a));
      else {
        const key = (r << 16) | (g << 8) | b;
        if (!index.has(key)) {
          if (index.size > max) throw new RangeError("too many colours for the palette");
          index.set(key, index.size);
          palette.push(r, g, b);
        }
        row.push(index.get(key)!);
      }
    }
    rows.push(row);
  }
  return { rows, palette };
}

/** Packs one row of samples into bytes at the depth. */
function packRow(row: readonly number[], depth: number): Uint8Array {
  if (depth === 8) return Uint8Array.from(row);
  if (depth === 16) return Uint8Array.from(row.flatMap((v) => [v >> 8, v & 255]));
  const out = new Uint8Array(Math.ceil((row.length * depth) / 8));
  row.forEach((v, i) => {
    const bit = i * depth;
    out[bit >> 3]! |= v << (8 - depth - (bit & 7));
  });
  return out;
}

function filtered(lines: Uint8Array[], step: number, choose: (y: number) => number): Uint8Array[] {
  return lines.map((line, y) => {
    const above = y > 0 ? lines[y - 1]! : new Uint8Array(line.length);
    const type = choose(y);
    const out = new Uint8Array(line.length + 1);
    out[0] = type;
    for (let i = 0; i < line.length; i++) {
      const a = i >= step ? line[i - step]! : 0;
      const b = above[i]!;
      const c = i >= step ? above[i - step]! : 0;
      const pa = Math.abs(b - c);
      const pb = Math.abs(a - c);
      const pc = Math.abs(a + b - 2 * c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][type]!;
      out[i + 1] = (line[i]! - predicted) & 255;
    }
    return out;
  });
}

const adam7 = [
  [0, 0, 8, 8],
  [4, 0, 8, 8],
  [0, 4, 4, 8],
  [2, 0, 4, 4],
  [0, 2, 2, 4],
  [1, 0, 2, 2],
  [0, 1, 1, 2],
] as const;

/** A PNG file of the pixels, written as the options say. */
export function encodePng(picture: RgbaPixels, options: PngOptions = {}): Uint8Array {
  const colour = options.colour ?? 6;
  const depth = options.depth ?? 8;
  const perPixel = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colour];
  const step = Math.max(1, (perPixel * depth) >> 3);
  const { rows, palette } = samples(picture, colour, depth);
  const choose = (y: number) => (options.filter === "cycle" ? y % 5 : (options.filter ?? 0));
  const passes = options.interlaced ? adam7 : ([[0, 0, 1, 1]] as const);
  const parts: Uint8Array[] = [];
  for (const [x0, y0, dx, dy] of passes) {
    const lines: Uint8Array[] = [];
    for (let y = y0; y < picture.height; y += dy) {
      const row: number[] = [];
      for (let x = x0; x < picture.width; x += dx) row.push(...rows[y]!.slice(x * perPixel, (x + 1) * perPixel));
      if (row.length > 0) lines.push(packRow(row, depth));
    }
    parts.push(...filtered(lines, step, choose));
  }
  const data = deflateSync(Buffer.concat(parts));
  const size = options.chunkSize ?? data.length;
  const header = new Uint8Array(13);
  header.set(u32s(picture.width, picture.height));
  header.set([depth, colour, 0, 0, options.interlaced ? 1 : 0], 8);
  const out = [new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), pngChunk("IHDR", header)];
  for (const [type, body] of options.extra ?? []) out.push(pngChunk(type, body));
  if (colour === 3) out.push(pngChunk("PLTE", Uint8Array.from(palette)));
  for (let at = 0; at < data.length; at += size) out.push(pngChunk("IDAT", data.subarray(at, at + size)));
  out.push(pngChunk("IEND", new Uint8Array()));
  return Buffer.concat(out);
}

/**
 * A 600 × 800 picture laid out as the share picture: a ground of `ground`
 * colours in bands (a few colours, so a palette holds them), the white panel
 * and the grid of the code with its ring and quiet zone.
 */
export function sharePictureLike(code: string, ground: readonly [number, number, number][]): RgbaPixels {
  const width = pictureWidth;
  const height = pictureHeight;
  const data = new Uint8ClampedArray(width * height * 4);
  const fill = (x: number, y: number, w: number, h: number, [r, g, b]: readonly [number, number, number]) => {
    for (let row = y; row < y + h; row++) {
      for (let col = x; col < x + w; col++) data.set([r, g, b, 255], (row * width + col) * 4);
    }
  };
  ground.forEach((colour, i) => {
    const top = Math.floor((i * height) / ground.length);
    fill(0, top, width, Math.floor(((i + 1) * height) / ground.length) - top, colour);
  });
  fill(40, 36, 520, 280, [255, 255, 255]);
  const { x, y, cell, n } = codeGrid;
  fill(x - 2 * cell, y - 2 * cell, (n + 4) * cell, (n + 4) * cell, [255, 255, 255]);
  fill(x - cell, y - cell, (n + 2) * cell, (n + 2) * cell, [0, 0, 0]);
  fill(x, y, n * cell, n * cell, [255, 255, 255]);
  gridCells(code).forEach((black, k) => {
    if (black) fill(x + cell * (k % n), y + cell * Math.floor(k / n), cell, cell, [0, 0, 0]);
  });
  return { data, width, height };
}
