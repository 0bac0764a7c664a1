import assert from "node:assert/strict";
import { test } from "node:test";
import { type ComputedKeyframeLike, iterationProgress, msInSpan, stillSpanAt, stillSpans } from "./stillSpans";

const frame = (offset: number, values: Record<string, string>): ComputedKeyframeLike => ({
  offset,
  computedOffset: offset,
  easing: "ease-in-out",
  composite: "auto",
  ...values,
});

test("stillSpans finds where every animated property keeps one value", () => {
  const none = { transform: "none" };
  const cases: [string, ComputedKeyframeLike[], [number, number][]][] = [
    [
      "a wobble resting four fifths of its cycle",
      [
        frame(0, none),
        frame(0.8, none),
        frame(0.86, { transform: "rotate(-12deg)" }),
        frame(0.93, { transform: "rotate(10deg)" }),
        frame(1, none),
      ],
      [[0, 0.8]],
    ],
    ["a sway that never rests", [frame(0, none), frame(0.5, { transform: "rotate(2deg)" }), frame(1, none)], []],
    [
      "neighbouring rests are one span",
      [frame(0, none), frame(0.3, none), frame(0.6, none), frame(1, { transform: "scale(2)" })],
      [[0, 0.6]],
    ],
    [
      "two rests with a move between",
      [frame(0, none), frame(0.2, none), frame(0.5, { transform: "scale(2)" }), frame(0.9, none), frame(1, none)],
      [
        [0, 0.2],
        [0.9, 1],
      ],
    ],
    [
      // Between 0 and 0.5 the opacity goes from 0 to 1 although the transform stands.
      "a property left out of a keyframe moves through it",
      [
        frame(0, { transform: "none", opacity: "0" }),
        frame(0.5, { transform: "none" }),
        frame(1, { transform: "none", opacity: "1" }),
      ],
      [],
    ],
    [
      "the same transform, another opacity",
      [frame(0, { transform: "none", opacity: "0" }), frame(1, { transform: "none", opacity: "1" })],
      [],
    ],
    ["no keyframes", [], []],
    ["a keyframe without an offset", [{ transform: "none" }, frame(1, none)], []],
  ];
  for (const [name, keyframes, spans] of cases) assert.deepEqual(stillSpans(keyframes), spans, name);
});

test("iterationProgress follows the delay, the direction and the iterations", () => {
  const cases: [string, number, Parameters<typeof iterationProgress>[1], number | null][] = [
    ["first iteration", 500, { duration: 2000 }, 0.25],
    ["a later iteration", 4500, { duration: 2000 }, 0.25],
    ["a negative delay starts part way", 0, { duration: 2000, delay: -1000 }, 0.5],
    ["still in its delay", 100, { duration: 2000, delay: 500 }, null],
    ["reverse", 500, { duration: 2000, direction: "reverse" }, 0.75],
    ["alternate, an even iteration", 500, { duration: 2000, direction: "alternate" }, 0.25],
    ["alternate, an odd iteration", 2500, { duration: 2000, direction: "alternate" }, 0.75],
    ["alternate-reverse, an even iteration", 500, { duration: 2000, direction: "alternate-reverse" }, 0.75],
    ["an easing over the whole iteration", 500, { duration: 2000, easing: "ease-in" }, null],
    ["a duration not in ms", 500, { duration: "auto" }, null],
    ["no duration", 500, { duration: 0 }, null],
  ];
  for (const [name, time, timing, progress] of cases) assert.equal(iterationProgress(time, timing), progress, name);
});

test("msInSpan gives how long the progress stays in a span, never past the iteration's end", () => {
  const cases: [string, number, Parameters<typeof msInSpan>[1], [number, number], number][] = [
    ["forwards, to the span's end", 500, { duration: 2000 }, [0, 0.8], 1100],
    ["a later iteration, the same", 4500, { duration: 2000 }, [0, 0.8], 1100],
    ["a span up to 1 ends with the iteration", 1800, { duration: 2000 }, [0.5, 1], 200],
    ["reverse runs to the span's start", 500, { duration: 2000, direction: "reverse" }, [0.5, 1], 500],
    ["alternate, an odd iteration runs back", 2500, { duration: 2000, direction: "alternate" }, [0.25, 1], 1000],
    [
      "alternate, back to 0: held to the iteration's end",
      2500,
      { duration: 2000, direction: "alternate" },
      [0, 1],
      1500,
    ],
    ["after a negative delay", 0, { duration: 2000, delay: -1000 }, [0, 0.8], 600],
    ["at the span's edge", 1600, { duration: 2000 }, [0, 0.8], 0],
    ["still in its delay: unknown", 100, { duration: 2000, delay: 500 }, [0, 0.8], 0],
    ["an easing over the whole iteration: unknown", 500, { duration: 2000, easing: "ease-in" }, [0, 0.8], 0],
  ];
  for (const [name, time, timing, span, ms] of cases)
    assert.ok(Math.abs(msInSpan(time, timing, span) - ms) < 1e-9, name);
});

test("stillSpanAt names the span, or -1 where it moves or is unknown", () => {
  const spans: [number, number][] = [
    [0, 0.2],
    [0.9, 1],
  ];
  assert.equal(stillSpanAt(spans, 0), 0);
  assert.equal(stillSpanAt(spans, 0.2), 0);
  assert.equal(stillSpanAt(spans, 0.5), -1);
  assert.equal(stillSpanAt(spans, 0.95), 1);
  assert.equal(stillSpanAt(spans, null), -1);
});
