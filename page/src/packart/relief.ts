// The pack's fine relief (pillow, seal crimps, creases and the wrapper's
// ripple) as the slopes of its shading normal, computed once per page into a
// table the big pack's renderer samples instead of evaluating the height
// field four times in every fragment. The relief does not depend on the pose,
// so the table holds for every frame. The height field is the fragment
// shader's own (`shaders.ts`, `height`) without the globe's dome, which is
// steep at its rim and stays computed in the shader; the slopes are its
// finite differences with the same step.

import { normalStep, packHalfHeight } from "./geometry";

/** Texels across (u, from the left edge) and down (v, from the top edge). */
export const reliefWidth = 1024;
export const reliefHeight = 1024;
/** Rows computed in one step of `reliefSteps`. */
const stepRows = 64;

const HH = packHalfHeight;
const e = normalStep;

function smoothstep(edge0: number, edge1: number, x: number): number {
  const t = Math.min(1, Math.max(0, (x - edge0) / (edge1 - edge0)));
  return t * t * (3 - 2 * t);
}

/** The terms of the height field that depend on u alone, at one u. */
interface Across {
  f: number;
  crimp: number;
  s58: number;
  c58: number;
  s7: number;
  c7: number;
}

/** The terms that depend on v alone, at one v. */
interface Down {
  g: number;
  seal: number;
  wrinkle: number;
  cp: number;
  sp: number;
  cq: number;
  sq: number;
}

function across(u: number): Across {
  const x = Math.abs(2 * u - 1);
  return {
    f: Math.max(1 - x * x * x, 0) ** 0.7,
    crimp: Math.sin(276.46 * u),
    s58: Math.sin(58 * u),
    c58: Math.cos(58 * u),
    s7: Math.sin(7 * u),
    c7: Math.cos(7 * u),
  };
}

function down(v: number): Down {
  const seal = 1 - smoothstep(0.083, 0.092, v) * (1 - smoothstep(0.908, 0.917, v));
  const dS = Math.min(Math.abs(v - 0.09), Math.abs(v - 0.91));
  const phase = 1.6 * Math.sin(9 * v);
  const ripple = 5 * v + 2 * Math.sin(11 * v);
  return {
    g: smoothstep(0.085, 0.22, v) * (1 - smoothstep(0.78, 0.915, v)),
    seal,
    wrinkle: (1 - seal) * 0.0024 * Math.exp(-11 * dS),
    cp: Math.cos(phase),
    sp: Math.sin(phase),
    cq: Math.cos(ripple),
    sq: Math.sin(ripple),
  };
}

let table: Float32Array | null = null;

/**
 * The relief table, computed in steps of `stepRows` rows (kept for the page:
 * a later call returns it at once). Texel (i, j) holds, at the texel's centre
 * u = (i + 0.5)/width, v = (j + 0.5)/height: the slopes (hx, hy) of the height
 * without the dome, as the shader's normal is (−hx, −hy, 1) with
 * hx = (h(u + e) − h(u − e)) / 4e and hy = −(h(v + e) − h(v − e)) / (4e·HH).
 *
 * The height is a sum of products of a term in u and a term
 * in v: the pillow f(u)·g(v), the crimp seal(v)·sin(276.46u), the creases
 * w(v)·sin(58u + p(v)) and the ripple sin(7u + q(v)), the last two opened
 * by the sine of a sum. So a difference across is the row's terms times the
 * column's differences, and a difference down the column's terms times the
 * row's differences, each computed once.
 */
export function* reliefSteps(): Generator<void, Float32Array> {
  if (table) return table;
  const data = new Float32Array(reliefWidth * reliefHeight * 2);
  // Per column: the u terms at u (6) and their differences between u + e and u − e (6).
  const cols = new Float64Array(reliefWidth * 12);
  for (let i = 0; i < reliefWidth; i++) {
    const u = (i + 0.5) / reliefWidth;
    const [l, c, r] = [across(u - e), across(u), across(u + e)];
    cols.set(
      [
        c.f,
        c.crimp,
        c.s58,
        c.c58,
        c.s7,
        c.c7,
        r.f - l.f,
        r.crimp - l.crimp,
        r.s58 - l.s58,
        r.c58 - l.c58,
        r.s7 - l.s7,
        r.c7 - l.c7,
      ],
      i * 12,
    );
  }
  const sx = 1 / (4 * e);
  const sy = -1 / (4 * e * HH);
  for (let top = 0; top < reliefHeight; top += stepRows) {
    if (top > 0) yield;
    if (table) return table;
    const bottom = Math.min(reliefHeight, top + stepRows);
    for (let j = top; j < bottom; j++) {
      const v = (j + 0.5) / reliefHeight;
      const a = down(v - e);
      const h = down(v);
      const b = down(v + e);
      // The factors of the column's differences (across) and of the column's terms (down).
      const x0 = 0.17 * h.g;
      const x1 = 0.0055 * h.seal;
      const x2 = h.wrinkle * h.cp;
      const x3 = h.wrinkle * h.sp;
      const x4 = 0.0035 * h.cq;
      const x5 = 0.0035 * h.sq;
      const y0 = 0.17 * (b.g - a.g);
      const y1 = 0.0055 * (b.seal - a.seal);
      const y2 = b.wrinkle * b.cp - a.wrinkle * a.cp;
      const y3 = b.wrinkle * b.sp - a.wrinkle * a.sp;
      const y4 = 0.0035 * (b.cq - a.cq);
      const y5 = 0.0035 * (b.sq - a.sq);
      let at = j * reliefWidth * 2;
      for (let i = 0, k = 0; i < reliefWidth; i++, at += 2, k += 12) {
        data[at] =
          sx *
          (x0 * cols[k + 6]! +
            x1 * cols[k + 7]! +
            x2 * cols[k + 8]! +
            x3 * cols[k + 9]! +
            x4 * cols[k + 10]! +
            x5 * cols[k + 11]!);
        data[at + 1] =
          sy *
          (y0 * cols[k]! +
            y1 * cols[k + 1]! +
            y2 * cols[k + 2]! +
            y3 * cols[k + 3]! +
            y4 * cols[k + 4]! +
            y5 * cols[k + 5]!);
      }
    }
  }
  table = data;
  return data;
}
