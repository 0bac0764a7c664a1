// The packs that find their card in a way of their own: the filter packs
// (countries, eras, ages, sexes, themes) search tier by tier from the drawn
// tier down for an unowned card that passes the filter; the past-life pack
// turns a typed name into always the same card; the namesake pack looks for a
// person of a culture that could carry the typed name.
//
// The searches return null when they find nothing; the pack draw then falls
// back to the base pack.

import { excludedNumbers, famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { ordinaryCardCount } from "../lib/cardCount";
import { seededRandom } from "../lib/random";
import { type CardRecord, cardAtAge } from "../people/card";
import { countryOf } from "../people/nations";
import { personWithOverrides } from "../people/person";
import type { BasePerson } from "../people/types";
import { cardKeyOf } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { level100Weights } from "../state/levels";
import { designatedNumber, hasDesignatedNumbers, type OwnedKeys, ownedKeySet, pickTier } from "./cardDraw";
import { namePackWeights, type PackFilter, type PackRecord } from "./catalogue";
import { random } from "./chance";
import { nameProfiles } from "./nameLanguage";
import { applyUrPity, randomUnownedUr } from "./pity";

/** Number attempts per tier of a filter pack with a card test or an age window, and of any other. */
const testedFilterBudget = 9000;
const plainFilterBudget = 60000;
/** Chance that a filter pack's SSR tier tries the historical figures first (UR always does). */
const filterFamousSsrChance = 0.05;
const filterFamousTries = 40;
const designatedFractions: readonly number[] = Object.freeze([0.3, 0.5, 0.7, 0.9]);
const pastLifeAttempts = 200;
const namesakeFigureChance = 0.01;
const namesakeFigureTries = 12;
const namesakeBudget = 40000;

/** Whether a person (or card) passes a filter's conditions on birth, place, sex and reachable age. */
export function matchesFilter(filter: PackFilter, person: BasePerson): boolean {
  if ("from" in filter) {
    if (filter.from !== null && filter.from !== undefined && person.birth < filter.from) return false;
    if (filter.to !== null && filter.to !== undefined && person.birth >= filter.to) return false;
  }
  if (filter.countries && !person.historical) {
    const code = countryOf(person);
    if (code === null || !filter.countries.includes(code)) return false;
  } else {
    if (filter.profiles && !filter.profiles.includes(person.profile)) return false;
    if (filter.places && !filter.places.includes(person.place)) return false;
  }
  if (filter.female !== undefined && filter.female !== person.female) return false;
  if (filter.age && person.maxAge < filter.age[0]) return false;
  return true;
}

/** The ages to try for a person: in the filter's window, or the four fractions of a designated number. */
export function filterAges(filter: PackFilter, person: BasePerson, designated: boolean): number[] {
  if (filter.age) {
    const [min, max] = filter.age;
    const top = Math.min(max, person.maxAge);
    const ages: number[] = [];
    for (let i = 0; i < (designated ? 4 : 1); i++) ages.push(min + Math.floor(random() * (top - min + 1)));
    return ages;
  }
  if (designated) return designatedFractions.map((f) => Math.floor(person.maxAge * f));
  return [Math.floor(random() * (person.maxAge + 1))];
}

const filterFigures = new Map<PackFilter, readonly number[]>();

/** The card numbers of the figures a filter admits: by country code, else by birth, sex and age. */
function figuresOfFilter(filter: PackFilter): readonly number[] {
  let numbers = filterFigures.get(filter);
  if (!numbers) {
    const { profiles: _profiles, places: _places, ...rest } = filter;
    numbers = famousRows
      .filter((row) =>
        filter.countries
          ? filter.countries.includes(row[FamousColumn.countryCode])
          : matchesFilter(rest, personWithOverrides(row[FamousColumn.id])),
      )
      .map((row) => row[FamousColumn.id]);
    filterFigures.set(filter, numbers);
  }
  return numbers;
}

/** Whether a tier below t still has weight in the pack's weights (the level's weigh every tier at every level). */
function lowerTierWeighs(pack: PackRecord, t: number): boolean {
  const own = pack.weights ?? level100Weights;
  for (let tier = 0; tier < t; tier++) if ((own[tier] ?? 0) !== 0) return true;
  return false;
}

/** A card of a filter pack from the drawn tier down, or null when every tier's search fails. */
export function searchFilteredPack(
  pack: PackRecord,
  weights: readonly number[],
  urPityChanged: boolean,
  owned: OwnedKeys = ownedKeySet(gameState.keys),
): CardRecord | null {
  const filter = pack.filter!;
  const passes = (card: CardRecord) => !filter.test || filter.test(card);
  const budget = filter.test || filter.age ? testedFilterBudget : plainFilterBudget;
  for (let t = pickTier(weights); t >= 0; t--) {
    if (t === 4 || (t === 3 && random() < filterFamousSsrChance)) {
      const figures = figuresOfFilter(filter);
      for (let attempt = 0; figures.length > 0 && attempt < filterFamousTries; attempt++) {
        const person = personWithOverrides(figures[Math.floor(random() * figures.length)]!);
        const card = cardAtAge(person, filterAges(filter, person, false)[0]!);
        if (card.tier === t && passes(card) && !owned.has(cardKeyOf(card))) return card;
      }
    }
    const found = searchNumbers(t, budget, owned, (person) => matchesFilter(filter, person), filter, passes);
    if (found) return found;
    if (t === 4 && urPityChanged) {
      return randomUnownedUr(owned, null, (card) => {
        if (!matchesFilter(filter, card) || !passes(card)) return false;
        return !filter.age || (card.age >= filter.age[0] && card.age <= filter.age[1]);
      });
    }
    if (!lowerTierWeighs(pack, t)) break;
  }
  return null;
}

/**
 * Up to `budget` numbers of the tier (designated ones when the tier has them,
 * else uniform): the first unowned card of the tier of a generated person
 * that `admits` and whose card `passes`.
 */
function searchNumbers(
  t: number,
  budget: number,
  owned: OwnedKeys,
  admits: (person: BasePerson) => boolean,
  filter: PackFilter,
  passes: (card: CardRecord) => boolean,
): CardRecord | null {
  const designated = hasDesignatedNumbers(t);
  for (let attempt = 0; attempt < budget; attempt++) {
    const n = designated ? designatedNumber(t, random()) : 1 + Math.floor(random() * ordinaryCardCount);
    if (excludedNumbers.has(n)) continue;
    const person = personWithOverrides(n, true);
    if (person.historical || !admits(person)) continue;
    for (const age of filterAges(filter, person, designated)) {
      const card = cardAtAge(person, age);
      if (card.tier === t && passes(card) && !owned.has(cardKeyOf(card))) return card;
    }
  }
  return null;
}

/** The two 32-bit words of a name's hash, over its code points after NFKC. */
export function pastLifeHash(name: string): [number, number] {
  let h1 = 2166136261;
  let h2 = 2654435761;
  for (const char of name.normalize("NFKC")) {
    const c = char.codePointAt(0)!;
    h1 = Math.imul((h1 ^ c) >>> 0, 16777619) >>> 0;
    h2 = Math.imul((((h2 + c) >>> 0) ^ (h2 >>> 15)) >>> 0, 2246822507) >>> 0;
  }
  h1 = Math.imul((h1 ^ (h1 >>> 16)) >>> 0, 3266489909) >>> 0;
  h2 = Math.imul((h2 ^ (h2 >>> 13)) >>> 0, 668265263) >>> 0;
  return [h1, h2];
}

/** The past life of a name: always the same card for the same name, whatever the player owns. */
export function pastLifeCard(name: string): CardRecord {
  const [h1, h2] = pastLifeHash(name);
  const g = seededRandom(h1, h2);
  const tier = pickTier(namePackWeights, g);
  if (tier === 4) {
    const row = famousRows[Math.floor(g() * famousRows.length)]!;
    const person = personWithOverrides(row[FamousColumn.id]);
    return cardAtAge(person, Math.floor(g() * (person.maxAge + 1)));
  }
  const designated = hasDesignatedNumbers(tier);
  let last: CardRecord | null = null;
  for (let attempt = 0; attempt < pastLifeAttempts; attempt++) {
    const n = designated ? designatedNumber(tier, g()) : 1 + Math.floor(g() * ordinaryCardCount);
    if (excludedNumbers.has(n)) continue;
    const person = personWithOverrides(n, true);
    if (person.historical) continue;
    const ages = designated
      ? designatedFractions.map((f) => Math.floor(person.maxAge * f))
      : [Math.floor(g() * (person.maxAge + 1))];
    for (const age of ages) {
      last = cardAtAge(person, age);
      if (last.tier === tier) return last;
    }
  }
  // Two hundred excluded or historical numbers in a row cannot happen; the stream's next number still decides.
  return last ?? cardAtAge(personWithOverrides(1 + Math.floor(g() * ordinaryCardCount)), 0);
}

let famousNames: Map<string, number> | null = null;

/** A name folded for the figure lookup: NFKC, lower case, without blanks and the name dots and dashes. */
export function foldFigureName(text: string): string {
  return text
    .normalize("NFKC")
    .toLowerCase()
    .replace(/[\s·•・.-]/gu, "");
}

/** The card number of the figure of that name (Chinese or own script), or undefined. */
export function famousNameLookup(name: string): number | undefined {
  if (!famousNames) {
    famousNames = new Map();
    for (const row of famousRows) {
      for (const text of [row[FamousColumn.name], row[FamousColumn.originalName]]) {
        const folded = foldFigureName(text ?? "");
        if (folded !== "" && !famousNames.has(folded)) famousNames.set(folded, row[FamousColumn.id]);
      }
    }
  }
  return famousNames.get(foldFigureName(name));
}

/** A card for a typed name: rarely the figure of that name, else a person of a culture that could carry it. */
export function searchNamesake(name: string): CardRecord | null {
  const owned = ownedKeySet(gameState.keys);
  const figure = famousNameLookup(name);
  if (figure !== undefined && random() < namesakeFigureChance) {
    const person = personWithOverrides(figure);
    for (let attempt = 0; attempt < namesakeFigureTries; attempt++) {
      const card = cardAtAge(person, Math.floor(random() * (person.maxAge + 1)));
      if (!owned.has(cardKeyOf(card))) return card;
    }
  }
  const profiles = new Set(nameProfiles(name));
  const weights = applyUrPity(namePackWeights, gameState.level.lv);
  const urPityChanged = weights !== namePackWeights;
  const admits = (person: BasePerson) => profiles.has(person.profile);
  for (let t = pickTier(weights); t >= 0; t--) {
    const found = searchNumbers(t, namesakeBudget, owned, admits, {}, () => true);
    if (found) return found;
    if (t === 4 && urPityChanged) return randomUnownedUr(owned, null, (card) => profiles.has(card.profile));
  }
  return null;
}
