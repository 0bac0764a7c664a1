// The share picture's text font by language, and its wait for the game font:
// a picture in Japanese names the Japanese faces first and asks the page's
// font set only for those, so that drawing it never loads the Chinese faces.
import assert from "node:assert/strict";
import { afterEach, describe, test } from "node:test";
import { setCurrentLanguage } from "../../i18n/records";
import { pictureFont, whenPictureFontReady } from "./picture";

afterEach(() => {
  setCurrentLanguage("zh");
  delete (globalThis as { document?: unknown }).document;
});

/** A font set whose check answers `ready`, recording what it was asked. */
function fakeFonts(ready: boolean) {
  const asked: string[] = [];
  let arrive = () => {};
  const fonts = {
    check: (font: string) => {
      asked.push("check " + font);
      return ready;
    },
    load: (font: string) => {
      asked.push("load " + font);
      return new Promise<void>((resolve) => {
        arrive = resolve;
      });
    },
  };
  (globalThis as { document?: unknown }).document = { fonts };
  return { asked, arrive: () => arrive() };
}

describe("the share picture's font", () => {
  test("names the language's own family first, then the system's (never Kindred's Chinese faces for Japanese)", () => {
    assert.match(pictureFont(800, 40, "ja"), /^800 40px KindredJP,system-ui,/);
    for (const language of ["zh", "zh-Hant"]) {
      assert.match(pictureFont(900, 30, language), /^900 30px KindredZH,system-ui,/, language);
    }
    for (const language of ["en", "ko"]) {
      assert.match(pictureFont(900, 30, language), /^900 30px Kindred,system-ui,/, language);
    }
  });

  test("draws at once when the faces are there, after they arrive when not, asking only for the language's own family", async () => {
    const cases: [string, boolean, string][] = [
      ["ja", true, "KindredJP"],
      ["ja", false, "KindredJP"],
      ["en", false, "Kindred"],
    ];
    for (const [language, ready, family] of cases) {
      setCurrentLanguage(language);
      const fonts = fakeFonts(ready);
      let drawn = 0;
      whenPictureFontReady("武則天", () => drawn++);
      assert.equal(drawn, ready ? 1 : 0, `${language} ${ready}`);
      if (!ready) {
        fonts.arrive();
        await new Promise((resolve) => setImmediate(resolve));
        assert.equal(drawn, 1, `${language}: drawn once the faces arrived`);
      }
      for (const line of fonts.asked) assert.match(line, new RegExp(` ${family}$`), line);
    }
  });

  test("draws without waiting where the page has no font set", () => {
    let drawn = 0;
    whenPictureFontReady("Ada", () => drawn++);
    assert.equal(drawn, 1);
  });
});
