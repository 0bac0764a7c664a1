// Names what runs in the page's start-up in Chromium: a fresh start (empty
// storage) is traced from navigation to ready and a moment beyond. Prints the
// script's load, compile and evaluation events on every thread (times from
// the page's "script start" mark), then every main-thread task of LONG_MS or
// more with the page's marks inside it and the functions that took its time,
// and the same profile for the module evaluation and the model tables.
// With --names the page script is bundled again without renaming (the same
// plugins), so the profile shows the source's names; without it the built
// files of PAGE_DIST are traced as they ship. A tool, not a figure.
// Usage: (cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/startup_trace.mts [LONG_MS] [--names] [--light])
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import {
  mainThreads,
  pageMarks,
  reportBetweenMarks,
  reportLongTasks,
  startupTraceCategories,
  type TraceEvent,
} from "./longTasks";
import { bundleWithNames } from "./namedBundle";

const args = process.argv.slice(2);
const longMs = Number(args.find((a) => /^\d+$/.test(a)) ?? 20);
const names = args.includes("--names");
// Without the compile and profiler categories, which slow the traced page several times over.
const light = args.includes("--light");
const categories = light
  ? startupTraceCategories.filter((c) => !c.startsWith("disabled-by-default-v8"))
  : startupTraceCategories;

const dir = await mkdtemp(join(tmpdir(), "kindred-startup-trace-"));
const dist = join(dir, "dist");
await cp(distDir, dist, { recursive: true });
if (names) await bundleWithNames(join(dist, "game.min.js"));

const server = await servePage(dist);
const browser = await launchBrowser();
try {
  // One start to warm the browser, then the traced one, each in a fresh context.
  for (const traced of [false, true]) {
    const context = await newContext(browser);
    const page = await context.newPage();
    if (traced) await browser.startTracing(page, { categories });
    await page.goto(server.url);
    await page.waitForSelector("html[data-kindred-ready='true']", { timeout: 120_000 });
    await page.waitForTimeout(500);
    if (traced) {
      const events = (JSON.parse((await browser.stopTracing()).toString("utf8")) as { traceEvents: TraceEvent[] })
        .traceEvents;
      const threadName = new Map(
        events.filter((e) => e.ph === "M" && e.name === "thread_name").map((e) => [e.pid + ":" + e.tid, e.args?.name]),
      );
      const mains = mainThreads(events);
      const zero = pageMarks(events).find((m) => m.name === "vessaryn:script start")?.ts ?? 0;
      console.log("script events (ms from script start; thread; duration):");
      const scriptEvent = /compile|Compile|Stream|stream|parseOnBackground|EvaluateScript|v8\.run|ParseHTML|ResourceReceivedData|ResourceFinish|ParseAuthorStyleSheet|UpdateLayoutTree|Layout|FunctionCall/;
      for (const e of events) {
        if (e.ph !== "X" || !scriptEvent.test(e.name)) continue;
        const onMain = mains.has(e.pid + ":" + e.tid);
        if (!onMain && (e.dur ?? 0) < 1000) continue;
        if (onMain && (e.dur ?? 0) < 2000) continue;
        const data = e.args?.data ?? {};
        const url = String(data.url ?? data.fileName ?? "").split("/").pop();
        console.log(
          `  ${((e.ts - zero) / 1000).toFixed(1).padStart(8)}  ${String(threadName.get(e.pid + ":" + e.tid) ?? "?").padEnd(22)} ${((e.dur ?? 0) / 1000).toFixed(1).padStart(7)}  ${e.name} ${url}`,
        );
      }
      for (const m of pageMarks(events)) {
        if (!m.name.endsWith(" end") && /script start|modules evaluated|model tables|local save/.test(m.name))
          console.log(`  mark ${m.name.slice(9)} @${((m.ts - zero) / 1000).toFixed(1)}`);
      }
      reportLongTasks("fresh start", { traceEvents: events }, [], longMs * 1000);
      reportBetweenMarks(events, "script start", "modules evaluated");
      reportBetweenMarks(events, "model tables", "model tables end");
    }
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
