// What the Japanese faces of the game font cost a Japanese player at
// start-up, against the floor of the same page in Japanese without them (the
// stylesheet's KindredJP faces and its Japanese font rule taken out, so the
// page and its canvases draw in Kindred, as before the faces existed),
// alternating in one run, each in a fresh context with the language stored as
// the player's choice; and the same page in English, whose font files must be
// those of the floor's English. Per start: launch to the ready marker and to
// the last font file's arrival, on the page clock; the main thread's busy time
// until every font asked for has arrived (Chromium's TaskDuration); and the
// font files fetched with their bytes.
//   cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/japanese_font.mts [rounds]
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { distDir, launchBrowser, servePage } from "../../page/e2e/harness";

type Browser = Awaited<ReturnType<typeof launchBrowser>>;

interface Start {
  ready: number;
  fonts: number;
  busy: number;
  files: string[];
  bytes: number;
}

const rounds = Number(process.argv[2] ?? 9);

async function start(browser: Browser, url: string, language: string): Promise<Start> {
  const context = await browser.newContext({ viewport: { width: 900, height: 820 } });
  await context.addInitScript((code) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    localStorage.setItem("kindred-lang", code);
  }, language);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send("Performance.enable");
  // A busy machine stretches a start well past the default waits.
  await page.goto(url, { timeout: 180_000 });
  await page.waitForSelector("html[data-kindred-ready]", { timeout: 180_000 });
  const ready = await page.evaluate(() => performance.now());
  const fonts = await page.evaluate(async () => {
    // The faces a language needs are asked for as its texts are laid out after ready; wait for them all.
    await new Promise((resolve) => setTimeout(resolve, 300));
    await document.fonts.ready;
    const entries = performance.getEntriesByType("resource") as PerformanceResourceTiming[];
    const last = entries.filter((entry) => entry.name.endsWith(".woff")).map((entry) => entry.responseEnd);
    return Math.max(0, ...last);
  });
  const metrics = (await session.send("Performance.getMetrics")) as { metrics: { name: string; value: number }[] };
  const busy = 1000 * (metrics.metrics.find((metric) => metric.name === "TaskDuration")?.value ?? 0);
  const files = await page.evaluate(() =>
    (performance.getEntriesByType("resource") as PerformanceResourceTiming[])
      .filter((entry) => entry.name.endsWith(".woff"))
      .map((entry) => entry.name.slice(entry.name.lastIndexOf("/") + 1) + ":" + entry.encodedBodySize),
  );
  await context.close();
  const bytes = files.reduce((sum, file) => sum + Number(file.slice(file.indexOf(":") + 1)), 0);
  return { ready, fonts, busy, files: files.map((file) => file.slice(0, file.indexOf(":"))).sort(), bytes };
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
};

// The floor: the built page with the Japanese family taken out of its stylesheet.
const root = await mkdtemp(join(tmpdir(), "japanese-font-bench-"));
await cp(distDir, root, { recursive: true });
const css = await readFile(join(root, "game.min.css"), "utf8");
const floorCss = css.replace(/@font-face\{font-family:KindredJP;[^}]*\}/g, "").replace(/:root:lang\(ja\)\{--sans:[^}]*\}/, "");
await writeFile(join(root, "floor.css"), floorCss);
const html = await readFile(join(root, "index.html"), "utf8");
await writeFile(join(root, "floor.html"), html.replace('href="game.min.css"', 'href="floor.css"'));

const server = await servePage(root);
const browser = await launchBrowser();
const kinds = { ja: [server.url, "ja"], floor: [`${server.url}floor.html`, "ja"], en: [server.url, "en"] } as const;
type Kind = keyof typeof kinds;
const runs: Record<Kind, Start[]> = { ja: [], floor: [], en: [] };
try {
  await start(browser, server.url, "ja"); // unmeasured: the first start pays for warming the browser
  for (let round = 0; round < rounds; round++) {
    const order: Kind[] = round % 2 === 0 ? ["ja", "floor", "en"] : ["en", "floor", "ja"];
    for (const kind of order) runs[kind].push(await start(browser, kinds[kind][0], kinds[kind][1]));
  }
} finally {
  await browser.close();
  await server.close();
  await rm(root, { recursive: true, force: true });
}

for (const kind of ["en", "floor", "ja"] as const) {
  const last = runs[kind].at(-1)!;
  console.log(`${kind}: font files ${last.files.join(" ")} (${(last.bytes / 1024).toFixed(0)} KiB)`);
}
for (const [name, label] of [
  ["ready", "launch to ready"],
  ["fonts", "launch to the last font file"],
  ["busy", "main-thread busy time until every font arrived"],
  ["bytes", "font bytes fetched"],
] as const) {
  const of = (kind: Kind) => median(runs[kind].map((run) => run[name]));
  const unit = name === "bytes" ? "B" : "ms";
  console.log(
    `${label}, medians of ${rounds}: Japanese ${of("ja").toFixed(0)} ${unit}, Japanese without its faces ` +
      `${of("floor").toFixed(0)} ${unit}, ratio ${(of("ja") / of("floor")).toFixed(2)}; English ${of("en").toFixed(0)} ${unit}`,
  );
}
