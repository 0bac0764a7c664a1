// CPU time of one effects frame with every pool full (600 particles, 32 rings,
// 130 motes, 4 waves) and of scheduling the densest sound ("urDrop"): in Node
// against recording stand-ins (the layer's and the engine's own work), and in
// headless Chromium against a real 900 × 820 canvas and a real offline audio
// context (with the browser's node creation and drawing).
// Run from page/: node --import tsx ../bench/page/soundEffects.bench.mts

import { join } from "node:path";
import { type FxCanvas } from "../../page/src/audio/effects";
import { fakeAudio } from "../../page/src/audio/fakeAudio";
import { FakeCanvas, FakeContext } from "../../page/src/audio/fakeCanvas";
import { bundleForPage } from "../../page/e2e/bundle";
import { launchBrowser } from "../../page/e2e/harness";
import { effectsFrameCost, urDropCost } from "./soundEffectsWork";

const write = (line: string) => console.log(line);

const nodeFrame = effectsFrameCost({
  canvas: new FakeCanvas(new FakeContext(false)) as unknown as FxCanvas,
  flash: null,
  width: 900,
  height: 820,
  pixelRatio: () => 1,
});
write(`Node, effects frame with full pools (drawing calls discarded): ${(nodeFrame * 1000).toFixed(0)} µs`);
const audio = fakeAudio();
write(`Node, schedule urDrop (recording stand-in): ${(urDropCost(() => audio.constructor) * 1000).toFixed(0)} µs`);

const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
  await page.setContent("<!doctype html><body style='margin:0'></body>");
  await page.addScriptTag({ content: await bundleForPage(join(import.meta.dirname, "soundEffectsPage.ts")) });
  type Bench = { effects(flush: boolean): number; urDrop(): number };
  const run = <T,>(fn: (bench: Bench) => T) =>
    page.evaluate(`(${fn.toString()})(window.soundEffectsBench)`) as Promise<T>;
  const script = await run((bench) => bench.effects(false));
  const painted = await run((bench) => bench.effects(true));
  const drop = await run((bench) => bench.urDrop());
  write(`Chromium, effects frame with full pools, 900 × 820 canvas: ${script.toFixed(3)} ms script`);
  write(`Chromium, the same frame rasterised (a pixel read after each frame): ${painted.toFixed(3)} ms`);
  write(`Chromium, schedule urDrop on an offline audio context: ${drop.toFixed(3)} ms`);
} finally {
  await browser.close();
}
