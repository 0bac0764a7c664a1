// Start-up of the built page in headless Chromium, against a trivial floor
// page served by the same server (the same origin), alternating in one run,
// each in a fresh context (empty storage). Both are timed on the page clock
// from navigation start to the ready marker (data-kindred-ready), read by the
// same probe as the desktop shell's benchmark (bench/startup_probe.js), which
// also gives the game page's breakdown. The last line holds the two medians
// and their ratio.
//   cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/startup.mts [rounds]
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { distDir, launchBrowser, servePage } from "../../page/e2e/harness";

type Browser = Awaited<ReturnType<typeof launchBrowser>>;
type Marks = Record<string, number>;

const rounds = Number(process.argv[2] ?? 15);
const probe = await readFile(join(import.meta.dirname, "../startup_probe.js"), "utf8");

// The floor: as little as a page can be that runs a script of its origin and
// marks itself ready the way the game does.
const root = await mkdtemp(join(tmpdir(), "startup-bench-"));
await cp(distDir, root, { recursive: true });
await writeFile(
  join(root, "floor.html"),
  '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Vessaryn</title></head>\n' +
    '<body><p>Vessaryn</p><script src="floor.js"></script></body></html>\n',
);
await writeFile(join(root, "floor.js"), 'document.documentElement.dataset.kindredReady = "true";\n');

/** How long one start may take before the run gives up. */
const startTimeoutMs = 180_000;

async function start(browser: Browser, url: string): Promise<Marks> {
  const context = await browser.newContext({ viewport: { width: 900, height: 820 } });
  await context.addInitScript(probe);
  const page = await context.newPage();
  // A loaded machine can take far longer than Playwright's 30 s for one start; the figures still count.
  page.setDefaultTimeout(startTimeoutMs);
  await page.goto(url);
  const report = await page.waitForFunction(() => (window as unknown as { startupReport?: string }).startupReport);
  const text = (await report.jsonValue()) as string;
  await context.close();
  return JSON.parse(text.slice("done ".length)) as Marks;
}

const server = await servePage(root);
const browser = await launchBrowser();
const runs: Record<"game" | "floor", Marks[]> = { game: [], floor: [] };
try {
  const game = server.url;
  const floor = `${server.url}floor.html`;
  await start(browser, game); // unmeasured: the first start pays for warming the browser
  await start(browser, floor);
  for (let round = 0; round < rounds; round++) {
    // The order inside a round alternates, so neither always runs first.
    const order = round % 2 === 0 ? (["game", "floor"] as const) : (["floor", "game"] as const);
    for (const kind of order) runs[kind].push(await start(browser, kind === "game" ? game : floor));
  }
} finally {
  await browser.close();
  await server.close();
  await rm(root, { recursive: true, force: true });
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
};
const markMedian = (marks: Marks[], name: string) =>
  median(marks.filter((m) => name in m).map((m) => m[name]!));

for (const kind of ["game", "floor"] as const) {
  const ready = runs[kind].map((m) => m.ready!);
  console.log(`${kind.padEnd(5)} navigation to ready (ms): ${ready.map((v) => v.toFixed(0)).join(" ")}  median ${median(ready).toFixed(1)}`);
}

// Each mark's median from navigation start; a step shows how long it took,
// other marks the gap since the mark before.
const at = new Map<string, number>();
for (const marks of runs.game) for (const name of Object.keys(marks)) at.set(name, markMedian(runs.game, name));
const names = [...at.keys()].sort(
  (a, b) => at.get(a)! - at.get(b)! || (at.get(`${b} end`) ?? at.get(b)!) - (at.get(`${a} end`) ?? at.get(a)!),
);
console.log(`game page breakdown, medians of ${runs.game.length} starts (ms from navigation start):`);
let previous = 0;
for (const name of names) {
  if (name.endsWith(" end")) continue;
  const start = at.get(name)!;
  if (at.has(`${name} end`)) {
    const took = median(runs.game.filter((m) => `${name} end` in m).map((m) => m[`${name} end`]! - m[name]!));
    console.log(`  ${start.toFixed(1).padStart(8)}  step ${name.padEnd(40)} took ${took.toFixed(1).padStart(7)}`);
    previous = at.get(`${name} end`)!;
  } else {
    console.log(`  ${start.toFixed(1).padStart(8)}  ${name.padEnd(45)} +${(start - previous).toFixed(1).padStart(7)}`);
    previous = start;
  }
}
const css = await readFile(join(distDir, "game.min.css"));
console.log(`game.min.css: ${css.length} bytes, gzip ${gzipSync(css, { level: 9 }).length}, brotli ${brotliCompressSync(css).length}`);
const game = median(runs.game.map((m) => m.ready!));
const floor = median(runs.floor.map((m) => m.ready!));
console.log(
  `Chromium start-up, navigation to ready, medians of ${runs.game.length} and ${runs.floor.length}: game ${game.toFixed(1)} ms, floor ${floor.toFixed(1)} ms, ratio ${(game / floor).toFixed(2)}`,
);
