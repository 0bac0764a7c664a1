// Whether the page's window-sized effect layers (the dimmer, the rays, the beat, the flash, the splashes)
// are in the window's composition: a layer transparent at rest must be `visibility: hidden` then, or it is
// composed into every frame for nothing, and must show while its effect plays. The effects' CSS runs on the
// browser's own time, which the page clock does not move; so each change of a layer's class or style is
// caught as it happens (a mutation observer runs before the next frame) and its animations are read there:
// paused half way, then finished.
import type { Page } from "playwright-core";

/** One change of a layer: with animations, shown half way and shown at their end; without, shown now. */
export interface LayerChange {
  id: string;
  running: number;
  mid: boolean | null;
  end: boolean | null;
  now: boolean | null;
}

declare global {
  interface Window {
    layerChanges?: LayerChange[];
  }
}

export const effectLayerIds = ["dim", "rays", "beat", "flash", "urSplash", "levelSplash"] as const;

/** Each effect layer's id with whether it is in composition now (not hidden, not out of the layout). */
export function layersShown(page: Page): Promise<Record<string, boolean>> {
  return page.evaluate((ids) => {
    const shown = (id: string) => {
      const style = getComputedStyle(document.getElementById(id)!);
      return style.visibility !== "hidden" && style.display !== "none";
    };
    return Object.fromEntries([...ids, "fx"].map((id) => [id, shown(id)]));
  }, effectLayerIds);
}

/** From now on, records every change of the effect layers' classes and inline style into `window.layerChanges`. */
export function recordLayerChanges(page: Page): Promise<void> {
  return page.evaluate((ids) => {
    const changes: LayerChange[] = [];
    window.layerChanges = changes;
    const shown = (element: Element) => getComputedStyle(element).visibility !== "hidden";
    const observer = new MutationObserver((records) => {
      for (const element of new Set(records.map((record) => record.target as HTMLElement))) {
        // The element's own animations and transitions (not its children's: the rays' endless turn).
        const animations = element.getAnimations();
        const change: LayerChange = { id: element.id, running: animations.length, mid: null, end: null, now: null };
        if (animations.length === 0) change.now = shown(element);
        else {
          for (const animation of animations) {
            animation.pause();
            animation.currentTime = Number(animation.effect!.getComputedTiming().endTime) / 2;
          }
          change.mid = shown(element);
          for (const animation of animations) animation.finish();
          change.end = shown(element);
        }
        changes.push(change);
      }
    });
    for (const id of ids) {
      observer.observe(document.getElementById(id)!, { attributes: true, attributeFilter: ["class", "style"] });
    }
  }, effectLayerIds);
}

/** The changes recorded so far. */
export function layerChanges(page: Page): Promise<LayerChange[]> {
  return page.evaluate(() => window.layerChanges ?? []);
}
