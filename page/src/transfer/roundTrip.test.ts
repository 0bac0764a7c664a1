// Every progress the game can hold leaves in either form and comes back the
// same, through the real readers, the check and the rewrite of the stored save.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { IDBFactory, MemoryStorage, openWindow, settle } from "../../test-support/saveDoubles";
import { playedProgress, progressImage, startWith, storedProgress } from "../../test-support/transferStates";
import { checkTrophies } from "../game/trophies";
import { displayLevel, trophyExpQueue } from "../levels/experience";
import { initModel } from "../model";
import { defaultGameState, deviceOnlyMembers, type GameState, gameState } from "../state/gameState";
import { connectTrophyViews, setTrophiesReady, useSummaryHolder } from "../trophies/trophyCheck";
import { normaliseTrophyState } from "../trophies/trophyState";
import { chunkedSaveRecords, makeEnvelope, singleSaveFile } from "./format";
import { readChunkedSave } from "./reader";
import { readJsonSave } from "./validate";
import { transferSummary } from "./views/runner";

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

  test("lists over several pages come back the same from the stored save, and leave again as they came", async () => {
    // 4,500 favourites, gifted cards and names of each kind: three stored pages a list, nine a map.
    const shares = { favorites: 0.5, gifted: 0.5, nameOverrides: 0.5, pastLives: 0.5 };
    const state = startWith(storedProgress(9000, 11, shares));
    assert.ok(state.favorites.length > 4096 && Object.keys(state.nameOverrides).length > 4096);
    const expected = progressImage(state);
    const result = await importChunked(state);
    const factory = new IDBFactory();
    const storage = new MemoryStorage();
    await (await openWindow(factory, storage)).save.replaceSave(result.data, result.prefs, result.trophy);
    const next = await openWindow(factory, storage);
    assert.deepEqual(progressImage(next.state), expected);
    // Exported from the reloaded page, the file holds the same progress.
    assert.deepEqual(progressImage((await importChunked(next.state)).data), expected);
    // A change to one page of a list survives the page's own autosave and a further reload.
    next.state.favorites.splice(10, 1);
    next.state.pastLives[next.state.keys[0]!] = "𠀀新名";
    next.save.requestSave(next.state);
    await settle(next);
    const changed = progressImage(next.state);
    assert.deepEqual(progressImage((await openWindow(factory, storage)).state), changed);
  });

  test("a new player's progress, all 25 members a file carries, in both forms", async () => {
    const state = startWith(null);
    assert.equal(Object.keys(state).filter((name) => !deviceOnlyMembers.has(name)).length, 25);
    const text = singleSaveFile(state, makeEnvelope({}));
    assert.match(text, /"save":\{"keys":"",/);
    assert.deepEqual(progressImage((await readJsonSave(text, noReport)).data), progressImage(state));
    assert.deepEqual(progressImage((await importChunked(state)).data), progressImage(state));
    assert.deepEqual(Object.keys(defaultGameState()).sort(), Object.keys(state).sort());
  });
});

describe("the progress the import sheet shows", () => {
  test("is the progress the game has once it starts from the save: the shell test's save earns no trophy on load", async () => {
    connectTrophyViews({ showNextBanner: () => {}, render: () => {}, flyExperience: () => {} });
    const stored = playedProgress(2000, 16);
    const shown = transferSummary((await importChunked(startWith(stored))).data);
    assert.equal(shown, "2000 张收藏，已开 3234 包，等级 7");
    // The game started from that save, its trophies started as at start-up.
    const state = startWith(stored);
    state.trophy = normaliseTrophyState(state.trophy);
    useSummaryHolder({ cachedTrophySummary: undefined });
    displayLevel.lv = state.level.lv;
    trophyExpQueue.length = 0;
    setTrophiesReady(true);
    try {
      checkTrophies();
      assert.equal(trophyExpQueue.length, 0);
      assert.equal(transferSummary(gameState), shown);
    } finally {
      setTrophiesReady(false);
    }
  });
});
