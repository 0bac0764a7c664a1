import assert from "node:assert/strict";
import { test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { awardCardExperience } from "../game/experience";
import { cardExpQueue, cardFlightsInAir, displayLevel, recomputeDisplayLevel } from "./experience";

test("a pack's experience is stored at once while the bar keeps showing the level before it", () => {
  const state = startDrawState();
  state.level = { lv: 1, charge: 5, tints: [0, 0, 0, 0, 0] };
  state.chests = 0;
  cardExpQueue.length = 0;
  cardFlightsInAir.length = 0;
  awardCardExperience(state, [3, 0]);
  assert.deepEqual(state.level, { lv: 2, charge: 4, tints: [3, 3, 3, 0] });
  assert.equal(state.chests, 1);
  assert.deepEqual(
    cardExpQueue.map((tag) => tag.label),
    ["SSR卡 exp+8", "普通卡 exp+1"],
    "one tag per card, the first card first",
  );
  recomputeDisplayLevel();
  assert.deepEqual({ ...displayLevel }, { lv: 1, charge: 5, tints: [0, 0, 0, 0, 0] });

  // The flights take the tags into the air; cells they have lit show, the rest do not.
  cardFlightsInAir.push({ ...cardExpQueue.shift()!, filled: 6 });
  recomputeDisplayLevel();
  assert.deepEqual({ ...displayLevel }, { lv: 2, charge: 1, tints: [3] });
  cardExpQueue.length = 0;
  cardFlightsInAir.length = 0;
  recomputeDisplayLevel();
  assert.deepEqual({ ...displayLevel }, { lv: 2, charge: 4, tints: [3, 3, 3, 0] });
});
