import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { deflateSync } from "node:zlib";
import { encodePng, type PngOptions, pngChunk, viewerChunks } from "../../test-support/pngFiles";
import { decodePng, largestPngPixels, type RgbaPixels } from "./png";

/** A varied byte for pixel p, channel c. */
const byteOf = (p: number, c: number) => (Math.imul(p * 4 + c + 1, 2654435761) >>> 24) & 255;

/** Pixels whose every value the given colour type and depth can hold exactly (some fully transparent). */
function representable(width: number, height: number, colour: number, depth: number): RgbaPixels {
  const data = new Uint8ClampedArray(width * height * 4);
  const levels = depth < 8 ? 1 << depth : 256;
  for (let p = 0; p < width * height; p++) {
    const k = byteOf(p, 0) % levels;
    const level = depth < 8 && colour !== 3 ? Math.round((k * 255) / (levels - 1)) : k;
    const alpha = p % 3 === 1 ? 0 : byteOf(p, 3);
    let rgba: number[];
    if (colour === 0) rgba = [level, level, level, 255];
    else if (colour === 4) rgba = [level, level, level, alpha];
    else if (colour === 3) rgba = [k, 255 - k, (k * 3) % 256, 255];
    else rgba = [byteOf(p, 0), byteOf(p, 1), byteOf(p, 2), colour === 6 ? alpha : 255];
    data.set(rgba, p * 4);
  }
  return { data, width, height };
}

/** The pixels as a canvas holds them: a fully transparent pixel is black. */
function asCanvasHolds(picture: RgbaPixels): number[] {
  const out = [...picture.data];
  for (let o = 0; o < out.length; o += 4) if (out[o + 3] === 0) out.fill(0, o, o + 3);
  return out;
}

describe("PNG files read as they are written", () => {
  test("every colour type, bit depth, filter and interlacing gives back the written pixels", async () => {
    const kinds: [PngOptions["colour"], PngOptions["depth"][]][] = [
      [0, [1, 2, 4, 8, 16]],
      [2, [8, 16]],
      [3, [1, 2, 4, 8]],
      [4, [8, 16]],
      [6, [8, 16]],
    ];
    // Odd sizes leave some interlace passes empty and rows ending mid-byte.
    const sizes: [number, number][] = [
      [13, 7],
      [1, 1],
      [3, 9],
      [31, 17],
    ];
    for (const [colour, depths] of kinds) {
      for (const depth of depths) {
        for (const [width, height] of sizes) {
          for (const interlaced of [false, true]) {
            for (const filter of [0, 1, 2, 3, 4, "cycle"] as const) {
              const picture = representable(width, height, colour!, depth!);
              const file = encodePng(picture, { colour, depth, interlaced, filter, chunkSize: 5 });
              const read = await decodePng(file);
              const what = `colour ${colour}, depth ${depth}, ${width} × ${height}, interlaced ${interlaced}, filter ${filter}`;
              assert.ok(read, what);
              assert.deepEqual([read.width, read.height], [width, height], what);
              assert.deepEqual([...read.data], asCanvasHolds(picture), what);
            }
          }
        }
      }
    }
  });

  test("the colour chunks a viewer writes leave the pixels as written", async () => {
    const picture = representable(9, 4, 2, 8);
    for (const [name, extra] of Object.entries(viewerChunks)) {
      const read = await decodePng(encodePng(picture, { extra }));
      assert.deepEqual([...(read?.data ?? [])], [...picture.data], name);
    }
  });

  test("a palette's transparency and a transparent colour key read as transparent black", async () => {
    const picture = representable(4, 1, 2, 8);
    const opaque = encodePng(picture, { colour: 2 });
    // The key is the first pixel's colour, in 16-bit samples.
    const [r, g, b] = [picture.data[0]!, picture.data[1]!, picture.data[2]!];
    const keyed = encodePng(picture, { colour: 2, extra: [["tRNS", Uint8Array.from([0, r, 0, g, 0, b])]] });
    assert.deepEqual([...(await decodePng(opaque))!.data.slice(0, 4)], [r, g, b, 255]);
    assert.deepEqual([...(await decodePng(keyed))!.data.slice(0, 8)], [0, 0, 0, 0, ...picture.data.slice(4, 8)]);
    // tRNS before PLTE is the format's order; the encoder writes extra chunks first, which a reader must take too.
    const paletted = encodePng(picture, { colour: 3, extra: [["tRNS", Uint8Array.from([255, 128])]] });
    const read = (await decodePng(paletted))!;
    assert.deepEqual([read.data[3], read.data[7], read.data[11]], [255, 128, 255]);
  });

  test("what is no readable PNG answers null", async () => {
    const good = encodePng(representable(5, 5, 6, 8));
    const idat = Buffer.from(good).indexOf("IDAT");
    const withHeader = (width: number, height: number, depth: number, colour: number) => {
      const copy = Uint8Array.from(good);
      const view = new DataView(copy.buffer);
      view.setUint32(16, width);
      view.setUint32(20, height);
      copy[24] = depth;
      copy[25] = colour;
      return copy;
    };
    // Five rows of five RGBA pixels, each row led by its filter byte.
    const rowsWithFilter = (filter: number) =>
      Uint8Array.from({ length: 5 * 21 }, (_, i) => (i % 21 === 0 ? filter : 0));
    const withImageData = (file: Uint8Array, data: Uint8Array) =>
      Buffer.concat([file.subarray(0, idat - 4), pngChunk("IDAT", data), pngChunk("IEND", new Uint8Array())]);
    const cases: [string, Uint8Array][] = [
      ["empty", new Uint8Array()],
      ["a JPEG", Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 74, 70, 73, 70, 0])],
      ["cut inside the image data", good.subarray(0, idat + 20)],
      ["cut before the image data", good.subarray(0, idat - 4)],
      ["a depth its colour type has not", withHeader(5, 5, 4, 6)],
      ["an unknown colour type", withHeader(5, 5, 8, 5)],
      ["no size", withHeader(0, 5, 8, 6)],
      ["larger than the page reads itself", withHeader(largestPngPixels, 2, 8, 6)],
      ["a palette picture without its palette", withHeader(5, 5, 8, 3)],
      ["an unknown filter", withImageData(good, deflateSync(rowsWithFilter(9)))],
      ["image data too short for the picture", withImageData(good, deflateSync(rowsWithFilter(0).subarray(1)))],
      [
        "damaged compressed data",
        (() => {
          const copy = Uint8Array.from(good);
          copy.fill(0xff, idat + 6, idat + 14);
          return copy;
        })(),
      ],
    ];
    for (const [what, bytes] of cases) assert.equal(await decodePng(bytes), null, what);
  });
});
