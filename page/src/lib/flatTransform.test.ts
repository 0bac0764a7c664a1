import assert from "node:assert/strict";
import { test } from "node:test";
import { mirroredWhenFlat } from "./flatTransform";

/** The computed matrix3d() of rotateX(x) rotateY(y) scale(s), as a browser writes it. */
function rotated(yDeg: number, xDeg = 0, s = 1): string {
  const y = (yDeg * Math.PI) / 180;
  const x = (xDeg * Math.PI) / 180;
  // rotateX(x) · rotateY(y) · scale(s), column-major.
  const m = [
    s * Math.cos(y),
    s * Math.sin(x) * Math.sin(y),
    -s * Math.cos(x) * Math.sin(y),
    0,
    0,
    s * Math.cos(x),
    s * Math.sin(x),
    0,
    s * Math.sin(y),
    -s * Math.sin(x) * Math.cos(y),
    s * Math.cos(x) * Math.cos(y),
    0,
    0,
    0,
    0,
    1,
  ];
  return "matrix3d(" + m.join(", ") + ")";
}

test("a card shows its back, drawn flat, exactly while it is turned past edge-on", () => {
  const cases: [string, string, boolean][] = [
    ["no transform", "none", false],
    ["a 2D turn and scale", "matrix(0.866, 0.5, -0.5, 0.866, 12, -4)", false],
    ["a 2D mirror", "matrix(-1, 0, 0, 1, 0, 0)", true],
    ["turned 80° about y", rotated(-80), false],
    ["turned 100° about y, the start of the soft flip", rotated(-100, 0, 0.9), true],
    ["turned 200° about y, the start of the floating spin", rotated(-200, 0, 0.85), true],
    ["turned 380° about y, the start of the blooming spin", rotated(-380, 0, 0.6), false],
    ["the idle sway's lean", rotated(3, 1), false],
    ["turned 120° about y and tilted", rotated(120, -1), true],
    ["a flat matrix3d mirrored upside down", "matrix3d(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)", true],
    ["an unreadable value", "matrix(1, 0, 0)", false],
    ["a keyword it does not know", "inherit", false],
  ];
  for (const [what, transform, mirrored] of cases) assert.equal(mirroredWhenFlat(transform), mirrored, what);
});
