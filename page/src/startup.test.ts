import assert from "node:assert/strict";
import { test } from "node:test";
import { runStartup, type StartupStep, startupSteps } from "./startup";

test("the start-up steps have distinct names and finish last", () => {
  assert.equal(new Set(startupSteps.map((step) => step.name)).size, startupSteps.length);
  assert.equal(startupSteps.at(-1)?.name, "finish start-up");
});

test("a step that throws stops the start-up before any later step, the last one included", async () => {
  const ran: string[] = [];
  const step = (name: string, run: () => void): StartupStep => ({ name, run });
  // Node has no document: the failure notice is the page's business, stub the calls it makes.
  const notices: string[] = [];
  const realConsole = console.error;
  console.error = (...args: unknown[]) => notices.push(String(args[0]));
  (globalThis as { document?: unknown }).document = {
    getElementById: () => null,
    createElement: () => ({ setAttribute() {}, append() {}, lang: "" }),
    body: { append: () => notices.push("notice") },
  };
  try {
    const done = await runStartup([
      step("first", () => ran.push("first")),
      step("broken", () => {
        throw new Error("boom");
      }),
      step("finish start-up", () => ran.push("finish")),
    ]);
    assert.equal(done, false);
    assert.deepEqual(ran, ["first"]);
    assert.deepEqual(notices, ["Start-up step failed: broken", "notice"]);
  } finally {
    console.error = realConsole;
    delete (globalThis as { document?: unknown }).document;
  }
});
