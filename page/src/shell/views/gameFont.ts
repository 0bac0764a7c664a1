// The game font's family by language. A page in Japanese names "KindredJP"
// first, the same font with its kanji in Japanese shapes, and a page in
// Chinese "KindredZH"; both draw the marks Chinese and Latin share (quotes,
// middle dot, ellipsis) full-width, as those languages set them. Every other
// language names "Kindred", which draws those marks proportional. The
// stylesheet does the same for the page's text.
// Canvas text resolves its font by family name, so what a canvas draws in a
// language names that language's family, and that family is loaded before
// the drawing that needs it (or the drawing is made again once it arrives).

/** Languages with a family of their own. */
const ownFamilies: Readonly<Record<string, string>> = Object.freeze({
  ja: "KindredJP",
  zh: "KindredZH",
  "zh-Hant": "KindredZH",
});

/** The family a language's text is drawn in first; loading a font names only this one. */
export function gameFontFamily(language: string): string {
  return ownFamilies[language] ?? "Kindred";
}

/**
 * The family canvas text names in a language: its own only, as the stylesheet does. Naming Kindred after
 * KindredJP made a drawing made while a Japanese face was still loading fetch the Chinese faces too; a
 * character KindredJP lacks takes the families the font string names after it.
 */
export function canvasFontFamilies(language: string): string {
  return gameFontFamily(language);
}

/** Languages whose page text is Chinese characters set in Kindred's own faces. */
const chineseLanguages: ReadonlySet<string> = new Set(["zh", "zh-Hant"]);

/**
 * Asks for the Chinese-character faces of the language's family and its
 * full-width marks, both weights, when the page is to be in Chinese; they are large, so they are
 * asked for as the start-up begins its wait rather than when the translated
 * page is first laid out.
 */
export function requestChineseFaces(language: string): void {
  if (!chineseLanguages.has(language) || typeof document === "undefined" || !document.fonts) return;
  // Any Chinese character selects those faces (U+4E2D, written as an escape: it is no text of the page's), and
  // the middle dot the small face of full-width marks, so that the first card whose name or wish holds one is not
  // drawn in a fallback face and fitted again when that face arrives.
  const family = gameFontFamily(language);
  for (const weight of [400, 750]) document.fonts.load(`${weight} 16px ${family}`, "\u4e2d\u00b7").catch(() => {});
}
