import assert from "node:assert/strict";
import { test } from "node:test";
import { pixelRatioFor } from "./tierColours";

test("a full-window canvas gets the device ratio, capped by device kind and by a pixel budget", () => {
  const cases = [
    { dpr: 1, w: 900, h: 820, touch: false, ratio: 1 },
    { dpr: 3, w: 900, h: 820, touch: false, ratio: 2 },
    { dpr: 3, w: 390, h: 844, touch: true, ratio: 1.25 },
    { dpr: undefined, w: 900, h: 820, touch: false, ratio: 1 },
    // A 4K window at ratio 2 would be 33 million device pixels.
    { dpr: 2, w: 3840, h: 2160, touch: false, ratio: Math.sqrt(3_500_000 / (3840 * 2160)) },
    { dpr: 3, w: 1366, h: 1024, touch: true, ratio: Math.sqrt(1_100_000 / (1366 * 1024)) },
    { dpr: 2, w: 0, h: 0, touch: false, ratio: 2 },
  ];
  for (const { dpr, w, h, touch, ratio } of cases) {
    assert.equal(pixelRatioFor({ devicePixelRatio: dpr, innerWidth: w, innerHeight: h, touch }), ratio, `${w}×${h}`);
  }
});
