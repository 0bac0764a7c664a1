import assert from "node:assert/strict";
import { test } from "node:test";
import { standingPlace } from "../card/cardText";
import { initModel } from "../model";
import { ordinaryPeople, rankOfScore } from "./rankStats";

initModel();

// Two historical figures: one wholly at score 150, above every ordinary
// person; one at 137 for a quarter of their life and at 120 for the rest.
const figures: ReadonlyMap<number, number> = new Map([
  [150, 1],
  [137, 0.25],
  [120, 0.75],
]);

test("a card score's place counts the figures above it, and those tied, at their weights", () => {
  // 99,999,998,024 ordinary people (1e11 less the 1,976 figures of the fame order);
  // 3.333e-7 of them hold score 137 and as many 138: 33,329.99934 each.
  assert.equal(ordinaryPeople(), 99_999_998_024);
  const atTop = 33_329.99934;
  const cases: [level: number, above: number, tied: number, place: number][] = [
    [160, 0, 0, 1], // above everyone
    [150, 0, 1, 1], // beside the figure at 150: nobody above
    [149, 1, 0, 2], // the figure at 150 stands above: second, not first
    [139, 1, 0, 2], // past the ordinary levels, still behind that figure
    [138, 1, atTop, 2], // the top ordinary level: only the figure is above
    [137, 1 + atTop, atTop + 0.25, 33_332], // the figure, and every ordinary person at 138, above
  ];
  for (const [level, above, tied, place] of cases) {
    const rank = rankOfScore(level, figures);
    assert.ok(Math.abs(rank.above - above) < 1e-4, `${level}: ${rank.above} above, expected ${above}`);
    assert.ok(Math.abs(rank.tied - tied) < 1e-4, `${level}: ${rank.tied} tied, expected ${tied}`);
    assert.equal(standingPlace(rank.above), place, `${level}: place`);
    assert.equal(rank.total, 1e11);
  }
});

test("the figure below a score counts below it, and nobody is lost between above, tied and below", () => {
  const withFigures = rankOfScore(137, figures);
  const without = rankOfScore(137, new Map());
  // The whole figure at 150 is above; the three quarters of the other at 120 are below.
  assert.ok(Math.abs(withFigures.above - without.above - 1) < 1e-6);
  assert.ok(Math.abs(withFigures.below - without.below - 0.75) < 1e-6);
  assert.ok(Math.abs(withFigures.tied - without.tied - 0.25) < 1e-6);
  const everyone = (r: { above: number; below: number; tied: number }) => r.above + r.below + r.tied;
  const all = everyone(rankOfScore(0, figures));
  for (const level of [0, 99, 120, 137, 138, 150, 170])
    assert.ok(Math.abs(everyone(rankOfScore(level, figures)) - all) < 1e-3, `${level}: everyone counted once`);
  assert.ok(Math.abs(all - everyone(rankOfScore(0, new Map())) - 2) < 1e-3, "the two figures count as two people");
});
