// The pictures that feed the three-dimensional packs: square face textures
// (the 104 × 150 face stretched over the square; the shader samples surface
// coordinates, which undoes the stretch on the pillow) and the still
// picture of a pack's front where WebGL is missing. The pictures carry
// translated pack names: the still pictures are emptied on every language
// change, while the big faces are kept and drawn again over their own
// canvases when next used in another language.

import { lruGet, lruPut } from "../portrait/lru";
import { shellHooks } from "../shell/hooks";
import { packEnv } from "./env";
import { drawPackFace } from "./faces";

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

/** What a kept face knows about itself: the language of its texts and how often it was drawn. */
interface FaceState {
  key: string;
  back: boolean;
  /** The language its texts are in. */
  language: string;
  /** Counts every drawing of the canvas. */
  version: number;
}

const faceStates = new WeakMap<HTMLCanvasElement, FaceState>();

/** One scratch canvas per square size, kept between draws: a new canvas costs more than drawing a face. */
const scratches = new Map<number, HTMLCanvasElement>();

/** The scratch canvas for squares of `size`, emptied, as a new canvas would be. */
function scratchFor(size: number): HTMLCanvasElement {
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
  } else {
    const context = scratch.getContext("2d");
    context?.setTransform(1, 0, 0, 1, 0, 0);
    context?.clearRect(0, 0, width, height);
  }
  return scratch;
}

/** Bytes held by the kept scratch canvases (one per face size in use). */
export function scratchBytes(): number {
  let bytes = 0;
  for (const scratch of scratches.values()) bytes += 4 * scratch.width * scratch.height;
  return bytes;
}

/**
 * Draws the front (back false) or back face of a pack into a square canvas:
 * painted without its flat globe (the shader draws the earth) on a scratch
 * canvas in the face's proportion, then stretched over the square.
 */
export function drawFaceTexture(canvas: HTMLCanvasElement, back: boolean, key: string): void {
  const scratch = scratchFor(canvas.width);
  // Saved and restored around, so the next face starts from the state a new canvas has.
  const scratchContext = scratch.getContext("2d");
  scratchContext?.save();
  drawPackFace(scratch, back, false, key);
  scratchContext?.restore();
  const context = canvas.getContext("2d");
  if (context) {
    const w = canvas.width;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, w, canvas.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = "high";
    context.drawImage(scratch, 0, 0, w, canvas.height);
  }
  faceStates.set(canvas, {
    key,
    back,
    language: shellHooks.currentLanguage(),
    version: (faceStates.get(canvas)?.version ?? 0) + 1,
  });
}

/**
 * Brings a kept face into the current language: drawn again over the same
 * canvas (no new canvas), only when its texts are in another language. The
 * canvas holds the whole face in one language or the other at every moment.
 */
export function refreshFaceTexts(canvas: HTMLCanvasElement, back: boolean, key: string): void {
  const state = faceStates.get(canvas);
  if (state && state.key === key && state.back === back && state.language === shellHooks.currentLanguage()) return;
  drawFaceTexture(canvas, back, key);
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

/** Draws both faces of a pack into two new square canvases of `size`. */
export function drawFacePair(key: string, size: number): [HTMLCanvasElement, HTMLCanvasElement] {
  const front = squareCanvas(size);
  drawFaceTexture(front, false, key);
  const back = squareCanvas(size);
  drawFaceTexture(back, true, key);
  return [front, back];
}

/** True when the pack's kept faces exist and carry the current language's texts. */
export function faceCanvasesCurrent(key: string): boolean {
  const pair = faceCanvasCache.get(key);
  const language = shellHooks.currentLanguage();
  return pair?.every((canvas) => faceStates.get(canvas)?.language === language) === true;
}

/**
 * The 1024 × 1024 faces of a pack in the current language, drawn once and
 * shared by the big pack, the preloader and the layers; after a language
 * change the kept faces are drawn again over their own canvases.
 */
export function packFaceCanvases(key: string): [HTMLCanvasElement, HTMLCanvasElement] {
  const cached = lruGet(faceCanvasCache, key);
  if (cached) {
    refreshFaceTexts(cached[0], false, key);
    refreshFaceTexts(cached[1], true, key);
    return cached;
  }
  return lruPut(faceCanvasCache, key, drawFacePair(key, faceTextureSize), faceCacheCapacity());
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
