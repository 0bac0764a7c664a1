import assert from "node:assert/strict";
import { test } from "node:test";
import { famousByTier, famousLevelWeights } from "../../draw/famousIndex";
import { famousRows } from "../../figures/lookup";
import { initModel } from "../../model";
import { standingPlace } from "../cardText";
import { cardStanding } from "./favourites";

initModel();

/** The figures' intervals read straight from the famous index: [weight, score]. */
function intervals(): [number, number][] {
  return famousByTier().flatMap((list) => list.map(([weight, { score }]): [number, number] => [weight, score]));
}

test("the card-rank sheet counts the historical figures at their scores", () => {
  const scores = intervals().map(([, score]) => score);
  const best = Math.max(...scores);
  const weightAbove = (level: number) =>
    intervals().reduce((sum, [weight, score]) => (score > level ? sum + weight : sum), 0);
  // 138 is the best score an ordinary person reaches; figures stand above it.
  for (const level of [138, 150, 160, best - 1]) {
    const standing = cardStanding(level);
    assert.ok(Math.abs(standing.above - weightAbove(level)) < 1e-6, `${level}: figures above`);
    assert.ok(standingPlace(standing.above) > 1, `${level}: not first while figures stand above`);
  }
  assert.equal(standingPlace(cardStanding(best).above), 1, "the best figure's score is first");
  assert.ok(cardStanding(best).tied > 0, "and shares the place with that figure");
});

test("each historical figure counts as one person, shared among the scores of their ages", () => {
  let sum = 0;
  for (const [score, weight] of famousLevelWeights()) {
    assert.ok(Number.isInteger(score) && weight > 0, `score ${score}`);
    sum += weight;
  }
  assert.ok(Math.abs(sum - famousRows.length) < 1e-6, `${sum} figures, expected ${famousRows.length}`);
});
