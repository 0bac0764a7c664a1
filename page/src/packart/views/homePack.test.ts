import assert from "node:assert/strict";
import { afterEach, beforeEach, test } from "node:test";
import { type FakePackEnvironment, fakePackEnvironment } from "../../../test-support/packArtDoubles";
import { presenceAlways, presenceOn } from "../../../test-support/presenceDoubles";
import { speakTestLanguage } from "../../../test-support/testLanguage";
import { TrackingCanvas } from "../../../test-support/trackingCanvas";
import { noteFocus, noteInput, restEaseMs } from "../../lib/presence";
import { faceCanvasCache, packImageCache } from "./faceTextures";
import {
  bigPack,
  cancelFacePreload,
  initHomePack,
  markPackFacesStale,
  preloadPackFaces,
  replayPackSpin,
  ribbonBursts,
  ribbonPieceCap,
  stepBigPack,
  uploadPackFaces,
  wakePackLoop,
} from "./homePack";
import { connectHomePack, noteTouch, runStepsInTasks } from "./packEnvironment";

/** The ribbon canvas: a CSS box and a 2D context that counts its clears and fills. */
class RibbonCanvas {
  width = 1;
  height = 1;
  clientWidth = 900;
  clientHeight = 820;
  clears = 0;
  fills = 0;
  private gradient = { addColorStop: () => {} };
  private context = {
    globalAlpha: 1,
    fillStyle: "" as unknown,
    setTransform: () => {},
    clearRect: () => void this.clears++,
    createLinearGradient: () => this.gradient,
    createRadialGradient: () => this.gradient,
    beginPath: () => {},
    moveTo: () => {},
    lineTo: () => {},
    closePath: () => {},
    quadraticCurveTo: () => {},
    arc: () => {},
    fill: () => void this.fills++,
    fillRect: () => void this.fills++,
  };
  getContext(): unknown {
    return this.context;
  }
  getBoundingClientRect() {
    return { left: 0, top: 0, width: 900, height: 820 };
  }
}

const stageClasses = new Set<string>();
let env: FakePackEnvironment;
let ribbons: RibbonCanvas;
let tear = 0;
let dragging = false;

beforeEach(() => {
  presenceAlways();
  env = fakePackEnvironment();
  ribbons = new RibbonCanvas();
  stageClasses.clear();
  tear = 0;
  dragging = false;
  initHomePack({
    canvas: null,
    shade: null,
    ribbons: ribbons as unknown as HTMLCanvasElement,
    stage: { classList: { contains: (name: string) => stageClasses.has(name) } } as unknown as HTMLElement,
    pouch: {
      getBoundingClientRect: () => ({ left: 372, top: 300, width: 156, height: 225 }),
    } as unknown as HTMLElement,
  });
  connectHomePack({
    tearProgress: () => tear,
    tearDragging: () => dragging,
    traySwapBusy: () => false,
    dialogOpen: () => false,
    pendingTopTier: () => 0,
  });
  faceCanvasCache.clear();
});

afterEach(() => {
  cancelFacePreload();
});

/**
 * Runs the home loop on a display that shows a frame every `step` ms, up to `until`: at each frame the
 * timers due by then run, then the frames asked for. Returns how many frames drew.
 */
function runLoop(step: number, until: number): number {
  let drawn = 0;
  while ((env.clock.frames.size > 0 || env.clock.timers.size > 0) && env.clock.time + step <= until) {
    const before = bigPack.drawn;
    env.clock.advance(step);
    env.clock.frame(env.clock.time);
    if (bigPack.drawn !== before) drawn++;
  }
  return drawn;
}

test("off the home screen or with the page hidden a wake does one empty frame and the loop sleeps", () => {
  const cases: [boolean, boolean][] = [
    [false, false],
    [true, true],
  ];
  for (const [home, hidden] of cases) {
    env.home = home;
    env.hidden = hidden;
    wakePackLoop();
    wakePackLoop();
    assert.equal(env.clock.frames.size, 1, "one frame pending at most");
    env.clock.frame(100);
    assert.equal(env.clock.frames.size, 0);
    assert.equal(bigPack.raf, 0);
    assert.equal(bigPack.drawn, 0);
  }
});

test("while a save transfer holds the page the home loop draws nothing and looks again by a timer, then draws on", () => {
  wakePackLoop();
  runLoop(16, 200);
  const drawnBefore = bigPack.drawn;
  env.transfer = true;
  env.clock.frame(env.clock.time + 16);
  env.clock.frame(env.clock.time + 16);
  assert.equal(env.clock.frames.size, 0, "no frame is asked for while held");
  assert.equal(env.clock.timers.size, 1, "one timer looks again");
  wakePackLoop();
  env.clock.frame(env.clock.time + 16);
  assert.equal(env.clock.timers.size, 1, "a wake meanwhile adds no second timer");
  for (let i = 0; i < 4; i++) {
    env.clock.advance(250);
    assert.equal(env.clock.frames.size, 1, "the timer asks for a frame");
    env.clock.frame(env.clock.time + 16);
  }
  assert.equal(bigPack.drawn, drawnBefore, "nothing drawn while held");
  assert.deepEqual([env.clock.frames.size, env.clock.timers.size], [0, 1]);
  env.transfer = false;
  env.clock.advance(250);
  assert.equal(runLoop(16, env.clock.time + 200) > 0, true, "drawn again once the transfer lets go");
});

test("idle frames are drawn once per 40 ms step and the loop sleeps between; during a tear every frame is", () => {
  wakePackLoop();
  const requests = env.clock.frameRequests;
  // Frames at 16, 32, ... 992 ms: the first frame of each of the steps 1 to 24 draws (step 0 was drawn at 0).
  assert.equal(runLoop(16, 1000), 24, "an idle second at 60 frames a second draws 25 times");
  assert.ok(env.clock.frameRequests - requests <= 2 * 24 + 1, "between two steps the loop asks for no frame");
  assert.ok(env.clock.frames.size + env.clock.timers.size > 0, "the loop keeps running on the home screen");
  tear = 0.3;
  const start = env.clock.time;
  assert.equal(runLoop(16, start + 160), 10);
});

test("while the player is elsewhere the sway slows to a still pose, the loop stops once it is drawn, and waking goes on from it", () => {
  presenceOn(env.clock);
  bigPack.spin = 0;
  wakePackLoop();
  runLoop(16, 1000);
  const sway = (t: number) => stepBigPack(t).pose;
  noteFocus(false);
  const restFrom = env.clock.time;
  runLoop(16, restFrom + 3000);
  assert.deepEqual([env.clock.frames.size, env.clock.timers.size], [0, 0], "no frame or timer asked for");
  assert.ok(
    bigPack.drawn >= restFrom + restEaseMs && bigPack.drawn < restFrom + restEaseMs + 50,
    "the still pose drawn",
  );
  const still = sway(restFrom + restEaseMs);
  assert.deepEqual(sway(restFrom + 60_000), still, "the pose and the light stand still");
  assert.equal(sway(restFrom + 60_000).time, still.time);

  env.clock.advance(60_000);
  noteInput();
  assert.equal(env.clock.frames.size, 1, "the player's return asks for a frame at once");
  const woken = sway(env.clock.time + 16);
  // Within a frame it moves again, by far less than a pixel (the pack is about 300 px across: 0.003 rad is 0.5 px).
  assert.ok(woken.yaw !== still.yaw && Math.abs(woken.yaw - still.yaw) < 0.003, `yaw ${still.yaw} → ${woken.yaw}`);
  assert.ok(Math.abs(woken.pitch - still.pitch) < 0.003);
  assert.ok(Math.abs(sway(env.clock.time + 2000).yaw - still.yaw) > 0.05, "and sways on");
});

test("under reduced motion the pack stands still, squares at once and the loop stops when nothing moves", () => {
  env.reduced = true;
  bigPack.spin = 1;
  const idle = stepBigPack(5000);
  assert.equal(bigPack.spin, 0);
  assert.deepEqual(
    [idle.pose.yaw, idle.pose.pitch, idle.pose.roll, idle.pose.scale].map((value) => value + 0),
    [0, 0, -0.07, 1],
  );
  tear = 0.2;
  stepBigPack(5016);
  assert.equal(bigPack.face, 1, "square to the player at once");
  tear = 0;
  stepBigPack(5032);
  assert.equal(bigPack.face, 0, "and back at once");
  wakePackLoop();
  runLoop(16, 6000);
  assert.equal(env.clock.frames.size, 0, "asleep");
  assert.equal(ribbonBursts.length, 0, "no confetti under reduced motion");
});

test("the entrance spin starts nearly a turn back at 55 % size and halves about every 0.2 s", () => {
  replayPackSpin();
  bigPack.flyStart = 123;
  replayPackSpin();
  assert.equal(bigPack.flyStart, 0);
  bigPack.last = 1000;
  const first = stepBigPack(1000);
  assert.ok(Math.abs(first.pose.scale - 0.55) < 1e-9);
  assert.ok(first.pose.yaw < -5.5, "nearly a full turn back");
  for (let t = 1016; t <= 1200; t += 16) stepBigPack(t);
  assert.ok(bigPack.spin > 0.45 && bigPack.spin < 0.56, `spin ${bigPack.spin} after 0.2 s`);
});

test("a first frame after a long pause moves the animations by 50 ms at most", () => {
  bigPack.last = 1000;
  tear = 1;
  stepBigPack(61_000);
  assert.ok(Math.abs(bigPack.face - (1 - Math.exp(-11 * 0.05))) < 1e-12);
  assert.ok(Math.abs(bigPack.spin - Math.exp(-3.4 * 0.05)) < 1e-12);
});

test("the fly-off runs over 430 ms from the opening", () => {
  bigPack.flyStart = 1000;
  const at = (t: number) => stepBigPack(t).fly;
  assert.equal(at(1000), 0);
  assert.ok(Math.abs(at(1215) - 0.5 ** 1.4) < 1e-12);
  assert.equal(at(1430), 1);
  assert.equal(at(2000), 1);
});

test("an opening throws exactly one burst of 110 pieces, whatever the frame rate", () => {
  for (const step of [8, 33]) {
    ribbonBursts.length = 0;
    tear = 1;
    dragging = true;
    bigPack.flyStart = 0;
    env.clock.time = 10_000;
    wakePackLoop();
    runLoop(step, 10_100);
    const before = ribbonBursts.length;
    assert.ok(before < 20, `${before} pieces from the tear alone`);
    bigPack.flyStart = env.clock.time;
    runLoop(step, env.clock.time + step);
    const burst = ribbonBursts.length - before;
    assert.ok(burst >= 110 && burst <= 110 + 5, `burst of ${burst} at ${step} ms frames`);
    const after = ribbonBursts.length;
    runLoop(step, env.clock.time + 200);
    assert.ok(ribbonBursts.length - after < 40, `no second burst at ${step} ms frames`);
  }
});

test("confetti is capped, finishes its life after the tear ends, and the canvas is cleared once more", () => {
  tear = 1;
  dragging = true;
  ribbonBursts.length = 0;
  bigPack.flyStart = 16;
  wakePackLoop();
  runLoop(16, 48);
  for (let i = 0; i < 300; i++) ribbonBursts.push({ ...ribbonBursts[0]! });
  runLoop(16, 64);
  assert.equal(ribbonBursts.length, ribbonPieceCap());
  tear = 0;
  dragging = false;
  bigPack.flyStart = 0;
  runLoop(16, 64 + 1500);
  assert.equal(ribbonBursts.length, 0, "every piece has lived out its life");
  assert.equal(bigPack.mouthDirty, false);
  const clears = ribbons.clears;
  runLoop(16, env.clock.time + 200);
  assert.equal(ribbons.clears, clears, "nothing left to clear");
});

test("the preloader warms four packs, the current first, one every 220 ms, and waits for the player", () => {
  bigPack.packKey = "gold:1";
  preloadPackFaces(["base:1", "gold:1", "cn:1", "jp:1", "kr:1", "us:1"]);
  env.clock.advance(999);
  assert.equal(faceCanvasCache.size, 0, "nothing in the first second");
  env.clock.advance(1);
  assert.deepEqual([...faceCanvasCache.keys()], ["gold:1"]);
  // A touch just before the next step holds it: it looks again in 300 ms steps.
  env.clock.advance(200);
  noteTouch();
  env.clock.advance(20);
  assert.equal(faceCanvasCache.size, 1);
  env.clock.advance(300);
  assert.deepEqual([...faceCanvasCache.keys()], ["gold:1", "base:1"]);
  env.clock.advance(2000);
  assert.deepEqual([...faceCanvasCache.keys()], ["gold:1", "base:1", "cn:1", "jp:1"]);
  assert.equal(env.clock.timers.size, 0, "done");
});

test("the preloader stops when the home screen is left", () => {
  preloadPackFaces(["base:1", "cn:1"]);
  env.home = false;
  env.clock.advance(5000);
  assert.equal(faceCanvasCache.size, 0);
  assert.equal(env.clock.timers.size, 0);
});

test("after a language switch the pack's picture shows the new language when the pack is next shown", () => {
  const unspeakFirst = speakTestLanguage({ 中国包: "China" }, "x-first");
  let unspeakSecond = () => {};
  try {
    // Without WebGL the pack is its picture; each picture drawn reads back as the texts written on it.
    env.createCanvas = () => {
      const canvas = new TrackingCanvas(104, 150);
      return Object.assign(canvas, {
        toDataURL: () =>
          canvas.context
            .named("fillText")
            .map((call) => call.args[0])
            .join(""),
      }) as unknown as HTMLCanvasElement;
    };
    const picture = { src: "" } as HTMLImageElement;
    bigPack.fallback = picture;
    bigPack.packKey = "cn:1";
    uploadPackFaces();
    assert.match(picture.src, /China/);

    // The switch happens on another screen: the language's pictures go, the pack's face only waits.
    env.home = false;
    unspeakSecond = speakTestLanguage({ 中国包: "Chine" }, "x-second");
    packImageCache.clear();
    markPackFacesStale();
    env.clock.frame();
    assert.match(picture.src, /China/, "not drawn while the pack is not shown");

    // Back home, the next frame draws it in the new language, once.
    env.home = true;
    wakePackLoop();
    env.clock.frame();
    assert.match(picture.src, /Chine/);
    assert.doesNotMatch(picture.src, /China/);
    assert.equal(bigPack.facesStale, false);
    picture.src = "";
    env.clock.frame();
    assert.equal(picture.src, "", "later frames draw nothing again");
  } finally {
    unspeakSecond();
    unspeakFirst();
  }
});

test("steps run one per task of the page; a step that throws ends them with its error", () => {
  const cases: [string, boolean, string[]][] = [
    ["to their end", false, ["a", "b", "c", "done 3"]],
    ["ended by a throw", true, ["a", "b", "error broken"]],
  ];
  for (const [what, fails, expected] of cases) {
    const seen: string[] = [];
    function* steps(): Generator<void, number> {
      seen.push("a");
      yield;
      seen.push("b");
      if (fails) throw new Error("broken");
      yield;
      seen.push("c");
      return 3;
    }
    runStepsInTasks(steps(), (result, error) =>
      seen.push(error === undefined ? `done ${result}` : `error ${(error as Error).message}`),
    );
    assert.deepEqual(seen, ["a"], `${what}: the first step at once, the others in tasks of their own`);
    const timers = env.clock.timers.size;
    assert.equal(timers, 1, what);
    env.clock.advance(0);
    assert.deepEqual(seen, expected, what);
    assert.equal(env.clock.timers.size, 0, `${what}: nothing left`);
  }
});
