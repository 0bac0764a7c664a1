// Built tables that the page build keeps out of the game script, in page files
// of their own (scripts/built-tables.mjs): tables that no screen needs before
// the page is ready. The page fetches them once it is ready; each table's
// function parses its text at its first call, and gives null before the text
// has arrived, when its area builds the same table from its sources (as tests
// and tools always do). In Node and in a bare engine there are no such files
// and nothing is fetched.

import { dataFileList } from "./dataFileList";

/** Reads a page file's text beside the script; rejects when it cannot. */
export async function fetchPageFileText(name: string): Promise<string> {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  return response.text();
}

/** Where the files come from; tests give their own. */
export interface DataFileSource {
  names: readonly string[];
  fetchText(name: string): Promise<string>;
}

/** Fetches each file once; a file that could not be read is left to its table's sources. */
export class DataFileLoader {
  readonly #source: DataFileSource;
  readonly #texts = new Map<string, string>();
  #started = false;

  constructor(source: DataFileSource) {
    this.#source = source;
  }

  /** Fetches every file, once; resolves when each has arrived or failed (a failure is only logged). */
  async load(): Promise<void> {
    if (this.#started) return;
    this.#started = true;
    await Promise.all(
      this.#source.names.map(async (name) => {
        try {
          this.#texts.set(name, await this.#source.fetchText(name));
        } catch (error) {
          console.warn(`Data file not loaded (its table is built instead): ${name}`, error);
        }
      }),
    );
  }

  /** A file's text, handed over once (the table keeps what it parsed); undefined before it has arrived. */
  take(name: string): string | undefined {
    const text = this.#texts.get(name);
    this.#texts.delete(name);
    return text;
  }
}

const pageLoader = new DataFileLoader({ names: dataFileList, fetchText: fetchPageFileText });

/** Fetches the data files; called once the page is ready. */
export function loadDataFiles(): void {
  void pageLoader.load();
}

/** The text of a data file for the table that reads it (the bundle's table functions call this). */
export function takeDataFile(name: string): string | undefined {
  return pageLoader.take(name);
}
