import assert from "node:assert/strict";
import { test } from "node:test";
import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { initModel } from "../model";
import { cardAtAge } from "../people/card";
import { buildFamousIndexInSlices, famousByTier, famousIndexBuilt, famousUrShare } from "./famousIndex";

test("built in slices, the index files every month of every figure once, under the tier of its first month", () => {
  initModel();
  const waiting: (() => void)[] = [];
  // A clock that moves 1 ms each time it is read: a slice of 200 ms files 200 figures.
  let clock = 0;
  buildFamousIndexInSlices(
    (slice) => waiting.push(slice),
    200,
    () => clock++,
  );
  let slices = 0;
  while (waiting.length > 0) {
    waiting.shift()!();
    slices++;
  }
  assert.equal(slices, Math.ceil(famousRows.length / 200));
  assert.equal(famousIndexBuilt(), true);

  const weightOf = new Map<number, number>();
  famousByTier().forEach((list, tier) => {
    for (const [weight, entry] of list) {
      const id = entry.identity.id;
      weightOf.set(id, (weightOf.get(id) ?? 0) + weight);
      const card = cardAtAge(entry.identity, entry.start);
      assert.equal(card.tier, tier);
      assert.equal(card.score, entry.score);
    }
  });
  assert.equal(weightOf.size, famousRows.length);
  for (const row of famousRows) {
    assert.ok(Math.abs(weightOf.get(row[FamousColumn.id])! - 1) < 1e-12, `weights of ${row[FamousColumn.id]}`);
  }
  assert.ok(famousUrShare() > 0 && famousUrShare() < 1);
});
