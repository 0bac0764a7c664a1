import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { blankLuma, drawGrid, fillLuma } from "../../../test-support/giftGrid";
import { encodePng, type PngOptions, sharePictureLike, viewerChunks } from "../../../test-support/pngFiles";
import { decodePng } from "../../lib/png";
import { initModel } from "../../model";
import { giftCodec } from "../codec";
import { gridCells } from "./picture";
import { findCode, lumaOf, readCodeFromPixels, workingSizes } from "./reader";

before(() => initModel());

const codeA = giftCodec.encode(1, 0, 0);
const codeB = giftCodec.encode(123456789, 345, 17);
const plain = (code: string) => code.replace(/-/g, "");

describe("the grid reader", () => {
  test("reads a grid down to a ring of 56 pixels, not below", () => {
    const cases: [number, string | null][] = [
      [19, plain(codeA)],
      [7, plain(codeA)],
      [4, plain(codeA)], // ring 56 pixels
      [3, null], // ring 42 pixels
    ];
    for (const [cell, expected] of cases) {
      const image = blankLuma(20 * cell + 40, 20 * cell + 40);
      drawGrid(image, gridCells(codeA), { left: 20, top: 20, cell });
      assert.equal(findCode(image), expected, `cell ${cell}`);
    }
  });

  test("two grids: the first in row order that decodes wins; a broken one is passed over", () => {
    const twoGrids = (first: string, second: string, breakFirst = false) => {
      const image = blankLuma(700, 400);
      const cells = gridCells(first);
      if (breakFirst) cells[17] = !cells[17];
      drawGrid(image, cells, { left: 400, top: 20, cell: 15 });
      drawGrid(image, gridCells(second), { left: 20, top: 60, cell: 15 });
      return findCode(image);
    };
    assert.equal(twoGrids(codeA, codeB), plain(codeA));
    assert.equal(twoGrids(codeB, codeA), plain(codeB));
    assert.equal(twoGrids(codeA, codeB, true), plain(codeB));
    const alone = blankLuma(300, 300);
    const cells = gridCells(codeA);
    cells[60] = !cells[60];
    drawGrid(alone, cells, { left: 20, top: 20, cell: 15 });
    assert.equal(findCode(alone), null);
  });

  test("dark bands, frames and squares that are no grid are never taken for one", () => {
    const image = blankLuma(800, 600);
    fillLuma(image, 0, 0, 800, 14, 20); // a band across the top
    fillLuma(image, 100, 100, 300, 200, 0); // a dark rectangle, far from square
    fillLuma(image, 450, 100, 280, 280, 0); // a dark square: its "cells" make no valid code
    for (let x = 460; x < 720; x += 30) fillLuma(image, x, 120, 12, 240, 255);
    assert.equal(findCode(image), null);
  });

  test("a blob as large as the picture is scanned without recursion", () => {
    const image = blankLuma(2400, 1800, 0);
    drawGrid(image, gridCells(codeB), { left: 900, top: 600, cell: 20 });
    assert.equal(findCode(image), plain(codeB));
  });

  test("luminance weighs red, green and blue and ignores alpha", () => {
    const rgba = new Uint8ClampedArray([255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 9, 100, 100, 100, 255]);
    assert.deepEqual([...lumaOf(rgba, 4, 1).data], [76, 150, 28, 100]);
  });

  test("working sizes: only ever smaller, 1,400 then 2,400 then 800 pixels, no size twice", () => {
    const cases: [number, number, [number, number][]][] = [
      [
        4000,
        3000,
        [
          [1400, 1050],
          [2400, 1800],
          [800, 600],
        ],
      ],
      [
        2000,
        1001,
        [
          [1400, 701],
          [2000, 1001],
          [800, 400],
        ],
      ],
      [
        1200,
        900,
        [
          [1200, 900],
          [800, 600],
        ],
      ],
      [600, 800, [[600, 800]]],
    ];
    for (const [w, h, expected] of cases) assert.deepEqual(workingSizes(w, h), expected, `${w} × ${h}`);
  });
});

describe("a share picture read from its file", () => {
  test("reads at its own size as the game writes it and as viewers re-save it without scaling", async () => {
    // Bands of the rarest tier's rainbow, light and dark, around the grid.
    const picture = sharePictureLike(codeB, [
      [255, 79, 139],
      [255, 224, 58],
      [61, 220, 151],
      [42, 20, 80],
      [163, 92, 255],
    ]);
    const cases: [string, PngOptions][] = [
      [
        "as the game writes it",
        {
          extra: [
            ["sRGB", Uint8Array.of(0)],
            ["sBIT", Uint8Array.of(8, 8, 8, 8)],
          ],
        },
      ],
      [
        "RGB with gamma, primaries and a time stamp",
        { colour: 2, extra: viewerChunks["gamma and primaries, no sRGB"] },
      ],
      ["a linear gamma", { filter: "cycle", extra: viewerChunks["linear gamma"] }],
      ["an ICC profile", { colour: 2, filter: 4, extra: viewerChunks["an ICC profile"] }],
      ["a palette of its colours", { colour: 3, filter: 1 }],
      ["16 bits a sample, interlaced, in small chunks", { colour: 6, depth: 16, interlaced: true, chunkSize: 4096 }],
      ["grey", { colour: 0, filter: 2 }],
    ];
    for (const [what, options] of cases) {
      const pixels = await decodePng(encodePng(picture, options));
      assert.ok(pixels, what);
      assert.equal(readCodeFromPixels(pixels), plain(codeB), what);
    }
  });
});
