// Golden values of the card builder: the whole record of about 2,000 cards as
// JSON, spread over every birth epoch (and so every region and culture), the
// designated numbers of every tier, the historical figures at birth, in mid
// life and at their greatest age, and the special numbers. Saves hold only
// card keys and wish ids, so any change here changes players' cards.

import { numberOfHiddenRank } from "../src/draw/hiddenRank";
import { famousRows } from "../src/figures/lookup";
import { FamousColumn } from "../src/figures/numbers";
import { initModel } from "../src/model";
import { cardFromKey, initCardModel } from "../src/people/card";
import { birthEpochs } from "../src/people/epochs";
import { personWithOverrides, specialCards } from "../src/people/person";
import { designatedHashForTier } from "../src/state/ranks";

const ageShares = [0, 0.13, 0.3, 0.5, 0.7, 0.9, 1];

/** The fixed keys of the snapshot, in order. */
export function cardSnapshotKeys(): string[] {
  initModel();
  const keys: string[] = [];
  const at = (n: number, share: number) => `${n}:${Math.floor(personWithOverrides(n).maxAge * share)}`;
  // Every epoch, its first and last number included, each number at two ages.
  let before = 0;
  for (const { last } of birthEpochs()) {
    for (let i = 0; i < 50; i++) {
      const n = before + 1 + Math.floor(((last - before - 1) * i) / 49);
      keys.push(at(n, ageShares[i % 7]!), at(n, ageShares[(i + 3) % 7]!));
    }
    before = last;
  }
  // Designated numbers of every tier at the planted search's first and last trial ages.
  for (let tier = 1; tier <= 4; tier++) {
    for (let k = 0; k < 25; k++) {
      const n = numberOfHiddenRank(designatedHashForTier(tier, k / 25));
      keys.push(at(n, 0.3), at(n, 0.9));
    }
  }
  // Every eighth figure in play and the two added ones, at birth, mid life and the greatest age.
  famousRows.forEach((row, k) => {
    if (k % 8 === 0 || k >= famousRows.length - 2)
      keys.push(at(row[FamousColumn.id], 0), at(row[FamousColumn.id], 0.5), at(row[FamousColumn.id], 1));
  });
  for (const [n, special] of specialCards) keys.push(`${n}:0`, `${n}:${special.age}`, at(n, 1));
  return [...new Set(keys)];
}

/** One line per card: its key and its record as JSON. */
export function cardLines(): string[] {
  initModel();
  // The numeric section connects a stand-in card builder; these cards need the real one.
  initCardModel();
  return cardSnapshotKeys().map((key) => `${key}\t${JSON.stringify(cardFromKey(key))}`);
}
