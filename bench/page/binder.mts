// The binder of a large collection in headless Chromium, on the real page
// (the card screens' test build of the page script): the time from a sort,
// filter or tab click to the first tile of its page, and the longest
// main-thread task meanwhile (the browser's long-task entries, 50 ms and up,
// and the longest gap between animation frames). Each figure stands beside
// its floor measured in the same page: the newest-first page, which lists
// nothing (a slice of the collection read backwards).
// A sort before the rows exist makes the sort rows of every card (one card
// build each), in 12 ms slices; later sorts and filters read those rows.
// After a reload: the rows made after start-up and stored (the first session
// after the cards arrived), then read back (a later session), and a later
// session's first sort. Last, an import (the rows of its cards made during
// its check, then stored by its commit) and the first sort at once after the
// reload that loads it.
// With BINDER_TRACE=1 each step is also traced, and every main-thread task
// of 50 ms or more is named (the page's functions that took its time); the
// tracing slows the page, so its figures are not the benchmark's. With
// BINDER_TRACE=cpu only the main thread's tasks are traced (a light trace),
// and each step also prints its longest task by processor time: on a loaded
// machine the wall times of tasks stretch with the queue for the processors.
// BINDER_TRACE_STEP=TEXT traces only the steps whose labels hold TEXT.
// BINDER_TRACE_FILE=PATH keeps the (last) trace there; BINDER_TRACE_CATEGORIES adds trace categories
// (comma-separated: disabled-by-default-devtools.timeline.invalidationTracking names what made a style update).
// BINDER_STEPS chooses the parts to run, comma-separated, in this order (default all): sorts (the first sort
// of the session and the sorts and filters after it), sessions (the two reloads), import (the import and the
// first sort after its reload).
// Usage: (cd page && npx tsx ../bench/page/binder.mts [CARDS ...])   default 100000 1000000
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bundleForPage } from "../../page/e2e/bundle";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import { longestTaskTime, reportLongTasks, taskCategories, traceCategories } from "./longTasks";

/** What this benchmark asks of a page. */
interface Page {
  evaluate(script: string): Promise<unknown>;
}

const sizes = process.argv.slice(2).map(Number).filter((n) => n > 0);
const dir = await mkdtemp(join(tmpdir(), "kindred-binder-bench-"));
await cp(distDir, dir, { recursive: true });
await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "../../page/e2e/cardProbe.ts")));
const server = await servePage(dir);
const browser = await launchBrowser();

const tracing = process.env.BINDER_TRACE ?? "";
const steps = new Set((process.env.BINDER_STEPS || "sorts,sessions,import").split(",").map((s) => s.trim()));
const traceOnly = process.env.BINDER_TRACE_STEP ?? "";
let tracedPage: Parameters<typeof browser.startTracing>[0] | undefined;

/** Runs one step; with tracing on, names the long tasks inside it or gives the longest by processor time. */
async function traced<T>(label: string, step: () => Promise<T>): Promise<T> {
  if ((tracing !== "1" && tracing !== "cpu") || !label.includes(traceOnly)) return step();
  const extra = (process.env.BINDER_TRACE_CATEGORIES ?? "").split(",").filter(Boolean);
  await browser.startTracing(tracedPage, {
    categories: [...(tracing === "cpu" ? taskCategories : traceCategories), ...extra],
  });
  try {
    return await step();
  } finally {
    const text = (await browser.stopTracing()).toString("utf8");
    if (process.env.BINDER_TRACE_FILE) await writeFile(process.env.BINDER_TRACE_FILE, text);
    const trace = JSON.parse(text);
    if (tracing === "1") reportLongTasks(label, trace);
    else {
      const longest = longestTaskTime(trace);
      console.log(`  (${label}: longest task ${longest.cpu.toFixed(0)} ms of processor time, ${longest.wall.toFixed(0)} ms wall)`);
    }
  }
}

interface Timing {
  ms: number;
  longestTask: number;
  longestFrameGap: number;
}

/** Runs `action` in the page and waits for the first tile; the longest task and frame gap meanwhile. */
async function timed(page: Page, action: string, label = action): Promise<Timing> {
  return traced(label, () => timedStep(page, action));
}

async function timedStep(page: Page, action: string): Promise<Timing> {
  return (await page.evaluate(`new Promise((done) => {
    let longestTask = 0;
    let longestFrameGap = 0;
    let last = performance.now();
    let frames = true;
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) longestTask = Math.max(longestTask, entry.duration);
    });
    observer.observe({ type: "longtask" });
    const frame = (t) => {
      longestFrameGap = Math.max(longestFrameGap, t - last);
      last = t;
      if (frames) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const list = document.getElementById("binderList");
    list.replaceChildren();
    const start = performance.now();
    ${action};
    const check = () => {
      if (list.querySelector(".binder-card")) {
        const ms = performance.now() - start;
        frames = false;
        setTimeout(() => { observer.disconnect(); done({ ms, longestTask, longestFrameGap }); }, 60);
      } else setTimeout(check, 5);
    };
    check();
  })`)) as Timing;
}

const show = (label: string, t: Timing, floor?: Timing) =>
  console.log(
    `chromium ${label}: ${t.ms.toFixed(0)} ms to the first tile` +
      (floor ? ` (${(t.ms / floor.ms).toFixed(1)}x the newest-first page, ${floor.ms.toFixed(0)} ms)` : "") +
      `, longest task ${t.longestTask ? t.longestTask.toFixed(0) + " ms" : "under 50 ms"}, longest frame gap ${t.longestFrameGap.toFixed(0)} ms`,
  );

try {
  for (const size of sizes.length ? sizes : [100_000, 1_000_000]) {
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    const page = await context.newPage();
    tracedPage = page;
    await page.goto(server.url);
    await page.waitForSelector("html[data-cards-ready]", { timeout: 600_000 });
    const label = `${size.toLocaleString("en")} cards`;
    await page.evaluate(`window.kindredCards.ownMany(${size})`);
    await page.evaluate(`window.kindredCards.leave(); document.getElementById("binderButton").click()`);
    await page.waitForFunction(`window.kindredCards.screen() === "binder"`);
    const select = (value: string) =>
      `(() => { const s = document.getElementById("binderSort"); s.value = "${value}"; s.dispatchEvent(new Event("change")); })()`;
    const floor = await timed(page, `document.getElementById("allTab").click()`, "newest first");
    show(`${label}, newest first (the floor)`, floor);
    if (steps.has("sorts")) {
      show(`${label}, first sort of the session (makes every card's sort row)`, await timed(page, select("2"), "first sort"), floor);
      show(`${label}, sorted by another attribute`, await timed(page, select("4"), "another sort"), floor);
      show(`${label}, sorted by lifespan`, await timed(page, select("7"), "lifespan sort"), floor);
      show(
        `${label}, tier SR only, newest first`,
        await timed(page, `${select("0")}; document.querySelector('#tierFilter [data-tier="2"]').click()`, "tier SR"),
        floor,
      );
      show(
        `${label}, the next page`,
        await timed(page, `document.querySelector('#binderPager [data-page="1"]').click()`, "next page"),
        floor,
      );
    }
    // A new session of the same collection: the rows are made after start-up (first session) or read back.
    for (const session of steps.has("sessions") ? ["the first session after the cards arrived", "a later session"] : []) {
      await page.reload({ timeout: 600_000 });
      await page.waitForSelector("html[data-cards-ready]", { timeout: 600_000 });
      const warm = (await traced(session, () => page.evaluate(`new Promise((done) => {
        let longestTask = 0;
        const observer = new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) longestTask = Math.max(longestTask, entry.duration);
        });
        observer.observe({ type: "longtask" });
        const start = performance.now();
        window.kindredCards.sortRowWarmup().then((report) => {
          observer.disconnect();
          done({ ms: performance.now() - start, longestTask, ...report });
        });
      })`))) as { ms: number; longestTask: number; read: number; built: number; written: number; longestSlice: number };
      console.log(
        `chromium ${label}, ${session}: sort rows ready ${(warm.ms / 1000).toFixed(1)} s after ready (${warm.read.toLocaleString("en")} read back, ${warm.built.toLocaleString("en")} built, ${warm.written} pages stored), longest slice ${warm.longestSlice.toFixed(1)} ms, longest task ${warm.longestTask ? warm.longestTask.toFixed(0) + " ms" : "under 50 ms"}`,
      );
    }
    if (steps.has("sessions")) {
      await page.evaluate(`document.getElementById("binderButton").click()`);
      await page.waitForFunction(`window.kindredCards.screen() === "binder"`);
      const newFloor = await timed(page, `document.getElementById("allTab").click()`, "newest first, later session");
      show(`${label}, a later session's first sort`, await timed(page, select("2"), "later session's first sort"), newFloor);
    }
    if (!steps.has("import")) {
      await context.close();
      continue;
    }
    // An import: its commit makes and stores the incoming cards' rows; the page that loads it sorts at once.
    const commit = (await traced("import's commit", () => page.evaluate(`new Promise((done) => {
      let longestTask = 0;
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) longestTask = Math.max(longestTask, entry.duration);
      });
      observer.observe({ type: "longtask" });
      window.kindredCards.storeRowsAsImport().then((ms) => {
        observer.disconnect();
        done({ ...ms, longestTask });
      });
    })`))) as { check: number; commit: number; longestTask: number };
    console.log(
      `chromium ${label}, an import: sort rows made during its check in ${(commit.check / 1000).toFixed(1)} s (each card's person built there), its commit stores them in ${(commit.commit / 1000).toFixed(1)} s, longest task ${commit.longestTask ? commit.longestTask.toFixed(0) + " ms" : "under 50 ms"}`,
    );
    await page.reload({ timeout: 600_000 });
    await page.waitForSelector("html[data-cards-ready]", { timeout: 600_000 });
    await page.evaluate(`document.getElementById("binderButton").click()`);
    await page.waitForFunction(`window.kindredCards.screen() === "binder"`);
    const importFloor = await timed(page, `document.getElementById("allTab").click()`, "newest first after the import");
    show(
      `${label}, the first sort right after the import's reload`,
      await timed(page, select("2"), "first sort after the import's reload"),
      importFloor,
    );
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true });
}
