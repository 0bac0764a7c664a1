// Fetching a full language's data from its own file beside the script. In
// the page every full language but English lives in such a file (the page
// build writes them; scripts/language-data.mjs), so that the script carries
// only what every player needs. A language is fetched the first time it is
// wanted: the player's own at start-up, beside the read of the stored save,
// and any other when it is picked. Its record is built as soon as its data
// arrives, so a switch finds it ready and a broken file is found here, not
// halfway through a switch. In Node every language is in the script and
// nothing is fetched.

import { languageFiles, provideLanguageData } from "../../data/i18n/files";
import { fetchPageFileText } from "../dataFiles";
import { translations } from "./records";

/** What the language sheet says when a picked language's file cannot be loaded (a key of the tables' own layer). */
export const languageLoadFailedText = "这种语言暂时无法载入，仍使用当前语言。";

/** The parts of the page the loader uses; tests give their own. */
export interface LanguageFileSource {
  /** Language code → file name; a code not listed needs no file. */
  files: Readonly<Record<string, string>>;
  /** Reads a file's text; rejects when it cannot. */
  fetchText(name: string): Promise<string>;
  /** Hands the parsed data over (undefined takes it back). */
  provide(code: string, data: unknown): void;
  /** Builds the language's record from the data handed over; throws or gives false when it cannot. */
  build(code: string): boolean;
}

const pageSource: LanguageFileSource = {
  files: languageFiles,
  fetchText: fetchPageFileText,
  provide: (code, data) => void provideLanguageData(code, data),
  build: (code) => translations.get(code) !== undefined,
};

/** Loads each language's file at most once at a time; a failed load may be tried again. */
export class LanguageFileLoader {
  #loaded = new Set<string>();
  #loading = new Map<string, Promise<void>>();

  readonly source: LanguageFileSource;

  constructor(source: LanguageFileSource) {
    this.source = source;
  }

  /** True when the language's data is here: a language without a file, or one already loaded. */
  available(code: string): boolean {
    return !Object.hasOwn(this.source.files, code) || this.#loaded.has(code);
  }

  /** Resolves once the language's record can be built from its data; rejects with the reason it cannot. */
  load(code: string): Promise<void> {
    if (this.available(code)) return Promise.resolve();
    let loading = this.#loading.get(code);
    if (loading === undefined) {
      loading = this.#fetch(code).finally(() => this.#loading.delete(code));
      this.#loading.set(code, loading);
    }
    return loading;
  }

  async #fetch(code: string): Promise<void> {
    const name = this.source.files[code]!;
    const text = await this.source.fetchText(name);
    let built = false;
    try {
      this.source.provide(code, JSON.parse(text));
      built = this.source.build(code);
    } finally {
      // Data that does not build into a record is taken back: the language stays as if never fetched.
      if (!built) this.source.provide(code, undefined);
    }
    if (!built) throw new Error(`${name}: no language record`);
    this.#loaded.add(code);
  }
}

const pageLoader = new LanguageFileLoader(pageSource);

/** True when the language can be shown at once (its data is in the script or has been fetched). */
export function languageAvailable(code: string): boolean {
  return pageLoader.available(code);
}

/** Fetches a language's file unless its data is already here; rejects when it cannot be loaded. */
export function loadLanguage(code: string): Promise<void> {
  return pageLoader.load(code);
}
