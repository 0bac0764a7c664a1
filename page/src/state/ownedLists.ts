// The loader's rules for the lists that stand beside the collection in the
// game state: favourites (owned cards, each once, in order), gifted cards
// (owned cards, in order) and the typed names of namesake and past-life cards
// (owned cards, texts of at most 20 units).
//
// One `ListRepair` takes a list whole (the loader) or a page at a time: the
// stored save keeps these lists in pages, which are repaired in slices while
// the start-up waits for the read, so that the loader, which runs in one
// task, takes them as they are (`takeRepaired`) instead of walking tens of
// thousands of entries again.

import { setMember } from "../lib/values";
import type { CardKey } from "./cardKey";
import type { CardStore } from "./cardStore";

/** The cards a list is repaired against: a card store (a collection) or a set of key texts (an older form). */
export type Owned = CardStore | ReadonlySet<string>;

export function firstUnits(text: string, count: number): string {
  return text.length <= count ? text : text.slice(0, count);
}

/** The longest typed name kept, in UTF-16 units. */
export const typedNameLength = 20;

export class ListRepair {
  /** Something was dropped or cut: the repaired list differs from what was stored. */
  changed = false;
  /** A typed name was set for a card that already had one (the later name stands, in the earlier place). */
  repeatedKey = false;
  /** Positions (in the store) or keys already taken as favourites. */
  private readonly seenPositions: Uint8Array | undefined;
  private readonly seenKeys: Set<string> | undefined;

  constructor(private readonly owned: Owned) {
    if (owned instanceof Set) this.seenKeys = new Set();
    else this.seenPositions = new Uint8Array((owned as CardStore).length);
  }

  isOwned(key: unknown): boolean {
    const owned = this.owned;
    return owned instanceof Set ? typeof key === "string" && owned.has(key) : (owned as CardStore).has(key);
  }

  /** Appends to `out` the owned entries of `entries` not taken before (by this repair), in order. */
  favorites(entries: readonly unknown[], out: CardKey[], from = 0, to = entries.length): void {
    const owned = this.owned;
    if (owned instanceof Set) {
      const seen = this.seenKeys!;
      for (let i = from; i < to; i++) {
        const key = entries[i];
        if (typeof key === "string" && owned.has(key) && !seen.has(key)) {
          seen.add(key);
          out.push(key);
        } else this.changed = true;
      }
      return;
    }
    const store = owned as CardStore;
    const seen = this.seenPositions!;
    for (let i = from; i < to; i++) {
      const key = entries[i];
      const index = store.indexOfKey(key);
      if (index >= 0 && seen[index] === 0) {
        seen[index] = 1;
        out.push(key as CardKey);
      } else this.changed = true;
    }
  }

  /** Appends to `out` the owned entries of `entries`, in order. */
  gifted(entries: readonly unknown[], out: CardKey[], from = 0, to = entries.length): void {
    for (let i = from; i < to; i++) {
      const key = entries[i];
      if (this.isOwned(key)) out.push(key as CardKey);
      else this.changed = true;
    }
  }

  /**
   * Sets in `out` each name of an owned card given as flat pairs
   * (key, name, key, name, …) from pair `from` to pair `to`; names are cut to
   * 20 units and anything that is not a text is dropped.
   */
  names(pairs: readonly unknown[], out: Record<CardKey, string>, from = 0, to = pairs.length / 2): void {
    for (let i = from; i < to; i++) this.name(pairs[2 * i], pairs[2 * i + 1], out);
  }

  /** Sets in `out` each name of an owned card that a stored map holds, in its order. */
  namesOf(stored: unknown, out: Record<CardKey, string>): void {
    if (typeof stored !== "object" || stored === null) {
      if (stored !== undefined) this.changed = true;
      return;
    }
    const record = stored as Record<string, unknown>;
    for (const key of Object.keys(record)) this.name(key, record[key], out);
  }

  private name(key: unknown, value: unknown, out: Record<CardKey, string>): void {
    if (typeof key === "string" && typeof value === "string" && this.isOwned(key)) {
      const kept = firstUnits(value, typedNameLength);
      if (kept !== value) this.changed = true;
      if (Object.hasOwn(out, key)) this.repeatedKey = true;
      setMember(out, key, kept);
    } else this.changed = true;
  }
}

// Lists that a paged read repaired against a store, so the loader may take them as they are.
const repairedLists = new WeakMap<object, CardStore>();

/** Marks a list as repaired against `store` by a `ListRepair`. */
export function markRepaired(list: object, store: CardStore): void {
  repairedLists.set(list, store);
}

/**
 * The list itself when it was repaired against this very store, else
 * undefined. A mark is taken once: the list is the game's from then on and
 * may change, so a later repair walks it again.
 */
export function takeRepaired<T extends object>(list: unknown, store: CardStore | undefined): T | undefined {
  if (store === undefined || typeof list !== "object" || list === null || repairedLists.get(list) !== store) {
    return undefined;
  }
  repairedLists.delete(list);
  return list as T;
}
