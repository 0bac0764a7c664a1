import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { type FakePackEnvironment, fakePackEnvironment, PageCanvas } from "../../../test-support/packArtDoubles";
import { packImageCache } from "./faceTextures";
import {
  dropMiniPictures,
  findMiniPack,
  initMiniPacks,
  type MiniObserver,
  miniPacks,
  miniStillCache,
  prepareMiniPacks,
  registerMiniPack,
  unregisterMiniPack,
  wakeMiniPacks,
} from "./miniPacks";
import { noteTouch } from "./packEnvironment";

let env: FakePackEnvironment;

function setUp(touch = false, observer: Parameters<typeof initMiniPacks>[0] = null): void {
  env = fakePackEnvironment(touch);
  packImageCache.clear();
  initMiniPacks(observer);
}

beforeEach(() => setUp());

/** A laid-out tray canvas of 100 × 133 CSS pixels (drawn at 200 device pixels wide). */
function miniCanvas(key: string): PageCanvas {
  const canvas = new PageCanvas(100, 133);
  canvas.dataset.mini = key;
  return canvas;
}

function register(canvas: PageCanvas, key: string, phase = 0, roll = 0): void {
  registerMiniPack(canvas as unknown as HTMLCanvasElement, key, phase, roll);
}

function drawnWidths(canvases: PageCanvas[]): number[] {
  return canvases.map((canvas) => findMiniPack(canvas as unknown as Element)?.drawnAt ?? -1);
}

test("new mini packs are drawn two a frame, one on touch devices; cached stills cost nothing", () => {
  for (const touch of [false, true]) {
    setUp(touch);
    const canvases = ["base:1", "gold:1", "cn:1"].map(miniCanvas);
    for (const [i, canvas] of canvases.entries()) register(canvas, canvas.dataset.mini!, 1.7 * i, i % 2 ? 0.07 : -0.07);
    // A fourth pack whose still is cached at its width is drawn in the first frame, beyond the budget.
    const cached = miniCanvas("jp:1");
    miniStillCache.set("jp:1|0|200", new PageCanvas() as unknown as HTMLCanvasElement);
    register(cached, "jp:1");
    const all = [...canvases, cached];
    const budget = touch ? 1 : 2;
    const frames: number[][] = [];
    for (let frame = 0; frame < 4 && env.clock.frames.size > 0; frame++) {
      env.clock.frame();
      frames.push(drawnWidths(all));
    }
    assert.equal(frames.length, Math.ceil(3 / budget), `touch ${touch}: passes`);
    assert.deepEqual(frames[0], touch ? [200, 0, 0, 200] : [200, 200, 0, 200], `touch ${touch}: first pass`);
    assert.deepEqual(frames.at(-1), [200, 200, 200, 200]);
    // Without WebGL here every render is the pack's picture; the still was drawn as it is.
    assert.equal(env.images.length, 3);
    assert.equal(cached.draws.length, 1);
  }
});

test("new packs in the window are drawn before those below it that came first, with or before an observer", () => {
  // The market opens with every canvas new: none has been reported yet, so where each lies decides.
  for (const observed of [false, true]) {
    const observer = observed ? () => ({ observe: () => {}, unobserve: () => {} }) : null;
    setUp(false, observer);
    const canvases = ["base:1", "gold:1", "cn:1", "jp:1", "us:1"].map(miniCanvas);
    canvases[0]!.top = 900;
    canvases[1]!.top = 2000;
    canvases[3]!.top = 1200;
    for (const [i, canvas] of canvases.entries()) register(canvas, canvas.dataset.mini!, i);
    const frames: number[][] = [];
    for (let frame = 0; frame < 5 && env.clock.frames.size > 0; frame++) {
      env.clock.frame();
      frames.push(drawnWidths(canvases));
    }
    assert.deepEqual(
      frames,
      [
        [0, 0, 200, 0, 200],
        [200, 200, 200, 0, 200],
        [200, 200, 200, 200, 200],
      ],
      `observer ${observed}`,
    );
  }
});

test("a mini pack's canvas gets its sway and its phase's delay", () => {
  const canvas = miniCanvas("base:1");
  register(canvas, "base:1", 1.7);
  assert.ok(canvas.classes.has("mini-sway"));
  assert.equal(canvas.styles.get("--ph"), "-2.89s");
});

test("a touch holds all drawing until 160 ms after it, then the pass resumes by itself", () => {
  const canvas = miniCanvas("base:1");
  env.clock.time = 1000;
  noteTouch();
  register(canvas, "base:1");
  env.clock.frame(1050);
  assert.deepEqual(drawnWidths([canvas]), [0]);
  env.clock.advance(100);
  assert.equal(env.clock.frames.size, 0, "nothing is scheduled before the hold ends");
  env.clock.advance(20);
  env.clock.frame();
  assert.deepEqual(drawnWidths([canvas]), [200]);
});

test("the set-up ahead waits for a pending pass and ends by itself where WebGL is missing, leaving no frame", () => {
  const canvas = miniCanvas("base:1");
  register(canvas, "base:1");
  prepareMiniPacks(["base:1", "gold:1"]);
  assert.equal(env.clock.frames.size, 2);
  // The pass came first and tried the renderer; the set-up ahead has nothing left to do.
  env.clock.frame();
  assert.ok(miniPacks.tried && !miniPacks.ok);
  assert.equal(env.clock.frames.size, 0, "nothing is scheduled once the set-up has ended");
  setUp();
  prepareMiniPacks(["base:1"]);
  env.clock.frame();
  assert.ok(miniPacks.tried && !miniPacks.ok, "it tries the renderer itself");
  assert.equal(env.clock.frames.size, 0);
});

test("hidden, unseen and not laid out canvases wait; only the last kind is retried without an observer", () => {
  const hidden = miniCanvas("base:1");
  hidden.insideHidden = true;
  const unlaid = miniCanvas("gold:1");
  unlaid.offsetParent = null;
  register(hidden, "base:1");
  register(unlaid, "gold:1");
  env.clock.frame();
  assert.deepEqual(drawnWidths([hidden, unlaid]), [0, 0]);
  assert.equal(env.clock.timers.size, 1, "one retry timer");
  env.clock.advance(400);
  env.clock.frame();
  assert.equal(env.clock.timers.size, 1, "retried again while it is not laid out");
  unlaid.offsetParent = {};
  env.clock.advance(400);
  env.clock.frame();
  assert.deepEqual(drawnWidths([hidden, unlaid]), [0, 200]);
  assert.equal(env.clock.timers.size, 0, "no retry for the hidden section's canvas");
  // Its section shown, it is drawn at the next wake (a screen change wakes the mini packs).
  hidden.insideHidden = false;
  dropMiniPictures();
  env.clock.frame();
  assert.deepEqual(drawnWidths([hidden, unlaid]), [200, 200]);
});

test("with an observer, a canvas reported off screen is drawn when it is reported visible", () => {
  let report: (target: Element, visible: boolean) => void = () => {};
  const watched: Element[] = [];
  setUp(false, (callback) => {
    report = callback;
    return {
      observe: (target) => void watched.push(target),
      unobserve: (target) => void watched.splice(watched.indexOf(target), 1),
    } satisfies MiniObserver;
  });
  const canvas = miniCanvas("base:1");
  register(canvas, "base:1");
  report(canvas as unknown as Element, false);
  env.clock.frame();
  assert.deepEqual(drawnWidths([canvas]), [0]);
  assert.equal(env.clock.timers.size, 0, "the observer, not a timer, brings it back");
  report(canvas as unknown as Element, true);
  env.clock.frame();
  assert.deepEqual(drawnWidths([canvas]), [200]);
  unregisterMiniPack(canvas as unknown as HTMLCanvasElement);
  assert.deepEqual(watched, []);
  assert.equal(miniPacks.items.size, 0);
});

test("a picture that arrives after its canvas was re-keyed or removed is not drawn", () => {
  const rekeyed = miniCanvas("base:1");
  const removed = miniCanvas("gold:1");
  const kept = miniCanvas("cn:1");
  register(rekeyed, "base:1");
  register(removed, "gold:1");
  env.clock.frame();
  register(kept, "cn:1");
  env.clock.frame();
  assert.equal(env.images.length, 3);
  // The tray re-keys the first in place; the second leaves the page.
  const item = findMiniPack(rekeyed as unknown as Element)!;
  item.key = "jp:1";
  rekeyed.dataset.mini = "jp:1";
  removed.isConnected = false;
  const picture = new PageCanvas() as unknown as CanvasImageSource;
  for (const { done } of env.images) done(picture);
  assert.deepEqual([rekeyed.draws.length, removed.draws.length, kept.draws.length], [0, 0, 1]);
  // The next pass forgets the removed canvas.
  wakeMiniPacks();
  env.clock.frame();
  assert.equal(findMiniPack(removed as unknown as Element), undefined);
});

test("a new canvas width draws the pack again, from the still of that width when there is one", () => {
  const canvas = miniCanvas("base:1");
  register(canvas, "base:1");
  env.clock.frame();
  assert.equal(env.images.length, 1);
  canvas.clientWidth = 160;
  canvas.clientHeight = 213;
  miniStillCache.set("base:1|0|320", new PageCanvas() as unknown as HTMLCanvasElement);
  wakeMiniPacks(); // as the resize listener does
  env.clock.frame();
  assert.deepEqual([canvas.width, canvas.height], [320, 426]);
  assert.equal(env.images.length, 1, "drawn from the still, no new render");
  assert.equal(findMiniPack(canvas as unknown as Element)?.fallback, false);
});

test("no frame is requested while the page is hidden or nothing is registered", () => {
  env.hidden = true;
  register(miniCanvas("base:1"), "base:1");
  env.clock.frame();
  const before = env.clock.frameRequests;
  dropMiniPictures();
  assert.equal(env.clock.frameRequests, before);
  setUp();
  dropMiniPictures();
  assert.equal(env.clock.frameRequests, 0);
});
