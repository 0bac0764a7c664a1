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
