import assert from "node:assert/strict";
import { test } from "node:test";
import { blendedWeights, level1Weights, level100Weights, tierWeights } from "./levels";

const shares = (w: number[]) => {
  const sum = w.reduce((a, b) => a + b, 0);
  return w.map((x) => x / sum);
};

test("levels 1 and 100 give their weight tables exactly, unnormalised", () => {
  assert.deepEqual(tierWeights(1), [40000, 10000, 400, 20, 1]);
  assert.deepEqual(tierWeights(100), [1000, 500, 100, 10, 1]);
  assert.deepEqual(tierWeights(1), [...level1Weights]);
  assert.deepEqual(tierWeights(100), [...level100Weights]);
});

test("tier shares at sample levels", () => {
  const samples: [number, number[]][] = [
    [1, [0.7933, 0.1983, 0.007933, 0.0003967, 0.00001983]],
    [50, [0.6434, 0.3002, 0.05113, 0.004772, 0.0004453]],
    [100, [0.6207, 0.3104, 0.06207, 0.006207, 0.0006207]],
    [101, [0.6206, 0.3104, 0.06214, 0.006216, 0.0006218]],
    [200, [0.6131, 0.3115, 0.06778, 0.006962, 0.0007136]],
    [1000, [0.5868, 0.3115, 0.09126, 0.009485, 0.0009697]],
  ];
  for (const [level, expected] of samples) {
    const got = shares(tierWeights(level));
    got.forEach((share, i) => {
      assert.equal(Number(share.toPrecision(4)), expected[i], `level ${level} tier ${i}: ${share}`);
    });
  }
});

test("above level 100 the weights are shares that sum to 1 and continue the blend", () => {
  for (const level of [101, 150, 500, 5000]) {
    const w = tierWeights(level);
    assert.ok(Math.abs(w.reduce((a, b) => a + b, 0) - 1) < 1e-12, `level ${level}`);
    assert.ok(w.every((x) => x > 0));
  }
  const at101 = tierWeights(101);
  const blended = shares(blendedWeights(101));
  for (const tier of [2, 3, 4]) assert.ok(Math.abs(at101[tier]! - blended[tier]!) < 1e-15, `tier ${tier}`);
  assert.equal(at101[1], blended[1]);
  // Far above, the rare shares settle at 0.1, 0.01 and 0.001.
  const far = tierWeights(1_000_000);
  assert.ok(Math.abs(far[2]! - 0.1) < 1e-9 && Math.abs(far[3]! - 0.01) < 1e-9 && Math.abs(far[4]! - 0.001) < 1e-9);
});

test("tierWeights gives a new array at each call: changing one changes no other", () => {
  const first = tierWeights(1);
  first[0] = 0;
  assert.deepEqual(tierWeights(1), [40000, 10000, 400, 20, 1]);
  assert.notEqual(tierWeights(300), tierWeights(300));
});
