// The years of the cultures' names (nameYears.ts) read through one function.
// The page build carries them as one JSON text that this function parses at
// its first call (scripts/data-as-json.mjs): only the name tables' build from
// their sources reads them, so the script's evaluation at every start leaves
// them alone; here, in the sources, it gives the module's own exports.

import * as years from "./nameYears";

export type NameYears = typeof years;

/** The dated and the retired names: the same object at every call. */
export function nameYears(): NameYears {
  return years;
}
