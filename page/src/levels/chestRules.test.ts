import assert from "node:assert/strict";
import { test } from "node:test";
import { shelfPacks } from "../draw/shelves";
import { initModel } from "../model";
import { availableChests, chestsForTap, chestsPerTap, chestTierOf, formatPackCount, rollChestPack } from "./chestRules";

/** A random source that returns the given values in order. */
function script(...values: number[]): () => number {
  return () => {
    const next = values.shift();
    if (next === undefined) throw new Error("the roll asked for more random values than scripted");
    return next;
  };
}

test("a chest rolls its shelf by the odds and the count by the shelf", () => {
  initModel();
  const normal = shelfPacks("normal");
  const blue = shelfPacks("blue");
  const purple = shelfPacks("purple");
  const cases: { name: string; random: number[]; key: string }[] = [
    { name: "the lowest roll is the base pack", random: [0], key: "base:1" },
    { name: "just under 60 % is still the base pack", random: [0.5999], key: "base:1" },
    { name: "60 % starts the normal shelf, a pack of 3", random: [0.6, 0, 0.49], key: normal[0] + ":3" },
    { name: "the normal shelf's other count is 5", random: [0.79, 0.999, 0.5], key: normal.at(-1) + ":5" },
    { name: "the blue shelf gives packs of 3", random: [0.8, 0.5], key: blue[Math.floor(0.5 * blue.length)] + ":3" },
    { name: "the purple shelf gives single packs", random: [0.9, 0], key: purple[0] + ":1" },
    { name: "the gold shelf's last pack", random: [0.95, 0.999], key: "goldFamous:1" },
    { name: "a roll of almost 100 is gold, never nothing", random: [0.99999, 0], key: "gold:1" },
  ];
  for (const c of cases) assert.equal(rollChestPack(script(...c.random)), c.key, c.name);
  const megaAt = purple.indexOf("mega");
  assert.ok(megaAt >= 0, "the purple shelf holds the mega pack");
  assert.equal(rollChestPack(script(0.92, (megaAt + 0.5) / purple.length)), "mega:10", "the mega pack holds 10");
});

test("every rolled key names a catalogue pack with a count a pack can have", () => {
  initModel();
  let seed = 7;
  const random = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed / 2 ** 32;
  };
  for (let i = 0; i < 2000; i++) {
    const key = rollChestPack(random);
    assert.match(key, /^[A-Za-z]+:(1|3|5|10)$/, key);
  }
});

test("chests of levels the bar does not show yet wait, and one tap opens at most its share", () => {
  const cases: [chests: number, stored: number, shown: number, available: number][] = [
    [3, 7, 7, 3],
    [3, 7, 5, 1],
    [3, 7, 1, 0],
    [0, 4, 4, 0],
  ];
  for (const [chests, stored, shown, available] of cases) {
    assert.equal(availableChests(chests, stored, shown), available, `${chests} chests at ${stored}/${shown}`);
  }
  assert.equal(chestsForTap(3), 3);
  assert.equal(chestsForTap(100_000), chestsPerTap, "a save with a huge chest count opens a tap's share");
  assert.ok(chestsPerTap >= 10 && chestsPerTap <= 50);
});

test("effect tiers and tray counts", () => {
  initModel();
  assert.deepEqual(["base:1", "mega:10", "goldFamous:1"].map(chestTierOf), [0, 2, 3]);
  assert.equal(chestTierOf(shelfPacks("blue")[0] + ":3"), 1);
  assert.equal(formatPackCount(5, 2), "×3");
  assert.equal(formatPackCount(undefined, undefined), "×0");
  assert.equal(formatPackCount(1, 4), "×0", "never below zero");
});
