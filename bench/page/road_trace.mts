// Names what runs in the long main-thread tasks of a pack's opening in
// Chromium: a 10-card pack tapped on the home screen, traced from the tap to
// the first card's view and LINGER_MS beyond it (the rest cards' work and the
// result screen's first frames). For every main-thread task of LONG_MS or more
// it prints its length, its processor time (which a busy machine inflates much
// less), the page's marks inside it and the functions that took its time. The
// page script is bundled without renaming, so the names are the source's own.
// A tool for finding work to slice, not a figure (`road.mts` gives those).
// Usage: (cd page && PAGE_DIST=../build/dist npx tsx ../bench/page/road_trace.mts [LONG_MS] [ROUNDS] [LINGER_MS])
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";
import { traceCategories as categories, reportLongTasks } from "./longTasks";
import { bundleWithNames } from "./namedBundle";

const longMs = Number(process.argv[2] ?? 30);
const rounds = Number(process.argv[3] ?? 2);
const linger = Number(process.argv[4] ?? 1500);
const dir = await mkdtemp(join(tmpdir(), "kindred-road-trace-"));
const dist = join(dir, "dist");
await cp(distDir, dist, { recursive: true });
await bundleWithNames(join(dist, "game.min.js"));
const server = await servePage(dist);
const browser = await launchBrowser();
try {
  const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
  const stored = JSON.stringify({ keys: ["5:12"], draws: 3, guideSeen: true, baseLimited: true, packs: { "base:10": rounds + 2 }, currentPack: "base:10" });
  await context.addInitScript((value) => {
    localStorage.setItem("kindred-author-note-2026-12-03", "seen");
    if (localStorage.getItem("kindred-vault-pixel-2") === null) localStorage.setItem("kindred-vault-pixel-2", value);
  }, stored);
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector("html[data-kindred-ready='true']", { timeout: 180_000 });
  await page.waitForTimeout(2500);
  for (let round = 1; round <= rounds; round++) {
    await browser.startTracing(page, { categories });
    const ms = await page.evaluate(
      () =>
        new Promise<number>((done) => {
          const view = document.getElementById("resultView")!;
          const start = performance.now();
          performance.mark("vessaryn:tap");
          new MutationObserver((_, observer) => {
            if (!view.hidden) {
              observer.disconnect();
              performance.mark("vessaryn:result shown");
              done(performance.now() - start);
            }
          }).observe(view, { attributes: true, attributeFilter: ["hidden"] });
          document.getElementById("pouch")!.click();
        }),
    );
    await page.waitForTimeout(linger);
    const trace = JSON.parse((await browser.stopTracing()).toString("utf8"));
    reportLongTasks(`opening ${round}, tap to result ${ms.toFixed(0)} ms`, trace, [], longMs * 1000);
    await page.evaluate(() => document.getElementById("resultBack")!.click());
    await page.waitForSelector("#homeView:not([hidden])");
    await page.waitForTimeout(1500);
  }
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
