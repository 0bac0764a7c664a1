import assert from "node:assert/strict";
import { test } from "node:test";
import {
  bigMesh,
  bigPackPose,
  blendPose,
  blendRect,
  easeInOutCubic,
  layerViewport,
  miniMesh,
  miniSwayDelay,
  packMesh,
  poseMatrix,
  swapShadow,
} from "./geometry";

const close = (actual: number, expected: number, message?: string) =>
  assert.ok(Math.abs(actual - expected) < 1e-6, `${message ?? ""} ${actual} ≠ ${expected}`);

test("a pack mesh holds both sheets of two triangles a quad, front first", () => {
  for (const [{ columns, rows }, vertices] of [
    [bigMesh, 38_016],
    [miniMesh, 17_280],
  ] as const) {
    const mesh = packMesh(columns, rows);
    assert.equal(mesh.length / 3, vertices);
    const vertex = (i: number) => [...mesh.slice(3 * i, 3 * i + 3)];
    // First quad: (u, v), (u', v), (u', v') and (u, v), (u', v'), (u, v').
    const u1 = Math.fround(1 / columns);
    const v1 = Math.fround(1 / rows);
    assert.deepEqual([0, 1, 2, 3, 4, 5].map(vertex), [
      [0, 0, 1],
      [u1, 0, 1],
      [u1, v1, 1],
      [0, 0, 1],
      [u1, v1, 1],
      [0, v1, 1],
    ]);
    // The back sheet starts half way with the same quad on side −1 and ends at the bottom-left of the last quad.
    const half = vertices / 2;
    assert.deepEqual(vertex(half - 1), [Math.fround((columns - 1) / columns), 1, 1]);
    assert.deepEqual(vertex(half), [0, 0, -1]);
    assert.deepEqual(vertex(vertices - 1), [Math.fround((columns - 1) / columns), 1, -1]);
  }
});

/** The column-order matrix applied to a vector. */
function apply(m: Float32Array, v: [number, number, number]): number[] {
  return [0, 1, 2].map((row) => m[row]! * v[0] + m[3 + row]! * v[1] + m[6 + row]! * v[2]);
}

test("the pose matrix turns by roll first and yaw last, in column order", () => {
  const quarter = Math.PI / 2;
  const cases: [string, [number, number, number], [number, number, number], number[]][] = [
    ["yaw turns x away from the viewer", [quarter, 0, 0], [1, 0, 0], [0, 0, -1]],
    ["pitch turns y towards the viewer", [0, quarter, 0], [0, 1, 0], [0, 0, 1]],
    ["roll turns x up", [0, 0, quarter], [1, 0, 0], [0, 1, 0]],
    // Roll first (x → y), then yaw leaves y alone; yaw first would give −z.
    ["roll then yaw", [quarter, 0, quarter], [1, 0, 0], [0, 1, 0]],
    // Pitch first (y → z), then yaw (z → x).
    ["pitch then yaw", [quarter, quarter, 0], [0, 1, 0], [1, 0, 0]],
  ];
  for (const [name, [yaw, pitch, roll], vector, expected] of cases) {
    const turned = apply(poseMatrix(yaw, pitch, roll), vector);
    for (let i = 0; i < 3; i++) close(turned[i]!, expected[i]!, name);
  }
  // Any pose is a rotation: orthonormal columns.
  const m = poseMatrix(0.7, -0.3, 2.1);
  for (let a = 0; a < 3; a++) {
    for (let b = 0; b < 3; b++) {
      const dot = m[3 * a]! * m[3 * b]! + m[3 * a + 1]! * m[3 * b + 1]! + m[3 * a + 2]! * m[3 * b + 2]!;
      close(dot, a === b ? 1 : 0, `columns ${a}·${b}`);
    }
  }
});

test("a mini pack's sway delay is its phase times 1.7 seconds, modulo the 5 s sway, backwards", () => {
  const cases: [number, string][] = [
    [0, "0.00s"],
    [1.7, "-2.89s"],
    [1, "-1.70s"],
    [3, "-0.10s"],
    [3.4, "-0.78s"],
  ];
  for (const [phase, delay] of cases) assert.equal(miniSwayDelay(phase), delay, `phase ${phase}`);
});

test("the swap shadow runs from the big pack's to a mini pack's", () => {
  assert.equal(swapShadow(0), "drop-shadow(0 16.0px 14.0px rgba(58,42,26,0.240))");
  assert.equal(swapShadow(1), "drop-shadow(0 6.0px 5.0px rgba(42,26,58,0.330))");
  assert.equal(swapShadow(0.5), "drop-shadow(0 11.0px 9.5px rgba(50,34,42,0.285))");
  assert.equal(swapShadow(0.25), "drop-shadow(0 13.5px 11.8px rgba(54,38,34,0.263))");
});

test("the swap flight: eased, one full turn, widest sideways halfway", () => {
  for (const [x, y] of [
    [0, 0],
    [0.25, 0.0625],
    [0.5, 0.5],
    [0.75, 0.9375],
    [1, 1],
  ]) {
    close(easeInOutCubic(x!), y!, `ease ${x}`);
  }
  const a = { x: 100, y: 400, width: 200, height: 300 };
  const b = { x: 50, y: 700, width: 60, height: 80 };
  const half = blendRect(a, b, 0.5, -90);
  assert.deepEqual(half, { x: 75 - 90, y: 550, width: 130, height: 190 });
  close(blendRect(a, b, 1, -90).x, 50, "the arc closes at the end");
  const pose = bigPackPose(2);
  const end = blendPose(pose, pose, 1, -1);
  close(end.yaw, pose.yaw - 2 * Math.PI, "out pack turns a full turn back");
  close(blendPose(pose, pose, 0.5, 1).yaw, pose.yaw + Math.PI, "halfway the in pack has turned half");
});

test("a layer's viewport flips the window's downward y into the canvas's upward one", () => {
  const rect = { x: 100.3, y: 50, width: 200, height: 300 };
  // A 900 × 820 window on a canvas of twice its size.
  assert.deepEqual(layerViewport(rect, 2, 1640), [201, 1640 - 700, 400, 600]);
  // A vanishing rectangle still gets one pixel.
  assert.deepEqual(layerViewport({ x: 0, y: 0, width: 0.1, height: 0 }, 1, 820), [0, 820, 1, 1]);
});
