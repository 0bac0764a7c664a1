// The encoding of a save's card data: the one place that knows how the
// collection and the lists beside it are laid out as bytes and text, for the
// stored save (IndexedDB) and for both forms of an exported file.
//
// - Key pages: a list of card keys as 6-byte words (cardKey.ts), 4,096 keys a
//   page; a stored key chunk is a store page's used bytes as they are.
// - Key texts: a page as base64 (the chunked file's "keys"), and the compact
//   key text, every page's base64 concatenated (the single file's "keys").
// - Wish records: a page's wishes, sparse (0x01, then slot and id, 2 bytes
//   each, per wish) when strictly smaller, else dense (0x02, then an id of 2
//   bytes per card; an older untagged dense record is still read); stored as
//   bytes, exported as base64 ("" for none).
// - The single file's wishes as a plain object, and the chunked file's typed
//   names as [slot, text] pairs of a page.
// Base64 itself is the generic helper of lib/base64.ts.

import { decodeBase64, encodeBase64, isBase64Alphabet } from "../lib/base64";
import { defineMember } from "../lib/values";
import { bytesPerWord, cardWordOf, keysPerPage, parseCardKey, writeWord } from "./cardKey";
import { type CardStore, sparseWishLimit, wishIdCountLimit } from "./cardStore";
import {
  type CollectionProxy,
  cardStoreOf,
  collectionFromPages,
  isCollection,
  requireStore,
  wishEntries,
} from "./collection";
import { collectionTexts } from "./collectionTexts";

// ---------------------------------------------------------------------------
// Key pages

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

/** The used bytes of page k without copying, for encoders that do not keep them. */
function pageView(store: CardStore, k: number): Uint8Array {
  return store.pages[k]!.subarray(0, store.keysInPage(k) * bytesPerWord);
}

// ---------------------------------------------------------------------------
// Key texts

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
    throw new Error(collectionTexts.badCompactKeys);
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
    throw new Error(collectionTexts.badExportPage);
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
    throw new Error(collectionTexts.badKeyPage);
  }
  requireStore(collection).appendPage(decodeBase64(text)!);
}

// ---------------------------------------------------------------------------
// Wish pages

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
  if (r <= 0) throw new Error(collectionTexts.badWishPage);
  const length = bytes.length;
  const sparse = length > 0 && bytes[0] === 0x01 && length % 4 === 1;
  const dense = !sparse && length > 0 && bytes[0] === 0x02 && length === 1 + 2 * r;
  const untagged = !sparse && !dense && length === 2 * r;
  if ((!sparse && !dense && !untagged) || length > 1 + 2 * r) throw new Error(collectionTexts.badWishLength);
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
      if (slot <= previous || slot >= r || id === 0 || id >= limit) throw new Error(collectionTexts.badWishRecord);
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
    if (id >= limit) throw new Error(collectionTexts.unknownWishId);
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
  if (typeof text !== "string" || text.length > Math.ceil((r2 + 1) / 3) * 4)
    throw new Error(collectionTexts.badWishPageText);
  const bytes = decodeBase64(text);
  if (bytes === null || encodeBase64(bytes) !== text) throw new Error(collectionTexts.badWishEncoding);
  decodeWishPage(collection, k, bytes);
}

// ---------------------------------------------------------------------------
// The exported file's wishes and names

/** The collection's stored wishes as a plain object, read from the store's page tables (not key by key through the map). */
export function wishObject(keys: CollectionProxy): Record<string, number> {
  const wishes: Record<string, number> = {};
  const store = cardStoreOf(keys);
  if (store === undefined) return wishes;
  for (const [page, table] of store.wishes) {
    const base = page * keysPerPage;
    if (table instanceof Map) {
      for (const slot of [...table.keys()].sort((a, b) => a - b))
        defineMember(wishes, store.keyAt(base + slot), table.get(slot));
    } else {
      const cards = Math.min(keysPerPage, store.length - base);
      for (let slot = 0; slot < cards; slot++)
        if (table[slot] !== 0) defineMember(wishes, store.keyAt(base + slot), table[slot]);
    }
  }
  return wishes;
}

/**
 * A name map by card word. Keys that are not canonical card keys never name
 * a card; names of cards not owned are never matched by a page below. Both
 * are dropped by every load, so they never travel.
 */
export function namesByWord(names: Record<string, string>): Map<number, string> {
  const byWord = new Map<number, string>();
  for (const key of Object.keys(names)) {
    const word = cardWordOf(key);
    if (word >= 0) byWord.set(word, names[key]!);
  }
  return byWord;
}

/**
 * The [slot, text] pairs of one page of the collection, slots ascending,
 * found by reading the page's words: looking every name up in the
 * collection at once was the longest task of a million-card export.
 */
export function pagePairs(
  keys: CollectionProxy,
  start: number,
  count: number,
  byWord: Map<number, string>,
): [number, string][] {
  const pairs: [number, string][] = [];
  if (byWord.size === 0) return pairs;
  const store = cardStoreOf(keys);
  for (let slot = 0; slot < count; slot++) {
    const word = store !== undefined ? store.wordAt(start + slot) : cardWordOf(keys[start + slot]);
    const text = byWord.get(word);
    if (text !== undefined) pairs.push([slot, text]);
  }
  return pairs;
}
