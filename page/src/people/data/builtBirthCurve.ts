// The birth curve in its finished form, filled in by the page build
// (scripts/built-tables.mjs): its 1,199 entries take some 1,200 portable
// powers, which cost the page's start-up more than reading them. Here,
// unbuilt, it holds nothing and the curve is computed at run time (tests and
// tools); both give the same entries (epochs.test.ts).

export const builtBirthCurve: readonly (readonly number[])[] | null = null;
