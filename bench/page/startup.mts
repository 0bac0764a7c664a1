// Start-up time and stylesheet size of the built page.
//   cd page && node scripts/build.mjs --out /tmp/dist
//   PAGE_DIST=/tmp/dist npx tsx ../bench/page/startup.mts [runs]
// Reports the time from navigation start to the ready marker
// (data-kindred-ready) in headless Chromium with empty storage (a fresh
// context per run), and the stylesheet's size with its embedded fonts.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { distDir, launchBrowser, servePage } from "../../page/e2e/harness";

const runs = Number(process.argv[2] ?? 20);
const server = await servePage();
const browser = await launchBrowser();
const times: number[] = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.newContext({ viewport: { width: 900, height: 820 } });
  // Note the page clock (0 = navigation start) when the ready marker appears.
  await context.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (document.documentElement?.dataset.kindredReady !== "true") return;
      (window as unknown as { readyAt: number }).readyAt = performance.now();
      observer.disconnect();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-kindred-ready"] });
  });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector("html[data-kindred-ready='true']");
  times.push(await page.evaluate(() => (window as unknown as { readyAt: number }).readyAt));
  await context.close();
}
await browser.close();
await server.close();

const css = readFileSync(join(distDir, "game.min.css"));
const sorted = [...times].sort((a, b) => a - b);
const pick = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]?.toFixed(1);
console.log(`start-up to ready, ${runs} runs (ms): median ${pick(0.5)}, p90 ${pick(0.9)}, min ${pick(0)}`);
console.log(
  `game.min.css: ${css.length} bytes, gzip ${gzipSync(css, { level: 9 }).length}, brotli ${brotliCompressSync(css).length}`,
);
