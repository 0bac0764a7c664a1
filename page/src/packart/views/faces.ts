// The printed faces of every pack: from the pack key alone, how a pack looks
// (family, base id and foil), and both faces composed on a 2D canvas —
// ground, bands and frames, emblem, the globe of the globe packs, the
// translated name fitted into its plate, the card-count badge and the row of
// rarity chips. Faces are drawn in a design space 104 units wide and 150
// high, scaled uniformly onto the canvas.

import { cardCountText, type PackRecord, packCountOf, packIdOf, packOfKey, packTierKeys } from "../../draw/catalogue";
import { currentLanguage } from "../../i18n/records";
import { translate as translateText } from "../../i18n/translate";
import { fillSpacedText, rgbaOf, spacesLetters } from "../../lib/views/canvas";
import { defaultGlobeLongitude, drawGlobe } from "../../portrait/views/earth";
import { canvasFontFamilies } from "../../shell/views/gameFont";
import {
  type FoilName,
  foilBackground,
  foilPalettes,
  gradientBackground,
  nebulaBackground,
  shadeHex,
  symbolBackground,
} from "./backgrounds";
import {
  drawEraEmblem,
  drawFamousEmblem,
  drawJewelEmblem,
  drawNationEmblem,
  emblemColours,
  roundedRectPath,
  symbolEmblem,
} from "./emblems";

export const designWidth = 104;
export const designHeight = 150;

export type PackFamily = "famous" | "symbol" | "nation" | "era" | "jewel" | "globe";

export interface PackDescriptor {
  /** The pack id: the key's text before its first ":". */
  name: string;
  /** The id without a trailing "Rare" (a twin draws as its country); "superRare" keeps its name. */
  base: string;
  /** The catalogue record (the base pack's for an id the catalogue lacks). */
  kind: PackRecord;
  family: PackFamily;
  foil: FoilName | null;
}

export interface EraColours {
  readonly top: string;
  readonly bottom: string;
  readonly emblem: string;
}

export const eraColours: Readonly<Record<string, EraColours>> = Object.freeze({
  ancient: Object.freeze({ top: "#6a4124", bottom: "#2b170c", emblem: "#f0c987" }),
  antiquity: Object.freeze({ top: "#147078", bottom: "#082e34", emblem: "#f4ead0" }),
  medieval: Object.freeze({ top: "#6e1d3a", bottom: "#2a0a18", emblem: "#efd2a6" }),
  earlymodern: Object.freeze({ top: "#27497a", bottom: "#0c1c36", emblem: "#f3e3bd" }),
  modern: Object.freeze({ top: "#1d4a5c", bottom: "#08202a", emblem: "#8fecf6" }),
});

export interface ChipColours {
  readonly edge: string;
  readonly middle: string;
  readonly text: string;
}

export const chipColours: Readonly<Record<string, ChipColours>> = Object.freeze({
  N: Object.freeze({ edge: "#d9d1c1", middle: "#f3ede1", text: "#5a5046" }),
  R: Object.freeze({ edge: "#1d4590", middle: "#4a86e6", text: "#eef6ff" }),
  SR: Object.freeze({ edge: "#4f2796", middle: "#9c6cf0", text: "#f8efff" }),
  SSR: Object.freeze({ edge: "#a86c0d", middle: "#f6d470", text: "#3a2500" }),
});

export const urChipStops: readonly string[] = Object.freeze([
  "#ff3d7f",
  "#ff9f0a",
  "#f5c400",
  "#18c98f",
  "#2f9bff",
  "#a855f7",
]);
export const urChipText = "#ffffff";

const symbolPacks = new Set(["past", "namesake"]);
const jewelPacks = new Set(["superRare", "mega", "gold"]);

/** How the pack of a key looks: family, base id and foil. */
export function packDescriptor(key: string): PackDescriptor {
  const name = packIdOf(key);
  const base = name !== "superRare" && name.endsWith("Rare") ? name.slice(0, -"Rare".length) : name;
  const kind = packOfKey(key);
  let family: PackFamily;
  if (kind.famous) family = "famous";
  else if (symbolPacks.has(name)) family = "symbol";
  else if (Object.hasOwn(emblemColours, base)) family = "nation";
  else if (Object.hasOwn(eraColours, base)) family = "era";
  else if (jewelPacks.has(name)) family = "jewel";
  else family = "globe";
  let foil: FoilName | null = null;
  if (kind.famous) foil = kind.shelf === "gold" ? "gold" : "purple";
  else if (name === "gold") foil = "gold";
  else if (name === "superRare" || name === "mega") foil = "purple";
  else if (kind.shelf === "blue") foil = "blue";
  return { name, base, kind, family, foil };
}

/** The pack shader's globe control: bulge without earth, bulge with the turning earth, or a flat front. */
export function packGlobeSpin(key: string): number {
  const family = packDescriptor(key).family;
  if (family === "symbol") return -999;
  if (family === "globe") return -99;
  return -2000;
}

const fontOf = (size: number) => "750 " + String(size) + "px " + canvasFontFamilies(currentLanguage) + ",sans-serif";

const translate = (text: string) => translateText(text);

/** The row of rarity chips centred on (x, y). */
export function rarityChips(
  context: CanvasRenderingContext2D,
  x: number,
  y: number,
  keys: readonly string[],
  scale: number,
): void {
  const margin = 1.3 * scale;
  const gap = 1.4 * scale;
  const height = 4.8 * scale;
  context.font = fontOf(3.3 * scale);
  const widths = keys.map((key) => context.measureText(key).width + 2 * margin);
  let total = gap * (keys.length - 1);
  for (const width of widths) total += width;
  let left = x - total / 2;
  keys.forEach((key, index) => {
    const width = widths[index]!;
    const shade = context.createLinearGradient(left, 0, left + width, 0);
    const colours = chipColours[key];
    if (colours) {
      shade.addColorStop(0, colours.edge);
      shade.addColorStop(0.5, colours.middle);
      shade.addColorStop(1, colours.edge);
    } else {
      urChipStops.forEach((colour, stop) => {
        shade.addColorStop(stop / 5, colour);
      });
    }
    context.fillStyle = shade;
    roundedRectPath(context, left, y - height / 2, width, height, 1);
    context.fill();
    context.fillStyle = colours ? colours.text : urChipText;
    context.textAlign = "center";
    context.textBaseline = "middle";
    context.fillText(key, left + width / 2, y + 0.2);
    left += width + gap;
  });
  context.textAlign = "left";
  context.textBaseline = "alphabetic";
}

const famousTitleWidth = 84;

/**
 * The rows one face's texts cover, in design units: one [top, bottom] per
 * text with its plate (title or name, count badge). A face whose texts stay
 * within their bands can take a new language by redrawing those bands alone.
 */
export type TextReach = [top: number, bottom: number][];

/** The rows a run of text covers when drawn at `baseline` in the context's font and baseline mode. */
function textRows(context: CanvasRenderingContext2D, text: string, baseline: number): [number, number] {
  const metrics = context.measureText(text);
  const size = Number(/([\d.]+)px/.exec(context.font)?.[1] ?? 10);
  // Engines without glyph bounds: a generous em box around the baseline.
  const ascent = metrics.actualBoundingBoxAscent ?? 1.2 * size;
  const descent = metrics.actualBoundingBoxDescent ?? 0.6 * size;
  return [baseline - ascent, baseline + descent];
}

/** Widens the last reach of `reach` (when given) to take in [top, bottom]. */
function reachAlso(reach: TextReach | null, rows: readonly [number, number]): void {
  const last = reach?.[reach.length - 1];
  if (!last) return;
  last[0] = Math.min(last[0], rows[0]);
  last[1] = Math.max(last[1], rows[1]);
}

/** The title of a famous pack: split into two lines when that helps, shrunk to 84 units when still wider. */
export function drawFamousTitle(
  context: CanvasRenderingContext2D,
  text: string,
  colour: string,
  back: boolean,
  reach: TextReach | null = null,
): void {
  let size = 8.5;
  context.font = fontOf(size);
  const width = (line: string) => context.measureText(line).width;
  let lines = [text];
  // A no-break space holds two words together ("danh\u00a0nhân"): only other white space splits.
  const words = text.split(/[^\S\u00a0\u2007\u202f]+/).filter((word) => word.length > 0);
  if (width(text) > famousTitleWidth && words.length >= 2) {
    let best: string[] | null = null;
    let bestWidth = Infinity;
    for (let m = 1; m < words.length; m++) {
      const first = words.slice(0, m).join(" ");
      const second = words.slice(m).join(" ");
      const wider = Math.max(width(first), width(second));
      if (wider < bestWidth) {
        bestWidth = wider;
        best = [first, second];
      }
    }
    lines = best!;
  }
  const widest = Math.max(...lines.map(width));
  if (widest > famousTitleWidth) size = (8.5 * famousTitleWidth) / widest;
  if (!back) {
    const plate = Math.min(widest, famousTitleWidth) + 10;
    roundedRectPath(context, 52 - plate / 2, 96, plate, 21, 4);
    reachAlso(reach, [96, 117]);
    context.fillStyle = rgbaOf(colour, 0.93);
    context.fill();
    context.strokeStyle = "#ffffffbf";
    context.lineWidth = 0.5;
    context.stroke();
  }
  context.font = fontOf(size);
  context.textAlign = "center";
  context.textBaseline = "middle";
  context.fillStyle = back ? colour : "#ffffff";
  const centre = back ? 77 : 106;
  lines.forEach((line, i) => {
    const middle = centre + (i - (lines.length - 1) / 2) * 10;
    context.fillText(line, 52, middle);
    if (reach) reachAlso(reach, textRows(context, line, middle));
  });
  context.textAlign = "left";
  context.textBaseline = "alphabetic";
}

/** Where the plain title's fitting ended: the size, the letter gap and the run's width. */
export interface TitleFit {
  size: number;
  gap: number;
  width: number;
}

const plainTitleWidth = 86;

/** Fits a plain title: a starting size and gap by length, then shrinking (gap 0) while wider than 86 and above 5. */
export function fitPlainTitle(context: CanvasRenderingContext2D, text: string): TitleFit {
  const k = Array.from(text).length;
  let size = k <= 3 ? 12 : k === 4 ? 10.5 : k === 5 ? 9 : 7.6;
  let gap = !spacesLetters(text) ? 0 : k <= 3 ? 1.4 : 0.5;
  context.font = fontOf(size);
  let width = context.measureText(text).width + (k - 1) * gap;
  while (width > plainTitleWidth && size > 5) {
    size *= 0.92;
    gap = 0;
    context.font = fontOf(size);
    width = context.measureText(text).width;
  }
  return { size, gap, width };
}

function plainTitle(
  context: CanvasRenderingContext2D,
  text: string,
  deep: string | null,
  reach: TextReach | null,
): void {
  const { size, gap, width } = fitPlainTitle(context, text);
  roundedRectPath(context, 52 - width / 2 - 5, 100, width + 10, 15, 3);
  reachAlso(reach, [100, 115]);
  context.fillStyle = deep ? rgbaOf(deep, 0.86) : "rgba(6,6,26,.5)";
  context.fill();
  if (deep) {
    context.strokeStyle = "rgba(255,255,255,.75)";
    context.lineWidth = 0.4;
    context.stroke();
  }
  context.fillStyle = "#ffffff";
  context.textAlign = "left";
  let x = 52 - width / 2;
  const baseline = 107.5 + 0.36 * size;
  if (reach) reachAlso(reach, textRows(context, text, baseline));
  if (!spacesLetters(text)) {
    context.fillText(text, x, baseline);
    return;
  }
  for (const character of Array.from(text)) {
    context.fillText(character, x, baseline);
    x += context.measureText(character).width + gap;
  }
}

/** The count tag's plate on a front, in design units: its left, top, right and bottom edges. */
export type TagBox = readonly [left: number, top: number, right: number, bottom: number];

/** The card-count badge at the upper right; it grows leftwards from x 98. Returns its plate. */
function countBadge(
  context: CanvasRenderingContext2D,
  count: number,
  deep: string | null,
  reach: TextReach | null,
): TagBox {
  const text = translate(cardCountText(count));
  context.font = fontOf(7);
  const w = context.measureText(text).width + 6;
  const plate: TagBox = [98 - w, 17, 98, 27.5];
  const [left, top, , bottom] = plate;
  roundedRectPath(context, left, top, w, bottom - top, 2.4);
  reachAlso(reach, [top, bottom]);
  context.fillStyle = "#ffffff";
  context.fill();
  context.fillStyle = deep ?? "#1a1830";
  context.textAlign = "left";
  context.fillText(text, 101 - w, 25);
  if (reach) reachAlso(reach, textRows(context, text, 25));
  return plate;
}

/** What drawPackFace needs of a canvas. */
export interface FaceCanvas {
  width: number;
  height: number;
  getContext(kind: "2d"): CanvasRenderingContext2D | null;
}

/** The globe's centre and radius on a face, in design units. */
export const faceGlobe = Object.freeze({ x: 52, y: 64.6, r: 23.9 });

/**
 * Draws the whole front (back false) or back face of a pack key over the
 * canvas. `withGlobe` paints the earth on a globe-family front (textures for
 * the 3D pack leave it to the pack shader).
 */
export function drawPackFace(canvas: FaceCanvas, back: boolean, withGlobe: boolean, key: string): void {
  paintPackFace(canvas, back, withGlobe, key, "all");
}

/**
 * The parts of a face: its art (everything that reads the same in every
 * language: ground, bands, frames, emblem, globe, rarity chips), its texts
 * (the translated name with its plate, the count badge), or all of it.
 */
export type FaceLayer = "all" | "art" | "texts";

/** Where a face's texts went: the rows each covers, and the count tag's plate (null where none was painted). */
export interface PaintedTexts {
  reach: TextReach;
  tag: TagBox | null;
}

/**
 * Paints one layer of a face over the canvas (`drawPackFace` paints all of
 * it, in the same order). The art alone and the texts alone are painted
 * inside a saved context state, so a canvas that is painted again and again
 * starts each pass from the same state. Returns where the texts went (none
 * for the art alone).
 */
export function paintPackFace(
  canvas: FaceCanvas,
  back: boolean,
  withGlobe: boolean,
  key: string,
  layer: FaceLayer,
): PaintedTexts {
  const reach: TextReach = [];
  const context = canvas.getContext("2d");
  if (!context) return { reach, tag: null };
  if (layer !== "all") context.save();
  const tag = paintLayers(context, canvas.width / designWidth, back, withGlobe, key, layer, reach);
  if (layer !== "all") context.restore();
  return { reach, tag };
}

function paintLayers(
  context: CanvasRenderingContext2D,
  s: number,
  back: boolean,
  withGlobe: boolean,
  key: string,
  layer: FaceLayer,
  reach: TextReach,
): TagBox | null {
  const descriptor = packDescriptor(key);
  const { kind, family, foil } = descriptor;
  const art = layer !== "texts";
  const texts = layer !== "art";
  context.setTransform(s, 0, 0, s, 0, 0);
  const seed = back ? 11 : 7;
  const deep = foil ? foilPalettes[foil].deep : null;
  const lineColour = deep ? "rgba(255,255,255,.9)" : "rgba(225,232,255,.7)";
  if (art) paintGround(context, descriptor, seed, deep, lineColour);
  context.textBaseline = "alphabetic";

  const name = texts ? translate(kind.name) : "";
  if (back) {
    if (art && !deep) {
      context.strokeStyle = lineColour;
      context.lineWidth = 0.35;
      context.strokeRect(8, 24, 88, 104);
    }
    if (!texts) return null;
    reach.push([Infinity, -Infinity]);
    if (family === "famous") {
      drawFamousTitle(context, name, deep!, true, reach);
    } else {
      context.font = fontOf(7);
      context.fillStyle = deep ?? "#ffffff";
      fillSpacedText(context, name, 52, 78, 2);
      reachAlso(reach, textRows(context, name, 78));
    }
    return null;
  }

  if (art) paintFrontArt(context, descriptor, withGlobe, s, deep);
  let tag: TagBox | null = null;
  if (texts) {
    reach.push([Infinity, -Infinity]);
    if (family === "famous") drawFamousTitle(context, name, deep!, false, reach);
    else plainTitle(context, name, deep, reach);
    reach.push([Infinity, -Infinity]);
    tag = countBadge(context, packCountOf(key), deep, reach);
  }
  if (art) rarityChips(context, 52, 123.5, packTierKeys(key), family === "famous" ? 1.65 : 1);
  return tag;
}

/** Ground, top and bottom bands and the foil frame of either face. */
function paintGround(
  context: CanvasRenderingContext2D,
  descriptor: PackDescriptor,
  seed: number,
  deep: string | null,
  lineColour: string,
): void {
  const { family, foil } = descriptor;
  const w = designWidth;
  const h = designHeight;
  if (foil) foilBackground(context, w, h, foil, seed);
  else if (family === "symbol") symbolBackground(context, w, h, descriptor.name);
  else if (family === "nation") {
    const ground = emblemColours[descriptor.base]!.ground;
    gradientBackground(context, w, h, ground, shadeHex(ground, -0.32));
  } else if (family === "era") {
    const era = eraColours[descriptor.base]!;
    gradientBackground(context, w, h, era.top, era.bottom);
  } else nebulaBackground(context, w, h, seed);

  context.fillStyle = deep ? rgbaOf(deep, 0.62) : "rgba(4,5,24,.4)";
  context.fillRect(0, 0, w, 13);
  context.fillRect(0, 137, w, 13);
  context.fillStyle = lineColour;
  context.fillRect(0, 13, w, 0.35);
  context.fillRect(0, 136.65, w, 0.35);

  if (deep) {
    context.strokeStyle = "rgba(255,255,255,.85)";
    context.lineWidth = 0.9;
    context.strokeRect(4.5, 17.5, 95, 115);
    context.strokeStyle = rgbaOf(deep, 0.5);
    context.lineWidth = 0.35;
    context.strokeRect(6.3, 19.3, 91.4, 111.4);
  }
}

/** The front's emblem, or the globe's glow and ring (and with `withGlobe` the earth itself). */
function paintFrontArt(
  context: CanvasRenderingContext2D,
  descriptor: PackDescriptor,
  withGlobe: boolean,
  s: number,
  deep: string | null,
): void {
  const { kind, family } = descriptor;
  if (family === "symbol") symbolEmblem(context, descriptor.name);
  else if (family === "nation") drawNationEmblem(context, descriptor);
  else if (family === "era") drawEraEmblem(context, descriptor.base, eraColours[descriptor.base]!.emblem);
  else if (family === "jewel") drawJewelEmblem(context, descriptor.name);
  else if (family === "famous") drawFamousEmblem(context, kind);
  else {
    const glow = context.createRadialGradient(faceGlobe.x, faceGlobe.y, 22, faceGlobe.x, faceGlobe.y, 32);
    glow.addColorStop(0, "rgba(120,190,255,.6)");
    glow.addColorStop(1, "rgba(120,190,255,0)");
    context.fillStyle = glow;
    context.fillRect(0, 20, 104, 100);
    if (deep) {
      context.beginPath();
      context.arc(faceGlobe.x, faceGlobe.y, 26.5, 0, Math.PI * 2);
      context.fillStyle = "#0a1638";
      context.fill();
      context.strokeStyle = "#ffffff";
      context.lineWidth = 1.2;
      context.stroke();
    }
  }

  if (family === "globe" && withGlobe) {
    context.setTransform(1, 0, 0, 1, 0, 0);
    drawGlobe(context, faceGlobe.x * s, faceGlobe.y * s, faceGlobe.r * s, defaultGlobeLongitude);
    context.setTransform(s, 0, 0, s, 0, 0);
  }
}
