// The historical figures as the person generator sees them: which card numbers
// are figures, and the fixed numbers shared with the figure tables. The figure
// tables fill famousByNumber and famousRows at start-up; until then no card
// number is a figure.

import type { BasePerson } from "../people/person";

/** What the person generator keeps of a figure beyond its base fields. */
export type HistoricalInfo = Record<string, unknown>;

/** The parts of a figure row that the person generator reads by name. */
export interface FamousRow {
  id: number;
  name: string;
}

/** The game's present: November 2026 as a month index. */
export const currentMonthIndex = 24322;

/** Card number of the first figure added in initialisation. */
export const specialFamousNumber = 88202537867;

/** The one valid card number above the ordinary ones. */
export const lastCardNumber = 100000000001;

/** Card number → figure row, for every figure in play. */
export const famousByNumber: Map<number, FamousRow> = new Map();

/** Every figure row in play. */
export const famousRows: FamousRow[] = [];

/** The base person of a historical figure. */
export function historicalPerson(row: FamousRow): BasePerson {
  throw new Error("historical figures are not loaded: " + row.id);
}
