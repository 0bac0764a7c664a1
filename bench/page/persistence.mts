// The stored progress in headless Chromium's real IndexedDB, for collections
// of 10,000 and 1,000,000 cards: replacing the whole save, the start-up read
// and the first load, and one autosave after one new card. Each figure stands
// next to a plain IndexedDB transaction moving the same bytes in the same run
// (its floor); start-up and autosave figures are the best of three starts.
// The progress holds 50,000 favourites, 20,000 gifted cards and 50,000 typed
// names at a million cards (persistence_page.ts); the first load and the
// autosave's own snapshot each run in one task.
// The page is served on loopback, since IndexedDB needs an origin.
// Usage: (cd page && npx tsx ../bench/page/persistence.mts)
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bundleForPage } from "../../page/e2e/bundle";
import { launchBrowser, servePage } from "../../page/e2e/harness";
import type { ReplaceFigures as Replace, StartupFigures as Startup } from "./persistence_page";

const dir = await mkdtemp(join(tmpdir(), "kindred-persistence-bench-"));
await writeFile(join(dir, "index.html"), "<!doctype html><meta charset=utf-8><body><script src=bench.js></script>");
await writeFile(join(dir, "bench.js"), await bundleForPage(join(import.meta.dirname, "persistence_page.ts")));
const server = await servePage(dir);
const browser = await launchBrowser();
const ms = (value: number) => value.toFixed(1) + " ms";
const ratio = (value: number, floor: number) => (value / floor).toFixed(2) + "x";
try {
  for (const count of [10_000, 1_000_000]) {
    const page = await browser.newPage();
    await page.goto(server.url);
    const replace = (await page.evaluate(`window.persistenceBench.replace(${count})`)) as Replace;
    // Three starts on the same save; each figure is the best of the three.
    const runs: Startup[] = [];
    for (let i = 0; i < 3; i++) runs.push((await page.evaluate("window.persistenceBench.startup()")) as Startup);
    const best = (pick: (run: Startup) => number) => Math.min(...runs.map(pick));
    const run: Startup = {
      readMs: best((r) => r.readMs),
      loadMs: best((r) => r.loadMs),
      floorMs: best((r) => r.floorMs),
      snapshotMs: best((r) => r.snapshotMs),
      autosaveMs: best((r) => r.autosaveMs),
      autosaveFloorMs: best((r) => r.autosaveFloorMs),
      writes: Math.max(...runs.map((r) => r.writes)),
    };
    const label = `chromium ${count.toLocaleString("en")} cards`;
    console.log(`${label}: replaceSave ${ms(replace.replaceMs)} (${ratio(replace.replaceMs, replace.floorMs)} a plain write of the same chunks, ${ms(replace.floorMs)})`);
    console.log(`${label}: storage used ${replace.usagePerCard.toFixed(2)} bytes per card (6 bytes of key data)`);
    console.log(`${label}: start-up read ${ms(run.readMs)} (${ratio(run.readMs, run.floorMs)} a plain read of head and chunks, ${ms(run.floorMs)}), first load ${ms(run.loadMs)}`);
    console.log(`${label}: one autosave after one new card ${ms(run.autosaveMs)}, ${run.writes} puts (${ratio(run.autosaveMs, run.autosaveFloorMs)} a plain write of one chunk and the head without the lists, ${ms(run.autosaveFloorMs)}); its snapshot ${ms(run.snapshotMs)}`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true });
}
