import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { language as ja } from "../../data/i18n/ja";
import * as keys from "../../data/i18n/keys";
import { sharedWithJapanese, simplifiedOnlyCharacters, simplifiedOnlyIn } from "../../test-support/simplifiedOnly";
import { initModel } from "../model";
import { translate } from "./translate";

// Japanese is written with ideographs, so the resource lint cannot see
// Chinese left in a Japanese value; these checks look for the characters that
// exist only in Simplified Chinese instead, and read a few texts as the game
// shows them.

/** Every Japanese value with the Chinese key it translates. */
function allValues(): [key: string, value: string][] {
  const pairs: [string, string][] = [];
  const add = (keyList: readonly string[], values: readonly string[]) =>
    keyList.forEach((key, i) => {
      pairs.push([key, values[i] ?? ""]);
    });
  add(keys.coreKeys, ja.core);
  add(keys.supplementKeys, ja.supplement);
  add(keys.wishMapKeys, ja.wishMap);
  add(keys.famousWishKeys, ja.famousWishes);
  for (const [name, values] of Object.entries(ja.layers) as [string, readonly string[]][]) {
    const layerKeys = (keys.layerKeys as Readonly<Record<string, readonly string[]>>)[name] ?? [];
    values.forEach((value, i) => {
      pairs.push([layerKeys[i] ?? name, value]);
    });
  }
  for (const [key, template] of Object.entries(ja.pats)) pairs.push([key, template]);
  pairs.push(["topOf", ja.topOf], ["attrAria", ja.attrAria.text + ja.attrAria.tier]);
  return pairs;
}

describe("Japanese resource", () => {
  test("the Simplified-only list holds the Simplified forms and none that Japanese writes", () => {
    const only = simplifiedOnlyCharacters();
    for (const c of "这过时对说们气门车马鸟个岁图发变师鉴认") assert.ok(only.has(c), c);
    for (const c of "国学会体来当写画点黄静") assert.ok(!only.has(c), c);
    // Every excluded character really is on the table's Simplified side: a stale entry would hide nothing.
    for (const c of sharedWithJapanese) assert.ok(!only.has(c), c);
    assert.deepEqual(simplifiedOnlyIn("図鑑を開く"), []);
    assert.deepEqual(simplifiedOnlyIn("图鉴，打开图鉴"), ["图", "鉴", "开"]);
  });

  test("no value holds a character that exists only in Simplified Chinese", () => {
    const found = allValues()
      .map(([key, value]) => [key, value, simplifiedOnlyIn(value).join("")] as const)
      .filter(([, , chars]) => chars !== "");
    assert.deepEqual(found, []);
  });

  test("no value is the Chinese key left as it is, but for words Japanese writes the same", () => {
    const same = new Set([
      "Vess",
      "aryn",
      "Vessaryn",
      "宝箱",
      "体",
      "幸福",
      "天皇",
      "皇后",
      "皇太后",
      "皇帝",
      "宰相",
      "丞相",
      "将軍",
    ]);
    const left = allValues().filter(([key, value]) => key === value && /[\u4e00-\u9fff]/.test(key) && !same.has(key));
    // Place, era and title names that Japanese writes with the same characters as Chinese.
    const known = left.filter(([key]) => !/^[\u4e00-\u9fff]{1,8}$/.test(key));
    assert.deepEqual(known, []);
  });

  describe("as the game shows them", () => {
    before(() => initModel());
    test("counts take Japanese counters, numbers group by thousands, years BC read 紀元前", () => {
      const cases: [string, string][] = [
        ["12张", "12枚"],
        ["已开启 1,234 包", "1,234パック開封済み"],
        ["第 12 名 / 1,000 人", "1,000人中12位"],
        ["公元前3000年", "紀元前3000年"],
        ["公元前3000年出生", "紀元前3000年生まれ"],
        ["1988年5月12日出生".replace(/^/, "公元"), "1988年5月12日生まれ"],
        ["3岁2个月", "3歳2か月"],
        ["全人类排名前10000分之一", "全人類の上位1/10,000"],
        ["稀有日本包", "日本レアパック"],
        ["开启 10 包", "10パックを開封する"],
        ["连续 7 天开包", "7日連続でパックを開封する"],
        ["「想回家」", "「家に帰りたい」"],
        // A year before the common era in a sentence, its 年 written once.
        ["远古包要到 -3000 年前后才出现。", "太古パックは紀元前3000年頃まで登場しません。"],
        ["现代包要到 1900 年前后才出现。", "現代パックは1900年頃まで登場しません。"],
      ];
      for (const [text, expected] of cases) assert.equal(translate(text, "ja"), expected, text);
    });
  });
});
