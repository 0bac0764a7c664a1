// Fitting the game title and the dock labels to the width they have.

import { byId } from "../../lib/views/dom";

export interface ShrinkRule {
  /** The loop lowers the size only while it is above this. */
  floor: number;
  step: number;
  maxSteps: number;
}

export const titleRule: ShrinkRule = { floor: 18, step: 1, maxSteps: 30 };
export const entryLabelRule: ShrinkRule = { floor: 9, step: 0.5, maxSteps: 14 };

/**
 * Lowers a font size from `start` while `overflows(size)` holds and the size
 * is above the floor, one step at a time and at most `maxSteps` times; calls
 * `apply` with every new size. Returns the final size.
 */
export function shrinkToFit(
  start: number,
  rule: ShrinkRule,
  overflows: (size: number) => boolean,
  apply: (size: number) => void,
): number {
  let size = start;
  for (let i = 0; i < rule.maxSteps && size > rule.floor && overflows(size); i++) {
    size -= rule.step;
    apply(size);
  }
  return size;
}

/** The game title on one line within the root's width less 32 px. */
export function fitTitle(): void {
  const title = byId("gameTitle");
  title.style.removeProperty("font-size");
  const available = document.documentElement.clientWidth - 32;
  const range = document.createRange();
  range.selectNodeContents(title);
  shrinkToFit(
    Number.parseFloat(getComputedStyle(title).fontSize),
    titleRule,
    () => range.getBoundingClientRect().width > available,
    (size) => {
      title.style.fontSize = size + "px";
    },
  );
}

/** One shared font size for the visible dock labels, so that every label fits. */
export function fitEntryLabels(): void {
  const entries = [...document.querySelectorAll<HTMLElement>(".home-entries .entry:not([hidden])")];
  for (const entry of entries) entry.style.removeProperty("font-size");
  const first = entries[0];
  if (!first) return;
  shrinkToFit(
    Number.parseFloat(getComputedStyle(first).fontSize),
    entryLabelRule,
    () => entries.some((entry) => entry.scrollWidth - entry.clientWidth > 1),
    (size) => {
      for (const entry of entries) entry.style.fontSize = size + "px";
    },
  );
}

/** Refit on every window resize, at once. */
export function installFitting(): void {
  window.addEventListener("resize", () => {
    fitTitle();
    fitEntryLabels();
  });
}
