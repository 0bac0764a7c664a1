import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";
import { cultureCard } from "../../test-support/testCards";
import {
  drawPortrait,
  initPortraits,
  type PortraitCanvas,
  portraitRegistry,
  portraitTimerRunning,
  redrawPortraits,
  sceneCache,
} from "./portraits";

// A canvas that records the frames put into it.
function fakeCanvas(width = 672, height = 352) {
  const frames: Uint8ClampedArray[] = [];
  const canvas = {
    width,
    height,
    isConnected: true,
    getContext: () => ({
      createImageData: (w: number, h: number) => ({ data: new Uint8ClampedArray(w * h * 4), width: w, height: h }),
      putImageData: (image: { data: Uint8ClampedArray }) => frames.push(image.data.slice()),
    }),
  };
  return { canvas: canvas as unknown as PortraitCanvas & { isConnected: boolean }, frames };
}

const card = (id: number, years = 30) => cultureCard("medieval", { id, ageYears: years });

describe("portraits on the page", () => {
  let reduced = false;
  beforeEach(() => {
    reduced = false;
    sceneCache.clear();
    initPortraits({ reducedMotion: () => reduced });
  });
  afterEach(() => initPortraits());

  test("a portrait is drawn at once into an 84 × 44 canvas and animated from one timer", () => {
    const first = fakeCanvas();
    const second = fakeCanvas(84, 44);
    drawPortrait(first.canvas, card(11));
    drawPortrait(second.canvas, card(11));
    assert.deepEqual([first.canvas.width, first.canvas.height], [84, 44]);
    assert.equal(first.frames.length, 1);
    assert.equal(sceneCache.size, 1, "the same card and age is composed once");
    assert.ok(portraitTimerRunning());
    redrawPortraits();
    assert.equal(first.frames.length, 2);
    assert.deepEqual(first.frames[1], second.frames[1], "one clock for every portrait");
    // The canvas keeps one image object for all its frames.
    assert.equal(typeof first.canvas._pxImage, "object");
  });

  test("detached canvases leave at the next tick, and the timer stops with the last one", () => {
    const a = fakeCanvas();
    const b = fakeCanvas();
    drawPortrait(a.canvas, card(21));
    drawPortrait(b.canvas, card(22));
    a.canvas.isConnected = false;
    redrawPortraits();
    assert.deepEqual([...portraitRegistry.keys()], [b.canvas]);
    assert.equal(a.frames.length, 1);
    b.canvas.isConnected = false;
    redrawPortraits();
    assert.equal(portraitRegistry.size, 0);
    assert.ok(!portraitTimerRunning());
    drawPortrait(b.canvas, card(22));
    assert.ok(portraitTimerRunning(), "a new portrait starts it again");
  });

  test("a canvas shown again takes the new card and keeps its place", () => {
    const a = fakeCanvas();
    const b = fakeCanvas();
    drawPortrait(a.canvas, card(31));
    drawPortrait(b.canvas, card(32));
    drawPortrait(a.canvas, card(33));
    assert.deepEqual([...portraitRegistry.keys()], [a.canvas, b.canvas]);
    assert.equal(portraitRegistry.get(a.canvas)!.scene, sceneCache.get("33:360"));
  });

  test("under reduced motion one frame is drawn and nothing keeps running", () => {
    reduced = true;
    const { canvas, frames } = fakeCanvas();
    drawPortrait(canvas, card(41));
    assert.equal(frames.length, 1);
    assert.equal(portraitRegistry.size, 0);
    assert.ok(!portraitTimerRunning());
  });

  test("reduced motion turned on stops running portraits, and a reused canvas keeps its new card", () => {
    const { canvas, frames } = fakeCanvas();
    drawPortrait(canvas, card(51));
    reduced = true;
    drawPortrait(canvas, card(52));
    const shown = frames.at(-1);
    redrawPortraits();
    assert.equal(frames.at(-1), shown, "no tick paints the earlier card over the new one");
    assert.equal(portraitRegistry.size, 0);
    assert.ok(!portraitTimerRunning());
  });

  test("a portrait that fails to draw warns and leaves, the others go on", () => {
    const good = fakeCanvas();
    const broken = fakeCanvas();
    drawPortrait(good.canvas, card(61));
    drawPortrait(broken.canvas, card(62));
    broken.canvas.getContext = () => {
      throw new Error("context lost");
    };
    const warnings: unknown[] = [];
    const realWarn = console.warn;
    console.warn = (text: unknown) => warnings.push(text);
    try {
      redrawPortraits();
      drawPortrait(broken.canvas, card(63));
    } finally {
      console.warn = realWarn;
    }
    assert.deepEqual(warnings, ["Portrait interrupted", "Portrait interrupted"]);
    assert.equal(good.frames.length, 2);
    assert.deepEqual([...portraitRegistry.keys()], [good.canvas]);
  });

  test("the cache drops the scene inserted first, even right after it was read", () => {
    const { canvas } = fakeCanvas();
    reduced = true;
    for (let id = 1; id <= 120; id++) drawPortrait(canvas, card(id));
    assert.equal(sceneCache.size, 120);
    drawPortrait(canvas, card(1)); // a read: does not refresh the entry
    drawPortrait(canvas, card(500));
    assert.equal(sceneCache.size, 120);
    assert.ok(!sceneCache.has("1:360"));
    assert.ok(sceneCache.has("2:360") && sceneCache.has("500:360"));
    // Another age of the same person is another scene.
    drawPortrait(canvas, card(2, 31));
    assert.ok(sceneCache.has("2:372") && !sceneCache.has("2:360"));
  });
});
