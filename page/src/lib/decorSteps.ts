// The step grid of the page's endless decorations: motion that runs while the
// player does nothing (the home pack's sway, halos, orbits, a card's slow
// sway) changes at most once per 40 ms step of the frame clock, 25 times a
// second. Every such loop draws in the first frame of a new step, so the
// loops that run together change the picture in the same frames, and the
// window is composed 25 times a second instead of at the display's rate.

/** The length of one step, in ms of the frame clock. */
export const decorStepMs = 40;

/** Whether a frame at `t` lies in a later step than a frame drawn at `last`. */
export function inNewDecorStep(t: number, last: number): boolean {
  return Math.floor(t / decorStepMs) > Math.floor(last / decorStepMs);
}

/** The ms from `t` to the start of the next step (never 0: a frame at a step's start waits a whole step). */
export function untilNextDecorStep(t: number): number {
  return decorStepMs - (((t % decorStepMs) + decorStepMs) % decorStepMs);
}
