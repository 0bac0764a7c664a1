// The peoples of the cultures' name lists (namePeoples.ts) read through one
// function. The page build carries them as one JSON text that this function
// parses at its first call (scripts/data-as-json.mjs), so the script's
// evaluation at every start leaves them alone and the first name that needs
// them reads them; here, in the sources, it gives the module's own exports.

import * as peoples from "./namePeoples";

export type NamePeoples = typeof peoples;

/** The peoples' names and shares: the same object at every call. */
export function namePeoples(): NamePeoples {
  return peoples;
}
