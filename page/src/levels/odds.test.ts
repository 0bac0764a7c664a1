import assert from "node:assert/strict";
import { test } from "node:test";
import { tierWeights } from "../state/levels";
import { oddsChange, oddsPercent } from "./odds";

test("a tier's share is written with four decimals, and a tiny positive share never reads as zero", () => {
  const cases: [weights: number[], tier: number, text: string][] = [
    [[1, 1, 1, 1], 0, "25.0000%"],
    [[2, 1], 1, "33.3333%"],
    [[999_999, 1], 1, "0.0001%"],
    [[9_999_999, 1], 1, "&lt;0.0001%"],
    [[1, 0], 1, "0.0000%"],
    [[0, 0], 0, "0.0000%"],
  ];
  for (const [weights, tier, text] of cases) assert.equal(oddsPercent(weights, tier), text, `${weights} #${tier}`);
});

test("the level-1 table gives its UR share as a fixed text", () => {
  // 1 of 50,421 weight.
  assert.equal(oddsPercent(tierWeights(1), 4), "0.0020%");
});

test("a row is marked by its texts first, then by the unrounded shares", () => {
  assert.equal(oddsChange([1, 1], [1, 1.000001], 0), "same", "shares differ below the fourth decimal");
  assert.equal(oddsChange([1, 1], [1, 2], 1), "up");
  assert.equal(oddsChange([1, 1], [1, 2], 0), "down");
});
