// A seeded sample of cards spread evenly over the whole range of card numbers,
// read for what a historian would flag on a card: a state named for a person
// born before it existed, women drawn into men's trades, foragers where people
// had long farmed, a figure's office before it was held, wishes foreign to the
// person's faith, land or time, and the Prophet's household in play. Each
// fault is counted per 1,000 cards and the serious ones must not occur at all.

import assert from "node:assert/strict";
import { test } from "node:test";
import { figuresOutOfPlay } from "../../data/figures/authored/roles";
import { famousByNumber, famousRows, numberOfOriginalName } from "../figures/lookup";
import { initModel } from "../model";
import { cardAtAge } from "./card";
import { nationTable } from "./nations";
import { officeStartOf } from "./offices";
import { personWithOverrides } from "./person";
import { menOnlyRoles } from "./roles";
import { talentHeld } from "./talentTags";
import type { CardRecord } from "./types";
import { wishMisfit } from "./wishes";

initModel();

const sampleSize = 30000;
const lastNumber = 100_000_000_000;

/** A small integer hash (for the age of each sampled card). */
function mix(n: number): number {
  let h = Math.imul(n ^ (n >>> 16), 0x45d9f3b) >>> 0;
  h = Math.imul(h ^ (h >>> 16), 0x45d9f3b) >>> 0;
  return (h ^ (h >>> 16)) >>> 0;
}

/** Card numbers evenly spread over the whole range, each nudged within its step. */
function sampleNumbers(): number[] {
  const step = Math.floor(lastNumber / sampleSize);
  const numbers: number[] = [];
  for (let k = 0; k < sampleSize; k++) numbers.push(1 + k * step + (mix(k + 1) % step));
  return numbers;
}

/** Nation labels of present states → the year the state began (the two Koreas' and Israel's included). */
const statesFrom = new Map<string, number>();
for (const row of nationTable.values()) {
  const begins = row.laterFrom ?? row.since;
  if (begins === undefined) continue;
  for (const label of [row.label, row.laterLabel]) if (label !== undefined) statesFrom.set(label, begins);
}

/** Where a person born from the year on lived among farmers (or herders), not foragers. */
function farmingHadBegun(card: CardRecord): boolean {
  const b = card.birth;
  if (b < -3199) return false;
  switch (card.region) {
    case "欧洲":
    case "南亚":
      return true;
    case "西非":
    case "东南亚":
      return b >= -2000;
    case "东非":
      return card.place === "东非大湖区" ? b >= -500 : b >= -2000;
    default:
      return false;
  }
}

const prophetHousehold = ["Khadija bint Khuwaylid", "Aisha", "Fatimah", "Husayn ibn Ali"];

interface Tally {
  pastState: number;
  womenInMenRoles: number;
  menInMenRoles: number;
  adultWomenBefore1900: number;
  adultMenBefore1900: number;
  foragersAmongFarmers: number;
  officeBeforeYear: number;
  wishMisfits: number;
  household: number;
  talentsUnheld: number;
}

function tally(cards: readonly CardRecord[]): Tally {
  const t: Tally = {
    pastState: 0,
    womenInMenRoles: 0,
    menInMenRoles: 0,
    adultWomenBefore1900: 0,
    adultMenBefore1900: 0,
    foragersAmongFarmers: 0,
    officeBeforeYear: 0,
    wishMisfits: 0,
    household: 0,
    talentsUnheld: 0,
  };
  const householdNumbers = new Set(prophetHousehold.map((name) => numberOfOriginalName(name)));
  for (const card of cards) {
    if (card.birth < (statesFrom.get(card.nation) ?? Number.NEGATIVE_INFINITY)) t.pastState++;
    if (!card.historical && card.year < 1900 && card.age >= 216) {
      if (card.female) t.adultWomenBefore1900++;
      else t.adultMenBefore1900++;
      if (menOnlyRoles.has(card.role)) {
        if (card.female) t.womenInMenRoles++;
        else t.menInMenRoles++;
      }
    }
    if (!card.historical && card.profile === "early" && farmingHadBegun(card)) t.foragersAmongFarmers++;
    if (card.historical && card.age >= 216 && card.role === card.historical.title) {
      const start = officeStartOf(card.historical.originalName);
      if (start !== undefined && card.year < start) t.officeBeforeYear++;
    }
    if (card.wish !== undefined && wishMisfit(card, card.wish, card.year) !== null) t.wishMisfits++;
    if (householdNumbers.has(card.id)) t.household++;
    if (!card.historical && card.tags.some((tag) => !tag.early && !talentHeld(card, tag.i, card.age, card.year))) {
      t.talentsUnheld++;
    }
  }
  return t;
}

test("a uniform sample of 30,000 cards: no past person in a later state, no foragers among farmers, no misfit wish", () => {
  const cards: CardRecord[] = [];
  for (const n of sampleNumbers()) {
    const person = personWithOverrides(n, true);
    cards.push(cardAtAge(person, mix(n) % (person.maxAge + 1)));
  }
  // Figures are few among the numbers: every figure in play at three ages joins the sample.
  for (const row of famousRows) {
    const person = personWithOverrides(row[0], true);
    for (const share of [0.3, 0.6, 0.9]) cards.push(cardAtAge(person, Math.floor(share * person.maxAge)));
  }
  const t = tally(cards);
  const per1000 = (count: number) => ((1000 * count) / cards.length).toFixed(2);
  console.log(
    Object.entries(t)
      .map(([key, count]) => `${key} ${count} (${per1000(count)}‰)`)
      .join("\n"),
  );
  assert.equal(t.pastState, 0, "a state named for a person born before it existed");
  assert.equal(t.foragersAmongFarmers, 0, "foragers where farming had begun");
  assert.equal(t.officeBeforeYear, 0, "a figure's office before its year");
  assert.equal(t.wishMisfits, 0, "a wish foreign to the person's faith, land or time");
  assert.equal(t.household, 0, "the Prophet's household in play");
  assert.equal(t.talentsUnheld, 0, "a skill before the person's age or before the person's people had it");
  // Women's share of the men's trades stays small: at most a tenth of the men's share.
  const womenShare = t.womenInMenRoles / t.adultWomenBefore1900;
  const menShare = t.menInMenRoles / t.adultMenBefore1900;
  assert.ok(womenShare < menShare / 10, `women ${womenShare.toFixed(4)} against men ${menShare.toFixed(4)}`);
});

test("the Prophet and his household are out of play, with no figure number", () => {
  for (const name of ["Muhammad", ...prophetHousehold]) {
    assert.ok(figuresOutOfPlay.includes(name), name);
    const n = numberOfOriginalName(name);
    assert.ok(n === undefined || !famousByNumber.has(n), name);
  }
});
