// A generated person's name, drawn from the culture's lists in the form the
// culture writes names. The draws taken from the caller's main stream are part
// of every later property of the person, so their order is fixed.

import { FamousColumn, famousRows, famousTable } from "../figures/lookup";
import { type RandomSource, seededRandom } from "../lib/random";
import type { CultureChoice } from "./cultures";
import { arabPlaceNisbas } from "./data/arabNisbas";
import { egyptPlaceBynames } from "./data/egypt";
import { famousFullNames, famousLatinNames } from "./data/famousNames";
import { neverChineseFullNames, skippedChineseGivenNames } from "./data/given";
import { authoredNameSources } from "./data/index";
import { iranPlaceBynames } from "./data/iran";
import { neverFullNames } from "./data/nameGroups";
import { oceanPlaceBynames } from "./data/ocean";
import { periodForms } from "./data/periodForms";
import { persianPlaceBynames } from "./data/persian";
import { earlyRegions } from "./data/readEarlyRegions";
import { namePeoples } from "./data/readNamePeoples";
import { singleNameRows } from "./data/singleNames";
import { familyListFor, listsAt, middleNameCultures, nameTables, pickFitting, type YearList } from "./nameTables";
import { countryOf } from "./nations";
import { bynameFirst, pinyinTable, rememberRomanized, romanizeName, romanizePart } from "./romanize";
import type { BasePerson } from "./types";

// Written in characters, family name first.
const familyFirst = new Set(["chinaEarly", "chinaImperial", "chinaModern", "korea", "vietnam"]);
const middleNameOwners = new Set(["europe", "spanish", "north"]);
/** The patronymics of the lists that bear middle names: Dutch -szoon, Romanian "al lui" (之子). */
const fatherName = /(斯宗|之子)$/;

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

/** Cultures whose second name is the father's given name, drawn from a list that holds the given names too. */
const fathersNameCultures = new Set(["eastafrica", "swahili", "africa", "tamil", "india"]);

/**
 * A father's name that is not the child's own: where the draw gives the
 * given name again (Hagos Hagos), the next name of the list (no further draw).
 */
function fathersName(key: string, given: string, list: readonly string[], drawn: string): string {
  if (drawn !== given || !fathersNameCultures.has(key) || list.length < 2) return drawn;
  return list[(list.indexOf(drawn) + 1) % list.length]!;
}

/** Muslim cultures whose lists give a father's byname: "son of" (阿里之子), or a man's name after ibn before surnames. */
const fatherBynameCultures = new Set(["west", "persian", "turkish"]);

/**
 * A father's byname that is not the person's own name (Hasan ibn Hasan, Ali
 * son of Ali would read as a slip of the pen): where the draw gives it, the
 * next entry of the list that is none (no further draw).
 */
function otherFather(key: string, year: number, given: string, list: readonly string[], drawn: string): string {
  if (!fatherBynameCultures.has(key)) return drawn;
  const own = (family: string) =>
    family === given + "之子" ||
    (key === "west" && year < arabSurnamesFrom && lastPart(family) === given && isFathersName(family));
  return own(drawn) ? nextPassing(list, drawn, (name) => !own(name)) : drawn;
}

/**
 * The first entry of `list` after `drawn`, going round, that `passes`; `drawn` itself when none does. A drawn
 * name that will not do gives way to the next one of its list, so the draw and every later one keep their place.
 */
function nextPassing(list: readonly string[], drawn: string, passes: (name: string) => boolean): string {
  const at = list.indexOf(drawn);
  for (let step = 1; step < list.length; step++) {
    const next = list[(at + step) % list.length]!;
    if (passes(next)) return next;
  }
  return drawn;
}

/**
 * A Chinese family name as it was written in the birth year: 邱 was 丘 until
 * 1726, when the emperor had the surname changed to avoid Confucius's name.
 */
function familyWritten(family: string, year: number): string {
  return family === "邱" && year < 1726 ? "丘" : family;
}

/** A Russian family name or father's name as a woman bears it: -ov → -ova, -vich → -vna. */
function feminineRussian(family: string): string {
  if (family.endsWith("夫")) return family.slice(0, -1) + "娃";
  if (family.endsWith("维奇")) return family.slice(0, -2) + "夫娜";
  return family;
}

/**
 * A byname naming a parent, in the form a daughter bears it: "daughter of the
 * Potter" (陶工之女) for "son of the Potter" (陶工之子).
 */
export function daughterForm(family: string, key = ""): string {
  if (family.endsWith("之子")) return family.slice(0, -2) + "之女";
  return daughterFormsOf(key).get(family) ?? family;
}

const daughterTables = new Map<string, ReadonlyMap<string, string>>();

const titleTables = new WeakMap<object, ReadonlyMap<string, string>>();

/**
 * What a woman of a culture born in a year bears in place of a man's family
 * name or title (NameSource.womenTitles), given her given and family name;
 * null where the culture's women bear the family names as drawn.
 */
export function womanTitleOf(key: string, year: number): ((given: string, family: string) => string) | null {
  const source = authoredNameSources[key];
  const row = source?.womenTitles?.find((entry) => year < entry.until);
  if (!source || !row) return null;
  let forms = titleTables.get(row);
  if (!forms) {
    forms = new Map(row.forms.split("/").map((item) => item.split("=").slice(0, 2) as [string, string]));
    titleTables.set(row, forms);
  }
  const fathers = (source.fathers ?? "").split(" ").filter((name) => name !== "");
  return (given, family) => {
    const title = forms.get(family) ?? forms.get("*") ?? family;
    if (title !== "~") return title;
    // Her father's name: the same for the same name, from no draw of its own.
    let h = 0;
    for (const char of given + family) h = (Math.imul(h, 31) + char.codePointAt(0)!) >>> 0;
    return fathers.length > 0 ? fathers[h % fathers.length]! : family;
  };
}

/** A culture's family names that are a man's → the forms its women bear (NameSource.daughterForms). */
export function daughterFormsOf(key: string): ReadonlyMap<string, string> {
  let table = daughterTables.get(key);
  if (!table) {
    const text = authoredNameSources[key]?.daughterForms ?? "";
    table = new Map(text === "" ? [] : text.split("/").map((item) => item.split("=").slice(0, 2) as [string, string]));
    daughterTables.set(key, table);
  }
  return table;
}

/** A name without its separators: 居鲁士·哈卡马尼什 and 居鲁士哈卡马尼什 are the same name. */
function bareName(name: string): string {
  return name.replaceAll("·", "");
}

/** The names listed apart, bare; built at the first check. */
let listedFamous: ReadonlySet<string> | null = null;
/** The listed names with the figures' names, once the figures are loaded. */
let famous: ReadonlySet<string> | null = null;
/** The figures' names of more than one word as the figure table writes them in Latin letters, folded, without spaces. */
let famousLatin: ReadonlySet<string> | null = null;

/**
 * Whether a name is the full name of a well-known person: a figure of the
 * game's table or one of the famous names listed apart. A name of one part
 * is no one's in particular.
 */
export function isFamousName(name: string): boolean {
  if (famous) return famous.has(bareName(name));
  if (!listedFamous) {
    const set = new Set<string>();
    for (const line of famousFullNames) for (const full of line.split(" ")) set.add(bareName(full));
    listedFamous = set;
  }
  // The figures are loaded at start-up; a name built before them is checked against the listed names alone,
  // and checked again once they are.
  if (famousRows.length === 0) return listedFamous.has(bareName(name));
  // Every figure the table holds, those kept out of play (the Prophet's household, the living) as well,
  // written with its separators or without (托马斯爱迪生 is 托马斯·爱迪生).
  const set = new Set(listedFamous);
  const latin = new Set<string>();
  for (const row of [...famousTable, ...famousRows]) {
    const written = bareName(row[FamousColumn.name]);
    if ([...written].length >= 2) set.add(written);
    const original = foldLatin(row[FamousColumn.originalName]);
    if (original.includes(" ")) latin.add(original.replaceAll(" ", ""));
  }
  famous = set;
  famousLatin = latin;
  return famous.has(bareName(name));
}

const foldedLetters: Readonly<Record<string, string>> = { đ: "d", ı: "i", ł: "l", ø: "o", ß: "ss" };

/** A Latin name folded for comparison: small letters without accents, hyphens or apostrophes. */
export function foldLatin(latin: string): string {
  // Plain letters need no decomposition, the costly step.
  if (/^[A-Za-z ]*$/.test(latin)) return latin.toLowerCase();
  return (
    latin
      .normalize("NFD")
      .replace(/[\u0300-\u036f]/g, "")
      .toLowerCase()
      // Letters that no accent makes: Vietnamese đ, Turkish dotless ı, Polish ł, Nordic ø, German ß.
      .replace(/[đıłøß]/g, (letter) => foldedLetters[letter]!)
      .replace(/[-'\u2019\u02bb]/g, " ")
      .replace(/\s+/g, " ")
      .trim()
  );
}

/** By culture, then name part: the part's Latin form folded, kept for the check of every name drawn. */
const partLatin = new Map<string, Map<string, string | null>>();

/** Name parts that no culture's own list holds, folded once for all cultures (their Latin form is the same in each). */
const sharedPartLatin = new Map<string, string | null>();

/** The folded Latin form of a name part of a culture, kept once made; null where the part has none. */
function foldedPart(part: string, key: string, parts: Map<string, string | null>): string | null {
  let form = parts.get(part);
  if (form === undefined) {
    // A part outside the culture's own list reads as in every other culture (romanizePart), unless its
    // ending derives it from one of the list's men's names.
    const shared = !nameTables().romanizationMaps.get(key)?.has(part) && !part.endsWith("娃") && !part.endsWith("夫娜");
    form = shared ? sharedPartLatin.get(part) : undefined;
    if (form === undefined) {
      const latin = romanizePart(part, key);
      form = latin === null ? null : foldLatin(latin).replaceAll(" ", "");
      if (shared) sharedPartLatin.set(part, form);
    }
    parts.set(part, form);
  }
  return form;
}

/**
 * A name's Latin form folded and without spaces, part by part; null where a
 * part has none, and for a name of one part (莲 is Lian, no one's "Li An").
 * Chinese names in pinyin, character by character; other names without
 * separators as the culture writes them in Latin letters.
 */
function foldedLatinOf(name: string, key: string): string | null {
  if (!name.includes("·")) {
    if (key.startsWith("china")) {
      if (name.length < 2) return null;
      const table = pinyinTable();
      let folded = "";
      for (const char of name) {
        const reading = table.get(char);
        if (reading === undefined) return null;
        folded += reading;
      }
      return /^[a-z]*$/.test(folded) ? folded : foldLatin(folded).replaceAll(" ", "");
    }
    const latin = romanizeName(name, key);
    return latin === null || !latin.includes(" ") ? null : foldLatin(latin).replaceAll(" ", "");
  }
  let parts = partLatin.get(key);
  if (!parts) {
    parts = new Map();
    partLatin.set(key, parts);
  }
  let folded = "";
  let from = 0;
  for (let at = name.indexOf("·"); ; at = name.indexOf("·", from)) {
    const form = foldedPart(at < 0 ? name.slice(from) : name.slice(from, at), key, parts);
    if (form === null) return null;
    folded += form;
    if (at < 0) return folded;
    from = at + 1;
  }
}

/** By culture: the listed famous names as that culture writes them in Latin letters, folded, without spaces. */
const listedLatin = new Map<string, ReadonlySet<string>>();

/**
 * The listed famous names in a culture's Latin letters: another writing of the
 * same sounds (李知恩 for 李智恩, both Lee Ji-eun and 이지은) reads as the
 * same person in every language but Chinese. Names of one part are no one's.
 */
function listedLatinOf(key: string): ReadonlySet<string> {
  let set = listedLatin.get(key);
  if (!set) {
    const forms = new Set<string>();
    for (const line of famousFullNames) {
      for (const full of line.split(" ")) {
        const folded = full.includes("·") || [...full].length >= 2 ? foldedLatinOf(full, key) : null;
        if (folded !== null) forms.add(folded);
      }
    }
    set = forms;
    listedLatin.set(key, set);
  }
  return set;
}

/**
 * Whether a name of a culture reads in Latin letters as a famous full name: a
 * figure's as the figure table writes it (Ivan Pavlov, Enzo Ferrari, Du Fu),
 * or a listed one's as the culture writes it, though its characters are
 * another's. The languages of Latin letters show that form, and Korean and
 * Japanese write the sounds.
 */
function readsAsFamous(name: string, key: string): boolean {
  if (!famous) isFamousName(name);
  const folded = foldedLatinOf(name, key);
  if (folded === null) return false;
  return (
    latinListed().has(folded) ||
    (famousLatin?.has(folded) ?? false) ||
    (writesSoundsWithCharacters(key) && listedLatinOf(key).has(folded))
  );
}

/** The famous names listed in Latin letters, folded, without spaces; built at the first check. */
let latinListedNames: ReadonlySet<string> | null = null;

/** The famous names listed in Latin letters as the cultures' lists spell and order them. */
function latinListed(): ReadonlySet<string> {
  if (!latinListedNames) {
    const set = new Set<string>();
    for (const line of famousLatinNames) {
      for (const full of line.split(";")) set.add(foldLatin(full.trim()).replaceAll(" ", ""));
    }
    latinListedNames = set;
  }
  return latinListedNames;
}

/**
 * The cultures whose names are characters with several writings of one sound
 * (Chinese, Korean, Japanese, Vietnamese): only there does another writing of a
 * listed name read as the famous person's. The lists write a name of an
 * alphabet in the characters of its one transcription, which the list of
 * famous names holds as it is; reading every listed name in every culture's
 * Latin letters would cost each culture's first name some twenty milliseconds.
 */
function writesSoundsWithCharacters(key: string): boolean {
  return key.startsWith("china") || key === "korea" || key === "japan" || key === "vietnam";
}

/** Whether a name drawn in a culture is a famous full name, in characters or in the culture's Latin letters. */
export function isFamousNameIn(name: string, key: string): boolean {
  return isFamousName(name) || readsAsFamous(name, key);
}

function lastPart(name: string): string {
  return name.slice(name.lastIndexOf("·") + 1);
}

/** Before the registers of the twentieth century an Arab bore a father's name with ibn or bint, or a nisba. */
const arabSurnamesFrom = 1900;

let westFathers: ReadonlySet<string> | null = null;

/** Whether an Arabic family name is a father's given name (本·哈桑, or 哈桑 as a later surname), not a nisba. */
function isFathersName(family: string): boolean {
  westFathers ??= new Set(nameTables().cultureNames.west?.[0] ?? []);
  return westFathers.has(lastPart(family));
}

const peopleSalt = 1540483477;

/** The country of card `n` born at a birthplace in a year (null where none is known). */
function countryAt(key: string, place: string, year: number, n: number): string | null {
  return countryOf({
    id: n,
    name: "",
    birth: year,
    month: 0,
    birthMonth: 12 * year,
    maxAge: 0,
    life: 0,
    region: "",
    place,
    female: false,
    profile: key,
    birthPeriod: 0,
  } satisfies BasePerson);
}

/**
 * The people whose names a person of a culture bears where the culture's
 * lists hold several (namePeoples.ts), by country or birthplace and year: a people of the culture, "=key" for
 * another culture's lists, or "" for the culture's own lists as they are.
 * Chosen by the card's own people stream, so the main stream keeps its draws.
 */
function peopleOf(key: string, place: string, year: number, n: number): string {
  let country: string | null | undefined;
  for (const { countries, first, last, shares, total } of peopleRowsOf(key)) {
    if (year < first || year > last) continue;
    // A row names countries, or a birthplace where one country holds peoples of several lands.
    if (countries !== null && !countries.has(place)) {
      country ??= countryAt(key, place, year, n);
      if (country === null || !countries.has(country)) continue;
    }
    let u = seededRandom(n, peopleSalt)() * total;
    for (const [people, weight] of shares) {
      u -= weight;
      if (u < 0) return people;
    }
    return shares[shares.length - 1]![0];
  }
  return "";
}

/** One row of a culture's peoples (namePeoples.ts) as every name reads it: its countries as a set, its weights' sum. */
interface PeopleRow {
  countries: ReadonlySet<string> | null;
  first: number;
  last: number;
  shares: readonly (readonly [people: string, weight: number])[];
  total: number;
}

let peopleRows: ReadonlyMap<string, readonly PeopleRow[]> | null = null;
const noPeopleRows: readonly PeopleRow[] = [];

/** A culture's rows of peoples in their order, read once: every name of the culture asks for them. */
function peopleRowsOf(key: string): readonly PeopleRow[] {
  if (peopleRows === null) {
    const rows = new Map<string, PeopleRow[]>();
    for (const [rowKey, countries, first, last, shares] of namePeoples().peopleShares) {
      let total = 0;
      for (const [, weight] of shares) total += weight;
      const row = { countries: countries === "" ? null : new Set(countries.split(" ")), first, last, shares, total };
      rows.set(rowKey, [...(rows.get(rowKey) ?? []), row]);
    }
    peopleRows = rows;
  }
  return peopleRows.get(key) ?? noPeopleRows;
}

const peopleMembers = new Map<string, readonly [ReadonlySet<string>, ReadonlySet<string>, ReadonlySet<string>]>();
const peopleCache = new WeakMap<YearList, Map<ReadonlySet<string>, YearList | null>>();

/**
 * The list cut to a people's names: a member that fits keeps its draws, the
 * draws of every other name are spread over the fitting members (appended
 * ones included). Null when no member fits.
 */
function withinPeople(list: YearList, members: ReadonlySet<string>): YearList | null {
  let byMembers = peopleCache.get(list);
  if (!byMembers) {
    byMembers = new Map();
    peopleCache.set(list, byMembers);
  }
  const cached = byMembers.get(members);
  if (cached !== undefined) return cached;
  const fits = (i: number) => (list.unfit?.[i] ?? -1) < 0;
  let rank = 0;
  const unfit = list.full.map((name, i) => (fits(i) && members.has(name) ? -1 : rank++));
  const fitting = [
    ...list.full.filter((name, i) => fits(i) && members.has(name)),
    ...list.appended.filter((name) => members.has(name)),
  ];
  const cut: YearList | null =
    fitting.length === 0 ? null : { full: list.full, fitting, unfit, unfitCount: rank, appended: list.appended };
  byMembers.set(members, cut);
  return cut;
}

/** The culture whose lists name the person, the lists, cut to the person's people, and that people ("" for none). */
function namingLists(
  culture: CultureChoice,
  year: number,
  n: number,
): readonly [string, readonly [YearList, YearList, YearList] | undefined, string] {
  let key = culture.key;
  let people = peopleOf(key, culture.place, year, n);
  if (people.startsWith("=")) [key = "", people = ""] = people.slice(1).split(":");
  const lists = listsAt(key, year);
  const peoples = namePeoples().peopleNames[key];
  if (!lists || !peoples?.[people]) return [key, lists, ""];
  // A people none of whose names fit the year yet gives way to the first of the culture's peoples that has some.
  for (const candidate of [people, ...Object.keys(peoples)]) {
    const cut = lists.map((list, i) => withinPeople(list, membersOf(key, candidate)[i]!));
    if (cut.every((list) => list !== null)) return [key, cut as [YearList, YearList, YearList], candidate];
  }
  return [key, lists, ""];
}

let earlyRenames: ReadonlyMap<string, ReadonlyMap<string, string>> | null = null;

/**
 * A people's drawn name before writing, or the name it is borne as where a reader takes the drawn one as the
 * other sex's (renamedEarlyGiven): the same draw, so every other name keeps its place. Hindi writes the
 * subcontinent's names before writing in Devanagari and every other land's in Latin letters: outside South
 * Asia a draw that falls on a name Hindi writes gives the next name of the list that fits (`fitting`, the
 * list drawn from) and is none of them, so that a name reads the same on every card that bears it.
 */
function earlyRenamed(key: string, people: string, drawn: string, fitting: readonly string[]): string {
  if (key !== "early") return drawn;
  earlyRenames ??= new Map(
    Object.entries(earlyRegions().renamedEarlyGiven).map(([name, text]) => [
      name,
      new Map(text.split(" ").map((item) => item.split("=") as [string, string])),
    ]),
  );
  const renamed = earlyRenames.get(people)?.get(drawn) ?? drawn;
  const hindi = nameTables().nativeNameMaps.get("hi")?.get("early");
  if (people === "southAsia" || !hindi?.has(renamed)) return renamed;
  return nextPassing(fitting, renamed, (name) => !hindi.has(name));
}

/** Whether a person of this people and birth year bore one name alone (singleNames.ts). */
function bearsOneName(key: string, people: string, year: number): boolean {
  return singleNameRows.some(([rowKey, rowPeople, last]) => rowKey === key && rowPeople === people && year <= last);
}

function membersOf(
  key: string,
  people: string,
): readonly [ReadonlySet<string>, ReadonlySet<string>, ReadonlySet<string>] {
  const id = key + " " + people;
  let members = peopleMembers.get(id);
  if (!members) {
    const names = namePeoples().peopleNames[key]![people]!;
    const set = (text: string) => new Set(text.split(" "));
    members = [set(names.male), set(names.female), set(names.family)];
    peopleMembers.set(id, members);
  }
  return members;
}

/**
 * The name of a person of a culture, sex and birth year, and the culture
 * whose lists it was drawn from. Takes two to four draws from the main stream
 * `main`; the name-form stream of the card number supplies at most two more.
 * Each draw picks among the names that fit the birth year (pickFitting), so
 * the year changes what a draw picks but never how many draws there are.
 */
function composeNamed(
  culture: CultureChoice,
  female: boolean,
  year: number,
  main: RandomSource,
  n: number,
): readonly [name: string, key: string] {
  const { key } = culture;
  const [nameKey, lists, people] = namingLists(culture, year, n);
  const givenList = lists?.[female ? 1 : 0];
  const familyList = lists?.[2];
  if (!givenList?.fitting.length || !familyList?.fitting.length) {
    throw new Error("no names for culture " + nameKey + " in " + year);
  }
  const givenDraw = main();
  const familyDraw = main();
  const given = earlyRenamed(nameKey, people, pickFitting(givenList, givenDraw), givenList.fitting);
  // Where names go in groups (Roman with Roman, Greek with Greek), the given name's group holds the family name.
  const groupList = familyListFor(nameKey, given, familyList);
  if (groupList.fitting.length === 0) throw new Error("no family names for " + given + " of " + key + " in " + year);
  const family = otherFather(
    nameKey,
    year,
    given,
    groupList.fitting,
    fathersName(
      nameKey,
      given,
      groupList.fitting,
      secondName(nameKey, given, groupList.fitting, pickFitting(groupList, familyDraw)),
    ),
  );
  const form = seededRandom(n, 1010492017);
  // The draws a form takes follow the person's culture; a culture named from another's lists joins alike.
  const formed = nameShape(key, female, year, main, form, givenList, nameKey);
  // A people who bore one name shows it alone: the family name is drawn all the same, so that every later
  // draw stays where it was. A people whose names went unwritten bears the names of the ages before writing,
  // epithet first (the form's draws above are the person's culture's all the same).
  const shape = bearsOneName(nameKey, people, year)
    ? (one: string) => one
    : nameKey === "early" && key !== "early"
      ? (given: string, family: string) => family + "·" + given
      : nameKey === "west" && year < arabSurnamesFrom
        ? (given: string, family: string) =>
            isFathersName(family) ? given + (female ? "·宾特·" : "·本·") + lastPart(family) : formed(given, family)
        : formed;
  const list = groupList.fitting;
  // An Iranian woman of the Islamic centuries named from the older lists is her father's daughter all the same.
  const ofFather = womanByFather(key, female, year, list);
  const ofPlace = placeBynameTables[nameKey] ? placeBynameOf(nameKey, culture, year, n, list, given) : null;
  const ofTown = persianBynameOf(nameKey, female, year);
  const byname = (family: string) => ofTown(ofFather(ofPlace === null ? family : ofPlace(family)));
  // Each part in the form of the birth year (Iohannes for Giovanni in 500), before the famous names are checked.
  const dated = periodFormOf(nameKey, year);
  const shown = dated(given);
  let name = shape(shown, dated(byname(family)));
  const isFamous = (candidate: string) => isFamousNameIn(candidate, nameKey);
  if (isFamous(name) && shape(shown, "") !== name) {
    // Another person's famous full name: the next family name of the list, no further draw.
    const at = list.indexOf(family);
    for (let step = 1; step < list.length && isFamous(name); step++) {
      const next = list[(at + step) % list.length]!;
      // A father of the person's own name would read as a slip of the pen: the one after.
      if (lastPart(next).replace(/之子$/, "") === given) continue;
      name = shape(shown, dated(byname(next)));
    }
  }
  return [bynameFirst(name), nameKey];
}

/** Culture → its rows of period forms: [first birth year, last birth year, list form → period form]. */
let periodTables: ReadonlyMap<string, readonly (readonly [number, number, ReadonlyMap<string, string>])[]> | null =
  null;
const unchanged = (part: string) => part;

/**
 * A name part in the form a culture's records give it for a birth year
 * (periodForms.ts), the part itself where none is listed. A mapping of the
 * drawn name, so no draw is taken.
 */
function periodFormOf(key: string, year: number): (part: string) => string {
  if (!periodTables) {
    const tables = new Map<string, (readonly [number, number, ReadonlyMap<string, string>])[]>();
    for (const [culture, first, last, forms] of periodForms) {
      const map = new Map(forms.split(" ").map((entry) => entry.split("=") as [string, string]));
      tables.set(culture, [...(tables.get(culture) ?? []), [first, last, map]]);
    }
    periodTables = tables;
  }
  const rows = periodTables.get(key)?.filter(([first, last]) => first <= year && year <= last);
  if (!rows || rows.length === 0) return unchanged;
  return (part) => rows.reduce((form, [, , map]) => map.get(form) ?? form, part);
}

/** The place bynames of a culture's lists, by the countries of the place and the years in which it is named so. */
const placeBynameTables: Readonly<Record<string, readonly (readonly [string, string, number, number?])[]>> = {
  west: arabPlaceNisbas,
  iran: iranPlaceBynames,
  egypt: egyptPlaceBynames,
  ocean: oceanPlaceBynames,
};

const placeBynames = new Map<
  string,
  ReadonlyMap<string, readonly [countries: readonly string[], from: number, until: number]>
>();

/**
 * The byname a drawn family name gives on a card of a birthplace and year: a
 * city's or a land's nisba or byname of another country gives way to one of
 * the card's own country (picked by the drawn one's place in the list, no
 * further draw), or, where the country has none, to another name of the
 * list: an Arab's nisba of a tribe or a calling, an ancient Iranian's
 * father's name (not the given name's own).
 */
function placeBynameOf(
  key: string,
  culture: CultureChoice,
  year: number,
  n: number,
  list: readonly string[],
  given: string,
): (family: string) => string {
  let places = placeBynames.get(key);
  if (!places) {
    const table = placeBynameTables[key] ?? [];
    places = new Map(
      table.map(([byname, countries, from, until]) => [byname, [countries.split(" "), from, until ?? 9999]]),
    );
    placeBynames.set(key, places);
  }
  const known = places;
  let country: string | null | undefined;
  return (family) => {
    const lands = known.get(family)?.[0];
    if (lands === undefined) return family;
    country ??= countryAt(culture.key, culture.place, year, n);
    const here = country;
    if (here !== null && lands.includes(here)) return family;
    const own = [...known].filter(
      ([, [where, from, until]]) => here !== null && where.includes(here) && from <= year && year <= until,
    );
    const fathers = list.filter((name) => name.endsWith("之子"));
    const notOwn = fathers.filter((name) => name !== given + "之子");
    const otherNames =
      key === "iran"
        ? notOwn.length > 0
          ? notOwn
          : fathers
        : list.filter((name) => !known.has(name) && !isFathersName(name));
    const others = own.length > 0 ? own.map(([byname]) => byname) : otherNames;
    if (others.length === 0) return family;
    return others[Math.max(0, list.indexOf(family)) % others.length]!;
  };
}

/**
 * The byname a Persian man born before the surname law (1925) bears for a
 * drawn nisba of a town or a land: "of Shiraz" (设拉子人), not Shirazi as a
 * surname. A woman of those years bears her father's name (womanByFather).
 */
function persianBynameOf(key: string, female: boolean, year: number): (family: string) => string {
  if (key !== "persian" || female || year >= persianSurnamesFrom) return (family) => family;
  return (family) => persianPlaceBynames[family] ?? family;
}

/** The year of Iran's surname law. */
const persianSurnamesFrom = 1925;

/** Cultures whose women, before the year given, were known as their father's daughter and bore no nisba. */
const womenByFatherBefore: Readonly<Record<string, number>> = {
  // A nisba of a place or a descent (Esfahani, Hashemi) was a man's byname until the registers of 1925.
  persian: 1925,
};

/**
 * The byname a drawn family name gives: for a woman of a culture whose women
 * bore only a father's name, a nisba gives way to one of the list's fathers'
 * names (阿里之子, which she bears as 阿里之女), picked by the nisba's place in
 * the list, so no further draw is taken.
 */
function womanByFather(
  key: string,
  female: boolean,
  year: number,
  list: readonly string[],
): (family: string) => string {
  const before = womenByFatherBefore[key];
  if (!female || before === undefined || year >= before) return (family) => family;
  const fathers = list.filter((family) => family.endsWith("之子"));
  if (fathers.length === 0) return (family) => family;
  return (family) => (family.endsWith("之子") ? family : fathers[Math.max(0, list.indexOf(family)) % fathers.length]!);
}

/** The name of a person of a culture, sex and birth year (composeNamed). */
export function composeName(
  culture: CultureChoice,
  female: boolean,
  year: number,
  main: RandomSource,
  n: number,
): string {
  return composeNamed(culture, female, year, main, n)[0];
}

const patronymicTables = new Map<string, ReadonlyMap<string, string>>();

/**
 * A culture's full fathers' names (-vich) → the father's given name, for a
 * person born before the full form was borne by any but the great
 * (NameSource.patronymicBynames); null for other cultures and years.
 */
function patronymicFathers(key: string, year: number): ReadonlyMap<string, string> | null {
  const row = authoredNameSources[key]?.patronymicBynames;
  if (!row || year >= row.until) return null;
  let table = patronymicTables.get(key);
  if (!table) {
    table = new Map(row.forms.split("/").map((item) => item.split("=").slice(0, 2) as [string, string]));
    patronymicTables.set(key, table);
  }
  return table;
}

const binTables = new Map<string, ReadonlyMap<string, readonly [father: string, otherwise: string]>>();

/**
 * A culture's family names that a person born before `until` bore as the
 * father's name after bin (NameSource.binFathers) → the father's given name,
 * and the one that stands where that is the person's own; null for other
 * cultures and years.
 */
function binFathers(key: string, year: number): ReadonlyMap<string, readonly [string, string]> | null {
  const row = authoredNameSources[key]?.binFathers;
  if (!row || year >= row.until) return null;
  let table = binTables.get(key);
  if (!table) {
    const entries = row.forms.split("/").map((item) => {
      const [family = "", father = family] = item.split("=");
      return [family, father] as const;
    });
    table = new Map(
      entries.map(([family, father], i) => [family, [father, entries[(i + 1) % entries.length]![1]]] as const),
    );
    binTables.set(key, table);
  }
  return table;
}

/**
 * How a culture joins a given name and a family name (drawnShape); a full
 * father's name of an age before it was borne by ordinary people gives the
 * father's name with "son of" or "daughter of" (伊万之子), and a father's
 * given name drawn as a family name before surnames gives it after bin or
 * bint (萨里姆·宾·拉希德), from no draw of their own. A woman of an age whose
 * women bore a lady's title in place of a family name bears it all the same.
 */
function nameShape(
  key: string,
  female: boolean,
  year: number,
  main: RandomSource,
  form: RandomSource,
  givenList: YearList,
  nameKey = key,
): (given: string, family: string) => string {
  const shape = drawnShape(key, female, year, main, form, givenList, nameKey);
  const bin = female && womanTitleOf(nameKey, year) !== null ? null : binFathers(nameKey, year);
  if (bin !== null) {
    return (given, family) => {
      const father = bin.get(family);
      if (father === undefined) return shape(given, family);
      return given + (female ? "·宾特·" : "·宾·") + (father[0] === given ? father[1] : father[0]);
    };
  }
  const fathers = patronymicFathers(nameKey, year);
  if (fathers === null) return shape;
  return (given, family) => {
    const father = fathers.get(family);
    return father === undefined ? shape(given, family) : given + "·" + father + (female ? "之女" : "之子");
  };
}

/**
 * How a culture joins a given name and a family name. The draws the form
 * takes (from the main stream and the name-form stream) are taken here, once,
 * so that the same shape can join the given name with another family name.
 */
function drawnShape(
  key: string,
  female: boolean,
  year: number,
  main: RandomSource,
  form: RandomSource,
  givenList: YearList,
  nameKey = key,
): (given: string, family: string) => string {
  const own = (family: string) => (female ? daughterForm(family, key) : family);
  // Arabic lists give the father's name with ibn (本·哈桑); a person of an Arabic-named culture named
  // from another people's lists (a Copt, a Nubian) bears that people's byname as it stands.
  const arabicForm = key === "west" && nameKey === "west";
  // Named from the prehistoric lists (China before writing, Burma before the Pyu): the epithet first, as there.
  // A culture that takes a draw for its middle names takes it all the same, below, and is written so there.
  if (nameKey === "early" && key !== "early" && !middleNameCultures.has(key)) {
    return (given, family) => family + "·" + given;
  }
  // One name alone: a Chinese under the Shang and Zhou, a Korean before Goryeo (918; the family name drawn, not
  // borne).
  if ((key === "chinaEarly" && year < -220) || (key === "korea" && year < 918)) return (given) => given;
  if (familyFirst.has(key)) {
    const written = (family: string) => (key.startsWith("china") ? familyWritten(family, year) : family);
    return (given, family) => written(family) + chineseGiven(family, givenList.fitting, given);
  }
  if (key === "russian" && female) return (given, family) => given + "·" + feminineRussian(family);
  if (key === "japan") {
    // Before 1875 a draw once chose the given name first; it is still taken so that every later draw stays,
    // and a Japanese name is written family name first whatever it gives.
    if (year < 1875) main();
    return (given, family) => family + given;
  }
  if (key === "early") {
    const alone = (year >= -3199 || main() < 0.55) && form() < 0.08;
    return (given, family) => (alone ? given : family + "·" + given);
  }
  if (key === "west" && year > 650 && year < 1860 && main() < 0.57) {
    if (!arabicForm) return (given, family) => given + "·" + own(family);
    return (given, family) => given + (female ? "·宾特·" : "·本·") + lastPart(family);
  }
  if (middleNameCultures.has(key)) {
    if (year <= 1500) {
      // Taken and discarded: no middle names this early.
      main();
    } else if (middleNameOwners.has(key) && year >= 1650 && form() < 0.42) {
      const middle = pickFitting(givenList, form());
      // A father's name follows the given name alone (Jan Pieterszoon, Dragomir al lui Ion).
      return (given, family) =>
        middle !== given && !fatherName.test(family)
          ? given + "·" + middle + "·" + own(family)
          : given + "·" + own(family);
    }
  }
  // On the Swahili coast a father's name followed bin or binti until names were registered as surnames.
  if (key === "swahili" && year < 1900) return (given, family) => given + (female ? "·宾蒂·" : "·宾·") + family;
  // A people without writing named from the prehistoric lists: the epithet before the name, as they are written.
  if (nameKey === "early") return (given, family) => family + "·" + given;
  const titled = female ? womanTitleOf(nameKey, year) : null;
  const fatherBynames = authoredNameSources[nameKey]?.fatherBynames;
  if (fatherBynames && year < fatherBynames.until) {
    // A father's name as "son of" or "daughter of"; a caste name as the culture writes it.
    const fathers = fatherBynames.names.split(" ");
    return (given, family) =>
      fathers.includes(family)
        ? given + "·" + family + (female ? "之女" : "之子")
        : given + "·" + (titled ? titled(given, family) : own(family));
  }
  if (titled) return (given, family) => given + "·" + titled(given, family);
  const before = authoredNameSources[nameKey]?.familyBefore?.split("/");
  if (before) {
    // A title before the name in the woman's form of the lists it is drawn from (Syeda).
    const title = (family: string) => (female ? daughterForm(family, nameKey) : family);
    return (given, family) => (before.includes(family) ? title(family) + "·" + given : given + "·" + own(family));
  }
  // A woman's nisba of the Arabic lists is feminine (al-Baghdadiyya) until the registers fixed a family's
  // surname, whoever's lists she is named from.
  const feminine = (family: string) => daughterFormsOf("west").get(lastPart(family));
  const nisba =
    nameKey === "west" && female && year < arabSurnamesFrom ? (family: string) => feminine(family) : () => undefined;
  return (given, family) => given + "·" + (nisba(family) ?? (arabicForm ? lastPart(family) : own(family)));
}

/** composeName, with the name's Latin form remembered for translation (by the culture it was drawn from). */
export function registerName(
  culture: CultureChoice,
  female: boolean,
  year: number,
  main: RandomSource,
  n: number,
): string {
  const [name, key] = composeNamed(culture, female, year, main, n);
  return rememberRomanized(name, key, female);
}
