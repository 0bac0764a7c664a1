// What the three-dimensional pack reads of the browser and of the page's
// other areas: clocks, frames and timers, the window, the touch check,
// reduced motion, the visible screen, and the state of the tear and the
// opening (which the pack-opening area drives). The page start-up connects
// the browser; tests and harnesses replace any part with `setPackArtEnvironment`.

import { isTouchDevice } from "../portrait/device";
import { reducedMotionQuery } from "../shell/motion";
import { chestsCollecting, currentScreen, openingBusy, transferHoldsPage } from "../shell/uiState";

export interface PackArtEnvironment {
  touch: boolean;
  /** Milliseconds on the clock of the frame timestamps. */
  now(): number;
  requestFrame(callback: (time: number) => void): number;
  cancelFrame(id: number): void;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  pageHidden(): boolean;
  /**
   * A save export or import has the page (its reading and check, its sheet,
   * its commit): the home loop draws nothing meanwhile, so that the pack's
   * frames do not take the page's thread and the processors from it.
   */
  transferHolds(): boolean;
  reducedMotion(): boolean;
  onHomeScreen(): boolean;
  viewport(): { width: number; height: number; ratio: number };
  createCanvas(): HTMLCanvasElement;
  /** The picture of a data URL, loaded; `done` is called only when it loaded. */
  loadImage(url: string, done: (image: CanvasImageSource) => void): void;
  random(): number;
}

/**
 * The state of the tear and of the opening, read by the home loop. The
 * opening road supplies these readers at its start-up step
 * (`connectHomePack`); before it (and in tests) the pack is never torn.
 */
export interface HomePackInputs {
  /** 0..1: how far the seal strip is torn. */
  tearProgress(): number;
  /** A tear drag is in progress. */
  tearDragging(): boolean;
  openingBusy(): boolean;
  traySwapBusy(): boolean;
  chestsCollecting(): boolean;
  dialogOpen(): boolean;
  /** Tier 0..4 of the best card of the pending draw: the ribbons' colours. */
  pendingTopTier(): number;
}

function browserEnvironment(): PackArtEnvironment {
  return {
    touch: isTouchDevice,
    now: () => performance.now(),
    requestFrame: (callback) => requestAnimationFrame(callback),
    cancelFrame: (id) => cancelAnimationFrame(id),
    setTimer: (callback, ms) => window.setTimeout(callback, ms),
    clearTimer: (id) => window.clearTimeout(id),
    pageHidden: () => document.visibilityState === "hidden",
    transferHolds: () => transferHoldsPage(),
    reducedMotion: () => reducedMotionQuery?.matches ?? false,
    onHomeScreen: () => currentScreen === "home",
    viewport: () => ({ width: innerWidth, height: innerHeight, ratio: devicePixelRatio || 1 }),
    createCanvas: () => document.createElement("canvas"),
    loadImage: (url, done) => {
      const image = new Image();
      image.onload = () => done(image);
      image.src = url;
    },
    random: Math.random,
  };
}

export let packEnv: PackArtEnvironment = {
  touch: false,
  now: () => 0,
  requestFrame: () => 0,
  cancelFrame: () => {},
  setTimer: () => 0,
  clearTimer: () => {},
  pageHidden: () => true,
  transferHolds: () => false,
  reducedMotion: () => true,
  onHomeScreen: () => false,
  viewport: () => ({ width: 1, height: 1, ratio: 1 }),
  createCanvas: () => {
    throw new Error("the pack art is not connected to a page");
  },
  loadImage: () => {},
  random: Math.random,
};

/**
 * Runs steps one per task of the page (a zero-delay timer between two), so
 * that work too long for one task lets the page paint and answer between
 * its parts; `done` gets the steps' result. A step that throws ends them:
 * `done` gets the error instead.
 */
export function runStepsInTasks<T>(
  steps: Generator<void, T>,
  done: (result: T | undefined, error?: unknown) => void,
): void {
  const step = () => {
    let next: IteratorResult<void, T>;
    try {
      next = steps.next();
    } catch (error) {
      done(undefined, error);
      return;
    }
    if (next.done) done(next.value);
    else packEnv.setTimer(step, 0);
  };
  step();
}

/** 160 ms after the last touch or pointer press or release, background painting waits. */
export let touchHoldUntil = 0;

const defaultInputs: HomePackInputs = {
  tearProgress: () => 0,
  tearDragging: () => false,
  openingBusy: () => openingBusy,
  traySwapBusy: () => false,
  chestsCollecting: () => chestsCollecting,
  dialogOpen: () => false,
  pendingTopTier: () => 0,
};

export const homeInputs: HomePackInputs = { ...defaultInputs };

/** Connects the pack art to the browser, with any part replaced by `given`. */
export function setPackArtEnvironment(given: Partial<PackArtEnvironment> = {}): void {
  packEnv = { ...browserEnvironment(), ...given };
  touchHoldUntil = 0;
}

/** Replaces the whole environment (tests that run without a browser). */
export function replacePackArtEnvironment(given: PackArtEnvironment): void {
  packEnv = given;
  // A hold is a time on the old clock.
  touchHoldUntil = 0;
}

/** The pack-opening area (and tests) connect the tear and the opening here. */
export function connectHomePack(inputs: Partial<HomePackInputs>): void {
  Object.assign(homeInputs, inputs);
}

/** Back to the unconnected inputs (tests). */
export function resetHomePackInputs(): void {
  Object.assign(homeInputs, defaultInputs);
}

const touchHoldMs = 160;

/** Notes a touch or pointer press or release now (the document listeners call it). */
export function noteTouch(): void {
  touchHoldUntil = packEnv.now() + touchHoldMs;
}

/** Background painting waits while this is true. */
export function inTouchHold(): boolean {
  return packEnv.now() < touchHoldUntil;
}

/** Installs the capture-phase listeners of the touch hold; before the shell's chest input block. */
export function installTouchHold(target: Pick<Document, "addEventListener"> = document): void {
  for (const type of ["touchstart", "touchend", "pointerdown", "pointerup"]) {
    target.addEventListener(type, noteTouch, { capture: true, passive: true });
  }
}
