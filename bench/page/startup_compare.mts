// Compares the start-up of two builds of the page in headless Chromium, in
// one run: fresh starts (empty storage) of each alternate, so the machine's
// load weighs on both alike. For each build it prints the medians, from
// navigation start, of the script's arrival and first statement, the module
// evaluation, the model tables and ready, as read by the start-up probe
// (bench/startup_probe.js), and the longest main-thread task from the
// script's first statement to ready (a long-task observer on the page).
//   cd page && npx tsx ../bench/page/startup_compare.mts DIR_A DIR_B [rounds]
// Each DIR is a page build (node scripts/build.mjs --out DIR).
import { readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { launchBrowser, servePage } from "../../page/e2e/harness";

const [dirA, dirB, roundsText] = process.argv.slice(2);
if (!dirA || !dirB) {
  console.error("usage: startup_compare.mts DIR_A DIR_B [rounds]");
  process.exit(2);
}
const rounds = Number(roundsText ?? 9);
const probe = await readFile(join(import.meta.dirname, "../startup_probe.js"), "utf8");
// The long tasks from navigation on, kept for the report.
const longTasks = `(() => {
  window.__longTasks = [];
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.__longTasks.push([entry.startTime, entry.duration]);
    }).observe({ type: "longtask", buffered: true });
  } catch {}
})();`;

type Marks = Record<string, number>;
/** How long one start may take before the run gives up. */
const startTimeoutMs = 180_000;
const servers = [await servePage(resolve(dirA)), await servePage(resolve(dirB))];
const browser = await launchBrowser();
const runs: Marks[][] = [[], []];
try {
  for (let round = -1; round < rounds; round++) {
    const order = round % 2 === 0 ? [0, 1] : [1, 0];
    for (const which of order) {
      const context = await browser.newContext({ viewport: { width: 900, height: 820 } });
      await context.addInitScript(probe);
      await context.addInitScript(longTasks);
      const page = await context.newPage();
      // A loaded machine can take far longer than Playwright's 30 s for one start; the figures still count.
      page.setDefaultTimeout(startTimeoutMs);
      await page.goto(servers[which]!.url);
      const report = await page.waitForFunction(() => (window as unknown as { startupReport?: string }).startupReport);
      const marks = JSON.parse(((await report.jsonValue()) as string).slice("done ".length)) as Marks;
      // Long tasks are reported a little after they end.
      await page.waitForTimeout(100);
      const tasks = (await page.evaluate(() => (window as unknown as { __longTasks: [number, number][] }).__longTasks)) ?? [];
      const from = marks["script start"] ?? 0;
      const to = marks.ready ?? Infinity;
      marks["longest task"] = Math.max(0, ...tasks.filter(([start, length]) => start + length >= from && start <= to).map(([, length]) => length));
      if (round >= 0) runs[which]!.push(marks);
      await context.close();
    }
  }
} finally {
  await browser.close();
  for (const server of servers) await server.close();
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};
const lines: [string, (m: Marks) => number | undefined][] = [
  ["script element", (m) => m["script element"]],
  ["game.min.js received", (m) => m["game.min.js received"]],
  ["script start", (m) => m["script start"]],
  ["  received to script start", (m) => (m["script start"] ?? NaN) - (m["game.min.js received"] ?? NaN)],
  ["modules evaluated", (m) => m["modules evaluated"]],
  ["  module evaluation", (m) => (m["modules evaluated"] ?? NaN) - (m["script start"] ?? NaN)],
  ["model tables took", (m) => (m["model tables end"] ?? NaN) - (m["model tables"] ?? NaN)],
  ...[...new Set(runs.flat().flatMap((m) => Object.keys(m)))]
    .filter((name) => name.startsWith("model: ") && !name.endsWith(" end"))
    .map((name): [string, (m: Marks) => number | undefined] => [
      `  ${name.slice(7)}`,
      (m) => (m[`${name} end`] ?? NaN) - (m[name] ?? NaN),
    ]),
  ["local save end", (m) => m["local save end"]],
  ["ready", (m) => m.ready],
  ["longest task, script start to ready", (m) => m["longest task"]],
];
console.log(`Chromium start-up, medians of ${rounds} fresh starts each (ms from navigation start)`);
console.log(`${"".padEnd(38)}${"A".padStart(9)}${"B".padStart(9)}   A: ${dirA}  B: ${dirB}`);
for (const [name, value] of lines) {
  const [a, b] = runs.map((list) => median(list.map(value).filter((v): v is number => v !== undefined && !Number.isNaN(v))));
  console.log(`${name.padEnd(38)}${a!.toFixed(1).padStart(9)}${b!.toFixed(1).padStart(9)}`);
}
