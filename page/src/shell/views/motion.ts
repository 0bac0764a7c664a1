// The reduced-motion switch. Every user reads `matches` at the moment of use;
// a change of the system setting takes effect at the next use.

export let reducedMotionQuery: MediaQueryList;

export function initReducedMotion(): void {
  reducedMotionQuery = window.matchMedia("(prefers-reduced-motion: reduce)");
}
