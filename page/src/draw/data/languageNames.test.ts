import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { languageNameLists } from "./languageNames";

// Distinct names per language, in the order the classifier reads the lists.
const expectedCounts: [string, number][] = [
  ["en", 153],
  ["es", 149],
  ["pt", 90],
  ["fr", 97],
  ["it", 111],
  ["de", 217],
  ["ru", 209],
  ["tr", 100],
  ["vi", 46],
  ["th", 39],
  ["tl", 36],
  ["id", 43],
  ["ko", 68],
  ["ja", 102],
  ["zh", 101],
  ["ar", 74],
  ["fa", 47],
  ["hi", 91],
  ["ur", 46],
  ["ea", 61],
  ["wa", 62],
];

/**
 * Spellings that a reader takes for one name: ph and f, ck and k, w and v,
 * y and i, doubled letters, a final h (Hanna, Hannah; Filip, Philipp).
 */
function spellingKey(name: string): string {
  return name
    .replaceAll("ph", "f")
    .replaceAll("ck", "k")
    .replaceAll("w", "v")
    .replaceAll("y", "i")
    .replace(/(.)\1+/g, "$1")
    .replace(/h$/, "");
}

// Pairs that look alike on purpose: two different names, each common as written.
const intendedLookAlikes = new Set([
  "novak nowak", // the Czech and the Polish surname
]);

const lists = Object.entries(languageNameLists) as [string, string][];

describe("languageNameLists", () => {
  test("has the 21 languages in order, each with its number of distinct names", () => {
    assert.deepEqual(
      lists.map(([language, text]) => [language, new Set(text.split(" ")).size]),
      expectedCounts,
    );
  });

  test("1,839 distinct names in all, so 103 of the 1,942 entries repeat a name of another language", () => {
    const all = new Set(lists.flatMap(([, text]) => text.split(" ")));
    assert.equal(all.size, 1839);
  });

  test("every list is lower-case names a to z of two letters or more, one space apart, each once", () => {
    for (const [language, text] of lists) {
      assert.match(text, /^[a-z]{2,}( [a-z]{2,})*$/, language);
      const names = text.split(" ");
      assert.equal(new Set(names).size, names.length, `${language} names a name twice`);
    }
  });

  test("no list holds two spellings of one name unless both are meant", () => {
    for (const [language, text] of lists) {
      const byKey = new Map<string, string>();
      for (const name of text.split(" ")) {
        const key = spellingKey(name);
        const other = byKey.get(key);
        if (other !== undefined) {
          const pair = [other, name].sort().join(" ");
          assert.ok(intendedLookAlikes.has(pair), `${language}: ${pair} read as one name`);
        }
        byKey.set(key, name);
      }
    }
  });
});
