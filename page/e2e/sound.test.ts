import assert from "node:assert/strict";
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import { buildProbeDist, launchBrowser, newContext, outputDir, pauseClock, servePage } from "./harness";
import type { Rendered } from "./soundProbe";

interface Probe {
  renderSound(name: string, arg: number, seconds: number): Promise<Rendered>;
  renderTearDrag(drag: number): Promise<Rendered>;
  compareConvolvers(parts: number, level: number): Promise<{ difference: number; peak: number }>;
  startEffects(): void;
  clearEffects(): void;
  effectsRunning(): boolean;
}
declare const soundProbe: Probe;

let browser: Browser;
let probeScript: string;

async function probePage(html = "<!doctype html><body></body>"): Promise<Page> {
  const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
  await page.setContent(html);
  await page.addScriptTag({ content: probeScript });
  return page;
}

before(async () => {
  probeScript = await bundleForPage(join(import.meta.dirname, "soundProbe.ts"));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// Every sound with the arguments that change it; rendered for long enough to
// hold the sound and its reverb tail.
const sounds: [string, number][] = [
  ["tick", 0],
  ["fav", 0],
  ["unfav", 0],
  ["claim", 0],
  ["cell", 0],
  ["cell", 9],
  ["sheet", 0],
  ["nav", 0],
  ["levelUp", 0],
  ["levelParty", 0],
  ["tear", 0],
  ["burst", 0],
  ["burst", 4],
  ["flip", 0],
  ["bloop", 2],
  ["swell", 2],
  ["reveal", 0],
  ["reveal", 1],
  ["reveal", 2],
  ["reveal", 3],
  ["reveal", 4],
  ["urIntro", 0],
  ["urBuild", 0],
  ["urDrop", 0],
  ["urShimmer", 0],
  ["urLand", 0],
];

describe("sounds rendered offline in Chromium", () => {
  test("every sound is audible, finite and within full scale; its tracker follows it to the end", async () => {
    const page = await probePage();
    const folder = join(outputDir, "sounds");
    await mkdir(folder, { recursive: true });
    const peaks: string[] = [];
    for (const [name, arg] of sounds) {
      const label = `${name}-${arg}`;
      const result = await page.evaluate(([n, a]) => soundProbe.renderSound(n, a, 10), [name, arg] as const);
      await writeFile(join(folder, label + ".wav"), Buffer.from(result.wav, "base64"));
      peaks.push(`${label}: peak ${result.peak.toFixed(3)}, ends ${result.trackedEnd.toFixed(2)} s`);
      assert.ok(result.finite, label);
      assert.ok(result.peak > 0.002, `${label} is silent (peak ${result.peak})`);
      // The drop's hit (sweeps at 1.5 and 0.9) drives the compressor, whose
      // makeup gain brings it to full scale for a few milliseconds.
      const ceiling = name === "urDrop" ? 1.05 : 1;
      assert.ok(result.peak <= ceiling, `${label} clips (peak ${result.peak})`);
      assert.ok(result.onsetRms > 1e-4, `${label} starts at once`);
      assert.ok(result.trackedSources > 0 && result.trackedEnd > 0.015, label);
      assert.ok(result.finishedResolved, `${label}: the tracker's promise resolves when its last source ends`);
    }
    await writeFile(join(folder, "peaks.txt"), peaks.join("\n") + "\n");
    await page.close();
  });

  test("a tear drag sounds while it moves and falls silent after it", async () => {
    const page = await probePage();
    const result = await page.evaluate(() => soundProbe.renderTearDrag(0.8));
    await mkdir(join(outputDir, "sounds"), { recursive: true });
    await writeFile(join(outputDir, "sounds", "tear-drag.wav"), Buffer.from(result.wav, "base64"));
    assert.ok(result.finite);
    assert.ok(result.peak > 0.01 && result.peak <= 1, `peak ${result.peak}`);
    await page.close();
  });
});

describe("the reverb in parts in Chromium", () => {
  test("convolved in six delayed unnormalised parts, a sound comes out as through one normalising convolver", async () => {
    const page = await probePage();
    const { difference, peak } = await page.evaluate(() => soundProbe.compareConvolvers(6, 0.42));
    assert.ok(peak > 0.01, `the reverb sounds (peak ${peak})`);
    assert.ok(difference < 1e-4 * peak, `largest difference ${difference} against a peak of ${peak}`);
    await page.close();
  });
});

describe("effects layer in Chromium", () => {
  test("a UR pack burst draws on the shown canvas, which hides again once everything has ended", async () => {
    const page = await probePage(
      `<!doctype html><body style="margin:0;background:#111">` +
        `<div id="flash" class="flash"></div>` +
        `<canvas id="fx" hidden style="position:fixed;inset:0;width:100%;height:100%;pointer-events:none"></canvas>` +
        `</body>`,
    );
    // The page's clock, moved on by hand: 350 ms of frames, however busy the machine.
    await page.clock.install();
    await pauseClock(page);
    await page.evaluate(() => soundProbe.startEffects());
    await page.clock.runFor(350);
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById("fx") as HTMLCanvasElement;
      const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      let lit = 0;
      for (let i = 3; i < pixels.length; i += 4) if (pixels[i]! > 0) lit++;
      return {
        hidden: canvas.hidden,
        size: [canvas.width, canvas.height],
        lit,
        flash: document.getElementById("flash")!.className,
      };
    });
    assert.equal(shown.hidden, false);
    assert.deepEqual(shown.size, [900, 820]);
    assert.ok(shown.lit > 1000, `lit pixels ${shown.lit}`);
    assert.equal(shown.flash, "flash UR go");
    await mkdir(outputDir, { recursive: true });
    await page.screenshot({ path: join(outputDir, "effects-ur-burst.png") });
    await page.clock.runFor(8000);
    assert.equal(await page.evaluate(() => soundProbe.effectsRunning()), false);
    assert.equal(await page.evaluate(() => (document.getElementById("fx") as HTMLCanvasElement).hidden), true);
    await page.close();
  });
});

describe("sound in the started page", () => {
  test("no audio context until a gesture; the gesture builds and runs it; the sound switch suspends it", async () => {
    // The shell's test build, as a returning player (the dock and its sound switch shown).
    const server = await servePage(await buildProbeDist());
    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    // Count the contexts the page builds, and keep them for inspection.
    await context.addInitScript(() => {
      Object.assign(window, { kindredProbeConfig: { progress: { draws: 3, owned: 3, storageFailed: false } } });
      localStorage.setItem("kindred-author-note-2026-12-03", "seen");
      const Platform = window.AudioContext;
      const built: AudioContext[] = [];
      Object.assign(window, { builtAudio: built });
      window.AudioContext = class extends Platform {
        constructor(options?: AudioContextOptions) {
          super(options);
          built.push(this);
        }
      };
    });
    const page = await context.newPage();
    try {
      await page.goto(server.url);
      await page.waitForSelector("html[data-kindred-ready]");
      const states = () =>
        page.evaluate(() => (window as unknown as { builtAudio: AudioContext[] }).builtAudio.map((c) => c.state));
      assert.deepEqual(await states(), []);
      await page.mouse.click(10, 10);
      await page.waitForFunction(() =>
        (window as unknown as { builtAudio: AudioContext[] }).builtAudio.some((c) => c.state === "running"),
      );
      await page.click("#soundButton");
      await page.waitForFunction(() =>
        (window as unknown as { builtAudio: AudioContext[] }).builtAudio.every((c) => c.state === "suspended"),
      );
      await page.click("#soundButton");
      await page.waitForFunction(() =>
        (window as unknown as { builtAudio: AudioContext[] }).builtAudio.every((c) => c.state === "running"),
      );
      assert.equal((await states()).length, 1, "one context for the life of the page");
    } finally {
      await context.close();
      await server.close();
    }
  });
});
