import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { buildStoredFigures, figuresFolder } from "./storedBuild";

// The stored table is what players' cards are made from; the build must still make exactly it from the authored
// files, or the next correction to a figure would silently change other figures' cards too.
test("the figure build makes exactly the stored table, without problems", () => {
  const build = buildStoredFigures();
  assert.deepEqual(build.problems, []);
  assert.deepEqual(build.shortfalls, []);
  assert.equal(build.figureCount, 2000);
  const stored = readFileSync(join(figuresFolder, "stored.ts"), "utf8");
  if (build.text !== stored) {
    const built = build.text.split("\n");
    const kept = stored.split("\n");
    const line = built.findIndex((text, i) => text !== kept[i]);
    assert.fail(
      `stored.ts differs from the build at line ${line + 1}:\n  stored ${kept[line]?.slice(0, 160)}\n  built  ${built[line]?.slice(0, 160)}`,
    );
  }
});
