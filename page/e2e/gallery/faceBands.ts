// Pack faces after language changes, drawn by their text bands, against the
// same faces drawn whole in that language as a new canvas draws them: one
// new scratch canvas in the face's proportion, painted whole, then stretched
// over the cleared square. Also the plain faces drawn again over kept
// canvases (the mini packs' way). Built and served by the face-band browser
// test; it reports, per face, how many pixels differ and where.

import { setCurrentLanguage } from "../../src/i18n/records";
import { initModel } from "../../src/model";
import { drawPackFace } from "../../src/packart/views/faces";
import {
  drawFacePair,
  drawFaceTexture,
  faceLayerBytes,
  faceRowsSince,
  faceVersion,
  refreshFaceTexts,
} from "../../src/packart/views/faceTextures";
import { setPackArtEnvironment } from "../../src/packart/views/packEnvironment";
import { uploadTexture, uploadTextureRows } from "../../src/packart/views/renderer";

/** One face compared: where it came from and how many of its pixels differ from the whole drawing. */
export interface FaceComparison {
  key: string;
  size: number;
  back: boolean;
  /** "first in xx": the first layered drawing; "a→b bands": the bands redrawn after a change; "a→b plain": a plain face drawn again. */
  how: string;
  differing: number;
  /** The rows and columns of the differing pixels, "top-bottom/left-right", or "". */
  where: string;
  /** The drawing count of the canvas afterwards (a band redraw counts one). */
  version: number;
}

/** What the page reports: the packs and the order of languages it went through, and every comparison. */
export interface FaceBandRun {
  keys: string[];
  languages: string[];
  results: FaceComparison[];
  /** Textures given only the rows of a band redraw, against the same face uploaded whole. */
  textures: { key: string; how: string; rows: number; differing: number }[];
  /** Bytes of the kept scratch canvases and art rows at the end. */
  layerBytes: number;
}

let _language = "en";

function setLanguage(code: string): void {
  _language = code;
  setCurrentLanguage(code);
}

/** The face as a new canvas draws it: on a scratch canvas of its own, stretched over the cleared square. */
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

function compare(a: HTMLCanvasElement, b: HTMLCanvasElement): { differing: number; where: string } {
  const one = a.getContext("2d")!.getImageData(0, 0, a.width, a.height).data;
  const two = b.getContext("2d")!.getImageData(0, 0, b.width, b.height).data;
  let differing = 0;
  const box = [Infinity, -1, Infinity, -1];
  for (let i = 0; i < one.length; i += 4) {
    if (one[i] === two[i] && one[i + 1] === two[i + 1] && one[i + 2] === two[i + 2] && one[i + 3] === two[i + 3])
      continue;
    differing++;
    const y = Math.floor(i / 4 / a.width);
    const x = (i / 4) % a.width;
    box[0] = Math.min(box[0]!, y);
    box[1] = Math.max(box[1]!, y);
    box[2] = Math.min(box[2]!, x);
    box[3] = Math.max(box[3]!, x);
  }
  return { differing, where: differing ? `${box[0]}-${box[1]}/${box[2]}-${box[3]}` : "" };
}

const faceBandKeys = ["base:1", "cn:1", "goldFamous:1", "ancient:1", "past:1", "mega:10", "jpRare:1", "euFamous:1"];
/** The order of the changes: scripts of every shape follow one another (joined right to left, marks above and below, kanji). */
const faceBandLanguages = ["ar", "hi", "th", "zh-Hant", "ja", "zh", "en", "es", "de"];

/** The level-0 pixels of a texture, read through a framebuffer. */
function texturePixels(gl: WebGLRenderingContext, texture: WebGLTexture, size: number): Uint8Array {
  const framebuffer = gl.createFramebuffer();
  gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
  gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
  const pixels = new Uint8Array(size * size * 4);
  gl.readPixels(0, 0, size, size, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  gl.deleteFramebuffer(framebuffer);
  return pixels;
}

/** A texture holding a face, then given only the rows of each band redraw, against the face uploaded whole. */
function textureRows(): FaceBandRun["textures"] {
  const gl = document.createElement("canvas").getContext("webgl");
  if (!gl) return [];
  const size = 1024;
  const found: FaceBandRun["textures"] = [];
  for (const key of ["base:1", "goldFamous:1", "mega:10"]) {
    setLanguage("en");
    const [front, back] = drawFacePair(key, size, true);
    const held = [gl.createTexture()!, gl.createTexture()!];
    uploadTexture(gl, held[0]!, front);
    uploadTexture(gl, held[1]!, back);
    let from = "en";
    for (const code of ["hi", "ja", "ar"]) {
      setLanguage(code);
      [front, back].forEach((canvas, index) => {
        const version = faceVersion(canvas);
        refreshFaceTexts(canvas, index === 1, key);
        const rows = faceRowsSince(canvas, version) ?? [];
        uploadTextureRows(gl, held[index]!, canvas, rows);
        const whole = gl.createTexture()!;
        uploadTexture(gl, whole, canvas);
        const one = texturePixels(gl, held[index]!, size);
        const two = texturePixels(gl, whole, size);
        gl.deleteTexture(whole);
        let differing = 0;
        for (let i = 0; i < one.length; i += 4) {
          if (
            one[i] !== two[i] ||
            one[i + 1] !== two[i + 1] ||
            one[i + 2] !== two[i + 2] ||
            one[i + 3] !== two[i + 3]
          ) {
            differing++;
          }
        }
        const count = rows.reduce((sum: number, [top, bottom]: [number, number]) => sum + bottom - top, 0);
        found.push({ key, how: `${index ? "back" : "front"} ${from}→${code}`, rows: count, differing });
      });
      from = code;
    }
  }
  return found;
}

async function main(): Promise<void> {
  await document.fonts.load("750 16px Kindred");
  initModel();
  setPackArtEnvironment();
  // The faces a language's texts need are loaded first, as the game has them when it shows that language.
  for (const code of ["en", ...faceBandLanguages]) {
    setLanguage(code);
    for (const key of faceBandKeys) drawnWhole(key, false, 64);
  }
  await document.fonts.ready;

  const results: FaceComparison[] = [];
  const record = (key: string, size: number, back: boolean, how: string, canvas: HTMLCanvasElement) =>
    results.push({
      key,
      size,
      back,
      how,
      ...compare(canvas, drawnWhole(key, back, size)),
      version: faceVersion(canvas),
    });
  for (const size of [1024, 512]) {
    for (const key of faceBandKeys) {
      setLanguage("en");
      const pair = drawFacePair(key, size, true);
      const plain = drawFacePair(key, size);
      record(key, size, false, "first in en", pair[0]);
      record(key, size, true, "first in en", pair[1]);
      let from = "en";
      for (const code of faceBandLanguages) {
        setLanguage(code);
        for (const back of [false, true]) {
          refreshFaceTexts(pair[back ? 1 : 0], back, key);
          record(key, size, back, `${from}→${code} bands`, pair[back ? 1 : 0]);
        }
        if (size === 512) {
          drawFaceTexture(plain[0], false, key);
          record(key, size, false, `${from}→${code} plain`, plain[0]);
        }
        from = code;
      }
    }
  }
  const page = window as unknown as { faceBands: FaceBandRun };
  const layerBytes = faceLayerBytes();
  page.faceBands = { keys: faceBandKeys, languages: faceBandLanguages, results, textures: textureRows(), layerBytes };
  document.documentElement.dataset.galleryReady = "1";
}

main().catch((error: unknown) => {
  console.error(error);
  document.documentElement.dataset.galleryReady = "failed";
});
