// The paged store of a collection: card words in order of acquisition, pages
// of 4,096 words (6 bytes each), membership through sorted buckets keyed by
// the high 16 bits of the word, and per-page wish tables. It also records
// what changed since the persistence last took its markers.

import {
  ageLimit,
  bytesPerWord,
  type CardKey,
  type CardWord,
  cardWordOf,
  keyOfWord,
  keysPerPage,
  lastCardNumber,
  pageByteLength,
  parseCardKey,
  readWord,
  twoPow32,
  writeWord,
} from "./cardKey";

/** Key indexes ordered by their word; capacity doubles when full. */
export interface Bucket {
  positions: Uint32Array;
  used: number;
}

/** A page's wishes: sparse (slot → id) up to 256 entries, then dense (4,096 ids, 0 = none). */
export type WishTable = Map<number, number> | Uint16Array;

/** Sparse wish tables grow dense past this many entries. */
export const sparseWishLimit = 256;

let wishIdCount = 0;

/**
 * Declares how many wish ids exist (the length of the wish registry); stored
 * wish ids must be below it. Set once the wishes are registered at start-up.
 */
export function setWishIdCount(count: number): void {
  wishIdCount = count;
}

/** The number of wish ids currently accepted (ids are below it). */
export function wishIdCountLimit(): number {
  return wishIdCount;
}

/** The wish of a slot in a table, 0 for none. */
export function wishAt(table: WishTable | undefined, slot: number): number {
  if (table === undefined) return 0;
  if (table instanceof Uint16Array) return table[slot]!;
  return table.get(slot) ?? 0;
}

/** The owned byte array of a view, copying only when it shares a larger buffer. */
export function ownBytes(bytes: Uint8Array): Uint8Array {
  if (bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength) return bytes;
  return bytes.slice();
}

export class CardStore {
  /** Page k holds the words of keys 4096·k .. 4096·k + 4095. */
  pages: Uint8Array[] = [];
  /** High part → bucket; a bucket exists only while it holds a key. */
  buckets = new Map<number, Bucket>();
  /** Page index → wish table; a page without wishes normally has none. */
  wishes = new Map<number, WishTable>();
  /** Pages whose wish table changed since the persistence last took them. */
  dirtyWishes = new Set<number>();
  length = 0;
  /** The lowest key index appended or removed since the persistence last took it. */
  dirty: number | null = null;

  wordAt(index: number): CardWord {
    // Key indexes are below 2^32 (bucket positions are 32-bit), so the page
    // and slot come from unsigned shifts: page = index / 4096, slot = index mod 4096.
    return readWord(this.pages[index >>> 12]!, (index & 4095) * bytesPerWord);
  }

  keyAt(index: number): CardKey {
    return keyOfWord(this.wordAt(index));
  }

  /** The first position in the bucket whose word is not below the given one. */
  lowerBound(bucket: Bucket, word: CardWord): number {
    const positions = bucket.positions;
    let lo = 0;
    let hi = bucket.used;
    while (lo < hi) {
      const mid = (lo + hi) >>> 1;
      if (this.wordAt(positions[mid]!) < word) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

  /** Records that the key at index `length` has this word; refuses a word already held. */
  indexWord(word: CardWord): void {
    const high = Math.floor(word / twoPow32);
    let bucket = this.buckets.get(high);
    if (bucket === undefined) {
      bucket = { positions: new Uint32Array(4), used: 0 };
      this.buckets.set(high, bucket);
    }
    const p = this.lowerBound(bucket, word);
    if (p < bucket.used && this.wordAt(bucket.positions[p]!) === word) {
      throw new Error("存档中有重复的卡片编号和月龄。");
    }
    if (bucket.used === bucket.positions.length) {
      const grown = new Uint32Array(bucket.positions.length * 2);
      grown.set(bucket.positions);
      bucket.positions = grown;
    }
    bucket.positions.copyWithin(p + 1, p, bucket.used);
    bucket.positions[p] = this.length;
    bucket.used++;
  }

  /** The index of a key, or -1 when it is absent or not a canonical key at all. */
  indexOfKey(text: unknown): number {
    const word = cardWordOf(text);
    if (word < 0) return -1;
    return this.indexOfWord(word);
  }

  indexOfWord(word: CardWord): number {
    const bucket = this.buckets.get(Math.floor(word / twoPow32));
    if (bucket === undefined) return -1;
    const p = this.lowerBound(bucket, word);
    if (p < bucket.used && this.wordAt(bucket.positions[p]!) === word) return bucket.positions[p]!;
    return -1;
  }

  /** Membership; never throws. */
  has(text: unknown): boolean {
    return this.indexOfKey(text) >= 0;
  }

  /**
   * Appends a whole page of words while loading. Only the last page may be
   * short. The array becomes the page without copying unless it is a view
   * into a larger buffer (storage must never be handed such a view).
   */
  appendPage(bytes: Uint8Array): void {
    if (
      this.length % keysPerPage !== 0 ||
      bytes.length === 0 ||
      bytes.length > pageByteLength ||
      bytes.length % bytesPerWord !== 0
    ) {
      throw new Error("存档卡片分页长度错误。");
    }
    const page = ownBytes(bytes);
    this.pages.push(page);
    for (let offset = 0; offset < page.length; offset += bytesPerWord) {
      const word = readWord(page, offset);
      const age = word % 2048;
      const number = (word - age) / 2048;
      if (number < 1 || number > lastCardNumber || age >= ageLimit) throw new Error("存档包含无效编号或月龄。");
      this.indexWord(word);
      this.length++;
    }
  }

  /** Appends one key; refuses a malformed or duplicate key before changing anything. */
  push(text: unknown): number {
    const word = parseCardKey(text);
    const slot = this.length % keysPerPage;
    this.indexWord(word);
    const k = Math.floor(this.length / keysPerPage);
    const old = this.pages[k];
    if (slot === 0 || old === undefined || old.length < (slot + 1) * bytesPerWord) {
      // A fresh page, or one loaded short: a typed array would silently drop
      // writes past its end, so move to a full page first.
      const page = new Uint8Array(pageByteLength);
      if (slot > 0 && old !== undefined) page.set(old.subarray(0, slot * bytesPerWord));
      this.pages[k] = page;
    }
    writeWord(this.pages[k]!, slot * bytesPerWord, word);
    this.dirty = this.dirty === null ? this.length : Math.min(this.dirty, this.length);
    this.length++;
    return this.length;
  }

  /** Cuts the collection to its first `count` keys (never lengthens it). */
  truncate(count: unknown): void {
    if (typeof count !== "number" || !Number.isSafeInteger(count) || count < 0 || count > this.length) {
      throw new RangeError("无效的卡片数量");
    }
    if (count < this.length) this.dirty = this.dirty === null ? count : Math.min(this.dirty, count);
    while (this.length > count) {
      this.length--;
      const word = this.wordAt(this.length);
      const high = Math.floor(word / twoPow32);
      const bucket = this.buckets.get(high)!;
      const p = this.lowerBound(bucket, word);
      bucket.positions.copyWithin(p, p + 1, bucket.used);
      bucket.used--;
      this.setWish(this.length, 0);
      if (this.length % keysPerPage === 0) this.wishes.delete(this.length / keysPerPage);
      if (bucket.used === 0) this.buckets.delete(high);
    }
    this.pages.length = Math.ceil(count / keysPerPage);
  }

  /**
   * The used bytes of page k, or undefined when there is no such page. A
   * page that is only partly used is copied, so storage never receives a
   * view into a larger buffer.
   */
  chunk(k: number): Uint8Array | undefined {
    const page = this.pages[k];
    if (page === undefined) return undefined;
    const used = Math.min(keysPerPage, this.length - keysPerPage * k) * bytesPerWord;
    return used === page.length ? page : page.slice(0, used);
  }

  /** Sets or (id 0) clears the wish of the key at an index; marks the page when it changed. */
  setWish(index: number, id: number): void {
    const k = Math.floor(index / keysPerPage);
    const slot = index % keysPerPage;
    let table = this.wishes.get(k);
    if (wishAt(table, slot) === id) return;
    if (table === undefined) {
      table = new Map();
      this.wishes.set(k, table);
    }
    if (table instanceof Map) {
      if (id === 0) table.delete(slot);
      else table.set(slot, id);
      if (table.size === 0) {
        this.wishes.delete(k);
      } else if (table.size > sparseWishLimit) {
        const dense = new Uint16Array(keysPerPage);
        for (const [s, wish] of table) dense[s] = wish;
        this.wishes.set(k, dense); // same position in the map's order
      }
    } else {
      // A dense table stays dense, even when emptied.
      table[slot] = id;
    }
    this.dirtyWishes.add(k);
  }

  /** The number of keys in page k (0 when it has none). */
  keysInPage(k: number): number {
    return Math.max(0, Math.min(keysPerPage, this.length - keysPerPage * k));
  }
}
