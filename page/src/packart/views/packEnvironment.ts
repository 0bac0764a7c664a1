// What the three-dimensional pack reads of the browser and of the page's
// other areas: clocks, frames and timers, the window, the touch check,
// reduced motion, the visible screen, and the state of the tear and the
// opening (which the pack-opening area drives). The page start-up connects
// the browser; tests and harnesses replace any part with `setPackArtEnvironment`.

import { connection } from "../../lib/connection";
import { isTouchDevice } from "../../lib/views/device";
import { currentScreen, transferHoldsPage } from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";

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
 * The state of the tear, the tray and the dialog, read by the home loop (and
 * by the level bar, which waits for a tear drag to end). The pack opening
 * supplies these readers at its start-up step (`connectHomePack`); a read
 * before it throws. The opening's and the chests' flags are the shared
 * interface state's.
 */
export interface HomePackInputs {
  /** 0..1: how far the seal strip is torn. */
  tearProgress(): number;
  /** A tear drag is in progress. */
  tearDragging(): boolean;
  traySwapBusy(): boolean;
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

const homePackInputs = connection<HomePackInputs>("HomePackInputs", "connectHomePack");

/** The connected readers, each read at its call. */
export const homeInputs: HomePackInputs = {
  tearProgress: () => homePackInputs.needs.tearProgress(),
  tearDragging: () => homePackInputs.needs.tearDragging(),
  traySwapBusy: () => homePackInputs.needs.traySwapBusy(),
  dialogOpen: () => homePackInputs.needs.dialogOpen(),
  pendingTopTier: () => homePackInputs.needs.pendingTopTier(),
};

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

/** The pack opening (and tests) connect the tear, the tray and the dialog here. */
export function connectHomePack(inputs: HomePackInputs): void {
  homePackInputs.connect(inputs);
}

const touchHoldMs = 160;

/** Notes a touch or pointer press or release now (the document listeners call it). */
export function noteTouch(): void {
  touchHoldUntil = packEnv.now() + touchHoldMs;
}

/**
 * Ends a hold at once. For the press that opened a screen: it has had its answer, and what the player now waits
 * for is that screen's pictures, which are no background painting. The next press holds again.
 */
export function endTouchHold(): void {
  touchHoldUntil = 0;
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
