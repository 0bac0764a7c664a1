// The search for the card's text size: the largest whole step of the font
// scale at which the card's record fits, each step tried costing a layout of
// the whole card's text, so the steps tried are guessed from what the last
// layout measured.

/** What one layout of the card's text at a step measured. */
export interface TextMeasure {
  /** The record's text fits the card at this step. */
  fits: boolean;
  /** The room for the record over the height its text needs (under 1: it does not fit). */
  ratio: number;
}

/** The smallest step (the scale's floor) and the full size, which is measured first and did not fit. */
export const smallestTextStep = 16;
export const fullTextStep = 25;

/**
 * The largest step below the full size whose text fits, given the measure at
 * the full size (`full`, which did not fit) and a way to lay out and measure
 * a step; `fits` false when even the smallest step does not fit. The text's
 * height goes about with the step, so the next step tried is the last one
 * times its ratio, kept strictly between the largest step known to fit (or
 * the floor) and the smallest known not to: each try narrows the steps left
 * by one at least, and a good guess ends it in two. Where fitting grows
 * steadily with a smaller step, the answer is the one a halving search finds.
 */
export function largestFittingStep(
  full: TextMeasure,
  measureAt: (step: number) => TextMeasure,
): { step: number; fits: boolean } {
  let lo = smallestTextStep;
  let hi = fullTextStep;
  let loFits = false;
  let guess = fullTextStep * full.ratio;
  while (hi - lo > 1) {
    const step = Math.min(hi - 1, Math.max(lo + 1, Math.floor(Number.isFinite(guess) ? guess : lo + 1)));
    const measure = measureAt(step);
    if (measure.fits) {
      lo = step;
      loFits = true;
    } else hi = step;
    guess = step * measure.ratio;
  }
  // No step above the floor fits: the floor itself is tried last.
  if (!loFits) loFits = measureAt(lo).fits;
  return { step: lo, fits: loFits };
}
