// The form of the translation resource. Every Chinese source text is stored
// once, in keys.ts; each language holds lists of values lined up with those
// key lists, so every language has the same keys in the same order by
// construction. scripts/i18n-keys.ts regenerates keys.ts from the game's own
// tables and views and lines the language files up with it again.

/** Later layers of a few fixed keys, applied in this order after the core. */
export interface LayerValues {
  /** The five legends pack names. */
  legendPacks?: readonly string[];
  /** "关于", "隐私政策", "联系"; a language without them falls back to English. */
  aboutLabels?: readonly string[];
  /** "主页". */
  home?: readonly string[];
  /** "基础包连抽". */
  batch?: readonly string[];
  /** The language sheet's line when a language's file cannot be loaded; a language without it falls back to English. */
  languageLoad?: readonly string[];
  /** "收藏家" (the last card's title), then its three wishes in profile order. */
  investor?: readonly string[];
  /** One figure's court-years wish, then the titles of the first five entries of its court timeline. */
  court?: readonly string[];
}

/** A full language: a core table, its templates and the wish expansion. */
export interface LanguageData {
  /** Lined up with `coreKeys`. */
  core: readonly string[];
  /** Pattern key → text template with $1..$3 (the quote template under "quote"). */
  pats: Readonly<Record<string, string>>;
  /** The rank line, {n} standing for the grouped number. */
  topOf: string;
  /** An attribute's aria label: {name}, {score}, {tier} (the tier part, present only with a tier) and {percent}. */
  attrAria: { readonly text: string; readonly tier: string };
  /** Lined up with `wishMapKeys`. */
  wishMap: readonly string[];
  /** Lined up with `supplementKeys`. */
  supplement: readonly string[];
  /** Lined up with `famousWishKeys`. */
  famousWishes: readonly string[];
  layers: LayerValues;
  /**
   * What joins the parts of a card's line (birth, place and era; year, sex
   * and role) where the language writes it otherwise than " · ": Japanese
   * "／", since its places and eras hold "・" themselves.
   */
  separator?: string;
  /**
   * Roles (core keys) as a woman's card shows them, for a language whose
   * nouns of occupation have a feminine form that differs: "农民" → "Campesina".
   * A role without an entry keeps its core value.
   */
  feminine?: Readonly<Record<string, string>>;
  /**
   * Keys that mean something else where they show, by context: "role" (the
   * role at the end of a card's line: 苏丹 the sultan, where the core has the
   * Sudan) and "talent" (a talent's tag, sheet and line: 导演 directing, where
   * the core has the director). A key without an entry keeps its core value.
   */
  contexts?: Readonly<Record<string, Readonly<Record<string, string>>>>;
  /**
   * Birth dates written by code, {month} {day} {year} slots, for a language
   * that names the month (English, Spanish); without it the four birth-date
   * patterns are text templates with the month number.
   */
  dates?: {
    readonly months: readonly string[];
    /** The first day of a month where the language writes it otherwise than "1" (French "1er"). */
    readonly firstDay?: string;
    /**
     * The months as a date without a day names them, where that form differs
     * from the one after a day (Russian "март 1990", but "5 марта 1990").
     */
    readonly monthsAlone?: readonly string[];
    readonly bornDBC: string;
    readonly bornD: string;
    readonly bornMBC: string;
    readonly bornM: string;
  };
}

/** Traditional Chinese: no table of its own beyond a few layers and the wish pairs; the converter does the rest. */
export interface TraditionalLayerData {
  layers: LayerValues;
  /** [Simplified wish, Traditional wish]: wishes whose converted form is replaced by a corrected one. */
  pairs: readonly (readonly [string, string])[];
  /**
   * [Simplified text, Traditional text]: texts of the game (keys of the core)
   * whose converted form is wrong: characters the converter has no pair for,
   * or words that Taiwan and Hong Kong write differently (電腦, 資料, 程式).
   */
  corrections: readonly (readonly [string, string])[];
  /**
   * Simplified characters that the converter's character table leaves as they
   * are, each directly followed by its Traditional form, blank-separated:
   * applied to the converter's output, so that generated texts (the wish
   * sentences above all) show no Simplified character. Only characters that
   * have one Traditional form; ambiguous ones are fixed by `phrases`.
   */
  characters: string;
  /** [converted, corrected]: phrases whose converted form is still wrong, replaced after `characters`. */
  phrases: readonly (readonly [string, string])[];
}
