// The tear of the current pack's seal as page-wide state: how far it is
// torn (`tearProgress`, written only by `setTearProgress`), the drag that
// holds it, and the one pending animation frame of the drag, the spring
// back or the auto tear. The 3D pack, the tray, the chests and the level
// flights read these; the gesture itself lives in tear.ts, above the opening.

import { stopTearNoise } from "../../audio/engine";
import { pendingTopTier } from "../../draw/packDraw";
import { bigPack, tierGlow, wakePackLoop } from "../../packart/views/homePack";
import { reducedMotionQuery } from "../../shell/views/motion";
import { prepareFirstCardAhead } from "./stack";

/** A pointer holding the seal, from its press until it is let go. */
export interface TearDrag {
  /** Pointer id. */
  id: number;
  /** Client coordinates at the press. */
  x: number;
  y: number;
  /** The progress when the pointer went down (a spring back caught half way). */
  start: number;
  control: HTMLElement;
  /** The drag has become a tear (the pending card is drawn from here on). */
  active: boolean;
  /** Pixels of drag that a full tear takes. */
  travel: number;
}

/** What the tear writes to and waits on; the page start-up connects the browser, tests their stand-ins. */
export interface TearEnvironment {
  packWrap: HTMLElement | null;
  pouch: HTMLElement | null;
  stage: HTMLElement | null;
  /** Any other element of the page by id (the tray's), or null. */
  element(id: string): HTMLElement | null;
  /** Milliseconds on the clock of the frame timestamps. */
  now(): number;
  requestFrame(callback: (time: number) => void): number;
  cancelFrame(id: number): void;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  reducedMotion(): boolean;
  /** Starts getting the first card ready between tasks (its card back, its portrait), for a pack whose cards are drawn and about to show. */
  prepareFirstCard(): void;
}

function browserTearEnvironment(): TearEnvironment {
  const find = (id: string) => document.getElementById(id);
  return {
    packWrap: find("packWrap"),
    pouch: find("pouch"),
    stage: find("stage"),
    element: find,
    now: () => performance.now(),
    requestFrame: (callback) => requestAnimationFrame(callback),
    cancelFrame: (id) => cancelAnimationFrame(id),
    setTimer: (callback, ms) => window.setTimeout(callback, ms),
    clearTimer: (id) => window.clearTimeout(id),
    reducedMotion: () => reducedMotionQuery?.matches ?? false,
    prepareFirstCard: prepareFirstCardAhead,
  };
}

export let tearEnv: TearEnvironment = {
  packWrap: null,
  pouch: null,
  stage: null,
  element: () => null,
  now: () => 0,
  requestFrame: () => 0,
  cancelFrame: () => {},
  setTimer: () => 0,
  clearTimer: () => {},
  reducedMotion: () => false,
  prepareFirstCard: () => {
    throw new Error("the tear is not connected to a page: prepareFirstCard");
  },
};

/** Connects the tear to the page, with any part replaced by `given` (tests). */
export function setTearEnvironment(given: Partial<TearEnvironment> = {}, browser = true): void {
  tearEnv = { ...(browser ? browserTearEnvironment() : tearEnv), ...given };
}

/** Distance in px from which a pointer counts as moved and a drag may become a tear. */
export const tearSlop = 6;

/** 0 (sealed) .. 1 (torn open). */
export let tearProgress = 0;
export let tearDrag: TearDrag | null = null;
/** The last pointer sequence on the pouch moved, ended in anything but a tap, or opened the name sheet. */
export let tearMoved = false;
/** The pending frame of the drag, spring back or auto tear; 0 when none. */
export let tearFrame = 0;

export function setTearDrag(drag: TearDrag | null): void {
  tearDrag = drag;
}

export function setTearMoved(moved: boolean): void {
  tearMoved = moved;
}

/** Requests the tear's one frame; a previous request is cancelled first. */
export function requestTearFrame(callback: (time: number) => void): void {
  cancelTearFrame();
  tearFrame = tearEnv.requestFrame(callback) || -1;
}

/** The frame ran: nothing is pending any more. */
export function tearFrameDone(): void {
  tearFrame = 0;
}

export function cancelTearFrame(): void {
  if (tearFrame !== 0) {
    if (tearFrame > 0) tearEnv.cancelFrame(tearFrame);
    tearFrame = 0;
  }
}

/** Pixels of drag for a full tear on a pouch `width` px wide. */
export function tearTravel(width: number): number {
  return Math.min(170, Math.max(92, width * 0.72));
}

/** The progress for a pointer at `clientX` during `drag`; full 3 px before the whole travel. */
export function tearAt(drag: Pick<TearDrag, "start" | "travel" | "x">, clientX: number): number {
  const d = drag.start * drag.travel + (clientX - drag.x);
  if (d >= drag.travel - 3) return 1;
  return Math.min(1, Math.max(0, d / drag.travel));
}

/** The shine of the torn edge: full for an SR or better pending card, else at most 0.72. */
export function tearShine(progress: number, topTier: number): number {
  return Math.min(topTier >= 2 ? 1 : 0.72, 3.2 * progress);
}

/** The only writer of `tearProgress`: the pack box's classes and variables, the glow, and a wake of the pack. */
export function setTearProgress(p: number): void {
  tearProgress = Math.min(1, Math.max(0, Number.isFinite(p) ? p : 0));
  const top = pendingTopTier();
  const wrap = tearEnv.packWrap;
  if (wrap) {
    wrap.classList.toggle("torn", tearProgress > 0);
    wrap.style.setProperty("--tear", (tearProgress * 100).toFixed(3) + "%");
    wrap.dataset.tier = String(top);
    wrap.style.setProperty("--shine", tearShine(tearProgress, top).toFixed(3));
  }
  const glow = tierGlow[top] ?? tierGlow[0]!;
  bigPack.glow = [glow[0], glow[1], glow[2]];
  wakePackLoop();
}

/** Ends the drag: the noise stops, the grip classes go and the pointer is let go. */
export function endTearDrag(): void {
  const drag = tearDrag;
  if (!drag) throw new Error("no tear drag to end");
  tearDrag = null;
  stopTearNoise();
  drag.control.classList.remove("dragging");
  tearEnv.packWrap?.classList.remove("gripped");
  if (drag.control.hasPointerCapture?.(drag.id)) drag.control.releasePointerCapture(drag.id);
}

/** Back to the start of a page load (tests). */
export function resetTearState(): void {
  tearProgress = 0;
  tearDrag = null;
  tearMoved = false;
  tearFrame = 0;
}
