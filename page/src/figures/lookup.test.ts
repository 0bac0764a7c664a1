import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { figuresOutOfPlay } from "../../data/figures/authored/roles";
import { storedFameTierByName } from "../../data/figures/stored";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import { cardFromKey } from "../people/card";
import { birthMonthOf, currentMonthIndex, epochOf } from "../people/epochs";
import { basePerson } from "../people/person";
import { famousTalentRowsOf } from "./famousTalents";
import {
  excludedNumbers,
  fameOrder,
  fameOrderAll,
  famousByNumber,
  famousOccupations,
  famousRows,
  famousTable,
  isValidCardNumber,
  lastCardNumber,
  numberOfOriginalName,
  restoreCardNumber,
  specialFamousNumber,
} from "./lookup";
import { FamousColumn } from "./numbers";
import { authoredProfileOf } from "./profiles";

before(initModel);

describe("card numbers", () => {
  test("valid numbers: the ordinary range and the last card", () => {
    const cases: [number, boolean][] = [
      [0, false],
      [1, true],
      [100_000_000_000, true],
      [100_000_000_001, true],
      [100_000_000_002, false],
      [1.5, false],
      [-1, false],
    ];
    for (const [n, valid] of cases) assert.equal(isValidCardNumber(n), valid, String(n));
  });

  test("an excluded number is a valid number all the same; the excluded set holds the list", () => {
    assert.equal(isValidCardNumber(90189788103), true);
    assert.equal(excludedNumbers.has(90189788103), true);
    assert.equal(excludedNumbers.has(96441005963), true);
    assert.equal(excludedNumbers.size, 135);
  });

  test("restore is its own inverse for every value below 2^37", () => {
    const draw = seededRandom(37, 1);
    const values = [0, 1, 2 ** 32 - 1, 2 ** 32, 2 ** 37 - 1, lastCardNumber, specialFamousNumber];
    for (let k = 0; k < 2000; k++) values.push(Math.floor(draw() * 2 ** 37));
    for (const x of values) {
      const once = restoreCardNumber(x);
      assert.ok(Number.isInteger(once) && once >= 0 && once < 2 ** 37, String(x));
      assert.equal(restoreCardNumber(once), x, String(x));
    }
  });

  test("the first added figure's number is born in its own birth month", () => {
    assert.equal(birthMonthOf(specialFamousNumber, epochOf(specialFamousNumber)), 22653);
  });
});

describe("lookups built at load", () => {
  // Out of play: the living, and the figures withheld from play whose rows stay in the table.
  const outOfPlay = new Set(
    famousTable
      .filter(
        (row) =>
          row[FamousColumn.deathMonthIndex] === null || figuresOutOfPlay.includes(row[FamousColumn.originalName]),
      )
      .map((row) => row[FamousColumn.id]),
  );

  test("figures in play: stored rows of the dead not withheld, in table order, then the two added rows", () => {
    const stored = famousTable.filter((row) => !outOfPlay.has(row[FamousColumn.id]));
    assert.equal(famousRows.length, stored.length + 2);
    assert.deepEqual(famousRows.slice(0, -2), stored);
    assert.deepEqual(
      famousRows.slice(-2).map((row) => row[FamousColumn.id]),
      [specialFamousNumber, lastCardNumber],
    );
    assert.equal(famousByNumber.size, famousRows.length);
  });

  test("fame order: in-play numbers in stored order, then the first added figure; positions skip those out of play", () => {
    assert.equal(fameOrder.at(-1), specialFamousNumber);
    assert.equal(fameOrder.includes(lastCardNumber), false);
    assert.equal(fameOrder.length, famousRows.length - 1);
    fameOrderAll.forEach((n, place) => {
      if (outOfPlay.has(n)) return;
      const skipped = fameOrderAll.slice(0, place).filter((m) => outOfPlay.has(m)).length;
      assert.equal(fameOrder.indexOf(n), place - skipped, String(n));
    });
  });

  test("a figure out of play, living or withheld, is neither a card nor in the fame order, but keeps its occupation", () => {
    assert.equal(outOfPlay.size, 25, "the 20 living, the Prophet and four of his household");
    for (const row of famousTable.filter((r) => outOfPlay.has(r[FamousColumn.id]))) {
      assert.equal(famousByNumber.has(row[FamousColumn.id]), false, row[FamousColumn.originalName]);
      assert.equal(fameOrder.includes(row[FamousColumn.id]), false, row[FamousColumn.originalName]);
      assert.ok(famousOccupations.has(row[FamousColumn.id]), row[FamousColumn.originalName]);
    }
  });

  test("the Prophet's row stays in the table, and nothing that makes a card reaches it", () => {
    // His number is an ordinary person's: no figure, no profile, no talent rows, no fame place or tier.
    assert.deepEqual(figuresOutOfPlay, ["Muhammad", "Khadija bint Khuwaylid", "Aisha", "Fatimah", "Husayn ibn Ali"]);
    const n = numberOfOriginalName("Muhammad")!;
    const row = famousTable.find((r) => r[FamousColumn.id] === n)!;
    assert.equal(row[FamousColumn.name], "穆罕默德");
    assert.notEqual(row[FamousColumn.deathMonthIndex], null, "he has a death month, yet is out of play");
    assert.ok(famousOccupations.has(n));
    assert.equal(famousByNumber.has(n), false);
    assert.equal(
      famousRows.some((r) => r[FamousColumn.id] === n),
      false,
    );
    assert.equal(fameOrder.includes(n), false);
    assert.equal(authoredProfileOf(n), null);
    assert.equal(famousTalentRowsOf(n), undefined);
    assert.equal(storedFameTierByName.Muhammad, undefined);
    assert.equal(basePerson(n).historical, undefined);
    const card = cardFromKey(`${n}:400`);
    assert.equal(card.historical, undefined);
    assert.notEqual(card.name, row[FamousColumn.name]);
  });

  test("the added figures: their occupations, lives and greatest ages", () => {
    assert.equal(famousOccupations.get(specialFamousNumber), "MILITARY PERSONNEL");
    assert.equal(famousOccupations.get(lastCardNumber), "BUSINESSPERSON");
    // The last card dies one month after the present, on a day before its birthday.
    const last = basePerson(lastCardNumber);
    assert.equal(last.life, 1134);
    assert.equal(last.maxAge, 1133);
    const special = basePerson(specialFamousNumber);
    assert.equal(special.life, 23703 - 22653);
    assert.equal(special.maxAge, 23703 - 22653 - 1);
    assert.equal(special.birthMonth, 22653);
  });

  test("no real person in play dies at or after the game's present", () => {
    // A figure who dies after the present is still alive in the real world; only the
    // game's own invented figures (identifiers "X" + 11 digits) may carry such a death.
    const future = famousRows.filter((row) => (row[FamousColumn.deathMonthIndex] ?? -1) >= currentMonthIndex);
    assert.ok(future.some((row) => row[FamousColumn.id] === lastCardNumber));
    for (const row of future) assert.match(row[FamousColumn.qid], /^X\d{11}$/, row[FamousColumn.originalName]);
  });
});
