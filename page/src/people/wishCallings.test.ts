// Wishes that follow what a person was: the customs of the country of birth
// where a culture is shared by several faiths, and a figure's office or the
// calling before it in the card's year.

import assert from "node:assert/strict";
import { test } from "node:test";
import { numberOfOriginalName } from "../figures/lookup";
import { initModel } from "../model";
import { countryOf } from "./nations";
import { callingInYear } from "./offices";
import { personWithOverrides } from "./person";
import type { BasePerson } from "./types";
import { historicalWish, wishMisfit, wishPools } from "./wishes";

initModel();

/** The first person from the card number on, in steps, born in the country from the year on with the culture. */
function firstBorn(country: string, profile: string, from: number): BasePerson {
  for (let n = 99_000_000_000; n < 100_000_000_000; n += 997) {
    const person = personWithOverrides(n, true);
    if (person.birth >= from && person.profile === profile && countryOf(person) === country) return person;
  }
  throw new Error(`no ${profile} person of ${country} from ${from}`);
}

test("pigs and brewing are foreign to a person born in Pakistan or Bangladesh after partition, not in India", () => {
  // [country, culture, pork or brewing foreign]
  const cases: [string, string, boolean][] = [
    ["PK", "india", true],
    ["BD", "india", true],
    ["IN", "india", false],
  ];
  for (const [country, profile, foreign] of cases) {
    const person = firstBorn(country, profile, 1947);
    for (const text of ["想多养几头猪", "想学好酿酒"]) {
      assert.equal(wishMisfit(person, text, person.birth + 30), foreign ? "muslim" : null, `${country} ${text}`);
    }
  }
});

test("a figure hopes as what it was in the year: the calling before the office, the office from its year", () => {
  // [figure, headline category, year, category in the year, heir]
  const cases: [string, number, number, number, boolean][] = [
    ["David Ben-Gurion", 2, 1934, 4, false],
    ["David Ben-Gurion", 2, 1950, 2, false],
    ["Philippe Pétain", 2, 1908, 3, false],
    ["Pope Urban II", 5, 1070, 5, false],
    ["Charlemagne", 2, 760, 2, true],
    ["Charlemagne", 2, 800, 2, false],
    ["Not a figure", 4, 1000, 4, false],
  ];
  for (const [name, category, year, inYear, heir] of cases) {
    assert.deepEqual(callingInYear(name, category, year), { categoryIndex: inYear, heir }, `${name} ${year}`);
  }
  // Ben-Gurion in 1934, a statesman of 47 years: no reigning ruler's wish at any age of that stage.
  const n = numberOfOriginalName("David Ben-Gurion")!;
  const person = personWithOverrides(n, true);
  const reign = new Set(wishPools.get("famous-ruler-2")!.map((record) => record.text));
  for (let age = 360; age < 660; age += 12) {
    const year = person.birth + Math.floor(age / 12);
    if (year >= 1948) break;
    const wish = historicalWish(person, age, year);
    assert.ok(wish === undefined || !reign.has(wish.text), `${year}: ${wish?.text}`);
  }
});
