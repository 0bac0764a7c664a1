import assert from "node:assert/strict";
import { test } from "node:test";
import { unpackNumbers, unpackTalentRows } from "../data/figures/packed";
import { storedTalentRows } from "../data/figures/stored";
import { packedDigits, packTalentRows, TablePacker } from "./packed-tables.mjs";

test("numbers come back exactly, from one digit to card-sized and beyond", () => {
  const values = [0, 1, 51, 52, 53, 1767, 1768, 60_111, 60_112, 2_759_811, 137_317_388_668, Number.MAX_SAFE_INTEGER];
  const text = values.map(packedDigits).join("");
  assert.deepEqual(unpackNumbers(text), values);
  assert.deepEqual(unpackNumbers(""), []);
  assert.deepEqual(
    values.map((value) => packedDigits(value).length),
    [1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 8, 11],
  );
  assert.doesNotMatch(text, /['\\"]/, "no digit needs escaping in a script's text");
});

test("the whole talent table comes back from its packed form, key order included, in under a third of the bytes", () => {
  const table = storedTalentRows();
  const packed = packTalentRows(table);
  const back = unpackTalentRows(JSON.parse(JSON.stringify(packed.texts)), packed.numbers);
  assert.deepEqual(back, table);
  assert.deepEqual(Object.keys(back), Object.keys(table));
  assert.ok(Buffer.byteLength(JSON.stringify(packed)) * 3 < Buffer.byteLength(JSON.stringify(table)));
});

test("a table that cannot be packed exactly is refused when it is packed", () => {
  const cases: [string, () => void, RegExp][] = [
    ["a negative number", () => new TablePacker().unsigned(-1), /not an unsigned integer/],
    ["a fraction", () => new TablePacker().unsigned(1.5), /not an unsigned integer/],
    ["a number beyond exact integers", () => new TablePacker().unsigned(2 ** 53), /not an unsigned integer/],
    ["a number for a text", () => new TablePacker().text(3 as unknown as string), /not a text/],
    ["a key with a leading zero", () => packTalentRows({ "0123": [["口才", 1, 0]] }), /not a card number/],
    [
      "a row of two cells",
      () => packTalentRows({ 123: [["口才", 1] as unknown as [string, number, number]] }),
      /2 cells/,
    ],
  ];
  for (const [name, pack, error] of cases) assert.throws(pack, error, name);
});

test("a damaged packed text is refused, never read as a shorter or shifted table", () => {
  const { texts, numbers } = packTalentRows({ 17252711432: [["营造", 22, 240]], 5: [["口才", 94, 0]] });
  assert.deepEqual(unpackTalentRows(texts, numbers), { 5: [["口才", 94, 0]], 17252711432: [["营造", 22, 240]] });
  const cases: [string, string[], string, RegExp][] = [
    ["a talent index past the list", texts.slice(0, 1), numbers, /no talent of index 1/],
    ["a number cut short", texts, `${numbers}${packedDigits(60_000).slice(0, 1)}`, /cut short/],
    ["a number left over", texts, `${numbers}${packedDigits(7)}`, /numbers for/],
    ["the last number missing", texts, numbers.slice(0, -1), /numbers for|no talent|cut short/],
    ["a character that is no digit", texts, `${numbers.slice(0, 2)} ${numbers.slice(2)}`, /no digit/],
  ];
  for (const [name, list, text, error] of cases) assert.throws(() => unpackTalentRows(list, text), error, name);
});
