import assert from "node:assert/strict";
import { test } from "node:test";
import { initModel } from "../model";
import { shelfOfKey, shelfPacks, shelfSparkleTier } from "./shelves";

test("the shelves hold the catalogue's packs in their documented numbers", () => {
  initModel();
  const sizes = { normal: 49, blue: 29, purple: 8, gold: 2 };
  for (const [shelf, size] of Object.entries(sizes)) assert.equal(shelfPacks(shelf).length, size, shelf);
  assert.deepEqual(shelfPacks("gold"), ["gold", "goldFamous"]);
  for (const shelf of Object.keys(sizes)) assert.ok(!shelfPacks(shelf).includes("base"), shelf);
});

test("a key's shelf and sparkle tier", () => {
  initModel();
  assert.equal(shelfOfKey("mega:10"), "purple");
  assert.equal(shelfOfKey("base:1"), "normal", "the base pack has no shelf and counts as normal");
  assert.deepEqual(["normal", "blue", "purple", "gold", "other"].map(shelfSparkleTier), [0, 1, 2, 3, 0]);
});
