// The tear gesture on the current pack: a sideways drag tears the seal under
// the finger; a tap, a click or a keyboard activation tears it by itself
// (the auto tear). The card is drawn and stored the moment a drag becomes a
// tear, or a tap starts the auto tear, so it is fixed before anything moves.
// When the seal is fully torn the opening takes over.

import { ensureAudio, startTearNoise, updateTearNoise } from "../../audio/engine";
import { playSound } from "../../audio/recipes";
import { pendingTopTier } from "../../draw/packDraw";
import { burstParticles, tierPalettes } from "../../effects/views/effects";
import { drawPendingPack } from "../../game/drawing";
import { markGuideSeen as markGuideSeenAction } from "../../game/settings";
import { wakePackLoop } from "../../packart/views/homePack";
import { currentScreen, openingBusy, setOpeningBusy } from "../../shell/uiState";
import { dialogElement } from "../../shell/views/screens";
import { askTypedName } from "./nameSheet";
import { openPack, recoverOpening } from "./opening";
import {
  cancelTearFrame,
  endTearDrag,
  requestTearFrame,
  setTearDrag,
  setTearMoved,
  setTearProgress,
  tearAt,
  tearDrag,
  tearEnv,
  tearFrameDone,
  tearMoved,
  tearProgress,
  tearSlop,
  tearTravel,
} from "./tearState";
import { currentPackOwned, nudgeEmptyPile, traySwapBusy } from "./tray";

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
        openPack();
      }
    } catch (error) {
      console.warn("Pack animation interrupted", error);
      recoverOpening();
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
  recoverOpening();
}

/** The pouch's "click" handler; also the tap at the end of a pointer sequence. */
export function tapOpenPack(event: { detail: number }): void {
  if (openingBusy || traySwapBusy || tearDrag || dialogOpen() || currentScreen !== "home") return;
  // The click that follows a moved pointer never opens; a keyboard activation (detail 0) always may.
  if (event.detail > 0 && tearMoved) return;
  if (!currentPackOwned()) {
    nudgeEmptyPile();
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
  if (openingBusy || traySwapBusy || dialogOpen() || currentScreen !== "home" || tearDrag) return;
  if (event.button !== 0 || !event.isPrimary || !currentPackOwned()) return;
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
      openPack();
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
      openPack();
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
