import assert from "node:assert/strict";
import { test } from "node:test";
import { pickUniform, pickWeighted, seededRandom, seedHash } from "./random";

const twoTo32 = 4294967296;

function draws(seed: number, salt: number, n: number): number[] {
  const next = seededRandom(seed, salt);
  return Array.from({ length: n }, () => next());
}

/** A source that replays fixed values, counting how many were taken. */
function replay(...values: number[]): { source: () => number; taken: () => number } {
  let i = 0;
  return {
    source: () => {
      const v = values[i++];
      if (v === undefined) throw new Error("source drawn too often");
      return v;
    },
    taken: () => i,
  };
}

test("seed 1, salt 0 yields the reference stream, bit for bit", () => {
  const values = draws(1, 0, 4);
  assert.deepEqual(
    values.map((v) => v * twoTo32),
    [2043075694, 974668101, 1360469953, 472602070],
  );
  assert.deepEqual(values, [0.4756906288675964, 0.2269326013047248, 0.31675909482873976, 0.11003624415025115]);
  assert.equal(seededRandom(1)(), values[0], "the salt defaults to 0");
});

test("seed words: truncation, the high word and non-finite seeds", () => {
  const one = draws(1, 0, 8);
  assert.deepEqual(draws(1.5, 0, 8), one, "a fractional seed acts as its truncation");
  assert.deepEqual(draws(1.999, 0, 8), one);
  // 2^32 + 1 shares lo with seed 1; only hi (so b and d) differ.
  const high = seededRandom(twoTo32 + 1, 0);
  assert.equal(high() * twoTo32, 782804637);
  assert.notDeepEqual(draws(twoTo32 + 1, 0, 8), one);
  for (const seed of [Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY]) {
    assert.deepEqual(draws(seed, 7, 4), draws(0, 7, 4), `seed ${seed} counts as 0`);
  }
  // A negative seed wraps: -2^32 + 4096 has lo = 4096 and hi = 0xFFFFFFFF,
  // the same words as 2^64 - 2^32 + 4096.
  assert.deepEqual(draws(-twoTo32 + 4096, 3, 4), draws(2 ** 64 - twoTo32 + 4096, 3, 4));
  assert.notDeepEqual(draws(-twoTo32 + 4096, 3, 4), draws(4096, 3, 4));
});

test("the largest card number has hi = 23 and its own stream", () => {
  assert.equal(Math.floor(100_000_000_001 / twoTo32), 23);
  const a = draws(100_000_000_001, 608135816, 6);
  const b = draws(100_000_000_001 % twoTo32, 608135816, 6);
  assert.notDeepEqual(a, b);
});

test("salts are used by their low 32 bits", () => {
  const cases: [number, number][] = [
    [2448883712 + 5, 2448883712 + 5 - twoTo32],
    [-1, 0xffffffff],
    [twoTo32 + 9, 9],
    [3.7, 3],
  ];
  for (const [salt, same] of cases) {
    assert.deepEqual(draws(42, salt, 5), draws(42, same, 5), `salt ${salt}`);
  }
});

test("the salt enters a and b only: c and d are shared between salts", () => {
  // t1 - t0 = (a1 + b1 + d1) - (a0 + b0 + d0) depends on the salt, but the
  // seed hash words for c and d do not; check them through the hash directly.
  const seed = 1;
  assert.equal(seedHash(seed ^ 0x9e3779b9), 0xeb721c8a);
  assert.equal(seedHash(0 ^ 0x6d2b79f5), 0xa5affe2c);
  assert.equal(seedHash(seed ^ 0), 0x86d2fa73);
  assert.equal(seedHash(0 ^ 0 ^ 0x85ebca6b), 0x4d43e3cf);
  assert.equal(seedHash(1 ^ 0x85ebca6b), 0x1a707eeb);
  assert.equal(seedHash(1 ^ 0x6d2b79f5), 0x8d652d3f);
  assert.equal(seedHash(0), 0);
  // Two salts give different streams from the first draw on.
  assert.notEqual(draws(seed, 0, 1)[0], draws(seed, 1, 1)[0]);
});

test("generators made from the same seed and salt are independent", () => {
  const [x0, x1, x2] = draws(12345, 99, 3);
  const first = seededRandom(12345, 99);
  const second = seededRandom(12345, 99);
  assert.deepEqual([first(), first(), second(), first(), second(), second()], [x0, x1, x0, x2, x1, x2]);
});

test("next() stays in [0, 1) over many streams and draws", () => {
  for (let seed = 0; seed < 200; seed++) {
    const next = seededRandom(seed * 7919, seed);
    for (let i = 0; i < 500; i++) {
      const v = next();
      assert.ok(v >= 0 && v < 1, `seed ${seed} draw ${i}: ${v}`);
      assert.ok(Number.isInteger(v * twoTo32));
    }
  }
});

test("pickUniform takes exactly one draw and floors it", () => {
  const list = ["a", "b", "c", "d"];
  const cases: [number, string][] = [
    [0, "a"],
    [0.2499999, "a"],
    [0.25, "b"],
    [0.75, "d"],
    [(twoTo32 - 1) / twoTo32, "d"],
  ];
  for (const [draw, expected] of cases) {
    const r = replay(draw);
    assert.equal(pickUniform(list, r.source), expected, `draw ${draw}`);
    assert.equal(r.taken(), 1);
  }
});

test("pickWeighted: strict comparison, zero weights and the last-pair fallback", () => {
  const cases: { name: string; pairs: [number, string][]; draw: number; expected: string }[] = [
    {
      name: "a draw on a boundary goes to the later entry",
      pairs: [
        [1, "A"],
        [1, "B"],
      ],
      draw: 0.5,
      expected: "B",
    },
    {
      name: "just below the boundary stays",
      pairs: [
        [1, "A"],
        [1, "B"],
      ],
      draw: 0.4999,
      expected: "A",
    },
    {
      name: "all weights zero fall back to the last",
      pairs: [
        [0, "A"],
        [0, "B"],
        [0, "C"],
      ],
      draw: 0.3,
      expected: "C",
    },
    {
      name: "a zero-weight entry is skipped",
      pairs: [
        [0, "A"],
        [2, "B"],
        [0, "C"],
      ],
      draw: 0,
      expected: "B",
    },
    {
      name: "a zero-weight first entry is never drawn at 0",
      pairs: [
        [0, "A"],
        [1, "B"],
      ],
      draw: 0,
      expected: "B",
    },
    {
      name: "weights need not be normalised",
      pairs: [
        [30, "A"],
        [60, "B"],
        [10, "C"],
      ],
      draw: 0.95,
      expected: "C",
    },
  ];
  for (const c of cases) {
    const r = replay(c.draw);
    assert.equal(pickWeighted(c.pairs, r.source), c.expected, c.name);
    assert.equal(r.taken(), 1, c.name + ": one draw");
  }
});
