import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { ordinaryCardCount } from "../lib/cardCount";
import { seededRandom } from "../lib/random";
import { designatedHash, designatedHashMultiplier, designatedTier } from "../state/ranks";
import { modInverse, numberOfHiddenRank } from "./hiddenRank";

describe("modInverse", () => {
  const cases: [number, number][] = [
    [1, 1],
    [3, 66_666_666_667],
    [99_999_999_999, 99_999_999_999],
    [designatedHashMultiplier, 43_645_525_841],
  ];
  for (const [m, inverse] of cases) {
    test(`of ${m} is ${inverse}`, () => {
      assert.equal(modInverse(m), inverse);
      assert.equal((BigInt(m) * BigInt(inverse)) % BigInt(ordinaryCardCount), 1n);
    });
  }

  test("gives m × inverse ≡ 1 for numbers coprime to 1e11 of every size", () => {
    const random = seededRandom(7, 11);
    for (let i = 0; i < 5000; i++) {
      let m = Math.floor(random() * 10 ** (1 + 11 * random()));
      if (m % 2 === 0) m += 1;
      if (m % 5 === 0) m += 2;
      const inverse = modInverse(m);
      assert.ok(inverse >= 0 && inverse < ordinaryCardCount);
      assert.equal((BigInt(m) * BigInt(inverse)) % BigInt(ordinaryCardCount), 1n, `${m}`);
    }
  });

  test("refuses numbers that share a factor with 1e11, and non-integers", () => {
    for (const m of [0, 2, 5, 10, 2654435760, 1.5, -3, Number.NaN]) assert.throws(() => modInverse(m), RangeError);
  });
});

describe("numberOfHiddenRank", () => {
  test("the addend's position is card number 1", () => {
    assert.equal(numberOfHiddenRank(7919), 1);
    assert.equal(designatedTier(numberOfHiddenRank(0) - 1), 4);
  });

  test("inverts the designated hash both ways over random numbers and the edges", () => {
    const random = seededRandom(20_261_213, 15);
    const hashes = [0, 1, 7918, 7919, ordinaryCardCount - 1];
    for (let i = 0; i < 20_000; i++) hashes.push(Math.floor(random() * ordinaryCardCount));
    for (const h of hashes) {
      const n = numberOfHiddenRank(h);
      assert.ok(Number.isInteger(n) && n >= 1 && n <= ordinaryCardCount, `${h} → ${n}`);
      assert.equal(designatedHash(n - 1), h);
      assert.equal(numberOfHiddenRank(designatedHash(h)), h + 1, `card number ${h + 1}`);
    }
  });

  test("refuses what is not a hash value", () => {
    for (const h of [-1, ordinaryCardCount, 0.5, Number.NaN]) assert.throws(() => numberOfHiddenRank(h), RangeError);
  });
});
