import assert from "node:assert/strict";
import { test } from "node:test";
import { seededRandom } from "../lib/random";
import { MulAddModList, mulAddMod, mulAddModBig } from "./exact";

test("the limb split agrees with BigInt on edges and on random operands up to 2^73", () => {
  const edges = [
    0,
    1,
    2,
    999_999,
    1_000_000,
    1_000_001,
    99_999_999_999,
    100_000_000_000,
    100_000_000_001,
    2 ** 52,
    2 ** 53 - 1,
    1e15 + 7,
    123_456_789_012_345,
  ];
  const multipliers = [1, 2654435761, 90348921669, 99_999_999_999, 3114571167, 2 ** 53 - 1, 300_000_000_001];
  for (const m of multipliers) {
    for (const x of edges) {
      for (const c of [0, 7919, 99_999_999_999, 2 ** 53 - 1]) {
        assert.equal(mulAddMod(m, x, c), mulAddModBig(m, x, c), `${m} × ${x} + ${c}`);
      }
    }
  }
  const next = seededRandom(2024, 73);
  for (let i = 0; i < 200_000; i++) {
    const m = Math.floor(next() * 1e11);
    const x = Math.floor(next() * 1e11) + Math.floor(next() * 2);
    const c = Math.floor(next() * 1e11);
    const got = mulAddMod(m, x, c);
    if (got !== mulAddModBig(m, x, c)) assert.fail(`${m} × ${x} + ${c}: ${got} vs ${mulAddModBig(m, x, c)}`);
  }
});

test("a plain double product would already be wrong here", () => {
  // Guards the point of the split: 90348921669 × 99999999999 is about 2^73.
  const m = 90348921669;
  const x = 99_999_999_999;
  assert.notEqual((m * x + 11083666724) % 1e11, mulAddModBig(m, x, 11083666724));
  assert.equal(mulAddMod(m, x, 11083666724), mulAddModBig(m, x, 11083666724));
});

test("a list of maps at one x gives each map's own value, on the same edges and random operands", () => {
  const next = seededRandom(7, 11);
  const maps = [
    { multiplier: 1, offset: 0 },
    { multiplier: 99_999_999_999, offset: 99_999_999_999 },
    { multiplier: 2 ** 53 - 1, offset: 2 ** 53 - 1 },
    { multiplier: 300_000_000_001, offset: 100_000_000_000 },
    ...Array.from({ length: 60 }, () => ({ multiplier: Math.floor(next() * 1e11), offset: Math.floor(next() * 1e11) })),
  ];
  const list = new MulAddModList(maps);
  const out = new Float64Array(maps.length);
  const xs = [0, 1, 999_999, 1_000_000, 99_999_999_999, 100_000_000_000, 2 ** 53 - 1, 123_456_789_012_345];
  for (let i = 0; i < 2000; i++) xs.push(Math.floor(next() * 1e11));
  for (const x of xs) {
    list.fill(x, out, 1);
    maps.forEach(({ multiplier, offset }, i) => {
      if (out[i] !== mulAddModBig(multiplier, x, offset) + 1)
        assert.fail(`${multiplier} × ${x} + ${offset}: ${out[i]}`);
    });
  }
});
