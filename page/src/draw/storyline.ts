// The storyline counters that pace the draw. Each counts the cards down to the
// next one that must be interesting and holds the interest that card must
// reach: counter 0 asks every 3 to 6 cards for interest 6 or 7, counter 1
// every 9 to 12 cards for interest 9. A card that reaches a counter's least
// target starts it over early; a counter that stands at 1 stays there until a
// card meets it. The record also carries the queue of historical cards that
// the draw serves later.
//
// The game state stores this record in its field `drama` (saves and save
// files name it so), which keeps that name.

import { famousByNumber } from "../figures/lookup";
import type { RandomSource } from "../lib/random";
import { type CardKey, cardNumberOf } from "../state/cardKey";
import { isCardKey } from "../state/gameState";
import { random as chanceRandom, randomIntBetween } from "./chance";
import { cardInterest } from "./interest";

export interface StorylineCounter {
  /** Least target interest; while the counter stands above 1, a card of at least this interest starts it over. */
  low: number;
  /** Greatest target interest. */
  high: number;
  /** Fewest cards in one countdown. */
  minimum: number;
  /** Most cards in one countdown. */
  maximum: number;
}

export const storylineCounters: readonly Readonly<StorylineCounter>[] = Object.freeze([
  Object.freeze({ low: 6, high: 7, minimum: 3, maximum: 6 }),
  Object.freeze({ low: 9, high: 9, minimum: 9, maximum: 12 }),
]);

/** The storyline record, stored as the game state's `drama` field; fields in this order. */
export interface StorylineState {
  /** Per counter, the cards still to come up to and including the one that must be interesting. */
  left: number[];
  /** Per counter, the interest that card must reach. */
  targets: number[];
  /** Keys of historical cards that the draw serves later, oldest first; repeats allowed. */
  queue: CardKey[];
}

/** The entries of a list that are valid keys of historical persons, in order, repeats kept; [] for anything else. */
export function validFamousKeys(value: unknown): CardKey[] {
  if (!Array.isArray(value)) return [];
  return value.filter((key): key is CardKey => isCardKey(key) && famousByNumber.has(cardNumberOf(key)));
}

function entryOf(record: unknown, field: string, index: number): unknown {
  if (typeof record !== "object" || record === null) return undefined;
  const list = (record as Record<string, unknown>)[field];
  return Array.isArray(list) ? list[index] : undefined;
}

function isIntegerIn(value: unknown, lo: number, hi: number): value is number {
  return typeof value === "number" && Number.isInteger(value) && value >= lo && value <= hi;
}

/**
 * A valid storyline record from a stored one (or from nothing, for a new player):
 * every count or target that is not an integer in its counter's range is drawn
 * afresh, and the queue keeps only valid keys of historical persons. Never fails.
 */
export function normalizeStoryline(saved?: unknown, random: RandomSource = chanceRandom): StorylineState {
  const left = storylineCounters.map((counter, i) => {
    const stored = entryOf(saved, "left", i);
    return isIntegerIn(stored, 1, counter.maximum)
      ? stored
      : randomIntBetween(counter.minimum, counter.maximum, random);
  });
  const targets = storylineCounters.map((counter, i) => {
    const stored = entryOf(saved, "targets", i);
    return isIntegerIn(stored, counter.low, counter.high)
      ? stored
      : randomIntBetween(counter.low, counter.high, random);
  });
  const queue = validFamousKeys(
    typeof saved === "object" && saved !== null ? (saved as { queue?: unknown }).queue : undefined,
  );
  return { left, targets, queue };
}

/** 0, or the interest that the next card must reach: the largest target of the counters that stand at 1. */
export function storylineRequirement(storyline: Pick<StorylineState, "left" | "targets">): number {
  let requirement = 0;
  storylineCounters.forEach((_, i) => {
    if (storyline.left[i] === 1) requirement = Math.max(requirement, storyline.targets[i]!);
  });
  return requirement;
}

/**
 * The record after a card is collected: a counter the card meets starts over
 * with a fresh count and target, any other counts down and stops at 1. The
 * queue becomes the one that came with the card's draw. The argument is not changed.
 */
export function updateStoryline(
  storyline: StorylineState,
  card: Parameters<typeof cardInterest>[0],
  queue: readonly CardKey[],
  random: RandomSource = chanceRandom,
): StorylineState {
  const v = cardInterest(card);
  const left: number[] = [];
  const targets: number[] = [];
  storylineCounters.forEach((counter, i) => {
    const due = storyline.left[i] === 1;
    const met = due ? v >= storyline.targets[i]! : v >= counter.low;
    left.push(met ? randomIntBetween(counter.minimum, counter.maximum, random) : Math.max(1, storyline.left[i]! - 1));
    targets.push(met ? randomIntBetween(counter.low, counter.high, random) : storyline.targets[i]!);
  });
  return { left, targets, queue: [...queue] };
}
