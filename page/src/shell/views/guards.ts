// Page-wide input guards: the block while chests fly, the fast tap of the
// home screen's and the dock's buttons, the pinch block and keyboard mode.
// All are document listeners; their installation order matters (see
// installInputGuards).

import { byId } from "../../lib/views/dom";
import { chestsCollecting, currentScreen } from "../uiState";
import { dialogElement, isTab } from "./screens";

/** Event types swallowed while chests fly. */
export const blockedInputTypes = [
  "pointerdown",
  "pointerup",
  "pointermove",
  "touchstart",
  "touchmove",
  "touchend",
  "click",
  "dblclick",
  "contextmenu",
  "wheel",
  "keydown",
  "keyup",
] as const;

/** Largest straight-line move of a touch that still taps, in px. */
export const tapSlop = 14;
/** How far outside its button a tap may end, in px. */
export const tapMargin = 8;
/** How long after a fast tap the browser's own click is swallowed, in ms. */
export const lateClickWindow = 750;

export const fastTapSelector = "#homeView button:not(#pouch),#soundButton,#sharedDock button";

export interface Point {
  x: number;
  y: number;
}

/** True when a touch that started at `start` and is now at `now` may still tap. */
export function withinTapSlop(start: Point, now: Point): boolean {
  return Math.hypot(now.x - start.x, now.y - start.y) <= tapSlop;
}

/** True when the end point lies within the button's rectangle grown by the tap margin. */
export function withinTapMargin(
  rect: DOMRectReadOnly | { left: number; top: number; right: number; bottom: number },
  p: Point,
): boolean {
  return (
    p.x >= rect.left - tapMargin &&
    p.x <= rect.right + tapMargin &&
    p.y >= rect.top - tapMargin &&
    p.y <= rect.bottom + tapMargin
  );
}

/** True when a click at `now` is the browser's late click after a fast tap at `tappedAt`. */
export function isLateClick(tappedAt: number, now: number): boolean {
  return now - tappedAt < lateClickWindow;
}

interface StartedTap {
  button: HTMLButtonElement;
  touchId: number;
  start: Point;
}

let startedTap: StartedTap | null = null;
let lastFastTap: { button: HTMLButtonElement; at: number } | null = null;

function eligible(button: HTMLButtonElement): boolean {
  if (button.disabled || button.closest("[hidden]")) return false;
  return getComputedStyle(button).visibility === "visible";
}

function levelDialogShown(): boolean {
  return !byId("levelDialog").hidden;
}

function tapsAllowed(): boolean {
  return !chestsCollecting && isTab(currentScreen) && !dialogElement.open && !levelDialogShown();
}

function touchById(list: TouchList, id: number): Touch | null {
  for (const touch of list) if (touch.identifier === id) return touch;
  return null;
}

function tapButtonOf(target: EventTarget | null): HTMLButtonElement | null {
  return target instanceof Element ? target.closest<HTMLButtonElement>(fastTapSelector) : null;
}

function onTouchStart(event: TouchEvent): void {
  startedTap = null;
  if (!tapsAllowed() || event.touches.length !== 1) return;
  const button = tapButtonOf(event.target);
  const touch = event.changedTouches[0];
  if (!button || !touch || !eligible(button)) return;
  startedTap = { button, touchId: touch.identifier, start: { x: touch.clientX, y: touch.clientY } };
}

function onTouchMove(event: TouchEvent): void {
  if (!startedTap) return;
  const touch = touchById(event.touches, startedTap.touchId);
  if (
    event.touches.length !== 1 ||
    !touch ||
    !withinTapSlop(startedTap.start, { x: touch.clientX, y: touch.clientY })
  ) {
    startedTap = null;
  }
}

function onTouchEnd(event: TouchEvent): void {
  const tap = startedTap;
  startedTap = null;
  if (!tap || !tapsAllowed() || event.touches.length > 0 || !eligible(tap.button)) return;
  const touch = touchById(event.changedTouches, tap.touchId);
  if (!touch) return;
  const end = { x: touch.clientX, y: touch.clientY };
  if (!withinTapSlop(tap.start, end) || !withinTapMargin(tap.button.getBoundingClientRect(), end)) return;
  event.preventDefault();
  lastFastTap = { button: tap.button, at: performance.now() };
  tap.button.click();
}

function onClickAfterTap(event: MouseEvent): void {
  if (!event.isTrusted || !lastFastTap) return;
  if (!isLateClick(lastFastTap.at, performance.now())) return;
  if (tapButtonOf(event.target) !== lastFastTap.button) return;
  lastFastTap = null;
  event.preventDefault();
  event.stopImmediatePropagation();
}

function blockWhileChestsFly(event: Event): void {
  if (!event.isTrusted || !chestsCollecting) return;
  if (event.cancelable) event.preventDefault();
  event.stopImmediatePropagation();
}

function blockPinch(event: Event): void {
  // Gesture events (WebKit) always; touch events only with two fingers or more.
  const touches = (event as Partial<TouchEvent>).touches;
  if (touches && touches.length <= 1) return;
  event.preventDefault();
}

/**
 * The chest block first, then the fast tap and the pinch block: while chests
 * fly the fast tap never starts. Capture listeners installed earlier (the
 * sound unlock, the mini packs' touch time) still see every event.
 */
export function installInputGuards(): void {
  startedTap = null;
  lastFastTap = null;
  for (const type of blockedInputTypes) {
    document.addEventListener(type, blockWhileChestsFly, { capture: true, passive: false });
  }
  document.addEventListener("touchstart", onTouchStart, { capture: true, passive: true });
  document.addEventListener("touchmove", onTouchMove, { capture: true, passive: true });
  document.addEventListener(
    "touchcancel",
    () => {
      startedTap = null;
    },
    { capture: true, passive: true },
  );
  document.addEventListener("touchend", onTouchEnd, { capture: true, passive: false });
  document.addEventListener("click", onClickAfterTap, { capture: true });
  for (const type of ["gesturestart", "gesturechange", "gestureend", "touchstart", "touchmove"]) {
    document.addEventListener(type, blockPinch, { capture: true, passive: false });
  }
}

/** Tab enters keyboard mode (focus rings); any pointer leaves it. */
export function installKeyboardMode(): void {
  document.addEventListener("keydown", (event) => {
    if (event.key === "Tab") document.body.classList.add("kbd");
  });
  document.addEventListener("pointerdown", () => document.body.classList.remove("kbd"));
}
