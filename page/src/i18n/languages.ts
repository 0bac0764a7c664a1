// The seventeen interface languages, the choice of the language at start-up
// and the language button's icon. No DOM here: the choice takes the stored
// code and the browser's list as arguments.

import { translations } from "./records";

/** [code, native name] in menu order. */
export const languageList: readonly (readonly [code: string, name: string])[] = [
  ["en", "English"],
  ["zh", "简体中文"],
  ["zh-Hant", "繁體中文"],
  ["ja", "日本語"],
  ["ko", "한국어"],
  ["es", "Español"],
  ["pt", "Português"],
  ["fr", "Français"],
  ["de", "Deutsch"],
  ["it", "Italiano"],
  ["ru", "Русский"],
  ["ar", "العربية"],
  ["hi", "हिन्दी"],
  ["id", "Bahasa Indonesia"],
  ["tr", "Türkçe"],
  ["vi", "Tiếng Việt"],
  ["th", "ไทย"],
];

/** The local-storage key of the language the player picked. */
export const languageStorageKey = "kindred-lang";

export function isListedLanguage(code: string): boolean {
  return languageList.some(([listed]) => listed === code);
}

/** The native name of a listed language, or "" for any other code. */
export function nativeName(code: string): string {
  return languageList.find(([listed]) => listed === code)?.[1] ?? "";
}

/** True for "zh", else the `ready` flag of the code's record (false without one); builds no record. */
export function isLanguageReady(code: string): boolean {
  return code === "zh" || translations.isReady(code);
}

function acceptable(code: string): boolean {
  return isListedLanguage(code) && isLanguageReady(code);
}

/**
 * The language to start in: an acceptable stored pick, else the first
 * acceptable browser language (zh-TW, zh-HK, zh-MO and zh-Hant give
 * Traditional Chinese, zh-CN and zh-Hans Simplified, pt-BR Portuguese), else
 * English. A page without the game's tables (the privacy page) says which
 * languages it can show instead.
 */
export function chooseInitialLanguage(
  stored: string | null,
  browserLanguages: readonly string[],
  accept: (code: string) => boolean = acceptable,
): string {
  if (stored !== null && isListedLanguage(stored) && accept(stored)) return stored;
  for (const entry of browserLanguages) {
    if (!entry) continue;
    const [primary = "", region] = entry.toLowerCase().split(/[-_]/);
    const candidate =
      primary === "zh" && region !== undefined && ["hant", "tw", "hk", "mo"].includes(region) ? "zh-Hant" : primary;
    if (isListedLanguage(candidate) && accept(candidate)) return candidate;
  }
  return "en";
}

/**
 * The language button's icon: a stroked A on one card, 文 on the card in front, which no language translates (so
 * the page's translation leaves it alone).
 */
export const languageIcon =
  '<svg viewBox="0 0 24 24" width="24" height="24" aria-hidden="true" fill="none" stroke="currentColor"' +
  ' stroke-width="1.5">' +
  '<rect x="2.5" y="3.5" width="12" height="12" rx="3"/>' +
  '<path d="M5.6 12.6 8.5 6.3l2.9 6.3M6.6 10.5h3.8" stroke-linecap="round" stroke-linejoin="round"/>' +
  '<rect x="9.5" y="8.5" width="12" height="12" rx="3" fill="#fffdf8"/>' +
  '<text x="15.5" y="18.3" text-anchor="middle" font-size="8.6" font-weight="700" fill="currentColor"' +
  ' stroke="none" font-family="system-ui, sans-serif" translate="no">文</text>' +
  "</svg>";
