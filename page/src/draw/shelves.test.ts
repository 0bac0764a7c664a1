import assert from "node:assert/strict";
import { test } from "node:test";
import { initModel } from "../model";
import { shelfOfKey, shelfPackCount, shelfPacks, shelfSparkleTier } from "./shelves";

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

test("a shelf's pack count, and the one draw only a normal pack takes", () => {
  const cases: [shelf: string, id: string, draw: number, count: number, draws: number][] = [
    ["normal", "africa", 0.49, 3, 1],
    ["normal", "africa", 0.5, 5, 1],
    ["blue", "rare", 0.1, 3, 0],
    ["purple", "mega", 0.1, 10, 0],
    ["purple", "superRare", 0.1, 1, 0],
    ["gold", "gold", 0.1, 1, 0],
  ];
  for (const [shelf, id, draw, count, draws] of cases) {
    let taken = 0;
    const random = () => {
      taken++;
      return draw;
    };
    assert.equal(shelfPackCount(shelf, id, random), count, `${shelf} ${id}`);
    assert.equal(taken, draws, `${shelf} ${id} draws`);
  }
});
