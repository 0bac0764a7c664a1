// Card experience as an opening or a gift claim earns it: the action adds it
// to the stored level at once, and each card's award waits in the queue for
// its flight to the level bar.

import { cardExpQueue, makeExpTag } from "./experience";

/** Queues one award tag per card for the flights, the first card first. */
export function queueCardAwards(tiers: readonly number[]): void {
  for (const tier of tiers) cardExpQueue.push(makeExpTag(tier, "pack"));
}
