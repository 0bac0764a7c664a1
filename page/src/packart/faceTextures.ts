// The pictures that feed the three-dimensional packs: square face textures
// (the 104 × 150 face stretched over the square; the shader samples surface
// coordinates, which undoes the stretch on the pillow) and the still
// picture of a pack's front where WebGL is missing. Both caches carry
// translated pack names and are emptied on every language change.

import { lruGet, lruPut } from "../portrait/lru";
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

/**
 * Draws the front (back false) or back face of a pack into a square canvas:
 * painted without its flat globe (the shader draws the earth) on a scratch
 * canvas in the face's proportion, then stretched over the square.
 */
export function drawFaceTexture(canvas: HTMLCanvasElement, back: boolean, key: string): void {
  const w = canvas.width;
  const scratch = packEnv.createCanvas();
  scratch.width = Math.round(0.8125 * w);
  scratch.height = Math.round(1.171875 * w);
  drawPackFace(scratch, back, false, key);
  const context = canvas.getContext("2d");
  if (!context) return;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, w, canvas.height);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = "high";
  context.drawImage(scratch, 0, 0, w, canvas.height);
  // Release the scratch canvas's pixels now rather than at the next collection.
  scratch.width = 1;
  scratch.height = 1;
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

/** The 1024 × 1024 faces of a pack, drawn once and shared by the big pack, the preloader and the layers. */
export function packFaceCanvases(key: string): [HTMLCanvasElement, HTMLCanvasElement] {
  const cached = lruGet(faceCanvasCache, key);
  if (cached) return cached;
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
