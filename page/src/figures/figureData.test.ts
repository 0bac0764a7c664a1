// The figure data as the game loads it, checked rule by rule; and proof that
// the checks catch the faults they exist for.

import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { occupationOverrides } from "../../data/figures/authored/roles";
import { storedFameTierByName } from "../../data/figures/stored";
import { type FigureData, figureDataProblems, figureDataSummary } from "../../scripts/figures/validate";
import { initModel } from "../model";
import { basePerson } from "../people/person";
import { famousTalentRows } from "./famousTalents";
import { fameOrderAll, famousByNumber, famousOccupationIndex, famousRows, famousTable } from "./lookup";
import type { FamousRow } from "./numbers";
import { FamousColumn } from "./numbers";
import { authoredProfiles } from "./profiles";
import { excludedEconomistNumber, famousOwnWishes, overlandCardNumber } from "./wishes";

let real: FigureData;

before(() => {
  initModel();
  real = {
    famousTable,
    fameOrderAll,
    famousOccupationIndex,
    famousTalentRows,
    authoredProfiles,
    famousOwnWishes,
    fameTierByName: storedFameTierByName,
    occupationOverrides,
    overlandCardNumber,
    excludedEconomistNumber,
  };
});

describe("figure data as loaded", () => {
  test("breaks no rule", (t) => {
    for (const line of figureDataSummary(real)) t.diagnostic(line);
    assert.deepEqual(figureDataProblems(real), []);
  });

  test("every figure in play builds its person at birth and at its greatest age", () => {
    for (const row of famousRows) {
      const person = basePerson(row[FamousColumn.id]);
      const info = person.historical!;
      assert.equal(person.birthMonth, row[FamousColumn.birthMonthIndex], row[FamousColumn.originalName]);
      assert.ok(
        person.maxAge >= 0 && person.maxAge === person.life - 1 && person.life <= 1464,
        row[FamousColumn.originalName],
      );
      for (const age of [0, person.maxAge]) {
        assert.ok(age >= 0 && age <= 1463, `${row[FamousColumn.originalName]} at ${age}`);
      }
      assert.ok(info.tags.length >= 8 && info.tags.every((tag, k) => k === 0 || tag.rank >= info.tags[k - 1]!.rank));
      assert.ok(
        info.tags.every((tag) => tag.i >= 0 && tag.tier >= 1),
        row[FamousColumn.originalName],
      );
      if (info.attributeTags !== null) {
        assert.ok(info.attributeTags.length >= 3, row[FamousColumn.originalName]);
        assert.equal(
          new Set(info.attributeTags.map((tag) => tag.i)).size,
          info.attributeTags.length,
          row[FamousColumn.originalName],
        );
      }
    }
  });
});

describe("the checks catch a broken copy", () => {
  const withRow = (data: FigureData, index: number, change: (row: unknown[]) => void): FigureData => {
    const table = data.famousTable.map((row) => [...row] as unknown as FamousRow);
    const row = [...table[index]!] as unknown[];
    change(row);
    table[index] = row as unknown as FamousRow;
    return { ...data, famousTable: table };
  };
  const newProblems = (broken: FigureData) => {
    const known = new Set(figureDataProblems(real));
    return figureDataProblems(broken).filter((p) => !known.has(p));
  };
  const firstInPlay = () => famousTable.findIndex((row) => row[FamousColumn.deathMonthIndex] !== null);

  const cases: [string, () => FigureData, RegExp][] = [
    [
      "a card number used twice",
      () => withRow(real, 1, (row) => (row[0] = famousTable[FamousColumn.id]![0])),
      /card number taken twice/,
    ],
    ["an excluded card number", () => withRow(real, 0, (row) => (row[0] = 90189788103)), /card number is excluded/],
    [
      "a card number born in another month",
      () => withRow(real, 0, (row) => (row[4] = (row[4] as number) + 1)),
      /not born in month/,
    ],
    [
      "a life of 1,465 months",
      () => withRow(real, firstInPlay(), (row) => (row[7] = (row[4] as number) + 1465)),
      /life of 1465 months/,
    ],
    [
      "a talent triple whose tier disagrees with its rank",
      () =>
        withRow(real, 0, (row) => {
          const triples = row[15] as [number, number, number][];
          row[15] = [[triples[0]![0], 100001, 3], ...triples.slice(1)];
        }),
      /triple rank 100001 is not of tier 3/,
    ],
    [
      "a fame order that repeats a number",
      () => ({ ...real, fameOrderAll: [real.fameOrderAll[0]!, ...real.fameOrderAll.slice(0, -1)] }),
      /fame order is not a permutation/,
    ],
    [
      "a talent rank held by two figures",
      () => {
        const [a, b] = [...real.famousTalentRows.keys()] as [number, number];
        const rowsA = real.famousTalentRows.get(a)!;
        const rowsB = real.famousTalentRows.get(b)!;
        const stolen: typeof rowsB = [
          ...rowsB.filter((r) => r[0] !== rowsA[0]![0]).slice(0, rowsB.length - 1),
          rowsA[0]!,
        ].sort((x, y) => x[1] - y[1]);
        return { ...real, famousTalentRows: new Map([...real.famousTalentRows, [b, stolen]]) };
      },
      /also held by/,
    ],
    [
      "a birth day without a birth month",
      () =>
        withRow(real, 0, (row) => {
          row[5] = 0;
          row[6] = 3;
        }),
      /birth day without a month/,
    ],
  ];
  for (const [name, broken, expected] of cases) {
    test(name, () => {
      const found = newProblems(broken());
      assert.ok(
        found.some((p) => expected.test(p)),
        `expected ${expected} among ${JSON.stringify(found)}`,
      );
    });
  }

  test("a living figure never becomes a card", () => {
    for (const row of famousTable)
      if (row[FamousColumn.deathMonthIndex] === null)
        assert.equal(famousByNumber.has(row[FamousColumn.id]), false, row[FamousColumn.originalName]);
  });
});
