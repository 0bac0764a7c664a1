// Local persistence: the player's progress in the web view's IndexedDB.
//
// The database holds a head record (the game state without its collection,
// plus the key count and a revision), the collection in chunks of 4,096
// keys, with a wish chunk for every chunk whose cards have stored wishes,
// and the lists beside the collection (favourites, gifted cards, typed
// names) in pages of their own beside the head (listPages.ts).
// After start-up every save request takes a snapshot at once (copying the
// changed key bytes) and one writer writes snapshots one at a time, each in
// one read-write transaction that first checks that no other window has
// written since this window last read or wrote. Only the changed chunks and
// the head are written; a snapshot carries every change not yet committed,
// so a failed or dropped write loses nothing.
//
// Four older forms are read: a version-1 head (card wishes in the head) and a
// version-2 head (the lists in the head) in this database, which the first
// write after start-up replaces with the current form in one transaction,
// and an older database and a JSON text in local storage, which are never
// changed or deleted.

import { connection } from "../lib/connection";
import { type SlicePacer, timedPacer } from "../lib/slices";
import { defineMember, isPlainObject, isSafeIntIn, jsonClone, sameJsonData } from "../lib/values";
import { keysPerPage } from "./cardKey";
import { ownBytes } from "./cardStore";
import {
  appendPageBytes,
  type CardWishMap,
  type CollectionProxy,
  cardStoreOf,
  collectionFromPages,
  isCardWishMap,
  requirePageBytes,
  takeDirtyPosition,
  takeDirtyWishPages,
  wishMapFor,
} from "./collection";
import {
  changedListPages,
  checkListCounts,
  encodeListPage,
  flatEntries,
  flatWidth,
  isPagedListName,
  type ListCounts,
  ListPageReader,
  listPageCount,
  listPageKey,
  listPagesFrom,
  listPlaceholder,
  type PagedListName,
  pagedListKinds,
  pagedListNames,
} from "./listPages";
import { ListRepair, markRepaired } from "./ownedLists";
import { type ProblemKind, readStorageState, type StorageState } from "./problemTexts";
import { decodeWishPage, encodeWishPage, toCollection } from "./saveCodec";
import {
  databaseName,
  databaseVersion,
  legacyDatabaseName,
  progressSchemaKey,
  readSave,
  type SaveRead,
  type StoredTables,
  storeNames,
  takeEarlySaveRead,
} from "./saveRead";
import { storageFlags } from "./storageFlags";
import {
  checkTrophySummaryFor,
  storedTrophySummary,
  type TrophySummary,
  type TrophySummarySaved,
  trophySummarySaveForm,
} from "./trophySummary";

export { databaseName, databaseVersion, legacyDatabaseName, progressSchemaKey };
/** The local-storage keys that saves carry, in this order. */
export const preferenceKeys: readonly string[] = Object.freeze(["kindred-lang", "kindred-author-note-2026-12-03"]);
/** The largest single-file JSON save (64 MiB). */
export const maxJsonSaveBytes = 67_108_864;
/** Chunks a batch in a full rewrite. */
export const rewriteBatchSize = 16;
/** The head record's version as written: 3 keeps the lists beside the collection in pages of their own. */
export const headVersion = 3;

export const persistenceTexts = {
  readFailed: "无法读取完整本机存档。已停止自动写入，可从「关于」导出当前可读取的进度。",
  /** The read failed and nothing of the player's was read: what shows is not their progress. */
  unread: "无法读取本机存档，这里显示的不是你的进度。本窗口不会保存，也不能导出；原有存档不会被改动。",
  versionChanged: "存档版本已更新，请重新打开游戏。",
  conflict: "另一个窗口已保存更新的进度。当前窗口已停止自动写入，请先导出，再重新打开。",
  notWritable: "本机存档不可写，请先导出当前进度，再重新打开游戏。",
  writeFailed: "本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。",
  snapshotFailed: "当前收藏无法保存。请保留这个窗口，在「关于」导出存档。",
  importRunning: "正在处理另一份存档。",
  databaseError: "无法写入本机数据库。原有存档仍保留。",
  aborted: "本机存档事务已取消。",
  badHead: "本机存档主记录无效。",
  badKeyChunk: "收藏分块不完整。",
  missingKeyChunk: "缺少收藏分块。",
  badOldWishes: "无效的旧愿望记录。",
  badWishChunk: "愿望分块不完整。",
  badLegacy: "旧存档格式无法识别。",
} as const;

/** A refusal of the persistence itself (as opposed to an error of the storage engine). */
export class PersistenceError extends Error {}

/** A game state as the persistence sees it: the collection, its wishes and the rest. */
export interface SavableState {
  keys: CollectionProxy | readonly unknown[];
  cardWishes: CardWishMap | Record<string, unknown> | undefined;
  [field: string]: unknown;
}

export interface HeadRecord {
  version: number;
  revision: number;
  keyCount: number;
  /** Version 3: the entries of each list kept in pages (its member in `raw` is an empty value). */
  lists?: ListCounts;
  raw: Record<string, unknown>;
  trophySummary?: TrophySummary;
  importPrefs?: Record<string, string>;
}

/** One page of a list to put. */
export interface ListPage {
  name: PagedListName;
  k: number;
  text: string;
}

export interface SaveSnapshot {
  raw: Record<string, unknown>;
  keyCount: number;
  /** The entries of each list kept in pages; a list not of its kind stays in `raw`. */
  listCounts: ListCounts;
  serial: number;
  blocks: Map<number, Uint8Array>;
  wishes: Map<number, Uint8Array | null>;
  /** Changed list pages not yet committed, by "name/page". */
  listPages: Map<string, ListPage>;
  trophySummary?: TrophySummary;
}

/** What the persistence needs of the page around it. */
export interface PersistenceEnvironment {
  /** The IndexedDB factory, or undefined where there is none. May throw. */
  indexedDB(): IDBFactory | undefined;
  /** Local storage. May throw. */
  localStorage(): Storage;
  /** Shows the notice banner with this text (and what stands in the way, where known); hides it for the empty text. */
  showNotice(text: string, trouble?: StorageState): void;
  /** Asks the desktop shell what stands in the way of the data folder; undefined where there is no shell. */
  checkStorage?(): Promise<StorageState | undefined>;
  /** Sets the root element's ready marker. */
  markReady(): void;
  /** The page's storage flags (shared with the loader and the home line). */
  flags: { storageFailed: boolean };
  /** The save read that the page's first script started, if any (taken once). */
  earlySaveRead?(): Promise<SaveRead> | undefined;
  /** How the stored save's decoding is sliced (a test's own pacer); slices of `decodeSliceMs` when absent. */
  pacer?(): SlicePacer;
}

// ---------------------------------------------------------------------------
// Preferences

/** Each preference key that local storage has, with its text; a failing local storage ends the gathering. */
export function readPreferencesFrom(storage: () => Storage): Record<string, string> {
  const prefs: Record<string, string> = {};
  try {
    const local = storage();
    for (const key of preferenceKeys) {
      const value = local.getItem(key);
      if (value !== null) prefs[key] = value;
    }
  } catch {
    // What was read so far is the answer.
  }
  return prefs;
}

/** Sets each preference key whose value is given as text; failures propagate. */
export function writePreferencesTo(storage: () => Storage, prefs: unknown): void {
  if (!isPlainObject(prefs)) return;
  const local = storage();
  for (const key of preferenceKeys) {
    const value = Object.hasOwn(prefs, key) ? prefs[key] : undefined;
    if (typeof value === "string") local.setItem(key, value);
  }
}

function isByteArray(value: unknown): value is Uint8Array {
  return value instanceof Uint8Array;
}

/** The game state's fields other than its collection and wishes, in field order, not copied. */
function restOfState(state: Record<string, unknown>): Record<string, unknown> {
  const rest: Record<string, unknown> = {};
  for (const [field, value] of Object.entries(state)) {
    if (field !== "keys" && field !== "cardWishes") defineMember(rest, field, value);
  }
  return rest;
}

/** The head's copy of the state: without its collection and wishes, each list kept in pages as an empty value. */
function headRaw(state: Record<string, unknown>, paged: ListCounts): Record<string, unknown> {
  const rest: Record<string, unknown> = {};
  for (const [field, value] of Object.entries(state)) {
    if (field === "keys" || field === "cardWishes") continue;
    defineMember(rest, field, isPagedListName(field) && paged[field] !== undefined ? listPlaceholder(field) : value);
  }
  return jsonClone(rest);
}

/** A list as the start-up's read made it, with its flat entries (which are exactly the stored ones). */
export interface ReadList {
  list: object;
  flat: readonly unknown[];
}

/**
 * A copy of each list's flat entries that can go into pages, with the counts.
 * A list that is still the very one the start-up read made (`read`) takes
 * the flat entries that the read kept for it instead of walking it again.
 */
function pagedListsOf(
  state: Record<string, unknown>,
  read?: ReadonlyMap<PagedListName, ReadList>,
): {
  flats: Map<PagedListName, readonly unknown[]>;
  counts: ListCounts;
} {
  const flats = new Map<PagedListName, readonly unknown[]>();
  const counts: ListCounts = {};
  for (const name of pagedListNames) {
    const value = state[name];
    const kept = read?.get(name);
    const flat = kept !== undefined && kept.list === value ? kept.flat : flatEntries(name, value);
    if (flat === undefined) continue;
    // A list itself is the game's and changes; the copy is what was seen now.
    flats.set(name, flat === value ? flat.slice() : flat);
    counts[name] = flat.length / flatWidth(name);
  }
  return { flats, counts };
}

function checkHead(head: unknown): HeadRecord {
  if (
    !isPlainObject(head) ||
    (head.version !== 1 && head.version !== 2 && head.version !== headVersion) ||
    !isSafeIntIn(head.revision, 1) ||
    !isSafeIntIn(head.keyCount, 0) ||
    !isPlainObject(head.raw) ||
    Object.hasOwn(head.raw, "keys")
  ) {
    throw new PersistenceError(persistenceTexts.badHead);
  }
  if (head.version === headVersion) {
    let counts: ListCounts;
    try {
      counts = checkListCounts(head.lists);
    } catch {
      throw new PersistenceError(persistenceTexts.badHead);
    }
    // Each paged list keeps its place in the state.
    for (const name of Object.keys(counts)) {
      if (!Object.hasOwn(head.raw, name)) throw new PersistenceError(persistenceTexts.badHead);
    }
  }
  return head as unknown as HeadRecord;
}

interface CompactRead {
  head: HeadRecord;
  keys: CollectionProxy;
  cardWishes: CardWishMap;
  wishPages: number[];
  /** The paged lists, repaired against the collection. */
  lists: Map<PagedListName, unknown>;
  /** The paged lists' flat entries as stored. */
  storedLists: Map<PagedListName, unknown[]>;
  /** The repair dropped or cut something of the stored lists. */
  listsChanged: boolean;
  /** The typed-name maps whose flat entries are exactly the stored ones, with those entries. */
  readLists: Map<PagedListName, ReadList>;
}

/** Entries of a list repaired between two looks at the slice's time. */
const listRepairSlice = 1024;

/** The work of one slice of the save's decoding, in milliseconds: well below a frame and a long task. */
export const decodeSliceMs = 8;

/**
 * The head and every chunk as read, checked and decoded; undefined when
 * there is no head. A million cards take far longer than a frame to index,
 * so the chunks are decoded in slices; the collection is the caller's only
 * once the last chunk is in.
 */
async function decodeCompactSave(tables: StoredTables, pacer: SlicePacer): Promise<CompactRead | undefined> {
  const stored: unknown = tables.head;
  const head = stored === undefined ? undefined : checkHead(stored);
  const n = head?.keyCount ?? 0;
  const m = Math.ceil(n / keysPerPage);
  const keys = collectionFromPages([]);
  const chunkKeys = tables.keyIndexes;
  const chunks = tables.keyValues;
  let loaded = 0;
  for (let i = 0; i < chunkKeys.length; i++) {
    const bytes = chunks[i];
    if (chunkKeys[i] !== i || i >= m || !isByteArray(bytes) || bytes.length !== Math.min(keysPerPage, n - loaded) * 6) {
      throw new PersistenceError(persistenceTexts.badKeyChunk);
    }
    appendPageBytes(keys, bytes);
    loaded += bytes.length / 6;
    if (pacer.due()) await pacer.pause();
  }
  if (chunkKeys.length !== m) throw new PersistenceError(persistenceTexts.missingKeyChunk);
  let oldWishes: unknown;
  if (head !== undefined && Object.hasOwn(head.raw, "cardWishes")) {
    oldWishes = head.raw.cardWishes;
    if (head.version !== 1 || !isPlainObject(oldWishes)) throw new PersistenceError(persistenceTexts.badOldWishes);
  }
  const cardWishes = wishMapFor(keys, oldWishes as Record<string, unknown> | undefined);
  const wishKeys = tables.wishIndexes;
  const wishChunks = tables.wishValues;
  const wishPages: number[] = [];
  for (let i = 0; i < wishKeys.length; i++) {
    const k = wishKeys[i];
    const bytes = wishChunks[i];
    if (head === undefined || head.version < 2 || !isSafeIntIn(k, 0, m - 1) || !isByteArray(bytes)) {
      throw new PersistenceError(persistenceTexts.badWishChunk);
    }
    decodeWishPage(keys, k, bytes);
    wishPages.push(k);
    if (pacer.due()) await pacer.pause();
  }
  // The lists beside the collection: read page by page, then repaired against it a slice at a time.
  const listKeys = tables.listIndexes ?? [];
  const listValues = tables.listValues ?? [];
  const reader = new ListPageReader(head?.version === headVersion ? head.lists! : {});
  for (let i = 0; i < listKeys.length; i++) {
    reader.add(listKeys[i], listValues[i]);
    if (pacer.due()) await pacer.pause();
  }
  const storedLists = reader.finish();
  if (head === undefined) return undefined;
  const lists = new Map<PagedListName, unknown>();
  const readLists = new Map<PagedListName, ReadList>();
  const store = cardStoreOf(keys)!;
  const repair = new ListRepair(store);
  for (const [name, flat] of storedLists) {
    const count = flat.length / flatWidth(name);
    const kind = pagedListKinds[name];
    const out: unknown = kind === "list" ? [] : {};
    const changedBefore = repair.changed;
    repair.repeatedKey = false;
    for (let from = 0; from < count; from += listRepairSlice) {
      const to = Math.min(count, from + listRepairSlice);
      if (name === "favorites") repair.favorites(flat, out as string[], from, to);
      else if (kind === "list") repair.gifted(flat, out as string[], from, to);
      else repair.names(flat, out as Record<string, string>, from, to);
      if (pacer.due()) await pacer.pause();
    }
    markRepaired(out as object, store);
    lists.set(name, out);
    // A map that kept every stored pair as it was, each key once, has the stored pairs as its flat entries, in
    // their order (card keys are never array indexes, which an object would put first): the first autosave
    // takes them instead of walking tens of thousands of members again in one task.
    if (kind === "map" && !repair.repeatedKey && repair.changed === changedBefore) {
      readLists.set(name, { list: out as object, flat });
    }
  }
  return { head, keys, cardWishes, wishPages, lists, storedLists, listsChanged: repair.changed, readLists };
}

/** The older database's state from its head record as read; undefined when there is none. */
function checkLegacyHead(record: unknown): Record<string, unknown> | undefined {
  if (record === undefined) return undefined;
  if (!isPlainObject(record) || record.version !== 1 || !isPlainObject(record.raw) || !Array.isArray(record.raw.keys)) {
    throw new PersistenceError(persistenceTexts.badLegacy);
  }
  return record.raw;
}

// ---------------------------------------------------------------------------
// The steps of one write

/** One snapshot's write: its transaction and stores, the head it ends with, and what it did or met on the way. */
interface SnapshotWrite {
  tx: IDBTransaction;
  stateStore: IDBObjectStore;
  keyStore: IDBObjectStore;
  wishStore: IDBObjectStore;
  head: HeadRecord;
  /** The chunks a whole rewrite gave a wish page. */
  rewrittenWishPages: number[];
  /** The error that ended the write, if one did. */
  failure: unknown;
}

/** The stores of a new read-write transaction, and the head record the write ends with. */
function startWrite(tx: IDBTransaction, head: HeadRecord): SnapshotWrite {
  return {
    tx,
    stateStore: tx.objectStore("state"),
    keyStore: tx.objectStore("keyChunks"),
    wishStore: tx.objectStore("wishChunks"),
    head,
    rewrittenWishPages: [],
    failure: undefined,
  };
}

/** The head record of a snapshot at the next revision, with an import's preferences when it carries them. */
function headRecordFor(
  snapshot: SaveSnapshot,
  revision: number,
  importPrefs: Record<string, string> | undefined,
): HeadRecord {
  const head: HeadRecord = {
    version: headVersion,
    revision,
    keyCount: snapshot.keyCount,
    lists: snapshot.listCounts,
    raw: snapshot.raw,
  };
  if (snapshot.trophySummary !== undefined) head.trophySummary = snapshot.trophySummary;
  if (importPrefs !== undefined) head.importPrefs = importPrefs;
  return head;
}

/** Ends the write with an error (undefined for a conflict): the transaction aborts, unless it already finished. */
function failWrite(write: SnapshotWrite, error: unknown): void {
  write.failure = error;
  try {
    write.tx.abort();
  } catch {
    // Already finished.
  }
}

function putHead(write: SnapshotWrite): void {
  write.stateStore.put(write.head, progressSchemaKey);
}

/**
 * Replaces everything stored with a whole save: the stores are cleared, then
 * every key chunk with its wish page and every list page is put, in batches
 * that each wait for the last put of the one before, and the head last.
 */
function rewriteWholeSave(
  write: SnapshotWrite,
  keys: CollectionProxy,
  lists: Map<PagedListName, readonly unknown[]>,
): void {
  const { stateStore, keyStore, wishStore } = write;
  keyStore.clear();
  wishStore.clear();
  stateStore.delete(IDBKeyRange.lowerBound([]));
  // Every page to put, in batches: the key chunks with their wish pages, then the list pages.
  const chunks = Math.ceil(keys.length / keysPerPage);
  const listPages: [PagedListName, number][] = [];
  for (const [name, flat] of lists) {
    for (let k = 0; k < listPageCount(name, flat.length / flatWidth(name)); k++) listPages.push([name, k]);
  }
  const putPage = (i: number): IDBRequest => {
    if (i < chunks) {
      const record = encodeWishPage(keys, i);
      const put = keyStore.put(ownBytes(requirePageBytes(keys, i)), i);
      if (record === null) return put;
      write.rewrittenWishPages.push(i);
      return wishStore.put(record, i);
    }
    const [name, k] = listPages[i - chunks]!;
    return stateStore.put(encodeListPage(name, lists.get(name)!, k), listPageKey(name, k));
  };
  const total = chunks + listPages.length;
  const batch = (from: number) => {
    if (from >= total) {
      putHead(write);
      return;
    }
    let last: IDBRequest | undefined;
    for (let i = from; i < Math.min(total, from + rewriteBatchSize); i++) last = putPage(i);
    last!.onsuccess = () => {
      try {
        batch(from + rewriteBatchSize);
      } catch (error) {
        failWrite(write, error);
      }
    };
  };
  batch(0);
}

/**
 * Writes what changed since the stored head: chunks past a shorter
 * collection go, changed key chunks and wish pages are put (an emptied wish
 * page deleted), list pages past a list's end go, changed list pages are put,
 * and the head last.
 */
function writeChangedPages(
  write: SnapshotWrite,
  snapshot: SaveSnapshot,
  storedCount: number,
  storedLists: unknown,
): void {
  const { stateStore, keyStore, wishStore } = write;
  if (storedCount > snapshot.keyCount) {
    const from = Math.ceil(snapshot.keyCount / keysPerPage);
    keyStore.delete(IDBKeyRange.lowerBound(from));
    wishStore.delete(IDBKeyRange.lowerBound(from));
  }
  for (const [k, bytes] of snapshot.blocks) keyStore.put(ownBytes(bytes), k);
  for (const [k, record] of snapshot.wishes) {
    if (record === null) wishStore.delete(k);
    else wishStore.put(ownBytes(record), k);
  }
  // A list's pages past its end go, unless the stored head shows there are none.
  for (const name of pagedListNames) {
    const pages = listPageCount(name, snapshot.listCounts[name] ?? 0);
    const stored = isPlainObject(storedLists) ? storedLists[name] : undefined;
    if (!(isSafeIntIn(stored, 0) && listPageCount(name, stored) <= pages))
      stateStore.delete(listPagesFrom(name, pages));
  }
  for (const page of snapshot.listPages.values()) stateStore.put(page.text, listPageKey(page.name, page.k));
  putHead(write);
}

/** The key count of the stored head (0 without one). */
function storedKeyCountOf(stored: unknown): number {
  return isPlainObject(stored) && isSafeIntIn(stored.keyCount, 0) ? stored.keyCount : 0;
}

/**
 * The list counts of the stored head: none stored without a head (list
 * pages are only ever written with their head), unknown for an older head.
 */
function storedListsOf(stored: unknown): unknown {
  if (!isPlainObject(stored)) return Object.fromEntries(pagedListNames.map((name) => [name, 0]));
  return stored.version === headVersion ? stored.lists : undefined;
}

// ---------------------------------------------------------------------------
// The store of one page

export class LocalSaveStore {
  private db: IDBDatabase | undefined;
  heldRevision = 0;
  storedKeyCount = 0;
  changeSerial = 0;
  cachedTrophySummary: TrophySummary | undefined;
  private startupSave: Record<string, unknown> | undefined;
  private startupKeys: CollectionProxy | undefined;
  private startupImportPrefs: Record<string, string> | undefined;
  /** The version of the head read at start-up (0: none); an older one is rewritten at once. */
  private startupHeadVersion = 0;
  /** The paged lists' flat entries as read at start-up. */
  private startupLists: Map<PagedListName, unknown[]> | undefined;
  private startupListsChanged = false;
  /** The typed-name maps as the start-up's read made them, with their flat entries (see `pagedListsOf`). */
  private startupReadLists: Map<PagedListName, ReadList> | undefined;
  /** Completion of the most recently started writer loop. */
  writerDone: Promise<void> = Promise.resolve();
  saveReady = false;
  importRunning = false;
  writingStopped = false;
  /**
   * The start-up read failed and nothing of the player's was read: the game
   * runs from a new player's state, which is never written and never exported.
   */
  progressUnread = false;
  noticeText = "";
  private dirtyChunks = new Set<number>();
  private pendingKeyChunks = new Map<number, Uint8Array>();
  private pendingWishPages = new Map<number, Uint8Array | null>();
  private storedWishPages = new Set<number>();
  private inFlightWishPages: Map<number, Uint8Array | null> | undefined;
  private fullResend = false;
  private trackedKeys: CollectionProxy | undefined;
  private trackedWishes: CardWishMap | undefined;
  private trackedLength = 0;
  /** Each paged list's flat entries as the last snapshot (or the start-up read) saw them. */
  private trackedLists = new Map<PagedListName, readonly unknown[]>();
  /** List pages not yet committed, by "name/page". */
  private pendingListPages = new Map<string, ListPage>();
  private queuedSnapshot: SaveSnapshot | undefined;
  private writerRunning = false;

  constructor(private readonly env: PersistenceEnvironment) {}

  showPersistenceNotice(text: string, trouble?: StorageState): void {
    this.noticeText = text;
    this.env.showNotice(text, trouble);
  }

  /**
   * Shows `text`, then, once the shell has looked at the data folder, the
   * same text with what stands in its way (`only`: only that kind of
   * trouble) and where the folder is, unless another notice came meanwhile.
   */
  private noticeWithTrouble(text: string, only?: ProblemKind): Promise<void> {
    this.showPersistenceNotice(text);
    return this.storageTrouble(only).then((trouble) => {
      if (trouble !== undefined && this.noticeText === text) this.showPersistenceNotice(text, trouble);
    });
  }

  /** What the shell finds in the way of the data folder (of kind `only`, when given); undefined when nothing. */
  async storageTrouble(only?: ProblemKind): Promise<StorageState | undefined> {
    try {
      const state = readStorageState(await this.env.checkStorage?.());
      if (state === undefined || state.problem === "" || (only !== undefined && state.problem !== only))
        return undefined;
      return state;
    } catch (error) {
      console.error("The storage check failed", error);
      return undefined;
    }
  }

  /** The start-up read failed: says so, and whether what the game now shows is the player's progress at all. */
  private readFailure(): void {
    this.writingStopped = true;
    let olderForm = this.startupSave !== undefined;
    try {
      olderForm ||= this.env.localStorage().getItem(progressSchemaKey) !== null;
    } catch {
      // No local storage: no older form either.
    }
    this.progressUnread = !olderForm;
    void this.noticeWithTrouble(this.progressUnread ? persistenceTexts.unread : persistenceTexts.readFailed);
  }

  readPreferences(): Record<string, string> {
    return readPreferencesFrom(() => this.env.localStorage());
  }

  writePreferences(prefs: unknown): void {
    writePreferencesTo(() => this.env.localStorage(), prefs);
  }

  /** Opens the database and reads the stored save; never fails (a failure stops writing and says so). */
  async openLocalSave(): Promise<void> {
    try {
      // The page's first script has usually started this read already.
      const early = this.env.earlySaveRead?.();
      let reading: Promise<SaveRead>;
      if (early !== undefined) {
        reading = early;
      } else {
        const factory = this.env.indexedDB();
        if (factory === undefined) throw new PersistenceError("IndexedDB is not available");
        reading = readSave(factory);
      }
      const { db, tables, legacyHead, versionChanged } = await reading;
      this.db = db;
      const stopForVersionChange = () => {
        this.writingStopped = true;
        this.showPersistenceNotice(persistenceTexts.versionChanged);
      };
      db.onversionchange = () => {
        db.close();
        stopForVersionChange();
      };
      // Closed for another page's version change before this page took it over.
      if (versionChanged()) stopForVersionChange();
      const read = await decodeCompactSave(tables, this.env.pacer?.() ?? timedPacer(decodeSliceMs));
      if (read === undefined) {
        this.startupSave = checkLegacyHead(legacyHead);
        return;
      }
      const { head, keys, cardWishes, wishPages, lists } = read;
      for (const k of wishPages) this.storedWishPages.add(k);
      this.startupHeadVersion = head.version;
      this.startupLists = read.storedLists;
      this.startupListsChanged = read.listsChanged;
      this.startupReadLists = read.readLists;
      const save: Record<string, unknown> = {};
      for (const [field, value] of Object.entries(head.raw)) {
        defineMember(save, field, isPagedListName(field) && lists.has(field) ? lists.get(field) : value);
      }
      save.keys = keys;
      save.cardWishes = cardWishes;
      this.startupSave = save;
      this.startupKeys = keys;
      this.heldRevision = head.revision;
      this.storedKeyCount = head.keyCount;
      this.cachedTrophySummary = storedTrophySummary(head.trophySummary, head.keyCount);
      this.startupImportPrefs = head.importPrefs;
      if (head.importPrefs !== undefined) this.writePreferences(head.importPrefs);
    } catch (error) {
      console.error("The stored save could not be read", error);
      this.readFailure();
    }
  }

  /** The save read at start-up, else the oldest form's JSON text parsed, else null. */
  loadedSave(): unknown {
    if (this.startupSave !== undefined) return this.startupSave;
    const text = this.env.localStorage().getItem(progressSchemaKey);
    return text === null ? null : JSON.parse(text);
  }

  /** The current database supplied a head. */
  hasRevision(): boolean {
    return this.heldRevision > 0;
  }

  /**
   * Stops writing for the life of the page, as after a failed read: used
   * when a stored state could not be repaired, so that the defaults the
   * game falls back to are never written over it.
   */
  holdBackWrites(): void {
    this.writingStopped = true;
    // The game falls back to a new player's state: not the player's progress.
    this.progressUnread = true;
    void this.noticeWithTrouble(persistenceTexts.unread);
  }

  // -------------------------------------------------------------------------
  // Snapshots

  private trackCollection(state: SavableState, full: boolean): void {
    const keys = toCollection(state.keys);
    state.keys = keys;
    state.cardWishes = wishMapFor(keys, state.cardWishes as Record<string, unknown> | undefined);
    this.trackedKeys = keys;
    this.trackedWishes = state.cardWishes as CardWishMap;
    this.trackedLength = keys.length;
    if (full) {
      this.fullResend = true;
      const chunks = Math.ceil(keys.length / keysPerPage);
      for (let k = 0; k < chunks; k++) this.dirtyChunks.add(k);
    }
  }

  private hasStoredWishPage(k: number): boolean {
    return (
      this.storedWishPages.has(k) || this.pendingWishPages.has(k) || (this.inFlightWishPages?.get(k) ?? null) !== null
    );
  }

  private takeSnapshot(state: SavableState): SaveSnapshot {
    if (state.keys !== this.trackedKeys) {
      this.cachedTrophySummary = undefined;
      this.trackCollection(state, true);
    } else if (state.cardWishes !== this.trackedWishes) {
      state.cardWishes = wishMapFor(this.trackedKeys, state.cardWishes as Record<string, unknown> | undefined);
      this.trackedWishes = state.cardWishes as CardWishMap;
    }
    const keys = state.keys as CollectionProxy;
    const count = keys.length;
    const c = Math.ceil(count / keysPerPage);
    const d = takeDirtyPosition(keys);
    if (d !== null) {
      for (let k = Math.floor(d / keysPerPage); k < c; k++) this.dirtyChunks.add(k);
      if (d < this.trackedLength && this.cachedTrophySummary !== undefined && d < this.cachedTrophySummary.count) {
        this.cachedTrophySummary = undefined;
      }
      this.trackedLength = count;
    }
    for (const k of [...this.pendingKeyChunks.keys()]) if (k >= c) this.pendingKeyChunks.delete(k);
    for (const k of [...this.pendingWishPages.keys()]) if (k >= c) this.pendingWishPages.delete(k);
    const wishPages = new Set(takeDirtyWishPages(keys));
    for (const k of this.dirtyChunks) {
      if (k >= c) continue;
      // A copy: later appends to the page must not change what this snapshot writes.
      this.pendingKeyChunks.set(k, requirePageBytes(keys, k).slice());
      if (this.fullResend || this.hasStoredWishPage(k)) wishPages.add(k);
    }
    for (const k of wishPages) {
      if (k >= c) continue;
      const record = encodeWishPage(keys, k);
      if (record !== null || this.hasStoredWishPage(k)) this.pendingWishPages.set(k, record);
    }
    this.fullResend = false;
    this.dirtyChunks.clear();
    const listCounts = this.trackLists(state);
    const snapshot: SaveSnapshot = {
      raw: headRaw(state, listCounts),
      keyCount: count,
      listCounts,
      serial: this.changeSerial,
      blocks: new Map(this.pendingKeyChunks),
      wishes: new Map(this.pendingWishPages),
      listPages: new Map(this.pendingListPages),
    };
    if (this.cachedTrophySummary !== undefined) snapshot.trophySummary = structuredClone(this.cachedTrophySummary);
    return snapshot;
  }

  /**
   * Takes every page of the lists whose entries changed since the last
   * snapshot into the pending pages, drops pending pages past a list's end,
   * and returns the counts of the lists kept in pages.
   */
  private trackLists(state: SavableState): ListCounts {
    // Only the snapshot of the start-up's last step may take the read's flat entries: the lists are the game's
    // from then on, and may change in place.
    const { flats, counts } = pagedListsOf(state, this.startupReadLists);
    this.startupReadLists = undefined;
    for (const name of pagedListNames) {
      const flat = flats.get(name);
      const pages = flat === undefined ? 0 : listPageCount(name, counts[name]!);
      for (const [id, page] of this.pendingListPages) {
        if (page.name === name && page.k >= pages) this.pendingListPages.delete(id);
      }
      if (flat === undefined) {
        this.trackedLists.delete(name);
        continue;
      }
      for (const k of changedListPages(name, this.trackedLists.get(name), flat)) {
        this.pendingListPages.set(name + "/" + k, { name, k, text: encodeListPage(name, flat, k) });
      }
      this.trackedLists.set(name, flat);
    }
    return counts;
  }

  // -------------------------------------------------------------------------
  // Writing

  /** Writes one snapshot (or, given a whole save, the whole save) in one transaction. */
  private writeSnapshot(
    snapshot: SaveSnapshot,
    whole?: { collection: CollectionProxy; lists: Map<PagedListName, readonly unknown[]> },
    importPrefs?: Record<string, string>,
  ): Promise<void> {
    const collection = whole?.collection;
    return new Promise<void>((resolve, reject) => {
      const tx = this.openWriteTransaction(reject);
      if (tx === undefined) return;
      const write = startWrite(tx, headRecordFor(snapshot, this.heldRevision + 1, importPrefs));
      const headRequest = write.stateStore.get(progressSchemaKey);
      headRequest.onsuccess = () => this.writeOverStoredHead(write, headRequest.result, snapshot, whole);
      tx.oncomplete = () => {
        this.commitBookkeeping(snapshot, collection !== undefined ? write.rewrittenWishPages : undefined);
        resolve();
      };
      tx.onabort = () => {
        if (this.writingStopped) reject(new PersistenceError(persistenceTexts.conflict));
        else reject(write.failure ?? tx.error ?? new PersistenceError(persistenceTexts.aborted));
      };
    });
  }

  /** A read-write transaction over every store; undefined (and the write refused) when none can be had. */
  private openWriteTransaction(reject: (error: unknown) => void): IDBTransaction | undefined {
    const db = this.db;
    if (db === undefined || this.writingStopped) {
      reject(new PersistenceError(persistenceTexts.notWritable));
      return undefined;
    }
    try {
      return db.transaction([...storeNames], "readwrite");
    } catch (error) {
      reject(error);
      return undefined;
    }
  }

  /**
   * Given the stored head: when another window wrote since this one last read
   * or wrote, writing stops here for good; otherwise the whole save or the
   * changes are written.
   */
  private writeOverStoredHead(
    write: SnapshotWrite,
    stored: unknown,
    snapshot: SaveSnapshot,
    whole: { collection: CollectionProxy; lists: Map<PagedListName, readonly unknown[]> } | undefined,
  ): void {
    const storedRevision = isPlainObject(stored) && typeof stored.revision === "number" ? stored.revision : 0;
    if (storedRevision !== this.heldRevision) {
      this.writingStopped = true;
      failWrite(write, undefined);
      return;
    }
    try {
      if (whole !== undefined) rewriteWholeSave(write, whole.collection, whole.lists);
      else writeChangedPages(write, snapshot, storedKeyCountOf(stored), storedListsOf(stored));
    } catch (error) {
      failWrite(write, error);
    }
  }

  private commitBookkeeping(snapshot: SaveSnapshot, rewrittenWishPages: number[] | undefined): void {
    this.heldRevision++;
    const c = Math.ceil(snapshot.keyCount / keysPerPage);
    if (rewrittenWishPages !== undefined) {
      this.storedWishPages = new Set(rewrittenWishPages);
    } else if (snapshot.keyCount < this.storedKeyCount) {
      for (const k of [...this.storedWishPages]) if (k >= c) this.storedWishPages.delete(k);
    }
    this.storedKeyCount = snapshot.keyCount;
    for (const [k, record] of snapshot.wishes) {
      if (record === null) this.storedWishPages.delete(k);
      else this.storedWishPages.add(k);
      if (this.pendingWishPages.has(k) && this.pendingWishPages.get(k) === record) this.pendingWishPages.delete(k);
    }
    for (const [k, bytes] of snapshot.blocks) {
      if (this.pendingKeyChunks.get(k) === bytes) this.pendingKeyChunks.delete(k);
    }
    for (const [id, page] of snapshot.listPages) {
      if (this.pendingListPages.get(id) === page) this.pendingListPages.delete(id);
    }
  }

  private async runAutosave(): Promise<void> {
    this.writerRunning = true;
    try {
      while (this.queuedSnapshot !== undefined) {
        const snapshot = this.queuedSnapshot;
        this.queuedSnapshot = undefined;
        this.inFlightWishPages = snapshot.wishes;
        try {
          await this.writeSnapshot(snapshot);
          if (snapshot.serial === this.changeSerial) {
            this.env.flags.storageFailed = false;
            if (this.noticeText !== "") this.showPersistenceNotice("");
          }
        } catch (error) {
          this.env.flags.storageFailed = true;
          if (this.progressUnread) {
            // The read's notice stays: the advice to export would hand out a state that is not the player's.
          } else if (this.writingStopped) {
            this.showPersistenceNotice(error instanceof Error ? error.message : persistenceTexts.notWritable);
          } else {
            console.error("Autosave failed", error);
            void this.noticeWithTrouble(persistenceTexts.writeFailed);
          }
        }
      }
    } finally {
      this.inFlightWishPages = undefined;
      this.writerRunning = false;
    }
  }

  /** Asks for the state to be stored; ignored before start-up ends and while an import runs. */
  requestSave(state: SavableState): void {
    if (!this.saveReady || this.importRunning) return;
    this.changeSerial++;
    try {
      this.queuedSnapshot = this.takeSnapshot(state);
    } catch (error) {
      console.error("Snapshot failed", error);
      this.env.flags.storageFailed = true;
      this.showPersistenceNotice(persistenceTexts.snapshotFailed);
      return;
    }
    if (!this.writerRunning) this.writerDone = this.runAutosave();
  }

  /** The last start-up step: save requests count from here; writes at once when start-up changed anything. */
  finishStartup(state: SavableState): void {
    const startupKeys = this.startupKeys;
    const keys = state.keys;
    let keysSame = startupKeys !== undefined && startupKeys === keys;
    if (!keysSame && startupKeys !== undefined && keys !== undefined && startupKeys.length === keys.length) {
      keysSame = true;
      for (let i = 0; i < keys.length; i++) {
        if (startupKeys[i] !== keys[i]) {
          keysSame = false;
          break;
        }
      }
    }
    // Compared in place: copying and serialising a large state twice took most of the start-up's last step.
    const restDiffers =
      this.startupSave === undefined || !sameJsonData(restOfState(state), restOfState(this.startupSave));
    this.trackCollection(state, !keysSame);
    if (startupKeys !== undefined && !keysSame) this.cachedTrophySummary = undefined;
    // List pages as stored are written again only where the state's lists differ from them.
    this.trackedLists = new Map(this.startupLists ?? []);
    this.saveReady = true;
    this.env.markReady();
    const olderHead = this.startupHeadVersion !== 0 && this.startupHeadVersion < headVersion;
    if (!keysSame || restDiffers || this.startupImportPrefs !== undefined || olderHead || this.startupListsChanged) {
      this.requestSave(state);
    }
    this.startupHeadVersion = 0;
    this.startupLists = undefined;
    this.startupListsChanged = false;
    this.startupReadLists = undefined;
    this.startupSave = undefined;
    this.startupKeys = undefined;
    this.startupImportPrefs = undefined;
  }

  /** Replaces the whole stored save (an import); the caller reloads the page after success. */
  async replaceSave(
    progress: SavableState,
    preferences: Record<string, string>,
    summary: TrophySummary | undefined | null,
  ): Promise<void> {
    if (this.importRunning) throw new PersistenceError(persistenceTexts.importRunning);
    this.importRunning = true;
    this.changeSerial++;
    try {
      const collection = toCollection(progress.keys as readonly unknown[] | CollectionProxy);
      if (!isCardWishMap(progress.cardWishes) || wishMapFor(collection) !== progress.cardWishes) {
        wishMapFor(collection, progress.cardWishes as Record<string, unknown> | undefined);
      }
      const lists = pagedListsOf(progress);
      const snapshot: SaveSnapshot = {
        raw: headRaw(progress, lists.counts),
        keyCount: collection.length,
        listCounts: lists.counts,
        serial: this.changeSerial,
        blocks: new Map(),
        wishes: new Map(),
        listPages: new Map(),
      };
      if (summary) snapshot.trophySummary = structuredClone(summary);
      await this.writerDone;
      await this.writeSnapshot(snapshot, { collection, lists: lists.flats }, { ...preferences });
      this.cachedTrophySummary = snapshot.trophySummary;
      this.env.flags.storageFailed = false;
    } catch (error) {
      this.importRunning = false;
      const refusal = error instanceof PersistenceError;
      if (!refusal) console.error("Replacing the stored save failed", error);
      // A full disk aborts the transaction, with or without an error of its own: said as what it is.
      if (!refusal || error.message === persistenceTexts.aborted) {
        const full = await this.storageTrouble("disk-full");
        const quota = error instanceof Error && error.name === "QuotaExceededError";
        if (full !== undefined || quota)
          throw new PersistenceError(persistenceTexts.databaseError, { cause: "disk-full" });
      }
      if (refusal) throw error;
      throw new PersistenceError(persistenceTexts.databaseError);
    }
  }

  /** The save form of the cached trophy summary, or null. */
  exportTrophySummary(keys: { length: number }): TrophySummarySaved | null {
    return trophySummarySaveForm(this.cachedTrophySummary, keys.length);
  }
}

/** Checks a trophy summary in save form against a collection; see checkTrophySummaryFor. */
export function checkTrophySummary(summary: unknown, keys: { length: number }): TrophySummary | undefined {
  return checkTrophySummaryFor(summary, keys.length);
}

// ---------------------------------------------------------------------------
// The page's one store

/** The page's own showing of the store's notices and of its ready mark, which the start-up connects. */
export interface StorageViews {
  /** Shows the notice banner with this text (and what stands in the way, where known); hides it for the empty text. */
  showNotice(text: string, trouble?: StorageState): void;
  /** Sets the root element's ready marker. */
  markReady(): void;
}

const storageViews = connection<StorageViews>("StorageViews", "connectStorageViews");

export function connectStorageViews(views: StorageViews): void {
  storageViews.connect(views);
}

/** Shows a notice on the store's banner that is not the store's own (the store's notice, if any, goes first). */
export function showStorageNotice(text: string): void {
  storageViews.needs.showNotice(text);
}

/** The desktop shell's storage check; undefined in a browser. */
function shellStorageCheck(): Promise<StorageState | undefined> {
  const shell = (globalThis as { kindredShell?: { invoke?: unknown } }).kindredShell;
  if (typeof shell?.invoke !== "function") return Promise.resolve(undefined);
  const invoke = shell.invoke as (command: string, args?: object) => Promise<unknown>;
  return invoke("check_storage").then(readStorageState);
}

const pageEnvironment: PersistenceEnvironment = {
  indexedDB: () => (typeof indexedDB === "undefined" ? undefined : indexedDB),
  localStorage: () => localStorage,
  showNotice: (text, trouble) => storageViews.needs.showNotice(text, trouble),
  checkStorage: shellStorageCheck,
  markReady: () => storageViews.needs.markReady(),
  flags: storageFlags,
  earlySaveRead: takeEarlySaveRead,
};

/** The page's persistence. */
export const localSave = new LocalSaveStore(pageEnvironment);

export const openLocalSave = (): Promise<void> => localSave.openLocalSave();
export const loadedSave = (): unknown => localSave.loadedSave();
export const hasRevision = (): boolean => localSave.hasRevision();
export const readPreferences = (): Record<string, string> => localSave.readPreferences();
export const writePreferences = (prefs: unknown): void => localSave.writePreferences(prefs);
export const exportTrophySummary = (keys: { length: number }): TrophySummarySaved | null =>
  localSave.exportTrophySummary(keys);
export const replaceSave = (
  progress: SavableState,
  preferences: Record<string, string>,
  summary: TrophySummary | undefined | null,
): Promise<void> => localSave.replaceSave(progress, preferences, summary);
