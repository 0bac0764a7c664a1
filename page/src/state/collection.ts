// The game's views of a card store, and the encodings that saves carry.
//
// `CollectionProxy` is the owned-card list as the game sees it
// (`gameState.keys`): a list of card keys in order of acquisition that can
// only be appended to or cut short. `CardWishMap` (`gameState.cardWishes`)
// is the map from an owned card's key to its stored wish id. Both are live
// views over one `CardStore`; neither stores any key text.

import { decodeBase64, encodeBase64, isBase64Alphabet } from "../lib/base64";
import { bytesPerWord, type CardKey, keysPerPage, parseCardKey, writeWord } from "./cardKey";
import { CardStore, sparseWishLimit, wishAt, wishIdCountLimit } from "./cardStore";

/** The owned cards as a list of keys: read like an array, changed only by push and by setting `length`. */
export interface CollectionProxy extends Omit<ReadonlyArray<CardKey>, "includes" | "length"> {
  /** Reading gives the number of keys; writing cuts the list (never lengthens it). */
  length: number;
  /** Membership; any value that is not a canonical key is simply absent. */
  includes(key: unknown, ...ignored: unknown[]): boolean;
  /** Appends each key in order; returns the new length. */
  push(...keys: CardKey[]): number;
}

/** Owned card key → stored wish id; lists only the cards that have a wish. */
export type CardWishMap = Record<CardKey, number>;

const readOnlyMessage = "收藏仅支持追加或截短。";
const badWishMessage = "无效的收藏愿望。";

/** view → store: every live collection view. */
const collectionStores = new WeakMap<object, CardStore>();
/** collection → its one wish map. */
const wishMaps = new WeakMap<object, CardWishMap>();
const allWishMaps = new WeakSet<object>();

/** The index named by a canonical decimal array index text, or -1. */
function indexOfProperty(prop: string): number {
  const length = prop.length;
  if (length === 0 || length > 15) return -1;
  const first = prop.charCodeAt(0);
  if (first < 48 || first > 57 || (first === 48 && length > 1)) return -1;
  let value = 0;
  for (let i = 0; i < length; i++) {
    const code = prop.charCodeAt(i);
    if (code < 48 || code > 57) return -1;
    value = value * 10 + (code - 48);
  }
  return value;
}

function makeCollection(store: CardStore): CollectionProxy {
  const includes = (key: unknown) => store.has(key);
  const push = (...keys: CardKey[]) => {
    for (const key of keys) store.push(key);
    return store.length;
  };
  // Keys are unique, so the first match is the only one: answer through the index.
  const indexOf = function (this: unknown, key: unknown, ...from: unknown[]): number {
    if (from.length === 0) return store.indexOfKey(key);
    return Array.prototype.indexOf.call(proxy, key, ...(from as [number]));
  };
  const iterate = function* (): IterableIterator<CardKey> {
    for (let i = 0; i < store.length; i++) yield store.keyAt(i);
  };
  const target: CardKey[] = [];
  const proxy = new Proxy(target, {
    get(t, prop, receiver) {
      if (typeof prop === "string") {
        if (prop === "length") return store.length;
        const index = indexOfProperty(prop);
        if (index >= 0) return index < store.length ? store.keyAt(index) : undefined;
        if (prop === "includes") return includes;
        if (prop === "push") return push;
        if (prop === "indexOf") return indexOf;
      } else if (prop === Symbol.iterator) {
        return iterate;
      }
      return Reflect.get(t, prop, receiver);
    },
    has(t, prop) {
      if (typeof prop === "string") {
        const index = indexOfProperty(prop);
        if (index >= 0) return index < store.length;
      }
      return Reflect.has(t, prop);
    },
    set(_t, prop, value) {
      if (prop !== "length") throw new Error(readOnlyMessage);
      store.truncate(value);
      return true;
    },
    deleteProperty() {
      throw new Error(readOnlyMessage);
    },
    defineProperty() {
      throw new Error(readOnlyMessage);
    },
    ownKeys(t) {
      const keys: string[] = [];
      for (let i = 0; i < store.length; i++) keys.push(String(i));
      return [...keys, ...Reflect.ownKeys(t)];
    },
    getOwnPropertyDescriptor(t, prop) {
      if (prop === "length") return { value: store.length, writable: true, enumerable: false, configurable: false };
      if (typeof prop === "string") {
        const index = indexOfProperty(prop);
        if (index >= 0) {
          if (index >= store.length) return undefined;
          return { value: store.keyAt(index), writable: true, enumerable: true, configurable: true };
        }
      }
      return Reflect.getOwnPropertyDescriptor(t, prop);
    },
  }) as unknown as CollectionProxy;
  collectionStores.set(proxy, store);
  return proxy;
}

/** True exactly for a live collection view. */
export function isCollection(value: unknown): value is CollectionProxy {
  return typeof value === "object" && value !== null && collectionStores.has(value);
}

/** The store behind a collection view, or undefined for any other value. */
export function cardStoreOf(value: unknown): CardStore | undefined {
  return typeof value === "object" && value !== null ? collectionStores.get(value) : undefined;
}

function requireStore(collection: unknown): CardStore {
  const store = cardStoreOf(collection);
  if (store === undefined) throw new TypeError("not a card collection");
  return store;
}

/** A new collection holding the pages in turn; an empty sequence gives an empty collection. */
export function collectionFromPages(pages: Iterable<Uint8Array>): CollectionProxy {
  const store = new CardStore();
  for (const page of pages) store.appendPage(page);
  return makeCollection(store);
}

/** The words of the keys, 6 bytes each; refuses a key that is not canonical. */
export function encodeKeyWords(keys: readonly unknown[]): Uint8Array {
  const bytes = new Uint8Array(keys.length * bytesPerWord);
  for (let i = 0; i < keys.length; i++) writeWord(bytes, i * bytesPerWord, parseCardKey(keys[i]));
  return bytes;
}

function* keyPagesOf(keys: readonly unknown[]): Generator<Uint8Array> {
  for (let start = 0; start < keys.length; start += keysPerPage) {
    yield encodeKeyWords(keys.slice(start, start + keysPerPage));
  }
}

/** The collection itself, or a new one built from a plain list of distinct canonical keys. */
export function toCollection(list: readonly unknown[] | CollectionProxy): CollectionProxy {
  if (isCollection(list)) return list;
  return collectionFromPages(keyPagesOf(list as readonly unknown[]));
}

/** The used bytes of a collection's page (a copy when the page is only partly used). */
export function pageBytesOf(list: unknown, k: number): Uint8Array | undefined {
  return cardStoreOf(list)?.chunk(k);
}

/** The used bytes of an existing page; a missing page is a range error. */
export function requirePageBytes(collection: CollectionProxy, k: number): Uint8Array {
  const bytes = requireStore(collection).chunk(k);
  if (bytes === undefined) throw new RangeError("无效的收藏块");
  return bytes;
}

/** Appends one stored page while loading. */
export function appendPageBytes(collection: CollectionProxy, bytes: Uint8Array): void {
  requireStore(collection).appendPage(bytes);
}

/** The lowest changed key index since the last call (null: none); resets it. */
export function takeDirtyPosition(collection: CollectionProxy): number | null {
  const store = requireStore(collection);
  const dirty = store.dirty;
  store.dirty = null;
  return dirty;
}

/** The pages whose wishes changed since the last call, in the order they changed; empties the set. */
export function takeDirtyWishPages(collection: CollectionProxy): number[] {
  const store = requireStore(collection);
  const pages = [...store.dirtyWishes];
  store.dirtyWishes.clear();
  return pages;
}

/** The used bytes of page k without copying, for encoders that do not keep them. */
function pageView(store: CardStore, k: number): Uint8Array {
  return store.pages[k]!.subarray(0, store.keysInPage(k) * bytesPerWord);
}

// ---------------------------------------------------------------------------
// Key encodings

/** The compact key text: the base64 of every page of 4,096 keys, concatenated (8 characters a key). */
export function encodeCompactKeys(keys: readonly unknown[] | CollectionProxy): string {
  const store = cardStoreOf(keys);
  const parts: string[] = [];
  if (store !== undefined) {
    for (let k = 0; k < store.pages.length; k++) parts.push(encodeBase64(pageView(store, k)));
  } else {
    for (const page of keyPagesOf(keys as readonly unknown[])) parts.push(encodeBase64(page));
  }
  return parts.join("");
}

const pageTextLength = (keysPerPage * bytesPerWord * 4) / 3; // 32,768

function* compactPages(text: string): Generator<Uint8Array> {
  for (let start = 0; start < text.length; start += pageTextLength) {
    yield decodeBase64(text.slice(start, start + pageTextLength))!;
  }
}

/** A new collection from a compact key text, one page decoded at a time as the store takes it. */
export function decodeCompactKeys(value: unknown): CollectionProxy {
  if (typeof value !== "string" || value.length % 8 !== 0 || !isBase64Alphabet(value)) {
    throw new Error("卡片数据不是有效的紧凑编码。");
  }
  return collectionFromPages(compactPages(value));
}

/** The base64 of one page of a key list (the collection or a plain list such as favourites). */
export function encodeKeyPage(keys: readonly unknown[] | CollectionProxy, start: number, count: number): string {
  const length = keys.length;
  if (
    !Number.isSafeInteger(start) ||
    start < 0 ||
    start % keysPerPage !== 0 ||
    count !== Math.min(keysPerPage, length - start) ||
    count <= 0
  ) {
    throw new Error("无效的导出分页。");
  }
  const store = cardStoreOf(keys);
  if (store !== undefined) return encodeBase64(pageView(store, start / keysPerPage));
  return encodeBase64(encodeKeyWords((keys as readonly unknown[]).slice(start, start + count)));
}

/** Appends one key page text to a collection being loaded. */
export function appendKeyPage(collection: CollectionProxy, text: unknown): void {
  if (
    typeof text !== "string" ||
    text.length === 0 ||
    text.length > pageTextLength ||
    text.length % 8 !== 0 ||
    !isBase64Alphabet(text)
  ) {
    throw new Error("损坏的卡片分页。");
  }
  requireStore(collection).appendPage(decodeBase64(text)!);
}

// ---------------------------------------------------------------------------
// Wish pages

/** The slots with a wish in a page, ascending, with their ids. */
function wishEntries(store: CardStore, k: number): [number, number][] {
  const table = store.wishes.get(k);
  const entries: [number, number][] = [];
  if (table === undefined) return entries;
  if (table instanceof Map) {
    for (const [slot, id] of table) entries.push([slot, id]);
    entries.sort((a, b) => a[0] - b[0]);
  } else {
    const r = store.keysInPage(k);
    for (let slot = 0; slot < r; slot++) if (table[slot] !== 0) entries.push([slot, table[slot]!]);
  }
  return entries;
}

/** The stored record of a page's wishes (sparse when strictly smaller, else dense), or null for none. */
export function encodeWishPage(collection: CollectionProxy, k: number): Uint8Array | null {
  const store = requireStore(collection);
  const entries = wishEntries(store, k);
  const n = entries.length;
  if (n === 0) return null;
  const r = store.keysInPage(k);
  if (4 * n < 2 * r) {
    const bytes = new Uint8Array(1 + 4 * n);
    bytes[0] = 0x01;
    entries.forEach(([slot, id], i) => {
      const o = 1 + 4 * i;
      bytes[o] = slot >>> 8;
      bytes[o + 1] = slot & 255;
      bytes[o + 2] = id >>> 8;
      bytes[o + 3] = id & 255;
    });
    return bytes;
  }
  const bytes = new Uint8Array(1 + 2 * r);
  bytes[0] = 0x02;
  for (const [slot, id] of entries) {
    bytes[1 + 2 * slot] = id >>> 8;
    bytes[2 + 2 * slot] = id & 255;
  }
  return bytes;
}

/** Installs a page's wishes from its stored record; does not mark the page changed. */
export function decodeWishPage(collection: CollectionProxy, k: number, bytes: Uint8Array): void {
  const store = requireStore(collection);
  const r = Number.isSafeInteger(k) && k >= 0 ? store.keysInPage(k) : 0;
  if (r <= 0) throw new Error("愿望分页损坏。");
  const length = bytes.length;
  const sparse = length > 0 && bytes[0] === 0x01 && length % 4 === 1;
  const dense = !sparse && length > 0 && bytes[0] === 0x02 && length === 1 + 2 * r;
  const untagged = !sparse && !dense && length === 2 * r;
  if ((!sparse && !dense && !untagged) || length > 1 + 2 * r) throw new Error("愿望分页长度错误。");
  const limit = wishIdCountLimit();
  if (sparse) {
    // Held the way the store holds a page it fills itself: a map up to the
    // sparse limit, dense beyond it (a map of two thousand slots is slow to
    // build and, sorted, slow to write back).
    const dense = (length - 1) / 4 > sparseWishLimit;
    const map = new Map<number, number>();
    const table = dense ? new Uint16Array(keysPerPage) : map;
    let previous = -1;
    for (let o = 1; o < length; o += 4) {
      const slot = bytes[o]! * 256 + bytes[o + 1]!;
      const id = bytes[o + 2]! * 256 + bytes[o + 3]!;
      if (slot <= previous || slot >= r || id === 0 || id >= limit) throw new Error("无效的愿望记录。");
      if (dense) (table as Uint16Array)[slot] = id;
      else map.set(slot, id);
      previous = slot;
    }
    store.wishes.set(k, table);
    return;
  }
  const table = new Uint16Array(keysPerPage);
  const from = dense ? 1 : 0;
  for (let slot = 0; slot < r; slot++) {
    const id = bytes[from + 2 * slot]! * 256 + bytes[from + 2 * slot + 1]!;
    if (id >= limit) throw new Error("未识别的愿望编号。");
    table[slot] = id;
  }
  store.wishes.set(k, table);
}

/** The base64 of a page's wish record, or "" when the page has none. */
export function encodeWishPageText(collection: CollectionProxy, k: number): string {
  const record = encodeWishPage(collection, k);
  return record === null ? "" : encodeBase64(record);
}

/** Sets a page's wishes from its wish page text; "" sets nothing. Only canonical base64 is taken. */
export function decodeWishPageText(collection: CollectionProxy, k: number, text: string): void {
  const store = requireStore(collection);
  if (text === "") return;
  const r2 = 2 * Math.min(keysPerPage, store.length - keysPerPage * k);
  if (typeof text !== "string" || text.length > Math.ceil((r2 + 1) / 3) * 4) throw new Error("无效的愿望分页。");
  const bytes = decodeBase64(text);
  if (bytes === null || encodeBase64(bytes) !== text) throw new Error("无效的愿望编码。");
  decodeWishPage(collection, k, bytes);
}

// ---------------------------------------------------------------------------
// The wish map

/** True for text of the shape digits ":" digits; anything else never names a key. */
function isKeyShaped(prop: string | symbol): prop is string {
  if (typeof prop !== "string") return false;
  const colon = prop.indexOf(":");
  if (colon <= 0 || colon === prop.length - 1) return false;
  for (let i = 0; i < prop.length; i++) {
    const code = prop.charCodeAt(i);
    if (i !== colon && (code < 48 || code > 57)) return false;
  }
  return true;
}

function isWishId(id: unknown): id is number {
  return typeof id === "number" && Number.isInteger(id) && id >= 1 && id <= 65535 && id < wishIdCountLimit();
}

function makeWishMap(store: CardStore): CardWishMap {
  const indexOf = (prop: string | symbol) => (isKeyShaped(prop) ? store.indexOfKey(prop) : -1);
  const wishOf = (prop: string | symbol): number => {
    const index = indexOf(prop);
    if (index < 0) return 0;
    return wishAt(store.wishes.get(Math.floor(index / keysPerPage)), index % keysPerPage);
  };
  const write = (prop: string | symbol, id: unknown) => {
    const index = indexOf(prop);
    if (index < 0 || !isWishId(id)) throw new Error(badWishMessage);
    store.setWish(index, id);
  };
  const target = Object.create(null) as CardWishMap;
  return new Proxy(target, {
    get(_t, prop) {
      const wish = wishOf(prop);
      return wish === 0 ? undefined : wish;
    },
    has(_t, prop) {
      return wishOf(prop) !== 0;
    },
    set(_t, prop, value) {
      write(prop, value);
      return true;
    },
    defineProperty(_t, prop, descriptor) {
      if (!("value" in descriptor)) throw new Error(badWishMessage);
      write(prop, descriptor.value);
      return true;
    },
    deleteProperty(_t, prop) {
      const index = indexOf(prop);
      if (index >= 0) store.setWish(index, 0);
      return true;
    },
    ownKeys() {
      // Pages in the order their tables were made, slots ascending.
      const keys: string[] = [];
      for (const k of store.wishes.keys()) {
        for (const [slot] of wishEntries(store, k)) keys.push(store.keyAt(k * keysPerPage + slot));
      }
      return keys;
    },
    getOwnPropertyDescriptor(_t, prop) {
      const wish = wishOf(prop);
      if (wish === 0) return undefined;
      return { value: wish, writable: true, enumerable: true, configurable: true };
    },
  });
}

/**
 * The collection's one wish map, made on first use. Given an initial map
 * other than the collection's own, every stored wish is replaced by its
 * entries, in order, each checked as a write.
 */
export function wishMapFor(collection: unknown, initial?: Readonly<Record<string, unknown>> | null): CardWishMap {
  const store = cardStoreOf(collection);
  if (store === undefined) throw new Error("愿望缺少对应的收藏。");
  let map = wishMaps.get(collection as object);
  if (map === undefined) {
    map = makeWishMap(store);
    wishMaps.set(collection as object, map);
    allWishMaps.add(map);
  }
  if (initial !== undefined && initial !== null && initial !== map) {
    for (const k of store.wishes.keys()) store.dirtyWishes.add(k);
    store.wishes.clear();
    for (const key of Object.keys(initial)) map[key] = initial[key] as number;
  }
  return map;
}

/** True for a collection's wish map. */
export function isCardWishMap(value: unknown): value is CardWishMap {
  return typeof value === "object" && value !== null && allWishMaps.has(value);
}
