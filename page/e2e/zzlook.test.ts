import { test } from "node:test";
import { launchBrowser, openGamePage, servePage } from "./harness";

test("look", async () => {
  const server = await servePage();
  const browser = await launchBrowser({ webgl: true });
  for (const packs of [{}, { "base:1": 3 }]) {
    const { page } = await openGamePage(browser, server.url, {
      context: {
        viewport: { width: 900, height: 820 },
        locale: "en-US",
        reducedMotion: "reduce",
        deviceScaleFactor: 2,
      },
      stored: {
        keys: ["5:12"],
        draws: 3,
        guideSeen: true,
        packs,
        baseLimited: true,
        currentPack: "base:1",
        level: { lv: 2, charge: 3 },
        chests: 1,
      },
      prepare: (c) => c.addInitScript(() => localStorage.setItem("kindred-lang", "en")),
    });
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(3000);
    await page.screenshot({
      path: `/tmp/play1/pack-${Object.keys(packs).length}.png`,
      clip: { x: 280, y: 220, width: 340, height: 360 },
    });
    await page.context().close();
  }
  await browser.close();
  await server.close();
});
