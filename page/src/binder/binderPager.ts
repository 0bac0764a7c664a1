// The binder's listing without a sorted copy of the collection. Each owned
// card's tier and seven sort values (six attribute scores, the lifespan) are
// kept by collection index in typed arrays (`BinderSortRows`), computed once
// per card and extended as the collection grows. A filtered or sorted listing
// groups collection indexes by sort value in blocks of 256 (`BinderPager`);
// a page is found by skipping whole groups. Both are built in slices of 12 ms
// so that a collection of a million cards never blocks the page.
//
// No DOM: the clock, the timer and the "is the binder still shown" test come
// from the caller, so the listing runs in Node as well.

/** What one card contributes to the binder's sorts and tier filter. */
export interface SortEntry {
  tier: number;
  /** Six attribute scores in attribute order, then the lifespan in months (−1 when not given). */
  values: readonly number[];
}

/** The number of sort values a card has: six attributes and the lifespan. */
export const sortValueCount = 7;
/** Cards a page of the binder shows. */
export const binderPageSize = 20;
/** Collections above this size are built in timed slices. */
export const sliceThreshold = 8192;
/** The longest slice of work between two yields, in ms. */
export const sliceMs = 12;
const blockSize = 256;
/** A stored value that does not fit the 16-bit rows; its exact values are kept aside. */
const wideMark = -32768;

/** The collection as the binder reads it: its length and its keys by index. */
export interface KeyList {
  readonly length: number;
  readonly [index: number]: string;
  /** The index of a key, or −1; the collection answers through its own index. */
  indexOf(key: string): number;
}

/** Sort rows of consecutive indexes in their compact form, as a cache keeps them. */
export interface StoredRows {
  tiers: Uint8Array;
  /** Seven values a card; a card whose values do not fit 16 bits is listed in `wide`. */
  values: Int16Array;
  /** [index relative to the first row, its seven exact values]. */
  wide: [number, number[]][];
}

/**
 * The sort rows of one collection, by index. Valid while the collection only
 * grows; a truncation or a replaced key at the last computed index (an import,
 * a reset) drops them, and they are computed again from the start.
 */
export class BinderSortRows {
  private tiers = new Uint8Array(0);
  private values = new Int16Array(0);
  private wide = new Map<number, readonly number[]>();
  private source: KeyList | null = null;
  private lastKey = "";
  /** Indexes 0..count − 1 have rows. */
  count = 0;

  constructor(private readonly entryOf: (key: string) => SortEntry) {}

  /** True when every card of `keys` has its row (after dropping rows that no longer match). */
  covers(keys: KeyList): boolean {
    this.check(keys);
    return this.count >= keys.length;
  }

  private check(keys: KeyList): void {
    const stale =
      this.source !== keys || keys.length < this.count || (this.count > 0 && keys[this.count - 1] !== this.lastKey);
    if (!stale) return;
    this.source = keys;
    this.count = 0;
    this.lastKey = "";
    this.wide.clear();
  }

  /** Makes room for `size` rows at once, so a long build does not grow the arrays step by step. */
  reserve(size: number): void {
    this.grow(size);
  }

  private grow(size: number): void {
    if (size <= this.tiers.length) return;
    const capacity = Math.max(size, Math.ceil(this.tiers.length * 1.5), 1024);
    const tiers = new Uint8Array(capacity);
    tiers.set(this.tiers);
    const values = new Int16Array(capacity * sortValueCount);
    values.set(this.values);
    this.tiers = tiers;
    this.values = values;
  }

  /**
   * Computes rows for the cards not yet covered, oldest first, until `keys`
   * is covered (up to index `limit` − 1 when given) or `stop()` says the
   * slice is over. It is asked after every card: most cards cost some
   * microseconds, but a historical figure's card can cost a millisecond or
   * more, and a few of those in a row overran a slice. Returns true when
   * every card up to the limit has its row.
   */
  extend(keys: KeyList, stop: () => boolean, limit = keys.length): boolean {
    this.check(keys);
    const n = Math.min(keys.length, limit);
    this.grow(n);
    const first = this.count;
    let c = first;
    while (c < n) {
      if (c !== first && stop()) break;
      const key = keys[c]!;
      this.put(c, this.entryOf(key));
      this.lastKey = key;
      c++;
      this.count = c;
    }
    return this.count >= n;
  }

  /**
   * Sets the row of the next card of `keys` (index `count`) from its entry,
   * made by a caller that builds the card's person anyway (an import's check).
   */
  push(keys: KeyList, entry: SortEntry): void {
    this.check(keys);
    const c = this.count;
    if (c >= keys.length) return;
    this.grow(c + 1);
    this.put(c, entry);
    this.lastKey = keys[c]!;
    this.count = c + 1;
  }

  private put(c: number, entry: SortEntry): void {
    this.tiers[c] = entry.tier;
    let fits = true;
    for (let k = 0; k < sortValueCount; k++) {
      const v = entry.values[k] ?? -1;
      if (Number.isInteger(v) && v > wideMark && v <= 32767) this.values[c * sortValueCount + k] = v;
      else fits = false;
    }
    if (!fits) {
      this.values[c * sortValueCount] = wideMark;
      this.wide.set(c, entry.values.slice(0, sortValueCount));
    } else this.wide.delete(c);
  }

  /**
   * The rows of indexes from..to − 1 in their stored form (copies), or null
   * unless every one of them is computed for `keys`.
   */
  rowsOf(keys: KeyList, from: number, to: number): StoredRows | null {
    this.check(keys);
    if (from < 0 || to <= from || to > this.count) return null;
    const wide: [number, number[]][] = [];
    for (const [c, values] of this.wide) if (c >= from && c < to) wide.push([c - from, [...values]]);
    return {
      tiers: this.tiers.slice(from, to),
      values: this.values.slice(from * sortValueCount, to * sortValueCount),
      wide,
    };
  }

  /**
   * Takes stored rows for the cards from index `from` on, when the computed
   * rows end exactly there (else nothing changes and the answer is false).
   * The caller has checked that the rows belong to these very keys.
   */
  adopt(keys: KeyList, from: number, rows: StoredRows): boolean {
    this.check(keys);
    const count = rows.tiers.length;
    if (from !== this.count || count === 0 || from + count > keys.length) return false;
    if (rows.values.length !== count * sortValueCount) return false;
    this.grow(from + count);
    this.tiers.set(rows.tiers, from);
    this.values.set(rows.values, from * sortValueCount);
    for (const [c, values] of rows.wide)
      if (c >= 0 && c < count) this.wide.set(from + c, values.slice(0, sortValueCount));
    this.count = from + count;
    this.lastKey = keys[this.count - 1]!;
    return true;
  }

  tier(index: number): number {
    return this.tiers[index]!;
  }

  /** Sort value `sort` (0..6) of the card at `index`. */
  value(index: number, sort: number): number {
    const base = index * sortValueCount;
    if (this.values[base] === wideMark) {
      const wide = this.wide.get(index);
      if (wide) return wide[sort] ?? -1;
    }
    return this.values[base + sort]!;
  }
}

/** A listing: how many cards it holds and the keys of a page of it. */
export interface PagerResult {
  readonly length: number;
  page(start: number, count: number): string[];
}

interface Group {
  count: number;
  blocks: Uint32Array[];
}

/** The one grouping in use, or null. */
export interface PageCacheRecord {
  source: KeyList;
  stamp: string;
  result?: PagerResult;
}

export let binderPageCache: PageCacheRecord | null = null;

/** Drops the cached listing (a favourite changed, or the binder was left mid-build). */
export function dropBinderPageCache(): void {
  binderPageCache = null;
}

/** What the pager needs of the page: the clock, a 0 ms timer and whether the binder still shows. */
export interface PagerEnvironment {
  now(): number;
  later(run: () => void): void;
  binderShown(): boolean;
  /** True while stored rows are being read in: the listing waits for them instead of computing rows. */
  rowsArriving?(): boolean;
}

function newestFirst(keys: KeyList): PagerResult {
  const n = keys.length;
  return {
    length: n,
    page(start, count) {
      const out: string[] = [];
      for (let i = n - 1 - start; i >= Math.max(0, n - start - count); i--) out.push(keys[i]!);
      return out;
    },
  };
}

function groupedResult(keys: KeyList, groups: Map<number, Group>, length: number): PagerResult {
  const order = [...groups.entries()].sort((a, b) => b[0] - a[0]).map((entry) => entry[1]);
  return {
    length,
    page(start, count) {
      const out: string[] = [];
      let skip = Math.max(0, start);
      for (const group of order) {
        if (out.length >= count) break;
        if (skip >= group.count) {
          skip -= group.count;
          continue;
        }
        for (let m = skip; m < group.count && out.length < count; m++) {
          out.push(keys[group.blocks[m >> 8]![m & 255]!]!);
        }
        skip = 0;
      }
      return out;
    },
  };
}

/**
 * The listing of `keys` for the favourites filter (a set, or null), the tier
 * filter (0..4 or null) and the sort index (−1 newest first, 0..5 an
 * attribute, 6 the lifespan). Returns it at once when it is ready; otherwise
 * returns undefined, goes on in slices while the binder shows, and calls
 * `onReady` when it is done.
 */
export function BinderPager(
  keys: KeyList,
  favourites: ReadonlySet<string> | null,
  tier: number | null,
  sort: number,
  rows: BinderSortRows,
  onReady: () => void,
  env: PagerEnvironment,
): PagerResult | undefined {
  const n = keys.length;
  if (favourites === null && tier === null && sort < 0) {
    binderPageCache = null;
    return newestFirst(keys);
  }
  const stamp = [n, favourites ? favourites.size : -1, tier === null ? "null" : tier, sort].join("/");
  if (binderPageCache && binderPageCache.source === keys && binderPageCache.stamp === stamp)
    return binderPageCache.result;
  const record: PageCacheRecord = { source: keys, stamp };
  binderPageCache = record;
  const needsRows = tier !== null || sort >= 0;
  const sliced = n > sliceThreshold;
  const groups = new Map<number, Group>();
  let length = 0;
  // With the favourites filter only the favourites' own indexes are walked, newest first.
  const pending = favourites === null ? null : favourites.values();
  const found: number[] = [];
  let walk: Uint32Array | null = null;
  let w = n - 1;

  const step = (resumed: boolean): PagerResult | undefined => {
    if (resumed) {
      if (binderPageCache !== record) return undefined;
      if (!env.binderShown()) {
        binderPageCache = null;
        return undefined;
      }
    }
    const start = env.now();
    const over = () => env.now() - start > sliceMs;
    // First every card needs its row; these are costly and always sliced.
    // Rows that are being read from the store are cheaper to wait for.
    if (needsRows && !rows.covers(keys) && (env.rowsArriving?.() || !rows.extend(keys, over))) {
      env.later(() => step(true));
      return undefined;
    }
    if (pending !== null && walk === null) {
      for (let k = 1; ; k++) {
        const next = pending.next();
        if (next.done) break;
        const c = keys.indexOf(next.value);
        if (c >= 0) found.push(c);
        if ((k & 63) === 0 && over()) {
          env.later(() => step(true));
          return undefined;
        }
      }
      walk = Uint32Array.from(found).sort();
      w = walk.length - 1;
    }
    for (; w >= 0; w--) {
      if (sliced && (w & 63) === 0 && over()) {
        env.later(() => step(true));
        return undefined;
      }
      const c = walk === null ? w : walk[w]!;
      if (tier !== null && rows.tier(c) !== tier) continue;
      const value = sort < 0 ? 0 : rows.value(c, sort);
      let group = groups.get(value);
      if (!group) {
        group = { count: 0, blocks: [] };
        groups.set(value, group);
      }
      if ((group.count & (blockSize - 1)) === 0) group.blocks.push(new Uint32Array(blockSize));
      group.blocks[group.count >> 8]![group.count & 255] = c;
      group.count++;
      length++;
    }
    record.result = groupedResult(keys, groups, length);
    if (resumed) onReady();
    return record.result;
  };
  return step(false);
}
