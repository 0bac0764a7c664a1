// Wishes: the registry that numbers every wish sentence, the pools a card
// draws its wish from, and the owner's side (a stored wish applied to a card,
// the history of recent wishes and the swap of a wish that repeats one).
//
// A wish id is the wish's place in the registration order, and saves, gift
// codes and the wish pages of the card store hold ids. The registration order
// below is therefore a stored format: the same texts in the same order give
// the same ids on every start. Nothing is registered after `initWishes`.
// The page's start-up only lists the templates and takes the count of ids
// from the page build (`deferWishes`); the registry itself is built, the same,
// the first time a wish is chosen or read.

import { figureRoles } from "../../data/figures/authored/roles";
import { loadFigureTables, numberOfOriginalName, specialFamousNumber } from "../figures/lookup";
import { authoredProfileOf } from "../figures/profiles";
import { famousWishOverride } from "../figures/wishes";
import { pickUniform, type RandomSource, seededRandom } from "../lib/random";
import { markEnd, markStart } from "../startupMarks";
import { setWishIdCount } from "../state/cardStore";
import { builtWishIdCount } from "./data/builtWishIdCount";
import { farmingFrom } from "./data/eras";
import {
  eastAsianCourtCountries,
  eastAsianCourtWords,
  malayIslamYear,
  muslimCountriesFrom,
  muslimCultures,
  tropicalPlaces,
  wishAgeFloors,
  wordsAfterFarming,
  wordsFromYear,
  wordsNotForMuslims,
  wordsNotInOceania,
  wordsOfCold,
} from "./data/wishFit";
import {
  commonWishTexts,
  courtWishText,
  directWishes,
  famousGroupWishes,
  famousPainterYouthWishes,
  famousStageWishSources,
  painterYouthFigure,
  specialStageWishTexts,
  variantPhrases,
  variantVerbs,
  type WishKind,
} from "./data/wishPhrases";
import { forageExpansions, templateExpansions } from "./data/wishTemplates";
import { cultureProfiles } from "./nameTables";
import { countryOf } from "./nations";
import { callingInYear } from "./offices";
import type { BasePerson } from "./person";

export type { WishKind };

/** One registered wish. */
export interface WishRecord {
  /** The Chinese sentence; unique in the registry. */
  text: string;
  kind: string;
  /** `text` without its leading wish verb: two wordings of one wish share it. */
  goal: string;
  /** 1-based place in the registration order. */
  id: number;
  /** Only on the copies in `commonWishes`. */
  common?: true;
}

/** A wish as a card shows it: a registered record, or a figure's own wish with id 0. */
export interface ShownWish {
  text: string;
  kind: string;
  id: number;
  common?: true;
}

/** The fields of a card that the owner's side reads and sets. */
export interface WishCard {
  id: number;
  age: number;
  year: number;
  historical?: BasePerson["historical"];
  wish?: string;
  wishKind?: string;
  wishId: number;
}

/** What the choice of a wish reads of the card's attributes: their scores, in attribute order. */
export type WishAttributes = readonly { readonly score: number }[];

/** The number of recent wish ids kept in `wishHistory`. */
export const wishHistoryLength = 99;

/** Text → record, in registration order. */
export const wishRegistry: Map<string, WishRecord> = new Map();

/** Pool name → ordered records; a record stands at most once in a pool. */
export const wishPools: Map<string, WishRecord[]> = new Map();

/** Element 0 is null, element n the record of id n; its length bounds every stored wish id. */
export const wishById: (WishRecord | null)[] = [];

/** [template, filler lists as "/" texts], one entry per expansion, in registration order. */
export const wishTemplates: [string, string[]][] = [];

/** Key → copies of registered records marked `common`. */
export const commonWishes: Map<string, WishRecord[]> = new Map();

/** Card number → the four stage texts of a figure ("" where it has none), in table order. */
export const famousStageWishes: Map<number, readonly string[]> = new Map();

/** Card number → [from age, to age (exclusive), pool name] rows that replace the stage pools. */
export const famousStagePoolRanges: Map<number, (readonly [number, number, string])[]> = new Map();

/** Group of a figure by its famous category index 0..6 (6: by occupation). */
export const categoryWishGroups: readonly (string | null)[] = [
  "scientist",
  "philosopher",
  "ruler",
  "general",
  "minister",
  "religious",
  null,
];

/** Category 6: the first row whose words occur in the occupation label names the group. */
export const occupationWishGroups: readonly (readonly [readonly string[], string])[] = [
  [
    [
      "SOCCER",
      "BASKETBALL",
      "TENNIS",
      "BOXER",
      "MARTIAL",
      "SWIMMER",
      "ATHLETE",
      "CRICKETER",
      "RACING",
      "SKATER",
      "WRESTLER",
      "GYMNAST",
      "CYCLIST",
      "GOLFER",
    ],
    "athlete",
  ],
  [["PAINTER", "SCULPTOR", "ARCHITECT", "DESIGNER", "COMIC ARTIST", "PHOTOGRAPHER"], "artist"],
  [["COMPOSER", "MUSICIAN", "SINGER", "DANCER", "CONDUCTOR"], "musician"],
  [["WRITER", "JOURNALIST", "POET"], "writer"],
  [["FILM DIRECTOR", "PRODUCER"], "director"],
  [["ACTOR", "COMEDIAN"], "actor"],
  [["EXPLORER", "PILOT", "ASTRONAUT", "PIRATE"], "explorer"],
  [["BUSINESS", "ECONOMIST"], "business"],
  [
    [
      "MATHEMATICIAN",
      "PHYSICIST",
      "ASTRONOMER",
      "CHEMIST",
      "BIOLOGIST",
      "GEOLOGIST",
      "INVENTOR",
      "ENGINEER",
      "PHYSICIAN",
      "COMPUTER",
    ],
    "scientist",
  ],
];

/** The order of the famous group pools. */
export const famousGroups: readonly string[] = [
  "ruler",
  "general",
  "minister",
  "religious",
  "scientist",
  "philosopher",
  "artist",
  "musician",
  "writer",
  "athlete",
  "actor",
  "explorer",
  "business",
  "other",
  "director",
];

/** The court figure's wish in the years at the ailing emperor's side; in no pool. */
export let courtWish: WishRecord | null = null;

/** Eight wishes of the special figure's life stages, registered last; in no pool. */
export const specialStageWishes: WishRecord[] = [];

// The leading wish verbs, tried in this order; one at most is removed.
const goalPrefixes = ["希望自己能", "但愿能", "希望能", "盼着", "只想", "就想", "愿能", "希望", "想"];

function goalOf(text: string): string {
  for (const prefix of goalPrefixes) if (text.startsWith(prefix)) return text.slice(prefix.length);
  return text;
}

/** Registers a text; a text already registered keeps its first record (kind and id). */
export function registerWish(text: string, kind: string): WishRecord {
  const known = wishRegistry.get(text);
  if (known) return known;
  const record: WishRecord = { text, kind, goal: goalOf(text), id: wishRegistry.size + 1 };
  wishRegistry.set(text, record);
  return record;
}

// Membership of each pool while it is built; the pools themselves stay plain lists.
const poolMembers: Map<string, Set<WishRecord>> = new Map();

function appendToPool(pool: string, record: WishRecord): void {
  let list = wishPools.get(pool);
  let members = poolMembers.get(pool);
  if (!list || !members) {
    list = [];
    members = new Set();
    wishPools.set(pool, list);
    poolMembers.set(pool, members);
  }
  if (members.has(record)) return;
  members.add(record);
  list.push(record);
}

/**
 * Fills the template's "{}" places from the "/" filler lists, the first list
 * outermost, and registers every distinct text into the pool in that order.
 */
export function expandWishTemplate(pool: string, kind: string, template: string, ...fillers: string[]): void {
  if (registration !== "templates listed") wishTemplates.push([template, [...fillers]]);
  if (registration === "list templates") return;
  let texts = [template];
  for (const filler of fillers) {
    const items = filler.split("/");
    const next: string[] = [];
    for (const text of texts) {
      const at = text.indexOf("{}");
      for (const item of items) next.push(text.slice(0, at) + item + text.slice(at + 2));
    }
    texts = next;
  }
  // A repeated text finds its first record and the pool skips it: the first occurrence keeps its place.
  for (const text of texts) appendToPool(pool, registerWish(text, kind));
}

// How the registration order runs: registering every wish; only listing the
// templates (the start-up's `deferWishes`); or registering after that listing.
let registration: "register" | "list templates" | "templates listed" = "register";
let templatesListed = false;

/** Builds every table of this module once, in the registration order of the wish ids. */
export function initWishes(): void {
  if (wishById.length > 0) return;
  registration = templatesListed ? "templates listed" : "register";
  try {
    runRegistration();
  } finally {
    registration = "register";
  }
  templatesListed = true;
  wishById.push(null);
  for (const record of wishRegistry.values()) wishById.push(record);
  poolMembers.clear();
  // Stored wish ids are accepted from here on, up to the last registered one.
  setWishIdCount(wishById.length);
}

/**
 * The page's start-up: lists the wish templates (the language tables expand
 * them) and accepts stored wish ids up to the count the page build stored,
 * without registering a wish; the registry is built the first time a wish
 * is chosen or read (`ensureWishes`). Without a stored count (tests, tools)
 * it builds the registry now.
 */
export function deferWishes(): void {
  if (wishById.length > 0 || templatesListed) return;
  if (builtWishIdCount === null) {
    initWishes();
    return;
  }
  registration = "list templates";
  try {
    runRegistration();
  } finally {
    registration = "register";
  }
  templatesListed = true;
  setWishIdCount(builtWishIdCount);
}

/** Builds the registry if the start-up left it for its first use (marked, for the start-up benchmark). */
function ensureWishes(): void {
  if (wishById.length > 0 || !templatesListed) return;
  markStart("wish registry");
  initWishes();
  markEnd("wish registry");
}

/**
 * Builds the registry now if the start-up left it for its first use: for a
 * start-up that knows a wish will be read (a stored pending card) and builds
 * it in a task of its own.
 */
export function prepareWishRegistry(): void {
  ensureWishes();
}

/** The count of wish ids as the page build stores it (scripts/built-tables.mjs): the registry built from its sources. */
export function storeWishIdCount(): number {
  loadFigureTables();
  initWishes();
  return wishById.length;
}

/** One more than the registered wishes (id 0 is none); builds the registry if it waits. */
export function wishIdCount(): number {
  ensureWishes();
  return wishById.length;
}

/** Every registration in its fixed order; while only templates are listed, nothing is registered. */
function runRegistration(): void {
  const register = registration !== "list templates";
  // Block 1: the 33 template expansions.
  for (const [pool, kind, template, fillers] of templateExpansions) {
    expandWishTemplate(pool, kind, template, ...fillers.map((list) => list.join("/")));
  }
  // Block 2: the plain wishes of each kind.
  for (const [kind, texts] of directWishes) expandWishTemplate(`direct-${kind}`, kind, "{}", texts.join("/"));
  // Block 3: the common wishes, copies marked as such.
  for (const [key, rows] of register ? commonWishTexts : []) {
    commonWishes.set(
      key,
      rows.map(([text, kind]) => ({ ...registerWish(text, kind), common: true as const })),
    );
  }
  // Block 4: the same wish in other words, verb outermost.
  for (const [kind, phrases] of variantPhrases) {
    expandWishTemplate(`variant-${kind}`, kind, "{}{}", variantVerbs.join("/"), phrases.join("/"));
  }
  // Block 5: the figures' group wishes by life stage.
  for (const group of famousGroups) {
    const stages = famousGroupWishes.get(group)!;
    stages.forEach((texts, stage) => {
      expandWishTemplate(`famous-${group}-${stage}`, "famous", "{}", texts.join("/"));
    });
  }
  expandWishTemplate("famous-painter-youth", "famous", "{}", famousPainterYouthWishes.join("/"));
  // Block 6: the figures' own stage wishes, each its own pool of one.
  for (const [name, texts] of famousStageWishSources) {
    const n = numberOfOriginalName(name);
    if (n === undefined) throw new Error(`wish figure missing from the figure table: ${name}`);
    if (register) famousStageWishes.set(n, texts);
    texts.forEach((text, stage) => {
      if (text !== "") expandWishTemplate(`own-${n}-${stage}`, "famous", "{}", text);
    });
  }
  const painter = numberOfOriginalName(painterYouthFigure);
  if (painter === undefined) throw new Error(`wish figure missing from the figure table: ${painterYouthFigure}`);
  if (register) {
    famousStagePoolRanges.set(painter, [[168, 312, "famous-painter-youth"]]);
    // Blocks 7 and 8: wishes in no pool.
    courtWish = registerWish(courtWishText, "famous");
    for (const text of specialStageWishTexts) specialStageWishes.push(registerWish(text, "famous"));
  }
  // Block 9: the foragers' own wishes, added after every earlier id.
  for (const [pool, kind, template, fillers] of forageExpansions) {
    expandWishTemplate(pool, kind, template, ...fillers.map((list) => list.join("/")));
  }
}

function poolOf(name: string): WishRecord[] {
  const pool = wishPools.get(name);
  if (!pool) throw new Error(`no wish pool ${name}`);
  return pool;
}

/**
 * Before this year a card draws the foragers' pools, and no wish may speak of
 * farming; a person whose birth is known forages until farming began where
 * they were born (`foraging`).
 */
const farmingYear = -8000;

// By wish id, filled at first use: the youngest age in months a wish fits, and
// whether it speaks of farming (1) or not (0).
const youngestAgeById: number[] = [];
const farmingById: number[] = [];

function youngestAge(record: WishRecord): number {
  let floor = youngestAgeById[record.id];
  if (floor === undefined) {
    floor = 0;
    for (const [word, months] of wishAgeFloors) if (months > floor && record.text.includes(word)) floor = months;
    youngestAgeById[record.id] = floor;
  }
  return floor;
}

function speaksOfFarming(record: WishRecord): boolean {
  let farming = farmingById[record.id];
  if (farming === undefined) {
    farming = wordsAfterFarming.some((word) => record.text.includes(word)) ? 1 : 0;
    farmingById[record.id] = farming;
  }
  return farming === 1;
}

/** What of a person a wish's fit to their faith, land and time reads. */
export interface WishReader {
  profile: string;
  place: string;
  region: string;
  historical?: { country: string } | undefined;
}

const muslimCultureSet = new Set(muslimCultures);
const tropicalPlaceSet = new Set(tropicalPlaces);
const courtCountrySet = new Set(eastAsianCourtCountries);

/** The country of a generated person's birth, where the reader is a whole person (a card or its person). */
function birthCountry(person: WishReader): string | null {
  const whole = person as Partial<BasePerson>;
  if (person.historical || typeof whole.id !== "number" || typeof whole.birth !== "number") return null;
  return countryOf(person as BasePerson);
}

function isMuslim(person: WishReader, year: number): boolean {
  if (muslimCultureSet.has(person.profile)) return true;
  if (person.profile === "india") {
    const birth = (person as Partial<BasePerson>).birth;
    if (birth !== undefined && muslimCountriesFrom.some(([, from]) => birth >= from)) {
      const country = birthCountry(person);
      if (muslimCountriesFrom.some(([code, from]) => code === country && birth >= from)) return true;
    }
  }
  return (
    person.place === "马来群岛" &&
    year >= malayIslamYear &&
    (person.profile === "southeast" || person.profile === "indoModern")
  );
}

function hasEastAsianCourt(person: WishReader): boolean {
  if (person.historical) return courtCountrySet.has(person.historical.country);
  return person.region === "东亚" || person.profile === "vietnam";
}

/**
 * Why a wish is foreign to the person's faith, land or time, or null when it
 * fits: pigs or brewing for a Muslim, frost in the lowland tropics, wheat,
 * sheep or cattle in the old Pacific, a plane or a research grant before
 * their time, a memorial to the throne outside the East Asian courts.
 */
export function wishMisfit(person: WishReader, text: string, year: number): string | null {
  if (wordsNotForMuslims.some((word) => text.includes(word)) && isMuslim(person, year)) return "muslim";
  if (tropicalPlaceSet.has(person.place) && wordsOfCold.some((word) => text.includes(word))) return "tropics";
  if (
    person.region === "大洋洲" &&
    person.profile !== "north" &&
    wordsNotInOceania.some((word) => text.includes(word))
  ) {
    return "oceania";
  }
  for (const [word, from] of wordsFromYear) if (year < from && text.includes(word)) return "year";
  if (eastAsianCourtWords.some((word) => text.includes(word)) && !hasEastAsianCourt(person)) return "court";
  return null;
}

/**
 * Whether the person lived by foraging in the year: a person of the foragers'
 * culture born before farming began in the birthplace (or where it never
 * began before the culture gave way), anyone else before the first farms.
 */
function foraging(person: WishReader | undefined, year: number): boolean {
  const birth = (person as Partial<BasePerson> | undefined)?.birth;
  if (person === undefined || person.profile !== "early" || birth === undefined) return year < farmingYear;
  const from = farmingFrom(person.region, person.place);
  return from === null || birth < from;
}

/**
 * Whether a generated person can say the wish at this age (months) and in
 * this year: no parents' wishes from a child, no grandchildren before they
 * can be born, no grain, wells or houses before farming, nothing foreign to
 * the person's faith, land or time (`wishMisfit`).
 */
export function wishFitsCard(record: WishRecord, age: number, year: number, person?: WishReader): boolean {
  return (
    age >= youngestAge(record) &&
    !(foraging(person, year) && speaksOfFarming(record)) &&
    (person === undefined || wishMisfit(person, record.text, year) === null)
  );
}

// Kind → the foragers' wishes that stand in for a wish of that kind speaking of farming.
const forageStandIns: Map<string, WishRecord[]> = new Map();

function standInsFor(kind: string): WishRecord[] | undefined {
  if (forageStandIns.size === 0) {
    forageStandIns.set("food", poolOf("forageFood"));
    forageStandIns.set("strength", poolOf("forageStrength"));
    forageStandIns.set(
      "shelter",
      poolOf("forage").filter((record) => record.kind === "shelter"),
    );
  }
  return forageStandIns.get(kind);
}

/**
 * One uniform draw from the list, kept when it fits the card. A wish of
 * food, strength or shelter that speaks of farming before farming gives way
 * to a forager's wish of its kind, chosen by the same draw; any other misfit
 * to the next wish of the list that fits. A draw that fits takes exactly the
 * wish an unchecked draw takes.
 */
function pickFitting(
  list: readonly WishRecord[],
  r: RandomSource,
  age: number,
  year: number,
  person: WishReader,
): WishRecord {
  const scaled = r() * list.length;
  const at = Math.floor(scaled);
  const drawn = list[at]!;
  if (wishFitsCard(drawn, age, year, person)) return drawn;
  const standIns = foraging(person, year) && speaksOfFarming(drawn) ? standInsFor(drawn.kind) : undefined;
  if (standIns) {
    const standIn = standIns[Math.floor((scaled - at) * standIns.length)]!;
    if (wishFitsCard(standIn, age, year, person)) return standIn;
  }
  for (let step = 1; step < list.length; step++) {
    const next = list[(at + step) % list.length]!;
    if (wishFitsCard(next, age, year, person)) return next;
  }
  return drawn;
}

function common(key: string, r: RandomSource, age: number, year: number, person: WishReader): WishRecord {
  return pickFitting(commonWishes.get(key)!, r, age, year, person);
}

function fromPool(name: string, r: RandomSource, age: number, year: number, person: WishReader): WishRecord {
  return pickFitting(poolOf(name), r, age, year, person);
}

const prehistoricPools = ["forage", "strength", "food", "travel"];
const industrialPools = ["work", "memory", "travel", "learn", "strength", "quiet", "modern", "modern"];
const agrarianPools = ["farm", "work", "memory", "travel", "strength", "quiet"];
const agrarianPoolsWithLearning = [...agrarianPools, "learn"];

/** A generated person's first wish: the draws, in this order, walk from pressing needs to everyday hopes. */
function wishPoolFor(
  person: BasePerson,
  age: number,
  year: number,
  attributes: WishAttributes,
  r: RandomSource,
): WishRecord {
  const body = attributes[0]!.score;
  const mind = attributes[1]!.score;
  const happy = attributes[2]!.score;
  const fame = attributes[3]!.score;
  const luck = attributes[5]!.score;
  const child = age < 168;
  const elder = age >= 720;
  const prehistoric = foraging(person, year);
  const industrial = year >= 1880;
  const art = cultureProfiles()[person.profile]?.art;
  const monetary = year >= -500 && (industrial || (art !== "tribal" && art !== "woven"));

  const ill = body <= 20 ? 0.4 - 0.01 * body : body <= 40 ? 0.1 : 0.027;
  if (r() < ill) {
    if (!child && monetary) {
      if (r() < 0.22) return common("health", r, age, year, person);
      return fromPool(r() < 0.38 ? "care" : "health", r, age, year, person);
    }
    return fromPool(child ? "healChild" : "health", r, age, year, person);
  }
  const cherish = happy >= 80 ? 0.28 + Math.min(0.12, (happy - 80) * 0.006) : 0.065;
  if (r() < cherish) {
    if (child) return fromPool("childCherish", r, age, year, person);
    if (r() < 0.2) return common("cherish", r, age, year, person);
    return fromPool("cherish", r, age, year, person);
  }
  if (child) {
    if (r() < 0.16) return common("child", r, age, year, person);
    if (r() < (prehistoric ? 0.24 : 0.09)) {
      if (r() < 0.5) return common("food", r, age, year, person);
      return fromPool("food", r, age, year, person);
    }
    return fromPool("child", r, age, year, person);
  }
  if (!industrial && r() < (prehistoric ? 0.24 : 0.17)) {
    if (r() < 0.52) return common("food", r, age, year, person);
    return fromPool(prehistoric ? "food" : "farm", r, age, year, person);
  }
  if (monetary && r() < (industrial ? 0.18 : 0.11)) {
    if (r() < 0.48) return common("money", r, age, year, person);
    return fromPool("money", r, age, year, person);
  }
  if (elder && r() < 0.27) return fromPool("elder", r, age, year, person);
  if (luck <= 16 && r() < 0.13) return fromPool("quiet", r, age, year, person);
  if (fame >= 85 && r() < 0.22) return fromPool("quiet", r, age, year, person);
  if (mind >= 80) {
    const learn = r();
    if (learn < 0.15 && year >= -2500) return fromPool("learn", r, age, year, person);
  }
  if (prehistoric) return fromPool(pickUniform(prehistoricPools, r), r, age, year, person);
  const pools = industrial ? industrialPools : year >= -2500 ? agrarianPoolsWithLearning : agrarianPools;
  return fromPool(pickUniform(pools, r), r, age, year, person);
}

function ageSalt(base: number, age: number, multiplier: number): number {
  return (base ^ Math.imul(age, multiplier)) >>> 0;
}

/**
 * The wish of a card: none below 72 months; a figure's own or group wish for
 * a historical person; else a draw by age, year, culture and attributes. A
 * person of little learning says a long wish in plainer words.
 */
export function chooseWish(
  person: BasePerson,
  age: number,
  year: number,
  attributes: WishAttributes,
): ShownWish | undefined {
  if (age < 72) return undefined;
  ensureWishes();
  if (person.historical) return historicalWish(person, age, year);
  const r = seededRandom(person.id, ageSalt(1373055395, age, 2654435769));
  const first = wishPoolFor(person, age, year, attributes, r);
  if (attributes[1]!.score >= 25 || (first.common && !first.text.includes("，") && !first.text.includes("。"))) {
    return first;
  }
  const pool = r() < 0.2 ? `direct-${first.kind}` : `variant-${first.kind}`;
  return fromPool(pool, r, age, year, person);
}

/** The court figure's card number, found once by name. */
let courtFigure: number | undefined;

function isCourtFigure(n: number): boolean {
  courtFigure ??= numberOfOriginalName(figureRoles.court) ?? 0;
  return n === courtFigure;
}

/** The wish group of a figure: by category, or by occupation for category 6. */
export function famousWishGroup(categoryIndex: number, occupation: string | undefined): string {
  const group = categoryWishGroups[categoryIndex];
  if (group) return group;
  const label = occupation ?? "";
  for (const [words, name] of occupationWishGroups) if (words.some((word) => label.includes(word))) return name;
  return "other";
}

/** Life stage of a figure's wish: childhood, youth, middle age, old age. */
export function wishStage(age: number): number {
  return age < 168 ? 0 : age < 360 ? 1 : age < 660 ? 2 : 3;
}

/**
 * A historical figure's wish at an age (72 months or more). The court
 * figure's years beside the ailing emperor come before her authored wishes:
 * she has a profile, and behind it the court wish could never show.
 */
export function historicalWish(person: BasePerson, age: number, year: number): ShownWish | undefined {
  ensureWishes();
  const n = person.id;
  if (courtWish && year >= 655 && year <= 683 && isCourtFigure(n)) return courtWish;
  const profile = authoredProfileOf(n);
  if (profile) {
    let text: string | undefined;
    for (const [from, chinese] of profile[3]) if (from <= age) text = chinese;
    return text === undefined ? undefined : { text, kind: "famous", id: 0 };
  }
  const info = person.historical!;
  const stage = wishStage(age);
  // Before an office the figure hoped as what it then was: a general, a
  // statesman, a bishop; an heir not yet on the throne as a young prince.
  const calling = callingInYear(info.originalName, info.categoryIndex, year);
  let pool: string | undefined;
  for (const [from, to, name] of famousStagePoolRanges.get(n) ?? []) {
    if (from <= age && age < to) {
      pool = name;
      break;
    }
  }
  if (pool === undefined) {
    const own = famousStageWishes.get(n)?.[stage];
    const groupStage = calling.heir ? Math.min(stage, 1) : stage;
    pool = own
      ? `own-${n}-${stage}`
      : `famous-${famousWishGroup(calling.categoryIndex, info.occupation)}-${groupStage}`;
  }
  // A figure's pools are written for its life stages, not for every land and
  // time: a wish foreign to the figure's (a memorial to the throne outside the
  // East Asian courts, a research grant before 1850) gives way to the next of
  // the pool that fits, with no further draw.
  const list = poolOf(pool);
  const drawn = pickUniform(list, seededRandom(n, ageSalt(3805637, age, 2654435769)));
  let wish = drawn;
  for (let step = 1; step < list.length && wishMisfit(person, wish.text, year) !== null; step++) {
    wish = list[(list.indexOf(drawn) + step) % list.length]!;
  }
  if (wishMisfit(person, wish.text, year) !== null) wish = drawn;
  return famousWishOverride(n, { ...info, categoryIndex: calling.categoryIndex }, age, year, wish);
}

/**
 * The card with a stored wish, when that wish is another wording of the
 * card's own (same kind); otherwise the card unchanged. Figures with their
 * own wishes by age, the special figure and the court wish keep theirs.
 */
export function applyStoredWish<C extends WishCard>(card: C, wishId: number): C {
  if (authoredProfileOf(card.id) || card.id === specialFamousNumber) return card;
  ensureWishes();
  if (courtWish && card.wishId === courtWish.id) return card;
  const stored = Number.isInteger(wishId) && wishId > 0 ? wishById[wishId] : undefined;
  if (!stored || stored.kind !== card.wishKind) return card;
  // A wording the card's person could not say (kept from before the draw checked it) leaves the card's own wish.
  if (stored.kind !== "famous" && !wishFitsCard(stored, card.age, card.year)) return card;
  let wish: ShownWish = stored;
  if (card.historical && wish.kind === "famous") {
    const { originalName, categoryIndex } = card.historical;
    const calling = callingInYear(originalName, categoryIndex, card.year);
    wish = famousWishOverride(
      card.id,
      { ...card.historical, categoryIndex: calling.categoryIndex },
      card.age,
      card.year,
      wish,
    )!;
  }
  return { ...card, wish: wish.text, wishId: wish.id };
}

/**
 * The card, its wish swapped for another wording of its kind when the wish
 * or its goal is among the recent ones; a wording whose goal is free wins
 * over one that only has a free id.
 */
export function avoidRecentWish<C extends WishCard>(card: C, recent: ReadonlySet<number>): C {
  if (card.wishId === 0 || card.wishKind === "famous") return card;
  ensureWishes();
  const recentGoals = new Set<string>();
  for (const id of recent) {
    const record = Number.isInteger(id) && id > 0 ? wishById[id] : undefined;
    if (record) recentGoals.add(record.goal);
  }
  const own = wishById[card.wishId];
  if (!recent.has(card.wishId) && !(own && recentGoals.has(own.goal))) return card;
  const pool = wishPools.get(`variant-${card.wishKind}`);
  if (!pool || pool.length === 0) return card;
  const r = seededRandom(card.id, ageSalt(659985569, card.age, 2146121005));
  const start = Math.floor(r() * pool.length);
  let fallback = recent.has(card.wishId) ? 0 : card.wishId;
  for (let step = 0; step < pool.length; step++) {
    const record = pool[(start + step) % pool.length]!;
    if (recent.has(record.id) || !wishFitsCard(record, card.age, card.year)) continue;
    if (!recentGoals.has(record.goal)) return applyStoredWish(card, record.id);
    if (fallback === 0) fallback = record.id;
  }
  return applyStoredWish(card, fallback);
}

/** The history with the id appended (0 for none), keeping the last `wishHistoryLength` ids. */
export function pushWishHistory(history: readonly number[], wishId: number | null | undefined): number[] {
  return [...history.slice(-(wishHistoryLength - 1)), wishId || 0];
}

/**
 * A 32-bit digest (FNV-1a over UTF-16 units) of every registered wish's id,
 * kind and text in id order: the stored format in one number. With a count,
 * of the ids below it only (the format as it stood before later additions).
 */
export function wishDigest(count: number = Number.POSITIVE_INFINITY): string {
  ensureWishes();
  let h = 0x811c9dc5;
  for (const record of wishById.slice(0, count)) {
    const line = record ? `${record.id}\t${record.kind}\t${record.text}\n` : "\n";
    for (let k = 0; k < line.length; k++) h = Math.imul(h ^ line.charCodeAt(k), 0x01000193);
  }
  return (h >>> 0).toString(16).padStart(8, "0");
}
