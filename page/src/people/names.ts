// A generated person's name, drawn from the culture's lists in the form the
// culture writes names. The draws taken from the caller's main stream are part
// of every later property of the person, so their order is fixed.

import { famousRows } from "../figures/lookup";
import { type RandomSource, seededRandom } from "../lib/random";
import type { CultureChoice } from "./cultures";
import { famousFullNames } from "./data/famousNames";
import { neverChineseFullNames, skippedChineseGivenNames } from "./data/given";
import { neverFullNames } from "./data/nameGroups";
import { familyListFor, listsAt, middleNameCultures, pickFitting, type YearList } from "./nameTables";
import { rememberRomanized } from "./romanize";

// Written in characters, family name first.
const familyFirst = new Set(["chinaEarly", "chinaImperial", "chinaModern", "korea", "vietnam"]);
const middleNameOwners = new Set(["europe", "spanish", "north"]);

let skippedGiven: ReadonlySet<string> | null = null;
/** Family name → the given names never joined with it. */
let neverWith: ReadonlyMap<string, ReadonlySet<string>> | null = null;

function isUnfitChinese(family: string, given: string): boolean {
  return skippedGiven!.has(given) || neverWith!.get(family)?.has(given) === true;
}

/**
 * The given name a family name written in characters (Chinese, Korean,
 * Vietnamese) is joined with: the drawn one, or, where it is no name for a
 * child or the two make the full name of a well-known person, the next name of
 * the same list (no further draw, so every later draw stays where it was and
 * every other name keeps its place).
 */
function chineseGiven(family: string, list: readonly string[], drawn: string): string {
  if (!neverWith) {
    skippedGiven = new Set(skippedChineseGivenNames.split(" "));
    const map = new Map<string, Set<string>>();
    for (const name of neverChineseFullNames.split(" ")) {
      // Every such name has a family name of one character (the lists' two-character ones form none).
      const set = map.get(name[0]!) ?? new Set<string>();
      set.add(name.slice(1));
      map.set(name[0]!, set);
    }
    neverWith = map;
  }
  if (!isUnfitChinese(family, drawn)) return drawn;
  let at = list.indexOf(drawn);
  for (let tries = 0; tries < list.length && isUnfitChinese(family, list[at]!); tries++) at = (at + 1) % list.length;
  return list[at]!;
}

/** Culture key → given name → the second names never joined with it (neverFullNames). */
let neverAfter: ReadonlyMap<string, ReadonlyMap<string, ReadonlySet<string>>> | null = null;

/**
 * The second name a given name written in Latin script is joined with: the
 * drawn one, or, where the two make a well-known person's full name, the next
 * name of the same list (no further draw, as for the names in characters).
 */
function secondName(key: string, given: string, list: readonly string[], drawn: string): string {
  if (!neverAfter) {
    const byCulture = new Map<string, Map<string, Set<string>>>();
    for (const [culture, names] of Object.entries(neverFullNames)) {
      const byGiven = new Map<string, Set<string>>();
      for (const name of names.split(" ")) {
        const [first = "", second = ""] = name.split("·");
        const set = byGiven.get(first) ?? new Set<string>();
        set.add(second);
        byGiven.set(first, set);
      }
      byCulture.set(culture, byGiven);
    }
    neverAfter = byCulture;
  }
  const never = neverAfter.get(key)?.get(given);
  if (!never?.has(drawn)) return drawn;
  let at = list.indexOf(drawn);
  for (let tries = 0; tries < list.length && never.has(list[at]!); tries++) at = (at + 1) % list.length;
  return list[at]!;
}

/** A Russian family name or father's name as a woman bears it: -ov → -ova, -vich → -vna. */
function feminineRussian(family: string): string {
  if (family.endsWith("夫")) return family.slice(0, -1) + "娃";
  if (family.endsWith("维奇")) return family.slice(0, -2) + "夫娜";
  return family;
}

/**
 * A byname naming a parent, in the form a daughter bears it: "daughter of the
 * Potter" (陶工之女) for "son of the Potter" (陶工之子), Turkish "Hasan kızı"
 * (哈桑克兹) for "Hasanoğlu" (哈桑奥卢).
 */
export function daughterForm(family: string): string {
  if (family.endsWith("之子")) return family.slice(0, -2) + "之女";
  if (family.endsWith("奥卢")) return family.slice(0, -2) + "克兹";
  return family;
}

/** A name without its separators: 居鲁士·哈卡马尼什 and 居鲁士哈卡马尼什 are the same name. */
function bareName(name: string): string {
  return name.replaceAll("·", "");
}

let famous: ReadonlySet<string> | null = null;

/**
 * Whether a name is the full name of a well-known person: a figure of the
 * game's table or one of the famous names listed apart. A name of one part
 * is no one's in particular.
 */
function isFamousName(name: string): boolean {
  if (!famous) {
    const set = new Set<string>();
    for (const line of famousFullNames) for (const full of line.split(" ")) set.add(bareName(full));
    for (const row of famousRows) {
      if (row[1].includes("·") || /^[\u4e00-\u9fff]{2,4}$/.test(row[1])) set.add(bareName(row[1]));
    }
    // The figures are loaded at start-up; a name built before them is checked again once they are.
    if (famousRows.length === 0) return set.has(bareName(name));
    famous = set;
  }
  return famous.has(bareName(name));
}

function lastPart(name: string): string {
  return name.slice(name.lastIndexOf("·") + 1);
}

/**
 * The name of a person of a culture, sex and birth year. Takes two to four
 * draws from the main stream `main`; the name-form stream of the card number
 * supplies at most two more. Each draw picks among the names that fit the
 * birth year (pickFitting), so the year changes what a draw picks but never
 * how many draws there are.
 */
export function composeName(
  culture: CultureChoice,
  female: boolean,
  year: number,
  main: RandomSource,
  n: number,
): string {
  const { key } = culture;
  const lists = listsAt(key, year);
  const givenList = lists?.[female ? 1 : 0];
  const familyList = lists?.[2];
  if (!givenList?.fitting.length || !familyList?.fitting.length) {
    throw new Error("no names for culture " + key + " in " + year);
  }
  const givenDraw = main();
  const familyDraw = main();
  const given = pickFitting(givenList, givenDraw);
  // Where names go in groups (Roman with Roman, Greek with Greek), the given name's group holds the family name.
  const groupList = familyListFor(key, given, familyList);
  if (groupList.fitting.length === 0) throw new Error("no family names for " + given + " of " + key + " in " + year);
  const family = secondName(key, given, groupList.fitting, pickFitting(groupList, familyDraw));
  const form = seededRandom(n, 1010492017);
  const shape = nameShape(key, female, year, main, form, givenList);
  let name = shape(given, family);
  if (isFamousName(name) && shape(given, "") !== name) {
    // Another person's famous full name: the next family name of the list, no further draw.
    const list = groupList.fitting;
    const at = list.indexOf(family);
    for (let step = 1; step < list.length && isFamousName(name); step++) {
      name = shape(given, list[(at + step) % list.length]!);
    }
  }
  return name;
}

/**
 * How a culture joins a given name and a family name. The draws the form
 * takes (from the main stream and the name-form stream) are taken here, once,
 * so that the same shape can join the given name with another family name.
 */
function nameShape(
  key: string,
  female: boolean,
  year: number,
  main: RandomSource,
  form: RandomSource,
  givenList: YearList,
): (given: string, family: string) => string {
  const own = (family: string) => (female ? daughterForm(family) : family);
  if (familyFirst.has(key)) return (given, family) => family + chineseGiven(family, givenList.fitting, given);
  if (key === "russian" && female) return (given, family) => given + "·" + feminineRussian(family);
  if (key === "japan") {
    const givenFirst = year < 1875 && main() < 0.8;
    return (given, family) => (givenFirst ? given + "·" + family : family + given);
  }
  if (key === "early") {
    const alone = (year >= -3199 || main() < 0.55) && form() < 0.08;
    return (given, family) => (alone ? given : family + "·" + given);
  }
  if (key === "west" && year > 650 && year < 1860 && main() < 0.57) {
    return (given, family) => given + (female ? "·宾特·" : "·本·") + lastPart(family);
  }
  if (middleNameCultures.has(key)) {
    if (year <= 1500) {
      // Taken and discarded: no middle names this early.
      main();
    } else if (middleNameOwners.has(key) && year >= 1650 && form() < 0.42) {
      const middle = pickFitting(givenList, form());
      return (given, family) =>
        middle !== given ? given + "·" + middle + "·" + own(family) : given + "·" + own(family);
    }
  }
  return (given, family) => given + "·" + (key === "west" ? lastPart(family) : own(family));
}

/** composeName, with the name's Latin form remembered for translation. */
export function registerName(
  culture: CultureChoice,
  female: boolean,
  year: number,
  main: RandomSource,
  n: number,
): string {
  return rememberRomanized(composeName(culture, female, year, main, n), culture.key);
}
