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
import { createRequire } from "node:module";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import { initModel } from "../../page/src/model";
import { chunkedSaveRecords } from "../../page/src/transfer/format";
import { startWith, storedProgress } from "../../page/test-support/transferStates";

const count = Number(process.argv[2] ?? 1_000_000);
const after = Number(process.argv[3] ?? 4) * 1000;
const longTask = 50_000; // µs

interface TraceEvent {
  name: string;
  cat: string;
  ph: string;
  ts: number;
  dur?: number;
  tdur?: number;
  pid: number;
  tid: number;
  id?: string;
  args?: { name?: string; data?: Record<string, unknown> };
}
interface ProfileNode {
  id: number;
  parent?: number;
  callFrame: { functionName: string; url: string; lineNumber: number };
}

// esbuild and the build's plugins are the page's.
const esbuild = createRequire(join(import.meta.dirname, "../../page/package.json"))("esbuild") as {
  build(options: Record<string, unknown>): Promise<unknown>;
};
const scripts = join(import.meta.dirname, "../../page/scripts/");
const { builtTablesPlugin } = await import(scripts + "built-tables.mjs");
const { dataAsJson } = await import(scripts + "data-as-json.mjs");
const { languageDataPlugin } = await import(scripts + "language-data.mjs");

initModel();
const dir = await mkdtemp(join(tmpdir(), "kindred-transfer-trace-"));
const dist = join(dir, "dist");
await cp(distDir, dist, { recursive: true });
await esbuild.build({
  entryPoints: [join(import.meta.dirname, "../../page/src/main.ts")],
  outfile: join(dist, "game.min.js"),
  bundle: true,
  format: "iife",
  target: ["es2022", "safari16"],
  minifyWhitespace: true,
  minifySyntax: true,
  charset: "utf8",
  logLevel: "warning",
  banner: { js: 'performance.mark("vessaryn:script start");' },
  plugins: [languageDataPlugin({}), builtTablesPlugin, dataAsJson],
});
const path = join(dir, "save.cards");
const benchLists = { favorites: 0.05, gifted: 0.02, nameOverrides: 0.025, pastLives: 0.025 };
await writeFile(path, [...chunkedSaveRecords(startWith(storedProgress(count, 16, benchLists)), () => {})].join(""));

const server = await servePage(dist);
const browser = await launchBrowser();
const categories = [
  "toplevel",
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "v8",
  "v8.execute",
  "disabled-by-default-v8.cpu_profiler",
  "blink.user_timing",
];

/** The page's own save work, by the functions that do it (and the first script, which reads the stored save). */
const saveWork: [string, RegExp][] = [
  ["stored save read (first script)", /^\S+ early\.js:/],
  ["indexing and list repair in slices", /^(decodeCompactSave|openLocalSave|appendPageBytes|decodeWishPage|ListPageReader\.add|add) /],
  ["loading and repair", /^(loadStateWithOutcome|repairStored|startGameState) /],
  ["finishing start-up and the first autosave", /^(finishStartup|requestSave|takeSnapshot|trackLists|headRaw) /],
  ["writing (autosave or import)", /^(writeSnapshot|putHead|batch|putPage|incremental|fullRewrite|replaceSave|headRequest\.onsuccess) /],
  ["binder rows", /^(binderSortEntry|extend|warmSortRows|storeSortRows|readRecords|writeRecord|usableRows) /],
];

/** Prints the long tasks of one traced step. */
function report(label: string, trace: { traceEvents: TraceEvent[] }): void {
  const events = trace.traceEvents;
  const mains = new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => e.pid + ":" + e.tid),
  );
  const onMain = (e: TraceEvent) => mains.has(e.pid + ":" + e.tid);
  // The outermost task events (the profiler's own start-up is left out).
  const taskName = events.some((e) => e.name === "ThreadControllerImpl::RunTask") ? "ThreadControllerImpl::RunTask" : "RunTask";
  const profilerStarts = events.filter((e) => e.name === "CpuProfiler::StartProfiling");
  const tasks = events.filter(
    (e) =>
      onMain(e) &&
      e.ph === "X" &&
      e.name === taskName &&
      (e.dur ?? 0) >= longTask &&
      !profilerStarts.some((p) => p.ts >= e.ts && p.ts < e.ts + e.dur! && (p.dur ?? 0) > e.dur! / 2),
  );
  // Samples of the sampling profiler on the main threads: [time, node id, profile id].
  const nodes = new Map<string, ProfileNode>();
  const samples: { ts: number; node: string }[] = [];
  const starts = new Map<string, number>();
  const clock = new Map<string, number>();
  for (const e of events) {
    if (e.name === "Profile" && e.id !== undefined) starts.set(e.pid + e.id, Number(e.args?.data?.startTime ?? e.ts));
  }
  for (const e of events) {
    if (e.name !== "ProfileChunk" || e.id === undefined) continue;
    const key = e.pid + e.id;
    const data = e.args?.data as { cpuProfile?: { nodes?: ProfileNode[]; samples?: number[] }; timeDeltas?: number[] };
    for (const node of data.cpuProfile?.nodes ?? []) nodes.set(key + "/" + node.id, node);
    let t = clock.get(key) ?? starts.get(key) ?? e.ts;
    const ids = data.cpuProfile?.samples ?? [];
    const deltas = data.timeDeltas ?? [];
    for (let i = 0; i < ids.length; i++) {
      t += deltas[i] ?? 0;
      samples.push({ ts: t, node: key + "/" + ids[i] });
    }
    clock.set(key, t);
  }
  const nameOf = (node: ProfileNode) => {
    const frame = node.callFrame;
    const file = (frame.url ?? "").split("/").pop() ?? "";
    return `${frame.functionName || "(anonymous)"} ${file}:${frame.lineNumber + 1}`;
  };
  const marks = events.filter((e) => e.cat.includes("blink.user_timing") && e.name.startsWith("vessaryn:"));
  console.log(`\n${label}: ${tasks.length} main-thread tasks of 50 ms or more`);
  for (const task of tasks) {
    const end = task.ts + task.dur!;
    const cpu = (task.tdur ?? task.dur!) / 1000;
    console.log(`- task of ${(task.dur! / 1000).toFixed(0)} ms, ${cpu.toFixed(0)} ms of processor time`);
    const inside = marks.filter((m) => m.ts >= task.ts && m.ts <= end).map((m) => `${m.name.slice(9)} @${((m.ts - task.ts) / 1000).toFixed(0)}`);
    if (inside.length > 0) console.log("  marks: " + inside.join(", "));
    const children = events.filter(
      (e) => onMain(e) && e.ph === "X" && e.ts >= task.ts && e.ts < end && (e.dur ?? 0) >= 5000 && e !== task,
    );
    const top = new Map<string, number>();
    for (const child of children) {
      const data = child.args?.data ?? {};
      const what = child.name + (data.functionName ? " " + data.functionName : data.url ? " " + String(data.url).split("/").pop() : "");
      top.set(what, Math.max(top.get(what) ?? 0, child.dur!));
    }
    console.log(
      "  events: " +
        [...top]
          .sort((a, b) => b[1] - a[1])
          .slice(0, 10)
          .map(([what, dur]) => `${what} ${(dur / 1000).toFixed(0)}`)
          .join("; "),
    );
    const inclusive = new Map<string, number>();
    const self = new Map<string, number>();
    let total = 0;
    for (const sample of samples) {
      if (sample.ts < task.ts || sample.ts > end) continue;
      total++;
      let node = nodes.get(sample.node);
      if (node === undefined) continue;
      self.set(nameOf(node), (self.get(nameOf(node)) ?? 0) + 1);
      const seen = new Set<string>();
      const prefix = sample.node.slice(0, sample.node.lastIndexOf("/") + 1);
      while (node !== undefined) {
        const name = nameOf(node);
        if (!seen.has(name)) {
          seen.add(name);
          inclusive.set(name, (inclusive.get(name) ?? 0) + 1);
        }
        node = node.parent === undefined ? undefined : nodes.get(prefix + node.parent);
      }
    }
    const share = (n: number) => ((100 * n) / Math.max(1, total)).toFixed(0) + "%";
    const list = (map: Map<string, number>, n: number) =>
      [...map]
        .filter(([name]) => !name.startsWith("(root)") && !name.startsWith("(program)"))
        .sort((a, b) => b[1] - a[1])
        .slice(0, n)
        .map(([name, k]) => `    ${share(k).padStart(4)}  ${name}`)
        .join("\n");
    console.log(`  ${total} samples; inclusive:\n${list(inclusive, 22)}\n  self:\n${list(self, 10)}`);
    const work = saveWork
      .map(([what, pattern]) => {
        const top = Math.max(0, ...[...inclusive].filter(([name]) => pattern.test(name)).map(([, n]) => n));
        return [what, top] as const;
      })
      .filter(([, n]) => n > 0);
    if (work.length > 0) {
      console.log(
        "  save work: " +
          work
            .map(([what, n]) => `${what} ${share(n)} (~${((cpu * n) / Math.max(1, total)) | 0} ms of processor time)`)
            .join("; "),
      );
    }
  }
}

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
  report(`commit and reload of ${count} cards`, JSON.parse((await browser.stopTracing()).toString("utf8")));

  await page.click("#aboutButton");
  await browser.startTracing(page, { categories });
  const download = page.waitForEvent("download", { timeout: 600_000 });
  await page.click("#saveExport");
  await download;
  report(`export of ${count} cards`, JSON.parse((await browser.stopTracing()).toString("utf8")));
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
