// The list of a Japanese page's characters, which the Japanese faces of the
// game font are cut to, must be the one the game's texts give now: a kanji a
// new Japanese text brings would otherwise be drawn in its Chinese shape.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { before, describe, test } from "node:test";
import { initModel } from "../src/model";
import { japaneseCharacters, japaneseTextFile, japaneseTextFileContent } from "./japanese-text";

before(() => initModel());

describe("the characters of a Japanese page", () => {
  test("the committed list is current (else run scripts/japanese-text.ts, then scripts/subset-font.py)", () => {
    const characters = japaneseCharacters();
    // The scan reaches the texts, the generated names and the figures' names.
    for (const c of "図鑑直骨写角佐藤お") assert.ok(characters.includes(c), c);
    assert.equal(readFileSync(japaneseTextFile, "utf8"), japaneseTextFileContent(characters));
  });
});
