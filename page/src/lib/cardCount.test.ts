import assert from "node:assert/strict";
import { test } from "node:test";
import { ordinaryCardCount, ordinaryCardCountBig } from "./cardCount";

test("the ordinary card count in both forms", () => {
  assert.equal(ordinaryCardCount, 1e11);
  assert.equal(BigInt(ordinaryCardCount), ordinaryCardCountBig);
});
