// The language of the privacy page, which has no game script and so none of
// the game's tables: the one the game would start in (the player's pick, else
// the browser's languages), among the languages the page has words for.

import { chooseInitialLanguage } from "../i18n/languages";
import { privacyWords } from "./data/privacy/privacyWords";

/** The privacy page's language: the game's choice, among the languages with words here. */
export function privacyLanguage(stored: string | null, browserLanguages: readonly string[]): string {
  return chooseInitialLanguage(stored, browserLanguages, (code) => code in privacyWords);
}
