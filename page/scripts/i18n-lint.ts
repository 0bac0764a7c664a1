// The rules of the translation resource, checked by the resource test (and
// usable on a translator's file before it lands): every value list as long as
// its key list, no empty value, no CJK character in a language written
// without one, templates that use only the slots their pattern captures, and
// wish lists with exactly as many alternatives as the Chinese ones.

import * as keys from "../data/i18n/keys";
import type { LanguageData } from "../data/i18n/types";
import { textPatterns } from "../src/i18n/patterns";

/** Languages whose texts may hold CJK characters. */
const cjkLanguages = new Set(["ja", "ko", "zh-Hant"]);

/** Languages written without ideographs: Korean is Hangul only, so a Chinese character left in a value is untranslated. */
const noIdeographLanguages = new Set(["ko"]);

/** CJK ideographs, the compatibility ones included. */
const ideograph = /[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]/;

/** Keys whose empty value is intended (none so far). */
export const emptyAllowed: ReadonlySet<string> = new Set();

/** Ideographs, kana, hangul, CJK punctuation and full-width forms. */
const cjkCharacter = /[\u3000-\u30ff\u3100-\u31ff\u3400-\u4dbf\u4e00-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/;

/** The number of groups each pattern captures. */
export function captureCounts(): Map<string, number> {
  return new Map(
    textPatterns.map(([key, expression]) => [key, new RegExp(expression.source + "|").exec("")!.length - 1]),
  );
}

export interface KeyLists {
  coreKeys: readonly string[];
  supplementKeys: readonly string[];
  wishMapKeys: readonly string[];
  famousWishKeys: readonly string[];
}

const layerSizes: Readonly<Record<string, number>> = {
  legendPacks: 5,
  aboutLabels: 3,
  home: 1,
  batch: 1,
  investor: 4,
  court: 6,
  languageLoad: 1,
};

/** Slots of a wish template translation: numbered ({0}) or plain ({}), never mixed. */
function wishSlotProblem(chinese: string, translated: string, lists: number): string | null {
  const numbered = translated.match(/\{\d\}/g) ?? [];
  const plain = translated.split("{}").length - 1;
  if (numbered.length > 0 && plain > 0) return "mixes {} and numbered slots";
  if (numbered.length > 0) {
    const out = numbered.find((slot) => Number(slot[1]) >= lists);
    return out ? `slot ${out} names no list` : null;
  }
  const chinesePlain = chinese.split("{}").length - 1;
  return plain === chinesePlain ? null : `${plain} {} slots for ${chinesePlain}`;
}

/** Every problem of one language's data, as readable lines; none when it is sound. */
export function lintLanguage(code: string, data: LanguageData, lists: KeyLists = keys): string[] {
  const problems: string[] = [];
  const noIdeographs = noIdeographLanguages.has(code);
  const checkIdeographs = (what: string, value: string) => {
    if (noIdeographs && ideograph.test(value)) problems.push(`${code} ${what}: Chinese character in ${value}`);
  };
  const checkList = (name: string, keyList: readonly string[], values: readonly string[]) => {
    if (values.length !== keyList.length) {
      problems.push(`${code} ${name}: ${values.length} values for ${keyList.length} keys`);
    }
    keyList.forEach((key, i) => {
      const value = values[i];
      if (value === undefined) return;
      if (value === "" && !emptyAllowed.has(key)) problems.push(`${code} ${name}: no value for ${key}`);
      if (!cjkLanguages.has(code) && cjkCharacter.test(value)) {
        problems.push(`${code} ${name}: CJK character in the value of ${key}: ${value}`);
      }
      checkIdeographs(`${name} value of ${key}`, value);
    });
  };
  checkList("core", lists.coreKeys, data.core);
  const coreKeySet = new Set(lists.coreKeys);
  for (const [context, words] of Object.entries(data.contexts ?? {})) {
    if (context !== "role" && context !== "talent") problems.push(`${code} contexts: ${context} is no context`);
    for (const [key, value] of Object.entries(words)) {
      if (!coreKeySet.has(key)) problems.push(`${code} contexts: ${key} is no core key`);
      if (value.trim() === "") problems.push(`${code} contexts: no value for ${key}`);
      if (!cjkLanguages.has(code) && cjkCharacter.test(value))
        problems.push(`${code} contexts: CJK character in ${key}`);
      checkIdeographs(`contexts ${key}`, value);
    }
  }
  if (data.separator !== undefined && (data.separator.trim() === "" || /[\p{L}\p{N}]/u.test(data.separator))) {
    problems.push(`${code} separator: a mark is needed between a card's parts, not ${JSON.stringify(data.separator)}`);
  }
  for (const [key, value] of Object.entries(data.feminine ?? {})) {
    if (!coreKeySet.has(key)) problems.push(`${code} feminine: ${key} is no core key`);
    if (value.trim() === "") problems.push(`${code} feminine: no value for ${key}`);
    if (!cjkLanguages.has(code) && cjkCharacter.test(value)) problems.push(`${code} feminine: CJK character in ${key}`);
  }
  checkList("supplement", lists.supplementKeys, data.supplement);
  checkList("wishMap", lists.wishMapKeys, data.wishMap);
  // English shows the figures' wishes through the figures' own English table, so it holds none here.
  if (code === "en") {
    if (data.famousWishes.length > 0)
      problems.push("en famousWishes: English takes the figures' wishes from their table");
  } else {
    checkList("famousWishes", lists.famousWishKeys, data.famousWishes);
  }

  const captures = captureCounts();
  for (const [key, template] of Object.entries(data.pats)) {
    const groups = captures.get(key);
    if (groups === undefined) {
      problems.push(`${code} pats: ${key} is no pattern`);
      continue;
    }
    for (const slot of template.match(/\$\d/g) ?? []) {
      const n = Number(slot[1]);
      if (n < 1 || n > groups) problems.push(`${code} pats: ${key} uses ${slot}, its pattern captures ${groups}`);
    }
    if (!cjkLanguages.has(code) && cjkCharacter.test(template)) problems.push(`${code} pats: CJK character in ${key}`);
    for (const [choice, digit, body] of template.matchAll(/\{([0-9]):([^{}]*\|[^{}]*)\}/g)) {
      if (Number(digit) > groups)
        problems.push(`${code} pats: ${key} chooses by group ${digit}, its pattern captures ${groups}`);
      const forms = body!.split("|");
      const named = forms.map((form) => /^(zero|one|two|few|many|other|\d+)=/.exec(form)?.[1]);
      if (named.every((name) => name !== undefined)) {
        if (!named.includes("other")) problems.push(`${code} pats: ${key} has no "other" form in ${choice}`);
      } else if (forms.length !== 2 || named.some((name) => name !== undefined)) {
        problems.push(`${code} pats: ${key} mixes or miscounts forms in ${choice}`);
      }
    }
    checkIdeographs(`pats ${key}`, template);
  }
  const named = (what: string, text: string, allowed: readonly string[]) => {
    for (const [, name] of text.matchAll(/\{(\w+)\}/g)) {
      if (!allowed.includes(name!)) problems.push(`${code} ${what}: unknown slot {${name}}`);
    }
  };
  checkIdeographs("topOf", data.topOf);
  checkIdeographs("attrAria", data.attrAria.text + data.attrAria.tier);
  if (data.dates)
    for (const text of [
      ...data.dates.months,
      ...(data.dates.monthsAlone ?? []),
      data.dates.bornDBC,
      data.dates.bornD,
      data.dates.bornMBC,
      data.dates.bornM,
    ])
      checkIdeographs("dates", text);
  named("topOf", data.topOf, ["n"]);
  named("attrAria", data.attrAria.text, ["name", "score", "tier", "percent"]);
  named("attrAria tier", data.attrAria.tier, ["tier"]);
  if (!data.topOf.includes("{n}")) problems.push(`${code} topOf: no {n}`);
  if (data.dates) {
    if (data.dates.months.length !== 12) problems.push(`${code} dates: ${data.dates.months.length} months`);
    for (const form of ["bornDBC", "bornD", "bornMBC", "bornM"] as const) {
      named(form, data.dates[form], ["year", "month", "day"]);
    }
  }

  // Wish map: a list keeps the Chinese list's number of alternatives; a template uses only its lists.
  lists.wishMapKeys.forEach((key, i) => {
    const value = data.wishMap[i];
    if (!value) return;
    if (key.includes("{}")) {
      const problem = wishSlotProblem(key, value, key.split("{}").length - 1);
      if (problem) problems.push(`${code} wishMap: ${key}: ${problem}`);
    } else if (key.includes("/") && key.split("/").length !== value.split("/").length) {
      problems.push(`${code} wishMap: ${key}: ${value.split("/").length} alternatives for ${key.split("/").length}`);
    }
  });

  for (const [name, values] of Object.entries(data.layers)) {
    const size = layerSizes[name];
    if (size === undefined) problems.push(`${code} layers: unknown layer ${name}`);
    else if (values.length !== size) problems.push(`${code} layers: ${name} has ${values.length} values for ${size}`);
    for (const value of values) {
      if (value === "") problems.push(`${code} layers: empty value in ${name}`);
      if (!cjkLanguages.has(code) && cjkCharacter.test(value))
        problems.push(`${code} layers: CJK character in ${name}`);
      checkIdeographs(`layers ${name}`, value);
    }
  }
  return problems;
}
