// A language of a test's own: its words are what the page's translation
// finds for the interface language while the test runs, so that a drawing or
// a view is checked with the texts the test chose (a name too long to fit, a
// script whose letters join), through the real lookup.

import { currentLanguage, setCurrentLanguage, translations } from "../src/i18n/records";

/**
 * Makes `words` (Chinese source text → text) the table of the interface
 * language `code` (a private-use code no real language has; another code for a
 * second language); returns the function that removes it and puts back the
 * language current before.
 */
export function speakTestLanguage(words: Record<string, string>, code = "x-test"): () => void {
  const before = currentLanguage;
  translations.set(code, { ready: false, words: new Map(Object.entries(words)), pats: new Map() });
  setCurrentLanguage(code);
  return () => {
    translations.delete(code);
    setCurrentLanguage(before);
  };
}
