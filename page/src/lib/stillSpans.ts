// Where an animation stands still: the spans of an iteration over which its
// keyframes give every animated property one and the same value (a badge's
// wobble that rests four fifths of its cycle, for one). A driver that steps
// such an animation can leave its time alone while it stays inside one span:
// the picture would not change, and setting the time would still make the
// browser compose a frame.

/** A keyframe as `KeyframeEffect.getKeyframes()` gives it. */
export type ComputedKeyframeLike = { computedOffset?: number; offset?: number | null } & Record<string, unknown>;

/** The effect's timing, as `AnimationEffect.getTiming()` gives it. */
export interface StepTiming {
  delay?: number;
  duration?: number | string | CSSNumericValue;
  direction?: PlaybackDirection;
  easing?: string;
}

/** The fields of a keyframe that are not animated properties. */
const keyframeFields = new Set(["offset", "computedOffset", "easing", "composite"]);

function offsetOf(keyframe: ComputedKeyframeLike): number | null {
  const offset = keyframe.computedOffset ?? keyframe.offset;
  return typeof offset === "number" && Number.isFinite(offset) ? offset : null;
}

function propertiesOf(keyframe: ComputedKeyframeLike): Map<string, unknown> {
  const values = new Map<string, unknown>();
  for (const [name, value] of Object.entries(keyframe)) if (!keyframeFields.has(name)) values.set(name, value);
  return values;
}

/**
 * The spans [from, to] of iteration progress (0 to 1) over which the
 * keyframes hold every animated property still. A span counts only between
 * two neighbouring keyframes that both name every animated property with
 * equal values; where a keyframe leaves a property out, or the keyframes do
 * not reach 0 or 1, the value there depends on what the keyframes do not say,
 * and it counts as moving. Neighbouring still spans are joined.
 */
export function stillSpans(keyframes: readonly ComputedKeyframeLike[]): [number, number][] {
  const frames = keyframes.map((keyframe) => ({ offset: offsetOf(keyframe), values: propertiesOf(keyframe) }));
  if (frames.some((frame) => frame.offset === null)) return [];
  const animated = new Set(frames.flatMap((frame) => [...frame.values.keys()]));
  if (animated.size === 0) return [];
  const spans: [number, number][] = [];
  for (let i = 0; i + 1 < frames.length; i++) {
    const a = frames[i]!;
    const b = frames[i + 1]!;
    const same = [...animated].every(
      (name) => a.values.has(name) && b.values.has(name) && a.values.get(name) === b.values.get(name),
    );
    if (!same) continue;
    const last = spans[spans.length - 1];
    if (last && last[1] === a.offset) last[1] = b.offset!;
    else spans.push([a.offset!, b.offset!]);
  }
  return spans;
}

/**
 * The progress within its iteration (0 to 1, as the keyframes' offsets count
 * it) of an endless animation whose time is `time`, or null where it cannot
 * be told simply: before its delay ends, without a duration in ms, or with
 * an easing over the whole iteration (CSS animations have none: theirs is
 * each keyframe's).
 */
export function iterationProgress(time: number, timing: StepTiming): number | null {
  return iterationAt(time, timing)?.progress ?? null;
}

/** Where `time` falls in its iteration: the progress, whether it runs backwards, and the ms left of it. */
function iterationAt(time: number, timing: StepTiming): { progress: number; backwards: boolean; left: number } | null {
  const duration = timing.duration;
  if (typeof duration !== "number" || !(duration > 0)) return null;
  if (timing.easing !== undefined && timing.easing !== "linear") return null;
  const local = time - (timing.delay ?? 0);
  if (!(local >= 0)) return null;
  const iteration = Math.floor(local / duration);
  const within = local - iteration * duration;
  const progress = within / duration;
  const direction = timing.direction ?? "normal";
  const backwards =
    direction === "reverse" ||
    (direction === "alternate" && iteration % 2 === 1) ||
    (direction === "alternate-reverse" && iteration % 2 === 0);
  return { progress: backwards ? 1 - progress : progress, backwards, left: duration - within };
}

/**
 * How long, in ms of the animation's own time from `time`, its progress
 * stays inside `span` at least: up to the span's edge in the direction its
 * iteration runs, and no further than the iteration's end (where the next one
 * may start elsewhere or turn). 0 where the progress cannot be told.
 */
export function msInSpan(time: number, timing: StepTiming, [from, to]: readonly [number, number]): number {
  const at = iterationAt(time, timing);
  if (at === null) return 0;
  const duration = timing.duration as number;
  const toEdge = (at.backwards ? at.progress - from : to - at.progress) * duration;
  return Math.max(0, Math.min(toEdge, at.left));
}

/** The index of the still span holding `progress`, or -1 where the animation moves (or progress is unknown). */
export function stillSpanAt(spans: readonly [number, number][], progress: number | null): number {
  if (progress === null) return -1;
  return spans.findIndex(([from, to]) => progress >= from && progress <= to);
}
