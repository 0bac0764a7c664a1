// The market shelves of the pack catalogue: which packs stand on each shelf,
// the shelf of a pack key, how many cards a pack of a shelf comes with, and
// the sparkle tier a pack of a shelf gets when it is claimed or lands from a
// chest. Shared by the market and the chests.

import { type PackShelf, packCatalogue, packOfKey } from "./catalogue";

/** The shelves in weight order, with their weights out of 50 and their sparkle tiers. */
export const shelfNames: readonly PackShelf[] = Object.freeze(["normal", "blue", "purple", "gold"]);
export const shelfWeights: readonly number[] = Object.freeze([30, 12, 6, 2]);
const sparkleTiers: Readonly<Record<PackShelf, number>> = Object.freeze({ normal: 0, blue: 1, purple: 2, gold: 3 });

/** The pack ids on a shelf, in catalogue order; the base pack stands on none. */
export function shelfPacks(shelf: string): string[] {
  const ids: string[] = [];
  for (const [id, record] of packCatalogue) if (record.shelf === shelf) ids.push(id);
  return ids;
}

/** The shelf of a pack key's catalogue entry; "normal" when it has none. */
export function shelfOfKey(key: string): PackShelf {
  return packOfKey(key).shelf ?? "normal";
}

/**
 * How many cards a pack of a shelf comes with, on the market's shelf or out
 * of a chest: a "normal" pack tosses a coin between 3 and 5 (the only draw
 * taken from `random`), a "blue" one has 3, the mega pack 10, any other 1.
 */
export function shelfPackCount(shelf: string, id: string, random: () => number): number {
  if (shelf === "normal") return random() < 0.5 ? 3 : 5;
  if (shelf === "blue") return 3;
  return id === "mega" ? 10 : 1;
}

/** The sparkle tier of a shelf: 0 for "normal" up to 3 for "gold"; 0 for an unknown name. */
export function shelfSparkleTier(shelf: string): number {
  return Object.hasOwn(sparkleTiers, shelf) ? sparkleTiers[shelf as PackShelf] : 0;
}
