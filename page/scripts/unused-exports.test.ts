import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, describe, test } from "node:test";
import { unusedExports } from "./unused-exports.mjs";

const made: string[] = [];
after(() => {
  for (const dir of made) rmSync(dir, { recursive: true, force: true });
});

/** A repository folder of the given files (path below it → text). */
function repo(files: Record<string, string>): string {
  const dir = mkdtempSync(join(tmpdir(), "unused-exports-"));
  made.push(dir);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(dir, path)), { recursive: true });
    writeFileSync(join(dir, path), text);
  }
  return dir;
}

const refused = (path: string, name: string) =>
  `${path}: ${name} is exported but used nowhere: remove it, or the code that should use it is missing`;

describe("the unused export check", () => {
  test("an export counts as used by another file of any kind, by its own file, or by a test; never by its own declaration or a comment", () => {
    const dir = repo({
      "page/src/area/rules.ts": [
        "export function importedByAView(): number { return usedInItsFile; }",
        "export const usedInItsFile = 2;",
        "export const calledByATest = 3;",
        "export async function* readByTheShellProbe() {}",
        "export const namedInABenchScript = 4;",
        "/** `mentionedInItsOwnComment` keeps nothing alive. */",
        "export function mentionedInItsOwnComment(): void {}",
        "export interface DeadShape { size: number }",
        "export type DeadAlias = number;",
        "export let deadCounter = 0;",
        "const page = `",
        "export const insideAString = 1;",
        "`;",
        "export default page;",
      ].join("\n"),
      "page/src/area/views/view.ts":
        'import { importedByAView } from "../rules";\nconst deadCounters = importedByAView();',
      "page/src/area/rules.test.ts":
        'import { calledByATest } from "./rules";\nexport const testsExportFreely = calledByATest;',
      "page/data/table.ts": "export const deadTable = [1, 2];\nexport const tableLength = 2;",
      "page/e2e/probe.ts": "export const e2eExportsAreNotChecked = 1;",
      "page/scripts/tool.mjs": 'import { tableLength } from "../data/table.ts";',
      "desktop/tests/shell_probe.ts": "await readByTheShellProbe();",
      "bench/run.sh": "node -e 'namedInABenchScript'",
    });
    assert.deepEqual(unusedExports(dir), [
      refused("page/data/table.ts", "deadTable"),
      refused("page/src/area/rules.ts", "mentionedInItsOwnComment"),
      refused("page/src/area/rules.ts", "DeadShape"),
      refused("page/src/area/rules.ts", "DeadAlias"),
      refused("page/src/area/rules.ts", "deadCounter"),
    ]);
  });

  test("a page whose exports are all used passes", () => {
    const dir = repo({
      "page/src/lib/a.ts": "export const a = 1;",
      "page/src/main.ts": 'import { a } from "./lib/a";\nconsole.log(a);',
    });
    assert.deepEqual(unusedExports(dir), []);
  });
});
