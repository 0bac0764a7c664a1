// A card's origin lines as a player reads them in a language: the card view's
// own markup, each text node translated as the page translation does it. The
// parts are joined by the language's own mark (Japanese "／", whose places
// and eras hold "・" themselves; " · " elsewhere), and a woman's role takes
// its feminine form where the language has one. The card line is the one
// place a person's role reaches the page (the detail sheets, the binder
// tiles, the market and the share picture show none), so these cards are
// real figures of both sexes.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { figureCard } from "../../test-support/figureCards";
import { cjkTest } from "../i18n/records";
import { cardPartSeparator, translate } from "../i18n/translate";
import { initModel } from "../model";
import { cardFromKey } from "../people/card";
import type { CardRecord } from "../people/types";
import { binderTileMarkup, cardMarkup } from "./cardMarkup";
import type { CardView } from "./cardText";

before(() => initModel());

const entities: Record<string, string> = { "&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"' };

/** The visible text of markup, each text node translated on its own, as the page's observer does. */
function shown(markup: string, language: string): string {
  return markup
    .replace(/>([^<]+)</g, (_all, text: string) => {
      const plain = text.replace(/&(amp|lt|gt|quot);/g, (entity) => entities[entity]!);
      return ">" + (cjkTest(plain) ? translate(plain, language) : plain) + "<";
    })
    .replace(/<br>/g, "\n")
    .replace(/<[^>]+>/g, "");
}

/** The two origin lines of a card's markup in a language. */
function originLines(card: CardRecord, language: string): string[] {
  const markup = cardMarkup(card as unknown as CardView, { held: false, language, nameOverrides: {}, urMotes: "" });
  const origin = /<p class="origin">(.*?)<\/p>/.exec(markup)?.[1];
  assert.ok(origin);
  return shown("<p>" + origin + "</p>", language).split("\n");
}

describe("a card's line in each language", () => {
  test("each language joins the parts with its own mark, the same on both lines and on a binder tile", () => {
    const cases: [string, string][] = [
      ["ja", "／"],
      ["zh", " · "],
      ["zh-Hant", " · "],
      ["ko", " · "],
      ["en", " · "],
      ["es", " · "],
    ];
    const card = figureCard("Marie Curie", 1900);
    for (const [language, mark] of cases) {
      assert.equal(cardPartSeparator(language), mark, language);
      const [first, second] = originLines(card, language);
      assert.equal(first!.split(mark).length, 3, `${language}: ${first}`);
      assert.equal(second!.split(mark).length, 3, `${language}: ${second}`);
      if (mark !== " · ") assert.ok(!first!.includes("·") && !second!.includes("·"), `${language}: ${first} ${second}`);
      const tile = shown(binderTileMarkup(card as unknown as CardView, "1:1", 0, false, language), language);
      assert.ok(tile.includes(mark), `${language} tile: ${tile}`);
    }
  });

  test("a place or era that holds a nakaguro stays one part in Japanese", () => {
    const card = { ...figureCard("Marie Curie", 1900), era: "东晋十六国" };
    const [first] = originLines(card, "ja");
    assert.equal(first!.split("／")[2], "東晋・五胡十六国");
  });

  test("a woman's role is feminine and a man's masculine on the card's own line", () => {
    const cases: [string, number, string, string][] = [
      ["Marie Curie", 1900, "es", "1900 · Mujer · Física"],
      ["Hypatia", 400, "es", "400 · Mujer · Filósofa"],
      ["Thales of Miletus", -580, "es", "581 a. C. · Hombre · Filósofo"],
      ["Marie Curie", 1900, "fr", "1900 · Femme · Physicienne"],
      ["Thales of Miletus", -580, "fr", "581\u00a0av. J.-C. · Homme · Philosophe"],
      ["Wu Zetian", 700, "ko", "700년 · 여 · 여황제"],
      ["Qin Shi Huang", -215, "ko", "기원전 216년 · 남 · 황제"],
      ["Hypatia", 400, "ar", "\u2068400\u2069 · أنثى · فيلسوفة"],
      ["Thales of Miletus", -580, "ar", "\u2068581\u2069 ق.م · ذكر · فيلسوف"],
      ["Wu Zetian", 700, "ja", "700年／女性／女帝"],
      ["Qin Shi Huang", -215, "ja", "紀元前216年／男性／皇帝"],
      ["Wu Zetian", 700, "en", "700 · Female · Empress"],
      ["Maria Theresa", 1750, "en", "1750 · Female · Archduchess"],
      ["Qin Shi Huang", -215, "en", "216 BC · Male · Emperor"],
    ];
    for (const [name, year, language, expected] of cases) {
      assert.equal(originLines(figureCard(name, year), language)[1], expected, `${name} in ${language}`);
    }
  });

  test("a generated woman's everyday job reads feminine too, a man's masculine", () => {
    const cases: [string, string, string][] = [
      ["90000030143:420", "es", "1957 · Mujer · Campesina"],
      ["90001568323:420", "es", "1957 · Hombre · Obrero textil"],
      ["90000079191:400", "fr", "1955 · Femme · Ouvrière d'usine"],
    ];
    for (const [key, language, expected] of cases) {
      assert.equal(originLines(cardFromKey(key), language)[1], expected, `${key} in ${language}`);
    }
  });
});
