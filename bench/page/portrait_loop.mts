// CPU use of the portrait redraw loop in Chromium with 20 portraits on screen
// (a binder page of 336 × 176 tiles): script and task time per second of wall
// time over 10 s, from the browser's own performance counters.
// Usage: (cd page && npx tsx ../bench/page/portrait_loop.mts)
import { mkdir, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { launchBrowser, servePage } from "../../page/e2e/harness";

// The page's own toolchain: esbuild is installed under page/.
const esbuild = createRequire(join(import.meta.dirname, "../../page/package.json"))("esbuild") as {
  build(options: Record<string, unknown>): Promise<unknown>;
};

const dir = join(tmpdir(), "portrait-loop-bench");
await mkdir(dir, { recursive: true });
await writeFile(
  join(dir, "entry.ts"),
  `import { drawPortrait, initPortraits } from ${JSON.stringify(join(import.meta.dirname, "../../page/src/portrait/views/portraits"))};
import { allCultures, cultureCard } from ${JSON.stringify(join(import.meta.dirname, "../../page/src/portrait/testCards"))};
initPortraits();
const grid = document.getElementById("grid")!;
for (let i = 0; i < 20; i++) {
  const canvas = document.createElement("canvas");
  canvas.width = 336; canvas.height = 176; canvas.style.width = "168px"; canvas.style.imageRendering = "pixelated";
  grid.append(canvas);
  drawPortrait(canvas, cultureCard(allCultures[i % allCultures.length]!, { id: 4000 + i * 37 }));
}
document.documentElement.dataset.ready = "1";`,
);
await esbuild.build({ entryPoints: [join(dir, "entry.ts")], outfile: join(dir, "bench.js"), bundle: true, format: "iife", tsconfig: join(import.meta.dirname, "../../page/tsconfig.json") });
await writeFile(
  join(dir, "index.html"),
  `<!doctype html><body style="margin:0"><div id="grid" style="display:grid;grid-template-columns:repeat(5,168px);gap:4px"></div><script src="bench.js"></script></body>`,
);
const server = await servePage(dir);
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
await page.goto(server.url);
await page.waitForSelector("html[data-ready]");
const session = await page.context().newCDPSession(page);
await session.send("Performance.enable");
const metrics = async () => {
  const { metrics: list } = await session.send("Performance.getMetrics");
  return Object.fromEntries(list.map((m: { name: string; value: number }) => [m.name, m.value]));
};
await page.waitForTimeout(1000);
const before = await metrics();
const seconds = 10;
await page.waitForTimeout(seconds * 1000);
const after = await metrics();
const share = (name: string) => ((((after[name] ?? 0) - (before[name] ?? 0)) / seconds) * 100).toFixed(2);
console.log(`chromium redraw loop, 20 portraits: script ${share("ScriptDuration")} %, tasks ${share("TaskDuration")} % of one core`);
await browser.close();
await server.close();
