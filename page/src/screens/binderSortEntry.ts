// What one owned card gives the binder's sorts and tier filter: the card
// builder's tier, scores and lifespan, without the parts only a shown card
// needs (the stored wish and a typed name do not change it either).

import { cardRankFactsFromKey } from "../people/card";
import type { SortEntry } from "./binderPager";
import { lifeOf } from "./cardText";

/** The card's tier, its six attribute scores in attribute order and its lifespan (−1 when not given). */
export function binderSortEntry(key: string): SortEntry {
  const facts = cardRankFactsFromKey(key);
  const values = facts.scores;
  values.push(lifeOf(facts) ?? -1);
  return { tier: facts.tier, values };
}
