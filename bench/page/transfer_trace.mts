// Names what runs in the long main-thread tasks of a save transfer in
// Chromium: imports a chunked save of COUNT cards through the file picker,
// then traces the commit (from "替换进度" to the reloaded page being ready
// and a few seconds beyond, when the page's deferred work runs) and the
// export (from the click to the download). For every main-thread task of
// 50 ms or more it prints its length (and its processor time, which a busy
// machine inflates much less), the page's own marks inside it, and the
// functions that took its time (inclusive and self, from the V8 sampling
// profiler), and the share of it that is save work (reading, indexing and
// repairing the stored save, the first autosave, the rewrite of an import,
// the binder's stored rows). The page script is bundled without renaming for
// this, so the names are the source's own. A tool for finding work to slice,
// not a figure. The save holds the transfer benchmark's large lists.
// Usage: (cd page && npx tsx ../bench/page/transfer_trace.mts [COUNT] [SECONDS_AFTER_READY])
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import { initModel } from "../../page/src/model";
import { chunkedSaveRecords } from "../../page/src/transfer/format";
import { startWith, storedProgress } from "../../page/test-support/transferStates";
import { reportLongTasks, traceCategories as categories } from "./longTasks";
import { bundleWithNames } from "./namedBundle";

const count = Number(process.argv[2] ?? 1_000_000);
const after = Number(process.argv[3] ?? 4) * 1000;
initModel();
const dir = await mkdtemp(join(tmpdir(), "kindred-transfer-trace-"));
const dist = join(dir, "dist");
await cp(distDir, dist, { recursive: true });
await bundleWithNames(join(dist, "game.min.js"));
const path = join(dir, "save.cards");
const benchLists = { favorites: 0.05, gifted: 0.02, nameOverrides: 0.025, pastLives: 0.025 };
await writeFile(path, [...chunkedSaveRecords(startWith(storedProgress(count, 16, benchLists)), () => {})].join(""));

const server = await servePage(dist);
const browser = await launchBrowser();
/** The page's own save work, by the functions that do it (and the first script, which reads the stored save). */
const saveWork: [string, RegExp][] = [
  ["stored save read (first script)", /^\S+ early\.js:/],
  ["indexing and list repair in slices", /^(decodeCompactSave|openLocalSave|appendPageBytes|decodeWishPage|ListPageReader\.add|add) /],
  ["loading and repair", /^(loadStateWithOutcome|repairStored|startGameState) /],
  ["finishing start-up and the first autosave", /^(finishStartup|requestSave|takeSnapshot|trackLists|headRaw) /],
  ["writing (autosave or import)", /^(writeSnapshot|putHead|batch|putPage|incremental|fullRewrite|replaceSave|headRequest\.onsuccess) /],
  ["binder rows", /^(binderSortEntry|extend|warmSortRows|storeSortRows|readRecord|hasRecord|writeRows|writeRecord|usableRows|adoptRecord) /],
];


try {
  const context = await newContext(browser, { acceptDownloads: true });
  await context.addInitScript(() => localStorage.setItem("kindred-author-note-2026-12-03", "seen"));
  const page = await context.newPage();
  const ready = () => page.waitForSelector("html[data-kindred-ready='true']", { timeout: 600_000 });
  await page.goto(server.url);
  await ready();
  await page.click("#aboutButton");
  const chooser = page.waitForEvent("filechooser");
  await page.click("#saveImport");
  await (await chooser).setFiles(path);
  await page.waitForSelector("#saveReplace", { timeout: 600_000 });

  await browser.startTracing(page, { categories });
  const loaded = page.waitForEvent("load", { timeout: 600_000 });
  await page.click("#saveReplace");
  await loaded;
  await ready();
  await page.waitForTimeout(after);
  reportLongTasks(`commit and reload of ${count} cards`, JSON.parse((await browser.stopTracing()).toString("utf8")), saveWork);

  await page.click("#aboutButton");
  await browser.startTracing(page, { categories });
  const download = page.waitForEvent("download", { timeout: 600_000 });
  await page.click("#saveExport");
  await download;
  reportLongTasks(`export of ${count} cards`, JSON.parse((await browser.stopTracing()).toString("utf8")), saveWork);
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
