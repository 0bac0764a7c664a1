// What one owned card gives the binder's sorts and tier filter: the card
// builder's tier, scores and lifespan, without the parts only a shown card
// needs (the stored wish and a typed name do not change it either).

import { lifeOf } from "../card/cardText";
import { clamp } from "../lib/numbers";
import { type CardRankFacts, cardRankFactsAtAge, cardRankFactsFromKey } from "../people/card";
import type { BasePerson } from "../people/types";
import type { SortEntry } from "./binderPager";

function entryOfFacts(facts: CardRankFacts): SortEntry {
  const values = facts.scores;
  values.push(lifeOf(facts) ?? -1);
  return { tier: facts.tier, values };
}

/** The card's tier, its six attribute scores in attribute order and its lifespan (−1 when not given). */
export function binderSortEntry(key: string): SortEntry {
  return entryOfFacts(cardRankFactsFromKey(key));
}

/**
 * The same entry from the card's person (built without remembering its
 * name, as `personWithOverrides(number, true)`) and its age in months, for
 * a caller that has built the person already.
 */
export function binderSortEntryOfPerson(person: BasePerson, age: number): SortEntry {
  return entryOfFacts(cardRankFactsAtAge(person, clamp(age, 0, person.maxAge)));
}
