// The characters a page in Japanese can show, for the Japanese faces of the
// game font (scripts/subset-font.py subsets them to this list). Japanese
// writes its kanji in Japanese shapes, so a Japanese page draws its Chinese
// characters from those faces; a character missing here would fall to the
// Chinese faces and be drawn in its Chinese shape (and load their file).
//
//   npx tsx scripts/japanese-text.ts    writes styles/fonts/japanese-text.txt
//
// What a Japanese page shows: the Japanese language data (every text, template,
// wish list and layer), the Japanese rows of the few tables kept outside it
// (the binder's sort labels, the gift-quota lines), the native names of the
// language sheet, the names of generated people as Japanese writes them (the
// Chinese, Korean and Japanese cultures in the Japanese forms of the characters) and the
// names of the historical figures as a Japanese card shows them.

import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { giftQuotaTexts } from "../data/i18n/giftQuota";
import { languageData } from "../data/i18n/index";
import { binderSortLabels } from "../src/binder/sortLabels";
import { displayName } from "../src/card/cardText";
import { famousByNumber } from "../src/figures/lookup";
import { languageList } from "../src/i18n/languages";
import { initModel } from "../src/model";
import { cardAtAge } from "../src/people/card";
import { historicalPerson } from "../src/people/historical";
import { toJapaneseKanji } from "../src/people/kanjiForms";
import { cultureNames } from "../src/people/nameTables";

export const japaneseTextFile = join(import.meta.dirname, "../styles/fonts/japanese-text.txt");

/** Every string inside a value (objects and lists walked through). */
function strings(value: unknown, out: string[]): void {
  if (typeof value === "string") out.push(value);
  else if (Array.isArray(value)) for (const item of value) strings(item, out);
  else if (value !== null && typeof value === "object") for (const item of Object.values(value)) strings(item, out);
}

/** The cultures whose generated names Japanese writes in characters (`localizedName`). */
const traditionalCultures = (key: string) => key.startsWith("china") || key.startsWith("korea") || key === "japan";

/** The characters of a Japanese page's texts, sorted by code point, each once; needs the model built. */
export function japaneseCharacters(): string {
  const texts: string[] = [];
  strings(languageData.ja, texts);
  strings(giftQuotaTexts.ja, texts);
  strings(binderSortLabels.ja, texts);
  for (const [, native] of languageList) texts.push(native);
  // Generated names: each part of the name lists, whole and character by character, as the converter writes it.
  for (const [key, lists] of Object.entries(cultureNames())) {
    if (!traditionalCultures(key)) continue;
    for (const part of lists.flat()) {
      texts.push(toJapaneseKanji(part));
      for (const c of part) texts.push(toJapaneseKanji(c));
    }
  }
  // 邱 as it was written before 1726 (names.ts).
  texts.push("丘");
  texts.push("お・");
  for (const row of famousByNumber.values()) {
    const person = historicalPerson(row);
    texts.push(displayName(cardAtAge(person, Math.min(216, Math.max(0, person.life - 1))), "ja"));
  }
  const points = new Set<number>();
  for (const text of texts) for (const c of text) points.add(c.codePointAt(0)!);
  return [...points]
    .filter((point) => point > 0x20)
    .sort((a, b) => a - b)
    .map((point) => String.fromCodePoint(point))
    .join("");
}

/** The file's text: a comment line, then the characters in lines of 64. */
export function japaneseTextFileContent(characters: string): string {
  const all = [...characters];
  const lines = [
    "# Characters a Japanese page shows; written by scripts/japanese-text.ts, read by scripts/subset-font.py.",
  ];
  for (let i = 0; i < all.length; i += 64) lines.push(all.slice(i, i + 64).join(""));
  return lines.join("\n") + "\n";
}

if (import.meta.url === `file://${process.argv[1]}`) {
  initModel();
  const characters = japaneseCharacters();
  writeFileSync(japaneseTextFile, japaneseTextFileContent(characters));
  console.log(`${japaneseTextFile}: ${[...characters].length} characters`);
}
