import assert from "node:assert/strict";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { bundleForPage } from "./bundle";
import type { FaceBandRun } from "./gallery/faceBands";
import { copyGameStyles, launchBrowser, servePage } from "./harness";

// A language change redraws only the bands of a kept face's texts; the faces
// must come out exactly as a new canvas draws them in the new language,
// pixel for pixel, in the game's font, for scripts of every shape (Arabic
// joined right to left, Devanagari and Thai with marks above and below,
// kanji in Chinese and Japanese shapes), one change after another.
test("faces redrawn by their text bands equal the faces drawn whole, in every tested language", async () => {
  const dir = await mkdtemp(join(tmpdir(), "face-bands-"));
  await writeFile(join(dir, "bands.js"), await bundleForPage(join(import.meta.dirname, "gallery/faceBands.ts")));
  await copyGameStyles(dir);
  await writeFile(
    join(dir, "index.html"),
    `<!doctype html><html><head><meta charset="utf-8"><link rel="stylesheet" href="game.min.css"></head>` +
      `<body><script src="bands.js"></script></body></html>`,
  );
  const server = await servePage(dir);
  // The textures are uploaded to a WebGL context, which only the WebGL browser has; its frames are composited in
  // software, so the face canvases are drawn in software too and a band drawn again meets the pixels beside it
  // exactly (drawn on the GL rasteriser instead, a face whose bands were drawn again differed from one drawn whole in
  // some hundreds of pixels).
  const browser = await launchBrowser({ webgl: true, softwareCompositing: true });
  try {
    const page = await browser.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(server.url);
    await page.waitForSelector("html[data-gallery-ready]", { timeout: 600_000 });
    assert.deepEqual(errors, []);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.galleryReady), "1");
    const { keys, languages, results, textures } = await page.evaluate(
      () => (window as unknown as { faceBands: FaceBandRun }).faceBands,
    );
    for (const code of ["ar", "hi", "th", "zh-Hant", "ja", "zh", "en", "es"]) assert.ok(languages.includes(code), code);
    const changes = languages.length;
    // Per key: both faces first and after every change at two sizes, and the plain front at 512.
    assert.equal(results.length, keys.length * (2 * 2 * (1 + changes) + changes));
    assert.deepEqual(
      results
        .filter((result) => result.differing > 0)
        .map(
          ({ key, size, back, how, differing, where }) =>
            `${key} ${size} ${back ? "back" : "front"} ${how}: ${differing} at ${where}`,
        ),
      [],
    );
    // Each band redraw counts one drawing: none of them fell back to a whole face.
    const banded = results.filter((result) => result.how.endsWith("bands"));
    assert.ok(
      banded.every((result, i) => result.version === 2 + ((i % (2 * changes)) >> 1)),
      "every change was drawn by its bands",
    );
    // A texture given only the changed rows holds what the face uploaded whole would.
    assert.equal(textures.length, 18, "three packs, two faces, three changes, on WebGL");
    assert.deepEqual(
      textures.filter((texture) => texture.rows === 0 || texture.rows > 600 || texture.differing > 0),
      [],
    );
  } finally {
    await browser.close();
    await server.close();
    await rm(dir, { recursive: true, force: true });
  }
});
