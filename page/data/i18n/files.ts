// The full languages that the page fetches from files of their own, beside
// the script. Here, in the sources, there are none: Node (tests, tools,
// benchmarks) reads every language's data through index.ts. The page build
// (scripts/language-data.mjs) replaces this module with the files it writes
// and the hand-over of a fetched language's data to `languageData`.

/** Language code → the file of its data, beside the script. */
export const languageFiles: Readonly<Record<string, string>> = {};

/** Hands a fetched language's data (undefined takes it back) to `languageData`; false for a code without a file. */
export function provideLanguageData(_code: string, _data: unknown): boolean {
  return false;
}
