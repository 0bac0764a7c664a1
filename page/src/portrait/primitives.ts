// The scene primitives: buildings, landmarks, plants and props that scene
// composition places on the isometric ground. Each draws into the scene
// buffer at once through the scene's tinted painter and may add per-frame
// painters (smoke, flames, flags, sails, boats, blinking lights).
//
// The only randomness is the scene stream in the context, and every
// primitive takes a fixed number of values from it in a fixed order (window
// slots, the mud house's upper room, lit tower windows at night, a stall's
// awning colour, flowers): every later draw of the scene depends on that.

import { mixHex } from "../lib/views/canvas";
import {
  type BoxFaces,
  boxColours,
  isoX,
  isoY,
  mixCached,
  type PixelPainter,
  pickOne,
  roofColours,
  type Stream,
} from "./painter";
import { type Palette, spritePalettes, spriteRows } from "./sprites";

export type TimeOfDay = "day" | "dusk" | "dawn" | "night";

/** Draws one animation frame over the frame buffer at time t seconds. */
export type FramePainter = (painter: PixelPainter, t: number) => void;

/** What every primitive receives from scene composition. */
export interface SceneContext {
  T: PixelPainter;
  r: Stream;
  anim: FramePainter[];
  dark: number;
  time: TimeOfDay;
}

export type PrimitiveOptions = Readonly<Record<string, string | number | boolean>>;
export type Primitive = (context: SceneContext, x: number, y: number, options: PrimitiveOptions) => void;

const shadeTone = "#2a2440";
const nightGlass = "#3a4468";
const litWindow = "#ffe08a";

function isNight(context: SceneContext): boolean {
  return context.dark > 0.2;
}

function text(options: PrimitiveOptions, key: string, fallback: string): string {
  const value = options[key];
  return typeof value === "string" ? value : fallback;
}

function num(options: PrimitiveOptions, key: string, fallback: number): number {
  const value = options[key];
  return typeof value === "number" ? value : fallback;
}

function flagOn(options: PrimitiveOptions, key: string, fallback: boolean): boolean {
  const value = options[key];
  return typeof value === "boolean" ? value : fallback;
}

/** Floored modulo, for phases that must stay in [0, n). */
function mod(value: number, n: number): number {
  return ((value % n) + n) % n;
}

/** A face pixel that is a lit window at night and `day` otherwise. */
function nightWindow(context: SceneContext, paint: BoxFaces["lf"], col: number, row: number, day: string): void {
  if (isNight(context)) paint(col, row, litWindow, true);
  else paint(col, row, day);
}

// ---- building blocks -------------------------------------------------------

export function sprite(context: SceneContext, x: number, y: number, name: string, paletteName = name): void {
  const rows = spriteRows[name]!;
  const palette: Palette = spritePalettes[paletteName]!;
  const T = context.T;
  const px = isoX(x + 0.5, y + 0.5);
  const py = isoY(x + 0.5, y + 0.5);
  const half = Math.floor(rows[0]!.length / 2);
  const height = rows.length;
  T.shadow(px, py, Math.min(4, half));
  T.stamp(rows, px - half, py - height + 1, palette);
  if ((name === "lamp" || name === "lantern") && isNight(context)) {
    const bx = px;
    const by = py - height + 2;
    T.raw(bx, by, "#fff6c0");
    T.shade(bx - 2, by, 1.25);
    T.shade(bx + 2, by, 1.25);
    T.shade(bx, by - 1, 1.25);
    T.shade(bx - 1, by + 1, 1.25);
    T.shade(bx + 1, by + 1, 1.25);
  }
}

export interface WindowOptions {
  glass?: string;
  off?: number;
  step?: number;
}

/** Window slots on both faces; each slot takes one draw, day or night. */
export function windows(context: SceneContext, faces: BoxFaces, rows: readonly number[], options: WindowOptions = {}) {
  const night = isNight(context);
  const off = options.off ?? 0;
  const step = options.step ?? 3;
  const glass = night ? nightGlass : (options.glass ?? "#5a7aa8");
  const rightGlass = mixCached(glass, shadeTone, 0.25);
  for (const row of rows) {
    for (let col = 1 + off; col < faces.fw - 1; col += step) {
      const lit = context.r() < (night ? 0.7 : 0);
      if (lit) faces.lf(col, row, litWindow, true);
      else faces.lf(col, row, glass);
    }
    for (let col = 1; col < faces.rw - 1; col += step) {
      const lit = context.r() < (night ? 0.6 : 0);
      if (lit) faces.rf(col, row, "#f0c868", true);
      else faces.rf(col, row, rightGlass);
    }
  }
}

export function door(_context: SceneContext, faces: BoxFaces, col: number, height = 3, colour = "#5a3828"): void {
  for (let row = 0; row < height; row++) {
    faces.lf(col, row, colour);
    faces.lf(col + 1, row, colour);
  }
}

/** Four puffs rising and drifting from (px, py), looping every ~2.9 s. */
export function smoke(context: SceneContext, px: number, py: number): void {
  context.anim.push((p, t) => {
    for (let k = 0; k < 4; k++) {
      const f = mod(t * 0.35 + k / 4, 1);
      const col = px + Math.round(Math.sin(f * 5 + 2 * k) * 1.6 + f * 2);
      const row = py - Math.round(f * 9);
      p.raw(col, row, f < 0.5 ? "#e8e8f0" : "#d0d0dc");
      if (f > 0.35) p.raw(col + 1, row, "#dcdce6");
      if (f > 0.6) p.raw(col, row - 1, "#d0d0dc");
    }
  });
}

const flames: readonly (readonly string[])[] = [
  [".r.", "ryr", "ryr"],
  ["r..", "ryr", "ryy"],
  ["..r", "ryr", "yyr"],
];
const flamePalette: Palette = { r: "#ff7a3a", y: "#ffd866" };

export function fire(context: SceneContext, x: number, y: number): void {
  const T = context.T;
  const px = isoX(x + 0.5, y + 0.5);
  const py = isoY(x + 0.5, y + 0.5);
  T.rect(px - 2, py, 5, 1, "#6a4a30");
  T.set(px - 1, py + 1, "#5a3a28");
  T.set(px + 1, py + 1, "#5a3a28");
  if (context.dark > 0.1) {
    for (let dy = -1; dy <= 3; dy++) {
      for (let dx = -5; dx <= 5; dx++) if (Math.abs(dx) + 2 * Math.abs(dy) < 7) T.shade(px + dx, py + dy, 1.22);
    }
  }
  context.anim.push((p, t) => {
    const n = mod(Math.floor(t * 6), 3);
    p.stamp(flames[n]!, px - 1, py - 3, flamePalette);
    if (n === 1) p.raw(px, py - 4, "#ffb04a");
    const e = mod(t * 0.5, 1);
    p.raw(px + Math.round(Math.sin(7 * e) * 2), py - 4 - Math.round(7 * e), e < 0.5 ? "#ffd866" : "#c8c8d0");
  });
}

export function flag(context: SceneContext, px: number, py: number, colour: string): void {
  context.T.rect(px, py, 1, 5, "#5a4a4a");
  const dark = mixHex(colour, "#000000", 0.15);
  context.anim.push((p, t) => {
    const w = mod(Math.floor(t * 4), 2);
    p.raw(px + 1, py, colour);
    p.raw(px + 2, py + (w ? 0 : 1), colour);
    p.raw(px + 3, py + (w ? 1 : 0), colour);
    p.raw(px + 1, py + 1, colour);
    p.raw(px + 2, py + (w ? 1 : 2), dark);
  });
}

/** A chimney of 1 × 3 pixels whose top is at the rounded point, smoking. */
function chimney(context: SceneContext, col: number, row: number, colour: string): void {
  context.T.rect(col, row, 1, 3, colour);
  smoke(context, Math.round(col), Math.round(row) - 1);
}

// ---- houses -----------------------------------------------------------------

const eastHouse: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#f2e8d4");
  const roof = text(o, "roof", "#565a6c");
  const post = text(o, "post", "#b8433a");
  const tip = text(o, "tip", "#c9a04a");
  T.box(x - 0.15, y + 0.35, 3.3, 2.3, 1, boxColours("#d8d0c0", "#c4bcac"));
  const f = T.box(x, y + 0.5, 3, 2, 5, boxColours(wall, wall, 0.14), 1);
  const postShade = mixHex(post, shadeTone, 0.2);
  for (let row = 0; row < 5; row++) {
    f.lf(0, row, post);
    f.lf(f.fw - 1, row, post);
    f.rf(f.rw - 1, row, postShade);
  }
  door(context, f, 5, 3, "#6a4030");
  nightWindow(context, f.lf, 2, 2, "#8a6a50");
  nightWindow(context, f.lf, 9, 2, "#8a6a50");
  nightWindow(context, f.rf, 3, 2, "#7a5a44");
  const apex = T.roof(x - 0.45, y + 0.05, 3.9, 2.9, 5, roofColours(roof), 6);
  T.set(apex.x, apex.y - 1, tip);
  T.set(isoX(x - 0.45, y + 2.95), isoY(x - 0.45, y + 2.95) - 7, roof);
  T.set(isoX(x + 3.45, y + 0.05) - 1, isoY(x + 3.45, y + 0.05) - 7, mixHex(roof, shadeTone, 0.22));
};

const pagoda: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#f2e8d4");
  const roof = text(o, "roof", "#565a6c");
  const cx = x + 1.5;
  const cy = y + 1.5;
  T.box(cx - 1.4, cy - 1.4, 2.8, 2.8, 1, boxColours("#d8d0c0", "#c4bcac"));
  let apex = { x: 0, y: 0 };
  for (let k = 0; k < 3; k++) {
    const m = 2.1 - 0.45 * k;
    const lift = 1 + 4 * k;
    const f = T.box(cx - m / 2, cy - m / 2, m, m, 3, boxColours(wall, wall, 0.14), lift);
    const middle = Math.floor(f.fw / 2);
    f.lf(middle, 0, "#b8433a");
    f.lf(middle, 1, "#b8433a");
    apex = T.roof(cx - m / 2 - 0.4, cy - m / 2 - 0.4, m + 0.8, m + 0.8, 2, roofColours(roof), lift + 3);
  }
  T.set(apex.x, apex.y - 1, "#c9a04a");
  T.set(apex.x, apex.y - 2, "#c9a04a");
};

const cottage: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#f0e4cc");
  const roof = text(o, "roof", "#c9a05a");
  const f = T.box(x + 0.5, y + 0.5, 2, 2, 4, boxColours(wall, wall, 0.16));
  if (flagOn(o, "timber", true)) {
    for (let row = 0; row < 4; row++) {
      f.lf(0, row, "#7a5a3a");
      f.lf(f.fw - 1, row, "#7a5a3a");
    }
    for (let col = 0; col < f.fw; col++) f.lf(col, 3, "#7a5a3a");
  }
  door(context, f, 3);
  nightWindow(context, f.lf, 6, 2, "#6a8ab0");
  nightWindow(context, f.rf, 3, 2, "#5a6a8a");
  T.roof(x + 0.2, y + 0.2, 2.6, 2.6, 5, roofColours(roof), 4);
  if (flagOn(o, "chimney", true)) chimney(context, isoX(x + 2, y + 1.2), isoY(x + 2, y + 1.2) - 7, "#8a6a5a");
};

const brickHouse: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#c8785a");
  const roof = text(o, "roof", "#5a5058");
  const f = T.box(x + 0.5, y + 0.5, 2, 2, 8, boxColours(wall, wall));
  windows(context, f, [2, 5], { step: 2 });
  door(context, f, 3, 3, "#4a3428");
  T.roof(x + 0.3, y + 0.3, 2.4, 2.4, 3, roofColours(roof), 8);
  chimney(context, isoX(x + 2.1, y + 1.1), isoY(x + 2.1, y + 1.1) - 11, "#7a5248");
};

const rowHouse: Primitive = (context, x, y) => {
  const T = context.T;
  for (let k = 0; k < 3; k++) {
    const side = k % 2 === 0 ? "#c8805e" : "#b8644a";
    const f = T.box(x + k, y + 0.6, 1, 1.8, 7 + (k % 2), boxColours("#5a5058", side));
    windows(context, f, [2, 5], { step: 2 });
    f.lf(1, 0, "#4a3428");
    f.lf(1, 1, "#4a3428");
  }
  chimney(context, isoX(x + 1.5, y + 1), isoY(x + 1.5, y + 1) - 11, "#7a5248");
};

const mudHouse: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#dcc098");
  const awning = text(o, "awning", "");
  const top = mixHex(wall, "#ffffff", 0.12);
  const f = T.box(x + 0.4, y + 0.4, 2.2, 2.2, 5, boxColours(top, wall, 0.16));
  door(context, f, 3, 3, "#4a3020");
  f.lf(7, 3, "#5a3a24");
  f.rf(3, 3, "#4a2e1c");
  f.rf(6, 3, "#4a2e1c");
  const parapetSide = mixHex(wall, "#ffffff", 0.06);
  T.box(x + 0.4, y + 0.4, 2.2, 2.2, 1, boxColours(top, parapetSide, 0.12), 5, { crenel: flagOn(o, "crenel", false) });
  if (context.r() < 0.6) {
    const room = T.box(x + 0.5, y + 0.5, 1.1, 1.1, 3, boxColours(top, wall, 0.16), 6);
    room.lf(2, 1, "#5a3a24");
  }
  if (awning) T.box(x + 0.2, y + 2.6, 1.4, 0.6, 1, boxColours(awning, mixHex(awning, "#000000", 0.12)), 4);
};

const hut: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#b88a5a");
  const roof = text(o, "roof", "#e0b85a");
  const f = T.box(x + 0.85, y + 0.85, 1.5, 1.5, 3, boxColours(wall, wall));
  for (let row = 0; row < 2; row++) {
    f.lf(2, row, "#3a2418");
    f.lf(3, row, "#3a2418");
  }
  T.roof(x + 0.4, y + 0.4, 2.4, 2.4, 6, roofColours(roof, 0.2), 3);
};

const stilt: Primitive = (context, x, y) => {
  const T = context.T;
  for (const [gx, gy] of [
    [x + 0.6, y + 2.4],
    [x + 2.4, y + 2.4],
    [x + 2.4, y + 0.6],
  ] as const) {
    T.rect(isoX(gx, gy), isoY(gx, gy) - 3, 1, 4, "#6a4a30");
  }
  const f = T.box(x + 0.5, y + 0.5, 2, 2, 3, boxColours("#b8845a", "#a8744a"), 4);
  for (let row = 0; row < 2; row++) {
    f.lf(2, row, "#4a3020");
    f.lf(3, row, "#4a3020");
  }
  f.lf(6, 1, "#4a3020");
  f.rf(3, 1, "#4a3020");
  f.rf(4, 1, "#4a3020");
  T.roof(x + 0.1, y + 0.1, 2.8, 2.8, 6, roofColours("#c9a05a"), 7);
  // The ladder hangs below the doorway down to the ground.
  for (let k = 1; k <= 4; k++) f.lf(k % 2 === 0 ? 3 : 2, -k, "#7a5a3a");
};

const tent: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = text(o, "c", "#c9a878");
  const stripe = text(o, "stripe", "");
  const apex = T.roof(x + 0.5, y + 0.5, 2, 2, 7, roofColours(c, 0.2));
  T.set(apex.x, apex.y - 1, "#6a4a30");
  T.set(apex.x - 1, apex.y - 2, "#6a4a30");
  T.set(apex.x + 1, apex.y - 2, "#6a4a30");
  // The entrance: a dark triangle in the middle of the lit slope.
  const ex = Math.round(isoX(x + 1.5, y + 2.5));
  const ey = Math.floor(isoY(x + 1.5, y + 2.5)) - 1;
  for (const [dx, dy] of [
    [0, 0],
    [1, 0],
    [-1, 0],
    [0, -1],
    [1, -1],
    [0, -2],
  ] as const) {
    T.set(ex + dx, ey + dy, "#4a3428");
  }
  if (stripe) for (const k of [1, 3, 5]) T.set(apex.x - k, apex.y + k + 1, stripe);
};

const cave: Primitive = (context, x, y) => {
  const T = context.T;
  const f = T.box(x, y, 3, 3, 6, boxColours("#a8a4b0", "#8c8894"));
  T.box(x + 0.4, y + 0.3, 2.1, 2.1, 4, boxColours("#b4b0bc", "#98949f"), 6);
  T.box(x + 0.9, y + 0.7, 1, 1, 3, boxColours("#bcb8c4", "#a09ca8"), 10);
  const mouth = [2, 3, 4, 3, 2];
  mouth.forEach((height, i) => {
    for (let row = 0; row < height; row++) f.lf(3 + i, row, "#2a2430");
  });
  for (const [col, row] of [
    [1, 4],
    [9, 2],
    [10, 5],
  ] as const) {
    f.lf(col, row, "#c4c0cc");
  }
  f.lf(0, 1, "#76727e");
  f.rf(2, 3, "#76727e");
  f.rf(6, 1, "#6c6876");
  f.rf(9, 4, "#a8a4b0");
};

const hill: Primitive = (context, x, y, o) => {
  const T = context.T;
  const top = text(o, "top", "#8fd36a");
  const side = text(o, "side", "#9a7a54");
  const cap = text(o, "cap", top);
  const capSide = text(o, "capSide", side);
  T.box(x, y, 3, 3, 4, boxColours(top, side));
  T.box(x + 0.5, y + 0.4, 2, 2, 4, boxColours(top, side), 4);
  T.box(x + 1, y + 0.8, 1, 1, 3, boxColours(cap, capSide), 8);
  const tree = text(o, "tree", "");
  if (tree === "pine") sprite(context, x + 2.2, y + 2.2, "pine");
  else if (tree) sprite(context, x + 2.2, y + 2.2, "tree", tree);
};

const peak: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = text(o, "c", "#8a94b0");
  const h = num(o, "h", 19);
  T.roof(x - 0.5, y - 0.5, 4, 4, h, roofColours(c));
  const side = 20 / h;
  T.roof(x + 1.5 - side / 2, y + 1.5 - side / 2, side, side, 5, roofColours("#ffffff", 0.1), h - 5);
};

const pyramid: Primitive = (context, x, y, o) => {
  const T = context.T;
  const s = num(o, "s", 4);
  const c = text(o, "c", "#ecc880");
  T.roof(x, y, s, s, 3.3 * s, roofColours(c, 0.2));
  if (s > 3) {
    const ax = isoX(x + s / 2, y + s / 2);
    const ay = isoY(x + s / 2, y + s / 2) - 3.3 * s;
    for (let k = 3; k < 3 * s; k += 3) T.set(ax - 0.6 * k, ay + k + 2, "#d8b468");
  }
};

/** Two middle columns of a left face, full height: the stair of a stepped tier. */
function stair(faces: BoxFaces, colour: string): void {
  const middle = Math.floor(faces.fw / 2);
  for (let row = 0; row < faces.h; row++) {
    faces.lf(middle - 1, row, colour);
    faces.lf(middle, row, colour);
  }
}

const ziggurat: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = text(o, "c", "#d4a86a");
  const lightening = [0, 0.1, 0.18];
  for (let k = 0; k < 3; k++) {
    const side = mixHex(c, "#ffffff", lightening[k]!);
    const size = 4 - 1.1 * k;
    const f = T.box(x + 0.55 * k, y + 0.55 * k, size, size, 3, boxColours(mixHex(side, "#ffffff", 0.15), side), 3 * k);
    stair(f, "#f0d8a8");
  }
  const shrine = T.box(x + 1.6, y + 1.6, 0.8, 0.8, 3, boxColours("#8ab8d8", "#6a98c0"), 9);
  shrine.lf(1, 0, "#2a3a58");
  shrine.lf(1, 1, "#2a3a58");
};

const stepPyramid: Primitive = (context, x, y) => {
  const T = context.T;
  for (let k = 0; k < 4; k++) {
    const side = k % 2 === 0 ? "#b0b4a0" : "#a4a894";
    const size = 4 - 0.85 * k;
    const f = T.box(
      x + 0.425 * k,
      y + 0.425 * k,
      size,
      size,
      3,
      boxColours(mixHex(side, "#ffffff", 0.15), side),
      3 * k,
    );
    stair(f, "#d4d8c4");
  }
  const temple = T.box(x + 1.55, y + 1.55, 0.9, 0.9, 3, boxColours("#c8584a", "#b8483c"), 12);
  temple.lf(1, 0, "#3a2420");
  temple.lf(1, 1, "#3a2420");
};

const temple: Primitive = (context, x, y, o) => {
  const T = context.T;
  const roof = text(o, "roof", "#e8e2d4");
  const step = boxColours("#ece6d8", "#d4ccbc");
  T.box(x - 0.1, y + 0.3, 3.2, 2.4, 1, step);
  T.box(x + 0.05, y + 0.45, 2.9, 2.1, 1, step, 1);
  const f = T.box(x + 0.3, y + 0.7, 2.4, 1.6, 6, boxColours("#f4f0e6", "#b8b0a0"), 2);
  const leftColumn = mixHex("#b8b0a0", "#ffffff", 0.5);
  const rightColumn = mixHex(mixHex("#b8b0a0", shadeTone, 0.2), "#ffffff", 0.4);
  for (let row = 0; row < 6; row++) {
    for (let col = 1; col < f.fw; col += 3) f.lf(col, row, leftColumn);
    for (let col = 1; col < f.rw; col += 3) f.rf(col, row, rightColumn);
  }
  T.box(x + 0.2, y + 0.6, 2.6, 1.8, 1, boxColours("#f4f0e6", "#e0dace"), 8);
  T.roof(x + 0.2, y + 0.6, 2.6, 1.8, 3, roofColours(roof, 0.16), 9);
};

const church: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#e4dccc");
  const roof = text(o, "roof", "#7a5a4a");
  const nave = T.box(x + 0.3, y + 0.8, 2.4, 1.6, 6, boxColours(wall, wall, 0.16));
  for (const col of [2, 5, 8]) {
    nightWindow(context, nave.lf, col, 2, "#6a8ab0");
    nightWindow(context, nave.lf, col, 3, "#6a8ab0");
  }
  T.roof(x + 0.1, y + 0.6, 2.8, 2, 4, roofColours(roof), 6);
  const tower = T.box(x + 0.3, y + 1.4, 1, 1, 12, boxColours(wall, wall, 0.16));
  door(context, tower, 1, 3, "#4a3428");
  for (const row of [8, 9]) {
    tower.lf(1, row, "#4a3428");
    tower.lf(2, row, "#4a3428");
    tower.rf(1, row, "#4a3428");
    tower.rf(2, row, "#4a3428");
  }
  const apex = T.roof(x + 0.15, y + 1.25, 1.3, 1.3, 7, roofColours(roof), 12);
  const gold = "#c9a04a";
  T.set(apex.x, apex.y - 1, gold);
  T.set(apex.x, apex.y - 2, gold);
  T.set(apex.x, apex.y - 3, gold);
  T.set(apex.x - 1, apex.y - 2, gold);
  T.set(apex.x + 1, apex.y - 2, gold);
};

const castle: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = text(o, "c", "#b4b0ac");
  const colours = boxColours(mixHex(c, "#ffffff", 0.12), c);
  const curtain = T.box(x, y + 0.3, 3, 2.7, 6, colours, 0, { crenel: true });
  // Gate with a rounded head, and arrow slits on both faces.
  const gate = Math.floor(curtain.fw / 2) - 1;
  for (let row = 0; row < 3; row++) {
    curtain.lf(gate, row, "#3a3038");
    curtain.lf(gate + 1, row, "#3a3038");
  }
  curtain.lf(gate, 3, "#5a545c");
  curtain.lf(gate + 1, 3, "#5a545c");
  for (const col of [2, curtain.fw - 3]) {
    curtain.lf(col, 3, "#4a4450");
    curtain.lf(col, 4, "#4a4450");
  }
  for (const col of [3, 7]) {
    curtain.rf(col, 3, "#3a3440");
    curtain.rf(col, 4, "#3a3440");
  }
  const keep = T.box(x + 0.9, y + 0.9, 1.3, 1.3, 13, colours, 0, { crenel: true });
  keep.lf(2, 9, "#4a4450");
  keep.lf(2, 10, "#4a4450");
  keep.rf(2, 9, "#3a3440");
  keep.rf(2, 10, "#3a3440");
  const side = T.box(x - 0.1, y + 2.3, 0.9, 0.9, 9, colours, 0, { crenel: true });
  side.lf(1, 6, "#4a4450");
  side.lf(1, 5, "#4a4450");
  flag(context, Math.round(keep.topX), Math.round(keep.topY) - 6, text(o, "flag", "#d8433a"));
};

const mosque: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#ecdcb8");
  const dome = text(o, "dome", "#4aa8b8");
  const f = T.box(x + 0.3, y + 0.3, 2.4, 2.4, 5, boxColours(wall, wall));
  const arch = Math.floor(f.fw / 2) - 1;
  for (let row = 0; row < 3; row++) {
    f.lf(arch, row, "#5a4030");
    f.lf(arch + 1, row, "#5a4030");
  }
  f.lf(arch, 3, "#5a4030");
  f.lf(2, 2, "#5a4030");
  f.lf(2, 3, "#5a4030");
  f.lf(f.fw - 3, 2, "#5a4030");
  f.lf(f.fw - 3, 3, "#5a4030");
  for (const col of [2, 5]) {
    f.rf(col, 2, "#4a3428");
    f.rf(col, 3, "#4a3428");
  }
  const cx = Math.round(f.topX);
  const cy = Math.round(f.topY) - 2;
  T.oval(cx, cy, 4, 4, dome, mixHex(dome, shadeTone, 0.22));
  T.set(cx - 2, cy - 2, mixHex(dome, "#ffffff", 0.45));
  T.rect(cx, cy - 6, 1, 2, "#e8c048");
  if (flagOn(o, "minaret", true)) {
    T.box(x + 2.5, y + 2.5, 0.6, 0.6, 14, boxColours(wall, wall));
    const tip = T.roof(x + 2.35, y + 2.35, 0.9, 0.9, 3, roofColours(dome), 14);
    T.set(tip.x, tip.y - 1, "#e8c048");
  }
};

const shikhara: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = text(o, "c", "#d8a070");
  const light = mixHex(c, "#ffffff", 0.15);
  const f = T.box(x + 0.3, y + 0.3, 2.4, 2.4, 4, boxColours(light, c));
  const middle = Math.floor(f.fw / 2) - 1;
  for (let row = 0; row < 3; row++) {
    f.lf(middle, row, "#4a2a1c");
    f.lf(middle + 1, row, "#4a2a1c");
  }
  const alternate = boxColours(mixHex(c, "#ffffff", 0.25), mixHex(c, "#ffffff", 0.1));
  let top = f;
  for (let k = 0; k < 5; k++) {
    const side = 1.9 - 0.33 * k;
    top = T.box(
      x + 1.5 - side / 2,
      y + 1.5 - side / 2,
      side,
      side,
      2,
      k % 2 === 0 ? boxColours(light, c) : alternate,
      4 + 2 * k,
    );
  }
  T.rect(Math.round(top.topX), Math.round(top.topY) - 2, 1, 2, "#e8c048");
};

const stupa: Primitive = (context, x, y) => {
  const T = context.T;
  const colours = boxColours("#fbf7ee", "#e8e2d4");
  T.box(x + 0.3, y + 0.3, 2.4, 2.4, 2, colours);
  const drum = T.box(x + 0.7, y + 0.7, 1.6, 1.6, 1, colours, 2);
  const cx = Math.round(drum.topX);
  const cy = Math.round(drum.topY) - 3;
  T.oval(cx, cy, 4, 3, "#fbf7ee", "#dcd6c8");
  T.rect(cx - 1, cy - 5, 2, 2, "#e8e2d4");
  T.rect(cx, cy - 9, 1, 4, "#e8c048");
};

const factory: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#9a6a5a");
  const f = T.box(x, y + 0.5, 3, 2, 6, boxColours("#6a6068", wall));
  windows(context, f, [2, 3], { step: 3 });
  door(context, f, 5, 2, "#3a2a2a");
  for (let k = 0; k < 3; k++) T.roof(x + k, y + 0.5, 1, 2, 2, ["#7a7078", "#5a5058"], 6);
  const stack = T.box(x + 2.2, y + 0.7, 0.6, 0.6, 15, boxColours("#4a3a3a", "#8a5a4c"));
  for (let col = 0; col < stack.fw; col++) stack.lf(col, 13, "#d8c8b8");
  for (let col = 0; col < stack.rw; col++) stack.rf(col, 13, "#c0b0a0");
  smoke(context, Math.round(stack.topX), Math.round(stack.topY) - 1);
};

const apartment: Primitive = (context, x, y, o) => {
  const T = context.T;
  const wall = text(o, "wall", "#e8e0d8");
  const h = num(o, "h", 15);
  const f = T.box(x + 0.4, y + 0.4, 2.2, 2.2, h, boxColours("#a89a94", wall, 0.16));
  windows(
    context,
    f,
    [2, 5, 8, 11].filter((row) => row < h - 1),
    { step: 2, glass: "#6aa8d8" },
  );
  door(context, f, 4, 2, "#5a4a4a");
  T.box(x + 1, y + 1, 0.6, 0.6, 2, boxColours("#a89a94", "#c8beb8"), h);
};

const tower: Primitive = (context, x, y, o) => {
  const T = context.T;
  const h = num(o, "h", 22);
  const c = text(o, "c", "#7a9ac8");
  const f = T.box(x + 0.5, y + 0.5, 2, 2, h, boxColours(mixHex(c, "#ffffff", 0.3), c, 0.24));
  const night = isNight(context);
  const leftBand = [mixHex(c, "#ffffff", 0.5), mixHex(c, "#ffffff", 0.28)];
  const rightBand = [mixHex(c, "#1a2040", 0.28), mixHex(c, "#1a2040", 0.1)];
  for (let row = 1; row < h - 1; row += 2) {
    for (let col = 0; col < f.fw; col++) {
      if (night && context.r() < 0.45) f.lf(col, row, "#ffe9a8", true);
      else f.lf(col, row, leftBand[col % 3 !== 0 ? 1 : 0]!);
    }
    for (let col = 0; col < f.rw; col++) {
      if (night && context.r() < 0.35) f.rf(col, row, "#f0c868", true);
      else f.rf(col, row, rightBand[col % 3 !== 0 ? 1 : 0]!);
    }
  }
  const ax = Math.round(f.topX);
  const ay = Math.round(f.topY) - 4;
  T.rect(ax, ay, 1, 4, "#5a5a68");
  context.anim.push((p, t) => {
    if (Math.floor(t * 1.2) % 2 !== 0) p.raw(ax, ay - 1, "#ff5a5a");
  });
};

const farmhouse: Primitive = (context, x, y, o) => {
  const T = context.T;
  const roof = text(o, "roof", "#c8544a");
  const f = T.box(x + 0.5, y + 0.5, 2, 2, 4, boxColours("#f8f4ec", "#f0ece4"));
  door(context, f, 3, 3, "#6a4a30");
  nightWindow(context, f.lf, 6, 2, "#6aa8d8");
  nightWindow(context, f.rf, 3, 2, "#5a8ab8");
  T.roof(x + 0.25, y + 0.25, 2.5, 2.5, 5, roofColours(roof), 4);
  chimney(context, isoX(x + 2, y + 1.2), isoY(x + 2, y + 1.2) - 7, "#8a6a5a");
};

const barn: Primitive = (context, x, y) => {
  const T = context.T;
  const f = T.box(x + 0.4, y + 0.6, 2.2, 1.8, 5, boxColours("#a83c32", "#b8483c"));
  // A double door with white cross-bracing in the middle of the long face.
  const middle = Math.floor(f.fw / 2) - 2;
  for (let row = 0; row < 4; row++) for (let col = 0; col < 4; col++) f.lf(middle + col, row, "#5a2a24");
  for (let k = 0; k < 4; k++) {
    f.lf(middle + k, k, "#f4ecd8");
    f.lf(middle + 3 - k, k, "#f4ecd8");
  }
  for (let col = 0; col < 4; col++) f.lf(middle + col, 4, "#f4ecd8");
  T.roof(x + 0.2, y + 0.4, 2.6, 2.2, 4, roofColours("#6a6470"), 5);
  const silo = T.box(x + 2.5, y + 2.3, 0.7, 0.7, 9, boxColours("#d8dce4", "#c4c8d4"));
  for (const row of [3, 6]) {
    for (let col = 0; col < silo.fw; col++) silo.lf(col, row, "#b4b8c4");
    for (let col = 0; col < silo.rw; col++) silo.rf(col, row, "#a4a8b6");
  }
  T.oval(Math.round(silo.topX), Math.round(silo.topY), 2, 1, "#e4e8ee", "#b8bcc8");
};

const windmill: Primitive = (context, x, y) => {
  const T = context.T;
  const f = T.box(x + 1, y + 1, 1.2, 1.2, 9, boxColours("#f4ecdc", "#ece4d4"));
  door(context, f, 1, 3, "#6a4a30");
  f.lf(2, 6, "#5a6a8a");
  f.rf(2, 5, "#4a5a7a");
  T.roof(x + 0.85, y + 0.85, 1.5, 1.5, 3, roofColours("#8a5a4a"), 9);
  const hx = isoX(x + 1, y + 2.2) + 2;
  const hy = isoY(x + 1, y + 2.2) - 9;
  const upright = [
    [1, 0],
    [0, 1],
    [-1, 0],
    [0, -1],
  ] as const;
  const diagonal = [
    [1, 1],
    [-1, 1],
    [-1, -1],
    [1, -1],
  ] as const;
  context.anim.push((p, t) => {
    p.raw(hx, hy, "#3a2a2a");
    const n = mod(Math.floor(t * 3), 4);
    for (const [dx, dy] of n % 2 === 0 ? upright : diagonal) {
      for (let i = 1; i <= 4; i++) {
        const ax = hx + dx * i;
        const ay = hy + dy * i;
        p.raw(ax, ay, "#6a4a30");
        if (i < 2) continue;
        if (dy === 0) p.raw(ax, ay + 1, "#f4ecd8");
        else if (dx === 0) p.raw(ax + 1, ay, "#f4ecd8");
        else p.raw(ax, ay, "#f4ecd8");
      }
    }
  });
};

const moai: Primitive = (context, x, y) => {
  const T = context.T;
  const f = T.box(x + 0.3, y + 0.3, 0.8, 0.8, 9, boxColours("#8c8c94", "#7a7a84", 0.24));
  for (let col = 0; col < f.fw; col++) f.lf(col, 6, "#5a5a64");
  f.lf(1, 5, "#4a4a54");
  f.lf(0, 4, "#9c9ca6");
  f.lf(0, 3, "#9c9ca6");
  f.lf(1, 2, "#5a5a64");
  f.lf(2, 2, "#5a5a64");
  T.box(x + 0.25, y + 0.25, 0.9, 0.9, 1, boxColours("#a0584a", "#904838"), 9);
};

const obelisk: Primitive = (context, x, y) => {
  const T = context.T;
  T.box(x + 0.1, y + 0.1, 0.8, 0.8, 1, boxColours("#e0c488", "#c8ac70"));
  const shaft = T.box(x + 0.3, y + 0.3, 0.45, 0.45, 12, boxColours("#f0d8a0", "#e0c488"), 1);
  for (const row of [3, 6, 9]) {
    shaft.lf(0, row, "#b89858");
    shaft.rf(0, row + 1, "#a88848");
  }
  T.roof(x + 0.3, y + 0.3, 0.45, 0.45, 2, roofColours("#e8c048"), 13);
};

const sphinx: Primitive = (context, x, y) => {
  const T = context.T;
  const sand = boxColours("#e8c880", "#d8b468");
  T.box(x, y + 0.3, 2, 0.9, 2, sand);
  const head = T.box(x, y + 0.9, 0.8, 0.6, 5, sand);
  head.lf(1, 3, "#3a2a2a");
  head.lf(1, 1, "#c8a458");
  T.box(x - 0.05, y + 0.85, 0.9, 0.7, 1, boxColours("#e8b830", "#4a6ab8"), 5);
};

const ruins: Primitive = (context, x, y) => {
  const T = context.T;
  const marble = boxColours("#f4f0e6", "#e4dfd2", 0.18);
  for (const [dx, h] of [
    [0, 7],
    [0.9, 4],
    [1.8, 6],
  ] as const) {
    T.box(x + dx, y + 0.6, 0.5, 0.5, h, marble);
  }
  T.box(x, y + 0.6, 1.4, 0.5, 1, marble, 7);
};

const well: Primitive = (context, x, y) => {
  const T = context.T;
  const f = T.box(x + 0.15, y + 0.15, 0.7, 0.7, 2, boxColours("#3a5a8a", "#a8a4a0"));
  const tx = Math.round(f.topX);
  const ty = Math.round(f.topY);
  T.rect(tx - 2, ty - 3, 1, 4, "#6a4a30");
  T.rect(tx + 2, ty - 3, 1, 4, "#6a4a30");
  T.rect(tx - 2, ty - 4, 5, 1, "#8a5a3a");
};

const haystack: Primitive = (context, x, y) => {
  const T = context.T;
  T.shadow(isoX(x + 0.5, y + 0.5), isoY(x + 0.5, y + 0.5) + 1, 3);
  T.roof(x, y, 1, 1, 4, roofColours("#f0d070", 0.18));
};

const stallColours = ["#d8433a", "#4a8ad8", "#e8a030"];

const stall: Primitive = (context, x, y, o) => {
  const T = context.T;
  const c = typeof o.c === "string" ? o.c : pickOne(context.r, stallColours);
  const f = T.box(x + 0.1, y + 0.2, 0.9, 0.6, 2, boxColours("#b8845a", "#a8744a"));
  T.set(Math.round(f.topX) - 1, Math.round(f.topY), "#e85a5a");
  T.set(Math.round(f.topX) + 1, Math.round(f.topY), "#f0b83a");
  for (let row = 0; row < 5; row++) {
    f.lf(0, row, "#6a4a30");
    f.rf(f.rw - 1, row, "#6a4a30");
  }
  const awning = T.box(x - 0.1, y, 1.3, 1, 1, boxColours(c, "#fbf7ee", 0.1), 5);
  for (let col = 0; col < awning.fw; col += 2) awning.lf(col, 0, c);
};

const boatRows = ["....m..", "...sm..", "..ssm..", ".sssm..", "....m..", "hhhhhhh", ".hhhhh."];

const boat: Primitive = (context, x, y, o) => {
  const px = isoX(x + 0.5, y + 0.5);
  const py = isoY(x + 0.5, y + 0.5);
  const palette: Palette = { m: "#6a4a30", s: text(o, "sail", "#f4f0e6"), h: "#8a5a3a" };
  context.anim.push((p, t) => {
    const b = mod(Math.floor(t * 1.5 + x), 2);
    p.stamp(boatRows, px - 3, py - 6 + b, palette);
    p.raw(px - 4, py + 1, "#a8d8f0");
    p.raw(px + 4, py + 1, "#a8d8f0");
  });
};

const wall: Primitive = (context, x, y, o) => {
  const n = num(o, "n", 0);
  for (let k = 0; k < n; k++) {
    context.T.box(x + k, y, 1, 0.7, k % 4 === 1 ? 6 : 4, boxColours("#c8b89a", "#b8a88a"), 0, { crenel: true });
  }
};

const flowerColours = ["#ffffff", "#ff9ab8", "#ffe066", "#ff7a6a"];

const flowers: Primitive = (context, x, y) => {
  const cx = isoX(x + 0.5, y + 0.5);
  const cy = isoY(x + 0.5, y + 0.5);
  for (let k = 0; k < 3; k++) {
    const dx = Math.floor(context.r() * 7) - 3;
    const dy = Math.floor(context.r() * 3) - 1;
    const colour = pickOne(context.r, flowerColours);
    context.T.set(cx + dx, cy + dy, colour);
    context.T.set(cx + dx, cy + dy + 1, "#4f9e38");
  }
};

const reeds: Primitive = (context, x, y) => {
  const cx = isoX(x + 0.5, y + 0.5);
  const cy = isoY(x + 0.5, y + 0.5);
  for (const dx of [-2, 0, 2]) {
    context.T.rect(cx + dx, cy - 2, 1, 3, "#5a9a44");
    context.T.set(cx + dx, cy - 3, "#8a5a3a");
  }
};

const lotus: Primitive = (context, x, y) => {
  const cx = isoX(x + 0.5, y + 0.5);
  const cy = isoY(x + 0.5, y + 0.5);
  context.T.rect(cx - 1, cy, 3, 1, "#5aae5a");
  context.T.set(cx, cy - 1, "#ffa8c8");
  context.T.rect(cx + 3, cy + 1, 2, 1, "#5aae5a");
};

const spriteShortcut =
  (name: string, paletteName = name): Primitive =>
  (context, x, y) =>
    sprite(context, x, y, name, paletteName);

/** Every primitive that scene composition can place, by name. */
export const scenePrimitives: Readonly<Record<string, Primitive>> = {
  eastHouse,
  pagoda,
  torii: (context, x, y) => sprite(context, x + 1, y + 1.6, "torii"),
  cottage,
  brickHouse,
  rowHouse,
  mudHouse,
  hut,
  stilt,
  tent,
  cave,
  hill,
  peak,
  pyramid,
  ziggurat,
  stepPyramid,
  temple,
  church,
  castle,
  mosque,
  shikhara,
  stupa,
  factory,
  apartment,
  tower,
  farmhouse,
  barn,
  windmill,
  moai,
  obelisk,
  sphinx,
  ruins,
  well,
  haystack,
  stall,
  boat,
  wall,
  flowers,
  reeds,
  lotus,
  fire: (context, x, y) => fire(context, x, y),
  tree: spriteShortcut("tree"),
  pine: spriteShortcut("pine"),
  cypress: spriteShortcut("cypress"),
  palm: spriteShortcut("palm"),
  bamboo: spriteShortcut("bamboo"),
  acacia: spriteShortcut("acacia"),
  baobab: spriteShortcut("baobab"),
  cactus: spriteShortcut("cactus"),
  bush: spriteShortcut("bush"),
  rock: spriteShortcut("rock"),
  lamp: spriteShortcut("lamp"),
  pole: spriteShortcut("pole"),
  llama: spriteShortcut("llama"),
  lantern: spriteShortcut("lantern"),
  column: spriteShortcut("column"),
  cow: spriteShortcut("cow"),
  blossom: spriteShortcut("tree", "blossom"),
  autumn: spriteShortcut("tree", "autumn"),
};
