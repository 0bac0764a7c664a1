// The page's endless CSS animations (iteration count infinite: the halo, the
// orbits, the pack's float, the swipe hint, a card's sway, a badge's wobble)
// advance on the decorations' step grid (`lib/decorSteps.ts`) instead of at the
// display's rate: each is paused when it starts and its time is set once per
// 40 ms step, so its keyframes, timing and phase stay what the style sheets
// say while the window is composed 25 times a second instead of 60. An
// animation that the style sheets pause (`animation-play-state`) stays where
// it is; one that ends (its element hidden or restyled) is dropped. Nothing
// runs while no endless animation is on the page or while the page is hidden.
// While an animation rests (a span of its keyframes where nothing changes, as
// a badge's wobble rests most of its cycle) its time is left alone, so a page
// whose only decoration rests composes no frame for it. An element whose style
// sets `--decor-every: N` has its animations set on every Nth step only: a slow
// motion whose steps would each move it by a fraction of a pixel. The driver
// wakes only for a step in which some animation may change: while every one
// rests or waits for its Nth step, the page is left alone.
// Animations of pseudo-elements and finite ones (entrances, reveals) run at
// the display's rate as before.
// The held animations run on the motion clock (`lib/presence.ts`): while the
// player is elsewhere they slow to a stop with the page's other endless
// motion, the driver then asks for nothing, and goes on from there when the
// player comes back.

import { decorStepMs, inNewDecorStep } from "../../lib/decorSteps";
import { motionStill, motionTime, onPresenceWake } from "../../lib/presence";
import { type ComputedKeyframeLike, iterationProgress, msInSpan, stillSpanAt, stillSpans } from "../../lib/stillSpans";

/** An endless animation held on the step grid: its time was `time` at `at` on the motion clock. */
interface Held {
  animation: CSSAnimation;
  target: Element;
  time: number;
  at: number;
  /** Where its keyframes rest (`stillSpans`). */
  spans: [number, number][];
  /** The resting span that its time shown on the page lies in; -1 while it moves. */
  shownSpan: number;
  /** It is set on every `every`th step (`--decor-every`), next in the step of index `dueStep` on the grid. */
  every: number;
  dueStep: number;
  /** While it rests: the page's time until which it rests at least (0 while it moves, or not known). */
  restsUntil: number;
}

/** What the driver reads of the browser; tests give their own. */
export interface EndlessAnimationHost {
  document: Pick<Document, "addEventListener" | "visibilityState">;
  now(): number;
  requestFrame(callback: (time: number) => void): number;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  /** The animations running when the driver starts (those that started before its listener). */
  existing(): Animation[];
  /** The animation's play state as the element's style gives it ("running" or "paused"). */
  styledPlayState(target: Element, name: string): string;
  /** The element's `--decor-every` as its style gives it ("" when unset). */
  styledEvery(target: Element): string;
}

const held = new Map<Animation, Held>();
let host: EndlessAnimationHost | null = null;
let timer = 0;
/** The step of the grid that the pending timer wakes for. */
let timerStep = 0;
let frame = 0;
let lastStep = Number.NEGATIVE_INFINITY;

function browserHost(): EndlessAnimationHost {
  return {
    document,
    now: () => performance.now(),
    requestFrame: (callback) => requestAnimationFrame(callback),
    setTimer: (callback, ms) => window.setTimeout(callback, ms),
    clearTimer: (id) => window.clearTimeout(id),
    existing: () => document.getAnimations(),
    styledPlayState: (target, name) => {
      const style = getComputedStyle(target);
      const names = style.animationName.split(",").map((n) => n.trim());
      const states = style.animationPlayState.split(",").map((s) => s.trim());
      const index = names.indexOf(name);
      return index < 0 ? "running" : (states[index % states.length] ?? "running");
    },
    styledEvery: (target) => getComputedStyle(target).getPropertyValue("--decor-every"),
  };
}

/** Takes over every endless CSS animation that starts on the page from now on. */
export function initEndlessAnimations(given: EndlessAnimationHost = browserHost()): void {
  host = given;
  held.clear();
  timer = 0;
  frame = 0;
  lastStep = Number.NEGATIVE_INFINITY;
  given.document.addEventListener("animationstart", onStart as EventListener, true);
  given.document.addEventListener("visibilitychange", onVisibility);
  onPresenceWake(schedule);
  for (const animation of given.existing()) {
    const target = (animation.effect as KeyframeEffect | null)?.target;
    if (target && !(animation.effect as KeyframeEffect).pseudoElement) take(animation, target);
  }
  schedule();
}

/** How many endless animations are held on the grid (for tests and benchmarks). */
export function heldAnimationCount(): number {
  return held.size;
}

function onStart(event: AnimationEvent): void {
  if (event.pseudoElement) return;
  const target = event.target as Element | null;
  if (!target || typeof target.getAnimations !== "function") return;
  for (const animation of target.getAnimations()) {
    if ((animation as CSSAnimation).animationName === event.animationName) take(animation, target);
  }
  schedule();
}

/** Holds an endless CSS animation of `target` on the grid; anything else is left as it is. */
function take(animation: Animation, target: Element): void {
  const css = animation as CSSAnimation;
  if (typeof css.animationName !== "string" || held.has(css)) return;
  if (css.effect?.getTiming().iterations !== Number.POSITIVE_INFINITY) return;
  css.pause();
  const time = Number(css.currentTime ?? 0);
  const spans = stillSpans((css.effect as KeyframeEffect).getKeyframes() as ComputedKeyframeLike[]);
  const shownSpan = stillSpanAt(spans, iterationProgress(time, css.effect.getTiming()));
  const every = Math.max(1, Math.floor(Number(host!.styledEvery(target).trim())) || 1);
  const at = motionTime(host!.now());
  held.set(css, { animation: css, target, time, at, spans, shownSpan, every, dueStep: 0, restsUntil: 0 });
}

function onVisibility(): void {
  if (!host) return;
  if (host.document.visibilityState === "hidden") {
    if (timer) host.clearTimer(timer);
    timer = 0;
    return;
  }
  // Back from hidden: each goes on from where it stood, not by the time away.
  const now = motionTime(host.now());
  for (const entry of held.values()) {
    entry.at = now;
    entry.restsUntil = 0;
  }
  schedule();
}

/**
 * Asks for the frame that begins the next step in which a held animation
 * may change: the next step, unless each one rests (until the step after its
 * rest ends) or moves on every Nth step only (until its next one). A timer
 * already set for a later step gives way (an animation taken over meanwhile
 * moves from the next step). Nothing is asked while a frame is pending,
 * nothing is held, the page is hidden, or the motion has come to rest and
 * the last step showed it so.
 */
function schedule(): void {
  if (!host || frame || held.size === 0 || host.document.visibilityState === "hidden") return;
  if (motionStill(lastStep)) {
    if (timer) host.clearTimer(timer);
    timer = 0;
    return;
  }
  const now = host.now();
  const next = Math.floor(now / decorStepMs) + 1;
  let wake = Number.POSITIVE_INFINITY;
  for (const entry of held.values()) {
    const due = entry.restsUntil > 0 ? Math.floor(entry.restsUntil / decorStepMs) + 1 : entry.dueStep;
    wake = Math.min(wake, Math.max(next, due));
  }
  if (timer) {
    if (timerStep <= wake) return;
    host.clearTimer(timer);
  }
  timerStep = wake;
  timer = host.setTimer(
    () => {
      timer = 0;
      frame = host!.requestFrame(step) || -1;
    },
    wake * decorStepMs - now,
  );
}

/** One frame: in a new step every held animation that is due is set to its time now. */
function step(t: number): void {
  frame = 0;
  if (!host || host.document.visibilityState === "hidden") return;
  if (inNewDecorStep(t, lastStep)) {
    lastStep = t;
    const index = Math.floor(t / decorStepMs);
    const motion = motionTime(t);
    const still = motionStill(t);
    for (const [animation, entry] of held) {
      entry.restsUntil = 0;
      if (animation.playState === "idle" || !entry.target.isConnected) {
        // Cancelled: its element was hidden or its style no longer names it (a new start brings a new one).
        held.delete(animation);
        continue;
      }
      if (animation.effect?.getTiming().iterations !== Number.POSITIVE_INFINITY) {
        // Restyled to end (reduced motion switched on): it runs out as the style sheets say.
        held.delete(animation);
        animation.play();
        continue;
      }
      if (host.styledPlayState(entry.target, entry.animation.animationName) === "paused") {
        // Looked at again in the next step, to see it go on when its style lets it.
        entry.at = motion;
        entry.dueStep = 0;
        continue;
      }
      entry.time += Math.max(0, motion - entry.at);
      entry.at = motion;
      const timing = animation.effect!.getTiming();
      const span = stillSpanAt(entry.spans, iterationProgress(entry.time, timing));
      if (span >= 0 && span === entry.shownSpan) {
        // Within the span it rests in, the page shows what the new time would: no frame for it until it leaves.
        entry.restsUntil = t + msInSpan(entry.time, timing, entry.spans[span]!);
        continue;
      }
      // The step that shows the motion at rest sets every animation, due or not, to the time it rests at.
      if (index < entry.dueStep && !still) continue;
      entry.dueStep = index + entry.every;
      entry.shownSpan = span;
      animation.currentTime = entry.time;
    }
  }
  schedule();
}
