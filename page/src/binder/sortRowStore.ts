// The binder's sort rows kept between sessions, so that the first sort of a
// large collection reads rows instead of building every card again (a card
// build costs tens of microseconds: most of a minute for a million cards).
//
// The rows live in an IndexedDB database of their own, beside the stored
// progress and never part of it or of a save file: a derived cache that may
// be lost at any time. One record per 16,384 collection indexes (four
// pages of the card store) holds those cards' key bytes with the rows made
// from them; a record counts only while its bytes equal the collection's
// (a prefix of them for the last, growing record), so a truncation, an
// import or any replaced card drops exactly the records it touched. Records
// are fairly large: a store reads a few large values faster than many small
// ones (a million cards' rows: 62 records, not 245); but the page decodes a
// record in the one task that receives it, and a record of 65,536 cards held
// that task for over 50 ms. A record also names the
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
const pagesPerRecord = 4;
/** Cards a record covers: four pages of the card store, whose bytes identify them. */
export const rowChunkSize = pagesPerRecord * keysPerPage;
const bytesPerCard = 6;
/** What made a record's rows and its layout; a record of another game version is built again. */
export const sortRowModel = "3/" + gameVersion + "/" + rulesetTag;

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
  /** Runs `run` after `ms` milliseconds: a pause that leaves the processor to the page. */
  later(run: () => void, ms: number): void;
  /** Runs `run` as the page's next task: the next slice of work that the page waits for. */
  next(run: () => void): void;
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
/** Work between two yields while checking and taking a stored record, in ms. */
const readSliceMs = 8;
/** Rows taken over from a record in one step (a page of the card store). */
const adoptStep = keysPerPage;

/** Slices of work ended by the page's next task, keeping the longest stretch between two yields. */
class Slices {
  private start: number;
  longest = 0;

  constructor(
    private readonly env: WarmEnvironment,
    private readonly ms: number,
  ) {
    this.start = env.now();
  }

  due(): boolean {
    return this.env.now() - this.start > this.ms;
  }

  /** Ends the slice: the page runs its other tasks before the next one starts. */
  async yield(): Promise<void> {
    this.longest = Math.max(this.longest, this.env.now() - this.start);
    await new Promise<void>((resolve) => this.env.next(resolve));
    this.start = this.env.now();
  }

  /** Ends the slice when its time is up. */
  async breathe(): Promise<void> {
    if (this.due()) await this.yield();
  }
}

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

/**
 * The stored record of page k, or undefined (none, or the database failed or
 * closed). One record a request: a record is large (about 350 kB for 16,384
 * cards), and the page decodes a request's answer in one task.
 */
async function readRecord(db: IDBDatabase, k: number): Promise<unknown> {
  try {
    return await request(db.transaction(storeName).objectStore(storeName).get(k));
  } catch {
    return undefined;
  }
}

/** True when the store holds a record of page k (of any cards); false also when the database failed. */
async function hasRecord(db: IDBDatabase, k: number): Promise<boolean> {
  try {
    return (await request(db.transaction(storeName).objectStore(storeName).count(k))) > 0;
  } catch {
    return false;
  }
}

/** Stores the rows of page k of `keys` when they are all made; false when not, or the database failed. */
async function writeRows(db: IDBDatabase, keys: KeyList, rows: BinderSortRows, k: number): Promise<boolean> {
  const from = k * rowChunkSize;
  const to = Math.min(keys.length, from + rowChunkSize);
  const part = rows.rowsOf(keys, from, to);
  const words = recordBytesOf(keys, k);
  if (!part || !words || words.length !== (to - from) * bytesPerCard) return false;
  return writeRecord(db, { chunk: k, model: sortRowModel, words, ...part });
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
  // Four bytes at a time where both are aligned (the stored bytes and a store page always are).
  let i = 0;
  if (a.byteOffset % 4 === 0 && b.byteOffset % 4 === 0) {
    const words = length >>> 2;
    const wa = new Uint32Array(a.buffer, a.byteOffset, words);
    const wb = new Uint32Array(b.buffer, b.byteOffset, words);
    for (; i < words; i++) if (wa[i] !== wb[i]) return false;
    i = words << 2;
  }
  for (; i < length; i++) if (a[i] !== b[i]) return false;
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
 * both share, or null when the record does not belong to these cards. The
 * key bytes are compared a store page at a time, in slices, in order: a
 * collection cut short and grown again meanwhile differs in the pages still
 * to compare. Cards added meanwhile are left to a later record or the builder.
 */
async function usableRows(
  record: unknown,
  keys: KeyList,
  chunk: number,
  entryOf: (key: string) => SortEntry,
  slices: Slices,
): Promise<StoredRows | null> {
  if (typeof record !== "object" || record === null) return null;
  const r = record as Partial<RowRecord>;
  if (r.model !== sortRowModel || !(r.words instanceof Uint8Array) || !(r.tiers instanceof Uint8Array)) return null;
  if (!(r.values instanceof Int16Array) || !Array.isArray(r.wide)) return null;
  const stored = r.tiers.length;
  if (stored === 0 || r.words.length !== stored * bytesPerCard || r.values.length !== stored * sortValueCount)
    return null;
  const first = chunk * rowChunkSize;
  const count = Math.min(stored, keys.length - first);
  if (count <= 0) return null;
  for (let j = 0; j * keysPerPage < count; j++) {
    await slices.breathe();
    const page = pageBytesOf(keys, chunk * pagesPerRecord + j);
    const length = Math.min(keysPerPage, count - j * keysPerPage) * bytesPerCard;
    if (!page || page.length < length) return null;
    const at = j * keysPerPage * bytesPerCard;
    if (!sameBytes(r.words.subarray(at, at + length), page, length)) return null;
  }
  const rows: StoredRows = {
    tiers: r.tiers.subarray(0, count),
    values: r.values.subarray(0, count * sortValueCount),
    wide: r.wide.filter(
      (w): w is [number, number[]] => Array.isArray(w) && Number.isInteger(w[0]) && w[0] < count && Array.isArray(w[1]),
    ),
  };
  if (!sameEntry(rows, 0, entryOf(keys[first]!)) || !sameEntry(rows, count - 1, entryOf(keys[first + count - 1]!)))
    return null;
  return rows;
}

/** Stored rows `from`..`to` − 1 of `rows`, indexed from 0. */
function rowsBetween(rows: StoredRows, from: number, to: number): StoredRows {
  return {
    tiers: rows.tiers.subarray(from, to),
    values: rows.values.subarray(from * sortValueCount, to * sortValueCount),
    wide: rows.wide.filter(([c]) => c >= from && c < to).map(([c, values]) => [c - from, values]),
  };
}

/**
 * Takes the rows of a usable record (page `chunk`) into `rows` a store page
 * at a time, in slices; rows made meanwhile are kept and the record gives
 * the rest. Returns the number of rows taken.
 */
async function adoptRecord(
  keys: KeyList,
  rows: BinderSortRows,
  chunk: number,
  found: StoredRows,
  slices: Slices,
): Promise<number> {
  const from = chunk * rowChunkSize;
  const count = found.tiers.length;
  const lastKey = keys[from + count - 1];
  let taken = 0;
  for (;;) {
    // A collection cut short and grown again since the check moves its last card: the rest is not taken.
    if (keys[from + count - 1] !== lastKey) return taken;
    const at = rows.count - from;
    if (at < 0 || at >= count) return taken;
    const end = Math.min(count, at + adoptStep);
    if (!rows.adopt(keys, rows.count, rowsBetween(found, at, end))) return taken;
    taken += end - at;
    await slices.breathe();
  }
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
  const db = keys.length === 0 ? null : await openRowDatabase(env);
  try {
    const n = keys.length;
    const chunks = Math.ceil(n / rowChunkSize);
    rows.reserve(n);
    arriving(db !== null);
    for (let k = 0; k < chunks; k++) {
      const from = k * rowChunkSize;
      const to = Math.min(n, from + rowChunkSize);
      if (!current()) {
        report.stopped = "superseded";
        return report;
      }
      if (rows.count >= to) {
        // Rows a listing made before the warm-up came here are stored when the store has no record of them.
        if (db && !(await hasRecord(db, k)) && (await writeRows(db, keys, rows, k))) report.written++;
        continue;
      }
      let stored = 0;
      if (db && rows.count >= from) {
        const record = await readRecord(db, k);
        // The answer was decoded in the task that delivered it: the check starts in a task of its own.
        const slices = new Slices(env, readSliceMs);
        await slices.yield();
        if (!current()) {
          report.stopped = "superseded";
          return report;
        }
        const found = rows.count < to ? await usableRows(record, keys, k, entryOf, slices) : null;
        if (found && current()) {
          stored = found.tiers.length;
          report.read += await adoptRecord(keys, rows, k, found, slices);
        }
        report.longestSlice = Math.max(report.longestSlice, slices.longest);
      }
      // A collection cut short meanwhile ends sooner.
      const end = () => Math.min(to, keys.length);
      if (rows.count < end()) {
        // From the first page the store cannot give, a listing may build rows as well.
        arriving(false);
        while (rows.count < end()) {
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
      if (db && stored < to - from && (await writeRows(db, keys, rows, k))) report.written++;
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
