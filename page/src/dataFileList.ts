// The data files the page fetches during its start-up's wait. Here, in the
// sources, there are none: Node (tests, tools, benchmarks) reads every table
// from its module. The page build (the `builtTables` plugin of
// scripts/built-tables.mjs) replaces this module with the names of the files
// it writes.

export const dataFileList: readonly string[] = [];
