// The privacy page in every language of the game: complete words for each,
// in that language, and the language the game itself would start in.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { languageList } from "../i18n/languages";
import { cjkTest } from "../i18n/records";
import { privacyWords } from "./data/privacy/privacyWords";
import { privacyLanguage } from "./privacy";

describe("the privacy page's words", () => {
  test("every language of the game has all of them, in its own script", () => {
    const codes = languageList.map(([code]) => code);
    assert.deepEqual(Object.keys(privacyWords).sort(), [...codes].sort());
    const english = privacyWords.en!;
    for (const code of codes) {
      const words = privacyWords[code]!;
      for (const [part, text] of Object.entries(words)) {
        assert.ok(text.trim() !== "", `${code} ${part}`);
        const chinese = code === "zh" || code === "zh-Hant" || code === "ja";
        if (!chinese) assert.ok(!cjkTest(text), `${code} ${part} shows Chinese: ${text}`);
        if (code !== "en" && code !== "it")
          assert.notEqual(text, english[part as keyof typeof english], `${code} ${part}`);
      }
      assert.match(words.title, / · Vessaryn$/, code);
    }
  });

  test("the language is the player's pick, else the browser's, else English", () => {
    const cases: [string | null, string[], string][] = [
      ["de", ["fr-FR"], "de"],
      [null, ["fr-FR", "de"], "fr"],
      [null, ["zh-TW"], "zh-Hant"],
      [null, ["zh-CN"], "zh"],
      ["xx", ["pt-BR"], "pt"],
      [null, ["nl-NL"], "en"],
    ];
    for (const [stored, browser, expected] of cases) assert.equal(privacyLanguage(stored, browser), expected);
  });
});
