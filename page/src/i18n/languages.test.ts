import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { initModel } from "../model";
import { chooseInitialLanguage, isLanguageReady, languageList, nativeName } from "./languages";
import { translations } from "./records";

// German stands in for a full language whose data has landed; Italian for one not yet ready.
before(() => {
  initModel();
  translations.set("de", { ready: true, words: new Map(), pats: new Map() });
  translations.set("it", { ready: false, words: new Map(), pats: new Map() });
});

after(() => {
  translations.delete("de");
  translations.delete("it");
});

test("the start-up language: a stored pick, else the browser's first acceptable language, else English", () => {
  const cases: [stored: string | null, browser: string[], expected: string][] = [
    [null, ["nl", "de-AT"], "de"],
    [null, ["zh-TW"], "zh-Hant"],
    [null, ["zh-Hant-HK"], "zh-Hant"],
    [null, ["zh_hk"], "zh-Hant"],
    [null, ["zh-MO", "en"], "zh-Hant"],
    [null, ["zh-CN"], "zh"],
    [null, ["zh-Hans-SG"], "zh"],
    [null, ["", "EN-GB"], "en"],
    [null, ["nl", "sv"], "en"],
    [null, [], "en"],
    [null, ["it", "de"], "de"],
    ["zh-Hant", ["de", "en"], "zh-Hant"],
    ["zh", ["de"], "zh"],
    ["ZH-hant", ["de"], "de"],
    ["it", ["de"], "de"],
    ["xx", ["zh-tw"], "zh-Hant"],
    ["fr", ["de"], "fr"],
    ["it", [], "en"],
  ];
  for (const [stored, browser, expected] of cases) {
    assert.equal(chooseInitialLanguage(stored, browser), expected, `${stored} ${browser.join(",")}`);
  }
});

test("readiness and the list of seventeen", () => {
  assert.equal(languageList.length, 17);
  assert.deepEqual(
    languageList.map(([code]) => code),
    ["en", "zh", "zh-Hant", "ja", "ko", "es", "pt", "fr", "de", "it", "ru", "ar", "hi", "id", "tr", "vi", "th"],
  );
  assert.equal(isLanguageReady("zh"), true);
  assert.equal(isLanguageReady("zh-Hant"), true);
  assert.equal(isLanguageReady("it"), false);
  assert.equal(nativeName("zh-Hant"), "繁體中文");
  assert.equal(nativeName("xx"), "");
});
