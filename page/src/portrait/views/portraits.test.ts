import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";
import { presenceAlways, presenceOn } from "../../../test-support/presenceDoubles";
import { cultureCard } from "../../../test-support/testCards";
import { noteFocus, noteInput, restEaseMs } from "../../lib/presence";
import {
  drawPortrait,
  drawSceneFrame,
  initPortraits,
  type PortraitCanvas,
  portraitRegistry,
  portraitTimerRunning,
  redrawPortraits,
  sceneCache,
} from "./portraits";

/**
 * A canvas that keeps its pixels as a browser's does: each put copies its
 * rectangle of the image in, a size set anew blanks it, and `lose` blanks it
 * and restores its context. `frames` holds the pixels after each put, `puts`
 * the rectangle each one covered.
 */
function fakeCanvas(width = 672, height = 352) {
  const frames: Uint8ClampedArray[] = [];
  const puts: [number, number, number, number][] = [];
  let pixels = new Uint8ClampedArray(width * height * 4);
  const listeners: (() => void)[] = [];
  const size = { width, height };
  const canvas = {
    isConnected: true,
    get width() {
      return size.width;
    },
    set width(value: number) {
      size.width = value;
      pixels = new Uint8ClampedArray(size.width * size.height * 4);
    },
    get height() {
      return size.height;
    },
    set height(value: number) {
      size.height = value;
      pixels = new Uint8ClampedArray(size.width * size.height * 4);
    },
    addEventListener: (type: string, listener: () => void) => {
      if (type === "contextrestored") listeners.push(listener);
    },
    getContext: () => ({
      createImageData: (w: number, h: number) => ({ data: new Uint8ClampedArray(w * h * 4), width: w, height: h }),
      putImageData: (image: ImageData, _dx: number, _dy: number, x = 0, y = 0, w = image.width, h = image.height) => {
        for (let row = y; row < y + h; row++) {
          const from = (row * image.width + x) * 4;
          pixels.set(image.data.subarray(from, from + w * 4), (row * size.width + x) * 4);
        }
        puts.push([x, y, w, h]);
        frames.push(pixels.slice());
      },
    }),
  };
  const lose = () => {
    pixels = new Uint8ClampedArray(size.width * size.height * 4);
    for (const listener of listeners) listener();
  };
  return { canvas: canvas as unknown as PortraitCanvas & { isConnected: boolean }, frames, puts, lose };
}

const card = (id: number, years = 30) => cultureCard("medieval", { id, ageYears: years });

describe("portraits on the page", () => {
  let reduced = false;
  let now = 0;
  beforeEach(() => {
    reduced = false;
    now = 5000;
    sceneCache.clear();
    presenceAlways();
    initPortraits({ reducedMotion: () => reduced, now: () => now });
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
    now += 110;
    redrawPortraits();
    assert.equal(first.frames.length, 2, "a tick that moves the scene puts a frame");
    assert.deepEqual(first.frames[1], second.frames[1], "one clock for every portrait");
    // The canvas keeps one image object for all its frames.
    assert.equal(typeof first.canvas._pxImage, "object");
  });

  test("a frame puts only what changed, nothing when the scene stood still, and the whole on a blank canvas", () => {
    const { canvas, frames, puts, lose } = fakeCanvas(84, 44);
    drawPortrait(canvas, card(11));
    const scene = portraitRegistry.get(canvas)!.scene;
    const whole: [number, number, number, number] = [0, 0, 84, 44];
    assert.deepEqual(puts, [whole]);
    redrawPortraits();
    assert.equal(puts.length, 1, "the same time: nothing put");
    // The canvas shows every frame as a whole put of it would.
    const shows = (label: string) => {
      const reference = fakeCanvas(84, 44);
      drawSceneFrame(reference.canvas, scene, now / 1000);
      assert.deepEqual(frames.at(-1), reference.frames[0], label);
    };
    let partial = 0;
    for (let tick = 1; tick <= 40; tick++) {
      now += 110;
      const before = puts.length;
      redrawPortraits();
      if (puts.length > before) shows(`tick ${tick}`);
      const [, , w, h] = puts.at(-1)!;
      if (w * h < 84 * 44) partial++;
    }
    assert.ok(partial > 0, "some frames change only part of the scene");
    // Its pixels dropped by the browser, or its size changed, the canvas takes the whole frame again.
    const count = puts.length;
    lose();
    redrawPortraits();
    assert.equal(puts.length, count + 1);
    assert.deepEqual(puts.at(-1), whole, "after a lost context");
    shows("after a lost context");
    canvas.width = 100;
    redrawPortraits();
    assert.deepEqual([canvas.width, canvas.height], [84, 44]);
    assert.deepEqual(puts.at(-1), whole, "after its size was changed");
    shows("after its size was changed");
  });

  test("while the player is elsewhere the portraits slow to a stop and the timer stops; coming back goes on from there", () => {
    const clock = {
      get time() {
        return now;
      },
      setTimer: () => 0,
      clearTimer: () => {},
    };
    presenceOn(clock);
    const { canvas, frames } = fakeCanvas(84, 44);
    drawPortrait(canvas, card(11));
    noteFocus(false);
    const tick = () => {
      now += 110;
      redrawPortraits();
    };
    while (portraitTimerRunning() && now < 5000 + 3 * restEaseMs) tick();
    assert.equal(portraitTimerRunning(), false, "stopped once drawn still");
    assert.ok(now >= 5000 + restEaseMs, "not before the motion came to rest");
    const still = frames.length;
    // Waking draws the frame where it stood again (nothing to put), then the scene moves on.
    noteInput();
    assert.equal(portraitTimerRunning(), true, "the player's return starts the timer");
    redrawPortraits();
    assert.equal(frames.length, still, "the same frame as it stood in");
    for (let i = 0; i < 20; i++) tick();
    assert.ok(frames.length > still + 5, "moving again");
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

  test("the timer runs only while a portrait is in sight on a shown page", () => {
    // A fake observer and page: the test reports what a browser's observer would, and hides the page.
    let report: ((entries: { target: unknown; isIntersecting: boolean }[]) => void) | null = null;
    const page = { hidden: false, listeners: [] as (() => void)[] };
    const scope = globalThis as Record<string, unknown>;
    scope.IntersectionObserver = class {
      constructor(callback: typeof report) {
        report = callback;
      }
      observe() {}
      unobserve() {}
      disconnect() {}
    };
    scope.document = {
      get hidden() {
        return page.hidden;
      },
      addEventListener: (_type: string, listener: () => void) => page.listeners.push(listener),
    };
    try {
      initPortraits({ reducedMotion: () => reduced, now: () => now });
      const result = fakeCanvas();
      const tile = fakeCanvas();
      drawPortrait(result.canvas, card(61));
      drawPortrait(tile.canvas, card(62));
      const sight = (canvas: unknown, isIntersecting: boolean) => report!([{ target: canvas, isIntersecting }]);
      const showPage = (shown: boolean) => {
        page.hidden = !shown;
        for (const listener of page.listeners) listener();
      };
      const cases: [string, () => void, boolean][] = [
        ["one of two out of sight", () => sight(result.canvas, false), true],
        ["both out of sight", () => sight(tile.canvas, false), false],
        ["one back in sight", () => sight(tile.canvas, true), true],
        ["the page hidden", () => showPage(false), false],
        ["the page shown again", () => showPage(true), true],
      ];
      for (const [name, step, running] of cases) {
        step();
        assert.equal(portraitTimerRunning(), running, name);
      }
      // A canvas that left the page while out of sight is let go when the timer stops.
      result.canvas.isConnected = false;
      sight(tile.canvas, false);
      assert.deepEqual([...portraitRegistry.keys()], [tile.canvas]);
    } finally {
      delete scope.IntersectionObserver;
      delete scope.document;
    }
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
      now += 110;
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
