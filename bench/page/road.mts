// The opening road in headless Chromium on the built page: the time from a
// tap on the home pack to the result screen, with full motion and under
// reduced motion, each against its floor (the auto tear and the open delay
// the page waits by design: 760 + 470 ms, or 240 + 45 ms); and the longest
// main-thread task while a 10-card pack opens (the commit, the fly-off, the
// first card's view and the way home), against the longest task of the same
// page idling on its home screen for as long, and the longest of the tasks
// begun from the tap until the first card showed.
// Usage: (cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/road.mts [ROUNDS])
import { launchBrowser, newContext, servePage } from "../../page/e2e/harness";

type Browser = Awaited<ReturnType<typeof launchBrowser>>;
type Page = Awaited<ReturnType<Browser["newPage"]>>;

const rounds = Number(process.argv[2] ?? 5);
const floors = { full: 760 + 470, reduced: 240 + 45 };

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

async function openGame(browser: Browser, url: string, reduced: boolean, packs: Record<string, number>): Promise<Page> {
  const context = await newContext(browser, {
    viewport: { width: 900, height: 820 },
    reducedMotion: reduced ? "reduce" : "no-preference",
  });
  context.setDefaultTimeout(180_000);
  const stored = JSON.stringify({ keys: ["5:12"], draws: 3, guideSeen: true, baseLimited: true, packs, currentPack: Object.keys(packs)[0] });
  await context.addInitScript((value) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (localStorage.getItem("kindred-vault-pixel-2") === null) localStorage.setItem("kindred-vault-pixel-2", value);
    // Long tasks from the first moment on, read by the benchmark.
    const tasks: { start: number; duration: number }[] = [];
    (window as unknown as { longTasks: typeof tasks }).longTasks = tasks;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) tasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: "longtask", buffered: true });
  }, stored);
  const page = await context.newPage();
  await page.goto(url, { timeout: 180_000 });
  await page.waitForSelector("html[data-kindred-ready='true']");
  // Let the start-up's late work (the 3D pack, the face preloader) pass.
  await page.waitForTimeout(2500);
  return page;
}

/** From the tap's event to the result screen shown, on the page's clock; `shown`: when it showed. */
async function tapToResult(page: Page): Promise<{ ms: number; shown: number }> {
  const seen = await page.evaluate(
    () =>
      new Promise<{ ms: number; shown: number }>((done) => {
        const view = document.getElementById("resultView")!;
        const pouch = document.getElementById("pouch")!;
        let start = 0;
        pouch.addEventListener("click", () => (start = performance.now()), { capture: true, once: true });
        new MutationObserver((_, observer) => {
          if (!view.hidden) {
            observer.disconnect();
            const shown = performance.now();
            done({ ms: shown - start, shown });
          }
        }).observe(view, { attributes: true, attributeFilter: ["hidden"] });
        pouch.click();
      }),
  );
  // The result screen's way home (its back button, hidden for a fresh card, runs the same return).
  await page.evaluate(() => document.getElementById("resultBack")!.click());
  await page.waitForSelector("#homeView:not([hidden])");
  await page.waitForTimeout(600);
  return seen;
}

/** The longest task that began from `from` on (and, if given, before `until`). */
const longestSince = (page: Page, from: number, until = Number.POSITIVE_INFINITY) =>
  page.evaluate(
    ([t, u]: [number, number]) =>
      Math.max(
        0,
        ...(window as unknown as { longTasks: { start: number; duration: number }[] }).longTasks
          .filter((task) => task.start >= t && task.start < u)
          .map((task) => task.duration),
      ),
    [from, until] as [number, number],
  );

const server = await servePage();
const browser = await launchBrowser();
try {
  for (const reduced of [false, true]) {
    const page = await openGame(browser, server.url, reduced, { "base:1": rounds + 2 });
    const times: number[] = [];
    for (let i = 0; i < rounds; i++) times.push((await tapToResult(page)).ms);
    const floor = reduced ? floors.reduced : floors.full;
    const m = median(times);
    console.log(
      `chromium tap to result screen, ${reduced ? "reduced motion" : "full motion"}, median of ${rounds}: ${m.toFixed(1)} ms, floor ${floor} ms, ratio ${(m / floor).toFixed(3)}`,
    );
    await page.context().close();
  }
  const page = await openGame(browser, server.url, false, { "base:10": rounds + 2 });
  const idle: number[] = [];
  const opening: number[] = [];
  const toCard: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const t0 = await page.evaluate(() => performance.now());
    await page.waitForTimeout(1400);
    idle.push(await longestSince(page, t0));
    const t1 = await page.evaluate(() => performance.now());
    const { shown } = await tapToResult(page);
    opening.push(await longestSince(page, t1));
    toCard.push(await longestSince(page, t1, shown));
  }
  const a = median(opening);
  const b = median(idle);
  console.log(
    `chromium longest main-thread task opening a 10-card pack, median of ${rounds}: ${a.toFixed(0)} ms; idle home as long: ${b.toFixed(0)} ms (tasks under 50 ms are not reported: 0 = none)`,
  );
  // The first opening of a page builds the sounds and meets every first use: the one a player sees each session.
  console.log(`  each opening's longest, in order: ${opening.map((ms) => ms.toFixed(0)).join(", ")} ms`);
  // The same, of the tasks begun before the first card showed (its own task included): the tap to the card's view,
  // without the way home and the home screen's first frames, which the figures above include.
  console.log(
    `  each opening's longest from the tap to the first card's view, in order: ${toCard.map((ms) => ms.toFixed(0)).join(", ")} ms; median ${median(toCard).toFixed(0)} ms`,
  );
  await page.context().close();
} finally {
  await browser.close();
  await server.close();
}
