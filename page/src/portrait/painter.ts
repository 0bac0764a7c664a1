// The pixel painter of the portraits: an 84 × 44 RGBA byte buffer, the
// isometric projection of the ground onto it, and a handful of pixel
// operations (points, rectangles, ovals, stamps, shading, isometric boxes and
// pyramid roofs). No canvas calls: a portrait is pure bytes until it is put
// on a canvas, so the same card paints the same bytes on every engine.

import { mixHex } from "../lib/views/canvas";

export const sceneWidth = 84;
export const sceneHeight = 44;

/** A colour transform applied by `set` (the time-of-day tint of a scene). */
export type Tint = (colour: string) => string;

/** A uniform stream in [0, 1): the scene's or the figure's seeded generator. */
export type Stream = () => number;

/** The two visible side faces of a drawn box, for windows, doors and trim. */
export interface BoxFaces {
  fw: number;
  rw: number;
  h: number;
  /** One pixel of the left face: col from its left edge, row upward from its bottom pixel. */
  lf(col: number, row: number, colour: string, raw?: boolean): void;
  /** One pixel of the right face, counted the same way. */
  rf(col: number, row: number, colour: string, raw?: boolean): void;
  topX: number;
  topY: number;
}

export interface BoxOptions {
  crenel?: boolean;
}

export interface PixelPainter {
  /** The scene buffer painted into. */
  pixels: Uint8ClampedArray;
  raw(x: number, y: number, colour: string): void;
  set(x: number, y: number, colour: string): void;
  rect(x: number, y: number, w: number, h: number, colour: string): void;
  oval(cx: number, cy: number, rx: number, ry: number, colour: string, shade?: string): void;
  stamp(rows: readonly string[], x: number, y: number, palette: Readonly<Record<string, string>>): void;
  shade(x: number, y: number, f: number): void;
  shadow(x: number, y: number, r: number): void;
  box(
    x: number,
    y: number,
    w: number,
    depth: number,
    h: number,
    colours: readonly string[],
    lift?: number,
    options?: BoxOptions,
  ): BoxFaces;
  roof(
    x: number,
    y: number,
    w: number,
    depth: number,
    h: number,
    colours: readonly string[],
    lift?: number,
  ): { x: number; y: number };
}

/** A new all-transparent scene buffer. */
export function makeSceneBuffer(): Uint8ClampedArray {
  return new Uint8ClampedArray(sceneWidth * sceneHeight * 4);
}

/** Screen column of the ground point (x, y) in tile units. */
export function isoX(x: number, y: number): number {
  return 42 + (x - y) * 4;
}

/** Screen row of the ground point (x, y), raised by `lift` pixels. */
export function isoY(x: number, y: number, lift = 0): number {
  return -8 + (x + y) * 2 - lift;
}

/** The three colours of a box: top, left face, and a darker right face. */
export function boxColours(top: string, side: string, k = 0.2): [string, string, string] {
  return [top, side, mixHex(side, "#2a2440", k)];
}

/** The lit and the shaded slope of a roof. */
export function roofColours(colour: string, k = 0.22): [string, string] {
  return [colour, mixHex(colour, "#2a2440", k)];
}

/** The element at floor(stream() × length): exactly one draw. */
export function pickOne<T>(stream: Stream, list: readonly T[]): T {
  return list[Math.floor(stream() * list.length)] as T;
}

// Colour texts are parsed once for the life of the page; a scene uses a few
// hundred distinct texts at most.
const parsedColours = new Map<string, number>();

function parseColour(colour: string): number {
  let packed = parsedColours.get(colour);
  if (packed === undefined) {
    packed = Number.parseInt(colour.slice(1, 7), 16) >>> 0;
    parsedColours.set(colour, packed);
  }
  return packed;
}

// Mixes with white for the rims and highlights repeat constantly; keep them.
const mixedColours = new Map<string, string>();

/** mixHex, remembered for the fixed tones of boxes and roofs. */
export function mixCached(a: string, b: string, t: number): string {
  const key = a + b + t;
  let mixed = mixedColours.get(key);
  if (mixed === undefined) {
    mixed = mixHex(a, b, t);
    mixedColours.set(key, mixed);
  }
  return mixed;
}

/** Writes one pixel as it is (no tint); points outside the buffer are ignored. */
type PixelWriter = (x: number, y: number, colour: string) => void;

/** The untinted pixel writer over a scene buffer. */
function rawWriter(pixels: Uint8ClampedArray): PixelWriter {
  return (x, y, colour) => {
    const px = Math.round(x);
    const py = Math.round(y);
    if (px < 0 || px >= sceneWidth || py < 0 || py >= sceneHeight) return;
    const packed = parseColour(colour);
    const at = (py * sceneWidth + px) * 4;
    pixels[at] = packed >>> 16;
    pixels[at + 1] = (packed >>> 8) & 255;
    pixels[at + 2] = packed & 255;
    pixels[at + 3] = 255;
  };
}

/** A writer that passes every colour through the tint (once per colour text) before the raw writer. */
function tintedWriter(raw: PixelWriter, tint: Tint): PixelWriter {
  const tinted = new Map<string, string>();
  return (x, y, colour) => {
    let out = tinted.get(colour);
    if (out === undefined) {
      out = tint(colour);
      tinted.set(colour, out);
    }
    raw(x, y, out);
  };
}

function rectPainter(set: PixelWriter): PixelPainter["rect"] {
  return (x, y, w, h, colour) => {
    for (let j = 0; j < h; j++) for (let i = 0; i < w; i++) set(x + i, y + j, colour);
  };
}

/** Ovals, optionally with their lower right shaded. */
function ovalPainter(set: PixelWriter): PixelPainter["oval"] {
  return (cx, cy, rx, ry, colour, shadeColour) => {
    for (let dy = -ry; dy <= ry; dy++) {
      for (let dx = -rx; dx <= rx; dx++) {
        if ((dx / rx) ** 2 + (dy / ry) ** 2 > 1.08) continue;
        const shaded = shadeColour !== undefined && (dx > 0.25 * rx || dy > 0.45 * ry);
        set(cx + dx, cy + dy, shaded ? shadeColour : colour);
      }
    }
  };
}

/** Sprites: rows of palette letters, "." and letters outside the palette left clear. */
function stampPainter(set: PixelWriter): PixelPainter["stamp"] {
  return (rows, x, y, palette) => {
    for (let j = 0; j < rows.length; j++) {
      const row = rows[j]!;
      for (let i = 0; i < row.length; i++) {
        const letter = row[i]!;
        if (letter === ".") continue;
        const colour = palette[letter];
        if (colour !== undefined) set(x + i, y + j, colour);
      }
    }
  };
}

/** Darkens one pixel's colour by a factor, its alpha kept. */
function pixelShader(pixels: Uint8ClampedArray): PixelPainter["shade"] {
  return (x, y, f) => {
    const px = Math.round(x);
    const py = Math.round(y);
    if (px < 0 || px >= sceneWidth || py < 0 || py >= sceneHeight) return;
    const at = (py * sceneWidth + px) * 4;
    // The clamped array clamps to 0..255 and rounds ties to even.
    pixels[at] = pixels[at]! * f;
    pixels[at + 1] = pixels[at + 1]! * f;
    pixels[at + 2] = pixels[at + 2]! * f;
  };
}

/** A ground shadow: a darkened line and a shorter one below it. */
function shadowPainter(shade: PixelPainter["shade"]): PixelPainter["shadow"] {
  return (x, y, r) => {
    for (let dx = -r; dx <= r; dx++) {
      shade(x + dx, y, 0.8);
      if (Math.abs(dx) < r - 1) shade(x + dx, y + 1, 0.8);
    }
  };
}

/**
 * Isometric boxes: for each screen column the top face (its lowest row a
 * lighter rim), then the left or right side face, a highlight up the front
 * edge, and writers for pixels on the two side faces.
 */
function boxPainter(set: PixelWriter, raw: PixelWriter): PixelPainter["box"] {
  return (x, y, w, depth, h, colours, lift = 0, options: BoxOptions = {}) => {
    const [top, left, right] = colours as [string, string, string];
    // The screen points of the ground corners: left, back, right and front.
    const leftX = isoX(x, y + depth);
    const leftY = isoY(x, y + depth);
    const backX = isoX(x, y);
    const backY = isoY(x, y);
    const rightX = isoX(x + w, y);
    const frontX = isoX(x + w, y + depth);
    const frontY = isoY(x + w, y + depth);
    const bottom = (c: number): number =>
      Math.floor(c < frontX ? leftY + (c - leftX + 1) / 2 : frontY - (c - frontX) / 2) - lift;
    const topEdge = (c: number): number =>
      Math.floor(c < backX ? leftY - (c - leftX + 1) / 2 : backY + (c - backX) / 2) - lift;
    const left0 = Math.round(leftX);
    const front0 = Math.round(frontX);
    const right0 = Math.round(rightX);
    const rim = h > 0 ? mixCached(top, "#ffffff", 0.22) : top;
    for (let c = left0; c < right0; c++) {
      const sideTop = bottom(c) - h;
      const topFaceTop = topEdge(c) - h;
      for (let row = topFaceTop; row < sideTop; row++) set(c, row, row === sideTop - 1 ? rim : top);
      const side = c < frontX ? left : right;
      for (let row = sideTop; row < sideTop + h; row++) set(c, row, side);
      if (options.crenel && (c - left0) % 2 === 0) set(c, sideTop - 1, side);
    }
    if (h > 1) {
      const edge = front0 - 1;
      const highlight = mixCached(left, "#ffffff", 0.14);
      const base = bottom(edge);
      for (let k = 0; k < h; k++) set(edge, base - 1 - k, highlight);
    }
    const face =
      (start: number) =>
      (col: number, row: number, colour: string, useRaw = false): void => {
        const c = start + col;
        (useRaw ? raw : set)(c, bottom(c) - 1 - row, colour);
      };
    return {
      fw: front0 - left0,
      rw: right0 - front0,
      h,
      lf: face(left0),
      rf: face(front0),
      topX: (leftX + rightX) / 2,
      topY: (backY + frontY) / 2 - lift - h,
    };
  };
}

/** Pyramid roofs: the lit western slope with its ridge line, the shaded eastern slope; returns the apex. */
function roofPainter(set: PixelWriter): PixelPainter["roof"] {
  return (x, y, w, depth, h, colours, lift = 0) => {
    const [lit, shaded] = colours as [string, string];
    // The screen points of the eaves' left, right and front corners, and of the apex.
    const leftX = isoX(x, y + depth);
    const leftY = isoY(x, y + depth) - lift;
    const rightX = isoX(x + w, y);
    const rightY = isoY(x + w, y) - lift;
    const frontX = isoX(x + w, y + depth);
    const frontY = isoY(x + w, y + depth) - lift;
    const apexX = isoX(x + w / 2, y + depth / 2);
    const apexY = isoY(x + w / 2, y + depth / 2) - lift - h;
    const leftRun = apexX - leftX || 1;
    const rightRun = rightX - apexX || 1;
    const ridge = mixCached(lit, "#ffffff", 0.25);
    const end = Math.round(rightX);
    for (let c = Math.round(leftX); c < end; c++) {
      const bottom = Math.floor(c < frontX ? leftY + (c - leftX + 1) / 2 : frontY - (c - frontX) / 2);
      const westOfApex = c < apexX;
      const slope = Math.round(
        westOfApex
          ? leftY + ((apexY - leftY) * (c - leftX)) / leftRun
          : apexY + ((rightY - apexY) * (c - apexX)) / rightRun,
      );
      for (let row = slope; row < bottom; row++) {
        set(c, row, westOfApex ? (row === slope ? ridge : lit) : shaded);
      }
    }
    return { x: Math.round(apexX), y: Math.round(apexY) };
  };
}

/**
 * A painter over a scene buffer. Coordinates round halves upward (Math.round:
 * 2.5 → 3, −2.5 → −2); points outside the buffer are ignored. With a tint,
 * `set` passes every colour through it (cached per colour text) before
 * writing; `raw` never does.
 */
export function makePainter(buffer: Uint8ClampedArray, tint?: Tint): PixelPainter {
  const raw = rawWriter(buffer);
  const set = tint ? tintedWriter(raw, tint) : raw;
  const shade = pixelShader(buffer);
  return {
    pixels: buffer,
    raw,
    set,
    rect: rectPainter(set),
    oval: ovalPainter(set),
    stamp: stampPainter(set),
    shade,
    shadow: shadowPainter(shade),
    box: boxPainter(set, raw),
    roof: roofPainter(set),
  };
}
