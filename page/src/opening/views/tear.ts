// The tear of the current pack's seal. A sideways drag tears the seal under
// the finger; a tap, a click or a keyboard activation tears it by itself
// (the auto tear). The card is drawn and stored the moment a drag becomes a
// tear, or a tap starts the auto tear, so it is fixed before anything moves.
// When the seal is fully torn the opening takes over.
//
// How far the seal is torn (`tearProgress`, written only by
// `setTearProgress`), the drag that holds it and the one pending animation
// frame of the drag, the spring back or the auto tear are read by the 3D
// pack, the tray, the chests and the level flights. The opening and the tray
// read them too, so the tear reaches those two through `TearNeeds`, which
// the opening's start-up connects.

import { ensureAudio, startTearNoise, stopTearNoise, updateTearNoise } from "../../audio/engine";
import { playSound } from "../../audio/recipes";
import { pendingTopTier } from "../../draw/packDraw";
import { burstParticles, tierPalettes } from "../../effects/views/effects";
import { drawPendingPack } from "../../game/drawing";
import { markGuideSeen as markGuideSeenAction } from "../../game/settings";
import { connection } from "../../lib/connection";
import { bigPack, tierGlow, wakePackLoop } from "../../packart/views/homePack";
import { currentScreen, openingBusy, setOpeningBusy } from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { dialogElement } from "../../shell/views/screens";
import { askTypedName } from "./nameSheet";
import { prepareFirstCardAhead } from "./stack";

/** What the tear asks of the opening and the tray beside it. */
export interface TearNeeds {
  /** The seal is fully torn: the opening commits the pack and shows its card. */
  openPack(): void;
  /** An error of the draw or the opening mid-tear: the pack is made usable again; the game state is left alone. */
  recoverOpening(): void;
  /** The current pack is owned; when not, a tap nudges the empty pile instead. */
  currentPackOwned(): boolean;
  nudgeEmptyPile(): void;
  /** The tray is swapping the current pack: the seal waits. */
  traySwapBusy(): boolean;
}

const tearNeeds = connection<TearNeeds>("TearNeeds", "connectTear");

export function connectTear(needs: TearNeeds): void {
  tearNeeds.connect(needs);
}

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

/** Auto-tear duration from sealed, with and without reduced motion (scaled by what is left). */
export const autoTearDuration = 760;
export const reducedAutoTearDuration = 240;
/** A pointer that ends within this distance of its press, never having torn, is a tap. */
export const tapRadius = 10;
/** A drag becomes a tear only when |dx| >= this ratio times |dy|. */
export const tearAngleRatio = 0.58;

function dialogOpen(): boolean {
  return dialogElement?.open ?? false;
}

/** The first interaction: the drag hint goes for good. */
export function markGuideSeen(): void {
  if (markGuideSeenAction()) tearEnv.packWrap?.classList.add("has-interacted");
}

/** The screen point of the tear front, where the sparks fly. */
export function tearPoint(): { x: number; y: number } {
  const box = tearEnv.pouch?.getBoundingClientRect();
  if (!box) return { x: 0, y: 0 };
  return { x: box.left + box.width * tearProgress, y: box.top + box.height * 0.125 };
}

function sparks(count: number, speed: readonly [number, number]): void {
  const { x, y } = tearPoint();
  burstParticles(x, y, count, {
    colors: tierPalettes[pendingTopTier()] ?? tierPalettes[0]!,
    angle: -Math.PI / 2.4,
    spread: 1.9,
    speed,
    life: [0.3, 0.7],
    size: [0.7, 1.9],
    gravity: 380,
    drag: 2.2,
  });
}

/** The eased share of the auto tear at linear time `u` (0..1). */
export function autoTearEase(u: number): number {
  return u < 0.5 ? 2 * u * u : 1 - (2 - 2 * u) ** 2 / 2;
}

/** Milliseconds the auto tear takes from `progress`. */
export function autoTearTime(progress: number, reduced: boolean): number {
  return (reduced ? reducedAutoTearDuration : autoTearDuration) * (1 - progress);
}

/** Tears the rest of the seal by itself, then opens the pack. */
export function autoTear(): void {
  playSound("tear");
  setOpeningBusy(true);
  tearEnv.pouch?.setAttribute("aria-busy", "true");
  const p0 = tearProgress;
  const t0 = tearEnv.now();
  const duration = autoTearTime(p0, tearEnv.reducedMotion());
  let lastSpark = 0;
  let first = true;
  const frame = (time: number) => {
    try {
      tearFrameDone();
      const u = duration <= 0 ? 1 : Math.min(1, Math.max(0, (time - t0) / duration));
      setTearProgress(p0 + (1 - p0) * autoTearEase(u));
      if (first || time - lastSpark > 28) {
        first = false;
        lastSpark = time;
        sparks(2, [50, 240]);
      }
      if (u < 1) requestTearFrame(frame);
      else {
        setOpeningBusy(false);
        tearEnv.pouch?.removeAttribute("aria-busy");
        tearNeeds.needs.openPack();
      }
    } catch (error) {
      console.warn("Pack animation interrupted", error);
      tearNeeds.needs.recoverOpening();
    }
  };
  requestTearFrame(frame);
}

/** Returns an unfinished tear to sealed: a critically damped fall, or at once under reduced motion. */
export function springBackTear(): void {
  cancelTearFrame();
  if (tearProgress === 0 || tearEnv.reducedMotion()) {
    setTearProgress(0);
    return;
  }
  const p0 = tearProgress;
  const t0 = tearEnv.now();
  const frame = (time: number) => {
    tearFrameDone();
    const s = Math.max(0, (time - t0) / 1000);
    const v = p0 * (1 + 16 * s) * Math.exp(-16 * s);
    if (v < 0.0015 || s > 0.56) {
      setTearProgress(0);
      return;
    }
    setTearProgress(v);
    requestTearFrame(frame);
  };
  requestTearFrame(frame);
}

/** An error of the draw or the opening during a drag: the pack is made usable again. */
function recoverFromDrag(error: unknown): void {
  console.warn("Pack animation interrupted", error);
  tearNeeds.needs.recoverOpening();
}

/** The pouch's "click" handler; also the tap at the end of a pointer sequence. */
export function tapOpenPack(event: { detail: number }): void {
  if (openingBusy || tearNeeds.needs.traySwapBusy() || tearDrag || dialogOpen() || currentScreen !== "home") return;
  // The click that follows a moved pointer never opens; a keyboard activation (detail 0) always may.
  if (event.detail > 0 && tearMoved) return;
  if (!tearNeeds.needs.currentPackOwned()) {
    tearNeeds.needs.nudgeEmptyPile();
    return;
  }
  if (askTypedName()) return;
  try {
    markGuideSeen();
    cancelTearFrame();
    drawPendingPack();
    tearEnv.prepareFirstCard();
    autoTear();
  } catch (error) {
    recoverFromDrag(error);
  }
}

export function onPouchPointerDown(event: PointerEvent): void {
  if (openingBusy || tearNeeds.needs.traySwapBusy() || dialogOpen() || currentScreen !== "home" || tearDrag) return;
  if (event.button !== 0 || !event.isPrimary || !tearNeeds.needs.currentPackOwned()) return;
  if (askTypedName()) {
    setTearMoved(true);
    return;
  }
  // A running spring back stops where it is: the new drag takes the seal from there.
  cancelTearFrame();
  setTearMoved(false);
  markGuideSeen();
  const control = (event.currentTarget as HTMLElement | null) ?? tearEnv.pouch;
  if (!control) return;
  setTearDrag({
    id: event.pointerId,
    x: event.clientX,
    y: event.clientY,
    start: tearProgress,
    control,
    active: false,
    travel: tearTravel(control.getBoundingClientRect().width),
  });
  try {
    control.setPointerCapture(event.pointerId);
  } catch {
    // The pointer may already be gone; its end arrives anyway.
  }
  control.classList.add("dragging");
  tearEnv.packWrap?.classList.add("gripped");
  wakePackLoop();
  ensureAudio();
}

export function onPouchPointerMove(event: PointerEvent): void {
  const drag = tearDrag;
  if (!drag || event.pointerId !== drag.id || openingBusy) return;
  const dx = event.clientX - drag.x;
  const dy = event.clientY - drag.y;
  if (Math.hypot(dx, dy) >= tearSlop) setTearMoved(true);
  if (!drag.active) {
    const sideways = Math.abs(dx) >= tearSlop && Math.abs(dx) >= tearAngleRatio * Math.abs(dy);
    // A sealed pack is never torn from its right end.
    if (!sideways || (dx < 0 && drag.start === 0)) return;
    drag.active = true;
    try {
      drawPendingPack();
      tearEnv.prepareFirstCard();
    } catch (error) {
      recoverFromDrag(error);
      return;
    }
    startTearNoise();
  }
  const target = tearAt(drag, event.clientX);
  const delta = target - tearProgress;
  updateTearNoise(Math.abs(delta), target);
  if (delta > 0.004) sparks(delta > 0.03 ? 3 : 1, [40, 220]);
  if (target >= 1) {
    cancelTearFrame();
    try {
      setTearProgress(1);
      endTearDrag();
      tearNeeds.needs.openPack();
    } catch (error) {
      recoverFromDrag(error);
    }
    return;
  }
  // At most one write a frame: the newest move wins.
  requestTearFrame(() => {
    tearFrameDone();
    setTearProgress(target);
  });
}

export function onPouchPointerEnd(event: PointerEvent): void {
  const drag = tearDrag;
  if (!drag || event.pointerId !== drag.id) return;
  const distance = Math.hypot(event.clientX - drag.x, event.clientY - drag.y);
  const tap = event.type === "pointerup" && !drag.active && distance < tapRadius;
  if (!tap) setTearMoved(true);
  try {
    if (event.type === "pointerup" && drag.active) setTearProgress(tearAt(drag, event.clientX));
    endTearDrag();
    if (tearProgress >= 1) {
      cancelTearFrame();
      tearNeeds.needs.openPack();
    } else if (tap) {
      setTearMoved(false);
      tapOpenPack(event);
    } else springBackTear();
  } catch (error) {
    recoverFromDrag(error);
  }
}

/** The pouch's listeners; once at start-up. */
export function installTearGesture(pouch: HTMLElement): void {
  pouch.addEventListener("click", tapOpenPack);
  pouch.addEventListener("pointerdown", onPouchPointerDown);
  pouch.addEventListener("pointermove", onPouchPointerMove);
  for (const type of ["pointerup", "pointercancel", "lostpointercapture"] as const) {
    pouch.addEventListener(type, onPouchPointerEnd);
  }
}
