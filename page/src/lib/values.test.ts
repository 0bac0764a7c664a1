import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { defineMember, jsonClone, sameJsonData } from "./values";

/** What a round trip through JSON text gives: the result jsonClone must match. */
function jsonRoundTrip(value: unknown): unknown {
  const text = JSON.stringify(value);
  return text === undefined ? undefined : JSON.parse(text);
}

/** A record with a "__proto__" member of its own, as stored data may hold. */
function withProtoMember(): Record<string, unknown> {
  const record: Record<string, unknown> = { a: 1 };
  defineMember(record, "__proto__", { polluted: true });
  return record;
}

// Values whose JSON round trip is not the value itself, and ordinary ones.
const values: [string, unknown][] = [
  ["texts, lone surrogates and numbers", { t: 'a\u0000"\\', s: "\ud800x", n: [0, -0, 1.5, 1e21, -3] }],
  ["non-finite numbers", [Number.NaN, Number.POSITIVE_INFINITY, { x: Number.NEGATIVE_INFINITY }]],
  ["absent members and list entries", { u: undefined, f: () => 1, y: Symbol("s"), list: [undefined, () => 1, null] }],
  // biome-ignore lint/suspicious/noSparseArray: a hole is what is tested
  ["a list with a hole", [1, , 3]],
  ["integer-like member names", { b: 1, 10: "ten", 2: "two", a: [] }],
  ["a member named __proto__", withProtoMember()],
  ["a date and a boxed value", { at: new Date(Date.UTC(2026, 11, 13)), boxed: Object("text") }],
  ["a member with its own toJSON", { when: { toJSON: () => "then" } }],
  ["a class instance", { map: new Map([[1, 2]]), set: new Set([1]) }],
  ["a large map of typed names", Object.fromEntries(Array.from({ length: 5000 }, (_, i) => [`${i + 1}:0`, `名${i}`]))],
  ["top-level text", "x"],
];

describe("jsonClone", () => {
  test("gives what a JSON round trip gives, member order and own __proto__ members included", () => {
    for (const [name, value] of values) {
      const copy = jsonClone(value);
      assert.equal(JSON.stringify(copy), JSON.stringify(jsonRoundTrip(value)), name);
      assert.deepEqual(copy, jsonRoundTrip(value), name);
    }
    const copy = jsonClone(withProtoMember());
    assert.equal(Object.getPrototypeOf(copy), Object.prototype, "no prototype is changed");
    assert.equal((copy as { polluted?: unknown }).polluted, undefined);
    assert.equal(jsonClone(undefined), undefined);
    assert.equal(
      jsonClone(() => 1),
      undefined,
    );
  });

  test("shares nothing mutable with its source", () => {
    const source = { list: [{ a: 1 }], map: { k: [2] } };
    const copy = jsonClone(source);
    copy.list[0]!.a = 9;
    copy.map.k.push(3);
    assert.deepEqual(source, { list: [{ a: 1 }], map: { k: [2] } });
  });

  test("refuses what JSON refuses: a cycle and a big integer", () => {
    const cycle: Record<string, unknown> = {};
    cycle.self = { again: cycle };
    assert.throws(() => jsonClone(cycle), TypeError);
    assert.throws(() => jsonClone({ big: 1n }), TypeError);
  });
});

describe("sameJsonData", () => {
  test("true for equal data in the same order, however it was made", () => {
    const made = { keys: ["1:0", "2:0"], names: { "1:0": "阿" }, n: 0, ok: true, none: null };
    assert.equal(sameJsonData(made, jsonRoundTrip(made)), true);
    assert.equal(sameJsonData({ n: -0 }, { n: 0 }), true);
    assert.equal(sameJsonData(withProtoMember(), withProtoMember()), true);
  });

  test("false for any difference that changes the JSON text, and for what it cannot vouch for", () => {
    const base = { a: [1, "x"], b: { c: 2 } };
    const cases: [string, unknown][] = [
      ["another number", { a: [2, "x"], b: { c: 2 } }],
      ["a number as text", { a: ["1", "x"], b: { c: 2 } }],
      ["a longer list", { a: [1, "x", null], b: { c: 2 } }],
      ["members in another order", { b: { c: 2 }, a: [1, "x"] }],
      ["a member more", { a: [1, "x"], b: { c: 2, d: 3 } }],
      ["a member renamed", { a: [1, "x"], b: { e: 2 } }],
      ["a list for an object", { a: { 0: 1, 1: "x" }, b: { c: 2 } }],
      ["null for an object", { a: [1, "x"], b: null }],
    ];
    for (const [name, other] of cases) {
      assert.notEqual(JSON.stringify(base), JSON.stringify(other), name);
      assert.equal(sameJsonData(base, other), false, name);
      assert.equal(sameJsonData(other, base), false, name);
    }
    // Equal as JSON text, but not plainly equal data: answered as a difference (the caller writes once more).
    for (const [name, a, b] of [
      ["an absent member", { a: 1, u: undefined }, { a: 1, u: undefined }],
      ["NaN", { n: Number.NaN }, { n: Number.NaN }],
      ["dates", { d: new Date(0) }, { d: new Date(0) }],
    ] as const) {
      assert.equal(sameJsonData(a, b), false, name);
    }
  });
});
