import assert from "node:assert/strict";
import { test } from "node:test";
import { type ExpTag, experienceAfter, makeExpTag, shownLevelOf } from "./experience";

test("experience fills cells, levels up at the tenth and grants a chest per level", () => {
  const cases: {
    name: string;
    from: [number, number, number[]];
    tiers: number[];
    to: [number, number, number[]];
    chests: number;
  }[] = [
    { name: "SSR at charge 5", from: [1, 5, [0, 0, 0, 0, 0]], tiers: [3], to: [2, 3, [3, 3, 3]], chests: 1 },
    {
      name: "exactly ten cells level up at once",
      from: [4, 8, [1, 1, 0, 0, 0, 0, 0, 0]],
      tiers: [1],
      to: [5, 0, []],
      chests: 1,
    },
    { name: "UR at charge 9 is two levels", from: [1, 9, []], tiers: [4], to: [3, 5, [4, 4, 4, 4, 4]], chests: 2 },
    { name: "five SR from empty", from: [1, 0, []], tiers: [2, 2, 2, 2, 2], to: [3, 0, []], chests: 2 },
    {
      name: "a tier outside the table adds nothing",
      from: [7, 2, [0, 1]],
      tiers: [5, -1, 1.5],
      to: [7, 2, [0, 1]],
      chests: 0,
    },
  ];
  for (const c of cases) {
    const [lv, charge, tints] = c.from;
    const given = { lv, charge, tints: [...tints] };
    const gain = experienceAfter(given, c.tiers);
    assert.deepEqual([gain.level.lv, gain.level.charge, gain.level.tints], c.to, c.name);
    assert.equal(gain.chests, c.chests, c.name);
    assert.deepEqual(given, { lv, charge, tints }, `${c.name}: the level handed in is not changed`);
  }
});

test("a stored level without tints gets a list before the first cell", () => {
  assert.deepEqual(experienceAfter({ lv: 1, charge: 0 }, [0]).level.tints, [0]);
});

test("experience tags carry the tier's name and cells", () => {
  assert.equal(makeExpTag(4, "pack").label, "UR卡 exp+16");
  assert.equal(makeExpTag(2, "dock", "奖杯").label, "奖杯 exp+4");
});

test("the shown level takes pending awards back, newest first, and never goes below level 1", () => {
  const tag = (tier: number, extra: Partial<ExpTag> = {}): ExpTag => ({ ...makeExpTag(tier, "pack"), ...extra });
  const cases: {
    name: string;
    stored: [number, number, number[]];
    pending: ExpTag[];
    shown: [number, number, number[]];
  }[] = [
    { name: "nothing pending", stored: [3, 2, [4, 1]], pending: [], shown: [3, 2, [4, 1]] },
    { name: "within the level", stored: [2, 3, [3, 3, 3]], pending: [tag(1)], shown: [2, 1, [3]] },
    {
      name: "over a level boundary the earlier cells show as N",
      stored: [2, 3, [3, 3, 3]],
      pending: [tag(3)],
      shown: [1, 5, [0, 0, 0, 0, 0]],
    },
    {
      name: "credited awards stay shown",
      stored: [2, 3, [3, 3, 3]],
      pending: [tag(3, { credited: true })],
      shown: [2, 3, [3, 3, 3]],
    },
    {
      name: "lit cells of a flying award stay shown",
      stored: [2, 3, [3, 3, 3]],
      pending: [tag(2, { filled: 3 })],
      shown: [2, 2, [3, 3]],
    },
    {
      name: "more pending than earned clamps at level 1",
      stored: [2, 1, [0]],
      pending: [tag(4), tag(4)],
      shown: [1, 0, []],
    },
    {
      name: "a short tint list shows the missing cells as N",
      stored: [1, 4, [2]],
      pending: [],
      shown: [1, 4, [2, 0, 0, 0]],
    },
  ];
  for (const c of cases) {
    const shown = shownLevelOf({ lv: c.stored[0], charge: c.stored[1], tints: c.stored[2] }, c.pending);
    assert.deepEqual([shown.lv, shown.charge, shown.tints], c.shown, c.name);
  }
});

test("pending awards leave the stored level untouched", () => {
  const stored = { lv: 2, charge: 3, tints: [3, 3, 3] };
  shownLevelOf(stored, [makeExpTag(4, "pack")]);
  assert.deepEqual(stored, { lv: 2, charge: 3, tints: [3, 3, 3] });
});
