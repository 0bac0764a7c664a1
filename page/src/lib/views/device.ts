// Whether the page runs on a touch device: fixed once at start-up, it makes
// caches, budgets and particle caps smaller throughout the page.

/** What the touch check reads of the browser. */
export interface TouchProbe {
  coarsePointer: boolean;
  userAgent: string;
  platform: string;
  maxTouchPoints: number;
}

/** A coarse pointer, a phone or tablet user agent, or a touch-screen Mac that reports itself as MacIntel. */
export function detectTouchDevice(probe: TouchProbe): boolean {
  return (
    probe.coarsePointer ||
    /iPhone|iPad|iPod|Android/i.test(probe.userAgent) ||
    (probe.platform === "MacIntel" && probe.maxTouchPoints > 1)
  );
}

export let isTouchDevice = false;

/** Reads the browser once; called by the page start-up. */
export function initTouchDevice(): void {
  isTouchDevice = detectTouchDevice({
    coarsePointer: typeof matchMedia === "function" && matchMedia("(pointer:coarse)").matches,
    userAgent: navigator.userAgent,
    platform: navigator.platform,
    maxTouchPoints: navigator.maxTouchPoints || 0,
  });
}
