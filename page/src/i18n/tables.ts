// Builds the language tables once at start-up, in a fixed order: English (the
// fallback of every language) with its wish expansion, the Traditional
// converter, the Traditional record, every other full language with its own
// expansion, then the later layers. The data is the resource under
// data/i18n/ (keys stored once, values lined up per language); the few
// entries that other areas own (wish sentences, a court wish, the last
// card's wishes) are derived here from their data.

import { languageData, traditional } from "../../data/i18n/index";
import { coreKeys, famousWishKeys, layerKeys, supplementKeys, wishMapKeys } from "../../data/i18n/keys";
import type { LanguageData, LayerValues } from "../../data/i18n/types";
import { lastCardNumber } from "../figures/numbers";
import { authoredProfileOf } from "../figures/profiles";
import { type LanguageRecord, type Template, translations } from "./records";
import { initTraditional } from "./traditional";
import { englishPost, formatDecimal, formatNumber, translateWishTemplates, type WishTemplate } from "./translate";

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

/** The order in which the later layers visit the full languages. */
export const layerLanguageOrder: readonly string[] = [
  "en",
  "ja",
  "ko",
  "es",
  "pt",
  "fr",
  "de",
  "it",
  "ru",
  "id",
  "tr",
  "vi",
  "th",
  "hi",
  "ar",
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
    const month = (m: string | undefined) => dates.months[Number(m) - 1] ?? m ?? "";
    const date = (text: string) => (year?: string, m?: string, day?: string) =>
      fillNamed(text, { year: year ?? "", month: month(m), day: day ?? "" });
    list.push(
      ["bornDBC", date(dates.bornDBC)],
      ["bornD", date(dates.bornD)],
      ["bornMBC", date(dates.bornMBC)],
      ["bornM", date(dates.bornM)],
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
  if (data.feminine) record.feminine = new Map(Object.entries(data.feminine));
  return record;
}

function investorKeys(): string[] {
  const wishes = authoredProfileOf(lastCardNumber)?.[3] ?? [];
  return [...layerKeys.investor, ...wishes.map((wish) => wish[1])];
}

function eachLayerLanguage(visit: (record: LanguageRecord, layers: LayerValues, data: LanguageData) => void): void {
  for (const code of layerLanguageOrder) {
    const record = translations.get(code);
    const data = languageData[code];
    if (record && data) visit(record, data.layers, data);
  }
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

let built = false;

/** Builds every language record once at start-up; later calls do nothing. */
export function initLanguageTables(sources: TableSources = {}): void {
  if (built) return;
  built = true;
  buildLanguageTables(sources);
}

/** Builds every language record afresh from the resource and the other areas' data, in the load order. */
export function buildLanguageTables(sources: TableSources = {}): void {
  translations.clear();
  const templates = sources.wishTemplates ?? [];

  // English: the core words, its templates and plural fixer, then its wish expansion.
  const englishData = languageData.en!;
  const english = newRecord("en", englishData);
  english.post = englishPost;
  english.wishMap = pairsOf(wishMapKeys, englishData.wishMap);
  translations.set("en", english);
  translateWishTemplates("en", english.wishMap, templates);
  delete english.wishMap;

  initTraditional();
  const hant: LanguageRecord = { ready: true, words: new Map(), pats: new Map(), polish: traditionalPolish() };
  translations.set("zh-Hant", hant);

  for (const code of fullLanguageOrder) {
    const data = languageData[code];
    if (code === "en" || !data) continue;
    translations.set(code, newRecord(code, data));
    translateWishTemplates(code, pairsOf(wishMapKeys, data.wishMap), templates);
  }

  eachLayerLanguage((record, _layers, data) => setAll(record, supplementKeys, data.supplement));
  eachLayerLanguage((record, _layers, data) => {
    if (data.pats.birthplace) record.pats.set("birthplace", data.pats.birthplace);
  });
  eachLayerLanguage((record, layers) => setAll(record, layerKeys.legendPacks, layers.legendPacks));
  setAll(hant, layerKeys.legendPacks, traditional.layers.legendPacks);

  if (sources.courtWish !== undefined) {
    const titles = (sources.courtTitles ?? []).slice(0, 5);
    eachLayerLanguage((record, layers) => {
      const court = layers.court;
      if (!court) return;
      if (court[0]) record.words.set(sources.courtWish!, court[0]);
      titles.forEach((title, i) => {
        const value = court[i + 1];
        if (value && !record.words.has(title)) record.words.set(title, value);
      });
    });
  }

  eachLayerLanguage((record, _layers, data) => setAll(record, famousWishKeys, data.famousWishes));
  for (const [simplified, traditionalText] of traditional.pairs) {
    hant.words.set("「" + simplified + "」", "「" + traditionalText + "」");
  }
  for (const [simplified, traditionalText] of traditional.corrections) hant.words.set(simplified, traditionalText);
  eachLayerLanguage((record, _layers, data) => {
    if (data.pats.goldLv) record.pats.set("goldLv", data.pats.goldLv);
  });
  // The About sheet's own labels: English first, then every language that translates them.
  eachLayerLanguage((record, layers) => setAll(record, layerKeys.aboutLabels, layers.aboutLabels));
  eachLayerLanguage((record, layers) => setAll(record, layerKeys.home, layers.home));

  const investor = investorKeys();
  eachLayerLanguage((record, layers) => setAll(record, investor, layers.investor));
  const hantInvestor = traditional.layers.investor ?? [];
  investor.forEach((key, i) => {
    const value = hantInvestor[i];
    if (!value) return;
    if (i === 0) hant.words.set(key, value);
    else hant.words.set("「" + key + "」", "「" + value + "」");
  });

  eachLayerLanguage((record, layers) => setAll(record, layerKeys.batch, layers.batch));
  setAll(hant, layerKeys.batch, traditional.layers.batch);
}

/**
 * Adds words and templates to existing records: the one way for another
 * area (the gifts' quota line, for one) to extend the tables during its own
 * start-up. A code without a record is skipped.
 */
export function extendTranslations(
  additions: Readonly<
    Record<string, { words?: Readonly<Record<string, string>>; pats?: Readonly<Record<string, string>> }>
  >,
): void {
  for (const [code, addition] of Object.entries(additions)) {
    const record = translations.get(code);
    if (!record) continue;
    for (const [key, value] of Object.entries(addition.words ?? {})) record.words.set(key, value);
    for (const [key, value] of Object.entries(addition.pats ?? {})) record.pats.set(key, value);
  }
}
