import assert from "node:assert/strict";
import { test } from "node:test";
import { finishSteps } from "../lib/slices";
import { reliefHeight, reliefSteps, reliefWidth } from "./relief";

// The height field as the fragment shader writes it (without the globe's dome), term by term.
const smoothstep = (a: number, b: number, x: number) => {
  const t = Math.min(1, Math.max(0, (x - a) / (b - a)));
  return t * t * (3 - 2 * t);
};
function height(u: number, v: number): number {
  const x = Math.abs(2 * u - 1);
  const pillow =
    0.17 * Math.max(1 - x * x * x, 0) ** 0.7 * smoothstep(0.085, 0.22, v) * (1 - smoothstep(0.78, 0.915, v)) + 0.004;
  const seal = 1 - smoothstep(0.083, 0.092, v) * (1 - smoothstep(0.908, 0.917, v));
  const crimp = seal * 0.0055 * Math.sin(276.46 * u);
  const dS = Math.min(Math.abs(v - 0.09), Math.abs(v - 0.91));
  const wrinkles = (1 - seal) * 0.0024 * Math.sin(58 * u + 1.6 * Math.sin(9 * v)) * Math.exp(-11 * dS);
  const ripple = 0.0035 * Math.sin(7 * u + 5 * v + 2 * Math.sin(11 * v));
  return pillow + crimp + wrinkles + ripple;
}

test("the relief table holds the finite differences of the height field at each texel's centre", () => {
  const table = finishSteps(reliefSteps());
  assert.equal(table.length, reliefWidth * reliefHeight * 2);
  const e = 0.0022;
  const hh = 1.4423;
  // Texels on the pack's edges, in the seals' crimps, on the tear line, in the creases beside the seals and in
  // the middle of the wrapper.
  const texels: [number, number][] = [
    [0, 0],
    [reliefWidth - 1, reliefHeight - 1],
    [3, 500],
    [517, 40],
    [300, 88],
    [731, 93],
    [100, 120],
    [900, 950],
    [512, 512],
    [200, 700],
  ];
  for (const [i, j] of texels) {
    const u = (i + 0.5) / reliefWidth;
    const v = (j + 0.5) / reliefHeight;
    const hx = (height(u + e, v) - height(u - e, v)) / (4 * e);
    const hy = -(height(u, v + e) - height(u, v - e)) / (4 * e * hh);
    const at = (j * reliefWidth + i) * 2;
    assert.ok(Math.abs(table[at]! - hx) < 1e-5, `hx at texel (${i}, ${j}): ${table[at]} against ${hx}`);
    assert.ok(Math.abs(table[at + 1]! - hy) < 1e-5, `hy at texel (${i}, ${j}): ${table[at + 1]} against ${hy}`);
  }
  // Computed once per page.
  assert.equal(finishSteps(reliefSteps()), table);
});
