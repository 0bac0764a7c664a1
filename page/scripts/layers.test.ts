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

  test("an area's views are an area of their own, above its rules", () => {
    const floors = [["lib"], ["market"], ["game"], ["market/views"], ["main.ts"]];
    const dir = page({
      "src/market/rules.ts": "export const price = 3;",
      "src/game/claim.ts": 'import { price } from "../market/rules";\nexport const claim = () => price;',
      "src/market/views/shelf.ts":
        'import { claim } from "../../game/claim";\nexport const show = () => { document.title = String(claim()); };',
      "src/market/badge.ts": 'import { show } from "./views/shelf";\nexport const badge = show;',
      "src/main.ts": 'import "./market/views/shelf";\ndocument.body.hidden = false;',
    });
    assert.deepEqual(layerFaults(dir, floors), [
      "src/market/badge.ts imports src/market/views/shelf.ts: market (floor 2) must not import market/views (floor 4)",
      "areas import each other in a circle: game, market, market/views",
    ]);
  });

  test("a rules file that uses the page is named with what it uses; the same names as properties pass", () => {
    const floors = [["lib"], ["lib/views"], ["state"]];
    const dir = page({
      "src/lib/clean.ts": [
        "const box = { document: 1, window: 2 };",
        "export const read = (doc: { body: unknown }, frame: { window: number }) => [box.document, frame.window, doc];",
        "export interface Page { document: string; window(): void }",
      ].join("\n"),
      "src/lib/views/page.ts": "export const root = (): HTMLElement => document.body;",
      "src/state/dirty.ts": [
        "export const hidden = () => document.visibilityState === 'hidden';",
        "export const later = (run: () => void) => requestAnimationFrame(run);",
        "export function paint(canvas: HTMLCanvasElement) { return canvas.getContext('2d') as CanvasRenderingContext2D; }",
        "const seen = { window };",
        "export { seen };",
      ].join("\n"),
      "src/state/styled.ts": 'import "./state.css";\nexport const styled = true;',
      "src/state/state.css": "body { margin: 0 }",
    });
    assert.deepEqual(layerFaults(dir, floors), [
      "src/state/dirty.ts is a rules file but uses the page (document, requestAnimationFrame, HTMLCanvasElement, CanvasRenderingContext2D, window): move it, or that part, into views/",
      "src/state/styled.ts is a rules file but uses the page (./state.css): move it, or that part, into views/",
    ]);
  });
});
