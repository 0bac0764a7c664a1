import assert from "node:assert/strict";
import { mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { bundleForPage } from "./bundle";
import type { FaceComparison } from "./gallery/faceBands";
import { copyGameStyles, launchBrowser, servePage } from "./harness";

// A language change redraws only the bands of a face's texts; the faces must
// come out exactly as a whole drawing in the new language, pixel for pixel,
// in the game's font, for scripts of every shape (Arabic joined right to
// left, Devanagari and Thai with marks above and below, Traditional Chinese).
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
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(server.url);
    await page.waitForSelector("html[data-gallery-ready]", { timeout: 600_000 });
    assert.deepEqual(errors, []);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.galleryReady), "1");
    const results = await page.evaluate(() => (window as unknown as { faceBands: FaceComparison[] }).faceBands);
    const dumps = await page.evaluate(() => (window as any).dumps);
    if (dumps) { const fs = await import("node:fs"); for (const [i, d] of dumps.slice(0, 2).entries()) fs.writeFileSync("/tmp/faces/dump" + i + ".png", Buffer.from(d.split(",")[1], "base64")); console.log("DUMP", dumps[2], dumps[3]); }
    assert.ok(results.length >= 288, "every key, size, face and change was compared");
    const differing = results.filter((result) => result.differing > 0);
    assert.deepEqual(
      differing.map(({ key, size, back, how, differing: count, worst }) =>
        [key, size, back ? "back" : "front", how, count, worst].join(" "),
      ),
      [],
    );
  } finally {
    await browser.close();
    await server.close();
  }
});
