// The binder's sort rows of an imported collection: made by the import's own
// check as it walks the cards, stored only by the commit, and read back by
// the page that loads the import.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { IDBFactory } from "../../../test-support/saveDoubles";
import { startWith, storedProgress } from "../../../test-support/transferStates";
import { famousByNumber } from "../../figures/lookup";
import { initModel } from "../../model";
import { lifespanOf } from "../../people/person";
import { toCollection } from "../../state/saveCodec";
import { singleSaveFile } from "../../transfer/format";
import { importSave } from "../../transfer/views/runner";
import { BinderSortRows, type KeyList } from "../binderPager";
import { binderSortEntry } from "../binderSortEntry";
import { sortRowDatabaseName, warmSortRows } from "../sortRowStore";
import { prepareImportedRows } from "./binder";

const global = globalThis as { indexedDB?: IDBFactory };

before(() => {
  initModel();
});
after(() => {
  delete global.indexedDB;
});

/** A save of generated people with historical figures at the end (at birth, in mid-life, at their last month). */
function saveText(count: number, last?: string): { text: string; keys: string[] } {
  const progress = storedProgress(count, 5);
  const figures = [...famousByNumber.keys()].slice(0, 3);
  const spans = figures.map((n) => Math.min(lifespanOf(n), 1463));
  const extra = [figures[0] + ":0", figures[1] + ":" + (spans[1]! >> 1), figures[2] + ":" + spans[2]];
  const keys = [...(progress.keys as string[]), ...extra, ...(last ? [last] : [])];
  progress.keys = keys;
  return { text: singleSaveFile(startWith(progress)), keys };
}

/** Reads every row back from the store for `keys`, building any that is missing with a counting builder. */
async function readBack(factory: IDBFactory, keys: KeyList) {
  const calls = { count: 0 };
  const entryOf = (key: string) => {
    calls.count++;
    return binderSortEntry(key);
  };
  const rows = new BinderSortRows(entryOf);
  const env = {
    now: () => 0,
    later: (run: () => void) => setImmediate(run),
    next: (run: () => void) => setImmediate(run),
    indexedDB: () => factory,
  };
  const report = await warmSortRows(keys, rows, entryOf, env);
  return { report, rows, calls };
}

describe("an import's sort rows", () => {
  test("are made by its check exactly as the card builder makes them, and its commit only stores them", async () => {
    const factory = new IDBFactory();
    global.indexedDB = factory;
    const { text, keys } = saveText(300);
    const result = await importSave(new Blob([text]), () => {}, null);
    assert.ok(result);
    let waited = false;
    await prepareImportedRows(result.data.keys, () => true).store(() => {
      waited = true;
    });
    assert.equal(waited, false, "the commit had no rows left to make");

    // The reloaded page (a new collection of the same cards) reads every row and builds only its checks.
    const loaded = await readBack(factory, toCollection(keys));
    assert.deepEqual([loaded.report.read, loaded.report.built], [keys.length, 0]);
    const built = new BinderSortRows(binderSortEntry);
    built.extend(toCollection(keys), () => false);
    for (let c = 0; c < keys.length; c++) {
      assert.equal(loaded.rows.tier(c), built.tier(c), keys[c]);
      for (let k = 0; k < 7; k++) assert.equal(loaded.rows.value(c, k), built.value(c, k), `${keys[c]} value ${k}`);
    }
  });

  test("of a refused save are never stored, and the stored rows of the progress stay", async () => {
    const factory = new IDBFactory();
    global.indexedDB = factory;
    const current = toCollection(saveText(200).keys);
    await readBack(factory, current);
    // The save's last card is older than its person ever lived: the check refuses it after making every other row.
    const number = 1_000_003;
    const { text } = saveText(250, number + ":" + (lifespanOf(number) + 1));
    await assert.rejects(importSave(new Blob([text]), () => {}, null));
    const again = await readBack(factory, current);
    assert.deepEqual([again.report.read, again.report.built, again.report.written], [current.length, 0, 0]);
    const open = factory.open(sortRowDatabaseName, 1);
    await new Promise((resolve) => {
      open.onsuccess = resolve;
    });
    const count = open.result.transaction("rows").objectStore("rows").count();
    await new Promise((resolve) => {
      count.onsuccess = resolve;
    });
    open.result.close();
    assert.equal(count.result, 1, "only the progress's own record");
  });
});
