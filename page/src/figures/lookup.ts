// The historical figures among the card numbers: the stored figure table and
// the lookups built from it once at start-up.
//
// The figures' card numbers are stored scrambled (column 0 of the table and the
// fame order) and restored by `loadFigureTables` before any lookup is built;
// nothing may read a figure's number before that. Every export here is fixed
// after loading.

import { famousOccupationIndex, storedFameOrder, storedFamousTable } from "../../data/figures/stored";
import {
  addedFamousRows,
  excludedNumberList,
  FamousColumn,
  type FamousRow,
  isFigureInPlay,
  lastCardNumber,
  occupationLabels,
  restoreCardNumber,
  specialFamousNumber,
} from "./numbers";

export * from "./numbers";
export { famousOccupationIndex };

/** The 2,000 stored figures with their card numbers restored, living ones included. */
export const famousTable: FamousRow[] = [];

/** Card numbers of `famousTable`, most famous first. */
export const fameOrderAll: number[] = [];

/** Card number → occupation label: every stored figure, then the two added ones. */
export const famousOccupations: Map<number, string> = new Map();

/** The figures in play (`isFigureInPlay`) in table order, then the two added rows. */
export const famousRows: FamousRow[] = [];

/** Card numbers in play from most to least famous, ending with `specialFamousNumber`. */
export const fameOrder: number[] = [];

/** Card number → figure in play. A number is a historical figure exactly when it is a key here. */
export const famousByNumber: Map<number, FamousRow> = new Map();

/** originalName → card number, every stored figure and both added ones (living ones included). */
const numberByOriginalName: Map<string, number> = new Map();

/** The card number of a figure by its originalName, once the table is loaded. */
export function numberOfOriginalName(originalName: string): number | undefined {
  return numberByOriginalName.get(originalName);
}

/** The numbers of `excludedNumberList`. */
export const excludedNumbers: Set<number> = new Set();

/**
 * Restores the stored card numbers and builds every lookup, once; later calls
 * do nothing. Runs before anything reads a figure's card number.
 */
export function loadFigureTables(): void {
  if (famousTable.length > 0) return;
  // A copy of each row with its number restored. (Rest destructuring and spread of 2,000 rows took V8 some
  // 50 ms at start-up, before its optimiser runs; a slice takes well under one.)
  for (const stored of storedFamousTable()) {
    const row = stored.slice() as unknown as [number, ...unknown[]];
    row[FamousColumn.id] = restoreCardNumber(stored[FamousColumn.id]);
    famousTable.push(row as unknown as FamousRow);
  }
  for (const stored of storedFameOrder) fameOrderAll.push(restoreCardNumber(stored));
  famousTable.forEach((row, index) => {
    famousOccupations.set(row[FamousColumn.id], occupationLabels[famousOccupationIndex[index]!]!);
  });

  for (const row of famousTable)
    if (isFigureInPlay(row[FamousColumn.deathMonthIndex] !== null, row[FamousColumn.originalName]))
      famousRows.push(row);
  const [special, last] = addedFamousRows as [FamousRow, FamousRow];
  famousRows.push(special);
  famousOccupations.set(specialFamousNumber, "MILITARY PERSONNEL");
  famousRows.push(last);
  famousOccupations.set(lastCardNumber, "BUSINESSPERSON");

  const inPlay = new Set(famousRows.map((row) => row[FamousColumn.id]));
  for (const n of fameOrderAll) if (inPlay.has(n)) fameOrder.push(n);
  fameOrder.push(specialFamousNumber);

  for (const row of famousRows) famousByNumber.set(row[FamousColumn.id], row);
  for (const n of excludedNumberList) excludedNumbers.add(n);
  for (const row of [...famousTable, special, last])
    numberByOriginalName.set(row[FamousColumn.originalName], row[FamousColumn.id]);
}
