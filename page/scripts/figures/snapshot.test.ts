import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { initModel } from "../../src/model";
import { figureSnapshotLines } from "./snapshot";

// A figure's card is frozen once players hold it: any change here must be
// intended, and the snapshot rewritten with scripts/snapshot-figures.ts.
test("the figures build exactly the committed snapshot", () => {
  initModel();
  const committed = readFileSync(new URL("../../data/figures/snapshot.txt", import.meta.url), "utf8");
  const expected = committed.trimEnd().split("\n");
  const actual = figureSnapshotLines();
  assert.equal(actual.length, expected.length, "number of figures in play");
  actual.forEach((line, k) => {
    assert.equal(line, expected[k], `figure ${k}`);
  });
});
