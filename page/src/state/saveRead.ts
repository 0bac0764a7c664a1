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

/** Opens the current database, creating its stores where they are missing. */
export function openSaveDatabase(factory: IDBFactory): Promise<IDBDatabase> {
  return new Promise<IDBDatabase>((resolve, reject) => {
    const request = factory.open(databaseName, databaseVersion);
    request.onupgradeneeded = () => {
      const upgrading = request.result;
      for (const name of storeNames) {
        if (!upgrading.objectStoreNames.contains(name)) upgrading.createObjectStore(name);
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/** The head and every chunk, in one read-only transaction. */
export async function readStoredTables(db: IDBDatabase): Promise<StoredTables> {
  const tx = db.transaction([...storeNames], "readonly");
  const head = tx.objectStore("state").get(progressSchemaKey);
  const keyIndexes = tx.objectStore("keyChunks").getAllKeys();
  const keyValues = tx.objectStore("keyChunks").getAll();
  const wishIndexes = tx.objectStore("wishChunks").getAllKeys();
  const wishValues = tx.objectStore("wishChunks").getAll();
  // Every key that is a list sorts after the head's text key.
  const listRange = IDBKeyRange.lowerBound([]);
  const listIndexes = tx.objectStore("state").getAllKeys(listRange);
  const listValues = tx.objectStore("state").getAll(listRange);
  await committed(tx);
  return {
    head: head.result,
    keyIndexes: keyIndexes.result,
    keyValues: keyValues.result,
    wishIndexes: wishIndexes.result,
    wishValues: wishValues.result,
    listIndexes: listIndexes.result,
    listValues: listValues.result,
  };
}

/** The older database's head record, or undefined when that database does not exist; never creates it. */
export async function readLegacyHead(factory: IDBFactory): Promise<unknown> {
  if (typeof factory.databases === "function") {
    try {
      const list = await factory.databases();
      if (!list.some((info) => info.name === legacyDatabaseName)) return undefined;
    } catch {
      // Listing is only a shortcut; the guarded open below decides.
    }
  }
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

/** Opens the database and reads it (and the older database when this one holds no head). */
export async function readSave(factory: IDBFactory): Promise<SaveRead> {
  const db = await openSaveDatabase(factory);
  // Until the persistence takes the connection over, another page's version
  // change closes it and is remembered.
  let versionChanged = false;
  db.onversionchange = () => {
    db.close();
    versionChanged = true;
  };
  const tables = await readStoredTables(db);
  const legacyHead = tables.head === undefined ? await readLegacyHead(factory) : undefined;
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
