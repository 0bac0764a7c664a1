// The stored save's first read: opening the database (its stores are created
// on the first start) and reading the head and every chunk in one read-only
// transaction, plus the older database's head when this one holds none.
//
// The page's small first script (src/early.ts) starts this read before the
// game script has arrived, so the storage process opens the database while
// the game script is fetched, parsed and builds its tables; the start-up
// takes the result at its one wait, where it always did
// (`LocalSaveStore.openLocalSave`). What the read returns is raw: checking and
// decoding it is the persistence's.
//
// Its only import is the start-up marks, so the first script stays a few kilobytes.

import { markEnd, markStart } from "../startupMarks";

/** The identity of the stored progress's schema. */
export const progressSchemaKey = "kindred-vault-pixel-2";
export const databaseName = progressSchemaKey + "-compact";
export const legacyDatabaseName = progressSchemaKey + "-kindred";
export const databaseVersion = 2;
export const storeNames = ["state", "keyChunks", "wishChunks"] as const;

/** Everything the current database holds, as stored. */
export interface StoredTables {
  head: unknown;
  keyIndexes: IDBValidKey[];
  keyValues: unknown[];
  wishIndexes: IDBValidKey[];
  wishValues: unknown[];
  /** The pages of the lists kept beside the head in "state", under keys [list name, page], in key order. */
  listIndexes: IDBValidKey[];
  listValues: unknown[];
}

/** The opened database and what it held. */
export interface SaveRead {
  db: IDBDatabase;
  tables: StoredTables;
  /**
   * The older database's head record when the current database has no head
   * and the older one exists; undefined otherwise.
   */
  legacyHead: unknown;
  /** True once another page has changed the database's version and this connection was closed for it. */
  versionChanged: () => boolean;
}

function done<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function committed(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error ?? new DOMException("the read transaction was aborted", "AbortError"));
  });
}

/** The requests of the head and every chunk, answered once their transaction completes. */
function requestStoredTables(tx: IDBTransaction): () => StoredTables {
  const head = tx.objectStore("state").get(progressSchemaKey);
  const keyIndexes = tx.objectStore("keyChunks").getAllKeys();
  const keyValues = tx.objectStore("keyChunks").getAll();
  const wishIndexes = tx.objectStore("wishChunks").getAllKeys();
  const wishValues = tx.objectStore("wishChunks").getAll();
  // Every key that is a list sorts after the head's text key.
  const listRange = IDBKeyRange.lowerBound([]);
  const listIndexes = tx.objectStore("state").getAllKeys(listRange);
  const listValues = tx.objectStore("state").getAll(listRange);
  return () => ({
    head: head.result,
    keyIndexes: keyIndexes.result,
    keyValues: keyValues.result,
    wishIndexes: wishIndexes.result,
    wishValues: wishValues.result,
    listIndexes: listIndexes.result,
    listValues: listValues.result,
  });
}

/** The opened database and, when opening it created or upgraded its stores, what they held then. */
export interface OpenedSave {
  db: IDBDatabase;
  upgradeTables: StoredTables | undefined;
}

/**
 * Opens the current database, creating its stores where they are missing.
 * When it has to upgrade (always on a first start), the head and chunks are
 * read in the upgrade's own transaction: the connection then opens with the
 * read done, and the read transaction's round trips are saved. What it reads
 * is what a read right after the open would find. `onUpgrade` is called as
 * the upgrade begins.
 */
export function openSaveDatabase(factory: IDBFactory, onUpgrade?: () => void): Promise<OpenedSave> {
  return new Promise<OpenedSave>((resolve, reject) => {
    const request = factory.open(databaseName, databaseVersion);
    let upgradeRead: (() => StoredTables) | undefined;
    request.onupgradeneeded = () => {
      markStart("save read: upgrade");
      onUpgrade?.();
      const upgrading = request.result;
      for (const name of storeNames) {
        if (!upgrading.objectStoreNames.contains(name)) upgrading.createObjectStore(name);
      }
      const tx = request.transaction;
      if (tx !== null) upgradeRead = requestStoredTables(tx);
    };
    request.onsuccess = () => {
      if (upgradeRead !== undefined) markEnd("save read: upgrade");
      resolve({ db: request.result, upgradeTables: upgradeRead?.() });
    };
    request.onerror = () => reject(request.error);
  });
}

/** The head and every chunk, in one read-only transaction. */
export async function readStoredTables(db: IDBDatabase): Promise<StoredTables> {
  const tx = db.transaction([...storeNames], "readonly");
  const tables = requestStoredTables(tx);
  await committed(tx);
  return tables();
}

/**
 * Whether the older database exists, as the factory lists it: undefined
 * where it cannot list (the guarded open then decides).
 */
export async function listsLegacyDatabase(factory: IDBFactory): Promise<boolean | undefined> {
  if (typeof factory.databases !== "function") return undefined;
  try {
    markStart("save read: database list");
    const list = await factory.databases();
    markEnd("save read: database list");
    return list.some((info) => info.name === legacyDatabaseName);
  } catch {
    return undefined;
  }
}

/**
 * The older database's head record, or undefined when that database does not
 * exist; never creates it. `listed` is the factory's listing, when asked
 * already (`listsLegacyDatabase`).
 */
export async function readLegacyHead(
  factory: IDBFactory,
  listed: Promise<boolean | undefined> = listsLegacyDatabase(factory),
): Promise<unknown> {
  // Listing is only a shortcut; without one, the guarded open below decides.
  if ((await listed) === false) return undefined;
  let creating = false;
  let db: IDBDatabase;
  try {
    db = await new Promise<IDBDatabase>((resolve, reject) => {
      const request = factory.open(legacyDatabaseName);
      request.onupgradeneeded = () => {
        // Opening would create the database: abort, so it never exists.
        creating = true;
        request.transaction?.abort();
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  } catch (error) {
    if (creating) return undefined;
    throw error;
  }
  try {
    const tx = db.transaction("state", "readonly");
    return await done(tx.objectStore("state").get(progressSchemaKey));
  } finally {
    db.close();
  }
}

/**
 * Opens the database and reads it (and the older database when this one
 * holds no head). Every step's answer waits for a turn of the page's thread,
 * which the game script holds while it is parsed and run and the first
 * drawing of the page takes after it, so the steps that do not depend on
 * each other are asked together: on a first start the listing of databases
 * goes out with the upgrade, and the stores are read in the upgrade itself.
 */
export async function readSave(factory: IDBFactory): Promise<SaveRead> {
  // An upgrade means a new (or old-form) database, whose head is usually missing: the listing of databases,
  // which tells whether the older database is there to read, goes out at once, beside the upgrade's own steps.
  // It never fails. A returning player's start never needs it.
  let listed: Promise<boolean | undefined> | undefined;
  markStart("save read: open");
  const { db, upgradeTables } = await openSaveDatabase(factory, () => {
    listed = listsLegacyDatabase(factory);
  });
  markEnd("save read: open");
  // Until the persistence takes the connection over, another page's version
  // change closes it and is remembered.
  let versionChanged = false;
  db.onversionchange = () => {
    db.close();
    versionChanged = true;
  };
  let tables = upgradeTables;
  if (tables === undefined) {
    markStart("save read: tables");
    tables = await readStoredTables(db);
    markEnd("save read: tables");
  }
  let legacyHead: unknown;
  if (tables.head === undefined) {
    markStart("save read: older database");
    legacyHead = await readLegacyHead(factory, listed ?? listsLegacyDatabase(factory));
    markEnd("save read: older database");
  }
  return { db, tables, legacyHead, versionChanged: () => versionChanged };
}

// The hand-over from the first script to the game script: one promise on the
// global object, taken once.
const handOverKey = "kindredSaveRead";

/** Starts reading the save where the page has IndexedDB; the start-up takes it with `takeEarlySaveRead`. */
export function beginEarlySaveRead(): void {
  const global = globalThis as Record<string, unknown>;
  let factory: IDBFactory | undefined;
  try {
    factory = globalThis.indexedDB;
  } catch {
    // A refused IndexedDB: the start-up tries again itself and reports it.
    return;
  }
  if (factory === undefined) return;
  markStart("early save read");
  const reading = readSave(factory);
  // A failure is the start-up's to report when it takes the read; not before.
  reading.then(
    () => markEnd("early save read"),
    () => {},
  );
  global[handOverKey] = reading;
}

/** The read that the first script started, once; undefined when none was started or it was taken. */
export function takeEarlySaveRead(): Promise<SaveRead> | undefined {
  const global = globalThis as Record<string, unknown>;
  const reading = global[handOverKey];
  delete global[handOverKey];
  return reading instanceof Promise ? (reading as Promise<SaveRead>) : undefined;
}
