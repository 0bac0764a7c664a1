import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, describe, test } from "node:test";
import { layerFaults } from "./layers.mjs";

/** A page folder of the given files (path below the page folder → text). */
function page(files: Record<string, string>): string {
  const dir = mkdtempSync(join(tmpdir(), "layers-"));
  made.push(dir);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(dir, path)), { recursive: true });
    writeFileSync(join(dir, path), text);
  }
  return dir;
}
const made: string[] = [];
after(() => {
  for (const dir of made) rmSync(dir, { recursive: true, force: true });
});

const floors = [["lib"], ["data", "state"], ["opening"], ["main.ts"]];

describe("the layer check", () => {
  test("imports down, beside and within an area pass; tests and packages are not read", () => {
    const dir = page({
      "src/lib/a.ts": 'import { x } from "node:fs";\nexport const a = 1;',
      "src/lib/b.ts": 'import { a } from "./a";\nexport const b = a;',
      "src/state/s.ts":
        'import type { Row } from "../../data/rows";\nimport { b } from "../lib/b";\nexport const s: Row = [b];',
      "data/rows.ts": "export type Row = number[];",
      "src/opening/view.ts": 'export { s } from "../state/s";\nexport const later = () => import("../state/s");',
      "src/main.ts": 'import "./opening/view";',
      "src/lib/a.test.ts": 'import "../opening/view";',
    });
    assert.deepEqual(layerFaults(dir, floors), []);
  });

  test("an import up, an area on no floor, and circles of areas and of files are each named", () => {
    const dir = page({
      "src/lib/up.ts": 'import type { S } from "../state/s";\nexport type U = S;',
      "src/state/s.ts": "export type S = number;",
      "src/state/ring.ts": 'import { d } from "../../data/d";\nexport const r = d;',
      "data/d.ts": 'import { r } from "../src/state/ring";\nexport const d = 1;\nexport const e = r;',
      "src/opening/one.ts": 'import { two } from "./two";\nexport const one = two;',
      "src/opening/two.ts": 'import { one } from "./one.ts";\nexport const two = one;',
      "src/extra/x.ts": "export const x = 1;",
    });
    assert.deepEqual(layerFaults(dir, floors), [
      "src/lib/up.ts imports src/state/s.ts: lib (floor 1) must not import state (floor 2)",
      "extra stands on no floor: give it one in the floor table",
      "areas import each other in a circle: data, state",
      "files import each other in a circle: data/d.ts, src/state/ring.ts",
      "files import each other in a circle: src/opening/one.ts, src/opening/two.ts",
    ]);
  });
});
