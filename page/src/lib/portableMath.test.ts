import assert from "node:assert/strict";
import { test } from "node:test";
import { exp, expm1, log, log1p, log10, pow } from "./portableMath";
import { seededRandom } from "./random";

// Node runs V8, whose Math.exp, log, log10, log1p and expm1 are the same
// fdlibm algorithms: the portable forms must give the very same bits.

const specials = [
  0,
  -0,
  1,
  -1,
  0.5,
  2,
  Math.E,
  10,
  1e-300,
  5e-324,
  2.2250738585072014e-308,
  2.225073858507201e-308,
  1e300,
  Number.MAX_VALUE,
  Number.POSITIVE_INFINITY,
  Number.NEGATIVE_INFINITY,
  Number.NaN,
  709.782712893384,
  709.7827128933841,
  -745.1332191019411,
  -745.1332191019412,
  0.34657359027997264,
  1.0397207708399179,
  3.725290298461914e-9,
  -0.2928932188134524,
  0.41421356237309503,
  38.816242111356935,
  1 - 2 ** -53,
  1 + 2 ** -52,
];

function sameBits(name: string, got: number, want: number, arg: unknown): void {
  if (!Object.is(got, want)) assert.fail(`${name}(${arg}): ${got} vs Math's ${want}`);
}

test("exp, log, log10, log1p and expm1 equal V8's Math functions bit for bit", () => {
  const cases: [string, (x: number) => number, (x: number) => number][] = [
    ["exp", exp, Math.exp],
    ["log", log, Math.log],
    ["log10", log10, Math.log10],
    ["log1p", log1p, Math.log1p],
    ["expm1", expm1, Math.expm1],
  ];
  const next = seededRandom(31337, 1);
  const inputs = [...specials, ...specials.map((x) => -x)];
  for (let i = 0; i < 40_000; i++) {
    inputs.push(next() * 1500 - 750); // the whole range of exp
    inputs.push(2 ** (next() * 2000 - 1000) * (next() < 0.1 ? -1 : 1)); // every binade
    inputs.push(1 + (next() - 0.5) * 2 ** -(next() * 40)); // near 1
    inputs.push(1 + Math.floor(next() * 1e11)); // ranks
    inputs.push((next() - 0.5) * 2); // near 0
  }
  for (const [name, portable, platform] of cases) {
    for (const x of inputs) sameBits(name, portable(x), platform(x), x);
  }
});

test("pow: the special cases of the language and exact powers", () => {
  const values = [0, -0, 1, -1, 0.5, -0.5, 2, -2, 3, -3, 10, 1e300, -1e300, Infinity, -Infinity, Number.NaN, 5e-324];
  for (const x of values) {
    for (const y of values) sameBits("pow", pow(x, y), x ** y, `${x}, ${y}`);
  }
  for (let k = -1074; k <= 1023; k++) assert.equal(pow(2, k), 2 ** k, `2^${k}`);
  for (let k = 0; k <= 22; k++) assert.equal(pow(10, k), Number(`1e${k}`), `10^${k}`);
  for (let b = 2; b <= 40; b++) {
    for (let n = 1; b ** n < 2 ** 53 && n < 40; n++)
      assert.equal(pow(b, n), Number(BigInt(b) ** BigInt(n)), `${b}^${n}`);
  }
  assert.equal(pow(-8, 1 / 3), Number.NaN);
  assert.equal(pow(-2, 3), -8);
  assert.equal(pow(-2, -1), -0.5);
});

test("pow stays within one unit in the last place of V8's Math.pow", () => {
  const next = seededRandom(4, 4);
  for (let i = 0; i < 100_000; i++) {
    const x = next() < 0.5 ? 10 : 2 ** (next() * 60 - 30);
    const y = next() * 40 - 20;
    const got = pow(x, y);
    const want = x ** y;
    const ulp = 2 ** (Math.floor(Math.log2(Math.abs(want))) - 52);
    if (Math.abs(got - want) > ulp) assert.fail(`pow(${x}, ${y}): ${got} vs ${want}`);
  }
});
