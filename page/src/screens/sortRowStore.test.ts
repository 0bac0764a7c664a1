import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { IDBFactory } from "../../test-support/saveDoubles";
import { initModel } from "../model";
import { toCollection } from "../state/collection";
import { BinderPager, BinderSortRows, dropBinderPageCache, type KeyList, type SortEntry } from "./binderPager";
import { binderSortEntry } from "./binderSortEntry";
import { sortRowDatabaseName, warmSortRows } from "./sortRowStore";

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
  const env = { now: () => 0, later: (run: () => void) => setImmediate(run), indexedDB: () => factory };
  return warmSortRows(keys, target, entryOf, env).then((report) => ({ report, rows: target }));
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
    const keys = keysFrom(numbers(9000));
    const first = builder();
    const made = await warm(keys, first.entryOf, factory);
    assert.deepEqual([made.report.built, made.report.read, made.report.written], [9000, 0, 3]);

    const second = builder();
    const again = await warm(keys, second.entryOf, factory);
    assert.deepEqual([again.report.built, again.report.read, again.report.written], [0, 9000, 0]);
    assert.equal(second.calls.count, 6);
    rowsEqual(again.rows, made.rows, 9000);
  });

  test("a replaced card, a shorter or a longer collection drop only the pages they touch", async () => {
    const factory = new IDBFactory();
    const list = numbers(9000);
    await warm(keysFrom(list), builder().entryOf, factory);

    const replaced = [...list];
    replaced[5000] = 7;
    const afterReplace = await warm(keysFrom(replaced), builder().entryOf, factory);
    assert.deepEqual([afterReplace.report.read, afterReplace.report.built], [4096 + 808, 4096]);

    // The import of a shorter collection: its last page is a prefix of a stored one; the page past its end goes.
    const shorter = await warm(keysFrom(replaced.slice(0, 5000)), builder().entryOf, factory);
    assert.deepEqual([shorter.report.read, shorter.report.built], [5000, 0]);
    const back = await warm(keysFrom(replaced), builder().entryOf, factory);
    assert.deepEqual([back.report.read, back.report.built], [8192, 808]);

    // Cards drawn since: the stored part of the last page is read, only the new cards are built.
    const grown = await warm(keysFrom([...replaced, ...numbers(100, 900_000)]), builder().entryOf, factory);
    assert.deepEqual([grown.report.read, grown.report.built, grown.report.written], [9000, 100, 1]);
    rowsEqual(
      grown.rows,
      (await warm(keysFrom([...replaced, ...numbers(100, 900_000)]), builder().entryOf, undefined)).rows,
      9100,
    );
  });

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
    const keys = keysFrom(numbers(4200));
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
    assert.deepEqual([again.report.read, again.report.built, again.report.written], [104, 4096, 1]);

    const none = await warm(keys, builder().entryOf, undefined);
    assert.deepEqual([none.report.read, none.report.built, none.report.written], [0, 4200, 0]);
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
