// What the game costs at rest in headless Chromium (software GL, as the
// benchmarks' Chromium draws WebGL): the same cases as bench/idle_cpu.sh, with
// the same probe (bench/idle_probe.js), each in a fresh context of 900 × 820.
// After the case has settled and 10 s more, the processor time of the renderer
// processes, the GPU process and the browser process over SECONDS, as cores,
// beside a trivial page of the same origin measured the same way in the same
// run; and the page's own counters over the same seconds (style recalculations,
// layouts, script and task time, from the DevTools protocol). The motion case is
// that page with a 10 px square changed 25 times a second (bench/idle_probe.js):
// the least that 25 changed frames a second cost, the floor of every case that moves.
// The hidden case opens a second page over the first; headless Chromium keeps the
// game's page visible all the same, and the case is then reported as not measured
// (bench/idle_cpu.sh measures a hidden window in the shell). The untouched case waits a
// real minute without input before it is measured; the unfocused case is the shell's
// alone (a page in headless Chromium keeps its focus).
// Usage: (cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/idle.mts [SECONDS] [CASE ...])
import { readFileSync } from "node:fs";
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { distDir, launchBrowser, servePage } from "../../page/e2e/harness";

const seconds = Number(process.argv[2]) > 0 ? Number(process.argv[2]) : 10;
const named = process.argv.slice(3);
const cases = named.length > 0 ? named : ["motion", "home", "reduced", "result", "binder", "market", "hidden", "untouched"];
const probe = readFileSync(join(import.meta.dirname, "../idle_probe.js"), "utf8");
const dir = await mkdtemp(join(tmpdir(), "kindred-idle-bench-"));
await cp(distDir, dir, { recursive: true });
await writeFile(join(dir, "idle-floor.html"), "<!doctype html><p>Vessaryn</p><script>document.documentElement.dataset.kindredReady='true'</script>");
const server = await servePage(dir);
const browser = await launchBrowser({ webgl: true });
const ticksPerSecond = 100;

/** Every process below `root` with its command line. */
async function processTree(root: number): Promise<{ pid: number; kind: string }[]> {
  const parents = new Map<number, number>();
  const kinds = new Map<number, string>();
  for (const name of await readdir("/proc")) {
    const pid = Number(name);
    if (!(pid > 0)) continue;
    try {
      const stat = await readFile(`/proc/${pid}/stat`, "utf8");
      parents.set(pid, Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
      // A zygote child rewrites its command line as one text with spaces.
      const command = (await readFile(`/proc/${pid}/cmdline`, "utf8")).split(/[\0 ]/);
      const type = command.find((arg) => arg.startsWith("--type="))?.slice(7);
      kinds.set(pid, type ?? "browser");
    } catch {
      // A process that ended meanwhile.
    }
  }
  const below = (pid: number): number[] =>
    [...parents].filter(([, parent]) => parent === pid).flatMap(([child]) => [child, ...below(child)]);
  return below(root)
    .filter((pid) => (kinds.get(pid) ?? "").length > 0)
    .map((pid) => ({ pid, kind: kinds.get(pid) === "browser" && !isChromium(pid) ? "other" : kinds.get(pid)! }));
}

function isChromium(pid: number): boolean {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("chrom");
  } catch {
    return false;
  }
}

/** Processor ticks of each kind of Chromium process (renderer, gpu-process, browser, utility, ...). */
async function ticksByKind(): Promise<Map<string, number>> {
  const ticks = new Map<string, number>();
  for (const { pid, kind } of await processTree(process.pid)) {
    if (kind === "other") continue;
    try {
      const stat = await readFile(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks.set(kind, (ticks.get(kind) ?? 0) + Number(fields[11]) + Number(fields[12]));
    } catch {
      // Ended meanwhile.
    }
  }
  return ticks;
}

const counters = ["RecalcStyleCount", "LayoutCount", "ScriptDuration", "TaskDuration", "LayoutDuration", "RecalcStyleDuration"];

interface Figures {
  cores: Map<string, number>;
  counters: Map<string, number>;
  note: string;
}

async function measure(which: string): Promise<Figures | null> {
  const context = await browser.newContext({
    viewport: { width: 900, height: 820 },
    locale: "zh-CN",
    reducedMotion: which === "reduced" ? "reduce" : "no-preference",
  });
  const page = await context.newPage();
  let settled = "";
  let failed = "";
  const visibility: string[] = [];
  await page.exposeFunction("idleReport", (text: string) => {
    if (text.startsWith("settled")) settled = text;
    else if (text.startsWith("error")) failed = text;
    else if (text.startsWith("visibility=")) visibility.push(text);
  });
  await page.addInitScript(`window.idleCase = ${JSON.stringify(which)};\n${probe}`);
  await page.goto(which === "floor" || which === "motion" ? `${server.url}idle-floor.html` : server.url);
  const deadline = Date.now() + 180_000;
  while (!settled && !failed && Date.now() < deadline) await page.waitForTimeout(200);
  if (!settled) throw new Error(`${which}: ${failed || "never settled"}`);
  let cover: Awaited<ReturnType<typeof context.newPage>> | null = null;
  if (which === "hidden") {
    cover = await context.newPage();
    await cover.goto(`${server.url}idle-floor.html`);
    await cover.bringToFront();
    // Headless Chromium keeps every page visible: a page brought to the front over it, a tab opened from it,
    // its window minimised (Browser.setWindowBounds), with or without Playwright's switches against
    // backgrounding, all left it "visible" and drawing at 60 frames a second. Its figure would be the home
    // screen's under the hidden case's name, so the case is left out unless the page saw itself hidden.
    await page.waitForTimeout(2000);
    if ((await page.evaluate(() => document.visibilityState)) !== "hidden") {
      await cover.close();
      await context.close();
      return null;
    }
  }
  await page.waitForTimeout(10_000);
  const session = await context.newCDPSession(page);
  await session.send("Performance.enable");
  const read = async () =>
    new Map(
      ((await session.send("Performance.getMetrics")) as { metrics: { name: string; value: number }[] }).metrics.map(
        (m) => [m.name, m.value] as const,
      ),
    );
  const metricsBefore = await read();
  const before = await ticksByKind();
  const begin = performance.now();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const after = await ticksByKind();
  const wall = (performance.now() - begin) / 1000;
  const metricsAfter = await read();
  const state = await page.evaluate(() => document.visibilityState);
  await cover?.close();
  await context.close();
  const cores = new Map<string, number>();
  for (const [kind, value] of after) cores.set(kind, (value - (before.get(kind) ?? 0)) / ticksPerSecond / wall);
  const deltas = new Map(counters.map((name) => [name, (metricsAfter.get(name) ?? 0) - (metricsBefore.get(name) ?? 0)]));
  return { cores, counters: deltas, note: `${settled.replace(/^settled /, "")} measured-visibility=${state}` };
}

const floor = (await measure("floor"))!;
const total = (figures: Figures) =>
  ["renderer", "gpu-process", "browser"].reduce((sum, kind) => sum + (figures.cores.get(kind) ?? 0), 0);
const line = (name: string, figures: Figures) => {
  const kinds = ["renderer", "gpu-process", "browser"].map((k) => `${k} ${(figures.cores.get(k) ?? 0).toFixed(3)}`);
  const perSecond = (name: string) => (figures.counters.get(name) ?? 0) / seconds;
  console.log(
    `${name.padEnd(8)} ${total(figures).toFixed(3)} cores (${kinds.join(", ")}), ${(total(figures) / Math.max(total(floor), 0.001)).toFixed(1)} x the floor;` +
      ` per second: ${perSecond("RecalcStyleCount").toFixed(1)} style, ${perSecond("LayoutCount").toFixed(1)} layouts,` +
      ` script ${(perSecond("ScriptDuration") * 1000).toFixed(1)} ms, tasks ${(perSecond("TaskDuration") * 1000).toFixed(1)} ms  [${figures.note}]`,
  );
};
console.log(`idle processor use in Chromium over ${seconds} s, as cores:`);
line("floor", floor);
for (const which of cases) {
  const figures = await measure(which);
  if (figures) line(which, figures);
  else console.log(`${which.padEnd(8)} not measured: the page stayed visible (headless Chromium hides no page; the shell's hidden case measures it)`);
}
await browser.close();
await server.close();
await rm(dir, { recursive: true, force: true });
