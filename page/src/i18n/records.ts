// The translation tables: one record per language, keyed by the exact
// Simplified Chinese source text. There is no record for "zh", the source
// language itself.

import { markEnd, markStart } from "../startupMarks";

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
  /** What joins the parts of a card's line, where the language writes it otherwise than " · ". */
  separator?: string;
  /** Roles as a woman's card names them, where the language's form differs: Chinese role → feminine form. */
  feminine?: Map<string, string>;
  /** Context ("role", "talent") → key → the text where a key means something else in that context. */
  contexts?: Map<string, Map<string, string>>;
  /** English only, and only until expanded: translated wish templates and filler lists. */
  wishMap?: Map<string, string>;
  /**
   * In the page's start-up tables, until the first lookup that needs them: adds the wish sentences expanded from
   * the templates to `words`, where a built table has them from the start (`completeWishes`).
   */
  pendingWishes?: () => void;
}

/** Expands a record's wish sentences now if they wait for their first use; a record without them is left as it is. */
export function completeWishes(record: LanguageRecord): boolean {
  const expand = record.pendingWishes;
  if (expand === undefined) return false;
  delete record.pendingWishes;
  markStart("wish sentences");
  expand();
  markEnd("wish sentences");
  return true;
}

/**
 * Language code → record. A language can be registered as deferred: it takes
 * its place in the map's order at once, but its record is built by its
 * builder the first time anything reads it (`get`, or a walk over the
 * records), so a language nobody uses costs nothing. `has`, `keys`, `size`
 * and `isReady` answer without building. Changes asked for a deferred
 * language (`edit`) are kept and applied, in order, right after its build.
 * A builder without its data yet (a language whose file the page has not
 * fetched) gives undefined: the language stays deferred, `get` gives
 * undefined (its texts fall back to English) and walks leave it out.
 */
export class LanguageTables extends Map<string, LanguageRecord> {
  #deferred = new Map<
    string,
    { ready: boolean; build: () => LanguageRecord | undefined; edits: ((record: LanguageRecord) => void)[] }
  >();

  /** Registers a language whose record `build` makes on first use; `ready` is the flag that record will carry. */
  defer(code: string, ready: boolean, build: () => LanguageRecord | undefined): void {
    super.set(code, undefined as unknown as LanguageRecord);
    this.#deferred.set(code, { ready, build, edits: [] });
  }

  /** True while a language is registered but not yet built. */
  isDeferred(code: string): boolean {
    return this.#deferred.has(code);
  }

  /** The `ready` flag of a language's record, without building it; false for a code without one. */
  isReady(code: string): boolean {
    const deferred = this.#deferred.get(code);
    if (deferred) return deferred.ready;
    return super.get(code)?.ready === true;
  }

  /** Applies a change to a language's record now, or right after its build while it is deferred; nothing without a record. */
  edit(code: string, change: (record: LanguageRecord) => void): void {
    const deferred = this.#deferred.get(code);
    if (deferred) deferred.edits.push(change);
    else {
      const record = super.get(code);
      if (record) change(record);
    }
  }

  /** Builds every deferred language now, in the map's order. */
  buildAll(): void {
    for (const code of [...this.#deferred.keys()]) this.#build(code);
  }

  #build(code: string): void {
    const deferred = this.#deferred.get(code);
    if (!deferred) return;
    // Stays deferred if the build throws, so a later read tries again instead of seeing half a record.
    const record = deferred.build();
    if (record === undefined) return;
    for (const change of deferred.edits) change(record);
    this.#deferred.delete(code);
    super.set(code, record);
  }

  override get(code: string): LanguageRecord | undefined {
    // Every lookup passes here: with nothing deferred it costs one size test.
    if (this.#deferred.size !== 0) this.#build(code);
    return super.get(code);
  }

  override set(code: string, record: LanguageRecord): this {
    this.#deferred.delete(code);
    return super.set(code, record);
  }

  override delete(code: string): boolean {
    this.#deferred.delete(code);
    return super.delete(code);
  }

  override clear(): void {
    this.#deferred.clear();
    super.clear();
  }

  /** The built records in the map's order (a language still without its data is left out). */
  #built(): Map<string, LanguageRecord> {
    this.buildAll();
    const built = new Map<string, LanguageRecord>();
    for (const [code, record] of super.entries()) if (record !== undefined) built.set(code, record);
    return built;
  }

  override values(): MapIterator<LanguageRecord> {
    return this.#built().values();
  }

  override entries(): MapIterator<[string, LanguageRecord]> {
    return this.#built().entries();
  }

  override [Symbol.iterator](): MapIterator<[string, LanguageRecord]> {
    return this.entries();
  }

  override forEach(
    visit: (record: LanguageRecord, code: string, map: Map<string, LanguageRecord>) => void,
    self?: unknown,
  ): void {
    for (const [code, record] of this.#built()) visit.call(self, record, code, this);
  }
}

/** Language code → record; filled at start-up by the table builder, the deferred languages at first use. */
export const translations: LanguageTables = new LanguageTables();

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
