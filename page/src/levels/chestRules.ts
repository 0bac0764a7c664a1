// The rules of the level chests without the page: how many chests may be
// opened now, how many one tap opens, which pack a chest yields, the effect
// tier of a flying pack, and the count text of a tray slot.

import { shelfOfKey, shelfPackCount, shelfPacks, shelfSparkleTier } from "../draw/shelves";
import type { RandomSource } from "../lib/random";

/** The shelves a chest rolls on, with their odds in percent, in this order. */
export const chestShelfOdds: readonly (readonly [string, number])[] = Object.freeze([
  Object.freeze(["base", 60] as const),
  Object.freeze(["normal", 20] as const),
  Object.freeze(["blue", 10] as const),
  Object.freeze(["purple", 5] as const),
  Object.freeze(["gold", 5] as const),
]);

/** One flight's duration, and the least time between two launches, in ms. */
export const chestFlightMs = 1700;
export const chestLaunchGapMs = 500;

/**
 * The most chests one tap opens. A save that holds thousands of chests would
 * otherwise roll, store and queue all of them in one synchronous step and
 * swallow input for as long as they take to fly; the rest wait for the next tap.
 */
export const chestsPerTap = 20;

/**
 * Chests the player may open now: those of levels the bar already shows.
 * A chest of a level the bar has not reached yet waits until it is shown.
 */
export function availableChests(chests: number, storedLevel: number, shownLevel: number): number {
  return Math.max(0, chests - Math.max(0, storedLevel - shownLevel));
}

/** How many chests one tap opens out of those available. */
export function chestsForTap(available: number): number {
  return Math.max(0, Math.min(available, chestsPerTap));
}

/** The pack one chest yields, drawn with `random` (uniform in 0..1). */
export function rollChestPack(random: RandomSource = Math.random): string {
  let r = random() * 100;
  let shelf = "base";
  for (const [name, weight] of chestShelfOdds) {
    r -= weight;
    if (r < 0) {
      shelf = name;
      break;
    }
  }
  if (shelf === "base") return "base:1";
  const ids = shelfPacks(shelf);
  if (ids.length === 0) return "base:1";
  const id = ids[Math.min(ids.length - 1, Math.floor(random() * ids.length))]!;
  return id + ":" + shelfPackCount(shelf, id, random);
}

/** The effect tier of a flying pack: 0 for the base pack, else its shelf's sparkle tier (gold 3). */
export function chestTierOf(key: string): number {
  return key === "base:1" ? 0 : shelfSparkleTier(shelfOfKey(key));
}

/** The count text of a pack in the tray: "×" and the packs owned less those still flying. */
export function formatPackCount(owned: number | undefined, reserved: number | undefined): string {
  return "×" + String(Math.max(0, (owned ?? 0) - (reserved ?? 0)));
}
