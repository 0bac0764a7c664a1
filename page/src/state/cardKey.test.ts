import assert from "node:assert/strict";
import { test } from "node:test";
import {
  cardAgeOf,
  cardKeyColon,
  cardKeyOf,
  cardNumberOf,
  cardWordOf,
  formCardKey,
  keyOfWord,
  parseCardKey,
  readWord,
  twoPow32,
  writeWord,
} from "./cardKey";
import { toCollection } from "./saveCodec";

test("canonical keys and their words", () => {
  const cases: [string, number][] = [
    ["1:0", 2048],
    ["1:1463", 2048 + 1463],
    ["100000000000:0", 100_000_000_000 * 2048],
    ["100000000001:1463", 204_800_000_003_511],
    ["2097152:0", twoPow32], // the first key of high part 1
    ["2097151:2047".replace("2047", "1463"), 2097151 * 2048 + 1463],
  ];
  for (const [key, word] of cases) {
    assert.equal(parseCardKey(key), word, key);
    assert.equal(keyOfWord(word), key);
    const bytes = new Uint8Array(8);
    writeWord(bytes, 1, word);
    assert.equal(readWord(bytes, 1), word, `${key} through its 6 bytes`);
  }
  assert.ok(204_800_000_003_511 < 2 ** 48);
});

test("every other spelling is refused by the parser and simply absent from a collection", () => {
  const refused: unknown[] = [
    "01:5",
    "1:05",
    "+1:5",
    "1:5.0",
    "1.0:5",
    "1e3:0",
    " 1:5",
    "1:5 ",
    "1:5:6",
    "0:0",
    "100000000002:0",
    "1000000000000:0",
    "1:1464",
    "1:-1",
    ":5",
    "5:",
    "5",
    "",
    "１:5", // full-width digit
  ];
  const owned = toCollection(["1:5", "1:0", "1000:3"]);
  for (const key of refused) {
    assert.throws(() => parseCardKey(key), { message: "存档包含无效卡片编号或月龄。" }, String(key));
    assert.equal(cardWordOf(key), -1);
    assert.equal(owned.includes(key), false, String(key));
    assert.equal(owned.indexOf(key as string), -1);
  }
  for (const value of [null, undefined, 2048, 1.5, {}, ["1:0"], Symbol("1:0")]) {
    assert.throws(() => parseCardKey(value), { message: "存档包含无效卡片编号或月龄。" });
    assert.equal(owned.includes(value), false);
  }
  assert.equal(owned.includes("1:5"), true);
});

test("the key shape that the lenient readers share, and the parts of a key", () => {
  // Leading zeros and any length pass the shape; the readers judge ranges themselves.
  const shapes: [unknown, number][] = [
    ["1:0", 1],
    ["0001:0005", 4],
    ["1234567890123:12345", 13],
    [":5", -1],
    ["5:", -1],
    ["5", -1],
    ["", -1],
    ["1:5:6", -1],
    ["1:-5", -1],
    ["a:5", -1],
    [" 1:5", -1],
    ["１:5", -1],
    [15, -1],
    [null, -1],
    [Symbol("1:5"), -1],
  ];
  for (const [value, colon] of shapes) assert.equal(cardKeyColon(value), colon, String(value));
  for (const [number, age] of [
    [1, 0],
    [100_000_000_001, 1463],
    [2097152, 7],
  ] as const) {
    const key = formCardKey(number, age);
    assert.equal(key, cardKeyOf({ id: number, age }));
    assert.equal(cardNumberOf(key), number);
    assert.equal(cardAgeOf(key), age);
    assert.equal(keyOfWord(parseCardKey(key)), key);
  }
});
