// The descriptive name parts (namePartForms.ts) read through one function.
// The page build carries them as one JSON text that this function parses at
// its first call (scripts/data-as-json.mjs), so the script's evaluation at
// every start leaves them alone and the first name that needs them reads
// them; here, in the sources, it gives the module's own exports.

import * as forms from "./namePartForms";

export type NamePartForms = typeof forms;

/** The name part forms: the same object at every call. */
export function namePartForms(): NamePartForms {
  return forms;
}
