import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { initModel } from "../model";
import { wishById } from "../people/wishes";
import { lastCardNumber } from "../state/cardKey";
import { codeAlphabet, type GiftPayload, giftCodec, isCodeShaped, maxGiftAge, normaliseCode } from "./codec";

before(() => initModel());

// Codes already in players' hands: a change of any cipher constant breaks these.
const golden: [string, GiftPayload][] = [
  ["X4C3M-CQBHP-B5P64-KS6KS-25X3T", { id: 1, age: 0, wish: 0 }],
  ["7DJDR-KFBLJ-RKUA4-RBF2B-MG7YD", { id: lastCardNumber, age: 1463, wish: 1 }],
  ["LNEAB-R4RBT-N8HKD-ADFU5-CP93C", { id: 123456789, age: 345, wish: 17 }],
];

describe("gift code", () => {
  test("the frozen codes still encode and decode", () => {
    for (const [code, payload] of golden) {
      assert.equal(giftCodec.encode(payload.id, payload.age, payload.wish), code);
      assert.deepEqual(giftCodec.decode(code), payload);
    }
  });

  test("round trips over the extreme payloads, in canonical grouped form", () => {
    const topWish = wishById.length - 1;
    for (const id of [1, 2, 4294967296, 4294967297, 99_999_999_999, 100_000_000_000, lastCardNumber]) {
      for (const age of [0, 1, 1462, maxGiftAge]) {
        for (const wish of [0, 1, topWish]) {
          const code = giftCodec.encode(id, age, wish);
          assert.match(code, /^[2-9A-HJ-NP-Z]{5}(-[2-9A-HJ-NP-Z]{5}){4}$/);
          assert.deepEqual(giftCodec.decode(code), { id, age, wish }, code);
        }
      }
    }
  });

  test("payloads that would spill into another field are refused", () => {
    const cases: [string, number, number, number][] = [
      ["age 1,464", 5, 1464, 0],
      ["age 2,047", 5, 2047, 0],
      ["negative age", 5, -1, 0],
      ["fractional age", 5, 1.5, 0],
      ["wish 8,192", 5, 10, 8192],
      ["wish past the registered ones", 5, 10, wishById.length],
      ["negative wish", 5, 10, -1],
      ["card 0", 0, 10, 0],
      ["card past the last", lastCardNumber + 1, 10, 0],
      ["card between the ordinary ones and the last", 2 ** 37, 10, 0],
      ["fractional card", 1.5, 10, 0],
    ];
    for (const [name, id, age, wish] of cases) {
      assert.throws(() => giftCodec.encode(id, age, wish), RangeError, name);
    }
  });

  test("typing variants decode like the canonical code", () => {
    const [code, payload] = golden[0]!; // holds a Q
    const [jCode, jPayload] = golden[1]!; // holds a J
    const variants: [string, string, GiftPayload][] = [
      ["lower case", code.toLowerCase(), payload],
      ["blanks and line breaks", " " + code.replace(/-/g, " \n").slice(0, 12) + "\t" + code.slice(12) + " ", payload],
      ["no hyphens", code.replace(/-/g, ""), payload],
      ["hyphens elsewhere", code.replace(/-/g, "").replace(/(.{3})/g, "$1-"), payload],
      ["letter O for Q", code.replace(/Q/g, "O"), payload],
      ["digit 0 for Q", code.replace(/Q/g, "0"), payload],
      ["lower-case o for Q", code.replace(/Q/g, "o"), payload],
      ["digit 1 for J", jCode.replace(/J/g, "1"), jPayload],
      ["letter I for J", jCode.replace(/J/g, "I"), jPayload],
      ["punctuation and another script", "代码：" + jCode + "。", jPayload],
    ];
    for (const [name, text, expected] of variants) assert.deepEqual(giftCodec.decode(text), expected, name);
    assert.equal(normaliseCode("o0 1i-Ab"), "QQJJAB");
  });

  test("every single-symbol change of a code is refused", () => {
    for (const [code] of golden) {
      const symbols = code.replace(/-/g, "");
      for (let place = 0; place < symbols.length; place++) {
        for (const other of codeAlphabet) {
          if (other === symbols[place]) continue;
          const changed = symbols.slice(0, place) + other + symbols.slice(place + 1);
          assert.equal(giftCodec.decode(changed), null, `${code} with ${other} at ${place}`);
        }
      }
    }
  });

  test("24 or 26 symbols are refused, also around a valid code", () => {
    for (const [code] of golden) {
      const symbols = code.replace(/-/g, "");
      assert.equal(giftCodec.decode(symbols.slice(0, 24)), null);
      assert.equal(giftCodec.decode(symbols.slice(1)), null);
      assert.equal(giftCodec.decode(symbols + "2"), null);
      assert.equal(giftCodec.decode(code + "-A"), null);
    }
  });

  test("a text has a code's shape when it is 25 letters and digits, blanks and hyphens aside", () => {
    const code = golden[0]![0];
    const cases: [string, unknown, boolean][] = [
      ["a code as written", code, true],
      ["loosely typed", ` ${code.toLowerCase().replace(/-/g, " \n")} `, true],
      ["a symbol changed", code.replace(/^./, "2"), true],
      ["with the letters a code never writes", code.replace(/^.{3}/, "O1I"), true],
      ["a symbol dropped", code.slice(1), false],
      ["a symbol too many", code + "2", false],
      ["inside a sentence", "代码：" + code + "。", false],
      ["words of 25 letters", "Send me the card, my friend", false],
      ["not a text", 12345, false],
    ];
    for (const [name, value, shaped] of cases) assert.equal(isCodeShaped(value), shaped, name);
  });

  test("any value is taken as text and never throws", () => {
    const odd: unknown[] = [null, undefined, 0, 12345, {}, [], Symbol("x"), { toString: () => golden[0]![0] }];
    odd.push({
      toString() {
        throw new Error("no text");
      },
    });
    for (const value of odd.slice(0, -2)) assert.equal(giftCodec.decode(value), null);
    assert.deepEqual(giftCodec.decode(odd.at(-2)), golden[0]![1]);
    assert.equal(giftCodec.decode(odd.at(-1)), null);
  });

  test("bits and fromBits carry a code both ways", () => {
    for (const [code, payload] of golden) {
      const bits = giftCodec.bits(code);
      assert.equal(bits.length, 125);
      assert.ok(bits.every((bit) => bit === 0 || bit === 1));
      const plain = giftCodec.fromBits(bits);
      assert.equal(plain, code.replace(/-/g, ""));
      assert.deepEqual(giftCodec.decode(plain), payload);
    }
    // The first symbol's value is the top five bits: "X" is symbol 29 = 11101.
    assert.deepEqual(giftCodec.bits(golden[0]![0]).slice(0, 5), [1, 1, 1, 0, 1]);
  });

  test("codes of neighbouring cards share no obvious pattern", () => {
    // The Feistel rounds and the mask spread one card number's change over the whole code.
    const a = giftCodec.encode(1000, 100, 0).replace(/-/g, "");
    const b = giftCodec.encode(1001, 100, 0).replace(/-/g, "");
    let same = 0;
    for (let i = 0; i < a.length; i++) if (a[i] === b[i]) same++;
    assert.ok(same < 8, `${a} ${b}`);
  });
});
