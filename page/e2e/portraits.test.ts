import assert from "node:assert/strict";
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import { copyGameStyles, launchBrowser, openGamePage, outputDir, type PageServer, servePage } from "./harness";

// The gallery is built from its own entry next to the game's stylesheet, so
// the portraits are drawn by the same code and stretched by the same rules.
const galleryDir = join(outputDir, "portrait-gallery");
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(galleryDir, { recursive: true });
  await writeFile(join(galleryDir, "gallery.js"), await bundleForPage(join(import.meta.dirname, "gallery/gallery.ts")));
  await copyGameStyles(galleryDir);
  await writeFile(
    join(galleryDir, "index.html"),
    `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>Portraits</title>
<link rel="stylesheet" href="game.min.css"><style>
body { padding: 16px; background: #201c2a var(--paper-tex); }
#gallery { display: grid; grid-template-columns: repeat(4, 252px); gap: 14px; }
figure { margin: 0; padding: 6px; background: #2c2638; border-radius: 8px; }
figcaption { font: 12px/1.6 ui-monospace, monospace; color: #d8d0c0; }
</style></head><body><main id="gallery"></main><script src="gallery.js"></script></body></html>`,
  );
  server = await servePage(galleryDir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function openGallery(reducedMotion: "reduce" | "no-preference"): Promise<Page> {
  // The page's clock: the tests move it on by hand, so the redraw timer fires
  // exactly as often as the time they give it, however busy the machine.
  const { page, errors } = await openGamePage(browser, server.url, {
    context: { viewport: { width: 1130, height: 900 }, reducedMotion },
    noteSeen: false,
    ready: "html[data-gallery-ready]",
    clock: true,
  });
  assert.deepEqual(errors, []);
  return page;
}

const firstCanvasBytes = (page: Page) =>
  page.evaluate(() => {
    const canvas = document.querySelector("canvas")!;
    const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, shown: canvas.clientWidth, bytes: Array.from(data) };
  });

test("the portrait gallery draws, stretches and animates every scene", async () => {
  const page = await openGallery("no-preference");
  const first = await firstCanvasBytes(page);
  assert.deepEqual([first.width, first.height], [84, 44]);
  assert.ok(first.shown >= 200, "the canvas is stretched over its box");
  assert.ok(
    first.bytes.every((value, i) => i % 4 !== 3 || value === 255),
    "every pixel is painted",
  );
  const rendering = await page.evaluate(() => getComputedStyle(document.querySelector("canvas")!).imageRendering);
  assert.equal(rendering, "pixelated");
  assert.ok(
    await page.evaluate(() => (window as unknown as { portraitTimerRunning(): boolean }).portraitTimerRunning()),
  );
  await page.clock.runFor(700);
  const later = await firstCanvasBytes(page);
  assert.notDeepEqual(later.bytes, first.bytes, "the redraw timer moves the scene");
  const sameGrain = await page.evaluate(() => {
    const paper = (window as unknown as { paperTexture(strength: number): string }).paperTexture;
    const [first, second, desk] = [paper(1), paper(1), paper(0.55)];
    return first === second && first !== desk && first.startsWith("data:image/bmp;base64,");
  });
  assert.ok(sameGrain, "the paper grain is the same on every call");
  // The grain's bitmap shows exactly the pixels of the canvas's own PNG of the same drawing.
  const differing = await page.evaluate(async () => {
    type Maker = () => HTMLCanvasElement;
    const paper = (window as unknown as { paperTexture(strength: number, make?: Maker): string }).paperTexture;
    // A canvas whose context cannot read its pixels back, so the grain is encoded by toDataURL.
    const pngOnly: Maker = () => {
      const canvas = document.createElement("canvas");
      const context = canvas.getContext("2d")!;
      Object.defineProperty(context, "getImageData", { value: undefined });
      return canvas;
    };
    const shown = async (url: string) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d")!;
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const counts: number[] = [];
    for (const strength of [1, 0.55]) {
      const [bitmap, png] = [await shown(paper(strength)), await shown(paper(strength, pngOnly))];
      let differ = bitmap.length === png.length && bitmap.length === 180 * 180 * 4 ? 0 : -1;
      for (let i = 0; i < bitmap.length && differ >= 0; i++) if (bitmap[i] !== png[i]) differ++;
      counts.push(differ);
    }
    return counts;
  });
  assert.deepEqual(differing, [0, 0], "bytes that differ from the PNG's, paper and desk");
  await page.screenshot({ path: join(outputDir, "portrait-gallery.png"), fullPage: true });
  await page.close();
});

test("under reduced motion portraits are drawn once and stay still", async () => {
  const page = await openGallery("reduce");
  const first = await firstCanvasBytes(page);
  assert.ok(
    !(await page.evaluate(() => (window as unknown as { portraitTimerRunning(): boolean }).portraitTimerRunning())),
  );
  await page.clock.runFor(2000);
  assert.deepEqual((await firstCanvasBytes(page)).bytes, first.bytes);
  await page.close();
});
