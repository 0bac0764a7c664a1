// An import of a large collection in a real browser: the binder's sort rows
// of the incoming cards are made while the import sheet shows and stored
// with the save, so that the reloaded page reads them instead of building
// every card again before its first sort.
import assert from "node:assert/strict";
import { mkdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { Browser } from "playwright-core";
import { binderSortEntry } from "../src/binder/binderSortEntry";
import { rowChunkSize, sortRowDatabaseName } from "../src/binder/sortRowStore";
import { initModel } from "../src/model";
import { chunkedSaveRecords } from "../src/transfer/format";
import { startWith, storedProgress } from "../test-support/transferStates";
import { launchBrowser, newContext, type PageServer, servePage } from "./harness";

let server: PageServer;
let browser: Browser;
let work: string;

before(async () => {
  initModel();
  server = await servePage();
  browser = await launchBrowser();
  work = join(tmpdir(), `kindred-import-rows-${process.pid}`);
  await mkdir(work, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
  await rm(work, { recursive: true, force: true });
});

interface StoredRecord {
  chunk: number;
  cards: number;
  words: number;
  tiers: number[];
  values: number[];
}

describe("the binder's sort rows of an import", () => {
  test("are stored with the imported save, one record per 16,384 cards, made from the incoming cards", async () => {
    const state = startWith(storedProgress(70_000, 5));
    const path = join(work, "rows.cards");
    await writeFile(path, [...chunkedSaveRecords(state, () => {})].join(""));
    // Positions across the records, in order, read back from the store with their rows.
    const sample = [0, 1, 4095, 4096, 12_345, 54_321, 65_535, 65_536, 69_999];

    const context = await newContext(browser, { viewport: { width: 900, height: 820 } });
    await context.addInitScript(() => {
      localStorage.setItem("kindred-author-note-2026-12-03", "seen");
      if (localStorage.getItem("kindred-vault-pixel-2") === null)
        localStorage.setItem("kindred-vault-pixel-2", JSON.stringify({ keys: ["9:0"], draws: 1 }));
    });
    const page = await context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(server.url);
    await page.waitForSelector("html[data-kindred-ready='true']", { timeout: 180_000 });
    await page.click("#aboutButton");
    const chooser = page.waitForEvent("filechooser");
    await page.click("#saveImport");
    await (await chooser).setFiles(path);
    await page.waitForSelector("#saveReplace", { timeout: 180_000 });
    // Replaced at once: the commit finishes the rows the sheet had no time for.
    const reloaded = page.waitForEvent("load", { timeout: 180_000 });
    await page.click("#saveReplace");
    await reloaded;
    await page.waitForSelector("html[data-kindred-ready='true']", { timeout: 180_000 });

    const records = (await page.evaluate(
      async ([name, positions, size]) => {
        const open = indexedDB.open(name as string);
        const db = await new Promise<IDBDatabase>((resolve, reject) => {
          open.onsuccess = () => resolve(open.result);
          open.onerror = () => reject(open.error);
        });
        const req = db.transaction("rows").objectStore("rows").getAll();
        const all = await new Promise<{ chunk: number; words: Uint8Array; tiers: Uint8Array; values: Int16Array }[]>(
          (resolve) => {
            req.onsuccess = () => resolve(req.result);
          },
        );
        db.close();
        return all.map((r) => {
          const mine = (positions as number[]).filter(
            (c) => c >= r.chunk * size && c < r.chunk * size + r.tiers.length,
          );
          const local = mine.map((c) => c - r.chunk * size);
          return {
            chunk: r.chunk,
            cards: r.tiers.length,
            words: r.words.length,
            tiers: local.map((c) => r.tiers[c]!),
            values: local.flatMap((c) => [...r.values.subarray(c * 7, c * 7 + 7)]),
          };
        });
      },
      [sortRowDatabaseName, sample, rowChunkSize] as const,
    )) as StoredRecord[];

    assert.deepEqual(
      records.map((r) => [r.chunk, r.cards, r.words]),
      [0, 1, 2, 3, 4].map((chunk) => {
        const cards = Math.min(rowChunkSize, 70_000 - chunk * rowChunkSize);
        return [chunk, cards, cards * 6];
      }),
    );
    const tiers = records.flatMap((r) => r.tiers);
    const values = records.flatMap((r) => r.values);
    sample.forEach((c, i) => {
      const entry = binderSortEntry(state.keys[c]!);
      assert.equal(tiers[i], entry.tier, `tier of card ${c}`);
      assert.deepEqual(values.slice(i * 7, i * 7 + 7), entry.values, `values of card ${c}`);
    });
    assert.deepEqual(errors, []);
    await context.close();
  });
});
