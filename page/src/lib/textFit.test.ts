import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { fullTextStep, largestFittingStep, smallestTextStep, type TextMeasure } from "./textFit";

/**
 * A card whose text fits from `largest` down (below the floor: never), its
 * room over its need as the step's ratio to `largest + 1 - bias` (the guess
 * it gives is off by about `bias` steps); records the steps laid out.
 */
function card(largest: number, bias: number) {
  const tried: number[] = [];
  const at = (step: number): TextMeasure => ({ fits: step <= largest, ratio: (largest + 0.5 - bias) / step });
  return {
    tried,
    full: at(fullTextStep),
    measureAt: (step: number) => {
      tried.push(step);
      return at(step);
    },
  };
}

describe("the largest step of the card's text that fits", () => {
  const largests = [smallestTextStep - 1, ...Array.from({ length: 9 }, (_, i) => smallestTextStep + i)];
  const biases = [0, 1, -1, 3, -3, 9, -9];
  test("is the step a halving search finds, for every fitting step and guess, each step laid out once", () => {
    for (const largest of largests) {
      for (const bias of biases) {
        const text = card(largest, bias);
        const found = largestFittingStep(text.full, text.measureAt);
        const label = `largest ${largest}, bias ${bias}`;
        assert.deepEqual(
          found,
          { step: Math.max(largest, smallestTextStep), fits: largest >= smallestTextStep },
          label,
        );
        assert.equal(new Set(text.tried).size, text.tried.length, label);
        assert.ok(
          text.tried.every((step) => step >= smallestTextStep && step < fullTextStep),
          label,
        );
      }
    }
  });

  test("a good guess lays the card out twice at most (a halving search took four)", () => {
    for (const largest of largests.slice(1, -1)) {
      const text = card(largest, 0);
      largestFittingStep(text.full, text.measureAt);
      assert.ok(text.tried.length <= 2, `largest ${largest}: ${text.tried.join(", ")}`);
    }
  });

  test("a measure without a ratio (no text height) still ends on the answer", () => {
    for (const largest of largests) {
      const tried: number[] = [];
      const found = largestFittingStep({ fits: false, ratio: Number.NaN }, (step) => {
        tried.push(step);
        return { fits: step <= largest, ratio: Number.NaN };
      });
      assert.equal(found.step, Math.max(largest, smallestTextStep));
      assert.ok(tried.length <= 9);
    }
  });
});
