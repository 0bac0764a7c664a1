// The lists beside the collection (favourites, gifted cards and the typed
// names of namesake and past-life cards) as the stored save keeps them:
// pages in the "state" store beside the head record, under
// the keys [list name, page number], each page the JSON text of its entries
// (a map's entries as flat pairs: key, value, key, value, …). The head counts
// each list's entries and keeps the list's member in its place in the state
// with an empty value, so the state's member order survives.
//
// A page is one text, so the database copies it in one piece where tens of
// thousands of small values took one long task to clone, and an autosave
// rewrites only the pages whose entries changed. Pages stay well below the
// size from which the browser moves a value out of its record into a blob of
// its own (64 KiB in Chromium): 2,048 card keys of a list (about 36 KiB), or
// 512 typed names of a map (at most about 42 KiB of two-byte text).

import { isJsonAbsent, isPlainObject, isSafeIntIn } from "../lib/values";

export const pagedListKinds = { favorites: "list", gifted: "list", nameOverrides: "map", pastLives: "map" } as const;
export type PagedListName = keyof typeof pagedListKinds;
export const pagedListNames = Object.keys(pagedListKinds) as PagedListName[];
/** Entries of a list a page. */
export const listPageEntries = 2048;
/** Pairs of a map a page. */
export const mapPageEntries = 512;
/** The number of entries of each list kept in pages. */
export type ListCounts = Partial<Record<PagedListName, number>>;

export const listPageMessages = {
  badCounts: "the head's list counts are invalid",
  badPage: "a stored list page is out of order or malformed",
  missingPage: "a stored list page is missing",
} as const;

/** Flat values an entry takes: one for a list, two (key and value) for a map. */
export function flatWidth(name: PagedListName): number {
  return pagedListKinds[name] === "list" ? 1 : 2;
}

/** Entries (or pairs) a page of this list. */
export function pageEntries(name: PagedListName): number {
  return pagedListKinds[name] === "list" ? listPageEntries : mapPageEntries;
}

/** Pages of a list of this many entries. */
export function listPageCount(name: PagedListName, entries: number): number {
  return Math.ceil(entries / pageEntries(name));
}

export function isPagedListName(name: unknown): name is PagedListName {
  return typeof name === "string" && Object.hasOwn(pagedListKinds, name);
}

/**
 * The flat entries of a list as the state holds it (a list itself, not
 * copied; a map as key, value, … in its order, leaving out what JSON leaves
 * out), or undefined when the value is not of its list's kind and so is kept
 * in the head as it is.
 */
export function flatEntries(name: PagedListName, value: unknown): readonly unknown[] | undefined {
  if (pagedListKinds[name] === "list") return Array.isArray(value) ? value : undefined;
  if (!isPlainObject(value)) return undefined;
  const flat: unknown[] = [];
  for (const key of Object.keys(value)) {
    const member = value[key];
    if (!isJsonAbsent(member)) flat.push(key, member);
  }
  return flat;
}

/** The stored text of page `k` of a list's flat entries. */
export function encodeListPage(name: PagedListName, flat: readonly unknown[], k: number): string {
  const span = pageEntries(name) * flatWidth(name);
  return JSON.stringify(flat.slice(k * span, (k + 1) * span));
}

/** The empty value that holds a paged list's place in the head. */
export function listPlaceholder(name: PagedListName): unknown[] | Record<string, never> {
  return pagedListKinds[name] === "list" ? [] : {};
}

/** The store key of page `k` of a list. */
export function listPageKey(name: PagedListName, k: number): [PagedListName, number] {
  return [name, k];
}

/** The store keys of a list's pages from page `from` on. */
export function listPagesFrom(name: PagedListName, from: number): IDBKeyRange {
  return IDBKeyRange.bound([name, from], [name, Number.POSITIVE_INFINITY]);
}

/** The head's list counts, checked: known list names, each a safe integer count. */
export function checkListCounts(value: unknown): ListCounts {
  if (!isPlainObject(value)) throw new Error(listPageMessages.badCounts);
  const counts: ListCounts = {};
  for (const name of Object.keys(value)) {
    const count = value[name];
    if (!isPagedListName(name) || !isSafeIntIn(count, 0)) throw new Error(listPageMessages.badCounts);
    counts[name] = count;
  }
  return counts;
}

/**
 * Reads stored list pages in key order into flat entries, one page a call:
 * each page must be the next of its list, within the head's count, and hold
 * exactly its share of entries (a map's keys as texts).
 */
export class ListPageReader {
  readonly flat = new Map<PagedListName, unknown[]>();

  constructor(private readonly counts: ListCounts) {
    for (const name of pagedListNames) if (counts[name] !== undefined) this.flat.set(name, []);
  }

  add(key: unknown, value: unknown): void {
    if (!Array.isArray(key) || key.length !== 2 || typeof value !== "string") throw new Error(listPageMessages.badPage);
    const [name, k] = key as [unknown, unknown];
    const flat = isPagedListName(name) ? this.flat.get(name) : undefined;
    if (flat === undefined || !isPagedListName(name)) throw new Error(listPageMessages.badPage);
    const width = flatWidth(name);
    const entries = pageEntries(name);
    const count = this.counts[name]!;
    if (k !== flat.length / (width * entries) || (k as number) >= listPageCount(name, count)) {
      throw new Error(listPageMessages.badPage);
    }
    let page: unknown;
    try {
      page = JSON.parse(value);
    } catch {
      throw new Error(listPageMessages.badPage);
    }
    const expected = Math.min(entries, count - (k as number) * entries) * width;
    if (!Array.isArray(page) || page.length !== expected) throw new Error(listPageMessages.badPage);
    for (let i = 0; i < page.length; i += width) {
      if (width === 2 && typeof page[i] !== "string") throw new Error(listPageMessages.badPage);
    }
    for (let i = 0; i < page.length; i++) flat.push(page[i]);
  }

  /** The flat entries of every counted list; fails when a page is missing. */
  finish(): Map<PagedListName, unknown[]> {
    for (const [name, flat] of this.flat) {
      if (flat.length !== this.counts[name]! * flatWidth(name)) throw new Error(listPageMessages.missingPage);
    }
    return this.flat;
  }
}

/**
 * The pages of a list whose entries differ between two flat forms (the
 * entries compared as values: texts by content, anything else by identity),
 * below the new form's page count.
 */
export function changedListPages(
  name: PagedListName,
  before: readonly unknown[] | undefined,
  after: readonly unknown[],
): number[] {
  const span = pageEntries(name) * flatWidth(name);
  const pages = listPageCount(name, after.length / flatWidth(name));
  const changed: number[] = [];
  for (let k = 0; k < pages; k++) {
    const from = k * span;
    const to = Math.min(after.length, from + span);
    let same = before !== undefined && before.length >= to && (to - from === span || before.length === to);
    for (let i = from; same && i < to; i++) same = before![i] === after[i];
    if (!same) changed.push(k);
  }
  return changed;
}
