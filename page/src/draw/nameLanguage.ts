// Which cultures could carry a typed name: the namesake pack looks for a
// person of those cultures. The name's script decides first; a name in
// Chinese characters goes by the culture name lists, and a name in Latin
// letters by its language, guessed from its letters, its tokens (the common
// names of 21 languages), their endings and the browser's language.

import { cultureNames } from "../people/nameTables";

/** A name language's culture keys. */
export const languageProfiles: Readonly<Record<string, readonly string[]>> = Object.freeze({
  en: ["british", "north"],
  es: ["iberian", "spanish"],
  pt: ["brazil"],
  fr: ["french"],
  it: ["italian"],
  de: ["europe"],
  ru: ["russian"],
  tr: ["turkish"],
  vi: ["vietnam"],
  th: ["thai"],
  tl: ["filipino"],
  id: ["indoModern", "southeast"],
  ko: ["korea"],
  ja: ["japan"],
  zh: ["chinaEarly", "chinaImperial", "chinaModern"],
  ar: ["west"],
  fa: ["persian", "iran"],
  hi: ["india", "tamil"],
  ur: ["southasiaMuslim"],
  ea: ["eastafrica", "swahili"],
  wa: ["africa"],
});

/** The name languages in table order. */
export const nameLanguages: readonly string[] = Object.freeze(Object.keys(languageProfiles));

export const chineseProfiles: readonly string[] = Object.freeze(["chinaEarly", "chinaImperial", "chinaModern"]);

/** Letters that hint at a language, tested in this order; each rule whose letters occur adds its weight. */
export const diacriticRules: readonly (readonly [RegExp, string, number])[] = Object.freeze([
  [/ñ/u, "es", 2.5],
  [/[ãõ]/u, "pt", 3],
  [/ç/u, "pt", 0.8],
  [/ç/u, "fr", 0.8],
  [/ç/u, "tr", 0.6],
  [/[ğşı]/u, "tr", 4],
  [/[äöüß]/u, "de", 1.6],
  [/[öü]/u, "tr", 0.8],
  [/[éèêëàâîôûùœ]/u, "fr", 1.6],
  [/[ìòù]/u, "it", 1.2],
  [/[ąęłżźśćń]/u, "de", 3],
  [/[őű]/u, "de", 3],
  [/[åæø]/u, "de", 3],
  [/[ăâđêôơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ]/u, "vi", 5],
] as const);

/** [suffix, language, weight], in this order. */
export const nameSuffixRules: readonly (readonly [string, string, number])[] = Object.freeze(
  (
    "son en 1.2;ton en 0.8;ford en 1;ley en 1;worth en 1.4;field en 1;ez es 1.6;az es 0.8;ero es 0.8;" +
    "inho pt 1.6;eira pt 1.4;ao pt 1.2;oes pt 1.2;eau fr 1.6;eux fr 1.6;ier fr 1.2;ault fr 1.6;ette fr 1.4;" +
    "ini it 1.6;etti it 1.6;ucci it 1.8;elli it 1.6;one it 0.8;ino it 0.8;ese it 1;mann de 1.6;berg de 1.2;" +
    "stein de 1.4;ski de 1.4;wicz de 1.8;sson de 1.6;sen de 1.2;escu de 1.8;ovic de 1.6;ic de 0.6;ova ru 1.6;" +
    "ov ru 1.6;ev ru 1.4;eva ru 1.4;in ru 0.5;enko ru 1.6;sky ru 1;oglu tr 2;kaya tr 1.4;chai th 1.6;" +
    "porn th 1.6;sak th 1.2;wong th 0.8;akorn th 1.6;moto ja 1.6;mura ja 1.6;yama ja 1.6;kawa ja 1.6;" +
    "shi ja 0.8;ko ja 0.6;ro ja 0.6;ta ja 0.3;adeh fa 1.6;ian fa 0.6;pour fa 1.6;ullah ur 1.4;uddin ur 1.6;" +
    "ani hi 0.6;esh hi 1.2;endra hi 1.6;ajan hi 1;oye wa 1.2;wu wa 1.2;enge ea 0.8"
  )
    .split(";")
    .map((rule) => {
      const [suffix, language, weight] = rule.split(" ") as [string, string, string];
      return [suffix, language, Number(weight)] as const;
    }),
);

/** Browser language code → name language. */
export const browserLanguageMap: Readonly<Record<string, string>> = Object.freeze({
  en: "en",
  es: "es",
  pt: "pt",
  fr: "fr",
  it: "it",
  de: "de",
  nl: "de",
  pl: "de",
  sv: "de",
  da: "de",
  nb: "de",
  fi: "de",
  cs: "de",
  hu: "de",
  ro: "de",
  ru: "ru",
  uk: "ru",
  tr: "tr",
  vi: "vi",
  th: "th",
  tl: "tl",
  fil: "tl",
  id: "id",
  ms: "id",
  ko: "ko",
  ja: "ja",
  zh: "zh",
  ar: "ar",
  fa: "fa",
  hi: "hi",
  ur: "ur",
  bn: "hi",
  sw: "ea",
  am: "ea",
  yo: "wa",
  ig: "wa",
  ha: "wa",
});

const pinyinSyllable =
  /^(?:zh|ch|sh|[bpmfdtnlgkhjqxrzcsyw])?(?:iang|iong|uang|ueng|iao|ian|uai|uan|ang|eng|ong|ia|ie|iu|in|ing|ua|uo|ui|un|ve|van|vn|er|ai|ei|ao|ou|an|en|i|u|v|a|o|e)+$/;

/** The browser's languages: its preferred list and its interface language. */
export interface BrowserLanguages {
  preferred: readonly string[];
  interface: string;
}

/** The browser's languages as the page sees them (none outside a browser). */
export function browserLanguages(): BrowserLanguages {
  const nav = (globalThis as { navigator?: { languages?: readonly string[]; language?: string } }).navigator;
  return { preferred: nav?.languages ?? [], interface: nav?.language ?? "" };
}

let nameLists: Readonly<Record<string, string>> = {};
let tokenLanguages: Map<string, string[]> | null = null;

/** Name → the languages (in table order) whose common-name list holds it; built at its first use. */
export function nameTokenLanguages(): ReadonlyMap<string, readonly string[]> {
  if (tokenLanguages === null) {
    const table = new Map<string, string[]>();
    for (const language of nameLanguages) {
      for (const name of new Set((nameLists[language] ?? "").split(" "))) {
        if (name === "") continue;
        const languages = table.get(name);
        if (languages) languages.push(language);
        else table.set(name, [language]);
      }
    }
    tokenLanguages = table;
  }
  return tokenLanguages;
}

/**
 * Takes each language's space-separated list of common names (start-up,
 * after the state). The token table is built from them at the first name
 * that needs it, so the page's start-up pays nothing for it.
 */
export function initNameLanguages(lists: Readonly<Record<string, string>>): void {
  nameLists = lists;
  tokenLanguages = null;
}

/** Latin text reduced to plain letters: accents dropped, ß ss, đ d, ı i, ł l, lower case. */
export function foldLatinName(text: string): string {
  return text
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/ß/g, "ss")
    .replace(/[đĐ]/g, "d")
    .replace(/ı/g, "i")
    .replace(/[łŁ]/g, "l")
    .toLowerCase();
}

/** The language of a name in Latin letters: one of the 21 name languages, "en" when nothing speaks for one. */
export function nameLanguage(name: string, browser: BrowserLanguages = browserLanguages()): string {
  const scores = new Map<string, number>();
  const add = (language: string, weight: number) => scores.set(language, (scores.get(language) ?? 0) + weight);
  const lower = name.toLowerCase();
  for (const [letters, language, weight] of diacriticRules) if (letters.test(lower)) add(language, weight);
  const tokens = foldLatinName(name)
    .split(/[^a-z]+/)
    .filter((token) => token !== "");
  const table = nameTokenLanguages();
  tokens.forEach((token, i) => {
    const known = table.get(token);
    if (known) {
      for (const language of known) add(language, 3 / known.length);
    } else {
      let best: readonly [string, string, number] | null = null;
      for (const rule of nameSuffixRules) {
        if (
          token.length > rule[0].length + 1 &&
          token.endsWith(rule[0]) &&
          (!best || rule[0].length > best[0].length)
        ) {
          best = rule;
        }
      }
      if (best) add(best[1], best[2]);
    }
    if (i === 0 && tokens.length >= 2) {
      for (const language of table.get(token + tokens[1]) ?? []) add(language, 1);
    }
  });
  if (tokens.length > 0 && tokens.every((token) => token.length <= 12 && pinyinSyllable.test(token))) add("zh", 1.2);
  const first = (browser.preferred[0] ?? browser.interface ?? "").toLowerCase();
  const code = first.startsWith("fil") ? "fil" : first.slice(0, 2);
  const selected = Object.hasOwn(browserLanguageMap, code) ? browserLanguageMap[code] : undefined;
  if (selected) add(selected, 0.7);
  let top: string | null = null;
  let topScore = -Infinity;
  for (const [language, score] of scores) {
    if (score > topScore) {
      top = language;
      topScore = score;
    }
  }
  if (top === null || (topScore <= 0.7 && !selected)) return "en";
  return top;
}

function inRanges(code: number, ranges: readonly (readonly [number, number])[]): boolean {
  return ranges.some(([lo, hi]) => code >= lo && code <= hi);
}

function holds(name: string, ranges: readonly (readonly [number, number])[]): boolean {
  for (const char of name) if (inRanges(char.codePointAt(0)!, ranges)) return true;
  return false;
}

/** Script rules in order: the first whose characters occur in the name decides. */
const scriptRules: readonly (readonly [readonly (readonly [number, number])[], readonly string[]])[] = [
  [[[0x3040, 0x30ff]], ["japan"]],
  [
    [
      [0xac00, 0xd7af],
      [0x1100, 0x11ff],
      [0x3130, 0x318f],
    ],
    ["korea"],
  ],
  [[[0x0b80, 0x0bff]], ["tamil"]],
  [[[0x0980, 0x09ff]], ["india", "southasiaMuslim"]],
  [
    [
      [0x0900, 0x097f],
      [0x0a00, 0x0b7f],
      [0x0c00, 0x0dff],
    ],
    ["india", "tamil"],
  ],
  [[[0x0e00, 0x0e7f]], ["thai"]],
  [
    [
      [0x0e80, 0x0eff],
      [0x1000, 0x109f],
      [0x1780, 0x17ff],
    ],
    ["southeast"],
  ],
  [[[0x0590, 0x05ff]], ["west", "westAncient"]],
];

const urduLetters = [0x0679, 0x0688, 0x0691, 0x06ba, 0x06be, 0x06c1, 0x06d2];
const persianLetters = [0x067e, 0x0686, 0x0698, 0x06af, 0x06cc, 0x06a9];
const cjkRanges: readonly (readonly [number, number])[] = [
  [0x4e00, 0x9fff],
  [0x3400, 0x4dbf],
];

function holdsAny(name: string, codes: readonly number[]): boolean {
  for (const char of name) if (codes.includes(char.codePointAt(0)!)) return true;
  return false;
}

/** The culture keys whose persons could carry the name. */
export function nameProfiles(name: string, browser: BrowserLanguages = browserLanguages()): string[] {
  for (const [ranges, profiles] of scriptRules) if (holds(name, ranges)) return [...profiles];
  if (holdsAny(name, urduLetters)) return ["southasiaMuslim"];
  if (
    holds(name, [
      [0x0600, 0x06ff],
      [0x0750, 0x077f],
    ])
  ) {
    return holdsAny(name, persianLetters) ? ["persian", "iran"] : ["west"];
  }
  if (holds(name, [[0x0370, 0x03ff]])) return ["mediterranean", "europe"];
  if (holds(name, [[0x0400, 0x04ff]])) return ["russian"];
  if (holds(name, [[0x1200, 0x137f]])) return ["eastafrica"];
  if (holds(name, cjkRanges)) return chineseNameProfiles(name, browser);
  if (/[a-z]/i.test(name)) return [...languageProfiles[nameLanguage(name, browser)]!];
  return [...chineseProfiles];
}

/** A culture's given names (male and female) and family names as sets. */
export function cultureNameSets(key: string): { given: Set<string>; family: Set<string> } {
  const [male, female, family] = cultureNames()[key]!;
  return { given: new Set([...male, ...female]), family: new Set(family) };
}

function chineseNameProfiles(name: string, browser: BrowserLanguages): string[] {
  const parts = name.split(/[·•・.\s]+/u).filter((part) => part !== "");
  const cultures = cultureNames();
  if (parts.length > 1) {
    let best = 0;
    let keys: string[] = [];
    for (const key of Object.keys(cultures)) {
      if (key === "early") continue;
      const { given, family } = cultureNameSets(key);
      const count = parts.filter((part) => given.has(part) || family.has(part)).length;
      if (count > best) {
        best = count;
        keys = [key];
      } else if (count === best && count > 0) keys.push(key);
    }
    return best > 0 ? keys : ["british", "north", "europe"];
  }
  const chars = [...name];
  for (const key of ["korea", "vietnam", "japan"]) {
    const { given, family } = cultureNameSets(key);
    for (let s = 1; s < chars.length; s++) {
      if (family.has(chars.slice(0, s).join("")) && given.has(chars.slice(s).join(""))) return [key];
    }
  }
  const language = browser.interface.toLowerCase();
  if (language.startsWith("ja")) {
    const chinese = chineseProfiles.some((key) => [...cultureNameSets(key).family].some((f) => name.startsWith(f)));
    if (!chinese) return ["japan"];
  } else if (language.startsWith("ko")) return ["korea"];
  return [...chineseProfiles];
}
