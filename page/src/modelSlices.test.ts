import assert from "node:assert/strict";
import { test } from "node:test";
import { initModel, initStartupModelInSlices, modelStepNames } from "./model";
import { markPrefix } from "./startupMarks";

/** The model steps begun so far, by their start-up marks. */
function stepsBegun(): string[] {
  return performance
    .getEntriesByType("mark")
    .map((mark) => mark.name.slice(markPrefix.length))
    .filter((name) => name.startsWith("model: ") && !name.endsWith(" end"))
    .map((name) => name.slice("model: ".length));
}

test("the start-up's model steps run in slices: every step once, in order, nothing before the first turn", async () => {
  const log: string[] = [];
  let release: () => void = () => {};
  let due = false;
  const pacer = {
    due: () => due,
    pause: () => {
      log.push(`pause after ${stepsBegun().length}`);
      return new Promise<void>((resolve) => {
        release = resolve;
      });
    },
  };
  const done = initStartupModelInSlices(pacer);
  // The script's evaluation ends its task first: no step has run until the page has had its turn.
  await Promise.resolve();
  assert.deepEqual(stepsBegun(), []);
  assert.deepEqual(log, ["pause after 0"]);

  // A slice whose time has run out pauses after the step that ends it, and the next step waits for the turn.
  due = true;
  release();
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(stepsBegun(), modelStepNames().slice(0, 1));
  assert.deepEqual(log, ["pause after 0", "pause after 1"]);

  // With time left in the slice the rest run on without a pause.
  due = false;
  release();
  await done;
  assert.deepEqual(stepsBegun(), modelStepNames());
  assert.deepEqual(log, ["pause after 0", "pause after 1"]);

  // Every step has run: building the whole model afterwards runs none again.
  initModel();
  assert.deepEqual(stepsBegun(), modelStepNames());
});
