// The game's views of a card store. How the collection is written as bytes
// and text for saves is saveCodec.ts's.
//
// `CollectionProxy` is the owned-card list as the game sees it
// (`gameState.keys`): a list of card keys in order of acquisition that can
// only be appended to or cut short. `CardWishMap` (`gameState.cardWishes`)
// is the map from an owned card's key to its stored wish id. Both are live
// views over one `CardStore`; neither stores any key text.

import { type CardKey, cardKeyColon, keysPerPage } from "./cardKey";
import { CardStore, wishAt, wishIdCountLimit } from "./cardStore";
import { collectionTexts } from "./collectionTexts";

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
      if (prop !== "length") throw new Error(collectionTexts.readOnly);
      store.truncate(value);
      return true;
    },
    deleteProperty() {
      throw new Error(collectionTexts.readOnly);
    },
    defineProperty() {
      throw new Error(collectionTexts.readOnly);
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

export function requireStore(collection: unknown): CardStore {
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

/** The used bytes of a collection's page (a copy when the page is only partly used). */
export function pageBytesOf(list: unknown, k: number): Uint8Array | undefined {
  return cardStoreOf(list)?.chunk(k);
}

/** The used bytes of an existing page; a missing page is a range error. */
export function requirePageBytes(collection: CollectionProxy, k: number): Uint8Array {
  const bytes = requireStore(collection).chunk(k);
  if (bytes === undefined) throw new RangeError(collectionTexts.missingPage);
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

// ---------------------------------------------------------------------------
// The wish map

/** The slots with a wish in a page, ascending, with their ids. */
export function wishEntries(store: CardStore, k: number): [number, number][] {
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

/** True for text of the shape digits ":" digits; anything else never names a key. */
function isKeyShaped(prop: string | symbol): prop is string {
  return cardKeyColon(prop) > 0;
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
    if (index < 0 || !isWishId(id)) throw new Error(collectionTexts.badWish);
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
      if (!("value" in descriptor)) throw new Error(collectionTexts.badWish);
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
  if (store === undefined) throw new Error(collectionTexts.wishesWithoutCollection);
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
