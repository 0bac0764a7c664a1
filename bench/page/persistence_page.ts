// The Chromium side of the persistence benchmark: the page's own store on the
// browser's real IndexedDB, next to plain IndexedDB transactions that move the
// same bytes (the floor each figure is divided by). The progress holds large
// lists beside its collection: 5% of the cards favourites, 2% gifted and 2.5%
// each with a typed namesake and past-life name.
import { initModel } from "../../page/src/model";
import { type CollectionProxy, collectionFromPages } from "../../page/src/state/collection";
import { encodeKeyWords } from "../../page/src/state/saveCodec";
import { defaultGameState, loadStateWithOutcome } from "../../page/src/state/gameState";
import { databaseName, LocalSaveStore, progressSchemaKey, type SavableState } from "../../page/src/state/persistence";
import { wishMapFor } from "../../page/src/state/collection";
import { toCollection } from "../../page/src/state/saveCodec";

// The model's tables, the game's rules for the stored state's repair among them (as the page has them at load).
initModel();

function newStore(): LocalSaveStore {
  return new LocalSaveStore({
    indexedDB: () => indexedDB,
    localStorage: () => localStorage,
    showNotice: () => {},
    markReady: () => {},
    flags: { storageFailed: false },
  });
}

function collectionOf(count: number): CollectionProxy {
  const pages: Uint8Array[] = [];
  for (let start = 0; start < count; start += 4096) {
    const keys: string[] = [];
    for (let i = start; i < Math.min(count, start + 4096); i++) keys.push(`${i + 1}:${i % 1464}`);
    pages.push(encodeKeyWords(keys));
  }
  return collectionFromPages(pages);
}

function deleteDatabase(name: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase(name);
    request.onsuccess = () => resolve();
    request.onerror = () => reject(request.error);
  });
}

function openPlain(name: string): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(name, 1);
    request.onupgradeneeded = () => {
      for (const store of ["state", "keyChunks"]) request.result.createObjectStore(store);
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function done(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error);
  });
}

/** A progress of these cards with its large lists. */
function progressOf(keys: CollectionProxy): SavableState & { keys: CollectionProxy } {
  const favorites: string[] = [];
  const gifted: string[] = [];
  const nameOverrides: Record<string, string> = {};
  const pastLives: Record<string, string> = {};
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    if (i % 20 === 7) favorites.push(key);
    if (i % 50 === 3) gifted.push(key);
    if (i % 40 === 1) nameOverrides[key] = "名字" + (i % 97);
    if (i % 40 === 2) pastLives[key] = "Ann O'Neil " + (i % 89);
  }
  return { ...defaultGameState(), keys, cardWishes: wishMapFor(keys), favorites, gifted, nameOverrides, pastLives };
}

/** What `replace` measures (read by persistence.mts). */
export interface ReplaceFigures {
  replaceMs: number;
  floorMs: number;
  usagePerCard: number;
}

/** What `startup` measures (read by persistence.mts). */
export interface StartupFigures {
  readMs: number;
  loadMs: number;
  floorMs: number;
  snapshotMs: number;
  autosaveMs: number;
  autosaveFloorMs: number;
  writes: number;
}

/** Writes `count` cards through replaceSave into a fresh database; ms, and the same bytes put plainly. */
async function replace(count: number): Promise<ReplaceFigures> {
  await deleteDatabase(databaseName);
  await deleteDatabase("bench-floor");
  const before = (await navigator.storage.estimate()).usage ?? 0;
  const store = newStore();
  await store.openLocalSave();
  const keys = collectionOf(count);
  const state = progressOf(keys);
  let start = performance.now();
  await store.replaceSave(state, {}, null);
  const replaceMs = performance.now() - start;
  const usage = ((await navigator.storage.estimate()).usage ?? 0) - before;
  // The floor: one transaction putting the same chunks and a head, all at once.
  const plain = await openPlain("bench-floor");
  const chunks: Uint8Array[] = [];
  for (let k = 0; k * 4096 < count; k++) chunks.push(encodeKeyWords([...keys.slice(k * 4096, (k + 1) * 4096)]));
  start = performance.now();
  const tx = plain.transaction(["state", "keyChunks"], "readwrite");
  chunks.forEach((chunk, k) => tx.objectStore("keyChunks").put(chunk, k));
  tx.objectStore("state").put({ version: 2, revision: 1, keyCount: count, raw: {} }, progressSchemaKey);
  await done(tx);
  const floorMs = performance.now() - start;
  plain.close();
  return { replaceMs, floorMs, usagePerCard: usage / count };
}

let extraCards = 0;

/** A page start on the stored save: the read, the load and repair; and a plain read of the same bytes. */
async function startup(): Promise<StartupFigures> {
  const store = newStore();
  let start = performance.now();
  await store.openLocalSave();
  const readMs = performance.now() - start;
  start = performance.now();
  const outcome = loadStateWithOutcome(() => store.loadedSave(), store.hasRevision());
  const state = outcome.state;
  state.keys = toCollection(state.keys);
  state.cardWishes = wishMapFor(state.keys, state.cardWishes);
  const loadMs = performance.now() - start;
  store.finishStartup(state as never);
  await store.writerDone;

  // The floor opens its database too, as the page's read does.
  start = performance.now();
  const plain = await openPlain("bench-floor");
  const tx = plain.transaction(["state", "keyChunks"], "readonly");
  tx.objectStore("state").get(progressSchemaKey);
  tx.objectStore("keyChunks").getAll();
  await done(tx);
  const floorMs = performance.now() - start;

  // One new card: the autosave writes its chunk and the head.
  let writes = 0;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (this: IDBObjectStore, ...args: [unknown, IDBValidKey?]) {
    writes++;
    return put.apply(this, args);
  };
  (state.keys as CollectionProxy).push(`100000000001:${++extraCards}`);
  start = performance.now();
  store.requestSave(state as never);
  const snapshotMs = performance.now() - start;
  await store.writerDone;
  const autosaveMs = performance.now() - start;
  IDBObjectStore.prototype.put = put;
  // Its floor: a plain transaction putting one full chunk and a head of the state without its collection and lists.
  const chunk = new Uint8Array(24576);
  const rest: Record<string, unknown> = { ...state, keys: undefined, cardWishes: undefined };
  for (const list of ["favorites", "gifted", "nameOverrides", "pastLives"]) delete rest[list];
  const head = { version: 2, revision: 9, keyCount: 1, raw: JSON.parse(JSON.stringify(rest)) };
  start = performance.now();
  const write = plain.transaction(["state", "keyChunks"], "readwrite");
  write.objectStore("keyChunks").put(chunk, 0);
  write.objectStore("state").put(head, progressSchemaKey);
  await done(write);
  const autosaveFloorMs = performance.now() - start;
  plain.close();
  return { readMs, loadMs, floorMs, snapshotMs, autosaveMs, autosaveFloorMs, writes };
}

Object.assign(window, { persistenceBench: { replace, startup } });
