// Portraits on the page: scenes cached per card and age, frames assembled in
// one shared buffer and copied into each canvas, and one page-wide 110 ms
// timer that keeps the attached, visible portraits moving. They move on the
// motion clock (`lib/presence.ts`): while the player is elsewhere they slow
// to a stop, and the timer stops once it has drawn them still.

import { lruPut } from "../../lib/lru";
import { motionStill, motionTime, onPresenceWake } from "../../lib/presence";
import { isTouchDevice } from "../../lib/views/device";
import { cardKeyOf } from "../../state/cardKey";
import type { PortraitCard } from "../card";
import { makePainter, makeSceneBuffer, type PixelPainter, sceneHeight, sceneWidth } from "../painter";
import { composeScene, type PixelScene } from "../scene";

/** The canvas a portrait is drawn into; it keeps its image data between frames. */
export type PortraitCanvas = HTMLCanvasElement & { _pxImage?: ImageData };

interface PortraitEntry {
  scene: PixelScene;
  visible: boolean;
}

export const redrawPeriodMs = 110;

/** Scenes by "number:age", in insertion order; reads do not refresh an entry. */
export const sceneCache = new Map<string, PixelScene>();
export const portraitRegistry = new Map<PortraitCanvas, PortraitEntry>();

let frameBuffer: Uint8ClampedArray | null = null;
let framePainter: PixelPainter | null = null;
let portraitObserver: IntersectionObserver | null = null;
let reducedMotion: () => boolean = () => false;
let clock: () => number = () => performance.now();
let redrawTimer: ReturnType<typeof setInterval> | 0 = 0;
let followingPageVisibility = false;
/** The page time of the last redraw pass (-Infinity before the first). */
let drawnAt = Number.NEGATIVE_INFINITY;

export function sceneCacheCapacity(): number {
  return isTouchDevice ? 48 : 120;
}

export interface PortraitSetup {
  /** Whether the player asked for reduced motion; read at every drawPortrait. */
  reducedMotion?: () => boolean;
  /** The page's clock in ms (performance.now); tests give their own. */
  now?: () => number;
}

/**
 * Sets up the shared frame buffer and the visibility observer. Called once by
 * the page start-up; calling it again replaces the observer and empties the
 * registry (tests use that to start clean).
 */
export function initPortraits(setup: PortraitSetup = {}): void {
  frameBuffer = makeSceneBuffer();
  framePainter = makePainter(frameBuffer);
  reducedMotion = setup.reducedMotion ?? (() => false);
  clock = setup.now ?? (() => performance.now());
  portraitObserver?.disconnect();
  portraitObserver = null;
  stopTimer();
  drawnAt = Number.NEGATIVE_INFINITY;
  portraitRegistry.clear();
  if (typeof IntersectionObserver === "function") {
    portraitObserver = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        const registered = portraitRegistry.get(entry.target as PortraitCanvas);
        if (registered) registered.visible = entry.isIntersecting;
      }
      syncPortraitTimer();
    });
  }
  if (!followingPageVisibility && typeof document !== "undefined") {
    document.addEventListener("visibilitychange", syncPortraitTimer);
    followingPageVisibility = true;
  }
  onPresenceWake(syncPortraitTimer);
}

function pageHidden(): boolean {
  return typeof document !== "undefined" && document.hidden;
}

/**
 * Runs the timer only while a registered portrait is in sight on a shown
 * page: the result card's canvas stays on the page behind the home screen,
 * and a timer waking the page nine times a second for it would cost a
 * window at rest, or a hidden one, for nothing. Nor does it run once the
 * motion has come to rest and been drawn so (the player is elsewhere).
 * Stopping, it lets go of the canvases that have left the page.
 */
function syncPortraitTimer(): void {
  let inSight = false;
  for (const entry of portraitRegistry.values()) inSight ||= entry.visible;
  if (inSight && !pageHidden() && !motionStill(drawnAt)) {
    if (redrawTimer === 0) redrawTimer = setInterval(redrawPortraits, redrawPeriodMs);
    return;
  }
  stopTimer();
  for (const canvas of [...portraitRegistry.keys()]) if (!canvas.isConnected) forgetCanvas(canvas);
}

function stopTimer(): void {
  if (redrawTimer !== 0) clearInterval(redrawTimer);
  redrawTimer = 0;
}

/** Whether the redraw timer is running. */
export function portraitTimerRunning(): boolean {
  return redrawTimer !== 0;
}

function nowSeconds(): number {
  return motionTime(clock()) / 1000;
}

/** Renders one frame of a scene at time t seconds into the canvas. */
export function drawSceneFrame(canvas: PortraitCanvas, scene: PixelScene, t: number): void {
  if (!frameBuffer || !framePainter) initPortraits();
  const buffer = frameBuffer!;
  const painter = framePainter!;
  // A canvas sized anew is blank: it takes the whole frame.
  const resized = canvas.width !== sceneWidth || canvas.height !== sceneHeight;
  if (resized) {
    canvas.width = sceneWidth;
    canvas.height = sceneHeight;
  }
  buffer.set(scene.base);
  const time = t + scene.phase;
  for (const paint of scene.anim) paint(painter, time);
  const context = canvas.getContext("2d");
  if (!context) return;
  const shown = canvas._pxImage;
  if (!shown || resized) {
    const image = shown ?? context.createImageData(sceneWidth, sceneHeight);
    image.data.set(buffer);
    context.putImageData(image, 0, 0);
    if (!shown) {
      canvas._pxImage = image;
      // A browser that drops a canvas's pixels (a lost context, restored blank) gets the whole frame again.
      canvas.addEventListener?.("contextrestored", () => {
        canvas._pxImage = undefined;
      });
    }
    return;
  }
  // Only the pixels that changed since the canvas's last frame are put: the page then repaints that part of
  // the canvas alone, and nothing at all for a frame in which the scene stood still.
  const box = changedBox(shown.data, buffer);
  if (!box) return;
  shown.data.set(buffer);
  context.putImageData(shown, 0, 0, box.x, box.y, box.width, box.height);
}

/** The smallest rectangle of a scene's pixels holding every pixel that differs between `was` and `now`; null when none does. */
function changedBox(
  was: Uint8ClampedArray,
  now: Uint8ClampedArray,
): { x: number; y: number; width: number; height: number } | null {
  const a = new Uint32Array(was.buffer, was.byteOffset, sceneWidth * sceneHeight);
  const b = new Uint32Array(now.buffer, now.byteOffset, sceneWidth * sceneHeight);
  let top = -1;
  let bottom = -1;
  let left = sceneWidth;
  let right = -1;
  for (let y = 0; y < sceneHeight; y++) {
    const row = y * sceneWidth;
    let first = -1;
    let last = -1;
    for (let x = 0; x < sceneWidth; x++) {
      if (a[row + x] !== b[row + x]) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    if (first < left) left = first;
    if (last > right) right = last;
  }
  return top < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

/** The cached scene of a card at its age, composed on a miss. */
export function sceneFor(card: PortraitCard): PixelScene {
  const key = cardKeyOf(card);
  const cached = sceneCache.get(key);
  if (cached) return cached;
  return lruPut(sceneCache, key, composeScene(card), sceneCacheCapacity());
}

/** Shows the card's portrait in the canvas at once and keeps it animated while it is on screen. */
export function drawPortrait(canvas: PortraitCanvas, card: PortraitCard): void {
  try {
    const scene = sceneFor(card);
    drawSceneFrame(canvas, scene, nowSeconds());
    if (reducedMotion()) {
      // Drawn once and never animated; an earlier registration of this canvas
      // (another card, or before reduced motion) must not paint over it.
      forgetCanvas(canvas);
      return;
    }
    // A canvas shown again takes the new scene and keeps its place in the order.
    portraitRegistry.set(canvas, { scene, visible: true });
    portraitObserver?.observe(canvas);
    syncPortraitTimer();
  } catch (error) {
    console.warn("Portrait interrupted", error);
    forgetCanvas(canvas);
  }
}

function forgetCanvas(canvas: PortraitCanvas): void {
  if (portraitRegistry.delete(canvas)) portraitObserver?.unobserve(canvas);
}

/** The timer's body: one clock for every portrait on screen. */
export function redrawPortraits(): void {
  drawnAt = clock();
  const now = motionTime(drawnAt) / 1000;
  const hidden = pageHidden();
  const still = reducedMotion();
  for (const [canvas, entry] of portraitRegistry) {
    if (!canvas.isConnected) {
      forgetCanvas(canvas);
    } else if (entry.visible && !hidden && !still) {
      try {
        drawSceneFrame(canvas, entry.scene, now);
      } catch (error) {
        // One broken portrait stops animating; the others go on.
        console.warn("Portrait interrupted", error);
        forgetCanvas(canvas);
      }
    }
  }
  syncPortraitTimer();
}
