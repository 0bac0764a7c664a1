// Every progress the game can hold leaves in either form and comes back the
// same, through the real readers, the check and the rewrite of the stored save.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { IDBFactory, MemoryStorage, openWindow } from "../../test-support/saveDoubles";
import { progressImage, startWith, storedProgress } from "../../test-support/transferStates";
import { initModel } from "../model";
import { defaultGameState, type GameState } from "../state/gameState";
import { chunkedSaveRecords, makeEnvelope, singleSaveFile } from "./format";
import { readChunkedSave } from "./reader";
import { readJsonSave } from "./validate";

before(() => initModel());

const noReport = () => {};

async function* piecesOf(text: string, size = 100_003) {
  for (let i = 0; i < text.length; i += size) yield text.slice(i, i + size);
}

export async function importChunked(state: GameState) {
  const text = [...chunkedSaveRecords(state, noReport)].join("");
  assert.ok(text.startsWith("VESSAROON3\n"));
  return readChunkedSave(text.slice(11), piecesOf(""), noReport);
}

describe("a progress exported and imported back", () => {
  for (const count of [0, 1, 4096, 4097, 65_536]) {
    test(`${count} cards, both forms, through the stored save`, async () => {
      const state = startWith(storedProgress(count, count + 3));
      assert.equal(state.keys.length, count);
      const expected = progressImage(state);
      const forms = {
        single: () => readJsonSave(singleSaveFile(state), noReport),
        chunked: () => importChunked(state),
      };
      for (const [form, read] of Object.entries(forms)) {
        const result = await read();
        assert.deepEqual(progressImage(result.data), expected, form);
        // Committed into a fresh database, the next start loads the same progress.
        const factory = new IDBFactory();
        const storage = new MemoryStorage();
        const first = await openWindow(factory, storage);
        await first.save.replaceSave(result.data, result.prefs, result.trophy);
        const next = await openWindow(factory, storage);
        assert.deepEqual(progressImage(next.state), expected, form + " after the reload");
        startWith(storedProgress(count, count + 3));
      }
    });
  }

  test("a new player's progress, all 25 members, in both forms", async () => {
    const state = startWith(null);
    assert.equal(Object.keys(state).length, 25);
    const text = singleSaveFile(state, makeEnvelope({}));
    assert.match(text, /"save":\{"keys":"",/);
    assert.deepEqual(progressImage((await readJsonSave(text, noReport)).data), progressImage(state));
    assert.deepEqual(progressImage((await importChunked(state)).data), progressImage(state));
    assert.deepEqual(Object.keys(defaultGameState()).sort(), Object.keys(state).sort());
  });
});
