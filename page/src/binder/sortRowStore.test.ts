import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { IDBFactory } from "../../test-support/saveDoubles";
import { initModel } from "../model";
import type { CollectionProxy } from "../state/collection";
import { toCollection } from "../state/saveCodec";
import { BinderPager, BinderSortRows, dropBinderPageCache, type KeyList, type SortEntry } from "./binderPager";
import { binderSortEntry } from "./binderSortEntry";
import { rowChunkSize as R, sortRowDatabaseName, storeSortRows, warmSortRows } from "./sortRowStore";

/** Keys of distinct card numbers; the fake rows below are a function of the number. */
function keysFrom(numbers: readonly number[]) {
  return toCollection(numbers.map((n, c) => `${n}:${c % 97}`));
}
const numbers = (count: number, first = 1000) => Array.from({ length: count }, (_, c) => first + c * 3);
const numberOf = (key: string) => Number(key.slice(0, key.indexOf(":")));

/** Rows made by a stand-in card builder that counts its calls; `shift` makes a "changed builder". */
function builder(shift = 0) {
  const calls = { count: 0 };
  const entryOf = (key: string): SortEntry => {
    calls.count++;
    const n = numberOf(key);
    return {
      tier: n % 5,
      values: [n % 190, (n >> 3) % 190, 7, 8, 9, (n + shift) % 101, n % 9 === 0 ? -1 : 600 + (n % 800)],
    };
  };
  return { entryOf, calls };
}

/** Runs the warm-up to its end with timers that fire at once and a clock that never moves. */
function warm(
  keys: KeyList,
  entryOf: (key: string) => SortEntry,
  factory: IDBFactory | undefined,
  rows?: BinderSortRows,
) {
  const target = rows ?? new BinderSortRows(entryOf);
  const env = {
    now: () => 0,
    later: (run: () => void) => setImmediate(run),
    next: (run: () => void) => setImmediate(run),
    indexedDB: () => factory,
  };
  return warmSortRows(keys, target, entryOf, env).then((report) => ({ report, rows: target }));
}

/** The chunk numbers of the stored records. */
async function storedChunks(factory: IDBFactory): Promise<number[]> {
  const open = factory.open(sortRowDatabaseName, 1);
  await new Promise((resolve) => {
    open.onsuccess = resolve;
  });
  const req = open.result.transaction("rows").objectStore("rows").getAllKeys();
  await new Promise((resolve) => {
    req.onsuccess = resolve;
  });
  open.result.close();
  return [...(req.result as number[])];
}

function rowsEqual(a: BinderSortRows, b: BinderSortRows, n: number): void {
  for (let c = 0; c < n; c++) {
    assert.equal(a.tier(c), b.tier(c), `tier of ${c}`);
    for (let k = 0; k < 7; k++) assert.equal(a.value(c, k), b.value(c, k), `value ${k} of ${c}`);
  }
}

describe("stored sort rows", () => {
  test("a later session reads every row back and builds only two checks a page", async () => {
    const factory = new IDBFactory();
    const n = 2 * R + 808;
    const keys = keysFrom(numbers(n));
    const first = builder();
    const made = await warm(keys, first.entryOf, factory);
    assert.deepEqual([made.report.built, made.report.read, made.report.written], [n, 0, 3]);

    const second = builder();
    const again = await warm(keys, second.entryOf, factory);
    assert.deepEqual([again.report.built, again.report.read, again.report.written], [0, n, 0]);
    assert.equal(second.calls.count, 6);
    rowsEqual(again.rows, made.rows, n);

    // Rows a listing made before the store was read are kept; the records give the rest.
    const early = new BinderSortRows(builder().entryOf);
    early.extend(keys, () => false, 100);
    const rest = await warm(keys, builder().entryOf, factory, early);
    assert.deepEqual([rest.report.built, rest.report.read, rest.report.written], [0, n - 100, 0]);
    rowsEqual(rest.rows, made.rows, n);
  });

  test("rows a listing made before the warm-up came to them are stored in the same session", async () => {
    const factory = new IDBFactory();
    const n = 2 * R + 808;
    const keys = keysFrom(numbers(n));
    const listed = new BinderSortRows(builder().entryOf);
    listed.extend(keys, () => false, R + 5);
    const first = await warm(keys, builder().entryOf, factory, listed);
    assert.deepEqual([first.report.built, first.report.read, first.report.written], [n - R - 5, 0, 3]);
    const all = new BinderSortRows(builder().entryOf);
    all.extend(keys, () => false);
    const covered = await warm(keys, builder().entryOf, new IDBFactory(), all);
    assert.deepEqual([covered.report.built, covered.report.written], [0, 3]);
    const next = await warm(keys, builder().entryOf, factory);
    assert.deepEqual([next.report.built, next.report.read, next.report.written], [0, n, 0]);
  });

  test("a replaced card, a shorter or a longer collection drop only the pages they touch", async () => {
    const factory = new IDBFactory();
    const list = numbers(2 * R + 808);
    await warm(keysFrom(list), builder().entryOf, factory);

    const replaced = [...list];
    replaced[R + 904] = 7;
    const afterReplace = await warm(keysFrom(replaced), builder().entryOf, factory);
    assert.deepEqual([afterReplace.report.read, afterReplace.report.built], [R + 808, R]);

    // The import of a shorter collection: its last record is a prefix of a stored one; the record past its end goes.
    const shorter = await warm(keysFrom(replaced.slice(0, R + 904)), builder().entryOf, factory);
    assert.deepEqual([shorter.report.read, shorter.report.built], [R + 904, 0]);
    const back = await warm(keysFrom(replaced), builder().entryOf, factory);
    assert.deepEqual([back.report.read, back.report.built], [2 * R, 808]);

    // Cards drawn since: the stored part of the last record is read, only the new cards are built.
    const grown = await warm(keysFrom([...replaced, ...numbers(100, 900_000)]), builder().entryOf, factory);
    assert.deepEqual([grown.report.read, grown.report.built, grown.report.written], [2 * R + 808, 100, 1]);
    rowsEqual(
      grown.rows,
      (await warm(keysFrom([...replaced, ...numbers(100, 900_000)]), builder().entryOf, undefined)).rows,
      2 * R + 908,
    );
  });

  // A card drawn, or the collection cut short and grown again, while a record is being checked or taken
  // in slices: every row ends as the card builder makes it for the collection as it is then.
  const cutAndGrow = (to: number, count: number, first: number) => (keys: CollectionProxy) => {
    keys.length = to;
    for (const n of numbers(count, first)) keys.push(n + ":3");
  };
  const changes: [string, number, (keys: CollectionProxy) => void][] = [
    ["a card added while the first record's bytes are compared", 2, (keys) => keys.push("999999:1")],
    ["a card added while the first record's rows are taken", 4, (keys) => keys.push("999999:1")],
    ["cut short and grown again while the first record's bytes are compared", 3, cutAndGrow(5000, R, 7_000_000)],
    ["cut short below the rows taken so far, while they are taken", 4, cutAndGrow(5000, R, 7_000_000)],
    ["cut short past the rows taken so far, while they are taken", 4, cutAndGrow(R - 100, 300, 7_000_000)],
    ["cut short within the second record while it is compared", 7, cutAndGrow(R + 300, 200, 8_000_000)],
  ];
  for (const [name, at, change] of changes) {
    test(name, async () => {
      const factory = new IDBFactory();
      const list = numbers(2 * R + 808);
      await warm(keysFrom(list), builder().entryOf, factory);
      const keys = keysFrom(list);
      const { entryOf } = builder();
      const rows = new BinderSortRows(entryOf);
      // A clock that ends a slice every two readings, and the change made at the `at`-th yield.
      let time = 0;
      let yields = 0;
      const env = {
        now: () => (time += 5),
        later: (run: () => void) => setImmediate(run),
        next: (run: () => void) => {
          if (++yields === at) change(keys);
          setImmediate(run);
        },
        indexedDB: () => factory,
      };
      const report = await warmSortRows(keys, rows, entryOf, env);
      assert.ok(yields >= at, "the change was made during the read-back");
      // A card drawn after the warm-up began is left to the listing, which builds what is missing.
      rows.extend(keys, () => false);
      const built = new BinderSortRows(builder().entryOf);
      built.extend(keys, () => false);
      rowsEqual(rows, built, keys.length);
      assert.ok(report.longestSlice <= 15, `slices of ${report.longestSlice} ms`);
    });
  }

  test("rows stored by a different card builder are built again", async () => {
    const factory = new IDBFactory();
    const keys = keysFrom(numbers(5000));
    await warm(keys, builder().entryOf, factory);
    const changed = builder(1);
    const again = await warm(keys, changed.entryOf, factory);
    assert.deepEqual([again.report.read, again.report.built], [0, 5000]);
    rowsEqual(again.rows, (await warm(keys, builder(1).entryOf, undefined)).rows, 5000);
  });

  test("a damaged record is built again, and a page without a database is simply built", async () => {
    const factory = new IDBFactory();
    const keys = keysFrom(numbers(R + 104));
    await warm(keys, builder().entryOf, factory);
    const open = factory.open(sortRowDatabaseName, 1);
    await new Promise((resolve) => {
      open.onsuccess = resolve;
    });
    const tx = open.result.transaction("rows", "readwrite");
    tx.objectStore("rows").put({ chunk: 0, model: "x", words: new Uint8Array(3) });
    await new Promise((resolve) => {
      tx.oncomplete = resolve;
    });
    open.result.close();
    const again = await warm(keys, builder().entryOf, factory);
    assert.deepEqual([again.report.read, again.report.built, again.report.written], [104, R, 1]);

    const none = await warm(keys, builder().entryOf, undefined);
    assert.deepEqual([none.report.read, none.report.built, none.report.written], [0, R + 104, 0]);
  });

  test("rows stored for an import are read back by the page that loads it, and only for its very cards", async () => {
    const factory = new IDBFactory();
    const env = {
      now: () => 0,
      later: (run: () => void) => setImmediate(run),
      next: (run: () => void) => setImmediate(run),
      indexedDB: () => factory,
    };
    // The collection on the page had three records stored.
    await warm(keysFrom(numbers(2 * R + 808)), builder().entryOf, factory);
    const incoming = numbers(R + 500, 5_000_000);
    const made = new BinderSortRows(builder().entryOf);
    // Rows that do not cover the collection are never stored.
    made.extend(keysFrom(incoming), () => false, R);
    assert.equal(await storeSortRows(keysFrom(incoming), made, env), false);
    const keys = keysFrom(incoming);
    made.extend(keys, () => false);
    assert.equal(await storeSortRows(keys, made, env), true);
    assert.deepEqual(await storedChunks(factory), [0, 1], "the old collection's third record is gone");

    // The reloaded page's collection (the same cards, a new list) builds nothing.
    const loaded = builder();
    const read = await warm(keysFrom(incoming), loaded.entryOf, factory);
    assert.deepEqual([read.report.read, read.report.built, read.report.written], [R + 500, 0, 0]);
    assert.equal(loaded.calls.count, 4);
    rowsEqual(read.rows, made, R + 500);
    // A collection that differs in one card takes only the records of the cards they share.
    const other = [...incoming];
    other[R + 20] = 11;
    const stale = await warm(keysFrom(other), builder().entryOf, factory);
    assert.deepEqual([stale.report.read, stale.report.built], [R, 500]);
    // The old collection's records were replaced.
    const old = await warm(keysFrom(numbers(2 * R + 808)), builder().entryOf, factory);
    assert.deepEqual([old.report.read, old.report.built], [0, 2 * R + 808]);
  });

  test("every sort and tier filter lists real cards in the same order from stored rows as from built ones", async () => {
    initModel();
    // Generated people and historical figures alike, across two store pages.
    const list = Array.from(
      { length: 4500 },
      (_, c) => `${1 + ((c * 2_654_435_761) % 99_999_999_999)}:${(c * 37) % 700}`,
    );
    const keys = toCollection(list);
    const factory = new IDBFactory();
    await warm(keys, binderSortEntry, factory);
    const stored = await warm(keys, binderSortEntry, factory);
    assert.equal(stored.report.read, 4500);
    const built = new BinderSortRows(binderSortEntry);
    built.extend(keys, () => false);
    const env = {
      now: () => 0,
      later: () => assert.fail("a listing of 4,500 cards is built at once"),
      binderShown: () => true,
    };
    for (const tier of [null, 0, 1, 2]) {
      for (let sort = -1; sort <= 6; sort++) {
        if (tier === null && sort < 0) continue;
        dropBinderPageCache();
        const a = BinderPager(keys, null, tier, sort, stored.rows, () => {}, env)!;
        dropBinderPageCache();
        const b = BinderPager(keys, null, tier, sort, built, () => {}, env)!;
        assert.equal(a.length, b.length);
        assert.deepEqual(a.page(0, a.length), b.page(0, b.length), `tier ${tier}, sort ${sort}`);
      }
    }
  });
});
