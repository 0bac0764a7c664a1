// The effects frame and the "urDrop" scheduling in headless Chromium: one
// frame with every pool full on a real 900 × 820 canvas (the script alone, and
// with the canvas rasterised by a pixel read after each frame), and "urDrop"
// scheduled on a real offline audio context (the browser's node creation
// included). The same work in Node and JavaScriptCore is sound_effects_bench.ts.
// Usage: (cd page && npx tsx ../bench/page/sound_effects.mts)
import { join } from "node:path";
import { bundleForPage } from "../../page/e2e/bundle";
import { launchBrowser } from "../../page/e2e/harness";

type Bench = { effects(flush: boolean): number; urDrop(): number };

const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
  await page.setContent("<!doctype html><body style='margin:0'></body>");
  await page.addScriptTag({ content: await bundleForPage(join(import.meta.dirname, "sound_effects_page.ts")) });
  const run = (call: string) => page.evaluate(`window.soundEffectsBench.${call}`) as Promise<number>;
  const script = await run("effects(false)");
  const painted = await run("effects(true)");
  const drop = await run("urDrop()");
  console.log(`chromium effects frame, full pools, 900 × 820 canvas: ${script.toFixed(3)} ms script`);
  console.log(`chromium the same frame rasterised (a pixel read after each frame): ${painted.toFixed(3)} ms`);
  console.log(`chromium schedule urDrop on an offline audio context: ${drop.toFixed(3)} ms`);
} finally {
  await browser.close();
}
