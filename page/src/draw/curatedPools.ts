// The curated pools of the card draw: card keys filed by [tier 0..4][region
// group 0..10][interest band 0..5], which the draw falls back on when its
// random search of a tier finds no fitting card. Every key of list
// [t][g][b] names a card of tier t and region group g whose interest is at
// least `interestBands`[b]; the draw relies on that and tests neither again.
//
// The table ships as one text per list and is split into key lists at its
// first use, so the page's start-up spends nothing on it.

import type { CardKey } from "../state/cardKey";
import { curatedPoolLists } from "./data/curatedPools";

export const poolTierCount = 5;
export const poolGroupCount = 11;
export const poolBandCount = 6;

/** The most keys a list of each band holds. */
export const poolBandCapacities: readonly number[] = Object.freeze([60, 40, 30, 24, 20, 18]);

/** The pools as [tier][group][band] lists of card keys. */
export type CuratedPools = readonly (readonly (readonly (readonly CardKey[])[])[])[];

let table: CuratedPools | null = null;

function parsePools(): CuratedPools {
  if (curatedPoolLists.length !== poolTierCount * poolGroupCount * poolBandCount) {
    throw new Error(`curated pools: ${curatedPoolLists.length} lists`);
  }
  // Plain nested arrays, read-only by their type: freezing 330 lists would
  // cost the first pack more than splitting them does.
  const tiers: CardKey[][][][] = [];
  let next = 0;
  for (let t = 0; t < poolTierCount; t++) {
    const groups: CardKey[][][] = [];
    for (let g = 0; g < poolGroupCount; g++) {
      const bands: CardKey[][] = [];
      for (let b = 0; b < poolBandCount; b++) {
        const text = curatedPoolLists[next++]!;
        bands.push(text === "" ? [] : text.split(" "));
      }
      groups.push(bands);
    }
    tiers.push(groups);
  }
  return tiers;
}

/** The pools, split at the first call and fixed for the page's life. */
export function curatedPools(): CuratedPools {
  table ??= parsePools();
  return table;
}
