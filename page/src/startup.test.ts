import assert from "node:assert/strict";
import { test } from "node:test";
import { runStartup, type StartupStep, startupSteps } from "./startup";

test("the page is marked ready by the last step, after everything else has run", () => {
  assert.equal(startupSteps.at(-1)?.name, "finish start-up");
});

test("a step that throws or whose promise rejects stops the start-up before any later step", async () => {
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
    const failures: [string, () => void | Promise<void>][] = [
      [
        "throws",
        () => {
          throw new Error("boom");
        },
      ],
      ["rejects", () => Promise.reject(new Error("boom"))],
      ["rejects later", () => new Promise((_, reject) => setTimeout(() => reject(new Error("boom")), 1))],
    ];
    for (const [kind, broken] of failures) {
      notices.length = 0;
      const ran: string[] = [];
      const steps: StartupStep[] = [
        { name: "first", run: () => void ran.push("first") },
        { name: "broken", run: broken },
        { name: "finish start-up", run: () => void ran.push("finish") },
      ];
      assert.equal(await runStartup(steps), false, kind);
      assert.deepEqual(ran, ["first"], kind);
      assert.deepEqual(notices, ["Start-up step failed: broken", "notice"], kind);
    }
  } finally {
    console.error = realConsole;
    delete (globalThis as { document?: unknown }).document;
  }
});

test("a step's promise is awaited before the next step starts", async () => {
  const ran: string[] = [];
  const done = await runStartup([
    {
      name: "slow",
      run: () => new Promise<void>((resolve) => setTimeout(() => resolve(void ran.push("slow")), 1)),
    },
    { name: "next", run: () => void ran.push("next") },
  ]);
  assert.equal(done, true);
  assert.deepEqual(ran, ["slow", "next"]);
});
