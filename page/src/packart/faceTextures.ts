// The pictures that feed the three-dimensional packs: square face textures
// (the 104 × 150 face stretched over the square; the shader samples surface
// coordinates, which undoes the stretch on the pillow) and the still
// picture of a pack's front where WebGL is missing. The pictures carry
// translated pack names: the still pictures are emptied on every language
// change, while the big faces keep, beside each finished face, the rows of
// its art under the texts, so a new language redraws only those bands.

import { lruGet, lruPut } from "../portrait/lru";
import { shellHooks } from "../shell/hooks";
import { packEnv } from "./env";
import { designHeight, drawPackFace, paintPackFace, type TextReach } from "./faces";

/** PackKey → [front, back] 1024 × 1024 face canvases; least recently used first. */
export const faceCanvasCache = new Map<string, [HTMLCanvasElement, HTMLCanvasElement]>();
/** PackKey → PNG data URL of a 312 × 450 front; the first stored goes first (reads do not refresh). */
export const packImageCache = new Map<string, string>();

export const faceTextureSize = 1024;
export const miniFaceTextureSize = 512;

export function faceCacheCapacity(): number {
  return packEnv.touch ? 4 : 6;
}

export function imageCacheCapacity(): number {
  return packEnv.touch ? 18 : 36;
}

/**
 * The rows of a face that hold its texts, in design units, [top, bottom):
 * on the front the count badge and the title, on the back the name. Only
 * these bands change with the language.
 */
export const textBands: Readonly<Record<"front" | "back", readonly (readonly [number, number])[]>> = Object.freeze({
  front: Object.freeze([Object.freeze([10, 34] as const), Object.freeze([90, 122] as const)]),
  back: Object.freeze([Object.freeze([60, 96] as const)]),
});

/**
 * How far (design units) a text must stay inside its band. The square's
 * rows drawn again reach half of it beyond the texts, which covers every
 * row whose resampling reads a text's row, and stay half of it inside the
 * band, so every row they read lies in the band.
 */
export const bandMargin = 2;

/** What a kept face knows about itself to take another language by its bands. */
interface FaceLayers {
  key: string;
  back: boolean;
  /** The language its texts are in. */
  language: string;
  /** The scratch's rows of each band holding the art alone; null where the canvas cannot be drawn. */
  strips: (HTMLCanvasElement | null)[];
  /** Its texts stayed within their bands (else a new language draws the whole face again). */
  fits: boolean;
  /** Counts every redraw of the canvas. */
  version: number;
  /** The square's rows the last redraw wrote, or null when it drew the whole face. */
  rows: [number, number][] | null;
}

const faceLayers = new WeakMap<HTMLCanvasElement, FaceLayers>();

/** One scratch canvas per square size, kept between draws (a new canvas costs more than a face). */
const scratches = new Map<number, HTMLCanvasElement>();

/** The scratch canvas for squares of `size`; with `clear`, emptied first, as a new canvas would be. */
function scratchFor(size: number, clear: boolean): HTMLCanvasElement {
  let scratch = scratches.get(size);
  if (!scratch) {
    scratch = packEnv.createCanvas();
    scratches.set(size, scratch);
  }
  const width = Math.round(0.8125 * size);
  const height = Math.round(1.171875 * size);
  if (scratch.width !== width || scratch.height !== height) {
    scratch.width = width;
    scratch.height = height;
  } else if (clear) {
    const context = scratch.getContext("2d");
    context?.setTransform(1, 0, 0, 1, 0, 0);
    context?.clearRect(0, 0, width, height);
  }
  return scratch;
}

/** Bytes held by the kept scratch canvases and by the art rows kept beside the big faces. */
export function faceLayerBytes(): number {
  let bytes = 0;
  for (const scratch of scratches.values()) bytes += 4 * scratch.width * scratch.height;
  for (const pair of faceCanvasCache.values()) {
    for (const canvas of pair) {
      for (const strip of faceLayers.get(canvas)?.strips ?? []) bytes += strip ? 4 * strip.width * strip.height : 0;
    }
  }
  return bytes;
}

/** Stretches the scratch over the square: all of it, or only the given rows of the square. */
function stretchScratch(scratch: HTMLCanvasElement, canvas: HTMLCanvasElement, rows: [number, number][] | null): void {
  const context = canvas.getContext("2d");
  if (!context) return;
  const w = canvas.width;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = "high";
  if (!rows) {
    context.clearRect(0, 0, w, canvas.height);
    context.drawImage(scratch, 0, 0, w, canvas.height);
    return;
  }
  for (const [top, bottom] of rows) {
    context.save();
    context.beginPath();
    context.rect(0, top, w, bottom - top);
    context.clip();
    context.clearRect(0, top, w, bottom - top);
    context.drawImage(scratch, 0, 0, w, canvas.height);
    context.restore();
  }
}

/** The scratch rows [top, bottom) of a band at this scratch's scale. */
function scratchRows(scratch: HTMLCanvasElement, band: readonly [number, number]): [number, number] {
  const k = scratch.height / designHeight;
  return [Math.round(band[0] * k), Math.round(band[1] * k)];
}

/**
 * The square's rows that a redraw of one band writes: those whose sample
 * point lies at least half the margin inside the band's scratch rows.
 */
export function squareRows(squareHeight: number, scratchHeight: number, band: readonly [number, number]): [number, number] {
  const k = scratchHeight / designHeight;
  const inset = (bandMargin / 2) * k;
  const r = squareHeight / scratchHeight;
  const first = (y: number) => Math.max(0, Math.min(squareHeight, Math.ceil((y + 0.5) * r - 0.5)));
  return [first(band[0] * k + inset), first(band[1] * k - inset)];
}

/** True when every text's rows keep the margin inside one of the face's bands. */
export function textsFit(reach: TextReach, back: boolean): boolean {
  const bands = back ? textBands.back : textBands.front;
  return reach.every(([top, bottom]) =>
    bands.some(([from, to]) => top >= from + bandMargin && bottom <= to - bandMargin),
  );
}

/** A copy of some rows of the scratch on a canvas of their own. */
function copyRows(scratch: HTMLCanvasElement, rows: [number, number]): HTMLCanvasElement | null {
  const strip = packEnv.createCanvas();
  strip.width = scratch.width;
  strip.height = rows[1] - rows[0];
  const context = strip.getContext("2d");
  if (!context) return null;
  context.drawImage(scratch, 0, -rows[0]);
  return strip;
}

/** Puts kept rows back on the scratch at `top`, replacing what was there. */
function restoreRows(scratch: HTMLCanvasElement, strip: HTMLCanvasElement, top: number): void {
  const context = scratch.getContext("2d");
  if (!context) return;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, top, strip.width, strip.height);
  context.drawImage(strip, 0, top);
}

/**
 * Draws the front (back false) or back face of a pack into a square canvas:
 * painted without its flat globe (the shader draws the earth) on a scratch
 * canvas in the face's proportion, then stretched over the square. With
 * `layered`, the art's rows under the texts are kept beside the canvas, so
 * that `refreshFaceTexts` can put the texts of another language on it.
 */
export function drawFaceTexture(canvas: HTMLCanvasElement, back: boolean, key: string, layered = false): void {
  const scratch = scratchFor(canvas.width, true);
  if (!layered) {
    // Saved and restored around, so the next face starts from the state a new canvas has.
    const context = scratch.getContext("2d");
    context?.save();
    drawPackFace(scratch, back, false, key);
    context?.restore();
    stretchScratch(scratch, canvas, null);
    faceLayers.delete(canvas);
    return;
  }
  paintPackFace(scratch, back, false, key, "art");
  const bands = back ? textBands.back : textBands.front;
  const strips = bands.map((band) => copyRows(scratch, scratchRows(scratch, band)));
  const reach = paintPackFace(scratch, back, false, key, "texts");
  stretchScratch(scratch, canvas, null);
  faceLayers.set(canvas, {
    key,
    back,
    language: shellHooks.currentLanguage(),
    strips,
    fits: textsFit(reach, back),
    version: (faceLayers.get(canvas)?.version ?? 0) + 1,
    rows: null,
  });
}

/**
 * Brings a kept face's texts into the current language: the art's rows
 * under each band go back on the scratch, the texts are painted over them,
 * and only the square's rows of those bands are stretched again. A face
 * whose texts (old or new) leave their bands, or that has no kept rows, is
 * drawn whole. The face is whole in one language or the other at every
 * moment: nothing is drawn until the new texts are.
 */
export function refreshFaceTexts(canvas: HTMLCanvasElement, back: boolean, key: string): void {
  const layers = faceLayers.get(canvas);
  const language = shellHooks.currentLanguage();
  if (layers && layers.key === key && layers.back === back && layers.language === language) return;
  if (!layers || layers.key !== key || layers.back !== back || !layers.fits || layers.strips.some((strip) => !strip)) {
    drawFaceTexture(canvas, back, key, true);
    return;
  }
  const scratch = scratchFor(canvas.width, false);
  const bands = back ? textBands.back : textBands.front;
  bands.forEach((band, index) => {
    restoreRows(scratch, layers.strips[index]!, scratchRows(scratch, band)[0]);
  });
  const reach = paintPackFace(scratch, back, false, key, "texts");
  if (!textsFit(reach, back)) {
    drawFaceTexture(canvas, back, key, true);
    return;
  }
  const rows = bands.map((band) => squareRows(canvas.height, scratch.height, band));
  stretchScratch(scratch, canvas, rows);
  layers.language = language;
  layers.version++;
  layers.rows = rows;
}

/** What a texture holding `version` of this canvas needs: nothing, some rows, or the whole face (null). */
export function faceRowsSince(canvas: HTMLCanvasElement, version: number): [number, number][] | null {
  const layers = faceLayers.get(canvas);
  if (!layers) return null;
  if (version === layers.version) return [];
  return version === layers.version - 1 ? layers.rows : null;
}

/** The redraw count of a canvas (0 for one that is not a kept face). */
export function faceVersion(canvas: HTMLCanvasElement): number {
  return faceLayers.get(canvas)?.version ?? 0;
}

function squareCanvas(size: number): HTMLCanvasElement {
  const canvas = packEnv.createCanvas();
  canvas.width = size;
  canvas.height = size;
  return canvas;
}

/** Draws both faces of a pack into two new square canvases of `size` (kept layered: see `drawFaceTexture`). */
export function drawFacePair(key: string, size: number, layered = false): [HTMLCanvasElement, HTMLCanvasElement] {
  const front = squareCanvas(size);
  drawFaceTexture(front, false, key, layered);
  const back = squareCanvas(size);
  drawFaceTexture(back, true, key, layered);
  return [front, back];
}

/** True when the pack's kept faces exist and carry the current language's texts. */
export function faceCanvasesCurrent(key: string): boolean {
  const pair = faceCanvasCache.get(key);
  const language = shellHooks.currentLanguage();
  return pair !== undefined && pair.every((canvas) => faceLayers.get(canvas)?.language === language);
}

/**
 * The 1024 × 1024 faces of a pack in the current language, drawn once and
 * shared by the big pack, the preloader and the layers; after a language
 * change the kept faces take the new texts in their bands.
 */
export function packFaceCanvases(key: string): [HTMLCanvasElement, HTMLCanvasElement] {
  const cached = lruGet(faceCanvasCache, key);
  if (cached) {
    refreshFaceTexts(cached[0], false, key);
    refreshFaceTexts(cached[1], true, key);
    return cached;
  }
  return lruPut(faceCanvasCache, key, drawFacePair(key, faceTextureSize, true), faceCacheCapacity());
}

/** A PNG data URL of the pack's front with its flat globe, 312 × 450 (three times the design size). */
export function packImageUrl(key: string): string {
  const cached = packImageCache.get(key);
  if (cached !== undefined) return cached;
  const canvas = packEnv.createCanvas();
  canvas.width = 312;
  canvas.height = 450;
  drawPackFace(canvas, false, true, key);
  return lruPut(packImageCache, key, canvas.toDataURL("image/png"), imageCacheCapacity());
}
