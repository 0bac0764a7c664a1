// The three-dimensional pack in headless Chromium on software WebGL
// (SwiftShader): the home loop's frame (idle, and torn with both passes and
// the ribbons) beside a WebGL frame that only clears the same canvas, the
// mini renderer beside drawing a cached still, all measured in the same run,
// and the
// frames drawn while nothing moves. "script" is the time until the frame's
// call returns; "done" adds waiting for the GL work (on software GL that is
// processor time too). The desktop shell's figures: bench/pack3d_shell.sh.
//   cd page && npx tsx ../bench/page/pack3d.mts
import { copyFile, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bundleForPage } from "../../page/e2e/bundle";
import { distDir, launchBrowser, servePage } from "../../page/e2e/harness";

const dir = await mkdtemp(join(tmpdir(), "pack3d-bench-"));
await writeFile(join(dir, "harness.js"), await bundleForPage(join(import.meta.dirname, "../../page/e2e/gallery/pack3dHarness.ts")));
await copyFile(join(distDir, "game.min.css"), join(dir, "game.min.css"));
await writeFile(
  join(dir, "index.html"),
  '<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><link rel="stylesheet" href="game.min.css"></head>' +
    '<body><script src="harness.js"></script></body></html>',
);
const server = await servePage(dir);
const browser = await launchBrowser({ webgl: true });
type Figures = Record<string, number>;
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
  await page.goto(server.url);
  await page.waitForSelector("html[data-harness]");
  const ok = await page.evaluate(() => (window as unknown as { pack3d: { setup(): Promise<boolean> } }).pack3d.setup());
  if (!ok) throw new Error("no WebGL in this Chromium");
  const figures = await page.evaluate(() => {
    const harness = (window as unknown as { pack3d: { bench(): Figures; benchMinis(keys: string[]): Figures } }).pack3d;
    return {
      ...harness.bench(),
      ...harness.benchMinis(["base:1", "rare:1", "gold:1", "cn:1", "past:1", "goldFamous:1", "ancient:1"]),
    };
  });
  report("Chromium", figures);
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}

function report(engine: string, figures: Figures): void {
  const floors: [string, number, string][] = [
    ["mini", figures["mini: still from the cache"]!, "the cached still"],
    ["done", figures["floor: clear-only frame, done"]!, "the clear-only frame"],
    ["script", figures["floor: clear-only frame, script"]!, "the clear-only frame"],
  ];
  for (const [name, value] of Object.entries(figures)) {
    if (name.startsWith("frames")) {
      console.log(`${engine}: ${name}: ${value}`);
      continue;
    }
    const [, floor, floorName] = floors.find(([kind]) => name.startsWith(kind) || name.endsWith(kind))!;
    console.log(`${engine}: ${name}: ${value.toFixed(3)} ms (${(value / floor).toFixed(1)}x ${floorName})`);
  }
}
