// Runs in a process of its own with no area registered: the repair of a
// stored save must fail loudly instead of judging it without the game's rules.
import assert from "node:assert/strict";
import { test } from "node:test";
import { installRepairStandIns } from "../../test-support/repairStandIns";
import { loadStateWithOutcome } from "./gameState";
import { repairServices } from "./repairServices";

test("a part not registered throws naming it; the repair stops instead of falling back", () => {
  const parts: [string, () => unknown, string][] = [
    ["cards", () => repairServices.cards, "CardRepairServices is not connected: registerCardRepair()"],
    [
      "storyline",
      () => repairServices.storyline,
      "StorylineRepairServices is not connected: registerStorylineRepair()",
    ],
    ["packs", () => repairServices.packs, "PackRepairServices is not connected: registerPackRepair()"],
    [
      "progression",
      () => repairServices.progression,
      "ProgressionRepairServices is not connected: registerProgressionRepair()",
    ],
  ];
  for (const [name, read, message] of parts) {
    assert.throws(read, (error: Error) => error.message.startsWith(message), name);
  }
  const stored = {
    draws: 3,
    keys: ["9:9"],
    packs: { "base:1": 2, "gone:1": 4 },
    baseLimited: true,
    drama: { queue: [] },
  };
  assert.throws(() => loadStateWithOutcome(() => stored), /RepairServices is not connected/);

  installRepairStandIns();
  const { state, failed } = loadStateWithOutcome(() => stored);
  assert.equal(failed, false);
  assert.deepEqual(state.packs, { "base:1": 2 }, "with the rules, a pack the catalogue lacks is dropped");
});
