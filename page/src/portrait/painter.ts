// The pixel painter of the portraits: an 84 × 44 RGBA byte buffer, the
// isometric projection of the ground onto it, and a handful of pixel
// operations (points, rectangles, ovals, stamps, shading, isometric boxes and
// pyramid roofs). No canvas calls: a portrait is pure bytes until it is put
// on a canvas, so the same card paints the same bytes on every engine.

import { mixHex } from "./canvas";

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
  d: Uint8ClampedArray;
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
    d: number,
    h: number,
    colours: readonly string[],
    lift?: number,
    options?: BoxOptions,
  ): BoxFaces;
  roof(
    x: number,
    y: number,
    w: number,
    d: number,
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

/**
 * A painter over a scene buffer. Coordinates round halves upward (Math.round:
 * 2.5 → 3, −2.5 → −2); points outside the buffer are ignored. With a tint,
 * `set` passes every colour through it (cached per colour text) before
 * writing; `raw` never does.
 */
export function makePainter(buffer: Uint8ClampedArray, tint?: Tint): PixelPainter {
  const d = buffer;
  const tinted = new Map<string, string>();

  const raw = (x: number, y: number, colour: string): void => {
    const px = Math.round(x);
    const py = Math.round(y);
    if (px < 0 || px >= sceneWidth || py < 0 || py >= sceneHeight) return;
    const packed = parseColour(colour);
    const at = (py * sceneWidth + px) * 4;
    d[at] = packed >>> 16;
    d[at + 1] = (packed >>> 8) & 255;
    d[at + 2] = packed & 255;
    d[at + 3] = 255;
  };

  const set = tint
    ? (x: number, y: number, colour: string): void => {
        let out = tinted.get(colour);
        if (out === undefined) {
          out = tint(colour);
          tinted.set(colour, out);
        }
        raw(x, y, out);
      }
    : raw;

  const rect = (x: number, y: number, w: number, h: number, colour: string): void => {
    for (let j = 0; j < h; j++) for (let i = 0; i < w; i++) set(x + i, y + j, colour);
  };

  const oval = (cx: number, cy: number, rx: number, ry: number, colour: string, shadeColour?: string): void => {
    for (let dy = -ry; dy <= ry; dy++) {
      for (let dx = -rx; dx <= rx; dx++) {
        if ((dx / rx) ** 2 + (dy / ry) ** 2 > 1.08) continue;
        const shaded = shadeColour !== undefined && (dx > 0.25 * rx || dy > 0.45 * ry);
        set(cx + dx, cy + dy, shaded ? shadeColour : colour);
      }
    }
  };

  const stamp = (rows: readonly string[], x: number, y: number, palette: Readonly<Record<string, string>>): void => {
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

  const shade = (x: number, y: number, f: number): void => {
    const px = Math.round(x);
    const py = Math.round(y);
    if (px < 0 || px >= sceneWidth || py < 0 || py >= sceneHeight) return;
    const at = (py * sceneWidth + px) * 4;
    // The clamped array clamps to 0..255 and rounds ties to even.
    d[at] = d[at]! * f;
    d[at + 1] = d[at + 1]! * f;
    d[at + 2] = d[at + 2]! * f;
  };

  const shadow = (x: number, y: number, r: number): void => {
    for (let dx = -r; dx <= r; dx++) {
      shade(x + dx, y, 0.8);
      if (Math.abs(dx) < r - 1) shade(x + dx, y + 1, 0.8);
    }
  };

  const box = (
    x: number,
    y: number,
    w: number,
    dd: number,
    h: number,
    colours: readonly string[],
    lift = 0,
    options: BoxOptions = {},
  ): BoxFaces => {
    const [top, left, right] = colours as [string, string, string];
    const Lx = isoX(x, y + dd);
    const Ly = isoY(x, y + dd);
    const Bx = isoX(x, y);
    const By = isoY(x, y);
    const Rx = isoX(x + w, y);
    const Fx = isoX(x + w, y + dd);
    const Fy = isoY(x + w, y + dd);
    const bottom = (c: number): number => Math.floor(c < Fx ? Ly + (c - Lx + 1) / 2 : Fy - (c - Fx) / 2) - lift;
    const topEdge = (c: number): number => Math.floor(c < Bx ? Ly - (c - Lx + 1) / 2 : By + (c - Bx) / 2) - lift;
    const left0 = Math.round(Lx);
    const front0 = Math.round(Fx);
    const right0 = Math.round(Rx);
    const rim = h > 0 ? mixCached(top, "#ffffff", 0.22) : top;
    for (let c = left0; c < right0; c++) {
      const H = bottom(c) - h;
      const I = topEdge(c) - h;
      for (let row = I; row < H; row++) set(c, row, row === H - 1 ? rim : top);
      const side = c < Fx ? left : right;
      for (let row = H; row < H + h; row++) set(c, row, side);
      if (options.crenel && (c - left0) % 2 === 0) set(c, H - 1, side);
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
      topX: (Lx + Rx) / 2,
      topY: (By + Fy) / 2 - lift - h,
    };
  };

  const roof = (
    x: number,
    y: number,
    w: number,
    dd: number,
    h: number,
    colours: readonly string[],
    lift = 0,
  ): { x: number; y: number } => {
    const [lit, shaded] = colours as [string, string];
    const Lx = isoX(x, y + dd);
    const Ly = isoY(x, y + dd) - lift;
    const Rx = isoX(x + w, y);
    const Ry = isoY(x + w, y) - lift;
    const Fx = isoX(x + w, y + dd);
    const Fy = isoY(x + w, y + dd) - lift;
    const Ax = isoX(x + w / 2, y + dd / 2);
    const Ay = isoY(x + w / 2, y + dd / 2) - lift - h;
    const leftRun = Ax - Lx || 1;
    const rightRun = Rx - Ax || 1;
    const ridge = mixCached(lit, "#ffffff", 0.25);
    const end = Math.round(Rx);
    for (let c = Math.round(Lx); c < end; c++) {
      const bottom = Math.floor(c < Fx ? Ly + (c - Lx + 1) / 2 : Fy - (c - Fx) / 2);
      const westOfApex = c < Ax;
      const slope = Math.round(
        westOfApex ? Ly + ((Ay - Ly) * (c - Lx)) / leftRun : Ay + ((Ry - Ay) * (c - Ax)) / rightRun,
      );
      for (let row = slope; row < bottom; row++) {
        set(c, row, westOfApex ? (row === slope ? ridge : lit) : shaded);
      }
    }
    return { x: Math.round(Ax), y: Math.round(Ay) };
  };

  return { d, raw, set, rect, oval, stamp, shade, shadow, box, roof };
}
