import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { ManualClock } from "../../test-support/packArtDoubles";
import { presenceOn } from "../../test-support/presenceDoubles";
import {
  motionStill,
  motionStillFrom,
  motionTime,
  noteFocus,
  noteInput,
  onPresenceWake,
  playerPresent,
  restEaseMs,
  untouchedRestMs,
  wakeEaseMs,
} from "./presence";

let clock: ManualClock;
let wakes = 0;
let counts = true;
onPresenceWake(() => wakes++);

beforeEach(() => {
  clock = new ManualClock();
  clock.time = 5000;
  wakes = 0;
  counts = true;
  presenceOn(clock, { counts: () => counts });
});

/** The motion clock sampled every 5 ms over `ms` of page time from now (the clock moves with it). */
function sample(ms: number): number[] {
  const values: number[] = [];
  for (const end = clock.time + ms; clock.time < end; ) {
    clock.advance(5);
    values.push(motionTime(clock.time));
  }
  return values;
}

/** The largest step between two samples 5 ms apart: at most 5 (the page's own pace) means nothing jumped. */
function largestStep(values: number[]): number {
  let largest = 0;
  for (let i = 1; i < values.length; i++) largest = Math.max(largest, values[i]! - values[i - 1]!);
  return largest;
}

test("while the player is present the motion runs on the page clock", () => {
  const start = motionTime(clock.time);
  sample(untouchedRestMs - 1000);
  assert.equal(playerPresent(), true);
  assert.equal(motionTime(clock.time) - start, untouchedRestMs - 1000);
});

test("going elsewhere, the motion slows to a stop within the ease, without a jump, and stays there", () => {
  const ways: [string, () => void][] = [
    ["the window loses its focus", () => noteFocus(false)],
    ["a minute passes without input", () => clock.advance(untouchedRestMs - 1234)],
  ];
  for (const [name, goElsewhere] of ways) {
    presenceOn(clock, { counts: () => counts });
    clock.advance(1234);
    goElsewhere();
    assert.equal(playerPresent(), false, name);
    const from = clock.time;
    const eased = [motionTime(from), ...sample(restEaseMs + 500)];
    for (let i = 1; i < eased.length; i++) assert.ok(eased[i]! >= eased[i - 1]!, `${name}: never backwards`);
    assert.ok(largestStep(eased) <= 5.0001, `${name}: no step faster than the page's`);
    // Slowing all the way: the last steps of the ease are far slower than the first.
    const at = (ms: number) => eased[ms / 5]!;
    assert.ok(at(100) - at(0) > 90 && at(1000) - at(900) < 3, `${name}: eases out`);
    assert.equal(motionStillFrom(), from + restEaseMs, name);
    assert.equal(motionStill(from + restEaseMs - 1), false, name);
    assert.equal(motionStill(from + restEaseMs), true, name);
    const still = motionTime(clock.time);
    clock.advance(10 * untouchedRestMs);
    assert.equal(motionTime(clock.time), still, `${name}: still until the player comes back`);
    assert.equal(clock.timers.size, 0, `${name}: no timer runs while nobody is there`);
  }
});

test("input or focus wakes the motion from where it stood, and each wake is told once", () => {
  const ways: [string, () => void, () => void][] = [
    ["input after a minute", () => clock.advance(untouchedRestMs), () => noteInput()],
    ["focus after it was lost", () => noteFocus(false), () => noteFocus(true)],
    ["input while still unfocused", () => noteFocus(false), () => noteInput()],
  ];
  for (const [name, goElsewhere, comeBack] of ways) {
    presenceOn(clock, { counts: () => counts });
    wakes = 0;
    goElsewhere();
    clock.advance(restEaseMs + 5000);
    const stood = motionTime(clock.time);
    comeBack();
    assert.equal(playerPresent(), true, name);
    assert.equal(wakes, 1, `${name}: the loops are told`);
    assert.equal(motionStill(clock.time), false, name);
    const resumed = [motionTime(clock.time), ...sample(wakeEaseMs + 200)];
    assert.equal(resumed[0], stood, `${name}: goes on from where it stood`);
    assert.ok(resumed[1]! > stood, `${name}: moves in the first frame`);
    assert.ok(largestStep(resumed) <= 5.0001, `${name}: no jump`);
    assert.equal(resumed.at(-1)! - resumed.at(-2)!, 5, `${name}: back at the page's pace`);
    noteInput();
    assert.equal(wakes, 1, `${name}: input while present tells nobody`);
  }
});

test("the minute counts from the last input, only while it counts, and going elsewhere mid-wake stays smooth", () => {
  clock.advance(30_000);
  noteInput();
  clock.advance(untouchedRestMs - 1);
  assert.equal(playerPresent(), true, "a minute from the last input, not from the start");
  clock.advance(1);
  assert.equal(playerPresent(), false);

  // On a screen where quiet does not count (or while the game plays a batch), no rest; once it counts, a minute more.
  presenceOn(clock, { counts: () => counts });
  counts = false;
  clock.advance(3 * untouchedRestMs);
  assert.equal(playerPresent(), true, "quiet does not count");
  counts = true;
  clock.advance(untouchedRestMs);
  assert.equal(playerPresent(), false, "counted once it counts");

  // Coming back and leaving again before the wake's ease has ended: the clock neither jumps nor runs backwards.
  noteInput();
  clock.advance(wakeEaseMs / 2);
  const before = motionTime(clock.time);
  noteFocus(false);
  const after = sample(restEaseMs);
  assert.ok(after[0]! > before && largestStep([before, ...after]) <= 5.0001);
});

test("a window that starts without the focus rests from the start", () => {
  presenceOn(clock, { hasFocus: false });
  assert.equal(playerPresent(), false);
  clock.advance(restEaseMs);
  assert.equal(motionStill(clock.time), true);
  noteFocus(true);
  assert.equal(playerPresent(), true);
});
