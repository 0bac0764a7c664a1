// Save export and import in headless Chromium on the real game page, for
// 65,535 cards (the largest single JSON file), 100,000 and 1,000,000 cards
// (the chunked file): the import from the file picker to the confirmation
// sheet, the commit from "替换进度" to the reloaded page being ready, and the
// export from the click to the download. Each stands with the longest
// main-thread task while it ran (long-task entries) and the peak JS heap
// (sampled every 50 ms over the DevTools protocol). The import's floor, in
// the same page, is reading the same file whole and decoding it as UTF-8.
// The commit's longest task counts the tasks before the reload as well; its
// floor, measured in the same run, is the longest task of a fresh start of
// the same page with empty storage (reloaded in the same context after its
// storage was cleared; the median of three), which the reloaded page's own
// start-up cannot go below.
// Beside the wall-clock figures, the longest task of the commit and of the
// fresh start in processor time (the main thread's own time, from a trace),
// which a busy machine changes much less.
// The save holds large lists in the state beside the collection (5% of the
// cards favourites, 2% gifted, 2.5% typed namesake names and 2.5% past-life
// names: 50,000 favourites and 50,000 typed names at a million cards).
// Usage: (cd page && npx tsx ../bench/page/transfer.mts [COUNTS...])
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import { initModel } from "../../page/src/model";
import { chunkedSaveRecords, singleSaveFile } from "../../page/src/transfer/format";
import { startWith, storedProgress } from "../../page/test-support/transferStates";

type Page = Awaited<ReturnType<Awaited<ReturnType<typeof launchBrowser>>["newPage"]>>;

const counts = process.argv.slice(2).map(Number);
const benchLists = { favorites: 0.05, gifted: 0.02, nameOverrides: 0.025, pastLives: 0.025 };
initModel();
const dir = await mkdtemp(join(tmpdir(), "kindred-transfer-bench-"));
const server = await servePage();
const browser = await launchBrowser();
const ms = (value: number) => Math.round(value) + " ms";
const mb = (bytes: number) => (bytes / 1048576).toFixed(0) + " MiB";

// Long tasks of every document of a context, as they are observed: a commit's
// own tasks run in the page that is then reloaded, whose records go with it.
let observedLongest = 0;

/** Runs a step while sampling the heap; returns its time, longest task (in any document) and peak heap. */
async function measure(page: Page, step: () => Promise<unknown>) {
  observedLongest = 0;
  const client = await page.context().newCDPSession(page);
  await client.send("Performance.enable");
  await page.evaluate(() => {
    (window as unknown as { longest: number }).longest = 0;
  });
  let peak = 0;
  let sampling = true;
  const sampler = (async () => {
    while (sampling) {
      try {
        const { metrics } = await client.send("Performance.getMetrics");
        peak = Math.max(peak, metrics.find((metric: { name: string; value: number }) => metric.name === "JSHeapUsedSize")?.value ?? 0);
      } catch {
        // The page is reloading.
      }
      await new Promise((done) => setTimeout(done, 50));
    }
  })();
  const start = performance.now();
  await step();
  const total = performance.now() - start;
  sampling = false;
  await sampler;
  const longest = Math.max(observedLongest, await page.evaluate(() => (window as unknown as { longest: number }).longest));
  return { total, longest, peak };
}

const ready = (page: Page) => page.waitForSelector("html[data-kindred-ready='true']", { timeout: 600_000 });

/** Reports every long task of every document in a context, to `observedLongest` and the page's own `longest`. */
async function observeLongTasks(context: Awaited<ReturnType<typeof newContext>>): Promise<void> {
  await context.exposeFunction("reportLongTask", (duration: number) => {
    observedLongest = Math.max(observedLongest, duration);
  });
  await context.addInitScript(() => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    const w = window as unknown as { longest: number; reportLongTask: (duration: number) => void };
    w.longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        w.longest = Math.max(w.longest, entry.duration);
        void w.reportLongTask(entry.duration);
      }
    }).observe({ type: "longtask", buffered: false });
  });
}

interface TraceEvent {
  name: string;
  ph: string;
  pid: number;
  tid: number;
  dur?: number;
  tdur?: number;
  args?: { name?: string };
}

/** Runs a step under a trace; returns the longest main-thread task of any page in processor time, in ms. */
async function longestTaskProcessorTime(page: Page, step: () => Promise<unknown>): Promise<number> {
  await browser.startTracing(page, { categories: ["toplevel", "__metadata"] });
  await step();
  const events = (JSON.parse((await browser.stopTracing()).toString("utf8")) as { traceEvents: TraceEvent[] })
    .traceEvents;
  const mains = new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => e.pid + ":" + e.tid),
  );
  const taskName = events.some((e) => e.name === "ThreadControllerImpl::RunTask") ? "ThreadControllerImpl::RunTask" : "RunTask";
  let longest = 0;
  for (const e of events) {
    if (e.ph === "X" && e.name === taskName && mains.has(e.pid + ":" + e.tid)) longest = Math.max(longest, e.tdur ?? 0);
  }
  return longest / 1000;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

/**
 * The longest task of a fresh start of the game page with empty storage:
 * the page reloaded after its origin's storage was cleared, in the same
 * context as the commit (so with the same warm caches), from the reload to
 * ready; in wall-clock time and in processor time (medians of three).
 */
async function emptyStorageStartLongest(page: Page): Promise<{ wall: number; cpu: number }> {
  const client = await page.context().newCDPSession(page);
  const wall: number[] = [];
  const cpu: number[] = [];
  for (let round = 0; round < 3; round++) {
    await client.send("Storage.clearDataForOrigin", {
      origin: new URL(server.url).origin,
      storageTypes: "indexeddb,local_storage",
    });
    observedLongest = 0;
    cpu.push(
      await longestTaskProcessorTime(page, async () => {
        await page.reload();
        await ready(page);
      }),
    );
    wall.push(Math.max(observedLongest, await page.evaluate(() => (window as unknown as { longest: number }).longest)));
  }
  await client.detach();
  return { wall: median(wall), cpu: median(cpu) };
}

try {
  for (const count of counts.length > 0 ? counts : [65_535, 100_000, 1_000_000]) {
    const state = startWith(storedProgress(count, 16, benchLists));
    const single = count < 65_536;
    const path = join(dir, single ? "save.json" : "save.cards");
    await writeFile(path, single ? singleSaveFile(state) : [...chunkedSaveRecords(state, () => {})].join(""));
    const context = await newContext(browser, { acceptDownloads: true });
    await observeLongTasks(context);
    const page = await context.newPage();
    await page.goto(server.url);
    await ready(page);
    const floorLongest = await emptyStorageStartLongest(page);
    const label = `chromium ${count.toLocaleString("en")} cards, ${single ? "single JSON" : "chunked"}`;

    // The floor: the same file read whole and decoded, through an input of its own.
    await page.evaluate(() => {
      const input = document.createElement("input");
      input.type = "file";
      input.id = "benchFile";
      input.hidden = true;
      document.body.append(input);
    });
    await page.setInputFiles("#benchFile", path);
    const floor = (await page.evaluate(async () => {
      const file = (document.getElementById("benchFile") as HTMLInputElement).files![0]!;
      const start = performance.now();
      new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
      return performance.now() - start;
    })) as number;
    await page.click("#aboutButton");
    const imported = await measure(page, async () => {
      const chooser = page.waitForEvent("filechooser");
      await page.click("#saveImport");
      await (await chooser).setFiles(path);
      await page.waitForSelector("#saveReplace", { timeout: 600_000 });
    });
    let committedCpu = 0;
    const committed = await measure(page, async () => {
      committedCpu = await longestTaskProcessorTime(page, async () => {
        const loaded = page.waitForEvent("load", { timeout: 600_000 });
        await page.click("#saveReplace");
        await loaded;
        await ready(page);
      });
    });
    await page.click("#aboutButton");
    const exported = await measure(page, async () => {
      const download = page.waitForEvent("download", { timeout: 600_000 });
      await page.click("#saveExport");
      await download;
    });
    const line = (what: string, run: { total: number; longest: number; peak: number }, extra = "") =>
      console.log(`${label}: ${what} ${ms(run.total)}${extra}, longest task ${ms(run.longest)}, peak JS heap ${mb(run.peak)}`);
    line("import to the sheet", imported, ` (${(imported.total / floor).toFixed(1)}x reading and decoding the file, ${ms(floor)})`);
    line("commit and reload to ready", committed);
    console.log(
      `${label}: commit's longest task ${ms(committed.longest)} = ${(committed.longest / floorLongest.wall).toFixed(2)}x ` +
        `the floor, a fresh start's longest task with empty storage (median of 3) ${ms(floorLongest.wall)}; ` +
        `in processor time ${ms(committedCpu)} = ${(committedCpu / floorLongest.cpu).toFixed(2)}x its floor ${ms(floorLongest.cpu)}`,
    );
    line("export to the download", exported);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
