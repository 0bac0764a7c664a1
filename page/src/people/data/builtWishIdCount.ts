// The number of wish ids (one more than the registered wishes, id 0 being
// none), filled in by the page build (scripts/built-tables.mjs) so that the
// page can check stored wish ids at start-up and build the registry itself
// at its first use. Here, unbuilt, it holds nothing and the count comes from
// building the registry (tests and tools); both give the same count
// (wishes.test.ts).

export const builtWishIdCount: number | null = null;
