// What one owned card gives the binder's sorts and tier filter, from the card
// builder (the stored wish and a typed name do not change it).

import { cardFromKey } from "../people/card";
import type { SortEntry } from "./binderPager";
import { type CardView, lifeOf } from "./cardText";

/** The card's tier, its six attribute scores in attribute order and its lifespan (−1 when not given). */
export function binderSortEntry(key: string): SortEntry {
  const card = cardFromKey(key) as unknown as CardView;
  const values = card.attributes.map((a) => a.score);
  values.push(lifeOf(card) ?? -1);
  return { tier: card.tier, values };
}
