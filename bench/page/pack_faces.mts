// The cost of the flat pack art in Chromium: painting the earth map (once per
// page), a globe, pack faces at the sizes the game uses, and the card back,
// each as a ratio to its floor, copying an already drawn picture of the same
// size (what a cached face costs). Medians of repeated rounds in the page.
// Then what a language change costs a kept pair of 1024 faces (front and
// back, each change to the other of two languages): drawn again whole, or by
// their text bands, and uploaded to WebGL whole or by the changed rows; with
// the bytes the kept scratch canvas and art rows hold.
// Usage: (cd page && npx tsx ../bench/page/pack_faces.mts)
import { mkdir, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchBrowser, servePage } from "../../page/e2e/harness";

const esbuild = createRequire(join(import.meta.dirname, "../../page/package.json"))("esbuild") as {
  build(options: Record<string, unknown>): Promise<unknown>;
};
const src = (path: string) => JSON.stringify(join(import.meta.dirname, "../../page/src", path));

const dir = join(tmpdir(), "pack-faces-bench");
await mkdir(dir, { recursive: true });
await writeFile(
  join(dir, "entry.ts"),
  `import { initPackCatalogue } from ${src("draw/catalogue")};
import { setCurrentLanguage } from ${src("i18n/records")};
import { initModel } from ${src("model")};
import { drawPackFace } from ${src("packart/views/faces")};
import { drawFacePair, drawFaceTexture, faceCanvasCache, faceLayerBytes, faceRowsSince, faceVersion, refreshFaceTexts } from ${src("packart/views/faceTextures")};
import { setPackArtEnvironment } from ${src("packart/views/packEnvironment")};
import { uploadTexture, uploadTextureRows } from ${src("packart/views/renderer")};
import { drawCardBack } from ${src("packart/views/cardBack")};
import { drawGlobe, earthTexture } from ${src("portrait/views/earth")};

const canvasOf = (w: number, h: number) => Object.assign(document.createElement("canvas"), { width: w, height: h });
/** Median of the per-call time over rounds, ms; every round reads back one pixel so the drawing is finished. */
function median(rounds: number, body: () => HTMLCanvasElement): number {
  const times: number[] = [];
  for (let i = 0; i < rounds; i++) {
    const start = performance.now();
    body().getContext("2d")!.getImageData(0, 0, 1, 1);
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)]!;
}
/** One copy of the picture, ms: fifty copies per round, so the clock's grain does not show. */
function copyFloor(source: HTMLCanvasElement, rounds: number): number {
  const target = canvasOf(source.width, source.height);
  const context = target.getContext("2d")!;
  return (
    median(rounds, () => {
      for (let i = 0; i < 50; i++) context.drawImage(source, 0, 0);
      return target;
    }) / 50
  );
}
/** A language change on a kept pair of 1024 faces: whole or by bands, uploaded whole or by rows. */
function languageChange(log: (line: string) => void): void {
  initModel();
  setPackArtEnvironment();
  let language = "en";
  const key = "cn:1";
  const pair = drawFacePair(key, 1024, true);
  faceCanvasCache.set(key, pair);
  const gl = canvasOf(64, 64).getContext("webgl");
  const textures = gl ? [gl.createTexture(), gl.createTexture()] : [];
  const finish = () => gl?.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
  if (gl) pair.forEach((canvas, i) => uploadTexture(gl, textures[i]!, canvas));
  const languages = ["hi", "zh-Hant"];
  let turn = 0;
  const change = () => {
    language = languages[turn++ % 2]!;
    setCurrentLanguage(language);
  };
  for (const code of languages) {
    change();
    for (const canvas of pair) drawFaceTexture(canvas, canvas === pair[1], key);
  }
  const floor = copyFloor(pair[0], 15) * 2;
  const whole = median(15, () => {
    change();
    drawFaceTexture(pair[0], false, key, true);
    drawFaceTexture(pair[1], true, key, true);
    pair[1].getContext("2d")!.getImageData(0, 0, 1, 1);
    return pair[0];
  });
  const bands = median(15, () => {
    change();
    refreshFaceTexts(pair[0], false, key);
    refreshFaceTexts(pair[1], true, key);
    pair[1].getContext("2d")!.getImageData(0, 0, 1, 1);
    return pair[0];
  });
  log("a language change, a pair of 1024 faces drawn again whole: " + whole.toFixed(2) + " ms = " + (whole / floor).toFixed(1) + "x copying the pair; by their text bands: " + bands.toFixed(2) + " ms = " + (bands / floor).toFixed(1) + "x");
  if (gl) {
    const uploadWhole = median(15, () => {
      pair.forEach((canvas, i) => uploadTexture(gl, textures[i]!, canvas));
      finish();
      return pair[0];
    });
    const uploadRows = median(15, () => {
      const versions = pair.map((canvas) => faceVersion(canvas));
      change();
      pair.forEach((canvas, i) => refreshFaceTexts(canvas, i === 1, key));
      const start = performance.now();
      pair.forEach((canvas, i) => uploadTextureRows(gl, textures[i]!, canvas, faceRowsSince(canvas, versions[i]!) ?? []));
      finish();
      (window as unknown as { rowsMs: number[] }).rowsMs ??= [];
      (window as unknown as { rowsMs: number[] }).rowsMs.push(performance.now() - start);
      return pair[0];
    });
    const rowsMs = (window as unknown as { rowsMs: number[] }).rowsMs.sort((a, b) => a - b);
    const rows = rowsMs[Math.floor(rowsMs.length / 2)]!;
    log("the pair uploaded to WebGL whole: " + uploadWhole.toFixed(2) + " ms; by the changed rows: " + rows.toFixed(2) + " ms (" + (uploadWhole / rows).toFixed(1) + "x less; with the band redraw before it " + uploadRows.toFixed(2) + " ms)");
  }
  log("kept scratch canvas and art rows of one pair: " + (faceLayerBytes() / 1048576).toFixed(1) + " MiB (the pair itself: 8.0 MiB)");
}

function run(): void {
initPackCatalogue();
const lines: string[] = [];
const log = (line: string) => { lines.push(line); console.log(line); };
let start = performance.now();
const map = earthTexture() as HTMLCanvasElement;
map.getContext("2d")!.getImageData(0, 0, 1, 1);
const mapMs = performance.now() - start;
log("earth map, first paint: " + mapMs.toFixed(1) + " ms = " + (mapMs / copyFloor(map, 15)).toFixed(0) + "x a copy of it");
for (const [w, h, key, globe] of [
  [312, 450, "base:1", true],
  [312, 450, "cn:1", false],
  [832, 1200, "cn:1", false],
  [832, 1200, "goldFamous:1", false],
] as const) {
  const canvas = canvasOf(w, h);
  const ms = median(15, () => {
    drawPackFace(canvas, false, globe, key);
    return canvas;
  });
  log("face " + key + " " + w + "x" + h + (globe ? " with globe" : "") + ": " + ms.toFixed(2) + " ms = " + (ms / copyFloor(canvas, 15)).toFixed(0) + "x a copy");
}
const globeCanvas = canvasOf(150, 150);
const globeMs = median(15, () => {
  drawGlobe(globeCanvas.getContext("2d")!, 75, 75, 71.7);
  return globeCanvas;
});
log("globe r 71.7: " + globeMs.toFixed(2) + " ms = " + (globeMs / copyFloor(globeCanvas, 15)).toFixed(0) + "x a copy");
const back = canvasOf(1440, 2880);
const backMs = median(5, () => {
  drawCardBack(back);
  return back;
});
log("card back 1440x2880: " + backMs.toFixed(1) + " ms = " + (backMs / copyFloor(back, 5)).toFixed(0) + "x a copy");
languageChange(log);
(window as unknown as { benchLines: string[] }).benchLines = lines;
document.documentElement.dataset.ready = "1";
}
window.addEventListener("load", () => setTimeout(run, 50));`,
);
await esbuild.build({ entryPoints: [join(dir, "entry.ts")], outfile: join(dir, "bench.js"), bundle: true, format: "iife", tsconfig: join(import.meta.dirname, "../../page/tsconfig.json") });
await writeFile(join(dir, "index.html"), `<!doctype html><body><script src="bench.js"></script></body>`);
const server = await servePage(dir);
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 900, height: 820 } });
page.on("console", (message) => console.log("  (" + message.text() + ")"));
await page.goto(server.url, { waitUntil: "commit" });
await page.waitForSelector("html[data-ready]", { timeout: 300_000 });
for (const line of await page.evaluate(() => (window as unknown as { benchLines: string[] }).benchLines)) {
  console.log("chromium " + line);
}
await browser.close();
await server.close();
