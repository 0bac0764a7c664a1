// The picture in the middle of a pack's front: a nation, theme or continent
// figure on a glow (or, for the blue-foil twins, on a medallion), the symbols
// of the past-life and namesake packs, the era scenes, the jewel medals and
// the portrait medal of the famous packs. Drawn in the pack design space
// (104 × 150 units, y down); shadows are in canvas pixels.

import type { PackRecord } from "../../draw/catalogue";
import { fullTurn, rgbaOf } from "../../lib/views/canvas";
import { fourPointSparkle, shadeHex } from "./backgrounds";
import { emblemFigures, makeEmblemKit } from "./emblemFigures";

type Context = CanvasRenderingContext2D;

export interface EmblemColours {
  /** The face's ground and the medallion. */
  readonly ground: string;
  /** The figure's default fill and stroke. */
  readonly figure: string;
  /** The figure's second colour. */
  readonly accent: string;
}

const row = (ground: string, figure: string, accent: string): EmblemColours =>
  Object.freeze({ ground, figure, accent });

/** Colours of the 44 nation-family emblems, keyed by the pack's base id. */
export const emblemColours: Readonly<Record<string, EmblemColours>> = Object.freeze({
  cn: row("#c4161c", "#ffd84a", "#ffd84a"),
  jp: row("#f3efe6", "#d7263d", "#d7263d"),
  kr: row("#f3efe6", "#1f4fa3", "#d7263d"),
  in: row("#f08a24", "#ffffff", "#1c3f94"),
  pk: row("#0b5d3b", "#ffffff", "#ffffff"),
  vn: row("#d62a1e", "#ffde3a", "#ffde3a"),
  th: row("#2d3a8c", "#ffffff", "#c8102e"),
  ph: row("#1846a8", "#ffd23f", "#ffffff"),
  id: row("#d6202a", "#ffffff", "#ffffff"),
  tr: row("#d81f2a", "#ffffff", "#ffffff"),
  ir: row("#1f8a4c", "#ffffff", "#c8102e"),
  ar: row("#0f6b4a", "#f3ecd8", "#1a1a1a"),
  eg: row("#1c5fa8", "#f0c860", "#ffe9a0"),
  ng: row("#118a4e", "#ffffff", "#ffffff"),
  et: row("#1c8a3c", "#ffd23f", "#d62a1e"),
  ke: row("#1c6b3a", "#c8102e", "#1a1a1a"),
  gb: row("#1c2f6e", "#ffffff", "#c8102e"),
  fr: row("#1f3fa0", "#ffffff", "#e1343f"),
  de: row("#1a1a1a", "#ffce00", "#c8102e"),
  it: row("#128c4a", "#ffffff", "#cf2a36"),
  es: row("#c8102e", "#ffc400", "#ffc400"),
  gr: row("#1464b4", "#ffffff", "#ffffff"),
  ru: row("#f1f1f1", "#1c4fb0", "#d62a1e"),
  us: row("#1c2f6e", "#ffffff", "#c8102e"),
  mx: row("#e9d29c", "#1c8a3c", "#c8102e"),
  br: row("#159a48", "#ffd400", "#1c3f94"),
  pe: row("#d62a1e", "#ffffff", "#ffffff"),
  au: row("#14285a", "#ffffff", "#c8102e"),
  kid: row("#ffb53a", "#ffffff", "#ff5f7a"),
  youth: row("#2f9bff", "#ffffff", "#ffe066"),
  elder: row("#6b5a4a", "#f3e6c8", "#c9a24a"),
  women: row("#e0558a", "#ffffff", "#ffd0e0"),
  men: row("#2f6fd0", "#ffffff", "#bfe0ff"),
  genius: row("#3a2a7a", "#ffe066", "#c9c2e8"),
  beauty: row("#b03a6a", "#ffe9f0", "#f6c84e"),
  lucky: row("#1c8a4c", "#b9f27a", "#ffe066"),
  strong: row("#7a2a1a", "#f0d9c0", "#c9a24a"),
  happy: row("#ff8a3a", "#ffe066", "#7a3a08"),
  warrior: row("#3a3f4a", "#e3e8f0", "#c8102e"),
  africa: row("#b5541e", "#2a1408", "#f6c56a"),
  asia: row("#8c1f4a", "#ffd0dc", "#2fa58a"),
  europe: row("#234f8a", "#e8f0ff", "#f0c860"),
  americas: row("#1f6f8a", "#ffd23f", "#9bd45a"),
  oceania: row("#0e7f9a", "#ffe9b0", "#bff6ff"),
});

/** Mainland and one island of three continents, as path texts of M, L and Z (about ±11 units). */
export const continentOutlines: Readonly<Record<string, string>> = Object.freeze({
  europe: "M-7 2L-5-2-2-4-3-7 1-11 4-9 3-5 6-7 10-5 9 0 6 1 5 4 2 3 1 8-2 5-4 7-8 5Z M-8-5L-7-9-5-6-6-3Z",
  asia: "M-11-4L-7-7-2-6 1-9 7-8 11-5 8-2 7 2 4 5 2 3 4 8 2 9-2 3-4 7-8 4-11 1Z M8 3L10 0 11 2 9 5Z",
  americas: "M-10-9L-4-11 3-9 6-11 9-8 5-6 3-2-1 0 2 2 2 4-2 2-6-2-8-5Z M2 3L7 3 10 6 7 9 5 11 3 10 3 7 1 5Z",
});

/** The closed outlines of a path text made of M, L (with implicit repeats) and Z. */
export function outlinePolygons(path: string): [number, number][][] {
  const outlines: [number, number][][] = [];
  let current: [number, number][] | null = null;
  const tokens = path.match(/[MLZ]|-?\d*\.?\d+/g) ?? [];
  let numbers: number[] = [];
  const flush = () => {
    for (let i = 0; i + 1 < numbers.length; i += 2) current?.push([numbers[i]!, numbers[i + 1]!]);
    numbers = [];
  };
  for (const token of tokens) {
    if (token === "M") {
      flush();
      current = [];
      outlines.push(current);
    } else if (token === "L") {
      flush();
    } else if (token === "Z") {
      flush();
      current = null;
    } else {
      numbers.push(Number(token));
    }
  }
  flush();
  return outlines;
}

function tracePolygons(context: Context, outlines: readonly (readonly [number, number])[][]): void {
  context.beginPath();
  for (const outline of outlines) {
    outline.forEach(([x, y], index) => {
      if (index === 0) context.moveTo(x, y);
      else context.lineTo(x, y);
    });
    context.closePath();
  }
}

function disc(context: Context, x: number, y: number, r: number): void {
  context.beginPath();
  context.arc(x, y, r, 0, fullTurn);
}

function noShadow(context: Context): void {
  context.shadowColor = "rgba(0,0,0,0)";
  context.shadowBlur = 0;
  context.shadowOffsetX = 0;
  context.shadowOffsetY = 0;
}

/** What a nation emblem reads of a pack descriptor. */
export interface NationEmblemPack {
  base: string;
  foil: string | null;
}

/** The figure of a nation-family pack: on a medallion with a foil, on a soft glow without. */
export function drawNationEmblem(context: Context, descriptor: NationEmblemPack): void {
  const colours = emblemColours[descriptor.base];
  const figure = emblemFigures[descriptor.base];
  if (!colours || !figure) return;
  const foil = descriptor.foil !== null;
  const cx = 52;
  const cy = foil ? 68 : 62;
  context.save();
  if (foil) {
    context.save();
    context.shadowColor = "rgba(0,0,30,.45)";
    context.shadowBlur = 6;
    context.shadowOffsetX = 0;
    context.shadowOffsetY = 2;
    const medal = context.createRadialGradient(cx - 8, cy - 10, 3, cx, cy, 33);
    medal.addColorStop(0, shadeHex(colours.ground, 0.14));
    medal.addColorStop(1, shadeHex(colours.ground, -0.22));
    context.fillStyle = medal;
    disc(context, cx, cy, 31);
    context.fill();
    context.restore();
    context.strokeStyle = "#ffffff";
    context.lineWidth = 1.6;
    disc(context, cx, cy, 31);
    context.stroke();
  } else {
    const glow = context.createRadialGradient(cx, cy, 4, cx, cy, 44);
    glow.addColorStop(0, "rgba(255,255,255,.2)");
    glow.addColorStop(1, "rgba(255,255,255,0)");
    context.fillStyle = glow;
    context.fillRect(0, 14, 104, 100);
  }
  context.translate(cx, cy);
  const scale = foil ? 0.74 : 1.06;
  context.scale(scale, scale);
  if (!foil) {
    context.shadowColor = "rgba(0,0,0,.3)";
    context.shadowBlur = 3;
    context.shadowOffsetX = 0;
    context.shadowOffsetY = 1.5;
  }
  context.fillStyle = colours.figure;
  context.strokeStyle = colours.figure;
  context.lineJoin = "round";
  figure(context, colours.figure, colours.accent, makeEmblemKit(context));
  context.restore();
}

function pastEmblem(context: Context): void {
  const cx = 52;
  const cy = 64.6;
  context.strokeStyle = "rgba(210,245,250,.85)";
  context.lineWidth = 0.6;
  disc(context, cx, cy, 23);
  context.stroke();
  context.lineWidth = 0.25;
  disc(context, cx, cy, 20.6);
  context.stroke();
  for (let i = 0; i < 12; i++) {
    const angle = (i * Math.PI) / 6 - Math.PI / 2;
    const major = i % 3 === 0;
    context.fillStyle = major ? "#ffe7a6" : "rgba(210,245,250,.8)";
    disc(context, cx + Math.cos(angle) * 21.8, cy + Math.sin(angle) * 21.8, major ? 0.85 : 0.45);
    context.fill();
  }
  const brass = context.createLinearGradient(44, 0, 60, 0);
  brass.addColorStop(0, "#c8913a");
  brass.addColorStop(0.5, "#ffe7a6");
  brass.addColorStop(1, "#b07a2a");
  context.fillStyle = brass;
  context.fillRect(43, 49.1, 18, 2);
  context.fillRect(43, 78.1, 18, 2);
  // The glass: two bulbs meeting at the waist.
  context.beginPath();
  context.moveTo(45, 51.1);
  context.lineTo(59, 51.1);
  context.bezierCurveTo(59, 58.5, 53.2, 61.2, 52.5, cy);
  context.bezierCurveTo(53.2, 68, 59, 70.7, 59, 78.1);
  context.lineTo(45, 78.1);
  context.bezierCurveTo(45, 70.7, 50.8, 68, 51.5, cy);
  context.bezierCurveTo(50.8, 61.2, 45, 58.5, 45, 51.1);
  context.closePath();
  context.fillStyle = "rgba(200,240,250,.22)";
  context.fill();
  context.strokeStyle = "rgba(225,250,255,.9)";
  context.lineWidth = 0.45;
  context.stroke();
  const sand = context.createLinearGradient(0, 54.6, 0, 77.6);
  sand.addColorStop(0, "#ffd27a");
  sand.addColorStop(1, "#e8a040");
  context.fillStyle = sand;
  context.beginPath();
  context.moveTo(47.2, 57.2);
  context.lineTo(56.8, 57.2);
  context.bezierCurveTo(55.2, 60.4, 52.7, 62.4, 52.3, cy);
  context.lineTo(51.7, cy);
  context.bezierCurveTo(51.3, 62.4, 48.8, 60.4, 47.2, 57.2);
  context.closePath();
  context.fill();
  context.fillRect(51.75, cy, 0.5, 9.5);
  context.beginPath();
  context.moveTo(45.4, 78);
  context.quadraticCurveTo(52, 71.1, 58.6, 78);
  context.closePath();
  context.fill();
  context.fillStyle = "#e8fbff";
  for (const [x, y, a] of [
    [37, 40.6, 2],
    [69, 45.6, 1.4],
    [73, 82.6, 1.8],
    [32, 79.6, 1.2],
  ] as const) {
    fourPointSparkle(context, x, y, a);
  }
}

function ringGradient(context: Context, x0: number, x1: number, stops: readonly string[]): CanvasGradient {
  const gradient = context.createLinearGradient(x0, 53.6, x1, 75.6);
  gradient.addColorStop(0, stops[0]!);
  gradient.addColorStop(0.5, stops[1]!);
  gradient.addColorStop(1, stops[2]!);
  return gradient;
}

function namesakeEmblem(context: Context): void {
  const left = ["#e0a43a", "#fff4c8", "#a8661c"] as const;
  const right = ["#f0b84a", "#fff4c8", "#b87422"] as const;
  const cy = 64.6;
  context.lineWidth = 2.6;
  context.strokeStyle = ringGradient(context, 45.5 - 11, 45.5 + 11, left);
  disc(context, 45.5, cy, 10.5);
  context.stroke();
  context.strokeStyle = ringGradient(context, 58.5 - 11, 58.5 + 11, right);
  disc(context, 58.5, cy, 10.5);
  context.stroke();
  // The left ring passes over the right one once more, so the two interlock.
  context.strokeStyle = ringGradient(context, 35, 56, left);
  context.beginPath();
  context.arc(45.5, cy, 10.5, -0.65, 0.05);
  context.stroke();
  context.strokeStyle = "#ff3a4a";
  context.lineWidth = 0.75;
  context.lineCap = "round";
  context.beginPath();
  context.moveTo(22, 84.6);
  context.bezierCurveTo(30, 87, 39, 80, 45.5, 75.1);
  context.bezierCurveTo(49, 70, 55, 70, 58.5, 75.1);
  context.bezierCurveTo(63, 81, 72, 74, 82, 78.6);
  context.stroke();
  context.fillStyle = "#ffe2ea";
  for (const [x, y, a] of [
    [32, 44.6, 2],
    [72, 47.6, 1.6],
    [54, 40.6, 1.2],
  ] as const) {
    fourPointSparkle(context, x, y, a);
  }
}

/** The past-life pack's hourglass for "past"; the namesake pack's linked rings for any other id. */
export function symbolEmblem(context: Context, packId: string): void {
  context.save();
  if (packId === "past") pastEmblem(context);
  else namesakeEmblem(context);
  context.restore();
}

const eraScenes: Readonly<Record<string, (context: Context, colour: string) => void>> = {
  ancient(context) {
    context.beginPath();
    context.moveTo(52, 32);
    context.bezierCurveTo(58, 44, 68, 52, 66, 66);
    context.bezierCurveTo(65, 75, 59, 79, 52, 79);
    context.bezierCurveTo(45, 79, 39, 75, 38, 67);
    context.bezierCurveTo(37, 58, 43, 54, 45, 46);
    context.bezierCurveTo(47, 52, 49, 54, 50, 53);
    context.bezierCurveTo(52, 46, 50, 40, 52, 32);
    context.closePath();
    context.fill();
    context.save();
    context.fillStyle = "rgba(0,0,0,.28)";
    context.beginPath();
    context.moveTo(52, 52);
    context.bezierCurveTo(56, 60, 60, 64, 59, 70);
    context.bezierCurveTo(58, 75, 55, 77, 52, 77);
    context.bezierCurveTo(48, 77, 45, 74, 45, 70);
    context.bezierCurveTo(45, 64, 50, 61, 52, 52);
    context.closePath();
    context.fill();
    context.restore();
    context.lineWidth = 5;
    context.beginPath();
    context.moveTo(28, 78);
    context.lineTo(76, 90);
    context.moveTo(76, 78);
    context.lineTo(28, 90);
    context.stroke();
  },
  antiquity(context) {
    context.beginPath();
    context.moveTo(52, 32);
    context.lineTo(82, 50);
    context.lineTo(22, 50);
    context.closePath();
    context.fill();
    context.fillRect(24, 53, 56, 4);
    for (let i = 0; i < 5; i++) context.fillRect(27 + 11.5 * i, 59, 5, 24);
    context.fillRect(23, 84, 58, 4);
    context.fillRect(19, 89, 66, 4);
  },
  medieval(context) {
    for (const [left, width, top] of [
      [22, 16, 36],
      [66, 16, 36],
      [38, 28, 54],
    ] as const) {
      context.fillRect(left, top + 5, width, 92 - top - 5);
      for (const x of [left, left + width / 2 - 2, left + width - 4]) context.fillRect(x, top, 4, 6);
    }
    context.save();
    context.fillStyle = "rgba(0,0,0,.45)";
    context.beginPath();
    context.moveTo(46, 92);
    context.lineTo(46, 78);
    context.arc(52, 78, 6, Math.PI, fullTurn);
    context.lineTo(58, 92);
    context.closePath();
    context.fill();
    context.fillRect(28, 50, 4, 8);
    context.fillRect(72, 50, 4, 8);
    context.restore();
  },
  earlymodern(context) {
    context.beginPath();
    context.moveTo(22, 74);
    context.lineTo(84, 74);
    context.bezierCurveTo(80, 84, 72, 90, 60, 90);
    context.lineTo(42, 90);
    context.bezierCurveTo(32, 90, 25, 83, 22, 74);
    context.closePath();
    context.fill();
    context.fillRect(50.5, 30, 3, 44);
    context.beginPath();
    context.moveTo(55, 33);
    context.quadraticCurveTo(72, 46, 76, 69);
    context.lineTo(55, 69);
    context.closePath();
    context.fill();
    context.beginPath();
    context.moveTo(49, 42);
    context.quadraticCurveTo(37, 54, 33, 69);
    context.lineTo(49, 69);
    context.closePath();
    context.fill();
    context.beginPath();
    context.moveTo(53.5, 30);
    context.lineTo(61, 33);
    context.lineTo(53.5, 36);
    context.closePath();
    context.fill();
    context.lineWidth = 1.6;
    for (const x of [26, 46, 66]) {
      context.beginPath();
      context.moveTo(x, 96);
      context.quadraticCurveTo(x + 3, 93, x + 6, 96);
      context.quadraticCurveTo(x + 9, 99, x + 12, 96);
      context.stroke();
    }
  },
  modern(context) {
    const towers = [
      [20, 60, 12],
      [34, 40, 13],
      [49, 52, 11],
      [62, 32, 12],
      [76, 64, 10],
    ] as const;
    for (const [left, top, width] of towers) context.fillRect(left, top, width, 92 - top);
    context.fillRect(67.2, 24, 1.6, 9);
    context.save();
    context.globalAlpha = 0.4;
    context.fillStyle = "#000000";
    for (const [left, top, width] of towers) {
      for (let y = top + 4; y < 88; y += 6) {
        context.fillRect(left + 2.2, y, 2, 3);
        context.fillRect(left + width - 4.2, y, 2, 3);
      }
    }
    context.restore();
  },
};

/** The era's scene in its emblem colour, on a glow, standing on a ground line near y 92. */
export function drawEraEmblem(context: Context, eraKey: string, colour: string): void {
  context.save();
  const glow = context.createRadialGradient(52, 62, 4, 52, 62, 40);
  glow.addColorStop(0, rgbaOf(colour, 0.3));
  glow.addColorStop(1, rgbaOf(colour, 0));
  context.fillStyle = glow;
  context.fillRect(0, 18, 104, 90);
  context.fillStyle = colour;
  context.strokeStyle = colour;
  context.lineWidth = 2;
  context.lineJoin = "round";
  context.lineCap = "round";
  eraScenes[eraKey]?.(context, colour);
  context.restore();
}

/** A rounded rectangle path (corner radius r). */
export function roundedRectPath(context: Context, x: number, y: number, w: number, h: number, r: number): void {
  const radius = Math.max(0, Math.min(r, w / 2, h / 2));
  context.beginPath();
  context.moveTo(x + radius, y);
  context.arcTo(x + w, y, x + w, y + h, radius);
  context.arcTo(x + w, y + h, x, y + h, radius);
  context.arcTo(x, y + h, x, y, radius);
  context.arcTo(x, y, x + w, y, radius);
  context.closePath();
}

/** The jewel packs' medal: a crown for "gold", a cut gem for "superRare", a fan of cards for the mega pack. */
export function drawJewelEmblem(context: Context, packId: string): void {
  const gold = packId === "gold";
  const darkColour = gold ? "#3a2206" : "#1e0b45";
  const light = gold ? "#ffe9a0" : "#e9d2ff";
  context.save();
  context.save();
  context.shadowColor = "rgba(0,0,0,.45)";
  context.shadowBlur = 6;
  context.shadowOffsetX = 0;
  context.shadowOffsetY = 2;
  const medal = context.createRadialGradient(44, 52, 2, 52, 62, 30);
  medal.addColorStop(0, shadeHex(darkColour, 0.25));
  medal.addColorStop(1, darkColour);
  context.fillStyle = medal;
  disc(context, 52, 62, 29);
  context.fill();
  context.restore();
  noShadow(context);
  context.strokeStyle = light;
  context.lineWidth = 1.6;
  disc(context, 52, 62, 29);
  context.stroke();
  context.lineWidth = 0.4;
  disc(context, 52, 62, 25.6);
  context.stroke();

  if (gold) {
    const metal = context.createLinearGradient(0, 44, 0, 78);
    metal.addColorStop(0, "#fff3b8");
    metal.addColorStop(0.5, "#f5c64e");
    metal.addColorStop(1, "#c9891a");
    context.fillStyle = metal;
    context.beginPath();
    const crown = [
      [33, 72],
      [31, 52],
      [42, 62],
      [52, 45],
      [62, 62],
      [73, 52],
      [71, 72],
    ] as const;
    crown.forEach(([x, y], index) => {
      if (index === 0) context.moveTo(x, y);
      else context.lineTo(x, y);
    });
    context.closePath();
    context.fill();
    context.fillRect(33, 74, 38, 4.5);
    for (const [x, y] of [
      [31, 51],
      [52, 44],
      [73, 51],
    ] as const) {
      disc(context, x, y, 2.6);
      context.fill();
    }
    context.fillStyle = "#d7263d";
    disc(context, 52, 65, 2.6);
    context.fill();
    context.fillStyle = "#2f7bff";
    disc(context, 42, 67, 1.8);
    context.fill();
    disc(context, 62, 67, 1.8);
    context.fill();
  } else if (packId === "superRare") {
    const rim = [
      [42, 46],
      [62, 46],
      [72, 57],
      [52, 82],
      [32, 57],
    ] as const;
    const facets = [
      ["#ffffff", "#d9b8ff"],
      ["#c79bff", "#8a4df0"],
      ["#9a5cf5", "#5a22c0"],
      ["#b98cff", "#6a30d0"],
      ["#f1e2ff", "#b98cff"],
    ] as const;
    facets.forEach(([from, to], i) => {
      const a = rim[i]!;
      const b = rim[(i + 1) % 5]!;
      const shade = context.createLinearGradient(32, 46, 72, 82);
      shade.addColorStop(0, from);
      shade.addColorStop(1, to);
      context.fillStyle = shade;
      context.beginPath();
      context.moveTo(a[0], a[1]);
      context.lineTo(b[0], b[1]);
      context.lineTo(52, 57);
      context.closePath();
      context.fill();
    });
    context.strokeStyle = "rgba(255,255,255,.8)";
    context.lineWidth = 0.5;
    context.beginPath();
    rim.forEach(([x, y], index) => {
      if (index === 0) context.moveTo(x, y);
      else context.lineTo(x, y);
    });
    context.closePath();
    context.stroke();
  } else {
    const fills = ["#8a55e0", "#b888f8", "#d9b8ff", "#f7e8ff"] as const;
    [-0.42, -0.14, 0.14, 0.42].forEach((angle, i) => {
      context.save();
      context.translate(52, 78);
      context.rotate(angle);
      roundedRectPath(context, -7, -33, 14, 20, 1.6);
      context.fillStyle = fills[i]!;
      context.fill();
      context.strokeStyle = "#2a0d5e";
      context.lineWidth = 0.6;
      context.stroke();
      context.restore();
    });
    context.font = "750 17px Kindred,sans-serif";
    context.textAlign = "center";
    context.textBaseline = "middle";
    context.lineJoin = "round";
    context.strokeStyle = "#1e0b45";
    context.lineWidth = 2.4;
    context.strokeText("×10", 52, 72);
    context.fillStyle = "#ffe9a0";
    context.fillText("×10", 52, 72);
  }
  context.restore();
}

/** A head and shoulders in profile, facing right, about x −16…17 and y −22…18. */
function profilePath(context: Context): void {
  context.beginPath();
  context.moveTo(-16, 18);
  context.lineTo(-16, 12);
  context.bezierCurveTo(-16, 6, -11, 4, -6.5, 3);
  context.lineTo(-6, -1);
  context.bezierCurveTo(-12, -4, -13.5, -14, -9, -19);
  context.bezierCurveTo(-5, -23, 5, -23, 8.5, -16);
  context.lineTo(9.5, -11.5);
  context.lineTo(12.8, -6.5);
  context.lineTo(10.2, -5.2);
  context.lineTo(11, -2.5);
  context.lineTo(9.6, -1.6);
  context.lineTo(10, 0.6);
  context.bezierCurveTo(9.4, 3, 7, 4, 4, 4);
  context.lineTo(4, 6);
  context.bezierCurveTo(10, 7, 17, 9, 17, 14);
  context.lineTo(17, 18);
  context.closePath();
}

/** The famous packs' portrait medal: a profile, and a continent badge, a laurel or two diamonds. */
export function drawFamousEmblem(context: Context, record: PackRecord): void {
  const gold = record.shelf === "gold";
  const light = gold ? "#fff0b1" : "#ebd7ff";
  const darkColour = gold ? "#4a2c05" : "#2a0d5e";
  context.save();
  context.translate(52, 63);
  const medal = context.createRadialGradient(-8, -11, 3, 0, 0, 30);
  medal.addColorStop(0, gold ? "#9b5815" : "#6938a3");
  medal.addColorStop(1, darkColour);
  context.fillStyle = medal;
  disc(context, 0, 0, 29);
  context.fill();
  context.strokeStyle = light;
  context.lineWidth = 1.5;
  context.stroke();
  context.lineWidth = 0.55;
  disc(context, 0, 0, 25.8);
  context.stroke();

  const bust = context.createLinearGradient(-12, -19, 13, 20);
  bust.addColorStop(0, "#ffffff");
  bust.addColorStop(0.44, light);
  bust.addColorStop(1, gold ? "#cd8c35" : "#a171e8");
  context.fillStyle = bust;
  profilePath(context);
  context.fill();
  context.fillStyle = darkColour;
  disc(context, 7, -8, 1);
  context.fill();

  const outline = record.region ? continentOutlines[record.region] : undefined;
  if (outline) {
    context.fillStyle = darkColour;
    context.strokeStyle = light;
    context.lineWidth = 0.55;
    disc(context, 22, 16, 12.5);
    context.fill();
    context.stroke();
    context.save();
    context.translate(22, 16);
    context.scale(0.82, 0.82);
    context.fillStyle = light;
    tracePolygons(context, outlinePolygons(outline));
    context.fill();
    context.restore();
  } else if (gold) {
    context.fillStyle = light;
    for (const side of [-1, 1]) {
      for (let l = 0; l < 5; l++) {
        const theta = 0.55 + 0.25 * l;
        context.beginPath();
        context.ellipse(
          side * 22 * Math.sin(theta),
          22 * Math.cos(theta),
          1.15,
          3.25,
          side * (theta - 0.6),
          0,
          fullTurn,
        );
        context.fill();
      }
    }
  } else {
    context.fillStyle = light;
    for (const x of [-19, 19]) {
      context.beginPath();
      context.moveTo(x, -9);
      context.lineTo(x + 3, -5);
      context.lineTo(x, -1);
      context.lineTo(x - 3, -5);
      context.closePath();
      context.fill();
    }
  }
  context.restore();
}
