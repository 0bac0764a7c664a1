// Pack-art values that the effects layer shares: the ribbon and confetti
// colours by tier (the effects layer draws its sparkles from the very same
// lists) and the pixel-ratio budget of a full-window canvas.

import { isTouchDevice } from "../../lib/views/device";

/** Ribbon and confetti colours by tier 0..4 (N, R, SR, SSR, UR). */
export const ribbonColours: readonly (readonly string[])[] = Object.freeze([
  Object.freeze(["#c9d3e6", "#e6ecf6", "#a9b7d0"]),
  Object.freeze(["#2f7bff", "#6fb0ff", "#9ccbff"]),
  Object.freeze(["#8b4dff", "#b98cff", "#ff6fd0"]),
  Object.freeze(["#ff9f0a", "#ffc93c", "#ff7a1a"]),
  Object.freeze(["#ff3d7f", "#ff9f0a", "#ffd60a", "#22d39a", "#2f9bff", "#a855f7"]),
]);

/** What the pixel-ratio budget reads of the window. */
export interface RatioProbe {
  devicePixelRatio: number | undefined;
  innerWidth: number;
  innerHeight: number;
  touch: boolean;
}

/**
 * The pixel ratio for a canvas that covers the window: the device's ratio,
 * capped at 1.25 on touch devices and 2 elsewhere, and lowered further on
 * large windows so that the canvas stays near 1.1 (touch) or 3.5 million
 * device pixels.
 */
export function pixelRatioFor(probe: RatioProbe): number {
  const budget = probe.touch ? 1_100_000 : 3_500_000;
  const area = Math.max(1, probe.innerWidth * probe.innerHeight);
  return Math.min(probe.devicePixelRatio || 1, probe.touch ? 1.25 : 2, Math.sqrt(budget / area));
}

/** The pixel ratio for a full-window canvas in this window now. */
export function pixelRatioBudget(): number {
  return pixelRatioFor({
    devicePixelRatio: window.devicePixelRatio,
    innerWidth: window.innerWidth,
    innerHeight: window.innerHeight,
    touch: isTouchDevice,
  });
}
