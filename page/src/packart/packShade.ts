// The big pack's shadow at rest: a still picture of the soft shadow of the
// pack's outline, painted once per size, that a transform lays under the
// pack at each pose. A CSS drop shadow on the pack's canvas does the same,
// but its blur is run again at each frame the canvas changes (on software GL
// a large part of a frame); a transformed picture on a layer of its own is
// only composed. The picture is the drop shadow the pack's canvas casts
// (`bigPackShadow`): its outline, the 104 × 150 face, blurred by a Gaussian
// whose deviation is the shadow's blur length, as browsers blur a
// `drop-shadow`, offset down and tinted.

import { bigPackShadow, type PackPose, packHalfHeight, packLens, packViewDistance, poseMatrix } from "./geometry";

/** How far the picture reaches past the pack's outline on each side, CSS pixels: three deviations and a little. */
export const shadeMargin = 48;

/** erf(x), to within 1.5e-7 (Abramowitz and Stegun 7.1.26). */
function erf(x: number): number {
  const sign = x < 0 ? -1 : 1;
  const a = Math.abs(x);
  const t = 1 / (1 + 0.3275911 * a);
  const poly = t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))));
  return sign * (1 - poly * Math.exp(-a * a));
}

/** How much of [0, length] a Gaussian of deviation `sigma` centred at x covers. */
function blurredSpan(x: number, length: number, sigma: number): number {
  const k = 1 / (sigma * Math.SQRT2);
  return 0.5 * (erf(x * k) - erf((x - length) * k));
}

/**
 * The shadow's pixels (RGBA, not premultiplied) for a pack of `width` ×
 * `height` CSS pixels at `ratio` device pixels to the CSS pixel: the picture
 * covers the pack and `shadeMargin` around it, the pack's top left corner at
 * (margin, margin), unshifted (the offset is the transform's).
 */
export function shadePixels(
  width: number,
  height: number,
  ratio: number,
): { width: number; height: number; data: Uint8ClampedArray<ArrayBuffer> } | null {
  const w = Math.round((width + 2 * shadeMargin) * ratio);
  const h = Math.round((height + 2 * shadeMargin) * ratio);
  if (w <= 0 || h <= 0) return null;
  const data = new Uint8ClampedArray(w * h * 4);
  const sigma = bigPackShadow.blur;
  const across = new Float64Array(w);
  for (let i = 0; i < w; i++) across[i] = blurredSpan((i + 0.5) / ratio - shadeMargin, width, sigma);
  const [r, g, b] = bigPackShadow.rgb;
  for (let j = 0; j < h; j++) {
    const down = bigPackShadow.alpha * 255 * blurredSpan((j + 0.5) / ratio - shadeMargin, height, sigma);
    for (let i = 0, at = j * w * 4; i < w; i++, at += 4) {
      data[at] = r;
      data[at + 1] = g;
      data[at + 2] = b;
      data[at + 3] = down * across[i]!;
    }
  }
  return { width: w, height: h, data };
}

/** The box of the pack's canvas in the wrap's CSS pixels, and the wrap's size (the pack's at rest). */
export interface ShadeFrame {
  left: number;
  top: number;
  width: number;
  height: number;
  wrapWidth: number;
  wrapHeight: number;
}

const matrix = new Float32Array(9);

/**
 * The projective map (3 × 3, rows X, Y, W over the wrap's (X, Y, 1), so that
 * a point goes to (X/W, Y/W)) that lays the wrap's rectangle, the picture's
 * pack outline, onto the outline of the pack the renderer draws at `pose`:
 * the plane z = 0 of pack space, projected as the vertex shader projects it.
 */
export function shadeHomography(pose: PackPose, frame: ShadeFrame): number[] {
  const m = poseMatrix(pose.yaw, pose.pitch, pose.roll, matrix);
  const s = pose.scale;
  const aspect = frame.width / frame.height;
  // Pack space from the wrap's pixels: x = ax·X − 1, y = HH − ay·Y.
  const ax = 2 / frame.wrapWidth;
  const ay = (2 * packHalfHeight) / frame.wrapHeight;
  // A component of q = s·M·(x, y, 0) as coefficients of X, Y and 1 (column-major M: row r is m[r], m[r + 3]).
  const q = (row: number): number[] => {
    const mx = s * m[row]!;
    const my = s * m[row + 3]!;
    return [mx * ax, -my * ay, -mx + my * packHalfHeight];
  };
  const [qx, qy, qz] = [q(0), q(1), q(2)] as [number[], number[], number[]];
  // Clip w = d − q.z (d the view distance); on the window, X·w = left·w + width/2·(w + lens·q.x / aspect) and
  // Y·w = top·w + height/2·(w − lens·q.y): each linear in (X, Y, 1).
  const w = [0, 1, 2].map((k) => (k === 2 ? packViewDistance : 0) - qz[k]!);
  const x = w.map((wk, k) => frame.left * wk + (frame.width / 2) * (wk + (packLens * qx[k]!) / aspect));
  const y = w.map((wk, k) => frame.top * wk + (frame.height / 2) * (wk - packLens * qy[k]!));
  return [...x, ...y, ...w];
}

/** The CSS transform, about the wrap's top left corner, of the map `h`, then the shadow's offset down. */
export function shadeTransform(h: readonly number[]): string {
  const k = 1 / h[8]!;
  // matrix3d is column-major 4 × 4: the columns of X, Y, Z (untouched) and the constant.
  const values = [h[0], h[3], 0, h[6], h[1], h[4], 0, h[7], 0, 0, h[8], 0, h[2], h[5], 0, h[8]];
  return `translateY(${bigPackShadow.y}px) matrix3d(${values.map((value) => ((value ?? 0) * k).toFixed(6)).join(",")})`;
}
