// The pictures that feed the three-dimensional packs: square face textures
// (the 104 × 150 face stretched over the square; the shader samples surface
// coordinates, which undoes the stretch on the pillow) and the still
// picture of a pack's front where WebGL is missing. The pictures carry
// translated pack names: the still pictures are emptied on every language
// change, while the big faces are kept and take another language by their
// text bands alone: beside each face lie the rows of its art under the
// texts, and only those rows are painted and stretched again.

import { currentLanguage } from "../../i18n/records";
import { lruGet, lruPut } from "../../lib/lru";
import { designHeight, designWidth, drawPackFace, paintPackFace, type TagBox, type TextReach } from "./faces";
import { packEnv } from "./packEnvironment";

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

/** What a kept face knows about itself: the language of its texts, how often it was drawn, and its bands. */
interface FaceState {
  key: string;
  back: boolean;
  /** The language its texts are in. */
  language: string;
  /** Counts every drawing of the canvas, whole or by bands. */
  version: number;
  /** A layered face's art rows under each band (null where they could not be copied); null for a plain face. */
  strips: (HTMLCanvasElement | null)[] | null;
  /** Its texts kept the margin inside their bands (else another language draws the whole face again). */
  fits: boolean;
  /** The square's rows the last drawing wrote, or null when it drew the whole face. */
  rows: [number, number][] | null;
  /** The count tag's plate as last painted, in design units (null on a back). */
  tag: TagBox | null;
}

const faceStates = new WeakMap<HTMLCanvasElement, FaceState>();

/** Notes a whole face just drawn on the canvas: its key, side, language, bands and tag, and one more drawing. */
function noteFaceDrawn(
  canvas: HTMLCanvasElement,
  key: string,
  back: boolean,
  language: string,
  strips: FaceState["strips"],
  fits: boolean,
  tag: TagBox | null,
): void {
  const version = (faceStates.get(canvas)?.version ?? 0) + 1;
  faceStates.set(canvas, { key, back, language, version, strips, fits, rows: null, tag });
}

/**
 * One scratch canvas per square size, kept between draws (a new canvas costs
 * more than drawing a face), with the language whose texts it paints. Another
 * language gets a new scratch: a 2D context keeps the shaping of the words it
 * drew, so after "1 कार्ड" (whose "1" Chromium sets in the Devanagari fallback
 * font) the same context would draw the "1" of "1 card" in that font too,
 * where a new canvas draws it in the game's font.
 */
const scratches = new Map<number, { canvas: HTMLCanvasElement; language: string }>();

/** The scratch canvas for squares of `size` painting texts in `language`; with `clear`, empty, as a new canvas is. */
function scratchFor(size: number, language: string, clear: boolean): HTMLCanvasElement {
  const kept = scratches.get(size);
  const width = Math.round(0.8125 * size);
  const height = Math.round(1.171875 * size);
  if (!kept || kept.language !== language) {
    const canvas = packEnv.createCanvas();
    canvas.width = width;
    canvas.height = height;
    scratches.set(size, { canvas, language });
    return canvas;
  }
  const scratch = kept.canvas;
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
  for (const { canvas } of scratches.values()) bytes += 4 * canvas.width * canvas.height;
  for (const pair of faceCanvasCache.values()) {
    for (const canvas of pair) {
      for (const strip of faceStates.get(canvas)?.strips ?? []) bytes += strip ? 4 * strip.width * strip.height : 0;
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

const bandsOf = (back: boolean) => (back ? textBands.back : textBands.front);

/** The scratch rows [top, bottom) of a band at this scratch's scale. */
function scratchRows(scratch: HTMLCanvasElement, band: readonly [number, number]): [number, number] {
  const k = scratch.height / designHeight;
  return [Math.round(band[0] * k), Math.round(band[1] * k)];
}

/**
 * The square's rows that a redraw of one band writes: those whose sample
 * point lies at least half the margin inside the band's scratch rows.
 */
export function squareRows(
  squareHeight: number,
  scratchHeight: number,
  band: readonly [number, number],
): [number, number] {
  const k = scratchHeight / designHeight;
  const inset = (bandMargin / 2) * k;
  const r = squareHeight / scratchHeight;
  const first = (y: number) => Math.max(0, Math.min(squareHeight, Math.ceil((y + 0.5) * r - 0.5)));
  return [first(band[0] * k + inset), first(band[1] * k - inset)];
}

/** True when every text's rows keep the margin inside one of the face's bands. */
export function textsFit(reach: TextReach, back: boolean): boolean {
  return reach.every(([top, bottom]) =>
    bandsOf(back).some(([from, to]) => top >= from + bandMargin && bottom <= to - bandMargin),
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
  const language = currentLanguage;
  const scratch = scratchFor(canvas.width, language, true);
  let strips: (HTMLCanvasElement | null)[] | null = null;
  let fits = false;
  let tag: TagBox | null;
  if (layered) {
    paintPackFace(scratch, back, false, key, "art");
    strips = bandsOf(back).map((band) => copyRows(scratch, scratchRows(scratch, band)));
    const texts = paintPackFace(scratch, back, false, key, "texts");
    fits = textsFit(texts.reach, back);
    tag = texts.tag;
  } else {
    // Saved and restored around, so the next face starts from the state a new canvas has.
    const context = scratch.getContext("2d");
    context?.save();
    tag = paintPackFace(scratch, back, false, key, "all").tag;
    context?.restore();
  }
  stretchScratch(scratch, canvas, null);
  noteFaceDrawn(canvas, key, back, language, strips, fits, tag);
}

/**
 * `drawFaceTexture` (layered) in three steps, for a caller that runs one step
 * per task of the page: the art, the texts, the stretch over the square. The
 * face has a scratch canvas of its own (the kept one may serve other drawings
 * between the steps, and two faces in steps at once must not take turns
 * spoiling one scratch); when the language changes between two steps, the
 * face starts again on a new one. The canvas is written only by the last step, so it never
 * holds half a face.
 */
export function* drawFaceTextureSteps(canvas: HTMLCanvasElement, back: boolean, key: string): Generator<void, void> {
  for (;;) {
    const language = currentLanguage;
    // A new one for each try: a context keeps the shaping of the words it drew (see `scratches`).
    const scratch = packEnv.createCanvas();
    scratch.width = Math.round(0.8125 * canvas.width);
    scratch.height = Math.round(1.171875 * canvas.width);
    paintPackFace(scratch, back, false, key, "art");
    const strips = bandsOf(back).map((band) => copyRows(scratch, scratchRows(scratch, band)));
    yield;
    if (currentLanguage !== language) continue;
    const texts = paintPackFace(scratch, back, false, key, "texts");
    const fits = textsFit(texts.reach, back);
    yield;
    if (currentLanguage !== language) continue;
    stretchScratch(scratch, canvas, null);
    noteFaceDrawn(canvas, key, back, language, strips, fits, texts.tag);
    return;
  }
}

/**
 * Brings a kept face's texts into the current language, only when they are
 * in another: the art's rows under each band go back on the scratch, the
 * texts are painted over them, and only the square's rows of those bands
 * are stretched again. A face whose texts (old or new) leave their bands,
 * or that has no kept rows, is drawn whole. The canvas holds the whole face
 * in one language or the other at every moment: nothing is written to it
 * until the new texts are painted.
 */
export function refreshFaceTexts(canvas: HTMLCanvasElement, back: boolean, key: string): void {
  const state = faceStates.get(canvas);
  const language = currentLanguage;
  if (state && state.key === key && state.back === back && state.language === language) return;
  const strips = state?.key === key && state.back === back && state.fits ? state.strips : null;
  if (!state || !strips || strips.some((strip) => !strip)) {
    drawFaceTexture(canvas, back, key, true);
    return;
  }
  const scratch = scratchFor(canvas.width, language, false);
  const bands = bandsOf(back);
  bands.forEach((band, index) => {
    restoreRows(scratch, strips[index]!, scratchRows(scratch, band)[0]);
  });
  const texts = paintPackFace(scratch, back, false, key, "texts");
  if (!textsFit(texts.reach, back)) {
    drawFaceTexture(canvas, back, key, true);
    return;
  }
  const rows = bands.map((band) => squareRows(canvas.height, scratch.height, band));
  stretchScratch(scratch, canvas, rows);
  state.language = language;
  state.version++;
  state.rows = rows;
  state.tag = texts.tag;
}

/** What a texture holding `version` of this canvas needs: nothing, some rows, or the whole face (null). */
export function faceRowsSince(canvas: HTMLCanvasElement, version: number): [number, number][] | null {
  const state = faceStates.get(canvas);
  if (!state) return null;
  if (version === state.version) return [];
  return version === state.version - 1 ? state.rows : null;
}

/** A rectangle of a face texture, [left, top, right, bottom] in texture coordinates. */
export type TextureRect = readonly [number, number, number, number];

/** The empty rectangle: a face without a count tag. */
export const noTagRect: TextureRect = Object.freeze([0, 0, 0, 0] as const);

/**
 * The count tag's plate on the face last drawn on the canvas, in texture
 * coordinates (the face is stretched over the square, so a design unit is
 * 1/104 across and 1/150 down); an empty rectangle where the canvas holds a
 * back or no face. The pack shader keeps the foil's streaks off it.
 */
export function faceTagRect(canvas: TexImageSource): TextureRect {
  // Any other source (an image, a bitmap) is simply not among the faces.
  const tag = faceStates.get(canvas as HTMLCanvasElement)?.tag;
  if (!tag) return noTagRect;
  return [tag[0] / designWidth, tag[1] / designHeight, tag[2] / designWidth, tag[3] / designHeight];
}

/** The drawing count of a canvas (0 for one that is not a kept face). */
export function faceVersion(canvas: HTMLCanvasElement): number {
  return faceStates.get(canvas)?.version ?? 0;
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
  const language = currentLanguage;
  return pair?.every((canvas) => faceStates.get(canvas)?.language === language) === true;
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

/**
 * `packFaceCanvases` in steps (see `drawFaceTextureSteps`): kept faces are
 * brought to the current language at once, as there; new ones are drawn a
 * step at a time and join the cache with the last step (where the language
 * changed meanwhile, the face drawn before takes the new texts in its bands),
 * unless a pair of the pack in the current language got there first.
 */
export function* packFaceCanvasSteps(key: string): Generator<void, [HTMLCanvasElement, HTMLCanvasElement]> {
  if (faceCanvasCache.has(key)) return packFaceCanvases(key);
  const front = squareCanvas(faceTextureSize);
  yield* drawFaceTextureSteps(front, false, key);
  yield;
  const back = squareCanvas(faceTextureSize);
  yield* drawFaceTextureSteps(back, true, key);
  if (!faceCanvasesCurrent(key)) lruPut(faceCanvasCache, key, [front, back], faceCacheCapacity());
  // A face drawn before a language change takes the new texts in its bands, as a kept face does.
  return packFaceCanvases(key);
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
