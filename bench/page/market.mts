// The market screen in headless Chromium, on the real page (the market's test
// build of the page script): drawing the whole screen (the free offers and
// the shelf of six, with their mini packs registered) and a claim (the state
// change, the save request, the sparkles and the button), each timed up to a
// forced layout. Each stands beside its floor measured in the same page:
// for the screen, the same number of plain elements put in the grid; for a
// claim, the same change of its button and offer made directly. A claim plays the
// "claim" sound, whose synthesis is most of its time, so it is timed with
// sound on and off. Medians of 40, after a few claims to warm up.
// Usage: (cd page && npx tsx ../bench/page/market.mts)
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { bundleForPage } from "../../page/e2e/bundle";
import { distDir, launchBrowser, newContext, servePage } from "../../page/e2e/harness";

const dir = await mkdtemp(join(tmpdir(), "kindred-market-bench-"));
await cp(distDir, dir, { recursive: true });
await writeFile(join(dir, "game.min.js"), await bundleForPage(join(import.meta.dirname, "../../page/e2e/marketProbe.ts")));
const server = await servePage(dir);
const browser = await launchBrowser({ webgl: true });

const rounds = 40;

// Each script returns the median of its rounds in milliseconds; the work of a
// round starts after and ends with a forced layout (reading offsetHeight).
const medianOf = (setup: string, work: string) => `(() => {
  const times = [];
  for (let i = 0; i < ${rounds}; i++) {
    ${setup};
    void document.getElementById("marketView").offsetHeight;
    const start = performance.now();
    ${work};
    void document.getElementById("marketView").offsetHeight;
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[times.length >> 1];
})()`;

const scripts = {
  screen: medianOf("", `window.kindredMarket.render()`),
  screenFloor: medianOf(
    "",
    `const grid = document.getElementById("marketGrid");
    const made = [];
    for (let k = 0; k < 8; k++) {
      const offer = document.createElement("div");
      offer.className = "offer";
      const pack = document.createElement("div");
      pack.className = "offer-pack";
      pack.append(document.createElement("canvas"));
      const name = document.createElement("div");
      name.textContent = "基础包";
      const button = document.createElement("button");
      button.textContent = "领取";
      offer.append(pack, name, button);
      made.push(offer);
    }
    grid.replaceChildren(...made)`,
  ),
  warmUp: medianOf(
    `window.kindredMarket.editMarket({ claimed: [] })`,
    `document.querySelector('[data-claim="2"]').click()`,
  ),
  claim: medianOf(
    `window.kindredMarket.editMarket({ claimed: [] })`,
    `document.querySelector('[data-claim="2"]').click()`,
  ),
  claimSilent: medianOf(
    `window.kindredMarket.setSound(false); window.kindredMarket.editMarket({ claimed: [] })`,
    `document.querySelector('[data-claim="2"]').click()`,
  ),
  claimFloor: medianOf(
    `window.kindredMarket.editMarket({ claimed: [] })`,
    `const button = document.querySelector('[data-claim="2"]');
    button.disabled = true;
    button.textContent = "已领取";
    button.closest(".offer").classList.add("claiming")`,
  ),
};

try {
  const context = await newContext(browser, { viewport: { width: 900, height: 820 }, reducedMotion: "no-preference" });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector("html[data-market-ready]");
  await page.click("#marketButton");
  // Let the mini packs settle first: their renders happen on later frames, outside these figures.
  await page.waitForTimeout(1500);
  const figures: Record<string, number> = {};
  for (const [name, script] of Object.entries(scripts)) figures[name] = (await page.evaluate(script)) as number;
  const line = (label: string, ms: number, floor: number, floorLabel: string) =>
    console.log(
      `chromium market ${label}: ${ms.toFixed(2)} ms (${(ms / floor).toFixed(1)}x ${floorLabel}, ${floor.toFixed(2)} ms)`,
    );
  line("screen drawn", figures.screen!, figures.screenFloor!, "eight plain offers");
  line("claim of a shelf offer", figures.claim!, figures.claimFloor!, "its button's change alone");
  line("claim of a shelf offer, sound off", figures.claimSilent!, figures.claimFloor!, "its button's change alone");
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await rm(dir, { recursive: true, force: true });
}
