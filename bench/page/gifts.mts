// The share picture in Chromium: drawing it for a card of each tier (beside
// copying a finished picture of the same size), and reading its code back
// from a saved PNG, a JPEG and a 2,400 × 1,800 photo with the picture in it,
// each as a ratio to decoding that image alone. Medians of repeated rounds.
// Usage: (cd page && npx tsx ../bench/page/gifts.mts)
import { mkdir, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, servePage } from "../../page/e2e/harness";

const esbuild = createRequire(
	join(import.meta.dirname, "../../page/package.json"),
)("esbuild") as {
	build(options: Record<string, unknown>): Promise<unknown>;
};
const src = (path: string) =>
	JSON.stringify(join(import.meta.dirname, "../../page/src", path));
const support = (path: string) =>
	JSON.stringify(join(import.meta.dirname, "../../page/test-support", path));

const dir = join(tmpdir(), "gifts-bench");
await mkdir(dir, { recursive: true });
await writeFile(
	join(dir, "entry.ts"),
	`import { initModel } from ${src("model")};
import { initPortraits } from ${src("portrait/views/portraits")};
import { cardFromKey } from ${src("people/card")};
import { giftCodec } from ${src("gifts/codec")};
import { drawSharePicture } from ${src("gifts/views/picture")};
import { readCodeFromPicture } from ${src("gifts/views/reader")};
import { generatedTierKeys } from ${support("tierCards")};

function median(times: number[]): number {
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)]!;
}
async function decoded(url: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}
/** Decoding the image alone: a fresh image element, decoded and drawn once at its size. */
async function decodeFloor(url: string, rounds: number): Promise<number> {
  const times: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const start = performance.now();
    const image = await decoded(url + "#" + i);
    const canvas = Object.assign(document.createElement("canvas"), { width: 1, height: 1 });
    canvas.getContext("2d")!.drawImage(image, 0, 0, 1, 1);
    times.push(performance.now() - start);
  }
  return median(times);
}
async function run(): Promise<void> {
  initModel();
  initPortraits();
  const lines: string[] = [];
  const log = (line: string) => { lines.push(line); console.log(line); };
  let sample: HTMLCanvasElement | null = null;
  for (const [tier, key] of generatedTierKeys.entries()) {
    const card = cardFromKey(key);
    const code = giftCodec.encode(card.id, card.age, 0);
    const times: number[] = [];
    for (let i = 0; i < 9; i++) {
      const start = performance.now();
      const picture = drawSharePicture(card, code);
      picture.getContext("2d")!.getImageData(0, 0, 1, 1);
      times.push(performance.now() - start);
      sample = picture;
    }
    const target = Object.assign(document.createElement("canvas"), { width: 600, height: 800 });
    const copies: number[] = [];
    for (let i = 0; i < 9; i++) {
      const start = performance.now();
      target.getContext("2d")!.drawImage(sample!, 0, 0);
      target.getContext("2d")!.getImageData(0, 0, 1, 1);
      copies.push(performance.now() - start);
    }
    const ms = median(times);
    log("share picture, tier " + tier + ": " + ms.toFixed(1) + " ms = " + (ms / median(copies)).toFixed(0) + "x a copy of it");
  }
  const png = sample!.toDataURL("image/png");
  const jpeg = sample!.toDataURL("image/jpeg", 0.85);
  const photo = Object.assign(document.createElement("canvas"), { width: 2400, height: 1800 });
  const g = photo.getContext("2d")!;
  g.fillStyle = "#6d665c";
  g.fillRect(0, 0, 2400, 1800);
  g.drawImage(sample!, 700, 200, 900, 1200);
  const photoUrl = photo.toDataURL("image/jpeg", 0.85);
  for (const [name, url] of [["PNG 600x800", png], ["JPEG 600x800", jpeg], ["photo JPEG 2400x1800", photoUrl]] as const) {
    const floor = await decodeFloor(url, 7);
    const image = await decoded(url);
    const times: number[] = [];
    let found: string | null = null;
    for (let i = 0; i < 7; i++) {
      const start = performance.now();
      found = readCodeFromPicture(image);
      times.push(performance.now() - start);
    }
    const ms = median(times);
    log("read " + name + (found ? "" : " (no code!)") + ": " + ms.toFixed(1) + " ms = " + (ms / floor).toFixed(1) + "x decoding it (" + floor.toFixed(1) + " ms)");
  }
  (window as unknown as { benchLines: string[] }).benchLines = lines;
  document.documentElement.dataset.ready = "1";
}
window.addEventListener("load", () => setTimeout(() => void run(), 50));`,
);
await esbuild.build({
	entryPoints: [join(dir, "entry.ts")],
	outfile: join(dir, "bench.js"),
	bundle: true,
	format: "iife",
	tsconfig: join(import.meta.dirname, "../../page/tsconfig.json"),
});
await writeFile(
	join(dir, "index.html"),
	`<!doctype html><body><script src="bench.js"></script></body>`,
);
const server = await servePage(dir);
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
page.on("console", (message) => console.log("  (" + message.text() + ")"));
await page.goto(server.url, { waitUntil: "commit" });
await page.waitForSelector("html[data-ready]", { timeout: 300_000 });
for (const line of await page.evaluate(
	() => (window as unknown as { benchLines: string[] }).benchLines,
)) {
	console.log("chromium " + line);
}
await browser.close();
await server.close();
