// Reads a gift code back from a picture: a saved share picture or a photo of
// one. The grid's black ring is found as a large, nearly square dark blob;
// the cells are sampled relative to its outer edge. Up to three working sizes
// are tried, each no larger than the image, the largest 2,400 pixels long.
//
// The scan keeps one byte of luminance and one visited mark per pixel and one
// preallocated stack of pixel indexes: no recursion, however large a blob.

import type { RgbaPixels } from "../../lib/png";
import { giftCodec } from "../codec";

/** Working sizes (the longer side), in the order they are tried. */
export const workingTargets: readonly number[] = [1400, 2400, 800];
/** A pixel is dark below this luminance. */
const darkBelow = 70;
/** The smallest ring side, in pixels, that the reader takes for a grid. */
export const smallestRing = 56;

/** A grayscale image: one luminance byte per pixel, row by row. */
export interface LumaImage {
  data: Uint8Array;
  width: number;
  height: number;
}

/** Luminance of RGBA pixels: the integer part of 0.3 R + 0.59 G + 0.11 B; alpha is ignored. */
export function lumaOf(rgba: Uint8ClampedArray | Uint8Array, width: number, height: number): LumaImage {
  const data = new Uint8Array(width * height);
  for (let p = 0, q = 0; p < data.length; p++, q += 4) {
    data[p] = Math.floor(0.3 * rgba[q]! + 0.59 * rgba[q + 1]! + 0.11 * rgba[q + 2]!);
  }
  return { data, width, height };
}

/** Mean luminance of nine points around (x, y), 0.18 cell apart; 255 when none lies inside. */
function sample(image: LumaImage, x: number, y: number, cw: number, ch: number): number {
  let sum = 0;
  let count = 0;
  for (let j = -1; j <= 1; j++) {
    const py = Math.floor(y + j * 0.18 * ch + 0.5);
    if (py < 0 || py >= image.height) continue;
    for (let i = -1; i <= 1; i++) {
      const px = Math.floor(x + i * 0.18 * cw + 0.5);
      if (px < 0 || px >= image.width) continue;
      sum += image.data[py * image.width + px]!;
      count++;
    }
  }
  return count === 0 ? 255 : sum / count;
}

interface Blob {
  left: number;
  right: number;
  top: number;
  bottom: number;
  count: number;
}

/** The 125 bits under a blob that passes the ring test, or null. */
function gridBits(image: LumaImage, blob: Blob): number[] | null {
  const w = blob.right - blob.left + 1;
  const h = blob.bottom - blob.top + 1;
  if (w < smallestRing || Math.abs(w - h) > 0.06 * w || blob.count < 0.2 * w * h) return null;
  const cw = w / 14;
  const ch = h / 14;
  let ringDark = 0;
  for (let m = 0; m < 14; m++) {
    const along = blob.left + (m + 0.5) * cw;
    const down = blob.top + (m + 0.5) * ch;
    if (sample(image, along, blob.top + ch / 2, cw, ch) < 110) ringDark++;
    if (sample(image, along, blob.bottom + 1 - ch / 2, cw, ch) < 110) ringDark++;
    if (sample(image, blob.left + cw / 2, down, cw, ch) < 110) ringDark++;
    if (sample(image, blob.right + 1 - cw / 2, down, cw, ch) < 110) ringDark++;
  }
  if (ringDark < 52) return null;
  const bits: number[] = [];
  for (let k = 0; k < 125; k++) {
    const x = blob.left + (1.5 + (k % 12)) * cw;
    const y = blob.top + (1.5 + Math.floor(k / 12)) * ch;
    bits.push(sample(image, x, y, cw, ch) < 128 ? 1 : 0);
  }
  return bits;
}

/**
 * The first code found in a grayscale image: blobs in the order of their first
 * dark pixel (row by row), each grown through its four edge neighbours; the
 * first whose cells make a code that decodes wins. Null when none does.
 */
export function findCode(image: LumaImage): string | null {
  const { data, width, height } = image;
  const total = width * height;
  const visited = new Uint8Array(total);
  const stack = new Int32Array(total);
  for (let start = 0; start < total; start++) {
    if (visited[start] || data[start]! >= darkBelow) continue;
    visited[start] = 1;
    let top = 0;
    stack[top++] = start;
    const blob: Blob = { left: width, right: -1, top: height, bottom: -1, count: 0 };
    while (top > 0) {
      const p = stack[--top]!;
      const y = (p / width) | 0;
      const x = p - y * width;
      blob.count++;
      if (x < blob.left) blob.left = x;
      if (x > blob.right) blob.right = x;
      if (y < blob.top) blob.top = y;
      if (y > blob.bottom) blob.bottom = y;
      // Each pixel is marked as it is pushed, so the stack never holds one twice.
      if (x > 0 && !visited[p - 1] && data[p - 1]! < darkBelow) {
        visited[p - 1] = 1;
        stack[top++] = p - 1;
      }
      if (x + 1 < width && !visited[p + 1] && data[p + 1]! < darkBelow) {
        visited[p + 1] = 1;
        stack[top++] = p + 1;
      }
      if (y > 0 && !visited[p - width] && data[p - width]! < darkBelow) {
        visited[p - width] = 1;
        stack[top++] = p - width;
      }
      if (y + 1 < height && !visited[p + width] && data[p + width]! < darkBelow) {
        visited[p + width] = 1;
        stack[top++] = p + width;
      }
    }
    const bits = gridBits(image, blob);
    if (!bits) continue;
    const code = giftCodec.fromBits(bits);
    if (giftCodec.decode(code)) return code;
  }
  return null;
}

/** The working sizes of an image, in the order tried, without repeating a size already tried. */
export function workingSizes(width: number, height: number): [number, number][] {
  const sizes: [number, number][] = [];
  const longer = Math.max(width, height);
  for (const target of workingTargets) {
    const scale = Math.min(1, target / longer);
    const size: [number, number] = [Math.floor(width * scale + 0.5), Math.floor(height * scale + 0.5)];
    if (size[0] > 0 && size[1] > 0 && !sizes.some(([w, h]) => w === size[0] && h === size[1])) sizes.push(size);
  }
  return sizes;
}

/** A loaded image (an <img>, a canvas or a bitmap) with its natural or plain size. */
export type PictureSource = CanvasImageSource & {
  naturalWidth?: number;
  naturalHeight?: number;
  width?: number | SVGAnimatedLength;
  height?: number | SVGAnimatedLength;
};

function sideOf(natural: number | undefined, plain: unknown): number {
  if (natural) return natural;
  return typeof plain === "number" ? plain : 0;
}

/** Draws `source` at `w` × `h` with ordinary smoothing and returns its pixels; null when the page cannot. */
function pixelsAt(source: CanvasImageSource, w: number, h: number): Uint8ClampedArray | null {
  const canvas = document.createElement("canvas");
  canvas.width = w;
  canvas.height = h;
  const g = canvas.getContext("2d", { willReadFrequently: true });
  if (!g) return null;
  g.imageSmoothingEnabled = true;
  g.drawImage(source, 0, 0, w, h);
  return g.getImageData(0, 0, w, h).data;
}

/** The first code found over the working sizes, `pixels` giving each size's RGBA pixels (null: give up). */
function codeOverSizes(
  width: number,
  height: number,
  pixels: (w: number, h: number) => Uint8ClampedArray | Uint8Array | null,
): string | null {
  if (!(width > 0 && height > 0)) return null;
  for (const [w, h] of workingSizes(width, height)) {
    let rgba: Uint8ClampedArray | Uint8Array | null;
    try {
      rgba = pixels(w, h);
    } catch (error) {
      console.warn("Share picture could not be read", error);
      return null;
    }
    if (!rgba) return null;
    const code = findCode(lumaOf(rgba, w, h));
    if (code) return code;
  }
  return null;
}

/**
 * The first gift code that the picture carries and that decodes, as 25
 * symbols without hyphens, or null. A picture the page may not read (a
 * tainted canvas) or cannot draw answers null as well.
 */
export function readCodeFromPicture(image: PictureSource): string | null {
  const width = sideOf(image.naturalWidth, image.width);
  const height = sideOf(image.naturalHeight, image.height);
  return codeOverSizes(width, height, (w, h) => pixelsAt(image, w, h));
}

/**
 * The same for pixels read from a picture file (lib/png.ts): at the picture's
 * own size its pixels are read as they are, so no engine's colour handling
 * moves them; a smaller working size is drawn from them on a canvas.
 */
export function readCodeFromPixels(picture: RgbaPixels): string | null {
  const { data, width, height } = picture;
  let canvas: HTMLCanvasElement | null = null;
  return codeOverSizes(width, height, (w, h) => {
    if (w === width && h === height) return data;
    if (!canvas) {
      canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      canvas.getContext("2d")?.putImageData(new ImageData(data as Uint8ClampedArray<ArrayBuffer>, width, height), 0, 0);
    }
    return pixelsAt(canvas, w, h);
  });
}
