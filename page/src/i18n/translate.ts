// Translation of one Chinese source text into a language, decided afresh on
// every call: the Traditional path, generated names, then the language's
// table (exact text, quoted text, the ordered patterns, parts joined by
// " · "), then English as every other language's fallback. It never fails:
// a text nothing applies to comes back as it was.

import { wishTextEnglish } from "../figures/wishes";
import { romanizedNames } from "../people/nameMemory";
import { localizedName } from "../people/romanize";
import { toTraditional } from "../people/traditional";
import { textPatterns } from "./patterns";
import { cjkTest, completeWishes, currentLanguage, type LanguageRecord, translations } from "./records";

const partSeparator = " · ";

/**
 * What joins the parts of a card's line in a language: its table's own mark
 * (Japanese "／"), else the source's " · ". A view that writes the parts as
 * elements of their own puts this between them; a line written as one text
 * gets it from `translate`.
 */
export function cardPartSeparator(language: string = currentLanguage): string {
  if (language === "zh" || language === "zh-Hant") return partSeparator;
  return translations.get(language)?.separator ?? partSeparator;
}
const groupedNumber = /^\d{1,3}(?:,\d{3})+$/;
const digitsAndCommas = /^[\d,]+$/;
const plainDecimal = /^\d+\.\d+$/;
/** A year before the common era as the game's views write it in a sentence ("要到 -3000 年前后"). */
const negativeYear = /^-\d+$/;

const numberFormats = new Map<string, Intl.NumberFormat>();

/**
 * The locale the number formats are asked for: the language with Western
 * digits, which every language of the game writes (Arabic included, whose
 * locale data may default to Arabic-Indic digits in one engine and not in
 * another), so counts agree with serials, codes and scores shown as they are.
 */
function numberLocale(language: string): string {
  return language + "-u-nu-latn";
}

/** A whole number in the language's own digit grouping (the platform's locale data). */
export function formatNumber(value: number, language: string): string {
  let format = numberFormats.get(language);
  if (!format) {
    try {
      format = new Intl.NumberFormat(numberLocale(language));
    } catch {
      format = new Intl.NumberFormat("en");
    }
    numberFormats.set(language, format);
  }
  return format.format(value);
}

const decimalFormats = new Map<string, Intl.NumberFormat>();

/**
 * A decimal such as "99.50" with the language's own decimal mark and the same
 * number of decimals (Spanish and German 99,50; English keeps 99.50).
 */
export function formatDecimal(text: string, language: string): string {
  const decimals = text.length - text.indexOf(".") - 1;
  const key = language + ":" + decimals;
  let format = decimalFormats.get(key);
  if (!format) {
    const options = { minimumFractionDigits: decimals, maximumFractionDigits: decimals, useGrouping: false };
    try {
      format = new Intl.NumberFormat(numberLocale(language), options);
    } catch {
      format = new Intl.NumberFormat("en", options);
    }
    decimalFormats.set(key, format);
  }
  return format.format(Number(text));
}

const percentSamples = new Map<string, string>();

/**
 * A percentage such as "76.6338" (without its sign) as the language writes
 * one: its decimal mark, and its sign where and how the language puts it
 * ("76.6338%", "76,6338 %", "%76,6338").
 */
export function formatPercent(text: string, language: string): string {
  let sample = percentSamples.get(language);
  if (sample === undefined) {
    try {
      sample = new Intl.NumberFormat(numberLocale(language), { style: "percent", useGrouping: false }).format(1);
    } catch {
      sample = "100%";
    }
    percentSamples.set(language, sample);
  }
  const number = language === "zh" || language === "zh-Hant" ? text : formatDecimal(text, language);
  return sample.replace(/\p{Nd}+/u, () => number);
}

/**
 * One text in the language. `count` is the number shown just before the text
 * in its own element (a card's "<strong>1</strong>岁"): a value or template
 * chooses its form by it with "{0:…|…}" ("1 an", "2 ans"), and takes the
 * plural form, or "other", without it.
 */
export function translate(text: string, language: string = currentLanguage, context?: string, count?: string): string {
  if (language === "zh" || text === "" || !cjkTest(text)) return text;
  if (language === "zh-Hant") {
    const record = translations.get("zh-Hant");
    const own = record?.words.get(text);
    if (own !== undefined) return own;
    const converted = toTraditional(text);
    return record?.polish ? record.polish(converted) : converted;
  }
  const core = text.trim();
  let result: string | null;
  const latin = romanizedNames.get(core);
  if (latin !== undefined) {
    result = localizedName(core, language) ?? latin;
  } else {
    result = lookupTranslation(language, core, context, count);
    if (result === null && language !== "en") result = lookupTranslation("en", core, context, count);
    if (result === null) return text;
    const post = translations.get(language)?.post;
    if (post) result = post(result);
  }
  if (core === text) return result;
  const lead = text.length - text.trimStart().length;
  return text.slice(0, lead) + result + text.slice(lead + core.length);
}

/**
 * The language's text for `text`, or null. A `context` ("role", "talent")
 * names where the text shows: a key that means something else there (苏丹 as
 * a sultan, not the Sudan) reads from the language's table for that context
 * first; the context also reaches the groups of a pattern.
 */
export function lookupTranslation(language: string, text: string, context?: string, count?: string): string | null {
  const record = translations.get(language);
  if (!record) return null;
  const inContext = context === undefined ? undefined : record.contexts?.get(context)?.get(text);
  if (inContext !== undefined) return inContext;
  const exact = record.words.get(text);
  if (exact !== undefined) return exact.includes("{0:") ? choosePluralForms(exact, [count ?? ""], language) : exact;

  if (text.startsWith("「") && text.endsWith("」") && text.length >= 2) {
    const inner = text.slice(1, -1);
    const inside =
      (language === "en" ? wishTextEnglish.get(inner) : undefined) ??
      record.words.get(inner) ??
      (completeWishes(record) ? record.words.get(inner) : undefined);
    const quote = record.pats.get("quote");
    if (inside === undefined || inside === "" || inside === inner || typeof quote !== "string") return null;
    return fillTemplate(quote, [text, inside], language, false);
  }

  for (const [key, expression] of textPatterns) {
    const match = expression.exec(text);
    if (!match) continue;
    const template = record.pats.get(key);
    if (template === undefined) continue;
    if (typeof template === "string") {
      // Group 0 of a choice is the count shown before the text, never the matched text itself.
      const groups = count === undefined ? [undefined, ...match.slice(1)] : [count, ...match.slice(1)];
      return fillTemplate(template, groups, language, true, context);
    }
    const args: (string | undefined)[] = [];
    for (let i = 1; i < match.length; i++) {
      const group = match[i];
      if (group === undefined) args.push(undefined);
      else if (cjkTest(group)) args.push(translate(group, language, context));
      else if (digitsAndCommas.test(group)) args.push(group.replace(/,/g, ""));
      else args.push(group);
    }
    return template(...args);
  }

  if (text.includes(partSeparator)) {
    // A card's line names the sex before the role ("… · 女 · 农民"): the parts after it are read as
    // roles, and after "女" in the language's feminine form where it has one. The parts are joined
    // again with the language's own mark.
    let sex = "";
    return text
      .split(partSeparator)
      .map((part) => {
        const core = part.trim();
        const own = sex === "女" ? record.feminine?.get(core) : undefined;
        const partContext = sex === "" ? context : "role";
        if (core === "女" || core === "男") sex = core;
        return own === undefined ? translate(part, language, partContext) : part.replace(core, () => own);
      })
      .join(record.separator ?? partSeparator);
  }
  // No wish sentence matches a pattern or holds the parts' separator (checked by a test), so a record whose wish
  // sentences wait for their first use expands them only here, and finds the same text as a built table.
  if (completeWishes(record)) return lookupTranslation(language, text, context, count);
  return null;
}

const pluralRules = new Map<string, Intl.PluralRules>();
const pluralChoice = /\{([0-9]):([^{}]*\|[^{}]*)\}/g;
/** A form named by its plural category ("few=карты") or by an exact count, which comes first ("0=cartas"). */
const namedForm = /^(zero|one|two|few|many|other|\d+)=/;

/** "one" or another category of the language's plural rules (the platform's locale data). */
function pluralCategory(value: number, language: string): string {
  let rules = pluralRules.get(language);
  if (!rules) {
    try {
      rules = new Intl.PluralRules(language);
    } catch {
      rules = new Intl.PluralRules("en");
    }
    pluralRules.set(language, rules);
  }
  return rules.select(value);
}

/**
 * A template's plural choices. "{n:singular|plural}": the singular form when
 * group n is a count that the language's plural rules call "one" (Spanish 1,
 * French 0 and 1), else the plural form; this is how languages other than
 * English write "1 carta" and "2 cartas" with one template. A language with
 * more forms names each by its category, "{n:one=карта|few=карты|many=карт|other=карты}",
 * and a category without a form takes "other"; a form named by a count wins for
 * that count ("{1:0=cartas|one=carta|other=cartas}", where the language's rules
 * call 0 singular but players write it plural). A group that is no count takes
 * the plural form, or "other".
 */
function choosePluralForms(template: string, groups: ArrayLike<string | undefined>, language: string): string {
  return template.replace(pluralChoice, (choice, digit: string, body: string) => {
    const group = (groups[Number(digit)] ?? "").replace(/,/g, "");
    const category = /^\d+$/.test(group) ? pluralCategory(Number(group), language) : "other";
    const forms = body.split("|");
    if (forms.every((form) => namedForm.test(form))) {
      const named = new Map(forms.map((form) => [form.slice(0, form.indexOf("=")), form.slice(form.indexOf("=") + 1)]));
      const exact = /^\d+$/.test(group) ? named.get(String(Number(group))) : undefined;
      return exact ?? named.get(category) ?? named.get("other") ?? "";
    }
    if (forms.length !== 2) return choice;
    return category === "one" ? forms[0]! : forms[1]!;
  });
}

/** Languages written right to left: a slot's value is isolated in their sentences, and their page is mirrored. */
const rightToLeft: ReadonlySet<string> = new Set(["ar"]);

/** The page's writing direction in a language. */
export function pageDirection(language: string): "rtl" | "ltr" {
  return rightToLeft.has(language) ? "rtl" : "ltr";
}

/** The scripts written right to left: Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms. */
const rightToLeftLetter = /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc]/;

/**
 * The direction a name reads in, whatever the page's: right to left when it holds a letter of a right-to-left
 * script (an Arabic name, or a Latin given name with an Arabic byname, which reads as an Arabic phrase), else left
 * to right. The first letter alone would set "Ur-Ningal من سيبار" left to right, its byname before its name for a
 * reader of Arabic.
 */
export function nameDirection(name: string): "rtl" | "ltr" {
  return rightToLeftLetter.test(name) ? "rtl" : "ltr";
}

/**
 * Puts the groups into the $1..$9 slots in one pass, so that a "$" inside a
 * translated text or a typed name is never read as a slot. With `convert`,
 * Chinese groups are translated and comma-grouped numbers re-grouped for the
 * language; the quote template takes its one text as it is.
 */
function fillTemplate(
  template: string,
  groups: ArrayLike<string | undefined>,
  language: string,
  convert: boolean,
  context?: string,
): string {
  if (convert && template.includes("{")) template = choosePluralForms(template, groups, language);
  // In a right-to-left sentence each slot's value (a number, a Latin name) keeps its own direction
  // between first-strong and pop isolates, so "3 SR" or "Ada Lovelace" is never reordered around it.
  const isolate = rightToLeft.has(language);
  return template.replace(/\$([1-9])/g, (_slot, digit: string, offset: number) => {
    const value = slotValue(groups[Number(digit)] ?? "", template, offset, language, convert, context);
    return isolate && value !== "" ? "\u2068" + value + "\u2069" : value;
  });
}

/** One group as its slot at `offset` of the template shows it. */
function slotValue(
  group: string,
  template: string,
  offset: number,
  language: string,
  convert: boolean,
  context?: string,
): string {
  if (!convert) return group;
  // A negative year is the language's own year before the common era ("3000 BC"), never a
  // minus. Its last character is not written twice where the template goes on with the same
  // one: an abbreviation's point that also ends the sentence ("… 3000 a. C." before the
  // template's "."), or the year's counter ("紀元前3000年" before the template's "年頃").
  if (negativeYear.test(group)) {
    const year = translate("公元前" + group.slice(1) + "年", language);
    const last = year.charAt(year.length - 1);
    return last !== "" && template.charAt(offset + 2) === last ? year.slice(0, -1) : year;
  }
  if (cjkTest(group)) return translate(group, language, context);
  if (groupedNumber.test(group)) return formatNumber(Number(group.replace(/,/g, "")), language);
  if (plainDecimal.test(group)) return formatDecimal(group, language);
  return group;
}

const pluralWords: Readonly<Record<string, string>> = {
  cards: "card",
  packs: "pack",
  Packs: "Pack",
  times: "time",
  friends: "friend",
  trophies: "trophy",
  levels: "level",
  talents: "talent",
  gifts: "gift",
  namesakes: "namesake",
  lives: "life",
};

/**
 * The English plural fixer: "1 cards" → "1 card", "1 people" → "1 person",
 * also with one qualifying word between ("1 SR cards", "1 past lives",
 * "1 ten-card packs"). A 1 counts only at the start or after a character that
 * is no digit, full stop or comma, so 11 cards and 2,1 cards stay as they are.
 */
export function englishPost(text: string): string {
  if (!text.includes("1 ")) return text;
  return text
    .replace(
      /(^|[^\d.,])1 ((?:N|R|SR|SSR|UR|past|ten-card|Gold) )?(cards|packs|Packs|times|friends|trophies|levels|talents|gifts|namesakes|lives)\b/g,
      (_match, lead: string, qualifier: string | undefined, word: string) =>
        lead + "1 " + (qualifier ?? "") + pluralWords[word],
    )
    .replace(/(^|[^\d.,])1 people\b/g, (_match, lead: string) => lead + "1 person");
}

/** A registered wish template and its filler lists, as the person generator lists them. */
export type WishTemplate = readonly [template: string, fillers: readonly string[]];

const numberedSlot = /\{\d\}/;

/**
 * Writes every sentence a wish template can make into the language's words,
 * paired position by position with the translated template and lists. An
 * entry whose translation is missing, or whose lists or slots do not line up
 * with the Chinese ones, is skipped whole rather than expanded with holes.
 * Returns the number of sentences written.
 */
export function translateWishTemplates(
  language: string,
  wishMap: ReadonlyMap<string, string>,
  templates: readonly WishTemplate[],
): number {
  const record = translations.get(language);
  return record ? expandWishTemplates(record, wishMap, templates) : 0;
}

/**
 * The Chinese side of one wish template's expansion, the same for every
 * language: each sentence in walk order (the first list outermost) and, for
 * each, the alternative it took from every list.
 */
interface ChineseSentences {
  sentences: string[];
  /** sentences.length × lists entries: the alternative chosen from list k for sentence s at [s × lists + k]. */
  choices: Uint16Array;
}

const chineseSides = new WeakMap<WishTemplate, ChineseSentences>();

function chineseSentences(entry: WishTemplate, chinese: readonly (readonly string[])[]): ChineseSentences {
  const known = chineseSides.get(entry);
  if (known) return known;
  const lists = chinese.length;
  const sentences: string[] = [];
  const chosen: number[] = [];
  const path = new Array<number>(lists).fill(0);
  const walk = (depth: number, sentence: string): void => {
    if (depth === lists) {
      sentences.push(sentence);
      for (const choice of path) chosen.push(choice);
      return;
    }
    const alternatives = chinese[depth]!;
    const slot = sentence.indexOf("{}");
    for (let i = 0; i < alternatives.length; i++) {
      path[depth] = i;
      walk(depth + 1, slot < 0 ? sentence : sentence.slice(0, slot) + alternatives[i] + sentence.slice(slot + 2));
    }
  };
  walk(0, entry[0]);
  const side = { sentences, choices: Uint16Array.from(chosen) };
  chineseSides.set(entry, side);
  return side;
}

/**
 * `translateWishTemplates` into a given record (one being built, before it
 * joins the tables). The Chinese sentences are made once for all languages;
 * each language only puts its own alternatives into its template's slots.
 */
export function expandWishTemplates(
  record: LanguageRecord,
  wishMap: ReadonlyMap<string, string>,
  templates: readonly WishTemplate[],
): number {
  let written = 0;
  const words = record.words;
  for (const entry of templates) {
    const [template, fillers] = entry;
    const translated = wishMap.get(template);
    if (translated === undefined || translated === "" || template === "{}") continue;
    const chinese = fillers.map((list) => list.split("/"));
    const lists: string[][] = [];
    for (let k = 0; k < fillers.length; k++) {
      const list = wishMap.get(fillers[k]!);
      if (list === undefined) break;
      const parts = list.split("/");
      if (parts.length !== chinese[k]!.length) break;
      lists.push(parts);
    }
    if (lists.length !== fillers.length) continue;
    const numbered = numberedSlot.test(translated);
    const pieces = numbered ? translated.split(/\{(\d)\}/) : translated.split("{}");
    if (!slotsFit(pieces, numbered, lists.length)) continue;
    // The template as its texts between slots, and the list each slot takes.
    const texts = numbered ? pieces.filter((_, p) => p % 2 === 0) : pieces;
    const slots = numbered ? pieces.filter((_, p) => p % 2 === 1).map(Number) : lists.map((_, k) => k);
    const { sentences, choices } = chineseSentences(entry, chinese);
    const width = lists.length;
    for (let s = 0; s < sentences.length; s++) {
      let out = texts[0]!;
      for (let j = 0; j < slots.length; j++) {
        const list = slots[j]!;
        out += lists[list]![choices[s * width + list]!]! + texts[j + 1]!;
      }
      words.set(sentences[s]!, out);
      written++;
    }
  }
  return written;
}

/** True when every slot of the split translated template names one of the lists. */
function slotsFit(pieces: readonly string[], numbered: boolean, lists: number): boolean {
  if (!numbered) return pieces.length - 1 === lists;
  for (let p = 1; p < pieces.length; p += 2) if (Number(pieces[p]) >= lists) return false;
  return true;
}

export type { LanguageRecord };
