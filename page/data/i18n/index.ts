// The languages of the translation resource. Adding a language is a data
// change: its file here (a `LanguageData` lined up with keys.ts) and one line
// in each list below.

import { language as en } from "./en";
import { language as es } from "./es";
import { language as fr } from "./fr";
import type { LanguageData } from "./types";
import { traditional } from "./zhHant";

/** Every full language's file, in load order; English first, since it is every language's fallback. */
export const fullLanguageFiles: readonly { code: string; file: string; title: string }[] = [
  { code: "en", file: "en.ts", title: "English" },
  { code: "es", file: "es.ts", title: "Spanish" },
  { code: "fr", file: "fr.ts", title: "French" },
];

/** The full languages' data by code; a code of the load order without data here has no record. */
export const languageData: Readonly<Record<string, LanguageData>> = { en, es, fr };

export { traditional };
