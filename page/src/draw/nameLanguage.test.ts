import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { initModel } from "../model";
import {
  type BrowserLanguages,
  chineseProfiles,
  cultureNameSets,
  foldLatinName,
  initNameLanguages,
  nameLanguage,
  nameProfiles,
} from "./nameLanguage";

const chinese: BrowserLanguages = { preferred: ["zh-CN"], interface: "zh-CN" };
const none: BrowserLanguages = { preferred: [], interface: "" };

before(() => {
  initModel();
  // A small list of our own, so the cases read off it and do not move when the shipped lists change.
  initNameLanguages({ en: "john smith mary", es: "maria garcia", de: "maria jan", zh: "li wei", ko: "jihoon" });
});

describe("nameProfiles by script", () => {
  const cases: [string, string, readonly string[]][] = [
    ["kana, even beside Chinese characters", "山田たろう", ["japan"]],
    ["Chinese characters parted by the kana middle dot", "山田・太郎", ["japan"]],
    ["Hangul", "김민준", ["korea"]],
    ["Tamil", "கமலா", ["tamil"]],
    ["Bengali", "রবীন্দ্রনাথ", ["india", "southasiaMuslim"]],
    ["Devanagari", "अमित", ["india", "tamil"]],
    ["Thai", "สมชาย", ["thai"]],
    ["Khmer", "សុខា", ["southeast"]],
    ["Hebrew", "דוד", ["west", "westAncient"]],
    ["an Urdu letter", "عمراں", ["southasiaMuslim"]],
    ["Arabic script with a Persian letter", "پرویز", ["persian", "iran"]],
    ["Arabic script", "محمد", ["west"]],
    ["Greek", "Νίκος", ["mediterranean", "europe"]],
    ["Cyrillic", "Иван", ["russian"]],
    ["Ethiopic", "አበበ", ["eastafrica"]],
    ["parts in Chinese found in no culture", "甲乙·丙丁", ["british", "north", "europe"]],
    ["no letter of any rule", "123", chineseProfiles],
    ["Latin letters go by their language", "John Smith", ["british", "north"]],
  ];
  for (const [what, name, profiles] of cases) {
    test(what, () => assert.deepEqual(nameProfiles(name, chinese), [...profiles]));
  }

  test("a family and given name of one culture written together gives that culture", () => {
    const korea = cultureNameSets("korea");
    const name = [...korea.family][0]! + [...korea.given][0]!;
    assert.deepEqual(nameProfiles(name, chinese), ["korea"]);
  });

  test("a single character goes by the interface language", () => {
    assert.deepEqual(nameProfiles("伟", { preferred: [], interface: "ja-JP" }), ["japan"]);
    assert.deepEqual(nameProfiles("伟", { preferred: [], interface: "ko" }), ["korea"]);
    assert.deepEqual(nameProfiles("伟", chinese), [...chineseProfiles]);
  });
});

describe("nameLanguage", () => {
  const cases: [string, string, BrowserLanguages, string][] = [
    ["a listed name", "John", none, "en"],
    ["ñ before any token", "Peña", none, "es"],
    ["every token a pinyin syllable", "Zhang Xiu", none, "zh"],
    ["ending -sson with six letters", "Karlsson", none, "de"],
    ["ending -uddin with seven letters", "Saifuddin", none, "ur"],
    ["a suffix needs two letters before it", "Ason", none, "en"],
    ["two tokens joined make a listed name", "Ji Hoon", none, "ko"],
    ["shared names split their weight; the browser tips it", "Maria", { preferred: ["de-DE"], interface: "" }, "de"],
    ["Filipino browser", "Qqq", { preferred: ["fil-PH"], interface: "" }, "tl"],
    ["Finnish browser", "Qqq", { preferred: ["fi-FI"], interface: "" }, "de"],
    ["the interface language when no list", "Qqq", { preferred: [], interface: "ru-RU" }, "ru"],
    ["nothing scores, browser unmapped", "Qqq", { preferred: ["xx"], interface: "" }, "en"],
  ];
  for (const [what, name, browser, language] of cases) {
    test(`${what}: ${name} → ${language}`, () => assert.equal(nameLanguage(name, browser), language));
  }
});

describe("foldLatinName", () => {
  test("drops accents and folds the letters NFD keeps", () => {
    assert.equal(foldLatinName("Łukasz"), foldLatinName("łukasz"));
    assert.equal(foldLatinName("Łukasz"), "lukasz");
    assert.equal(foldLatinName("Straße Đặng Işık"), "strasse dang isik");
  });
});
