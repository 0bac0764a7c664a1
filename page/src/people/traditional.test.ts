import assert from "node:assert/strict";
import { test } from "node:test";
import { famousRows } from "../figures/lookup";
import { romanizedNames } from "./nameMemory";
import { toTraditional, traditionalCacheSize } from "./traditional";
import { nameChars, traditionalCharPairs, traditionalWords } from "./traditionalData";

// The famous-name set is read once, at the first conversion.
famousRows.push([
  5,
  "于谦",
  4,
  "明朝大臣",
  16780,
  5,
  13,
  17484,
  2,
  "中国",
  "东亚",
  "CN",
  0,
  0,
  "X00000000005",
  [],
  "Yu Qian",
  null,
  null,
]);

test("tables hold the fixed number of entries", () => {
  const pairs = traditionalCharPairs.split(" ");
  assert.equal(pairs.length, 687);
  assert.ok(pairs.every((pair) => pair.length === 2));
  assert.equal(new Set(pairs.map((pair) => pair[0])).size, 687);
  assert.equal(traditionalWords.length, 140);
  assert.equal(traditionalWords.at(-1)![0], "出生于");
  assert.equal(nameChars.length, 16);
});

test("ordinary text: overrides, leftmost match, the inside rule and the character table", () => {
  const cases: [string, string][] = [
    ["头发", "頭髮"],
    ["发", "發"],
    ["干净", "乾淨"],
    ["干活", "幹活"],
    ["一干二净", "一乾二淨"],
    ["干", "干"],
    ["能干活", "能幹活"],
    ["村里", "村裡"],
    ["山里", "山裡"],
    ["路里程", "路里程"],
    ["里", "里"],
    ["里长", "里長"],
    ["皇后", "皇后"],
    ["后来", "後來"],
    ["皇后后来", "皇后後來"],
    ["出生于黄河流域", "出生於黃河流域"],
    ["土豆", "馬鈴薯"],
    ["钟", "鐘"],
    ["于", "於"],
    ["在村里的东边", "在村裡的東邊"],
    ["Vessaryn 2026!", "Vessaryn 2026!"],
  ];
  for (const [simplified, traditional] of cases) assert.equal(toTraditional(simplified), traditional, simplified);
});

test("personal names convert character by character with the name forms", () => {
  romanizedNames.set("钟于后", "Zhong Yuhou");
  try {
    // A generated name: 钟 becomes 鍾 (not 鐘), 于 and 后 stay.
    assert.equal(toTraditional("钟于后"), "鍾于后");
    // A famous name, seen at the first call.
    assert.equal(toTraditional("于谦"), "于謙");
    // With blanks around it the text is no longer the name.
    assert.equal(toTraditional(" 于谦"), " 於謙");
    // Only the name path is taken: no override inside a name.
    romanizedNames.set("村里云", "x");
    assert.equal(toTraditional("村里云"), "村里雲");
  } finally {
    romanizedNames.clear();
  }
});

test("a text converts the same whether it was first seen as a name or as plain text", () => {
  // Plain first, then the same characters become a generated name.
  assert.equal(toTraditional("钟后"), "鐘後");
  romanizedNames.set("钟后", "Zhong Hou");
  try {
    assert.equal(toTraditional("钟后"), "鍾后");
  } finally {
    romanizedNames.clear();
  }
  // And back: once it is no longer a remembered name, it is plain text again.
  assert.equal(toTraditional("钟后"), "鐘後");
});

test("the cache empties itself when a new text arrives after 20,001 entries", () => {
  const base = traditionalCacheSize();
  for (let i = 0; traditionalCacheSize() < 20001; i++) toTraditional("后" + i);
  assert.equal(traditionalCacheSize(), 20001);
  assert.ok(base <= 20001);
  assert.equal(toTraditional("后0"), "後0", "a cached text is answered without growing the cache");
  assert.equal(traditionalCacheSize(), 20001);
  assert.equal(toTraditional("新的后来"), "新的後來");
  assert.equal(traditionalCacheSize(), 1);
});
