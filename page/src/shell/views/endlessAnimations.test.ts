import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { presenceAlways, presenceOn } from "../../../test-support/presenceDoubles";
import { noteFocus, noteInput, restEaseMs } from "../../lib/presence";
import { type EndlessAnimationHost, heldAnimationCount, initEndlessAnimations } from "./endlessAnimations";

beforeEach(presenceAlways);

/** An endless CSS animation as the driver sees it, recording every time it is given. */
function fakeAnimation(name: string, duration: number, keyframes: Record<string, unknown>[], every = "") {
  const target = { isConnected: true, every } as unknown as Element;
  const sets: number[] = [];
  let time = 0;
  const animation = {
    animationName: name,
    playState: "running",
    effect: {
      target,
      pseudoElement: null,
      getTiming: () => ({
        duration,
        delay: 0,
        iterations: Number.POSITIVE_INFINITY,
        direction: "normal",
        easing: "linear",
      }),
      getKeyframes: () =>
        keyframes.map((frame) => ({ computedOffset: frame.offset, easing: "ease", composite: "auto", ...frame })),
    },
    pause() {
      this.playState = "paused";
    },
    play() {
      this.playState = "running";
    },
    get currentTime() {
      return time;
    },
    set currentTime(value: number) {
      time = value;
      sets.push(value);
    },
  };
  return { animation, sets };
}

/** A page clock: timers and animation frames run in order as the test moves time on. */
function fakeHost(existing: unknown[]) {
  let now = 0;
  const timers: { at: number; run: () => void; id: number }[] = [];
  let frames: ((t: number) => void)[] = [];
  let ids = 0;
  const asked = { frames: 0 };
  const listeners = new Map<string, (event: unknown) => void>();
  const host: EndlessAnimationHost = {
    document: {
      addEventListener: (type: string, listener: (event: unknown) => void) => listeners.set(type, listener),
      visibilityState: "visible",
    } as EndlessAnimationHost["document"],
    now: () => now,
    requestFrame: (callback) => {
      asked.frames++;
      frames.push(callback);
      return ++ids;
    },
    setTimer: (callback, ms) => {
      timers.push({ at: now + ms, run: callback, id: ++ids });
      return ids;
    },
    clearTimer: (id) => {
      const index = timers.findIndex((timer) => timer.id === id);
      if (index >= 0) timers.splice(index, 1);
    },
    existing: () => existing as Animation[],
    styledPlayState: () => "running",
    styledEvery: (target) => (target as unknown as { every: string }).every,
  };
  /** Runs the page for `ms`, with a display frame every 1000/60 ms. */
  const run = (ms: number) => {
    const end = now + ms;
    for (let t = Math.ceil(now / (1000 / 60)) * (1000 / 60); t <= end; t += 1000 / 60) {
      while (timers.length > 0 && timers[0]!.at <= t) {
        now = timers[0]!.at;
        timers.shift()!.run();
      }
      now = t;
      const due = frames;
      frames = [];
      for (const callback of due) callback(t);
    }
    now = end;
  };
  /** The page starts an endless CSS animation on its element, as the browser reports it. */
  const start = (animation: ReturnType<typeof fakeAnimation>["animation"]) => {
    const target = animation.effect.target as unknown as { getAnimations?: () => unknown[] };
    target.getAnimations = () => [animation];
    listeners.get("animationstart")?.({ target, animationName: animation.animationName, pseudoElement: "" });
  };
  /** The page's clock for presence (whose minute without input these tests do not wait for). */
  const clock = {
    get time() {
      return now;
    },
    setTimer: () => 0,
    clearTimer: () => {},
  };
  return { host, run, asked, start, clock };
}

const none = { transform: "none" };
const wobble = [
  { offset: 0, ...none },
  { offset: 0.8, ...none },
  { offset: 0.86, transform: "rotate(-12deg)" },
  { offset: 0.93, transform: "rotate(10deg)" },
  { offset: 1, ...none },
];
const sway = [
  { offset: 0, ...none },
  { offset: 0.5, transform: "rotate(2deg)" },
  { offset: 1, ...none },
];

test("endless animations step 25 times a second, and a resting one is left alone while it rests", () => {
  const moving = fakeAnimation("sway", 5000, sway);
  const resting = fakeAnimation("wobble", 2600, wobble);
  const { host, run } = fakeHost([moving.animation, resting.animation]);
  initEndlessAnimations(host);
  assert.equal(heldAnimationCount(), 2);
  assert.equal(moving.animation.playState, "paused", "held, not run by the browser");
  run(2600 * 2);

  // The sway is set once per 40 ms step, never twice in a step (taken over at 0, its time is the page's).
  const steps = moving.sets.length;
  assert.ok(steps >= 125 && steps <= 131, `${steps} steps in 5.2 s`);
  const step = (time: number) => Math.floor(time / 40);
  for (let i = 1; i < steps; i++) assert.ok(step(moving.sets[i]!) > step(moving.sets[i - 1]!), `step ${i}`);

  // The wobble is set only where it moves (from 80 % of its cycle to the end) and once on coming back to rest.
  const progress = (time: number) => (time % 2600) / 2600;
  const atRest = resting.sets.filter((time) => progress(time) <= 0.8);
  assert.ok(resting.sets.length < steps / 3, `${resting.sets.length} of ${steps} steps set`);
  assert.ok(atRest.length <= 2, `set ${atRest.length} times at rest: once per cycle, as it comes back to rest`);
  const inMotion = resting.sets.filter((time) => progress(time) > 0.8);
  assert.ok(inMotion.length >= 2 * 12, `every step of both wobbles (${inMotion.length})`);
  // Both keep the page's time: the last value each was given is the same frame's.
  assert.equal(resting.sets.at(-1), moving.sets.at(-1));
});

test("an element styled --decor-every: 3 is set on every third step, on the page's time", () => {
  const every = fakeAnimation("mini-sway", 5000, sway, " 3");
  const each = fakeAnimation("sway", 5000, sway);
  const unreadable = fakeAnimation("sway", 5000, sway, "fast");
  const { host, run } = fakeHost([every.animation, each.animation, unreadable.animation]);
  initEndlessAnimations(host);
  run(4000);
  const steps = each.sets.length;
  assert.ok(steps >= 98 && steps <= 101, `${steps} steps in 4 s`);
  assert.ok(Math.abs(every.sets.length - steps / 3) <= 1, `${every.sets.length} of ${steps} steps set`);
  // Each setting is one the every-step animation got in the same frame: the same time, three steps apart.
  for (const time of every.sets) assert.ok(each.sets.includes(time), `${time} is a step's time`);
  assert.equal(every.sets[0], each.sets[0], "set at once when taken over");
  assert.deepEqual(unreadable.sets, each.sets, "an unreadable value counts as every step");
});

test("no frame is asked for while every held animation rests or waits for its Nth step", () => {
  // Alone, each asks for frames only where it changes (the page composes a frame for each frame asked).
  const cases = [
    { name: "a wobble that rests four fifths of its cycle", held: fakeAnimation("wobble", 2600, wobble), ms: 2 * 2600 },
    { name: "a sway set on every third step", held: fakeAnimation("mini-sway", 5000, sway, "3"), ms: 4000 },
  ];
  for (const { name, held, ms } of cases) {
    const { host, run, asked } = fakeHost([held.animation]);
    initEndlessAnimations(host);
    run(ms);
    const steps = ms / 40;
    assert.ok(held.sets.length >= 24, `${name}: set ${held.sets.length} times`);
    assert.ok(
      asked.frames <= held.sets.length + 4,
      `${name}: ${asked.frames} frames asked for ${held.sets.length} settings`,
    );
    assert.ok(asked.frames < steps / 2, `${name}: ${asked.frames} frames in ${steps} steps`);
  }
});

test("an animation started while the driver sleeps through a rest moves from the next step", () => {
  const resting = fakeAnimation("wobble", 2600, wobble);
  const { host, run, start } = fakeHost([resting.animation]);
  initEndlessAnimations(host);
  run(500);
  const late = fakeAnimation("sway", 5000, sway);
  start(late.animation);
  assert.equal(heldAnimationCount(), 2);
  run(200);
  assert.ok(late.sets.length >= 4, `set ${late.sets.length} times in 200 ms, where the wobble rests until 2,080 ms`);
});

test("while the player is elsewhere the animations slow to a stop and no frame is asked for; waking goes on from there", () => {
  const moving = fakeAnimation("sway", 5000, sway);
  const every = fakeAnimation("mini-sway", 5000, sway, "3");
  const { host, run, asked, clock } = fakeHost([moving.animation, every.animation]);
  presenceOn(clock);
  initEndlessAnimations(host);
  run(1000);
  noteFocus(false);
  run(restEaseMs + 100);
  const stood = moving.sets.at(-1)!;
  // The last steps of the ease move it less and less: it slows to a stop rather than halting.
  const last = moving.sets.slice(-4);
  assert.ok(last[1]! - last[0]! > last[3]! - last[2]!, `slows: ${last}`);
  assert.equal(every.sets.at(-1), stood, "every animation stands at the same time");
  const frames = asked.frames;
  run(60_000);
  assert.equal(asked.frames, frames, "no frame asked for while nobody is there");
  assert.equal(moving.sets.at(-1), stood, "nothing set meanwhile");

  noteInput();
  run(200);
  const resumed = moving.sets.slice(moving.sets.indexOf(stood) + 1);
  assert.ok(resumed.length >= 4, "stepping again at once");
  assert.ok(resumed[0]! > stood && resumed[0]! - stood < 40, `from where it stood: ${stood} → ${resumed[0]}`);
});
