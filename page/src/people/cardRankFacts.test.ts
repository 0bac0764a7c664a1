import assert from "node:assert/strict";
import { test } from "node:test";
import { figureTierKeys, generatedTierKeys } from "../../test-support/tierCards";
import { designatedNumber } from "../draw/cardDraw";
import { famousByNumber, specialFamousNumber } from "../figures/lookup";
import { ordinaryCardCount } from "../lib/cardCount";
import { initModel } from "../model";
import { cardFromKey, cardRankFactsFromKey } from "./card";
import { specialCards } from "./person";

initModel();

/** Ages that cross the card builder's boundaries: baby, wish age, youth, adult, old, and past any life (clamped). */
const ages = [0, 71, 72, 168, 216, 600, 1100, 1463, 2047];

/** What the full card says of the same key. */
function fromCard(key: string) {
  const card = cardFromKey(key);
  return { tier: card.tier, scores: card.attributes.map((entry) => entry.score), life: card.life };
}

test("a card's tier, scores and lifespan made on their own equal the whole card's, for every kind of card", () => {
  const numbers = new Set<number>();
  for (const key of [...generatedTierKeys, ...figureTierKeys]) if (key) numbers.add(Number(key.split(":")[0]));
  for (const n of specialCards.keys()) numbers.add(n);
  numbers.add(specialFamousNumber);
  // Every historical figure, and numbers planted in each tier (their ranks come from a search of trial cards).
  for (const n of famousByNumber.keys()) numbers.add(n);
  for (let tier = 1; tier <= 4; tier++)
    for (let k = 0; k < 12; k++) numbers.add(designatedNumber(tier, (k + 0.5) / 12));
  // Generated people spread over the whole range of numbers, oldest to newest.
  for (let k = 0; k < 600; k++) numbers.add(1 + Math.floor(((k + 0.37) / 600) * (ordinaryCardCount - 1)));
  const tiers = { generated: new Set<number>(), figure: new Set<number>() };
  let i = 0;
  for (const n of numbers) {
    // Historical figures at three ages each, the rest at all of them; each number at a different first age.
    const list = famousByNumber.has(n) && !specialCards.has(n) ? [ages[i % 9]!, 216, 2047] : ages;
    for (const age of list) {
      const key = `${n}:${age}`;
      // Half the keys ask for the facts before the card ever was built, half after.
      const first = i++ % 2 === 0 ? cardRankFactsFromKey(key) : null;
      const card = fromCard(key);
      assert.deepEqual(first ?? cardRankFactsFromKey(key), card, key);
      (famousByNumber.has(n) ? tiers.figure : tiers.generated).add(card.tier);
    }
  }
  assert.deepEqual([...tiers.generated].sort(), [0, 1, 2, 3, 4], "generated people of every tier");
  assert.deepEqual([...tiers.figure].sort(), [1, 2, 3, 4], "figures of every tier they reach");
});
