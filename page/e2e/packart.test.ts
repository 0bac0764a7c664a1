import assert from "node:assert/strict";
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Browser, Page } from "playwright-core";
import { bundleForPage } from "./bundle";
import {
  copyGameStyles,
  launchBrowser,
  openGamePage,
  outputDir,
  type PageServer,
  pictureTest,
  servePage,
} from "./harness";

// The pack-art gallery is built from its own entry next to the game's
// stylesheet, so the faces are drawn by the same code in the game's font.
const galleryDir = join(outputDir, "pack-gallery");
let server: PageServer;
let browser: Browser;

before(async () => {
  await mkdir(galleryDir, { recursive: true });
  await writeFile(
    join(galleryDir, "gallery.js"),
    await bundleForPage(join(import.meta.dirname, "gallery/packGallery.ts")),
  );
  await copyGameStyles(galleryDir);
  await writeFile(
    join(galleryDir, "index.html"),
    `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>Pack art</title>
<link rel="stylesheet" href="game.min.css"><style>
body { padding: 16px; background: #201c2a; color: #d8d0c0; font: 13px sans-serif; }
.grid { display: flex; flex-wrap: wrap; gap: 12px; }
figure { margin: 0; padding: 6px; background: #2c2638; border-radius: 8px; }
figcaption { font: 12px/1.6 ui-monospace, monospace; }
canvas { display: block; }
</style></head><body><script src="gallery.js"></script></body></html>`,
  );
  server = await servePage(galleryDir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function openGallery(only: string, width: number): Promise<Page> {
  const { page, errors } = await openGamePage(browser, server.url + "?only=" + only, {
    context: { viewport: { width, height: 900 } },
    noteSeen: false,
    ready: "html[data-gallery-ready]",
    timeout: 120_000,
  });
  assert.equal(await page.evaluate(() => document.documentElement.dataset.galleryReady), "1");
  assert.deepEqual(errors, []);
  return page;
}

test("every pack has a painted front and back", async () => {
  const page = await openGallery("packs", 1400);
  const coverage = await page.evaluate(() =>
    [...document.querySelectorAll("canvas")].map((canvas) => {
      const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      let opaque = 0;
      for (let i = 3; i < data.length; i += 4) if (data[i] === 255) opaque++;
      return opaque / (canvas.width * canvas.height);
    }),
  );
  assert.equal(coverage.length, 178);
  assert.ok(
    coverage.every((share) => share === 1),
    "every face covers its canvas",
  );
  // In parts: one picture of every face would pass the size image tools accept.
  const height = await page.evaluate(() => document.documentElement.scrollHeight);
  for (let part = 0, top = 0; top < height; part++, top += 2000) {
    await page.screenshot({
      path: join(outputDir, "pack-faces-" + (part + 1) + ".png"),
      fullPage: true,
      clip: { x: 0, y: top, width: 1400, height: Math.min(2000, height - top) },
    });
  }
  await page.close();
});

/**
 * Per canvas of the page, in order: its caption, how many colours its pixels hold (capped at 64) and, for an
 * emblem, the share of its pixels the emblem changed on its ground.
 */
function canvasColours(page: Page): Promise<{ label: string; colours: number; drawn: number | null }[]> {
  return page.evaluate(() =>
    [...document.querySelectorAll("figure")].map((box) => {
      const canvas = box.querySelector("canvas")!;
      const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      const seen = new Set<number>();
      for (let i = 0; i < data.length && seen.size < 64; i += 4 * 97) {
        seen.add(((data[i]! << 24) | (data[i + 1]! << 16) | (data[i + 2]! << 8) | data[i + 3]!) >>> 0);
      }
      const drawn = canvas.dataset.drawn === undefined ? null : Number(canvas.dataset.drawn);
      return { label: box.querySelector("figcaption")!.textContent ?? "", colours: seen.size, drawn };
    }),
  );
}

test("the emblems, the earth, the globes and the card back draw: every one there, none a flat fill", async () => {
  // 44 figures, each plain and on its medallion; the earth map, six globes and the card back.
  for (const [only, count] of [
    ["emblems", 88],
    ["earth", 8],
  ] as const) {
    const page = await openGallery(only, 1400);
    const canvases = await canvasColours(page);
    assert.equal(canvases.length, count, `${only}: ${canvases.map((canvas) => canvas.label).join(", ")}`);
    // A globe of radius 0.6 is a dot on its ground by design.
    const dot = (label: string) => Number(/^globe r ([\d.]+)/.exec(label)?.[1] ?? Number.POSITIVE_INFINITY) < 1;
    const flat = canvases.filter((canvas) => canvas.colours < 8 && !dot(canvas.label)).map((canvas) => canvas.label);
    assert.deepEqual(flat, [], "drawn, not a flat fill");
    const bare = canvases.filter((canvas) => canvas.drawn !== null && canvas.drawn < 0.05).map((c) => c.label);
    assert.deepEqual(bare, [], "every emblem drawn on its ground");
    await page.close();
  }
});

pictureTest("the emblems, the earth, the globes and the card back", async () => {
  for (const only of ["emblems", "earth"]) {
    const page = await openGallery(only, 1400);
    await page.screenshot({ path: join(outputDir, "pack-" + only + ".png"), fullPage: true });
    await page.close();
  }
});
