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
import { wordsAfterFarming } from "./data/wishFit";
import { countryOf, nationTable } from "./nations";
import { officeStartOf } from "./offices";
import { personWithOverrides } from "./person";
import { menOnlyRoles } from "./roles";
import { talentHeld } from "./talentTags";
import type { CardRecord } from "./types";
import { wishMisfit, wishPools } from "./wishes";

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

/** The year a person born at a card's birthplace could first bear its country's present label there. */
function stateReached(card: CardRecord): number {
  const row = nationTable.get(countryOf(card) ?? "");
  // One label may name states of several beginnings (印度 for the north from the Vedic age, the south later).
  if (row === undefined || card.nation !== row.label || row.laterLabel !== undefined) {
    return statesFrom.get(card.nation) ?? Number.NEGATIVE_INFINITY;
  }
  return Math.max(row.since ?? Number.NEGATIVE_INFINITY, row.placesSince?.get(card.place) ?? Number.NEGATIVE_INFINITY);
}

/** Where the smiths, shepherds, carters and millers came with the Europeans, and when. */
const newcomersCame = new Map([
  ["中美洲", 1521],
  ["墨西哥高原", 1521],
  ["安第斯山地", 1533],
  ["澳洲东岸", 1788],
  ["波利尼西亚群岛", 1800],
  ["南太平洋沿岸", 1800],
]);
const tradesOfNewcomers = new Set(["铁匠", "放羊人", "车夫", "磨坊工"]);

/** When iron was first worked in each region of the Old World. */
const ironWorked = new Map([
  ["西亚", -1200],
  ["南亚", -1200],
  ["欧洲", -1000],
  ["西非", -800],
  ["北非", -700],
  ["东亚", -600],
  ["东南亚", -500],
  ["东非", -500],
]);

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

/**
 * The birth year from which a region's (or a birthplace's) people farmed:
 * the Fertile Crescent by 8500 BC, China by 7000 BC, Europe and the Nile and
 * Sahara by 5500 BC, the Indus and India by 3200 BC, the Sahel, mainland
 * Southeast Asia, the Ethiopian highlands and Mesoamerica by 2000 BC, the
 * Andes by 2500 BC, the Great Lakes by 500 BC, the Pacific islands with their
 * first settlers. Aboriginal Australia, and anywhere not listed, foraged on.
 */
const farmingSince: readonly (readonly [string, number])[] = [
  ["西亚", -8500],
  ["东亚", -7000],
  ["欧洲", -5500],
  ["北非", -5500],
  ["南亚", -3200],
  ["西非", -2000],
  ["东南亚", -2000],
  ["东非高原", -2000],
  ["东非大湖区", -500],
  ["中美洲", -2000],
  ["墨西哥高原", -2000],
  ["安第斯山地", -2500],
  ["波利尼西亚群岛", -1500],
  ["南太平洋沿岸", -1500],
];

const foragerRoles = new Set(["采集者", "采蜜人", "火种照看者"]);

function farmedAtBirth(card: CardRecord): boolean {
  // The southern coast's Australian side gathered and hunted, as the east coast did.
  if (card.place === "南太平洋沿岸" && countryOf(card) === "AU") return false;
  const place = farmingSince.find(([where]) => where === card.place);
  const region = farmingSince.find(([where]) => where === card.region);
  const from = (place ?? (card.place === card.region ? region : undefined) ?? [card.place, undefined])[1];
  return from !== undefined && card.birth >= from;
}

/** [region, first year of a press there]: woodblocks in China, presses in Europe, then the rest late. */
const pressesFrom: readonly (readonly [string, number])[] = [
  ["东亚", 700],
  ["欧洲", 1450],
  ["美洲", 1539],
  ["南亚", 1556],
  ["东南亚", 1593],
  ["西亚", 1727],
  ["北非", 1727],
  ["大洋洲", 1820],
  ["西非", 1850],
  ["东非", 1850],
];

/** Peoples who did not write: [culture, birthplace or "" for any, first year they wrote]. */
const unwritten: readonly (readonly [string, string, number])[] = [
  ["early", "", Number.POSITIVE_INFINITY],
  ["andes", "", 1532],
  ["ocean", "", 1820],
  ["eastafrica", "东非大湖区", 1850],
];

/** Era labels with the births they can name: [label, first birth year, first year after]. */
const eraSpans: readonly (readonly [string, number, number])[] = [
  ["嚈哒与诸王国时期", 440, 570],
  ["莫卧儿与尼扎姆时期", 1687, 1858],
  ["镀金时代", 1865, 1901],
  ["阿曼统治时期", 1690, 1896],
];

/** Labels of the East African coast's rulers, which never reached the highlands and the lakes. */
const coastEras = new Set(["斯瓦希里城邦时期", "葡萄牙时期", "阿曼统治时期"]);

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
  foragerRolesAmongFarmers: number;
  printerBeforePresses: number;
  scribeWithoutWriting: number;
  porkInMuslimCountry: number;
  eraPastItsYears: number;
  coastEraInland: number;
  reignWishBeforeThrone: number;
  farmingWishAmongForagers: number;
  oldWorldTradeBeforeNewcomers: number;
  ironSmithBeforeIron: number;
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
    foragerRolesAmongFarmers: 0,
    printerBeforePresses: 0,
    scribeWithoutWriting: 0,
    porkInMuslimCountry: 0,
    eraPastItsYears: 0,
    coastEraInland: 0,
    reignWishBeforeThrone: 0,
    farmingWishAmongForagers: 0,
    oldWorldTradeBeforeNewcomers: 0,
    ironSmithBeforeIron: 0,
  };
  const reignWishes = new Set(
    [...wishPools.get("famous-ruler-2")!, ...wishPools.get("famous-ruler-3")!].map((w) => w.text),
  );
  const householdNumbers = new Set(prophetHousehold.map((name) => numberOfOriginalName(name)));
  for (const card of cards) {
    if (card.birth < stateReached(card)) t.pastState++;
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
    if (!card.historical && foragerRoles.has(card.role) && farmedAtBirth(card)) t.foragerRolesAmongFarmers++;
    if (card.role === "印刷工" && card.year < (pressesFrom.find(([r]) => r === card.region)?.[1] ?? 0)) {
      t.printerBeforePresses++;
    }
    if (card.role === "书吏" || card.role === "抄写员") {
      const none = unwritten.find(([key, place]) => key === card.profile && (place === "" || place === card.place));
      const kenyaHighlands = card.place === "东非高原" && countryOf(card) === "KE" && card.year < 1900;
      if ((none !== undefined && card.year < none[2]) || kenyaHighlands) t.scribeWithoutWriting++;
    }
    if (
      !card.historical &&
      card.birth >= 1947 &&
      card.wish !== undefined &&
      /猪|酿酒/.test(card.wish) &&
      ["PK", "BD"].includes(countryOf(card) ?? "")
    ) {
      t.porkInMuslimCountry++;
    }
    if (
      !card.historical &&
      card.profile === "early" &&
      !farmedAtBirth(card) &&
      card.wish !== undefined &&
      wordsAfterFarming.some((word) => card.wish!.includes(word))
    ) {
      t.farmingWishAmongForagers++;
    }
    const newcomers = newcomersCame.get(card.place);
    if (!card.historical && newcomers !== undefined && card.year < newcomers && tradesOfNewcomers.has(card.role)) {
      t.oldWorldTradeBeforeNewcomers++;
    }
    if (card.role === "铁匠" && card.year < (ironWorked.get(card.region) ?? Number.NEGATIVE_INFINITY)) {
      t.ironSmithBeforeIron++;
    }
    const span = eraSpans.find(([label]) => label === card.era);
    if (span !== undefined && (card.birth < span[1] || card.birth >= span[2])) t.eraPastItsYears++;
    if (coastEras.has(card.era) && card.place !== "东非沿岸" && !card.historical) t.coastEraInland++;
    if (card.historical && card.wish !== undefined && reignWishes.has(card.wish)) {
      const start = officeStartOf(card.historical.originalName);
      if (start !== undefined && card.year < start) t.reignWishBeforeThrone++;
    }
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
  // Per 1,000 cards before the tables were mended: forager roles among farmers 7.38, an era label
  // outside its years 8.85, a coast ruler's era inland 3.01, a ruler's reign wish before the
  // throne 3.26, a printer before the presses 0.06, a forager's wish of fields and villages 3.53.
  assert.equal(t.foragerRolesAmongFarmers, 0, "a gatherer, honey gatherer or fire keeper where people farmed");
  assert.equal(t.printerBeforePresses, 0, "a printer before the first press of the region");
  assert.equal(t.scribeWithoutWriting, 0, "a scribe or copyist among a people who did not write");
  assert.equal(t.porkInMuslimCountry, 0, "pigs or brewing wished for in Pakistan or Bangladesh");
  assert.equal(t.eraPastItsYears, 0, "an era label for a birth outside its years");
  assert.equal(t.coastEraInland, 0, "the East African coast's rulers named inland");
  assert.equal(t.reignWishBeforeThrone, 0, "a reigning ruler's wish before the office");
  assert.equal(t.farmingWishAmongForagers, 0, "a forager's wish of fields, wells or villages");
  assert.equal(
    t.oldWorldTradeBeforeNewcomers,
    0,
    "a smith, shepherd, carter or miller in the Americas or the Pacific before the newcomers",
  );
  assert.equal(t.ironSmithBeforeIron, 0, "a blacksmith before iron was worked in the region");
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
