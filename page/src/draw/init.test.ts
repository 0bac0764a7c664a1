import assert from "node:assert/strict";
import { test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { initModel } from "../model";
import { isPackKey } from "../state/gameState";
import { pendingCard, typedName } from "./packDraw";

test("the game state's repair judges storylines, pack keys and pending draws by the draw's rules", () => {
  initModel();
  const figure = `${famousRows[FamousColumn.id]![0]}:300`;
  const state = startDrawState({
    keys: ["12:0"],
    drama: { left: [2, 40], targets: [7, 3], queue: [figure, "12:0", "bad", figure] },
    currentPack: "past:1",
    packs: { "past:1": 2, "famous:1": 1, "famous:3": 1, "nowhere:1": 1 },
    baseLimited: true,
    pending: { cards: ["12:0"], queue: [], wishId: 0, pack: "past:1", name: "Alice", rest: [] },
    parked: { "nowhere:1": { cards: ["13:0"], queue: [], wishId: 0, pack: "nowhere:1" } },
  });
  const drama = state.drama as unknown as { left: number[]; targets: number[]; queue: string[] };
  assert.equal(drama.left[0], 2);
  assert.ok(drama.left[1]! >= 9 && drama.left[1]! <= 12, "an out-of-range count is drawn afresh");
  assert.equal(drama.targets[0], 7);
  assert.equal(drama.targets[1], 9);
  assert.deepEqual(drama.queue, [figure, figure], "only keys of historical persons stay");
  assert.deepEqual(Object.keys(state.packs), ["past:1", "famous:1"]);
  assert.deepEqual(Object.keys(state.parked), []);
  assert.equal(isPackKey("goldFamous:1"), true);
  assert.equal(isPackKey("goldFamous:10"), false);
  assert.equal(isPackKey("mega:10"), true);
  // The stored pending draw comes back with its card and typed name.
  assert.equal(pendingCard?.id, 12);
  assert.equal(typedName, "Alice");
});
