// Latin and native-script forms of generated names. Every name is romanised
// with the map of the culture it was drawn from, since the same Chinese text
// can stand for different names in different cultures (玛丽: Mary, Marie, Mali).

import { pinyinSource } from "./data/given";
import { bynameForms, epithetNouns, epithetWholes, epithetWords, namePartLanguages } from "./data/namePartForms";
import { localizedNameCache, nameMemoryLimit, romanizedCultures, romanizedNames } from "./nameMemory";
import { nameTables } from "./nameTables";
import { toTraditional } from "./traditional";

/** Turns one name part into a form, or null when it has none. */
export type PartForm = (part: string, key: string) => string | null;

let pinyin: Map<string, string> | null = null;

/** Character → reading, from the fixed table of the Chinese name lists. */
export function pinyinTable(): ReadonlyMap<string, string> {
  if (!pinyin) {
    pinyin = new Map();
    for (const item of pinyinSource.split(" ")) {
      const at = item.indexOf("=");
      pinyin.set(item.slice(0, at), item.slice(at + 1));
    }
  }
  return pinyin;
}

/**
 * Hanyu Pinyin of a text: readings joined, an apostrophe before a reading that
 * starts with a, e or o (except the first), the first letter upper case. Null
 * for an empty text or one with a character outside the table.
 */
export function pinyinOf(text: string): string | null {
  if (text === "") return null;
  const table = pinyinTable();
  let out = "";
  for (const char of text) {
    const reading = table.get(char);
    if (reading === undefined) return null;
    if (out !== "" && /^[aeo]/.test(reading)) out += "'";
    out += reading;
  }
  return out.charAt(0).toUpperCase() + out.slice(1);
}

/** The Latin form of one name part of a culture; the rules are tried in order. */
export function romanizePart(part: string, key: string): string | null {
  const { romanizationMaps, syllableCompounds } = nameTables();
  const own = romanizationMaps.get(key);
  const direct = own?.get(part) ?? syllableCompounds.get(part);
  if (direct !== undefined) return direct;
  if (part === "本") return "ibn";
  if (part === "宾特") return "bint";
  if (part.endsWith("娃")) {
    const masculine = own?.get(part.slice(0, -1) + "夫");
    if (masculine !== undefined) return masculine + "a";
  }
  if (part.endsWith("夫娜")) {
    const masculine = own?.get(part.slice(0, -2) + "维奇");
    if (masculine !== undefined) return masculine.slice(0, -3) + "na";
  }
  for (const map of romanizationMaps.values()) {
    const form = map.get(part);
    if (form !== undefined) return form;
  }
  return pinyinOf(part);
}

/** The longest family name of the culture that the name begins with and is shorter than it; "" when none. */
export function longestFamilyPrefix(name: string, key: string): string {
  const family = nameTables().cultureNames[key]?.[2] ?? [];
  let best = "";
  for (const candidate of family) {
    if (candidate.length > best.length && candidate.length < name.length && name.startsWith(candidate)) {
      best = candidate;
    }
  }
  return best;
}

/**
 * The form of a whole name: "·" names part by part (a compound of the
 * culture's map, such as 本·哈桑, as one unit), Chinese names as family and
 * given name in pinyin, other family-first names split at their family name.
 */
export function romanizeName(name: string, key: string, part: PartForm = romanizePart, joiner = " "): string | null {
  if (name.includes("·")) {
    const map = nameTables().romanizationMaps.get(key);
    const parts = name.split("·");
    const forms: string[] = [];
    for (let i = 0; i < parts.length; i++) {
      const unit = i + 1 < parts.length ? parts[i] + "·" + parts[i + 1] : "";
      const unitForm = unit === "" ? undefined : map?.get(unit);
      let form: string | null;
      if (unitForm !== undefined) {
        form = part === romanizePart ? unitForm : (part(unit, key) ?? unitForm);
        i++;
      } else {
        form = part(parts[i]!, key);
      }
      if (form === null) return null;
      forms.push(form);
    }
    return forms.join(joiner);
  }
  if (key.startsWith("china")) {
    const family = longestFamilyPrefix(name, key) || name.charAt(0);
    const familyForm = pinyinOf(family);
    const restForm = pinyinOf(name.slice(family.length));
    if (familyForm !== null && restForm !== null) return familyForm + " " + restForm;
    return pinyinOf(name);
  }
  const family = longestFamilyPrefix(name, key);
  if (family !== "") {
    const familyForm = part(family, key);
    const restForm = familyForm === null ? null : part(name.slice(family.length), key);
    if (familyForm !== null && restForm !== null) return familyForm + joiner + restForm;
  }
  return part(name, key);
}

/**
 * Remembers a generated name's Latin form for translation. A name already
 * known keeps its first form and culture. When the remembered names reach
 * the limit they are all dropped at once (the fixed names stay).
 */
export function rememberRomanized(name: string, key: string): string {
  if (romanizedNames.has(name)) return name;
  const latin = romanizeName(name, key);
  if (latin === null) return name;
  if (romanizedCultures.size >= nameMemoryLimit) {
    for (const remembered of romanizedCultures.keys()) romanizedNames.delete(remembered);
    romanizedCultures.clear();
  }
  romanizedNames.set(name, latin);
  romanizedCultures.set(name, key);
  return name;
}

/**
 * A remembered generated name in a language's own script, or null. Japanese
 * writes names of Chinese, Korean and Japanese culture in Traditional
 * characters; five languages have a native table for one culture each.
 */
export function localizedName(name: string, language: string): string | null {
  const key = romanizedCultures.get(name);
  if (key === undefined) return null;
  if (language === "ja" && (key.startsWith("china") || key.startsWith("korea") || key.startsWith("japan"))) {
    const traditional = toTraditional(name);
    if (key !== "japan") return traditional;
    // Japanese writes the family name first, whatever order another language reads.
    const at = traditional.lastIndexOf("·");
    const ordered = at < 0 ? traditional : traditional.slice(at + 1) + traditional.slice(0, at);
    return ordered.replace(/阿(?!部)/g, "お");
  }
  const map = nameTables().nativeNameMaps.get(language)?.get(key);
  if (map === undefined) return describedName(name, key, language);
  const cacheKey = language + "|" + name;
  const cached = localizedNameCache.get(cacheKey);
  if (cached !== undefined) return cached;
  const native: PartForm = (part) => {
    const form = map.get(part);
    if (form !== undefined) return form;
    if (part.endsWith("娃")) {
      const masculine = map.get(part.slice(0, -1) + "夫");
      if (masculine !== undefined) return masculine + "а";
    }
    if (part.endsWith("夫娜")) {
      const masculine = map.get(part.slice(0, -2) + "维奇");
      if (masculine !== undefined) return masculine.slice(0, -2) + "на";
    }
    return null;
  };
  const result = romanizeName(name, key, native, language === "ko" ? "" : " ");
  if (localizedNameCache.size >= nameMemoryLimit) localizedNameCache.clear();
  localizedNameCache.set(cacheKey, result);
  return result;
}

/**
 * A name whose descriptive parts (a byname, a prehistoric epithet) are words
 * of the language, the personal names in their Latin form (in Japanese the
 * prehistoric names in katakana); null when the name has no such part or the
 * language no forms, so that it shows in its Latin form.
 */
function describedName(name: string, key: string, language: string): string | null {
  const index = namePartLanguages.indexOf(language);
  if (index < 0) return null;
  const cacheKey = language + "|" + name;
  const cached = localizedNameCache.get(cacheKey);
  if (cached !== undefined) return cached;
  let described = false;
  const form: PartForm = (part) => {
    const words = describedPart(part, index);
    if (words !== null) {
      described = true;
      return words;
    }
    const latin = romanizePart(part, key);
    return language === "ja" && key === "early" && latin !== null ? katakanaOf(latin) : latin;
  };
  const joined = romanizeName(name, key, form, language === "ja" && key === "early" ? "・" : " ");
  // Russian sets off a byname of a parent with a comma (Iltani, дочь гончара).
  const result =
    !described || joined === null ? null : language === "ru" ? joined.replace(/ (?=(сын|дочь) )/, ", ") : joined;
  if (localizedNameCache.size >= nameMemoryLimit) localizedNameCache.clear();
  localizedNameCache.set(cacheKey, result);
  return result;
}

/** A byname or a prehistoric epithet in the language of `index` (namePartLanguages), or null. */
function describedPart(part: string, index: number): string | null {
  const byname = bynameForms[part] ?? epithetWholes[part];
  if (byname) return byname[index]!;
  const word = epithetWords[part.charAt(0)]?.[index];
  const noun = epithetNouns[part.slice(1)]?.[index];
  if (part.length !== 2 || word === undefined || noun === undefined) return null;
  const language = namePartLanguages[index];
  if (language === "ja") return word + noun;
  const [nounWord = "", gender = "m"] = noun.split(" ");
  const forms = word.split("|");
  const byGender = (order: string) => forms[Math.max(0, order.indexOf(gender))]!;
  switch (language) {
    case "ru":
      return byGender("mfn") + " " + nounWord;
    case "de": {
      // A compass point or the morning makes a compound (Südwind); an adjective takes the strong ending.
      if (word.startsWith("+")) return word.slice(1) + nounWord.toLowerCase();
      return word + (gender === "m" ? "er" : gender === "f" ? "e" : "es") + " " + nounWord;
    }
    case "ar": {
      // A genitive (the north, the dawn) follows the noun without its article; an adjective takes the article with it.
      if (forms.length === 1) return nounWord + " " + word;
      const definite = (text: string) => (text.startsWith("ال") ? text : "ال" + text);
      return definite(nounWord) + " " + definite(byGender("mf"));
    }
    default: {
      if (forms.length === 1) return nounWord + " " + word;
      const adjective = byGender("mf");
      return adjective.startsWith("^") ? adjective.slice(1) + " " + nounWord : nounWord + " " + adjective;
    }
  }
}

const kana: Readonly<Record<string, string>> = {
  a: "ア",
  i: "イ",
  u: "ウ",
  e: "エ",
  o: "オ",
  ka: "カ",
  ki: "キ",
  ku: "ク",
  ke: "ケ",
  ko: "コ",
  ga: "ガ",
  gi: "ギ",
  gu: "グ",
  ge: "ゲ",
  go: "ゴ",
  sa: "サ",
  si: "シ",
  su: "ス",
  se: "セ",
  so: "ソ",
  sha: "シャ",
  shi: "シ",
  shu: "シュ",
  sho: "ショ",
  za: "ザ",
  zi: "ジ",
  zu: "ズ",
  ze: "ゼ",
  zo: "ゾ",
  ta: "タ",
  ti: "ティ",
  tu: "トゥ",
  te: "テ",
  to: "ト",
  da: "ダ",
  di: "ディ",
  du: "ドゥ",
  de: "デ",
  do: "ド",
  na: "ナ",
  ni: "ニ",
  nu: "ヌ",
  ne: "ネ",
  no: "ノ",
  ha: "ハ",
  hi: "ヒ",
  hu: "フ",
  he: "ヘ",
  ho: "ホ",
  fu: "フ",
  ba: "バ",
  bi: "ビ",
  bu: "ブ",
  be: "ベ",
  bo: "ボ",
  pa: "パ",
  pi: "ピ",
  pu: "プ",
  pe: "ペ",
  po: "ポ",
  ma: "マ",
  mi: "ミ",
  mu: "ム",
  me: "メ",
  mo: "モ",
  ya: "ヤ",
  yu: "ユ",
  yo: "ヨ",
  ra: "ラ",
  ri: "リ",
  ru: "ル",
  re: "レ",
  ro: "ロ",
  la: "ラ",
  li: "リ",
  lu: "ル",
  le: "レ",
  lo: "ロ",
  wa: "ワ",
  wi: "ウィ",
  we: "ウェ",
  kwa: "クワ",
  kwe: "クウェ",
};

/** Katakana of a prehistoric name's Latin syllables (Yani → ヤニ, Nakun → ナクン); a consonant without a vowel takes u. */
export function katakanaOf(latin: string): string {
  let out = "";
  for (const word of latin.toLowerCase().split(/[^a-z]+/)) {
    let at = 0;
    while (at < word.length) {
      const match = /^(sh|kw|[bcdfghjklmnpqrstvwxyz])?([aeiou])?/.exec(word.slice(at))!;
      const [whole, consonant = "", vowel = ""] = match;
      if (whole === "") {
        at++;
        continue;
      }
      if (vowel !== "") out += kana[consonant + vowel] ?? kana[vowel]!;
      else if (consonant === "n") out += "ン";
      else if (consonant === "m") out += "ム";
      else out += kana[consonant + "u"] ?? "";
      at += whole.length;
    }
  }
  return out;
}
