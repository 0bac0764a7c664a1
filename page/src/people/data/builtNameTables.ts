// The name tables in their finished form, filled in by the page build
// (scripts/built-tables.mjs) so that the page does not build them at every
// start. Here, unbuilt, it holds nothing and the tables are built at run time
// (tests and tools); both give the same tables (nameData.test.ts).

import type { StoredNameTables } from "./nameTableTypes";

/** The stored tables; read through a function so that the page parses them at their first use. */
export function builtNameTables(): StoredNameTables | null {
  return null;
}
