import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { language as ar } from "../../data/i18n/ar";
import * as keys from "../../data/i18n/keys";
import { figureRoleLine } from "../../test-support/figureCards";
import { initModel } from "../model";
import { wishById } from "../people/wishes";
import { translate } from "./translate";

// Arabic reads a count through six plural categories, is written right to
// left, and names a woman's occupation with its own feminine noun. These
// checks read texts as the game shows them, the isolates around slot values
// taken off where only the words matter.

before(() => initModel());

const isolate = /[\u2068\u2069]/g;
const shown = (text: string) => translate(text, "ar").replace(isolate, "");

/** The role part of a figure's card line in the given year of its life ("أنثى · فيلسوفة"). */
const figureLine = (storedName: string, year: number): string => shown(figureRoleLine(storedName, year));

describe("Arabic", () => {
  test("a count takes the noun's form of its plural category: 0, 1, 2, 3-10, 11-99, 100 and 101", () => {
    const cases: [string, string][] = [
      ["0张", "0 بطاقة"],
      ["1张", "بطاقة واحدة"],
      ["2张", "بطاقتان"],
      ["3张", "3 بطاقات"],
      ["10张", "10 بطاقات"],
      ["11张", "11 بطاقة"],
      ["100张", "100 بطاقة"],
      ["101张", "101 بطاقة"],
      ["103张", "103 بطاقات"],
      // A masculine noun shows the accusative of 11-99 and the genitive of 100 and 101.
      ["11 人", "11 شخصًا"],
      ["99 人", "99 شخصًا"],
      ["100 人", "100 شخص"],
      ["101 人", "101 شخص"],
      ["3 人", "3 أشخاص"],
      ["2 人", "شخصان"],
      // The object of a trophy's imperative is accusative: the dual ends in -ين.
      ["开启 2 包", "افتح حزمتين"],
      ["开启 1 包", "افتح حزمة واحدة"],
      ["开启 5 包", "افتح 5 حزم"],
      ["收集 11 位活过 80 岁的人", "اجمع 11 شخصًا عاشوا أكثر من 80 عامًا"],
      ["连续 2 包都开出 R 以上", "احصل على R أو أعلى في حزمتين متتاليتين"],
      ["5岁3个月", "5 سنوات و3\u00a0أشهر"],
      ["33岁11个月", "33 سنة و11\u00a0شهرًا"],
      ["5岁1个月", "5 سنوات وشهر"],
      ["1岁", "سنة واحدة"],
      ["11个月", "11 شهرًا"],
    ];
    for (const [text, expected] of cases) assert.equal(shown(text), expected, text);
    // A count past a thousand is grouped and still chooses its form by its value.
    assert.match(shown("12,345张"), /^12[,٬]345 بطاقة$/);
  });

  test("a card's age and lifespan choose the unit by the number shown before it", () => {
    // The card writes "<strong>5</strong>岁3个月": the number stays in its own element and the
    // unit after it follows that number (a digit cannot take the dual, so 1 and 2 read "سنة"); the
    // months keep their count beside them when a narrow age box wraps.
    const cases: [string, string, string][] = [
      ["1", "岁", " سنة"],
      ["2", "岁", " سنة"],
      ["5", "岁", " سنوات"],
      ["11", "岁", " سنة"],
      ["21", "岁", " سنة"],
      ["100", "岁", " سنة"],
      ["5", "年", " سنوات"],
      ["1", "个月", " شهر"],
      ["4", "个月", " أشهر"],
      ["11", "个月", " شهرًا"],
      ["5", "岁3个月", " سنوات و3\u00a0أشهر"],
      ["11", "岁1个月", " سنة وشهر"],
      ["21", "岁2个月", " سنة وشهران"],
      ["5", "年11个月", " سنوات و11\u00a0شهرًا"],
    ];
    for (const [count, text, expected] of cases) {
      assert.equal(translate(text, "ar", undefined, count).replace(isolate, ""), expected, count + text);
    }
  });

  test("every wish the game can draw reads as written Arabic: no «أن لا», no word twice in a row, no stray blank or comma", () => {
    // The wish map joins its lists freely, so a filler that opens with a negation or repeats the
    // template's last word shows up in hundreds of generated wishes at once.
    // Doubled on purpose: "one by one", "step by step".
    const distributive = new Set(["واحدًا", "واحدةً", "درجة"]);
    const faults: string[] = [];
    for (const wish of wishById) {
      if (!wish) continue;
      const text = shown(wish.text);
      const words = text.split(" ");
      const repeated = words.some((word, i) => i > 0 && word === words[i - 1] && !distributive.has(word));
      if (/\p{Script=Han}|أن لا | {2}| ،|،،/u.test(text) || repeated) faults.push(wish.text + " → " + text);
    }
    assert.deepEqual(faults.slice(0, 5), []);
  });

  test("years before the common era read «3000 ق.م», in a date, a birth line and a sentence", () => {
    assert.equal(shown("公元前3000年"), "3000 ق.م");
    assert.equal(shown("公元前3000年出生"), "الميلاد: 3000 ق.م");
    assert.equal(shown("公元前300年3月5日出生"), "الميلاد: 5 مارس 300 ق.م");
    assert.equal(shown("公元1950年12月31日出生"), "الميلاد: 31 ديسمبر 1950");
    assert.equal(shown("程序员要到 -3000 年前后才出现。"), "لا يظهر «مبرمج» إلا نحو عام 3000 ق.م.");
  });

  test("slot values are isolated in a sentence, and no value carries a direction mark of its own", () => {
    assert.equal(translate("第 3 名 / 1,000 人", "ar"), "المرتبة \u20683\u2069 من \u20681,000\u2069");
    assert.equal(translate("Ada Lovelace的前世是：", "ar"), "الحياة السابقة لـ\u2068Ada Lovelace\u2069:");
    const values = [
      ...ar.core,
      ...ar.supplement,
      ...ar.wishMap,
      ...ar.famousWishes,
      ...Object.values(ar.pats),
      ...Object.values(ar.feminine ?? {}),
      ...Object.values(ar.layers).flat(),
      ar.topOf,
      ar.attrAria.text,
    ];
    for (const value of values) assert.doesNotMatch(value, /[\u200e\u200f\u202a-\u202e\u2066-\u2069]/, value);
  });

  test("a woman's card names her occupation in the feminine, a man's in the masculine", () => {
    assert.equal(shown("女 · 农民"), "أنثى · فلاحة");
    assert.equal(shown("男 · 农民"), "ذكر · فلاح");
    assert.equal(shown("女 · 教师"), "أنثى · معلّمة");
    const figures: [string, number, string][] = [
      ["Hypatia", 400, "أنثى · فيلسوفة"],
      ["Thales of Miletus", -580, "ذكر · فيلسوف"],
      ["Marie Curie", 1900, "أنثى · فيزيائية"],
      ["Wu Zetian", 700, "أنثى · إمبراطورة"],
      ["Qin Shi Huang", -215, "ذكر · إمبراطور"],
      ["Anna Pavlova", 1910, "أنثى · راقصة باليه"],
    ];
    for (const [name, year, expected] of figures) assert.equal(figureLine(name, year), expected, name);
    // Every feminine differs from the masculine it replaces.
    const core = new Map(keys.coreKeys.map((key, i) => [key, ar.core[i]]));
    for (const [key, value] of Object.entries(ar.feminine ?? {})) assert.notEqual(value, core.get(key), key);
  });

  test("the sultan, directing and accounting read by where they show", () => {
    assert.equal(shown("苏丹"), "السودان");
    assert.equal(shown("男 · 苏丹"), "ذكر · سلطان");
    assert.equal(shown("女 · 苏丹"), "أنثى · سلطانة");
    assert.equal(translate("导演", "ar", "talent"), "الإخراج");
    assert.equal(translate("会计", "ar", "talent"), "المحاسبة");
    assert.equal(translate("导演", "ar"), "مخرج");
  });
});
