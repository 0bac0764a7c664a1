// The languages of the translation resource. Adding a language is a data
// change: its file here (a `LanguageData` lined up with keys.ts) and one line
// in each list below.

import { language as ar } from "./ar";
import { language as de } from "./de";
import { language as en } from "./en";
import { language as es } from "./es";
import { language as fr } from "./fr";
import { language as hi } from "./hi";
import { language as id } from "./id";
import { language as it } from "./it";
import { language as ja } from "./ja";
import { language as ko } from "./ko";
import { language as pt } from "./pt";
import { language as ru } from "./ru";
import { language as th } from "./th";
import { language as tr } from "./tr";
import { language as vi } from "./vi";
import type { LanguageData } from "./types";
import { traditional } from "./zhHant";

/** Every full language's file, in load order; English first, since it is every language's fallback. */
export const fullLanguageFiles: readonly { code: string; file: string; title: string }[] = [
  { code: "en", file: "en.ts", title: "English" },
  { code: "ja", file: "ja.ts", title: "Japanese" },
  { code: "ko", file: "ko.ts", title: "Korean" },
  { code: "es", file: "es.ts", title: "Spanish" },
  { code: "pt", file: "pt.ts", title: "Portuguese" },
  { code: "fr", file: "fr.ts", title: "French" },
  { code: "de", file: "de.ts", title: "German" },
  { code: "it", file: "it.ts", title: "Italian" },
  { code: "ru", file: "ru.ts", title: "Russian" },
  { code: "ar", file: "ar.ts", title: "Arabic" },
  { code: "hi", file: "hi.ts", title: "Hindi" },
  { code: "id", file: "id.ts", title: "Indonesian" },
  { code: "tr", file: "tr.ts", title: "Turkish" },
  { code: "vi", file: "vi.ts", title: "Vietnamese" },
  { code: "th", file: "th.ts", title: "Thai" },
];

/** The full languages' data by code; a code of the load order without data here has no record. */
export const languageData: Readonly<Record<string, LanguageData>> = { en, ja, ko, es, pt, fr, de, it, ru, ar, hi, id, tr, vi, th };

export { traditional };
