// The years in which figures first held the offices their titles name, and
// the title each bore before it.

import { figureOffices } from "../../data/figures/authored/offices";

/** originalName → [year first held, title before it]. */
let byName: Map<string, readonly [number, string]> | null = null;

function offices(): Map<string, readonly [number, string]> {
  byName ??= new Map(figureOffices.map(([name, year, before]) => [name, [year, before]] as const));
  return byName;
}

/** The year a figure first held the office of its title, or undefined when the title is no office. */
export function officeStartOf(originalName: string): number | undefined {
  return offices().get(originalName)?.[0];
}

/** The title a figure bears in a year: its own from the year the office was first held, the earlier one before. */
export function titleInYear(originalName: string, title: string, year: number): string {
  const office = offices().get(originalName);
  return office !== undefined && year < office[0] ? office[1] : title;
}

/**
 * The figure category whose wishes fit the calling a figure followed before
 * the office (0 scientist, 1 philosopher, 2 ruler, 3 general, 4 minister,
 * 5 clergy, 6 by occupation): a future emperor who commanded armies hoped as
 * a general, a future premier as a statesman, a future pope as a bishop.
 */
const categoryOfCalling: ReadonlyMap<string, number> = new Map([
  ["将领", 3],
  ["政治家", 4],
  ["外交官", 4],
  ["律师", 4],
  ["学者", 1],
  ["主教", 5],
  ["枢机主教", 5],
  ["王储", 2],
  ["公主", 2],
  ["革命家", 6],
  ["女官", 6],
]);

/** Heirs to a throne: before it they hope as the young do at court, never as the reigning ruler. */
const heirTitles: ReadonlySet<string> = new Set(["王储", "公主"]);

/** What a figure's wishes follow in a year: the category of the office or calling held, and whether an heir waits. */
export interface CallingInYear {
  categoryIndex: number;
  heir: boolean;
}

/** The category of the office a figure held in a year, or of the calling before it. */
export function callingInYear(originalName: string, categoryIndex: number, year: number): CallingInYear {
  const office = offices().get(originalName);
  if (office === undefined || year >= office[0]) return { categoryIndex, heir: false };
  return { categoryIndex: categoryOfCalling.get(office[1]) ?? categoryIndex, heir: heirTitles.has(office[1]) };
}
