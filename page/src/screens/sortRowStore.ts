// The binder's sort rows kept between sessions, so that the first sort of a
// large collection reads rows instead of building every card again (a card
// build costs tens of microseconds: most of a minute for a million cards).
//
// The rows live in an IndexedDB database of their own, beside the stored
// progress and never part of it or of a save file: a derived cache that may
// be lost at any time. One record per 65,536 collection indexes (sixteen
// pages of the card store) holds those cards' key bytes with the rows made
// from them; a record counts only while its bytes equal the collection's
// (a prefix of them for the last, growing record), so a truncation, an
// import or any replaced card drops exactly the records it touched. Records
// are large on purpose: a store reads a few large values far faster than
// many small ones (a million cards' rows: 16 records, not 245). A record also names the
// game version it was made by, and two of its rows are built again and
// compared before it is taken, so a changed card builder never sorts by
// stale rows.
//
// After start-up `warmSortRows` reads the valid records in and builds the
// missing rows in short slices between other work, writing each finished
// page back. No DOM: the clock, the timer and the database factory come from
// the caller.

import { keysPerPage } from "../state/cardKey";
import { pageBytesOf } from "../state/collection";
import { progressSchemaKey } from "../state/persistence";
import { gameVersion, rulesetTag } from "../state/version";
import { type BinderSortRows, type KeyList, type SortEntry, type StoredRows, sortValueCount } from "./binderPager";

/** The cache's own database; deleting it loses nothing but time. */
export const sortRowDatabaseName = progressSchemaKey + "-binder-rows";
const storeName = "rows";
/** Pages of the card store a record covers. */
const pagesPerRecord = 16;
/** Cards a record covers: sixteen pages of the card store, whose bytes identify them. */
export const rowChunkSize = pagesPerRecord * keysPerPage;
const bytesPerCard = 6;
/** What made a record's rows and its layout; a record of another game version is built again. */
export const sortRowModel = "2/" + gameVersion + "/" + rulesetTag;

/** The key bytes of the cards record `chunk` covers (the used part of its last page), or undefined past the end. */
function recordBytesOf(keys: KeyList, chunk: number): Uint8Array | undefined {
  const pages: Uint8Array[] = [];
  for (let j = 0; j < pagesPerRecord; j++) {
    const page = pageBytesOf(keys, chunk * pagesPerRecord + j);
    if (!page || page.length === 0) break;
    pages.push(page);
  }
  if (pages.length === 0) return undefined;
  const bytes = new Uint8Array(pages.reduce((sum, page) => sum + page.length, 0));
  let at = 0;
  for (const page of pages) {
    bytes.set(page, at);
    at += page.length;
  }
  return bytes;
}

/** One stored page of rows. */
interface RowRecord {
  chunk: number;
  model: string;
  /** The collection page's key bytes the rows were made from (6 bytes a card). */
  words: Uint8Array;
  tiers: Uint8Array;
  values: Int16Array;
  wide: [number, number[]][];
}

/** What the warm-up needs of the page. */
export interface WarmEnvironment {
  now(): number;
  /** Runs `run` after `ms` milliseconds. */
  later(run: () => void, ms: number): void;
  /** The IndexedDB factory, or undefined where there is none. May throw. */
  indexedDB(): IDBFactory | undefined;
}

/** How a warm-up went, for tests and benchmarks. */
export interface WarmReport {
  /** Rows taken from stored records. */
  read: number;
  /** Rows built with the card builder. */
  built: number;
  /** Records written. */
  written: number;
  /** Why it ended early, or "" when every card has its row. */
  stopped: "" | "superseded";
  /** The longest stretch of work between two yields, in ms. */
  longestSlice: number;
}

/** Work between two yields while building rows, and the pause after it, in ms. */
const buildSliceMs = 8;
const pauseMs = 8;

function request<T>(req: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error);
  });
}

/** Opens (and on first use creates) the cache's database; null when there is none or it fails. */
async function openRowDatabase(env: WarmEnvironment): Promise<IDBDatabase | null> {
  try {
    const factory = env.indexedDB();
    if (!factory) return null;
    const req = factory.open(sortRowDatabaseName, 1);
    req.onupgradeneeded = () => {
      if (!req.result.objectStoreNames.contains(storeName))
        req.result.createObjectStore(storeName, { keyPath: "chunk" });
    };
    const db = await request(req);
    // Another tab that deletes or upgrades the cache only costs this one its cache.
    db.onversionchange = () => db.close();
    return db;
  } catch {
    return null;
  }
}

/** Records read in one request: fewer round trips, each record still small enough to take in one slice. */
const readBatch = 4;

/** The stored records of pages k..k + readBatch − 1 by page, or an empty map (none, or the database failed or closed). */
async function readRecords(db: IDBDatabase, k: number): Promise<Map<number, unknown>> {
  try {
    const found = await request(
      db
        .transaction(storeName)
        .objectStore(storeName)
        .getAll(IDBKeyRange.bound(k, k + readBatch - 1)),
    );
    return new Map(found.map((record) => [(record as { chunk: number }).chunk, record]));
  } catch {
    return new Map();
  }
}

/** Stores one record; false when the database failed or closed. */
async function writeRecord(db: IDBDatabase, record: RowRecord): Promise<boolean> {
  try {
    const tx = db.transaction(storeName, "readwrite");
    tx.objectStore(storeName).put(record);
    await done(tx);
    return true;
  } catch {
    return false;
  }
}

function sameBytes(a: Uint8Array, b: Uint8Array, length: number): boolean {
  for (let i = 0; i < length; i++) if (a[i] !== b[i]) return false;
  return true;
}

function sameEntry(rows: StoredRows, at: number, entry: SortEntry): boolean {
  if (rows.tiers[at] !== entry.tier) return false;
  const wide = rows.wide.find(([c]) => c === at)?.[1];
  for (let k = 0; k < sortValueCount; k++) {
    const stored = wide ? wide[k] : rows.values[at * sortValueCount + k];
    if (stored !== (entry.values[k] ?? -1)) return false;
  }
  return true;
}

/**
 * The rows a record holds for page `chunk` of `keys`, cut to the cards that
 * both share, or null when the record does not belong to these cards.
 */
function usableRows(
  record: unknown,
  keys: KeyList,
  chunk: number,
  entryOf: (key: string) => SortEntry,
): StoredRows | null {
  if (typeof record !== "object" || record === null) return null;
  const r = record as Partial<RowRecord>;
  if (r.model !== sortRowModel || !(r.words instanceof Uint8Array) || !(r.tiers instanceof Uint8Array)) return null;
  if (!(r.values instanceof Int16Array) || !Array.isArray(r.wide)) return null;
  const stored = r.tiers.length;
  if (stored === 0 || r.words.length !== stored * bytesPerCard || r.values.length !== stored * sortValueCount)
    return null;
  const page = recordBytesOf(keys, chunk);
  if (!page) return null;
  const count = Math.min(stored, page.length / bytesPerCard);
  if (!sameBytes(r.words, page, count * bytesPerCard)) return null;
  const rows: StoredRows = {
    tiers: r.tiers.subarray(0, count),
    values: r.values.subarray(0, count * sortValueCount),
    wide: r.wide.filter(
      (w): w is [number, number[]] => Array.isArray(w) && Number.isInteger(w[0]) && w[0] < count && Array.isArray(w[1]),
    ),
  };
  const first = chunk * rowChunkSize;
  if (!sameEntry(rows, 0, entryOf(keys[first]!)) || !sameEntry(rows, count - 1, entryOf(keys[first + count - 1]!)))
    return null;
  return rows;
}

/** Stored rows without their first `skip` cards. */
function rowsFrom(rows: StoredRows, skip: number): StoredRows {
  if (skip === 0) return rows;
  return {
    tiers: rows.tiers.subarray(skip),
    values: rows.values.subarray(skip * sortValueCount),
    wide: rows.wide.filter(([c]) => c >= skip).map(([c, values]) => [c - skip, values]),
  };
}

/**
 * Brings `rows` up to every card of `keys`: stored records first, then the
 * card builder in slices, writing each finished page back. `current()` is
 * asked after every pause: once false (the collection was replaced, the page
 * is going) the warm-up ends. `arriving(on)` tells whether stored rows are
 * being read in, so a listing waits for them rather than building them.
 */
export async function warmSortRows(
  keys: KeyList,
  rows: BinderSortRows,
  entryOf: (key: string) => SortEntry,
  env: WarmEnvironment,
  current: () => boolean = () => true,
  arriving: (on: boolean) => void = () => {},
): Promise<WarmReport> {
  const report: WarmReport = { read: 0, built: 0, written: 0, stopped: "", longestSlice: 0 };
  const pause = (ms: number) => new Promise<void>((resolve) => env.later(resolve, ms));
  const db = rows.covers(keys) ? null : await openRowDatabase(env);
  try {
    const n = keys.length;
    const chunks = Math.ceil(n / rowChunkSize);
    rows.reserve(n);
    // Records read ahead, by page (undefined: read, and nothing stored).
    let batch = new Map<number, unknown>();
    arriving(db !== null);
    for (let k = 0; k < chunks; k++) {
      const from = k * rowChunkSize;
      const to = Math.min(n, from + rowChunkSize);
      if (!current()) {
        report.stopped = "superseded";
        return report;
      }
      if (rows.covers(keys)) break;
      if (rows.count >= to) continue;
      let stored = 0;
      if (db && rows.count >= from) {
        if (!batch.has(k)) {
          batch = await readRecords(db, k);
          batch.set(k, batch.get(k));
          for (let j = k + 1; j < k + readBatch; j++) if (!batch.has(j)) batch.set(j, undefined);
          if (!current()) {
            report.stopped = "superseded";
            return report;
          }
        }
        const record = batch.get(k);
        batch.delete(k);
        const start = env.now();
        const found = rows.count < to ? usableRows(record, keys, k, entryOf) : null;
        // Rows made meanwhile (a listing that could not wait) are kept; the record gives the rest.
        const skip = rows.count - from;
        if (found && skip < found.tiers.length && rows.adopt(keys, rows.count, rowsFrom(found, skip))) {
          stored = found.tiers.length;
          report.read += stored - skip;
        }
        report.longestSlice = Math.max(report.longestSlice, env.now() - start);
      }
      if (rows.count < to) {
        // From the first page the store cannot give, a listing may build rows as well.
        arriving(false);
        while (rows.count < to) {
          const start = env.now();
          const before = rows.count;
          rows.extend(keys, () => env.now() - start > buildSliceMs, to);
          report.built += rows.count - before;
          report.longestSlice = Math.max(report.longestSlice, env.now() - start);
          await pause(pauseMs);
          if (!current()) {
            report.stopped = "superseded";
            return report;
          }
        }
      }
      if (db && stored < to - from) {
        const part = rows.rowsOf(keys, from, to);
        const words = recordBytesOf(keys, k);
        if (part && words && words.length === (to - from) * bytesPerCard) {
          const record: RowRecord = { chunk: k, model: sortRowModel, words, ...part };
          if (await writeRecord(db, record)) report.written++;
        }
      }
    }
    // Records past the collection's end (it was shorter once, or replaced) are of no use.
    if (db && current()) {
      try {
        const tx = db.transaction(storeName, "readwrite");
        tx.objectStore(storeName).delete(IDBKeyRange.lowerBound(chunks));
        await done(tx);
      } catch {
        // Left for the next warm-up; stale records are never taken.
      }
    }
    return report;
  } finally {
    arriving(false);
    db?.close();
  }
}

/**
 * Stores the rows of every card of `keys` (all computed), replacing whatever
 * the store held: the rows of a collection that is about to replace the
 * stored one (an import), so that its first session reads them instead of
 * building them. Records past its end are deleted. False when the database
 * is missing or failed, or `current()` turned false; nothing else changes.
 */
export async function storeSortRows(
  keys: KeyList,
  rows: BinderSortRows,
  env: WarmEnvironment,
  current: () => boolean = () => true,
): Promise<boolean> {
  if (!rows.covers(keys)) return false;
  const db = await openRowDatabase(env);
  if (!db) return false;
  try {
    const n = keys.length;
    const chunks = Math.ceil(n / rowChunkSize);
    for (let k = 0; k < chunks; k++) {
      if (!current()) return false;
      const from = k * rowChunkSize;
      const to = Math.min(n, from + rowChunkSize);
      const part = rows.rowsOf(keys, from, to);
      const words = recordBytesOf(keys, k);
      if (!part || !words || words.length !== (to - from) * bytesPerCard) return false;
      if (!(await writeRecord(db, { chunk: k, model: sortRowModel, words, ...part }))) return false;
    }
    const tx = db.transaction(storeName, "readwrite");
    tx.objectStore(storeName).delete(IDBKeyRange.lowerBound(chunks));
    await done(tx);
    return true;
  } catch {
    return false;
  } finally {
    db.close();
  }
}
