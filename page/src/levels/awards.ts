// Card experience as an opening or a gift claim earns it: the stored level
// rises at once, and each card's award waits in the queue for its flight.

import { addExperience, cardExpQueue, makeExpTag } from "./experience";

/** Adds each card's experience to the stored level and queues its tag, the first card first. Does not save. */
export function awardCardExperience(tiers: readonly number[]): void {
  for (const tier of tiers) {
    addExperience(tier);
    cardExpQueue.push(makeExpTag(tier, "pack"));
  }
}
