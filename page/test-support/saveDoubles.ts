// Stand-ins for the browser around the persistence: an in-memory IndexedDB
// (fake-indexeddb, one fresh factory per test), a local storage that can be
// told to refuse, and a "window" that runs the start-up lines of a page
// against them.

import "fake-indexeddb/auto";
import { IDBFactory } from "fake-indexeddb";
import type { SlicePacer } from "../src/lib/slices";
import { type GameState, startGameState } from "../src/state/gameState";
import { databaseName, LocalSaveStore, type SavableState } from "../src/state/persistence";
import type { StorageState } from "../src/state/problemTexts";
import type { SaveRead } from "../src/state/saveRead";

export { IDBFactory };

/** A local storage held in a map; `refuse` makes every call throw, as a locked-down browser does. */
export class MemoryStorage implements Storage {
  readonly items = new Map<string, string>();
  refuse = false;
  private check(): void {
    if (this.refuse) throw new DOMException("storage refused", "SecurityError");
  }
  get length(): number {
    this.check();
    return this.items.size;
  }
  clear(): void {
    this.check();
    this.items.clear();
  }
  getItem(key: string): string | null {
    this.check();
    return this.items.get(key) ?? null;
  }
  key(index: number): string | null {
    this.check();
    return [...this.items.keys()][index] ?? null;
  }
  removeItem(key: string): void {
    this.check();
    this.items.delete(key);
  }
  setItem(key: string, value: string): void {
    this.check();
    this.items.set(key, String(value));
  }
}

/** One page on the database: its store, what its banner showed, and its flags. */
export interface TestWindow {
  save: LocalSaveStore;
  notices: string[];
  flags: { storageFailed: boolean };
  ready: () => boolean;
  state: SavableState & GameState;
  /** The banner's current text ("" when hidden). */
  notice: () => string;
}

/**
 * A page's persistence without running its start-up; `early` stands for the
 * read that the page's first script started.
 */
export function newSaveStore(
  factory: IDBFactory,
  storage: MemoryStorage,
  early?: Promise<SaveRead>,
  pacer?: SlicePacer,
  checkStorage?: () => Promise<StorageState | undefined>,
): Omit<TestWindow, "state"> {
  // A notice with what stands in the way of the data folder reads "text [problem: folder]".
  const notices: string[] = [];
  const flags = { storageFailed: false };
  let ready = false;
  const save = new LocalSaveStore({
    indexedDB: () => factory,
    localStorage: () => storage,
    showNotice: (text, trouble) =>
      notices.push(trouble === undefined ? text : `${text} [${trouble.problem}: ${trouble.folder}]`),
    markReady: () => {
      ready = true;
    },
    flags,
    earlySaveRead: () => {
      const taken = early;
      early = undefined;
      return taken;
    },
    ...(pacer === undefined ? {} : { pacer: () => pacer }),
    ...(checkStorage === undefined ? {} : { checkStorage }),
  });
  return { save, notices, flags, ready: () => ready, notice: () => save.noticeText };
}

/** The start-up lines of a page: read, load, make the collection; finishStartup unless told not to. */
export async function openWindow(
  factory: IDBFactory,
  storage: MemoryStorage,
  {
    finish = true,
    early,
    pacer,
    checkStorage,
  }: {
    finish?: boolean;
    early?: Promise<SaveRead>;
    pacer?: SlicePacer;
    checkStorage?: () => Promise<StorageState | undefined>;
  } = {},
): Promise<TestWindow> {
  const page = newSaveStore(factory, storage, early, pacer, checkStorage);
  await page.save.openLocalSave();
  // The page's own start-up lines, on this window's store.
  const state = startGameState(page.save) as SavableState & GameState;
  const window = { ...page, state };
  if (finish) page.save.finishStartup(state);
  return window;
}

/** Waits until the page's writer has nothing left to write. */
export async function settle(window: { save: LocalSaveStore }): Promise<void> {
  for (let i = 0; i < 1000; i++) {
    const done = window.save.writerDone;
    await done;
    if (done === window.save.writerDone) return;
  }
  throw new Error("the writer never settled");
}

/** A stored list page's text parsed; anything else (a damaged page) as stored. */
function parsedPage(value: unknown): unknown {
  if (typeof value !== "string") return value;
  try {
    return JSON.parse(value);
  } catch {
    return value;
  }
}

/** Everything the current database holds; the list pages by "name/page", their texts parsed. */
export async function readDatabase(factory: IDBFactory): Promise<{
  head: Record<string, unknown> | undefined;
  keyChunks: Map<number, Uint8Array>;
  wishChunks: Map<number, Uint8Array>;
  lists: Map<string, unknown>;
}> {
  const db = await openRaw(factory, databaseName);
  try {
    const tx = db.transaction(["state", "keyChunks", "wishChunks"], "readonly");
    const head = tx.objectStore("state").get("kindred-vault-pixel-2");
    const keyKeys = tx.objectStore("keyChunks").getAllKeys();
    const keyValues = tx.objectStore("keyChunks").getAll();
    const wishKeys = tx.objectStore("wishChunks").getAllKeys();
    const wishValues = tx.objectStore("wishChunks").getAll();
    const listKeys = tx.objectStore("state").getAllKeys(IDBKeyRange.lowerBound([]));
    const listValues = tx.objectStore("state").getAll(IDBKeyRange.lowerBound([]));
    await new Promise((done) => {
      tx.oncomplete = done;
    });
    const pairs = (keys: IDBValidKey[], values: unknown[]) =>
      new Map(keys.map((k, i) => [k as number, values[i] as Uint8Array]));
    return {
      head: head.result,
      keyChunks: pairs(keyKeys.result, keyValues.result),
      wishChunks: pairs(wishKeys.result, wishValues.result),
      lists: new Map(listKeys.result.map((key, i) => [(key as unknown[]).join("/"), parsedPage(listValues.result[i])])),
    };
  } finally {
    db.close();
  }
}

/** Opens a database directly, creating the given stores on upgrade. */
export function openRaw(
  factory: IDBFactory,
  name: string,
  version?: number,
  stores: string[] = [],
): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = version === undefined ? factory.open(name) : factory.open(name, version);
    request.onupgradeneeded = () => {
      for (const store of stores) {
        if (!request.result.objectStoreNames.contains(store)) request.result.createObjectStore(store);
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/** Writes records straight into a database (creating it and its stores), bypassing the persistence. */
export async function writeRaw(
  factory: IDBFactory,
  name: string,
  version: number,
  records: [store: string, key: IDBValidKey, value: unknown][],
): Promise<void> {
  const stores = [...new Set(records.map(([store]) => store)), "state", "keyChunks", "wishChunks"];
  const db = await openRaw(factory, name, version, name === databaseName ? stores : ["state"]);
  try {
    const tx = db.transaction([...new Set(records.map(([store]) => store))], "readwrite");
    for (const [store, key, value] of records) tx.objectStore(store).put(value, key);
    await new Promise((done, fail) => {
      tx.oncomplete = done;
      tx.onabort = () => fail(tx.error);
    });
  } finally {
    db.close();
  }
}

export interface StoreCall {
  op: "put" | "delete" | "clear";
  store: string;
  key: unknown;
  bytes?: number;
  /** The value owns its whole buffer (no view into a larger one). */
  ownsBuffer?: boolean;
}

/**
 * Records every write request on any object store; `failNextPut` makes the
 * next put (or the next whose store and key `which` accepts) throw the given
 * error. Returns the log and a function that removes the recorder.
 */
export function recordStoreCalls(): {
  calls: StoreCall[];
  failNextPut: (error: unknown, which?: (store: string, key: unknown) => boolean) => void;
  maxOutstandingPuts: () => number;
  restore: () => void;
} {
  const proto = (globalThis as unknown as { IDBObjectStore: { prototype: Record<string, unknown> } }).IDBObjectStore
    .prototype;
  const original = { put: proto.put, delete: proto.delete, clear: proto.clear } as Record<
    string,
    (...args: unknown[]) => IDBRequest
  >;
  const calls: StoreCall[] = [];
  let failure: unknown;
  let failWhich: ((store: string, key: unknown) => boolean) | undefined;
  let outstanding = 0;
  let maxOutstanding = 0;
  proto.put = function (this: IDBObjectStore, value: unknown, key: unknown) {
    if (failure !== undefined && (failWhich === undefined || failWhich(this.name, key))) {
      const error = failure;
      failure = undefined;
      throw error;
    }
    const call: StoreCall = { op: "put", store: this.name, key };
    if (value instanceof Uint8Array) {
      call.bytes = value.byteLength;
      call.ownsBuffer = value.byteOffset === 0 && value.buffer.byteLength === value.byteLength;
    }
    calls.push(call);
    const request = original.put!.call(this, value, key);
    outstanding++;
    maxOutstanding = Math.max(maxOutstanding, outstanding);
    request.addEventListener("success", () => outstanding--);
    request.addEventListener("error", () => outstanding--);
    return request;
  };
  proto.delete = function (this: IDBObjectStore, key: unknown) {
    calls.push({ op: "delete", store: this.name, key });
    return original.delete!.call(this, key);
  };
  proto.clear = function (this: IDBObjectStore) {
    calls.push({ op: "clear", store: this.name, key: undefined });
    return original.clear!.call(this);
  };
  return {
    calls,
    failNextPut: (error, which) => {
      failure = error;
      failWhich = which;
    },
    maxOutstandingPuts: () => maxOutstanding,
    restore: () => Object.assign(proto, original),
  };
}

/** Distinct canonical card keys 1:0, 2:0, … */
export function cardKeys(count: number, from = 1): string[] {
  return Array.from({ length: count }, (_, i) => `${from + i}:0`);
}
