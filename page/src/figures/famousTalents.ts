// The talent rows of every historical figure in play: [talent name, rank,
// from-age in months], ascending by rank. No two figures share a rank in the
// same talent. The rows of `lastCardNumber` are the talents of its profile.

import { storedTalentRows } from "../../data/figures/stored";
import { lastCardNumber } from "./numbers";
import { authoredProfileOf, type TalentRow } from "./profiles";

/** Card number → talent rows. */
export const famousTalentRows: Map<number, readonly TalentRow[]> = new Map();

/** Builds the map; runs after the figure table and the authored profiles. */
export function initFamousTalentRows(): void {
  if (famousTalentRows.size > 0) return;
  for (const [n, rows] of Object.entries(storedTalentRows())) famousTalentRows.set(Number(n), rows);
  const last = authoredProfileOf(lastCardNumber);
  if (last) famousTalentRows.set(lastCardNumber, last[2]);
}
