// Scene composition: a card's person standing in the middle of an isometric
// patch of ground of their culture and era, under one of five skies, with a
// landmark, two buildings, props, water, boats, sky life and creatures.
//
// A pure function of the card: all chance comes from one scene stream per
// card, taken in a fixed order (sky, sun, ground specks, placement, the
// primitives' own draws in painting order, sky life, creatures). One draw
// more or less anywhere changes every later pixel, so the order below is part
// of every portrait.

import { seededRandom } from "../lib/random";
import { mixHex } from "../lib/views/canvas";
import { type PortraitCard, unseenFigureQid } from "./card";
import { designFigure, type FigureDesign, type FigureSprite, hatSprites, itemSprites } from "./figure";
import {
  makePainter,
  makeSceneBuffer,
  mixCached,
  type PixelPainter,
  pickOne,
  type Stream,
  sceneHeight,
  sceneWidth,
  type Tint,
} from "./painter";
import {
  type FramePainter,
  type PrimitiveOptions,
  type SceneContext,
  scenePrimitives,
  type TimeOfDay,
} from "./primitives";
import {
  type Candidate,
  type CreatureKind,
  ditherMatrix,
  groundTiles,
  type SceneLayout,
  sceneLayouts,
  sidePropSlots,
  skyTable,
} from "./sceneLayouts";

/** Salt of the scene stream. */
export const sceneSalt = 1237995457;

/** A card's still picture with its per-frame painters and its time offset in seconds. */
export interface PixelScene {
  base: Uint8ClampedArray;
  anim: FramePainter[];
  phase: number;
}

const skyRows = 16;
const feetRow = 34;
const waterLetter = "w";

/** The ground letter of tile (x, y). */
export function tileKind(setting: SceneLayout, x: number, y: number): string {
  const mods = setting.mods;
  if (mods.includes("sea")) {
    if (x + y <= 8) return "w";
    if (x + y === 9) return "s";
  }
  if (mods.includes("river") && (x + y === 17 || x + y === 18)) return "w";
  if (mods.includes("pondR") && (x - 13.6) ** 2 + (y - 6.8) ** 2 < 2.9) return "w";
  if (mods.includes("pondL") && (x - 6.8) ** 2 + (y - 13.6) ** 2 < 2.9) return "w";
  if (mods.includes("road") && (y === 12 || y === 13)) return "a";
  if (mods.includes("plaza") && Math.abs(x - 10) <= 2 && Math.abs(y - 10) <= 2) {
    return setting.g === "p" || setting.g === "k" ? "t" : "p";
  }
  if (mods.includes("path") && x === 10 && y < 10) return "t";
  if (x >= 12 && y >= 9 && y <= 14) {
    if (mods.includes("fieldR")) return "f";
    if (mods.includes("paddyR")) return "r";
  }
  if (y >= 12 && x >= 6 && x <= 10) {
    if (mods.includes("fieldL")) return "f";
    if (mods.includes("paddyL")) return "r";
  }
  return setting.g;
}

const sceneTints: Readonly<Record<TimeOfDay, Tint | undefined>> = {
  night: (c) => mixHex(c, "#22307a", 0.34),
  dusk: (c) => mixHex(c, "#e8785a", 0.13),
  dawn: (c) => mixHex(c, "#ffc8c0", 0.08),
  day: undefined,
};

const figureTints: Readonly<Record<TimeOfDay, Tint | undefined>> = {
  night: (c) => mixHex(c, "#1a2050", 0.16),
  dusk: (c) => mixHex(c, "#e8785a", 0.06),
  dawn: undefined,
  day: undefined,
};

function floorMod(value: number, n: number): number {
  return ((value % n) + n) % n;
}

function chooseSky(r: Stream): (typeof skyTable)[number] {
  let v = r() * 16;
  for (const row of skyTable) {
    v -= row[1];
    if (v < 0) return row;
  }
  return skyTable[0]!;
}

function paintSky(T: PixelPainter, colours: readonly string[]): void {
  const bands = colours.length - 1;
  for (let j = 0; j < skyRows; j++) {
    const n = (j / 15) * bands;
    const i = Math.min(Math.floor(n), bands - 1);
    const q = 3 * (n - i);
    const whole = Math.floor(q);
    const ditherRow = ditherMatrix[j % 4]!;
    for (let x = 0; x < sceneWidth; x++) {
      const level = Math.min(1, (whole + (q - whole > ditherRow[x % 4]! / 16 ? 1 : 0)) / 3);
      T.raw(x, j, mixCached(colours[i]!, colours[i + 1]!, level));
    }
  }
}

/** Ground tile letters of one composition, computed once per tile. */
function tileMemo(setting: SceneLayout): (i: number, j: number) => string {
  const size = 32;
  const memo: (string | undefined)[] = new Array(size * size);
  return (i, j) => {
    if (i >= size || j >= size) return tileKind(setting, i, j);
    const at = i * size + j;
    let letter = memo[at];
    if (letter === undefined) {
      letter = tileKind(setting, i, j);
      memo[at] = letter;
    }
    return letter;
  };
}

/** The ground, pixel by pixel, by inverse projection; returns the water pixels as y × 84 + x. */
function paintGround(
  T: PixelPainter,
  r: Stream,
  setting: SceneLayout,
  tile: (i: number, j: number) => string,
): number[] {
  const water: number[] = [];
  const own = groundTiles[setting.g]!;
  const bank = mixHex(own[2], "#5a4030", 0.45);
  const waterTile = groundTiles.w!;
  for (let row = 0; row < sceneHeight; row++) {
    const v = (row + 0.5 + 8) / 2;
    for (let col = 0; col < sceneWidth; col++) {
      const u = (col + 0.5 - 42) / 4;
      const X = (u + v) / 2;
      const Y = (v - u) / 2;
      if (X < 0 || Y < 0) continue;
      const i = Math.floor(X);
      const j = Math.floor(Y);
      const fx = X - i;
      const fy = Y - j;
      const w = tile(i, j);
      const ground = groundTiles[w]!;
      let colour = (i + j) % 2 === 0 ? ground[0] : ground[1];
      if (w === waterLetter) {
        const shoreAbove = j > 0 && tile(i, j - 1) !== waterLetter;
        const shoreLeft = i > 0 && tile(i - 1, j) !== waterLetter;
        if ((fy < 0.34 && shoreAbove) || (fx < 0.34 && shoreLeft)) {
          colour = bank;
        } else {
          water.push(row * sceneWidth + col);
          if ((fy < 0.6 && shoreAbove) || (fx < 0.6 && shoreLeft)) colour = waterTile[2];
        }
      } else if (fx < 0.13 || fy < 0.13 || (w === "f" && Math.floor(4 * Y) % 2 === 1)) {
        colour = ground[2];
      } else if (w === "r" && Math.floor(4 * X) % 2 === 0 && Math.floor(3 * Y) % 2 === 0) {
        colour = "#5aa878";
      } else if (w === "a" && j === 12 && fy > 0.8 && Math.floor(1.5 * X) % 2 === 1) {
        colour = "#e8e4d8";
      } else if (w === "a" && ((j === 12 && fy < 0.26) || (j === 13 && fy > 0.8))) {
        colour = "#b8b4ac";
      } else if (w === "g" || w === "j" || w === "m" || w === "y") {
        if (r() < 0.035) colour = mixCached(ground[0], "#ffffff", 0.2);
      } else if (w === "s" || w === "d") {
        if (r() < 0.03) colour = mixCached(ground[2], "#7a5a30", 0.2);
      }
      T.set(col, row, colour);
    }
  }
  return water;
}

interface Placement {
  depth: number;
  order: number;
  name: string;
  x: number;
  y: number;
  options: PrimitiveOptions;
}

const backSlots: readonly (readonly [number, number])[] = [
  [5, 5],
  [6, 4],
  [4, 6],
  [3, 3],
];
const notInBack = ["stall", "cow", "llama", "haystack", "well", "lantern", "lamp"];
const nudgedNear = ["stall", "well", "haystack", "obelisk", "moai", "fire"];
const stepped = ["pyramid", "ziggurat", "stepPyramid"];

function candidateName(candidate: Candidate): string | null {
  if (candidate === null) return null;
  return typeof candidate === "string" ? candidate : candidate[0];
}

function optionsFor(setting: SceneLayout, candidate: Candidate | string): PrimitiveOptions {
  if (candidate !== null && typeof candidate !== "string") return candidate[1];
  if (candidate === "eastHouse" || candidate === "pagoda") return setting.house ?? {};
  if (candidate === "mudHouse") return setting.mud ?? {};
  if (candidate === "hut") return setting.hut ?? {};
  return {};
}

function planPlacements(r: Stream, setting: SceneLayout, tile: (i: number, j: number) => string): Placement[] {
  const list: Placement[] = [];
  const place = (name: string, x: number, y: number, depth: number, options: PrimitiveOptions): void => {
    list.push({ depth, order: list.length, name, x, y, options });
  };
  const landmark = pickOne(r, setting.M);
  const landmarkName = candidateName(landmark);
  if (landmarkName === "wall") place("wall", 0, 3, 3, optionsFor(setting, landmark));
  else if (landmarkName !== null && stepped.includes(landmarkName)) {
    place(landmarkName, 3.3, 3.3, 8, optionsFor(setting, landmark));
  } else if (landmarkName !== null) place(landmarkName, 4, 4, 8.5, optionsFor(setting, landmark));

  const left = pickOne(r, setting.L);
  const leftName = candidateName(left);
  if (leftName !== null) place(leftName, 2, 8, 12, optionsFor(setting, left));
  const right = pickOne(r, setting.R);
  const rightName = candidateName(right);
  if (rightName !== null) place(rightName, 8, 2, 12.01, optionsFor(setting, right));

  if (landmarkName === null) {
    const backProps = setting.props.filter((name) => !notInBack.includes(name));
    for (const [x, y] of backSlots) {
      if (r() < 0.7) {
        const pick = pickOne(r, backProps);
        if (pick !== undefined) place(pick, x, y, x + y, optionsFor(setting, pick));
      }
    }
  }

  if (tile(12, 9) !== waterLetter) {
    const nudged = nudgedNear.includes(setting.near);
    place(setting.near, nudged ? 12.1 : 12, nudged ? 9.1 : 9, 21, optionsFor(setting, setting.near));
  }

  for (const [x, y] of sidePropSlots) {
    const letter = tile(x, y);
    if (letter === waterLetter) {
      if (!setting.water) continue;
      if (r() < 0.7) {
        const pick = pickOne(r, setting.water);
        place(pick, x, y, x + y + 0.5, optionsFor(setting, pick));
      }
    } else if (letter !== "a") {
      if (r() < (x + y > 20 ? 0.62 : 0.8)) {
        const pick = pickOne(r, setting.props);
        const crop = letter === "f" || letter === "r";
        if (!crop || pick === "haystack" || pick === "cow") place(pick, x, y, x + y + 0.5, optionsFor(setting, pick));
      }
    }
  }

  if (setting.mods.includes("sea")) {
    const sail: PrimitiveOptions = setting.boats ? { sail: setting.boats } : {};
    place("boat", 2 + Math.floor(r() * 2), 4, 1, sail);
    if (r() < 0.6) place("boat", 5, 1, 1.1, sail);
  }

  // Depth first; equal depths keep their planning order.
  return list.sort((a, b) => a.depth - b.depth || a.order - b.order);
}

function skyMaskOf(base: Uint8ClampedArray, snapshot: Uint8ClampedArray): Uint8Array {
  const mask = new Uint8Array(sceneWidth * skyRows);
  for (let p = 0; p < mask.length; p++) {
    const at = p * 4;
    mask[p] =
      base[at] === snapshot[at] && base[at + 1] === snapshot[at + 1] && base[at + 2] === snapshot[at + 2] ? 1 : 0;
  }
  return mask;
}

function skyLife(r: Stream, time: TimeOfDay, mask: Uint8Array): FramePainter {
  const open = (x: number, y: number): boolean =>
    x >= 0 && x < sceneWidth && y >= 0 && y < skyRows && mask[y * sceneWidth + x] === 1;
  if (time === "night") {
    const stars: [number, number, number][] = [];
    for (let k = 0; k < 26; k++) {
      const col = Math.floor(r() * 84);
      const row = Math.floor(r() * 14);
      stars.push([col, row, r() * 6]);
    }
    return (p, t) => {
      for (const [col, row, phase] of stars) {
        const s = Math.sin(1.8 * t + phase);
        if (s > -0.5 && open(col, row)) p.raw(col, row, s > 0.5 ? "#ffffff" : "#a8b0e0");
      }
    };
  }
  const x1 = r() * 90;
  const row1 = 2 + Math.floor(r() * 3);
  const x2 = r() * 90;
  const row2 = 6 + Math.floor(r() * 4);
  const colour = time === "day" ? "#ffffff" : "#ffe4d8";
  const clouds: readonly (readonly [number, number, number])[] = [
    [x1, row1, 1.1],
    [x2, row2, 0.7],
  ];
  const fill = (p: PixelPainter, from: number, to: number, row: number): void => {
    for (let x = from; x <= to; x++) if (open(x, row)) p.raw(x, row, colour);
  };
  return (p, t) => {
    for (const [x, row, speed] of clouds) {
      const left = Math.floor(floorMod(x + t * speed, 110)) - 13;
      fill(p, left, left + 9, row);
      fill(p, left, left + 9, row + 1);
      fill(p, left + 2, left + 6, row - 1);
      fill(p, left + 4, left + 5, row - 2);
    }
  };
}

function glints(water: readonly number[], night: boolean, tint: Tint | undefined): FramePainter {
  const light = night ? "#7a9ad8" : "#b8e4f8";
  const deep = tint ? tint("#3f98c8") : "#3f98c8";
  return (p, t) => {
    const k = Math.floor(2.2 * t);
    for (const at of water) {
      const x = at % sceneWidth;
      const y = (at - x) / sceneWidth;
      const m = floorMod(3 * x + 11 * y + 5 * k, 31);
      if (m < 2) p.raw(x, y, light);
      else if (m === 9) p.raw(x, y, deep);
    }
  };
}

function creature(kind: CreatureKind, r: Stream, night: boolean): FramePainter | null {
  if (kind === "bird") {
    if (night) return null;
    const count = 1 + Math.floor(r() * 2);
    const h = 3 + r() * 5;
    const v = 4 + r() * 3;
    const o = r() * 100;
    const direction = r() < 0.5 ? 1 : -1;
    return (p, t) => {
      for (let k = 0; k < count; k++) {
        let x = floorMod(o + t * v + 7 * k, 104) - 10;
        if (direction < 0) x = 84 - x;
        x = Math.round(x);
        const y = Math.round(h + 2 * k + Math.sin(1.3 * t + k) * 1.2);
        const w = floorMod(Math.floor(5 * t + k), 2);
        p.raw(x, y, "#3a3440");
        p.raw(x - 1, y - w, "#3a3440");
        p.raw(x + 1, y - w, "#3a3440");
      }
    };
  }
  if (kind === "butterfly") {
    if (night) return null;
    const flyers = [
      [14 + r() * 14, 30 + r() * 8, "#ffffff"],
      [56 + r() * 16, 28 + r() * 10, "#ffd866"],
    ] as const;
    return (p, t) => {
      flyers.forEach(([x0, y0, colour], k) => {
        const x = x0 + Math.sin(0.9 * t + 2 * k) * 5;
        const y = y0 + Math.sin(1.7 * t + k) * 3;
        p.raw(x, y, colour);
        const upRight = floorMod(Math.floor(8 * t + k), 2) === 1;
        p.raw(x + (upRight ? 1 : -1), y - 1, colour);
      });
    };
  }
  if (kind === "firefly") {
    const flies: [number, number, number][] = [];
    for (let k = 0; k < 7; k++) flies.push([8 + r() * 68, 20 + r() * 20, r() * 6]);
    return (p, t) => {
      for (const [x, y, phase] of flies) {
        if (Math.sin(2.2 * t + phase) > 0) {
          p.raw(x + Math.sin(0.6 * t + phase) * 3, y + Math.cos(0.5 * t + phase) * 2, "#f8ff9a");
        }
      }
    };
  }
  if (kind === "petal" || kind === "leaf") {
    const colour = kind === "petal" ? "#ffc0d8" : "#f0a040";
    const drifts: [number, number, number][] = [];
    for (let k = 0; k < 7; k++) drifts.push([r() * 84, r() * 44, 0.6 + r() * 0.6]);
    return (p, t) => {
      for (const [x, y, speed] of drifts) {
        p.raw(floorMod(x + 3 * speed * t + Math.sin(2 * t + y) * 2, 84), floorMod(y + 4 * speed * t, 44), colour);
      }
    };
  }
  // Sand: streaks blown across the ground.
  const streaks: [number, number, number][] = [];
  for (let k = 0; k < 5; k++) streaks.push([r() * 84, 22 + r() * 20, r() * 9]);
  return (p, t) => {
    for (const [x, y, phase] of streaks) {
      const e = floorMod(0.5 * t + phase, 3);
      if (e >= 1) continue;
      const at = floorMod(x + 16 * e, 84);
      p.raw(at, y, "#fff0c8");
      p.raw(at + 1, y, "#fff0c8");
      p.raw(at + 2, e > 0.5 ? y - 1 : y, "#f8e4b0");
    }
  };
}

function tintPalette(palette: Readonly<Record<string, string>>, tint: Tint | undefined): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [letter, colour] of Object.entries(palette)) out[letter] = tint ? tint(colour) : colour;
  return out;
}

function tintedSprite(sprite: FigureSprite | undefined, tint: Tint | undefined): FigureSprite | null {
  return sprite ? { ...sprite, palette: tintPalette(sprite.palette, tint) } : null;
}

/** The person's painter: bobbing, blinking, with hat, item and beard. */
function personPainter(design: FigureDesign, id: number, tint: Tint | undefined): FramePainter {
  const rows = design.full;
  const n = rows.length;
  const fixed = design.baby ? 0 : Math.min(2, n - design.headRows);
  const moving = rows.slice(0, n - fixed);
  const legs = rows.slice(n - fixed);
  const palette = tintPalette(design.pal, tint);
  const blinking = { ...palette, e: palette.s! };
  const hat = design.hat ? tintedSprite(hatSprites[design.hat], tint) : null;
  const item = design.item ? tintedSprite(itemSprites[design.item], tint) : null;
  const beard = tint ? tint(design.hair) : design.hair;
  const offset = (id % 977) / 97;
  const top = feetRow - n + 1;
  return (p, t) => {
    const T = t + offset;
    const b = floorMod(Math.floor(1.5 * T), 2);
    const blink = floorMod(T, 3.7) < 0.16;
    if (fixed > 0) p.stamp(legs, 37, top + n - fixed, palette);
    p.stamp(moving, 37, top + b, blink ? blinking : palette);
    if (design.beard) {
      const row = top + b + design.headRows - 1;
      for (let col = 40; col <= 43; col++) p.raw(col, row, beard);
      p.raw(41, row + 1, beard);
      p.raw(42, row + 1, beard);
    }
    if (design.baby) {
      p.raw(41, top + b, "#3a2a2a");
      p.raw(42, top + b, "#3a2a2a");
    }
    if (hat) p.stamp(hat.rows, 37 + hat.dx, top + b + hat.dy, hat.palette);
    if (item) p.stamp(item.rows, 37 + item.dx, feetRow - 13 + item.dy + b, item.palette);
  };
}

/**
 * Composition with the scene stream given: `composeScene` passes the card's
 * own stream; tests pass a counting wrapper around the same stream.
 */
export function composeSceneWith(card: PortraitCard, design: FigureDesign, r: Stream): PixelScene {
  const setting = sceneLayouts[design.culture] ?? sceneLayouts.modern;
  const [skyColours, , time] = chooseSky(r);
  const night = time === "night";
  const dark = night ? 0.3 : 0;
  const tint = sceneTints[time];
  const base = makeSceneBuffer();
  const T = makePainter(base, tint);
  const anim: FramePainter[] = [];
  const context: SceneContext = { T, r, anim, dark, time };

  paintSky(T, skyColours);
  const sunColumn = r() < 0.5 ? 7 : 76;
  if (night) {
    T.oval(sunColumn, 4, 2, 2, "#fff3b0");
    T.raw(sunColumn + 1, 3, "#141a44");
  } else if (time === "day") {
    T.oval(sunColumn, 4, 2, 2, "#fff6c8");
  } else {
    T.oval(sunColumn, 8, 3, 3, "#ffe9a8");
  }
  const snapshot = base.slice(0, sceneWidth * skyRows * 4);

  const tile = tileMemo(setting);
  const water = paintGround(T, r, setting, tile);
  const rim = mixHex(groundTiles[setting.g]![0], "#ffffff", 0.25);
  for (let c = 0; c < sceneWidth; c++) {
    const row = Math.floor(Math.abs(c + 0.5 - 42) / 2 - 8);
    if (row >= 0 && row < sceneHeight) T.set(c, row, rim);
  }

  for (const entry of planPlacements(r, setting, tile)) {
    scenePrimitives[entry.name]?.(context, entry.x, entry.y, entry.options);
  }

  const mask = skyMaskOf(base, snapshot);
  const life = skyLife(r, time, mask);
  const groundKinds = setting.g === "g" || setting.g === "j" || setting.g === "m" || setting.g === "y";
  const kinds: CreatureKind[] = [...setting.amb];
  if (night && groundKinds) kinds.push("firefly");
  for (const kind of kinds) {
    const painter = creature(kind, r, night);
    if (painter) anim.push(painter);
  }

  if (card.historical?.qid !== unseenFigureQid) {
    T.shadow(42, feetRow, 4);
    anim.push(personPainter(design, card.id, figureTints[time]));
  }

  const painters: FramePainter[] = [life];
  if (water.length > 0) painters.push(glints(water, night, tint));
  painters.push(...anim);
  return { base, anim: painters, phase: (card.id % 613) / 61 };
}

/** The portrait scene of a card: the same card always gives the same pixels and animation. */
export function composeScene(card: PortraitCard): PixelScene {
  const design = designFigure(card);
  return composeSceneWith(card, design, seededRandom(card.id, sceneSalt));
}
