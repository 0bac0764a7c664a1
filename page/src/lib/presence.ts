// Whether the player is here, and the clock of the page's endless motion.
//
// The endless motion (the home pack's sway and light, halos, orbits, badges,
// small packs, portraits, lamps) runs on the motion clock instead of the page
// clock. While the player is present the motion clock runs at the page
// clock's rate. When the player is elsewhere (the window lost its focus, or
// no input came for a minute on a screen where that counts) its rate eases
// to 0 over about a second, so every motion slows to a still pose, and the
// loops stop asking for frames. Input or focus brings the rate back (a short
// ease) from the time where it stood, so nothing jumps.
//
// No DOM here: the page connects the events (`shell/views/playerPresence.ts`);
// tests drive it with a clock of their own.

/** The page's clock and timers (performance.now and setTimeout in a page). */
export interface PresenceHost {
  now(): number;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  /** Whether time without input counts toward a rest now (the screen shown, nothing the game plays for the player). */
  untouchedCounts(): boolean;
}

/** How long without input until the player counts as elsewhere. */
export const untouchedRestMs = 60_000;
/** How long the motion takes to slow to a stop. */
export const restEaseMs = 1000;
/** How long the motion takes to come back to its full pace. */
export const wakeEaseMs = 250;

/**
 * A change of the motion clock's rate from `from` to `to` over `length` ms,
 * begun at page time `at` when the motion clock stood at `base`. The rate
 * follows a smoothstep, so the motion starts and stops without a jerk.
 */
interface RateRamp {
  at: number;
  base: number;
  from: number;
  to: number;
  length: number;
}

/** Motion time covered `x` (0..1) of the way through a ramp, in units of its length. */
function rampArea(ramp: RateRamp, x: number): number {
  // The integral of from + (to − from)·(3u^2 − 2u^3) over [0, x].
  return ramp.from * x + (ramp.to - ramp.from) * (x * x * x - (x * x * x * x) / 2);
}

function rateAt(ramp: RateRamp, t: number): number {
  const x = Math.min(1, Math.max(0, (t - ramp.at) / ramp.length));
  return ramp.from + (ramp.to - ramp.from) * x * x * (3 - 2 * x);
}

function motionAt(ramp: RateRamp, t: number): number {
  const elapsed = t - ramp.at;
  // A frame's time may come a little before the event that began the ramp (it is the frame's start).
  if (elapsed <= 0) return ramp.base + ramp.from * elapsed;
  if (elapsed >= ramp.length) return ramp.base + ramp.length * rampArea(ramp, 1) + ramp.to * (elapsed - ramp.length);
  return ramp.base + ramp.length * rampArea(ramp, elapsed / ramp.length);
}

const alwaysHere: PresenceHost = {
  now: () => 0,
  setTimer: () => 0,
  clearTimer: () => {},
  untouchedCounts: () => false,
};

let host: PresenceHost = alwaysHere;
/** Until the page connects its events the player counts as present and motion runs on the page clock. */
let ramp: RateRamp = { at: 0, base: 0, from: 1, to: 1, length: 1 };
let focused = true;
/** The page time of the last input (or focus gained), and of the last focus lost (-Infinity while never lost). */
let lastInput = 0;
let blurredAt = Number.NEGATIVE_INFINITY;
let untouchedTimer = 0;
let away = false;
const wakeListeners = new Set<() => void>();

/**
 * Starts watching presence on `given`'s clock: the player counts as present
 * from now, focused as `hasFocus` says (a window that starts unfocused rests
 * at once). Tests call it again to start clean.
 */
export function initPresence(given: PresenceHost, hasFocus = true): void {
  if (untouchedTimer) host.clearTimer(untouchedTimer);
  host = given;
  const now = given.now();
  ramp = { at: now, base: now, from: 1, to: 1, length: 1 };
  focused = true;
  away = false;
  lastInput = now;
  blurredAt = Number.NEGATIVE_INFINITY;
  untouchedTimer = 0;
  armUntouchedTimer(untouchedRestMs);
  if (!hasFocus) noteFocus(false);
}

/** Called with no argument each time the player comes back (after a rest began): the loops ask for frames again. */
export function onPresenceWake(listener: () => void): void {
  wakeListeners.add(listener);
}

/** The player's input: a pointer moved or pressed, a key, a touch, the wheel. */
export function noteInput(): void {
  lastInput = host.now();
  update();
}

/** The window gained or lost the focus. Gaining it counts as input. */
export function noteFocus(has: boolean): void {
  if (has === focused) {
    if (has) noteInput();
    return;
  }
  focused = has;
  if (has) lastInput = host.now();
  else blurredAt = host.now();
  update();
}

/** Whether the player counts as present now. */
export function playerPresent(): boolean {
  return !away;
}

/** The motion clock at page time `t` (ms): the time the endless motion is drawn at. */
export function motionTime(t: number): number {
  return motionAt(ramp, t);
}

/** The motion has come to its still pose by page time `t`: loops draw it once more at most and then ask for nothing. */
export function motionStill(t: number): boolean {
  return ramp.to === 0 && t >= ramp.at + ramp.length;
}

/** The page time from which the motion stands still (Infinity while the player is present). */
export function motionStillFrom(): number {
  return ramp.to === 0 ? ramp.at + ramp.length : Number.POSITIVE_INFINITY;
}

function elsewhere(now: number): boolean {
  if (!focused && lastInput <= blurredAt) return true;
  return now - lastInput >= untouchedRestMs && host.untouchedCounts();
}

function update(): void {
  const now = host.now();
  const wasAway = away;
  away = elsewhere(now);
  if (away) {
    // Only input or focus ends a rest: no timer is needed meanwhile.
    if (untouchedTimer) host.clearTimer(untouchedTimer);
    untouchedTimer = 0;
  } else if (!untouchedTimer) {
    armUntouchedTimer(untouchedRestMs - (now - lastInput));
  }
  if (away === wasAway) return;
  const base = motionAt(ramp, now);
  const from = rateAt(ramp, now);
  ramp = away ? { at: now, base, from, to: 0, length: restEaseMs } : { at: now, base, from, to: 1, length: wakeEaseMs };
  if (!away) for (const listener of wakeListeners) listener();
}

/**
 * One timer for the minute without input: it is not moved by each input (a
 * pointer moves many times a second), but looks when it fires how long it has
 * really been, and waits for the rest of the minute when there was input.
 */
function armUntouchedTimer(ms: number): void {
  untouchedTimer = host.setTimer(
    () => {
      untouchedTimer = 0;
      const now = host.now();
      // A screen where quiet does not count, or the game playing something for the player: counted from now.
      if (now - lastInput >= untouchedRestMs && !host.untouchedCounts()) lastInput = now;
      update();
    },
    Math.max(1, ms),
  );
}
