import assert from "node:assert/strict";
import { test } from "node:test";
import { bigPackPose, bigPackShadow, type PackPose, packHalfHeight, poseMatrix } from "./geometry";
import { type ShadeFrame, shadeHomography, shadeMargin, shadePixels, shadeTransform } from "./packShade";

// The home pack's wrap (156 CSS pixels wide, the 104 × 150 face) and its canvas (170 % × 144 %, from −35 %, −22 %).
const wrapWidth = 156;
const wrapHeight = (156 * 150) / 104;
const frame: ShadeFrame = {
  left: -0.35 * wrapWidth,
  top: -0.22 * wrapHeight,
  width: 1.7 * wrapWidth,
  height: 1.44 * wrapHeight,
  wrapWidth,
  wrapHeight,
};

/** Where the renderer draws pack point (x, y, 0) at `pose`, in the wrap's CSS pixels: the vertex shader's projection. */
function drawnAt(pose: PackPose, x: number, y: number): [number, number] {
  const m = poseMatrix(pose.yaw, pose.pitch, pose.roll);
  const q = [0, 1, 2].map((r) => pose.scale * (m[r]! * x + m[r + 3]! * y));
  const w = 9 - q[2]!;
  const aspect = frame.width / frame.height;
  const nx = (4.333 * q[0]!) / aspect / w;
  const ny = (4.333 * q[1]!) / w;
  return [frame.left + ((nx + 1) / 2) * frame.width, frame.top + ((1 - ny) / 2) * frame.height];
}

function mapped(h: readonly number[], x: number, y: number): [number, number] {
  const w = h[6]! * x + h[7]! * y + h[8]!;
  return [(h[0]! * x + h[1]! * y + h[2]!) / w, (h[3]! * x + h[4]! * y + h[5]!) / w];
}

test("the still shadow's outline lies on the pack's drawn outline at every pose", () => {
  const poses: [string, PackPose][] = [
    ["square", { yaw: 0, pitch: 0, roll: 0, scale: 1, time: 0 }],
    ["idle at 2 s", bigPackPose(2)],
    ["idle at 7.3 s", bigPackPose(7.3)],
    ["spinning in", { yaw: -2.5, pitch: -0.05, roll: -0.07, scale: 0.6, time: 0 }],
  ];
  for (const [name, pose] of poses) {
    const h = shadeHomography(pose, frame);
    // The wrap's corners and middle are the face's corners and middle.
    for (const [sx, sy] of [
      [0, 0],
      [1, 0],
      [0, 1],
      [1, 1],
      [0.5, 0.5],
      [0.2, 0.9],
    ] as const) {
      const [x, y] = mapped(h, sx * wrapWidth, sy * wrapHeight);
      const [ex, ey] = drawnAt(pose, 2 * sx - 1, packHalfHeight * (1 - 2 * sy));
      assert.ok(Math.hypot(x - ex, y - ey) < 0.01, `${name}, (${sx}, ${sy}): (${x}, ${y}) against (${ex}, ${ey})`);
    }
  }
  // Square to the viewer the pack fills its wrap: the map is the identity.
  const square = shadeHomography({ yaw: 0, pitch: 0, roll: 0, scale: 1, time: 0 }, frame);
  for (const [x, y] of [
    [0, 0],
    [wrapWidth, wrapHeight],
  ] as const) {
    const [mx, my] = mapped(square, x, y);
    assert.ok(Math.abs(mx - x) < 0.5 && Math.abs(my - y) < 0.5, `(${x}, ${y}) → (${mx}, ${my})`);
  }
  // As CSS: the offset down, then the map's 4 × 4 matrix (column-major), here the identity within a hundredth.
  const css = shadeTransform(square);
  assert.ok(css.startsWith(`translateY(${bigPackShadow.y}px) matrix3d(`), css);
  const values = css
    .slice(css.indexOf("matrix3d(") + 9, -1)
    .split(",")
    .map(Number);
  const identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1];
  assert.ok(
    values.every((value, i) => Math.abs(value - identity[i]!) < 0.01),
    css,
  );
});

test("the still shadow is the outline blurred and tinted as the drop shadow, darkest under the pack", () => {
  for (const ratio of [1, 2]) {
    const pixels = shadePixels(wrapWidth, wrapHeight, ratio)!;
    assert.equal(pixels.width, Math.round((wrapWidth + 2 * shadeMargin) * ratio));
    const alpha = (cssX: number, cssY: number) =>
      pixels.data[(Math.floor(cssY * ratio) * pixels.width + Math.floor(cssX * ratio)) * 4 + 3]!;
    const middle = alpha(shadeMargin + wrapWidth / 2, shadeMargin + wrapHeight / 2);
    // Under the middle of the pack nearly the shadow's whole alpha; at an edge's middle half of it; at the corner
    // a quarter; and it fades out within the margin.
    assert.ok(Math.abs(middle - 255 * bigPackShadow.alpha) <= 2, `middle ${middle}`);
    const edge = alpha(shadeMargin, shadeMargin + wrapHeight / 2);
    assert.ok(Math.abs(edge - middle / 2) <= 2, `edge ${edge} against ${middle}`);
    const corner = alpha(shadeMargin, shadeMargin);
    assert.ok(Math.abs(corner - middle / 4) <= 2, `corner ${corner}`);
    assert.ok(alpha(1, shadeMargin + wrapHeight / 2) <= 1, "faded out at the picture's edge");
    const [r, g, b] = bigPackShadow.rgb;
    assert.deepEqual([...pixels.data.slice(0, 3)], [r, g, b]);
  }
});
