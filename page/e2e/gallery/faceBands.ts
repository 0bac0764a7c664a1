// Pack faces after a language change, drawn by their text bands, against the
// same faces drawn whole in that language as a new canvas always drew them:
// one fresh scratch canvas in the face's proportion, painted whole, then
// stretched over the cleared square. Built and served by the face-band
// browser test; it reports, per face, how many pixels differ.

import { initModel } from "../../src/model";
import { translate } from "../../src/i18n/translate";
import { setPackArtEnvironment } from "../../src/packart/env";
import { drawPackFace } from "../../src/packart/faces";
import { drawFacePair, faceLayerBytes, refreshFaceTexts, scratches } from "../../src/packart/faceTextures";
import { registerShellHooks } from "../../src/shell/hooks";

/** One face compared: where it came from and how many of its pixels differ from the whole drawing. */
export interface FaceComparison {
  key: string;
  size: number;
  back: boolean;
  /** "first": the first layered drawing; "en→xx": the bands redrawn after a change from en. */
  how: string;
  differing: number;
  /** The largest difference of one channel. */
  worst: number;
}

let language = "en";

/** The face as it was always drawn: on a scratch canvas of its own, stretched over the cleared square. */
function drawnWhole(key: string, back: boolean, size: number): HTMLCanvasElement {
  const scratch = document.createElement("canvas");
  scratch.width = Math.round(0.8125 * size);
  scratch.height = Math.round(1.171875 * size);
  drawPackFace(scratch, back, false, key);
  const square = document.createElement("canvas");
  square.width = size;
  square.height = size;
  const context = square.getContext("2d")!;
  context.clearRect(0, 0, size, size);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = "high";
  context.drawImage(scratch, 0, 0, size, size);
  return square;
}

function compare(a: HTMLCanvasElement, b: HTMLCanvasElement, top = 0, rows = a.height): { differing: number; worst: number } {
  const one = a.getContext("2d")!.getImageData(0, top, a.width, rows).data;
  const two = b.getContext("2d")!.getImageData(0, top, b.width, rows).data;
  let differing = 0;
  let worst = 0;
  for (let i = 0; i < one.length; i += 4) {
    let pixel = 0;
    for (let c = 0; c < 4; c++) pixel = Math.max(pixel, Math.abs(one[i + c]! - two[i + c]!));
    if (pixel > 0) {
      differing++;
      const p = i / 4;
      (window as any).box ??= {};
      const y = Math.floor(p / a.width), x = p % a.width;
      const b2 = ((window as any).lastBox ??= [1e9, -1, 1e9, -1]);
      b2[0] = Math.min(b2[0], y); b2[1] = Math.max(b2[1], y); b2[2] = Math.min(b2[2], x); b2[3] = Math.max(b2[3], x);
    }
    worst = Math.max(worst, pixel);
  }
  const box = (window as any).lastBox; (window as any).lastBox = undefined;
  return { differing, worst: box ? box.join(",") : worst } as any;
}

async function main(): Promise<void> {
  await document.fonts.load("750 16px Kindred");
  initModel();
  setPackArtEnvironment();
  registerShellHooks({ translate: (text) => translate(text, language), currentLanguage: () => language });
  const keys = ["base:1", "cn:1", "goldFamous:1", "ancient:1", "past:1", "mega:10", "jpRare:1", "euFamous:1"];
  const languages = ["ar", "hi", "th", "zh-Hant", "ja", "de", "zh", "en"];
  const results: FaceComparison[] = [];
  for (const size of [1024, 512]) {
    for (const key of keys) {
      for (const code of ["hi", "zh"]) {
        language = code;
        const first = drawFacePair(key, size, true);
        const again = drawnWhole(key, false, size);
        results.push({ key, size, back: false, how: "first in " + code, ...compare(first[0], drawnWhole(key, false, size)) });
        results.push({ key, size, back: false, how: "whole twice " + code, ...compare(again, drawnWhole(key, false, size)) });
      }
      language = "en";
      const pair = drawFacePair(key, size, true);
      for (const back of [false, true]) {
        results.push({ key, size, back, how: "first", ...compare(pair[back ? 1 : 0], drawnWhole(key, back, size)) });
      }
      let from = "en";
      for (const code of languages) {
        language = code;
        for (const back of [false, true]) {
          refreshFaceTexts(pair[back ? 1 : 0], back, key);
          let how = from + "→" + code;
          {
            const ref = document.createElement("canvas"); ref.width = Math.round(0.8125 * size); ref.height = Math.round(1.171875 * size);
            drawPackFace(ref, back, false, key);
            const k = ref.height / 150; const c = compare(scratches.get(size)!, ref, 10 * k, 24 * k) as any;
            if (c.differing > 0 && !back && !(window as any).dumped) {
              (window as any).dumped = true;
              const crop = (src: HTMLCanvasElement) => { const o = document.createElement("canvas"); o.width = 300; o.height = 200; o.getContext("2d")!.drawImage(src, 500, 80, 300, 200, 0, 0, 300, 200); return o.toDataURL(); };
              (window as any).dumps = [crop(scratches.get(size)!), crop(ref), key, code];
            }
            how += " scratch " + c.differing + " " + c.worst;
          }
          results.push({ key, size, back, how, ...compare(pair[back ? 1 : 0], drawnWhole(key, back, size)) });
        }
        from = code;
      }
    }
  }
  const page = window as unknown as { faceBands: FaceComparison[]; faceLayerBytes: number };
  page.faceBands = results;
  page.faceLayerBytes = faceLayerBytes();
  document.documentElement.dataset.galleryReady = "1";
}

main().catch((error: unknown) => {
  console.error(error);
  document.documentElement.dataset.galleryReady = "failed";
});
