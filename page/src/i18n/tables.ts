// Builds the language tables in a fixed order: English (the fallback of
// every language) with its wish expansion, the Traditional converter and
// record, then every other full language with its own expansion and the
// later layers. English is built at start-up; Traditional and each other
// language is built the first time it is read, which gives the same record
// since every step of the order touches one language only. The data is the
// resource under data/i18n/ (keys stored once, values lined up per
// language); the few entries that other areas own (wish sentences, a court
// wish, the last card's wishes) are derived here from their data.

import { languageData, traditional } from "../../data/i18n/index";
import { coreKeys, famousWishKeys, layerKeys, supplementKeys, wishMapKeys } from "../../data/i18n/keys";
import type { LanguageData } from "../../data/i18n/types";
import { lastCardNumber } from "../figures/numbers";
import { authoredProfileOf } from "../figures/profiles";
import { type LanguageRecord, type Template, translations } from "./records";
import { englishPost, expandWishTemplates, formatDecimal, formatNumber, type WishTemplate } from "./translate";

/** The full languages in load order; English first. */
export const fullLanguageOrder: readonly string[] = [
  "en",
  "ja",
  "ko",
  "es",
  "pt",
  "fr",
  "de",
  "it",
  "ru",
  "ar",
  "hi",
  "id",
  "tr",
  "vi",
  "th",
];

/** What the tables take from other areas; each part is optional until its area provides it. */
export interface TableSources {
  /** The person generator's wish templates with their filler lists, in registration order. */
  wishTemplates?: readonly WishTemplate[];
  /** One figure's court-years wish (its Chinese sentence). */
  courtWish?: string;
  /** That figure's court titles in year order; the first five are translated. */
  courtTitles?: readonly string[];
}

/** Templates applied by later steps, not with the record. */
const laterTemplates = new Set(["birthplace", "goldLv"]);

/** Named slots ({name}) filled in one pass, so that no value is read as a slot. */
function fillNamed(text: string, values: Readonly<Record<string, string>>): string {
  return text.replace(/\{(\w+)\}/g, (slot, name: string) => values[name] ?? slot);
}

function formatters(code: string, data: LanguageData): [string, Template][] {
  const list: [string, Template][] = [
    ["topOf", (n) => fillNamed(data.topOf, { n: formatNumber(Number(n ?? 0), code) })],
    [
      "attrAria",
      (name, score, tier, percent) =>
        fillNamed(data.attrAria.text, {
          name: name ?? "",
          score: score ?? "",
          tier: tier === undefined ? "" : fillNamed(data.attrAria.tier, { tier }),
          percent: percent !== undefined && /^\d+\.\d+$/.test(percent) ? formatDecimal(percent, code) : (percent ?? ""),
        }),
    ],
  ];
  const dates = data.dates;
  if (dates) {
    const month = (m: string | undefined, alone = false) =>
      (alone ? dates.monthsAlone : undefined)?.[Number(m) - 1] ?? dates.months[Number(m) - 1] ?? m ?? "";
    // A date with a day: the patterns give year, month, day. Without one: year, month.
    const date = (text: string, withDay: boolean) => (year?: string, m?: string, day?: string) =>
      fillNamed(text, {
        year: year ?? "",
        month: month(m, !withDay),
        day: day === "1" && dates.firstDay ? dates.firstDay : (day ?? ""),
      });
    list.push(
      ["bornDBC", date(dates.bornDBC, true)],
      ["bornD", date(dates.bornD, true)],
      ["bornMBC", date(dates.bornMBC, false)],
      ["bornM", date(dates.bornM, false)],
    );
  }
  return list;
}

/** key → value for every key whose value is not empty (an empty value is a missing translation). */
function pairsOf(keys: readonly string[], values: readonly string[]): Map<string, string> {
  const map = new Map<string, string>();
  keys.forEach((key, i) => {
    const value = values[i];
    if (value !== undefined && value !== "") map.set(key, value);
  });
  return map;
}

function setAll(record: LanguageRecord, keys: readonly string[], values: readonly string[] | undefined): void {
  if (!values) return;
  for (const [key, value] of pairsOf(keys, values)) record.words.set(key, value);
}

function newRecord(code: string, data: LanguageData): LanguageRecord {
  const record: LanguageRecord = { ready: true, words: pairsOf(coreKeys, data.core), pats: new Map() };
  for (const [key, template] of Object.entries(data.pats)) {
    if (!laterTemplates.has(key)) record.pats.set(key, template);
  }
  for (const [key, formatter] of formatters(code, data)) record.pats.set(key, formatter);
  if (data.separator !== undefined) record.separator = data.separator;
  if (data.feminine) record.feminine = new Map(Object.entries(data.feminine));
  if (data.contexts) {
    record.contexts = new Map(
      Object.entries(data.contexts).map(([context, words]) => [context, new Map(Object.entries(words))]),
    );
  }
  return record;
}

function investorKeys(): string[] {
  const wishes = authoredProfileOf(lastCardNumber)?.[3] ?? [];
  return [...layerKeys.investor, ...wishes.map((wish) => wish[1])];
}

/**
 * The fixes of the Traditional data applied to the converter's output: the
 * characters its table lacks, then the phrases it gets wrong, in one pass each.
 */
function traditionalPolish(): (text: string) => string {
  const characters = new Map<string, string>();
  for (const pair of traditional.characters.split(" ")) {
    if (pair.length === 2) characters.set(pair.charAt(0), pair.charAt(1));
  }
  const phrases = new Map(traditional.phrases);
  const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  const phrasePattern =
    phrases.size === 0
      ? null
      : new RegExp(
          [...phrases.keys()]
            .sort((a, b) => b.length - a.length)
            .map(escapeRegExp)
            .join("|"),
          "g",
        );
  return (text) => {
    let out = "";
    for (const c of text) out += characters.get(c) ?? c;
    return phrasePattern ? out.replace(phrasePattern, (phrase) => phrases.get(phrase) ?? phrase) : out;
  };
}

/**
 * One full language's whole record, every step of the load order that
 * touches it, in that order: the core words and templates with the wish
 * expansion, then the supplement and the later layers. Each step touches
 * only its own language, so a record built alone, at any time, is the same
 * as one built with all the others.
 */
/**
 * The words of a record whose wish sentences are expanded later than a built table expands them: it notes every
 * text set from that place in the build on (the later layers, other areas' additions), so that the sentences, once
 * expanded, go over the texts set before them and under the ones set after, as in a built table.
 */
class WordsAfterWishes extends Map<string, string> {
  /** Unset while the constructor copies the words set before (the base constructor calls `set`). */
  private setAfter?: Set<string> | null;

  constructor(before: ReadonlyMap<string, string>) {
    super(before);
    this.setAfter = new Set();
  }

  override set(key: string, value: string): this {
    this.setAfter?.add(key);
    return super.set(key, value);
  }

  /** Adds the expanded sentences where nothing was set over them; from then on a set is an ordinary one. */
  addWishes(sentences: ReadonlyMap<string, string>): void {
    const after = this.setAfter ?? new Set<string>();
    this.setAfter = null;
    for (const [sentence, text] of sentences) if (!after.has(sentence)) super.set(sentence, text);
  }
}

function buildFullRecord(
  code: string,
  data: LanguageData,
  sources: TableSources,
  wishesAtFirstUse: boolean,
): LanguageRecord {
  const templates = sources.wishTemplates ?? [];
  const record = newRecord(code, data);
  if (wishesAtFirstUse) {
    if (code === "en") record.post = englishPost;
    const words = new WordsAfterWishes(record.words);
    record.words = words;
    record.pendingWishes = () => {
      const expanded: LanguageRecord = { ready: true, words: new Map(), pats: new Map() };
      expandWishTemplates(expanded, pairsOf(wishMapKeys, data.wishMap), templates);
      words.addWishes(expanded.words);
    };
  } else if (code === "en") {
    // English: its plural fixer, and the wish map that lives on the record until it is expanded.
    record.post = englishPost;
    record.wishMap = pairsOf(wishMapKeys, data.wishMap);
    expandWishTemplates(record, record.wishMap, templates);
    delete record.wishMap;
  } else {
    expandWishTemplates(record, pairsOf(wishMapKeys, data.wishMap), templates);
  }
  const layers = data.layers;
  setAll(record, supplementKeys, data.supplement);
  if (data.pats.birthplace) record.pats.set("birthplace", data.pats.birthplace);
  setAll(record, layerKeys.legendPacks, layers.legendPacks);
  if (sources.courtWish !== undefined && layers.court) {
    const court = layers.court;
    if (court[0]) record.words.set(sources.courtWish, court[0]);
    (sources.courtTitles ?? []).slice(0, 5).forEach((title, i) => {
      const value = court[i + 1];
      if (value && !record.words.has(title)) record.words.set(title, value);
    });
  }
  setAll(record, famousWishKeys, data.famousWishes);
  if (data.pats.goldLv) record.pats.set("goldLv", data.pats.goldLv);
  // The About sheet's own labels, for every language that translates them.
  setAll(record, layerKeys.aboutLabels, layers.aboutLabels);
  setAll(record, layerKeys.home, layers.home);
  setAll(record, investorKeys(), layers.investor);
  setAll(record, layerKeys.batch, layers.batch);
  setAll(record, layerKeys.languageLoad, layers.languageLoad);
  return record;
}

/** The Traditional Chinese record: the converter's fixes, the legends packs, the wish pairs and corrections, the investor and the batch button. */
function buildTraditionalRecord(): LanguageRecord {
  const hant: LanguageRecord = { ready: true, words: new Map(), pats: new Map(), polish: traditionalPolish() };
  setAll(hant, layerKeys.legendPacks, traditional.layers.legendPacks);
  for (const [simplified, traditionalText] of traditional.pairs) {
    hant.words.set("「" + simplified + "」", "「" + traditionalText + "」");
  }
  for (const [simplified, traditionalText] of traditional.corrections) hant.words.set(simplified, traditionalText);
  const hantInvestor = traditional.layers.investor ?? [];
  investorKeys().forEach((key, i) => {
    const value = hantInvestor[i];
    if (!value) return;
    if (i === 0) hant.words.set(key, value);
    else hant.words.set("「" + key + "」", "「" + value + "」");
  });
  setAll(hant, layerKeys.batch, traditional.layers.batch);
  return hant;
}

let built = false;

/** Builds the language tables once at start-up; later calls do nothing. */
export function initLanguageTables(sources: TableSources = {}, choice: BuildChoice = {}): void {
  if (built) return;
  built = true;
  buildLanguageTables(sources, choice);
}

/** Which languages `buildLanguageTables` builds at once, and how. */
export interface BuildChoice {
  /** Build every language now instead of at first use (tests and benchmarks compare the two). */
  eager?: boolean;
  /**
   * Leave each record's wish sentences (several thousand, most of the English record's build) to the first lookup
   * that does not find its text otherwise (`completeWishes`): the page's start-up shows no wish.
   */
  wishesAtFirstUse?: boolean;
}

/**
 * Sets up every language record afresh from the resource and the other
 * areas' data, in the load order. English, every language's fallback, is
 * built at once; Traditional Chinese and every other full language take
 * their places in the order and are built
 * the first time it is read (the start-up's own language among them, by the
 * start-up), with the same contents.
 */
export function buildLanguageTables(sources: TableSources = {}, choice: BuildChoice = {}): void {
  translations.clear();
  const wishesAtFirstUse = choice.wishesAtFirstUse === true;
  translations.set("en", buildFullRecord("en", languageData.en!, sources, wishesAtFirstUse));
  // Traditional Chinese waits for its first reading like the full languages; its converter is built when it
  // first converts (toTraditional).
  translations.defer("zh-Hant", true, buildTraditionalRecord);
  for (const code of fullLanguageOrder) {
    if (code === "en" || !(code in languageData)) continue;
    // The data is read only when the record is built; in the page it is there once its file has been fetched.
    translations.defer(code, true, () => {
      const data = languageData[code];
      return data === undefined ? undefined : buildFullRecord(code, data, sources, wishesAtFirstUse);
    });
  }
  if (choice.eager) translations.buildAll();
}

/**
 * Adds words and templates to existing records: the one way for another
 * area (the gifts' quota line, for one) to extend the tables during its own
 * start-up. A code without a record is skipped; a language still to be
 * built gets them when it is built.
 */
export function extendTranslations(
  additions: Readonly<
    Record<string, { words?: Readonly<Record<string, string>>; pats?: Readonly<Record<string, string>> }>
  >,
): void {
  for (const [code, addition] of Object.entries(additions)) {
    // A language not built yet takes the additions right after its build, as if it had been built first.
    translations.edit(code, (record) => {
      for (const [key, value] of Object.entries(addition.words ?? {})) record.words.set(key, value);
      for (const [key, value] of Object.entries(addition.pats ?? {})) record.pats.set(key, value);
    });
  }
}
