import assert from "node:assert/strict";
import { test } from "node:test";
import { clamp } from "./numbers";

test("clamp", () => {
  assert.equal(clamp(5, 10, 0), 10, "lo wins when lo > hi");
  assert.equal(clamp(-3, 0, 9), 0);
  assert.equal(clamp(12, 0, 9), 9);
  assert.equal(clamp(4.5, 0, 9), 4.5);
});
