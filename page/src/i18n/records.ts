// The translation tables: one record per language, keyed by the exact
// Simplified Chinese source text. There is no record for "zh", the source
// language itself.

/** A template: text with the slots $1..$3, or a formatter of the captured groups. */
export type Template = string | ((...groups: (string | undefined)[]) => string);

export interface LanguageRecord {
  /** False keeps the language out of the automatic choice at start-up. */
  ready: boolean;
  /** Exact Chinese source text → translation; keys keep their first insertion order. */
  words: Map<string, string>;
  /** Pattern key → template. */
  pats: Map<string, Template>;
  /** English only: the final touch applied to every finished English text. */
  post?: (text: string) => string;
  /** Traditional Chinese only: the fixes applied to the converter's output (characters its table lacks, phrases it gets wrong). */
  polish?: (text: string) => string;
  /** Roles as a woman's card names them, where the language's form differs: Chinese role → feminine form. */
  feminine?: Map<string, string>;
  /** English only, and only until expanded: translated wish templates and filler lists. */
  wishMap?: Map<string, string>;
}

/** Language code → record; filled once at start-up by the table builder. */
export const translations: Map<string, LanguageRecord> = new Map();

/** True when the text holds a character of the main CJK ideograph block (U+4E00..U+9FFF). */
export function cjkTest(text: string): boolean {
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0x4e00 && c <= 0x9fff) return true;
  }
  return false;
}

/** The interface language; "zh" until start-up applies the chosen one. Changed only by `setLanguage`. */
export let currentLanguage = "zh";

/** Sets the interface language; the page switch is the only caller outside tests. */
export function setCurrentLanguage(code: string): void {
  currentLanguage = code;
}
