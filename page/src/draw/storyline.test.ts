import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { initModel } from "../model";
import { cardAtAge } from "../people/card";
import { personWithOverrides } from "../people/person";
import type { CardRecord } from "../people/types";
import { randomIntBetween } from "./chance";
import { cardInterest } from "./interest";
import {
  normalizeStoryline,
  type StorylineState,
  storylineRequirement,
  updateStoryline,
  validFamousKeys,
} from "./storyline";

initModel();

/** A source that answers the given values in turn and fails when asked for more. */
function scripted(...values: number[]): () => number {
  return () => {
    const next = values.shift();
    if (next === undefined) throw new Error("scripted source exhausted");
    return next;
  };
}

/** A real generated card whose interest is exactly v, found by walking card numbers. */
const cardsByInterest = new Map<number, CardRecord>();
function cardOfInterest(v: number): CardRecord {
  for (let n = 1; !cardsByInterest.has(v); n++) {
    const person = personWithOverrides(n * 7_654_321);
    if (person.historical) continue;
    for (const age of [0, person.maxAge >> 1, person.maxAge]) {
      const card = cardAtAge(person, age);
      const score = cardInterest(card);
      if (!cardsByInterest.has(score)) cardsByInterest.set(score, card);
    }
  }
  return cardsByInterest.get(v)!;
}

const famousKey = `${famousRows[FamousColumn.id]![0]}:0`;

describe("randomIntBetween", () => {
  test("spans a..b inclusive", () => {
    assert.equal(
      randomIntBetween(3, 6, () => 0),
      3,
    );
    assert.equal(
      randomIntBetween(3, 6, () => 0.999999),
      6,
    );
    assert.equal(
      randomIntBetween(9, 9, () => 0.5),
      9,
    );
  });
});

describe("storylineRequirement", () => {
  const cases: [number[], number[], number][] = [
    [[1, 1], [6, 9], 9],
    [[1, 4], [7, 9], 7],
    [[3, 1], [6, 9], 9],
    [[2, 3], [6, 9], 0],
  ];
  for (const [left, targets, expected] of cases) {
    test(`left ${left} targets ${targets}: ${expected}`, () =>
      assert.equal(storylineRequirement({ left, targets }), expected));
  }
});

describe("updateStoryline", () => {
  const storyline = (): StorylineState => ({ left: [1, 5], targets: [7, 9], queue: [famousKey] });

  test("a card below a due target leaves that counter at 1 and counts the other down", () => {
    const before = storyline();
    const after = updateStoryline(before, cardOfInterest(6), [], scripted());
    assert.deepEqual(after, { left: [1, 4], targets: [7, 9], queue: [] });
    assert.equal(storylineRequirement(after), 7);
    assert.deepEqual(before, storyline(), "the argument is not changed");
  });

  test("a card of interest 9 starts both counters over with fresh counts and targets", () => {
    const after = updateStoryline(storyline(), cardOfInterest(9), [famousKey], scripted(0, 0.99, 0.99, 0));
    assert.deepEqual(after, { left: [3, 12], targets: [7, 9], queue: [famousKey] });
    assert.equal(storylineRequirement(after), 0);
  });

  test("a counter not yet due starts over early at its least target", () => {
    const after = updateStoryline(
      { left: [4, 5], targets: [7, 9], queue: [] },
      cardOfInterest(6),
      [],
      scripted(0.5, 0),
    );
    assert.deepEqual(after.left, [5, 4]);
    assert.deepEqual(after.targets, [6, 9]);
  });

  test("the new queue is the draw's, not shared with the argument", () => {
    const queue = [famousKey];
    const after = updateStoryline(storyline(), cardOfInterest(0), queue, scripted());
    queue.push(famousKey);
    assert.deepEqual(after.queue, [famousKey]);
  });
});

describe("normalizeStoryline", () => {
  test("a new player's record is drawn in each counter's range, with an empty queue", () => {
    assert.deepEqual(normalizeStoryline(undefined, scripted(0, 0, 0, 0)), { left: [3, 9], targets: [6, 9], queue: [] });
    assert.deepEqual(normalizeStoryline(undefined, scripted(0.99, 0.99, 0.99, 0.99)), {
      left: [6, 12],
      targets: [7, 9],
      queue: [],
    });
  });

  test("keeps valid stored values and redraws only the invalid ones", () => {
    const stored = { left: [1, 12], targets: [7, 9], queue: [famousKey, famousKey] };
    assert.deepEqual(normalizeStoryline(stored, scripted()), stored);
    const cases: [unknown, number][] = [
      [0, 3],
      [7, 3],
      [2.5, 3],
      ["1", 3],
      [null, 3],
    ];
    for (const [value, expected] of cases) {
      const result = normalizeStoryline({ left: [value, 12], targets: [7, 9] }, scripted(0));
      assert.deepEqual(result.left, [expected, 12], String(value));
    }
    assert.deepEqual(normalizeStoryline({ left: [1, 12], targets: [8, 10] }, scripted(0, 0)).targets, [6, 9]);
    assert.deepEqual(normalizeStoryline({ left: "1,12", targets: 7 }, scripted(0, 0, 0, 0)).left, [3, 9]);
  });
});

describe("validFamousKeys", () => {
  test("keeps keys of historical persons in order with repeats, drops everything else", () => {
    const figure = famousRows[1]![FamousColumn.id];
    const generated = [...Array(50).keys()]
      .map((i) => i + 2)
      .find((n) => !famousRows.some((row) => row[FamousColumn.id] === n))!;
    const value = [famousKey, `${generated}:12`, `${figure}:1464`, `${figure}:1463`, 7, famousKey, "x:1"];
    assert.deepEqual(validFamousKeys(value), [famousKey, `${figure}:1463`, famousKey]);
    assert.deepEqual(validFamousKeys("not a list"), []);
    assert.deepEqual(validFamousKeys(undefined), []);
  });
});
