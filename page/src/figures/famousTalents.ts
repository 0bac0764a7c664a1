// The talent rows of every historical figure in play: [talent name, rank,
// from-age in months], ascending by rank. No two figures share a rank in the
// same talent. The rows of `lastCardNumber` are the talents of its profile.
//
// The page's start-up only allows the table (no screen of it reads a figure's
// talents); it is made at the first lookup, from the stored rows in one go.

import { storedTalentRows } from "../../data/figures/stored";
import { lastCardNumber } from "./numbers";
import { authoredProfileOf, type TalentRow } from "./profiles";

/** Card number → talent rows; complete once made (`initFamousTalentRows`, or the first `famousTalentRowsOf`). */
export const famousTalentRows: Map<number, readonly TalentRow[]> = new Map();

let allowed = false;

/** Builds the map; runs after the figure table and the authored profiles. */
export function initFamousTalentRows(): void {
  allowLaterFamousTalentRows();
  if (famousTalentRows.size > 0) return;
  for (const [n, rows] of Object.entries(storedTalentRows())) famousTalentRows.set(Number(n), rows);
  const last = authoredProfileOf(lastCardNumber);
  if (last) famousTalentRows.set(lastCardNumber, last[2]);
}

/**
 * The start-up's form of `initFamousTalentRows`: the authored profiles it reads are in place, and the map is
 * built at the first lookup instead of now.
 */
export function allowLaterFamousTalentRows(): void {
  allowed = true;
}

/** A figure's talent rows; undefined for a number that is no figure, or before the figures' start-up step. */
export function famousTalentRowsOf(n: number): readonly TalentRow[] | undefined {
  if (allowed && famousTalentRows.size === 0) initFamousTalentRows();
  return famousTalentRows.get(n);
}
