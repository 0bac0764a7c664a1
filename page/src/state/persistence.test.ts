import assert from "node:assert/strict";
import { before, beforeEach, describe, test } from "node:test";
import { installRepairStandIns } from "../../test-support/repairStandIns";
import {
  cardKeys,
  IDBFactory,
  MemoryStorage,
  newSaveStore,
  openRaw,
  openWindow,
  readDatabase,
  recordStoreCalls,
  settle,
  writeRaw,
} from "../../test-support/saveDoubles";
import { initTalentTable, talentTable } from "../figures/talents";
import { setWishIdCount } from "./cardStore";
import { collectionFromPages } from "./collection";
import { defaultGameState, startGameState } from "./gameState";
import {
  checkTrophySummary,
  databaseName,
  headVersion,
  legacyDatabaseName,
  persistenceTexts,
  progressSchemaKey,
} from "./persistence";
import type { StorageState } from "./problemTexts";
import { encodeKeyWords, encodeWishPage } from "./saveCodec";
import { beginEarlySaveRead, readSave, takeEarlySaveRead } from "./saveRead";
import { storedTrophySummary, type TrophySummarySaved } from "./trophySummary";
import { showNoticeBanner } from "./views/notice";

before(() => {
  initTalentTable();
  setWishIdCount(1000);
  // The game's rules for the repair, small enough to read off a case: the saves here are the store's business.
  installRepairStandIns();
});

let factory: IDBFactory;
let storage: MemoryStorage;
beforeEach(() => {
  factory = new IDBFactory();
  storage = new MemoryStorage();
});

/** A database holding `count` keys (and the given wishes), written by an earlier page. */
async function storedCollection(count: number, wishes: Record<string, number> = {}): Promise<void> {
  storage.setItem(
    progressSchemaKey,
    JSON.stringify({ ...defaultGameState(), keys: cardKeys(count), cardWishes: wishes }),
  );
  const first = await openWindow(factory, storage);
  await settle(first);
  storage.removeItem(progressSchemaKey);
  assert.equal(first.notice(), "");
}

const keyPuts = (calls: ReturnType<typeof recordStoreCalls>["calls"]) =>
  calls.filter((call) => call.op !== "clear").map((call) => [call.op, call.store, call.key, call.bytes]);

describe("autosave", () => {
  test("a new player: nothing before finishStartup, then revision 1 with no chunks", async () => {
    const page = await openWindow(factory, storage, { finish: false });
    page.save.requestSave(page.state);
    assert.equal(page.save.changeSerial, 0, "a request before the end of start-up is ignored");
    assert.equal(page.ready(), false);
    page.save.finishStartup(page.state);
    assert.equal(page.ready(), true);
    await settle(page);
    const { head, keyChunks, wishChunks, lists } = await readDatabase(factory);
    assert.equal(head?.version, headVersion);
    assert.equal(head?.revision, 1);
    assert.equal(head?.keyCount, 0);
    assert.deepEqual(head?.lists, { favorites: 0, gifted: 0, nameOverrides: 0, pastLives: 0 });
    assert.equal(Object.hasOwn(head!, "importPrefs"), false);
    assert.deepEqual(
      Object.keys(head!.raw as object),
      Object.keys(defaultGameState()).filter((f) => f !== "keys" && f !== "cardWishes"),
    );
    assert.equal(keyChunks.size + wishChunks.size + lists.size, 0);
  });

  test("a returning player whose state the repair keeps writes nothing until asked", async () => {
    await storedCollection(3);
    const second = await openWindow(factory, storage);
    await settle(second);
    // The first reload reorders the new player's fields once; the one after it writes nothing.
    const third = await openWindow(factory, storage);
    const log = recordStoreCalls();
    try {
      await settle(third);
      assert.deepEqual(log.calls, []);
      third.state.draws = 7;
      third.save.requestSave(third.state);
      await settle(third);
    } finally {
      log.restore();
    }
    const { head } = await readDatabase(factory);
    assert.equal((head!.raw as { draws: number }).draws, 7);
    assert.equal(head?.revision, third.save.heldRevision);
  });

  test("one card onto 5,000 writes key chunk 1 and the head; a stored wish chunk of that page goes too", async () => {
    await storedCollection(5000, { "4500:0": 3 });
    const page = await openWindow(factory, storage);
    await settle(page);
    const log = recordStoreCalls();
    try {
      page.state.keys.push("9000000:7");
      page.save.requestSave(page.state);
      await settle(page);
    } finally {
      log.restore();
    }
    assert.deepEqual(keyPuts(log.calls), [
      ["put", "keyChunks", 1, 905 * 6],
      ["put", "wishChunks", 1, 5],
      ["put", "state", progressSchemaKey, undefined],
    ]);
    assert.ok(
      log.calls.every((call) => call.ownsBuffer !== false),
      "no view of a larger buffer is stored",
    );
    const { keyChunks } = await readDatabase(factory);
    assert.equal(keyChunks.get(1)?.byteLength, 5430);
  });

  test("without stored wishes only the key chunk and the head are written", async () => {
    await storedCollection(5000);
    const page = await openWindow(factory, storage);
    const log = recordStoreCalls();
    try {
      page.state.keys.push("9000000:7");
      page.save.requestSave(page.state);
      await settle(page);
    } finally {
      log.restore();
    }
    assert.deepEqual(keyPuts(log.calls), [
      ["put", "keyChunks", 1, 5430],
      ["put", "state", progressSchemaKey, undefined],
    ]);
  });

  test("cutting 5,000 keys to 4,000 deletes both chunk stores from index 1 and rewrites chunk 0", async () => {
    await storedCollection(5000, { "4500:0": 3 });
    const page = await openWindow(factory, storage);
    const log = recordStoreCalls();
    try {
      page.state.keys.length = 4000;
      page.save.requestSave(page.state);
      await settle(page);
    } finally {
      log.restore();
    }
    const deletes = log.calls.filter((call) => call.op === "delete");
    assert.deepEqual(
      deletes.map((call) => [call.store, (call.key as IDBKeyRange).lower]),
      [
        ["keyChunks", 1],
        ["wishChunks", 1],
      ],
    );
    assert.deepEqual(keyPuts(log.calls.filter((call) => call.op === "put")), [
      ["put", "keyChunks", 0, 24000],
      ["put", "state", progressSchemaKey, undefined],
    ]);
    const stored = await readDatabase(factory);
    assert.deepEqual([...stored.keyChunks.keys()], [0]);
    assert.deepEqual([...stored.wishChunks.keys()], []);
    assert.equal(stored.head?.keyCount, 4000);
  });

  test("the last wish of a page removed deletes its wish chunk; a page that never had one causes no delete", async () => {
    await storedCollection(9000, { "8500:0": 4 });
    const page = await openWindow(factory, storage);
    const log = recordStoreCalls();
    try {
      page.state.cardWishes["10:0"] = 5;
      delete page.state.cardWishes["10:0"];
      delete page.state.cardWishes["8500:0"];
      page.save.requestSave(page.state);
      await settle(page);
    } finally {
      log.restore();
    }
    assert.deepEqual(keyPuts(log.calls), [
      ["delete", "wishChunks", 2, undefined],
      ["put", "state", progressSchemaKey, undefined],
    ]);
  });

  test("a wish chunk being written when its page is emptied is deleted by the next write", async () => {
    await storedCollection(10);
    const page = await openWindow(factory, storage);
    page.state.cardWishes["3:0"] = 9;
    page.save.requestSave(page.state); // in flight: puts wish chunk 0
    delete page.state.cardWishes["3:0"];
    page.save.requestSave(page.state); // queued: must delete it again
    await settle(page);
    assert.deepEqual([...(await readDatabase(factory)).wishChunks.keys()], []);
  });

  test("ten requests during one write cost one more write that carries all ten changes", async () => {
    await storedCollection(10);
    const page = await openWindow(factory, storage);
    const log = recordStoreCalls();
    try {
      page.state.keys.push("100:1");
      page.save.requestSave(page.state);
      for (let i = 0; i < 10; i++) {
        page.state.keys.push(`200:${i}`);
        page.state.draws = i + 1;
        page.save.requestSave(page.state);
      }
      await settle(page);
    } finally {
      log.restore();
    }
    assert.equal(log.calls.filter((call) => call.store === "state").length, 2);
    const { head, keyChunks } = await readDatabase(factory);
    assert.equal(head?.keyCount, 21);
    assert.equal((head!.raw as { draws: number }).draws, 10);
    assert.equal(keyChunks.get(0)?.byteLength, 21 * 6);
  });

  test("a failed write sets the flag and the notice; the next write carries the same chunks and clears both", async () => {
    await storedCollection(5000);
    const full = async () => ({ folder: "/data", problem: "disk-full" as const });
    const page = await openWindow(factory, storage, { checkStorage: full });
    const log = recordStoreCalls();
    try {
      log.failNextPut(new DOMException("disk full", "QuotaExceededError"));
      page.state.keys.push("9000000:7");
      page.save.requestSave(page.state);
      await settle(page);
      assert.equal(page.flags.storageFailed, true);
      assert.equal(page.notice(), persistenceTexts.writeFailed);
      await new Promise((done) => setTimeout(done, 0));
      assert.equal(page.notices.at(-1), `${persistenceTexts.writeFailed} [disk-full: /data]`, "says the disk is full");
      log.calls.length = 0;
      page.state.draws = 1;
      page.save.requestSave(page.state);
      await settle(page);
    } finally {
      log.restore();
    }
    assert.deepEqual(keyPuts(log.calls), [
      ["put", "keyChunks", 1, 5430],
      ["put", "state", progressSchemaKey, undefined],
    ]);
    assert.equal(page.flags.storageFailed, false);
    assert.equal(page.notice(), "");
    assert.equal((await readDatabase(factory)).head?.keyCount, 5001);
  });

  test("a snapshot that cannot be taken sets the flag and its own notice", async () => {
    const page = await openWindow(factory, storage);
    await settle(page);
    page.state.cardWishes = { "1:0": 3 }; // names no owned card: the wish map refuses it
    page.save.requestSave(page.state);
    assert.equal(page.flags.storageFailed, true);
    assert.equal(page.notice(), persistenceTexts.snapshotFailed);
  });
});

describe("other windows", () => {
  test("two windows on one database: the second to write stops for good", async () => {
    await storedCollection(3);
    const a = await openWindow(factory, storage);
    const b = await openWindow(factory, storage);
    await Promise.all([settle(a), settle(b)]);
    a.state.draws = 1;
    a.save.requestSave(a.state);
    await settle(a);
    b.state.draws = 2;
    b.save.requestSave(b.state);
    await settle(b);
    assert.equal(b.notice(), persistenceTexts.conflict);
    assert.equal(b.flags.storageFailed, true);
    b.save.requestSave(b.state);
    await settle(b);
    assert.equal(b.notice(), persistenceTexts.notWritable);
    assert.equal(((await readDatabase(factory)).head!.raw as { draws: number }).draws, 1);
  });

  test("a version change from another connection closes this one and stops writing", async () => {
    const page = await openWindow(factory, storage);
    await settle(page);
    const newer = await openRaw(factory, databaseName, 3);
    newer.close();
    assert.equal(page.notice(), persistenceTexts.versionChanged);
    page.save.requestSave(page.state);
    await settle(page);
    assert.equal(page.notice(), persistenceTexts.notWritable);
    assert.equal(page.flags.storageFailed, true);
  });
});

/** Stored list pages beside two owned cards that the start-up read refuses. */
function listCases(): [string, [string, IDBValidKey, unknown][]][] {
  const keys: [string, IDBValidKey, unknown] = ["keyChunks", 0, encodeKeyWords(["1:0", "2:0"])];
  const head = (lists: unknown, version = headVersion): [string, IDBValidKey, unknown] => [
    "state",
    progressSchemaKey,
    { version, revision: 4, keyCount: 2, lists, raw: { favorites: [], nameOverrides: {} } },
  ];
  const page = (name: string, k: number, value: unknown): [string, IDBValidKey, unknown] => ["state", [name, k], value];
  return [
    ["a current head without list counts", [head(undefined), keys]],
    ["list counts naming a member that is no list", [head({ favorites: 0, drama: 0 }), keys]],
    ["a list count that is not a whole number", [head({ favorites: 0.5 }), keys]],
    ["a list counted but missing from the state", [head({ gifted: 0 }), keys]],
    ["a list page under a version-2 head", [head(undefined, 2), keys, page("favorites", 0, '["1:0"]')]],
    [
      "a list page past its count",
      [head({ favorites: 1 }), keys, page("favorites", 0, '["1:0"]'), page("favorites", 1, '["2:0"]')],
    ],
    ["a list page missing", [head({ favorites: 2 }), keys]],
    ["a list page of the wrong length", [head({ favorites: 2 }), keys, page("favorites", 0, '["1:0"]')]],
    ["a list page that is no JSON", [head({ favorites: 1 }), keys, page("favorites", 0, '["1:0"')]],
    ["a list page that is no text", [head({ favorites: 1 }), keys, page("favorites", 0, ["1:0"])]],
    ["a name page whose key is no text", [head({ nameOverrides: 1 }), keys, page("nameOverrides", 0, '[1,"阿"]')]],
    ["a page of a list the head does not count", [head({}), keys, page("gifted", 0, '["1:0"]')]],
  ];
}

describe("start-up read", () => {
  const head = (fields: Record<string, unknown>) => ({
    version: 2,
    revision: 4,
    keyCount: 2,
    raw: { draws: 5 },
    ...fields,
  });
  const page = (keys: string[]) => encodeKeyWords(keys);
  const cases: [string, [string, IDBValidKey, unknown][]][] = [
    ["a head of version 4", [["state", progressSchemaKey, head({ version: 4 })]]],
    ["a head of revision 0", [["state", progressSchemaKey, head({ revision: 0 })]]],
    ["a head whose raw holds keys", [["state", progressSchemaKey, head({ raw: { keys: [] } })]]],
    ["a head whose raw is a list", [["state", progressSchemaKey, head({ raw: [] })]]],
    [
      "key chunks 0 and 2 without 1",
      [
        ["state", progressSchemaKey, head({ keyCount: 4096 * 2 + 1 })],
        ["keyChunks", 0, page(cardKeys(4096))],
        ["keyChunks", 2, page(["99999:1"])],
      ],
    ],
    [
      "a key chunk of the wrong size",
      [
        ["state", progressSchemaKey, head({})],
        ["keyChunks", 0, page(["1:0"])],
      ],
    ],
    ["too few key chunks", [["state", progressSchemaKey, head({})]]],
    [
      "a key chunk that is not bytes",
      [
        ["state", progressSchemaKey, head({})],
        ["keyChunks", 0, [1, 2]],
      ],
    ],
    [
      "a duplicate key",
      [
        ["state", progressSchemaKey, head({})],
        ["keyChunks", 0, page(["1:0", "1:0"])],
      ],
    ],
    [
      "a wish chunk under a version-1 head",
      [
        ["state", progressSchemaKey, head({ version: 1 })],
        ["keyChunks", 0, page(["1:0", "2:0"])],
        ["wishChunks", 0, Uint8Array.of(2, 0, 5, 0, 0)],
      ],
    ],
    [
      "a wish chunk past the last key chunk",
      [
        ["state", progressSchemaKey, head({})],
        ["keyChunks", 0, page(["1:0", "2:0"])],
        ["wishChunks", 1, Uint8Array.of(2, 0, 5, 0, 0)],
      ],
    ],
    [
      "a damaged wish chunk",
      [
        ["state", progressSchemaKey, head({})],
        ["keyChunks", 0, page(["1:0", "2:0"])],
        ["wishChunks", 0, Uint8Array.of(9, 9, 9)],
      ],
    ],
    [
      "card wishes in a version-2 head",
      [
        ["state", progressSchemaKey, head({ raw: { cardWishes: {} } })],
        ["keyChunks", 0, page(["1:0", "2:0"])],
      ],
    ],
    ...listCases(),
  ];
  for (const [name, records] of cases) {
    test(`${name}: writing stops, the defaults show and say they are not the player's, the database stays`, async () => {
      await writeRaw(factory, databaseName, 2, records);
      const before = await readDatabase(factory);
      const window = await openWindow(factory, storage, { finish: false });
      assert.equal(window.notice(), persistenceTexts.unread);
      assert.equal(window.save.writingStopped, true);
      assert.equal(window.save.progressUnread, true);
      window.save.finishStartup(window.state);
      await settle(window);
      // Not the not-writable text, whose advice to export would hand out a new player's state.
      assert.equal(window.notice(), persistenceTexts.unread);
      assert.deepEqual(await readDatabase(factory), before);
    });
  }

  test("a failed read still starts from the local-storage form when there is one, which may be exported", async () => {
    await writeRaw(factory, databaseName, 2, [["state", progressSchemaKey, head({ version: 4 })]]);
    storage.setItem(progressSchemaKey, JSON.stringify({ keys: ["5:1"], draws: 9 }));
    const window = await openWindow(factory, storage);
    assert.equal(window.state.draws, 9);
    assert.deepEqual([...window.state.keys], ["5:1"]);
    assert.equal(window.save.progressUnread, false);
    assert.equal(window.notices[0], persistenceTexts.readFailed);
  });

  test("a data folder the shell finds in the way is named with its trouble, in every notice of a failed read", async () => {
    const asked: string[] = [];
    const cases: [string, () => Promise<unknown>, string][] = [
      [
        "read-only",
        async () => ({ folder: "/home/p/.local/share/v", problem: "read-only", freeBytes: 9 }),
        `${persistenceTexts.unread} [read-only: /home/p/.local/share/v]`,
      ],
      ["nothing wrong", async () => ({ folder: "/f", problem: "", freeBytes: 9 }), persistenceTexts.unread],
      [
        "a kind this page does not know",
        async () => ({ folder: "/f", problem: "odd" }),
        `${persistenceTexts.unread} [unusable: /f]`,
      ],
      ["a shell that fails to answer", () => Promise.reject("refused"), persistenceTexts.unread],
      ["no shell (a browser)", async () => undefined, persistenceTexts.unread],
    ];
    for (const [name, answer, shown] of cases) {
      const early = Promise.reject(new DOMException("refused", "UnknownError"));
      const window = await openWindow(factory, storage, {
        early,
        checkStorage: () => {
          asked.push(name);
          return answer() as Promise<StorageState | undefined>;
        },
      });
      await settle(window);
      await new Promise((done) => setTimeout(done, 0));
      assert.equal(window.notices.at(-1), shown, name);
      assert.equal(window.save.progressUnread, true, name);
    }
    assert.equal(asked.length, cases.length);
  });

  test("an older database record that is not version 1 with a key list fails the read", async () => {
    await writeRaw(factory, legacyDatabaseName, 1, [["state", progressSchemaKey, { version: 2, raw: { keys: [] } }]]);
    const window = await openWindow(factory, storage);
    assert.equal(window.save.writingStopped, true);
  });

  test("imported preferences that local storage refuses fail the read", async () => {
    await writeRaw(factory, databaseName, 2, [
      ["state", progressSchemaKey, head({ keyCount: 0, importPrefs: { "kindred-lang": "en" } })],
    ]);
    storage.refuse = true;
    const window = await openWindow(factory, storage, { finish: false });
    assert.equal(window.notice(), persistenceTexts.readFailed);
    assert.equal(window.state.draws, 5, "what the read had set stays in use");
  });

  test("a stored trophy summary that fails its checks is dropped with a warning; the game reads on", async (t) => {
    const warnings = t.mock.method(console, "warn", () => {});
    const summary = { count: 3, stats: {}, eras: [], places: new Map(), roles: new Set(), talents: new Set() };
    await writeRaw(factory, databaseName, 2, [
      ["state", progressSchemaKey, head({ keyCount: 0, trophySummary: summary })],
    ]);
    const window = await openWindow(factory, storage, { finish: false });
    assert.equal(window.save.cachedTrophySummary, undefined);
    assert.equal(window.save.writingStopped, false);
    assert.deepEqual(
      warnings.mock.calls.map((call) => call.arguments[0]),
      ["The stored trophy summary fails its checks; it is counted again from the cards"],
    );
    assert.equal(window.notice(), "", "the statistics are counted again: nothing of the player's is lost");
  });
});

describe("the read in slices", () => {
  /** A pacer that ends a slice after every chunk and records what the page could see at each pause. */
  const everyChunk = (seen: () => unknown) => {
    const views: unknown[] = [];
    return { views, pacer: { due: () => true, pause: async () => void views.push(seen()) } };
  };

  test("a save read a chunk at a time is the same save, and none of it is handed out before the last chunk", async () => {
    // Three key pages (the last of five cards), a page of 300 wishes and one wish on the short page.
    const wishes: Record<string, number> = { "8195:0": 7 };
    for (let i = 1; i <= 300; i++) wishes[`${i}:0`] = 1 + (i % 900);
    await storedCollection(4096 * 2 + 5, wishes);
    const stored = await readDatabase(factory);
    let page: ReturnType<typeof newSaveStore> | undefined;
    const { views, pacer } = everyChunk(() => [page!.save.hasRevision(), page!.save.loadedSave()]);
    page = newSaveStore(factory, storage, undefined, pacer);
    await page.save.openLocalSave();
    assert.deepEqual(views, Array(5).fill([false, null]), "a pause after each of 3 key and 2 wish chunks");
    const state = startGameState(page.save);
    assert.deepEqual([...state.keys], cardKeys(4096 * 2 + 5));
    assert.deepEqual({ ...state.cardWishes }, wishes);
    for (const [k, bytes] of stored.wishChunks)
      assert.deepEqual(encodeWishPage(state.keys, k), bytes, `wish page ${k}`);
  });

  test("lists over several pages are read and repaired a slice at a time, and handed out only whole", async () => {
    await storedCollection(5000);
    const first = await openWindow(factory, storage);
    first.state.favorites.push(...cardKeys(5000).reverse());
    for (const key of cardKeys(3000)) first.state.nameOverrides[key] = "名" + key;
    first.save.requestSave(first.state);
    await settle(first);
    let page: ReturnType<typeof newSaveStore> | undefined;
    const { views, pacer } = everyChunk(() => [page!.save.hasRevision(), page!.save.loadedSave()]);
    page = newSaveStore(factory, storage, undefined, pacer);
    await page.save.openLocalSave();
    // 2 key chunks, 3 pages of 2,048 favourites, 6 pages of 512 names, 5 + 3 slices of 1,024 repaired entries.
    assert.deepEqual(views, Array(2 + 3 + 6 + 5 + 3).fill([false, null]));
    const state = startGameState(page.save);
    assert.deepEqual(state.favorites, cardKeys(5000).reverse());
    assert.equal(Object.keys(state.nameOverrides).length, 3000);
    assert.equal(state.nameOverrides["2999:0"], "名2999:0");
  });

  test("a damaged chunk found after whole slices: nothing of the read is kept and nothing is written", async () => {
    await writeRaw(factory, databaseName, 2, [
      ["state", progressSchemaKey, { version: 2, revision: 4, keyCount: 4096 * 2 + 1, raw: { draws: 5 } }],
      ["keyChunks", 0, encodeKeyWords(cardKeys(4096))],
      ["keyChunks", 1, encodeKeyWords(cardKeys(4096, 5000))],
      ["keyChunks", 2, encodeKeyWords(["99999:1", "99999:2"])],
    ]);
    const before = await readDatabase(factory);
    const { views, pacer } = everyChunk(() => 0);
    const window = await openWindow(factory, storage, { pacer, finish: false });
    assert.equal(views.length, 2, "two whole chunks before the damaged one");
    assert.equal(window.notice(), persistenceTexts.unread);
    assert.equal(window.state.keys.length, 0);
    assert.equal(window.state.draws, 0);
    window.save.finishStartup(window.state);
    await settle(window);
    assert.deepEqual(await readDatabase(factory), before);
  });
});

describe("older forms", () => {
  test("a version-1 head: its card wishes become wish chunks and the head is rewritten in the current form", async () => {
    await writeRaw(factory, databaseName, 1, [
      [
        "state",
        progressSchemaKey,
        { version: 1, revision: 2, keyCount: 2, raw: { draws: 1, cardWishes: { "2:0": 7 } } },
      ],
      ["keyChunks", 0, encodeKeyWords(["1:0", "2:0"])],
    ]);
    const window = await openWindow(factory, storage);
    assert.equal(window.state.cardWishes["2:0"], 7);
    await settle(window);
    const { head, wishChunks } = await readDatabase(factory);
    assert.equal(head?.version, headVersion);
    assert.equal(head?.revision, 3);
    assert.equal(Object.hasOwn(head!.raw as object, "cardWishes"), false);
    assert.deepEqual([...wishChunks.get(0)!], [2, 0, 0, 0, 7]);
  });

  test("an older database is loaded, written anew as revision 1, and stays as it was", async () => {
    const legacy = { version: 1, raw: { keys: ["3:4", "5:6"], draws: 8, favorites: ["5:6"] } };
    await writeRaw(factory, legacyDatabaseName, 1, [["state", progressSchemaKey, legacy]]);
    const window = await openWindow(factory, storage);
    await settle(window);
    assert.deepEqual([...window.state.keys], ["3:4", "5:6"]);
    const { head, keyChunks } = await readDatabase(factory);
    assert.equal(head?.revision, 1);
    assert.equal((head!.raw as { draws: number }).draws, 8);
    assert.equal(keyChunks.get(0)?.byteLength, 12);
    const old = await openRaw(factory, legacyDatabaseName);
    const record = await new Promise((done) => {
      const request = old.transaction("state").objectStore("state").get(progressSchemaKey);
      request.onsuccess = () => done(request.result);
    });
    old.close();
    assert.deepEqual(record, legacy);
  });

  test("the local-storage form is loaded and left in place; no older database is ever created", async () => {
    const text = JSON.stringify({ keys: ["7:7"], draws: 2 });
    storage.setItem(progressSchemaKey, text);
    const window = await openWindow(factory, storage);
    await settle(window);
    assert.equal((await readDatabase(factory)).head?.keyCount, 1);
    assert.equal(storage.getItem(progressSchemaKey), text);
    const names = (await factory.databases()).map((info) => info.name);
    assert.deepEqual(names, [databaseName]);
  });

  test("after a migration the older forms are not read again", async () => {
    storage.setItem(progressSchemaKey, JSON.stringify({ keys: ["7:7"], draws: 2 }));
    await settle(await openWindow(factory, storage));
    storage.setItem(progressSchemaKey, JSON.stringify({ keys: ["8:8"], draws: 3 }));
    const again = await openWindow(factory, storage);
    assert.deepEqual([...again.state.keys], ["7:7"]);
    assert.equal(again.state.draws, 2);
  });
});

describe("the lists beside the collection", () => {
  const lists = {
    favorites: ["2:0", "9:9", "1:0"],
    gifted: ["3:0"],
    nameOverrides: { "1:0": "阿<b>&" },
    pastLives: { "3:0": "李白", "8:8": "无主" },
  };
  /** A version-2 head of an earlier game, its lists in the head (with a favourite and a name of cards not owned). */
  const oldSave = (): [string, IDBValidKey, unknown][] => [
    ["state", progressSchemaKey, { version: 2, revision: 6, keyCount: 3, raw: { draws: 5, ...lists, sound: false } }],
    ["keyChunks", 0, encodeKeyWords(["1:0", "2:0", "3:0"])],
  ];
  const loaded = {
    favorites: ["2:0", "1:0"],
    gifted: ["3:0"],
    nameOverrides: { "1:0": "阿<b>&" },
    pastLives: { "3:0": "李白" },
  };
  const listsOf = (state: Record<string, unknown>) => ({
    favorites: state.favorites,
    gifted: state.gifted,
    nameOverrides: { ...(state.nameOverrides as object) },
    pastLives: { ...(state.pastLives as object) },
  });
  /** Counts the read-write transactions begun from here on. */
  const countWrites = () => {
    type Begin = (this: unknown, stores: unknown, mode?: string) => unknown;
    const proto = (globalThis as unknown as { IDBDatabase: { prototype: { transaction: Begin } } }).IDBDatabase
      .prototype;
    const original = proto.transaction;
    let count = 0;
    proto.transaction = function (this: unknown, stores: unknown, mode?: string) {
      if (mode === "readwrite") count++;
      return original.call(this, stores, mode);
    };
    return { count: () => count, restore: () => (proto.transaction = original) };
  };

  test("a version-2 head loads the same and is rewritten once, in one transaction, with the lists in pages", async () => {
    await writeRaw(factory, databaseName, 2, oldSave());
    const writes = countWrites();
    let window: Awaited<ReturnType<typeof openWindow>>;
    try {
      window = await openWindow(factory, storage);
      assert.deepEqual(listsOf(window.state), loaded);
      await settle(window);
    } finally {
      writes.restore();
    }
    assert.equal(writes.count(), 1);
    const stored = await readDatabase(factory);
    assert.equal(stored.head?.version, headVersion);
    assert.equal(stored.head?.revision, 7);
    assert.deepEqual(stored.head?.lists, { favorites: 2, gifted: 1, nameOverrides: 1, pastLives: 1 });
    const raw = stored.head!.raw as Record<string, unknown>;
    assert.deepEqual(
      Object.keys(raw),
      Object.keys(window!.state).filter((f) => f !== "keys" && f !== "cardWishes"),
    );
    assert.deepEqual([raw.favorites, raw.gifted, raw.nameOverrides, raw.pastLives], [[], [], {}, {}]);
    assert.deepEqual(
      stored.lists,
      new Map<string, unknown>([
        ["favorites/0", ["2:0", "1:0"]],
        ["gifted/0", ["3:0"]],
        ["nameOverrides/0", ["1:0", "阿<b>&"]],
        ["pastLives/0", ["3:0", "李白"]],
      ]),
    );
    // The next start reads the new form: the same lists, and nothing to write.
    const log = recordStoreCalls();
    try {
      const next = await openWindow(factory, storage);
      await settle(next);
      assert.deepEqual(listsOf(next.state), loaded);
      assert.equal(next.state.sound, false);
    } finally {
      log.restore();
    }
    assert.deepEqual(log.calls, []);
  });

  test("a migration that fails after its list pages leaves nothing of it: the old head loads again and is migrated later", async () => {
    await writeRaw(factory, databaseName, 2, oldSave());
    const before = await readDatabase(factory);
    const log = recordStoreCalls();
    let window: Awaited<ReturnType<typeof openWindow>>;
    try {
      // The head is the transaction's last put, after every list page.
      log.failNextPut(new DOMException("disk full", "QuotaExceededError"), (_store, key) => key === progressSchemaKey);
      window = await openWindow(factory, storage);
      await settle(window);
    } finally {
      log.restore();
    }
    const putLists = log.calls.filter((call) => call.op === "put" && Array.isArray(call.key)).length;
    assert.equal(putLists, 4, "the list pages were put before the head failed");
    assert.equal(window!.notice(), persistenceTexts.writeFailed);
    assert.deepEqual(await readDatabase(factory), before, "the transaction aborted whole");
    assert.deepEqual(listsOf((await openWindow(factory, storage, { finish: false })).state), loaded);
    // The same page's next request carries the whole migration again.
    window!.state.draws = 6;
    window!.save.requestSave(window!.state);
    await settle(window!);
    const stored = await readDatabase(factory);
    assert.equal(stored.head?.version, headVersion);
    assert.equal(stored.lists.size, 4);
    assert.deepEqual(listsOf((await openWindow(factory, storage)).state), loaded);
  });

  test("an autosave writes only the list pages that changed, and deletes pages past a list's end", async () => {
    await storedCollection(5000);
    const page = await openWindow(factory, storage);
    await settle(page);
    page.state.favorites.push(...cardKeys(5000));
    page.save.requestSave(page.state);
    await settle(page);
    const listPuts = async (change: () => void) => {
      const log = recordStoreCalls();
      try {
        change();
        page.save.requestSave(page.state);
        await settle(page);
      } finally {
        log.restore();
      }
      return log.calls.filter((call) => call.store === "state").map((call) => [call.op, call.key]);
    };
    const head = ["put", progressSchemaKey];
    // Pages of 2,048 favourites: the one at 4,500 is in page 2.
    assert.deepEqual(await listPuts(() => page.state.favorites.splice(4500, 1)), [["put", ["favorites", 2]], head]);
    assert.deepEqual(await listPuts(() => (page.state.nameOverrides["7:0"] = "名")), [
      ["put", ["nameOverrides", 0]],
      head,
    ]);
    assert.deepEqual(await listPuts(() => (page.state.draws = 3)), [head]);
    const cut = await listPuts(() => page.state.favorites.splice(4096));
    assert.equal(cut.length, 2);
    assert.equal(cut[0]![0], "delete");
    assert.deepEqual(cut[1], head);
    const { head: stored, lists } = await readDatabase(factory);
    assert.equal((stored!.lists as Record<string, number>).favorites, 4096);
    assert.deepEqual([...lists.keys()], ["favorites/0", "favorites/1", "nameOverrides/0"]);
    const next = await openWindow(factory, storage);
    assert.deepEqual(next.state.favorites, cardKeys(4096));
    assert.deepEqual(next.state.nameOverrides, { "7:0": "名" });
  });

  test("stored pages that the repair changes load repaired and are written again at once", async () => {
    await writeRaw(factory, databaseName, 2, [
      [
        "state",
        progressSchemaKey,
        { version: headVersion, revision: 2, keyCount: 2, lists: { favorites: 3 }, raw: { favorites: [] } },
      ],
      ["keyChunks", 0, encodeKeyWords(["1:0", "2:0"])],
      ["state", ["favorites", 0], JSON.stringify(["2:0", "5:5", "2:0"])],
    ]);
    const window = await openWindow(factory, storage);
    assert.deepEqual(window.state.favorites, ["2:0"]);
    await settle(window);
    assert.deepEqual((await readDatabase(factory)).lists.get("favorites/0"), ["2:0"]);
  });
});

describe("the first write after start-up takes the typed names as read", () => {
  // An imported save's first start writes at once (its preferences go from the head): the maps it read are not
  // walked again where their stored pairs stand as they are, and what is written is the same in every case.
  const cases: { name: string; stored: string[]; loaded: Record<string, string> }[] = [
    { name: "pairs kept as stored", stored: ["1:0", "阿", "2:0", "李白"], loaded: { "1:0": "阿", "2:0": "李白" } },
    {
      name: "a card named twice: the later name in the earlier place",
      stored: ["1:0", "阿", "2:0", "李白", "1:0", "王"],
      loaded: { "1:0": "王", "2:0": "李白" },
    },
    {
      name: "a name cut to 20 units",
      stored: ["2:0", "一二三四五六七八九十一二三四五六七八九十一"],
      loaded: { "2:0": "一二三四五六七八九十一二三四五六七八九十" },
    },
    { name: "a card not owned", stored: ["9:9", "无主", "2:0", "李白"], loaded: { "2:0": "李白" } },
  ];
  for (const { name, stored, loaded } of cases) {
    test(name, async () => {
      await writeRaw(factory, databaseName, 2, [
        [
          "state",
          progressSchemaKey,
          {
            version: headVersion,
            revision: 4,
            keyCount: 2,
            lists: { nameOverrides: stored.length / 2 },
            raw: { nameOverrides: {} },
            importPrefs: {},
          },
        ],
        ["keyChunks", 0, encodeKeyWords(["1:0", "2:0"])],
        ["state", ["nameOverrides", 0], JSON.stringify(stored)],
      ]);
      const window = await openWindow(factory, storage);
      assert.deepEqual({ ...window.state.nameOverrides }, loaded);
      await settle(window);
      const written = await readDatabase(factory);
      assert.equal(written.head?.revision, 5);
      assert.equal((written.head!.lists as Record<string, number>).nameOverrides, Object.keys(loaded).length);
      assert.deepEqual(written.lists.get("nameOverrides/0"), Object.entries(loaded).flat());
      // From then on the map is the game's: a name changed in place is written by the next request.
      window.state.nameOverrides["1:0"] = "新";
      window.save.requestSave(window.state);
      await settle(window);
      const next = await openWindow(factory, storage);
      assert.deepEqual({ ...next.state.nameOverrides }, { ...loaded, "1:0": "新" });
    });
  }
});

describe("the read started by the page's first script", () => {
  /** Counts the opens of the current database from here on. */
  const countOpens = () => {
    const open = factory.open.bind(factory);
    let count = 0;
    factory.open = (name: string, version?: number) => {
      if (name === databaseName) count++;
      return open(name, version);
    };
    return () => count;
  };

  test("the start-up takes it over: the same save, one connection, and writes go on through it", async () => {
    await storedCollection(5000, { "4500:0": 3 });
    const opens = countOpens();
    const early = readSave(factory);
    const window = await openWindow(factory, storage, { early });
    assert.equal(opens(), 1);
    assert.equal(window.state.keys.length, 5000);
    assert.equal(window.state.cardWishes["4500:0"], 3);
    window.state.draws = 9;
    window.save.requestSave(window.state);
    await settle(window);
    assert.equal(window.notice(), "");
    assert.equal(((await readDatabase(factory)).head!.raw as { draws: number }).draws, 9);
  });

  test("an older database it finds is migrated as at any start", async () => {
    const legacy = { version: 1, raw: { keys: ["3:4"], draws: 8 } };
    await writeRaw(factory, legacyDatabaseName, 1, [["state", progressSchemaKey, legacy]]);
    const window = await openWindow(factory, storage, { early: readSave(factory) });
    await settle(window);
    assert.deepEqual([...window.state.keys], ["3:4"]);
    assert.equal((await readDatabase(factory)).head?.revision, 1);
  });

  test("a version change before the start-up took it over stops writing, with its notice", async () => {
    await storedCollection(3);
    const early = readSave(factory);
    await early;
    const newer = await openRaw(factory, databaseName, 3);
    newer.close();
    const window = await openWindow(factory, storage, { early });
    assert.equal(window.state.keys.length, 3);
    assert.equal(window.notice(), persistenceTexts.versionChanged);
    window.save.requestSave(window.state);
    await settle(window);
    assert.equal(window.flags.storageFailed, true);
  });

  test("its failure is the start-up's failed read: the defaults show and nothing is written", async () => {
    await storedCollection(3);
    const early = Promise.reject(new DOMException("refused", "UnknownError"));
    const window = await openWindow(factory, storage, { early });
    assert.equal(window.state.keys.length, 0);
    assert.equal(window.notices[0], persistenceTexts.unread);
    await settle(window);
    assert.equal((await readDatabase(factory)).head?.keyCount, 3);
  });

  test("a first start reads in the open's upgrade: nothing stored, and the older database is never made", async () => {
    const read = await readSave(factory);
    read.db.close();
    assert.deepEqual(read.tables, {
      head: undefined,
      keyIndexes: [],
      keyValues: [],
      wishIndexes: [],
      wishValues: [],
      listIndexes: [],
      listValues: [],
    });
    assert.equal(read.legacyHead, undefined);
    assert.deepEqual(
      (await factory.databases()).map((info) => info.name),
      [databaseName],
    );
  });

  test("an upgrade of a database that holds a save reads what it holds", async () => {
    // A version-1 database with only its head store: the upgrade adds the chunk stores and reads the head.
    const stored = { version: 1, revision: 4, keyCount: 0, raw: { draws: 6 } };
    const old = await openRaw(factory, databaseName, 1, ["state"]);
    await new Promise((done) => {
      const tx = old.transaction("state", "readwrite");
      tx.objectStore("state").put(stored, progressSchemaKey);
      tx.oncomplete = done;
    });
    old.close();
    const read = await readSave(factory);
    read.db.close();
    assert.deepEqual(read.tables.head, stored);
    assert.equal(read.legacyHead, undefined);
    assert.deepEqual([...read.db.objectStoreNames].sort(), ["keyChunks", "state", "wishChunks"]);
  });

  test("a returning player's read lists no databases: the stored head makes the older database moot", async () => {
    await storedCollection(3);
    const list = factory.databases.bind(factory);
    let listings = 0;
    factory.databases = () => {
      listings++;
      return list();
    };
    const read = await readSave(factory);
    read.db.close();
    assert.equal(read.tables.keyValues.length, 1);
    assert.equal(listings, 0);
  });

  for (const [name, databases] of [
    ["a listing that fails", () => Promise.reject(new DOMException("no listing", "UnknownError"))],
    ["no listing at all", undefined],
  ] as const) {
    test(`${name}: the older database is still found by its guarded open`, async () => {
      const legacy = { version: 1, raw: { keys: ["3:4"], draws: 8 } };
      await writeRaw(factory, legacyDatabaseName, 1, [["state", progressSchemaKey, legacy]]);
      Object.defineProperty(factory, "databases", { value: databases, configurable: true });
      const read = await readSave(factory);
      read.db.close();
      assert.deepEqual(read.legacyHead, legacy);
    });
  }

  test("the page's hand-over gives the read once", async () => {
    beginEarlySaveRead();
    const taken = takeEarlySaveRead();
    assert.ok(taken instanceof Promise);
    assert.equal(takeEarlySaveRead(), undefined);
    (await taken!).db.close();
  });
});

describe("replaceSave", () => {
  // Every counter written out with a value of its own, so one the store drops or mixes up shows.
  const summaryFor = (count: number): TrophySummarySaved => ({
    count,
    stats: {
      tiers: [count - 3, 1, 1, 1, 0],
      attr: [5, 4, 3, 2, 1, 0],
      famous: 1,
      old: 2,
      now: 3,
      elders: 4,
      century: 5,
      babies: 6,
      gifted: 7,
      genius: 8,
      peak: 9,
      hex: 10,
      total: 11,
      places: 1,
      placeMax: count,
      eraMin: 0,
      roles: 1,
      talents: 1,
    },
    eras: [0, 0, count, 0, 0],
    places: [["Rome", count]],
    roles: ["农民"],
    talents: [0],
  });

  test("100,000 keys: one transaction, 25 key chunks in batches of 16 and 9, the head last with the preferences", async () => {
    await storedCollection(5, { "2:0": 4 });
    const page = await openWindow(factory, storage);
    await settle(page);
    const keys = collectionFromPages([]);
    for (let start = 0; start < 100_000; start += 4096) {
      keys.push(...cardKeys(Math.min(4096, 100_000 - start), start + 1));
    }
    const progress = { ...defaultGameState(), keys, cardWishes: { "99999:0": 12 } as Record<string, number> };
    const summary = checkTrophySummary(summaryFor(100_000), keys)!;
    const log = recordStoreCalls();
    try {
      await page.save.replaceSave(progress, { "kindred-lang": "en", other: "x" } as Record<string, string>, summary);
    } finally {
      log.restore();
    }
    const puts = log.calls.filter((call) => call.op === "put");
    assert.deepEqual(
      log.calls.filter((call) => call.op === "clear").map((call) => call.store),
      ["keyChunks", "wishChunks"],
    );
    assert.equal(puts.filter((call) => call.store === "keyChunks").length, 25);
    assert.equal(log.maxOutstandingPuts(), 16, "the next batch waits for the last request of the one before");
    assert.deepEqual(puts.at(-1)?.store, "state");
    assert.ok(puts.every((call) => call.ownsBuffer !== false));
    assert.equal(page.save.importRunning, true);
    const serial = page.save.changeSerial;
    page.save.requestSave(page.state);
    assert.equal(page.save.changeSerial, serial, "requests after the import are ignored until the reload");

    storage.items.clear();
    const reloaded = await openWindow(factory, storage);
    assert.equal(storage.getItem("kindred-lang"), "en");
    assert.equal(storage.getItem("other"), null);
    assert.equal(reloaded.state.keys.length, 100_000);
    assert.equal(reloaded.state.cardWishes["99999:0"], 12);
    assert.deepEqual(reloaded.save.exportTrophySummary(reloaded.state.keys), summaryFor(100_000));
    await settle(reloaded);
    const { head, wishChunks } = await readDatabase(factory);
    assert.equal(Object.hasOwn(head!, "importPrefs"), false, "the first write after the reload clears them");
    assert.deepEqual([...wishChunks.keys()], [24]);
  });

  test("a storage failure is reported as such and leaves the stored save; the import mark is cleared", async () => {
    await storedCollection(3);
    const page = await openWindow(factory, storage);
    await settle(page);
    const before = await readDatabase(factory);
    const log = recordStoreCalls();
    log.failNextPut(new DOMException("disk full", "QuotaExceededError"));
    try {
      await assert.rejects(
        page.save.replaceSave({ ...defaultGameState(), keys: cardKeys(10), cardWishes: {} }, {}, null),
        { message: persistenceTexts.databaseError, cause: "disk-full" },
      );
    } finally {
      log.restore();
    }
    assert.equal(page.save.importRunning, false);
    assert.deepEqual(await readDatabase(factory), before);
  });

  test("a second replacement while one runs is refused; a conflict passes through unchanged", async () => {
    const a = await openWindow(factory, storage, { finish: false });
    const b = await openWindow(factory, storage, { finish: false });
    a.save.finishStartup(a.state);
    await settle(a);
    const first = b.save.replaceSave({ ...defaultGameState(), keys: [], cardWishes: {} }, {}, null);
    await assert.rejects(b.save.replaceSave({ ...defaultGameState(), keys: [], cardWishes: {} }, {}, null), {
      message: persistenceTexts.importRunning,
    });
    await assert.rejects(first, { message: persistenceTexts.conflict });
  });
});

describe("trophy summary", () => {
  const valid = (): TrophySummarySaved => ({
    count: 2,
    stats: {
      tiers: [1, 1, 0, 0, 0],
      attr: [0, 1, 2, 0, 0, 0],
      famous: 0,
      old: 0,
      now: 0,
      elders: 0,
      century: 0,
      babies: 0,
      gifted: 0,
      genius: 0,
      peak: 0,
      hex: 0,
      total: 6144,
      places: 0,
      placeMax: 0,
      eraMin: 0,
      roles: 0,
      talents: 0,
    },
    eras: [0, 2, 0, 0, 0],
    places: [
      ["Rome", 1],
      ["Xi'an", 1],
    ],
    roles: ["农民"],
    talents: [0, 5],
  });
  const keys = { length: 3 };

  test("a sound summary gives the memory form; null gives none; the save form round-trips", () => {
    const checked = checkTrophySummary(valid(), keys)!;
    assert.deepEqual(
      [...checked.places],
      [
        ["Rome", 1],
        ["Xi'an", 1],
      ],
    );
    assert.ok(checked.roles instanceof Set && checked.talents.has(5));
    assert.equal(checkTrophySummary(null, keys), undefined);
    assert.equal(checkTrophySummary(undefined, keys), undefined);
  });

  test("a stored summary is kept when sound, else dropped and told: a refusal as a warning, a fault of the check as an error", (t) => {
    const warnings = t.mock.method(console, "warn", () => {});
    const errors = t.mock.method(console, "error", () => {});
    const stored = () => checkTrophySummary(valid(), keys)!;
    const breaking = () =>
      Object.defineProperty(stored(), "count", {
        get: () => {
          throw new TypeError("count is gone");
        },
      });
    const cases: [string, unknown, "kept" | "dropped", string][] = [
      ["none stored", undefined, "dropped", "nothing"],
      ["a sound summary", stored(), "kept", "nothing"],
      ["one of more cards than the collection", { ...stored(), count: 4 }, "dropped", "a warning"],
      ["one with a list of places", { ...stored(), places: [] }, "dropped", "a warning"],
      ["one whose check breaks", breaking(), "dropped", "an error: count is gone"],
    ];
    for (const [name, value, fate, told] of cases) {
      warnings.mock.resetCalls();
      errors.mock.resetCalls();
      const result = storedTrophySummary(value, keys.length);
      assert.equal(result === undefined ? "dropped" : "kept", fate, name);
      const said = [
        ...warnings.mock.calls.map(() => "a warning"),
        ...errors.mock.calls.map((call) => `an error: ${(call.arguments[1] as Error).message}`),
      ];
      assert.deepEqual(said, told === "nothing" ? [] : [told], name);
    }
  });

  type Damaged = Record<string, unknown> & { stats: Record<string, unknown> };
  const refusals: [string, (s: Damaged) => void][] = [
    [
      "count above the number of keys",
      (s) => {
        s.count = 4;
      },
    ],
    [
      "eras summing to one less than count",
      (s) => {
        s.eras = [0, 1, 0, 0, 0];
      },
    ],
    [
      "tiers summing to more than count",
      (s) => {
        s.stats.tiers = [2, 1, 0, 0, 0];
      },
    ],
    [
      "a counter of (c + 1) × 2,048 + 1",
      (s) => {
        s.stats.total = 6145;
      },
    ],
    [
      "a counter that is not an integer",
      (s) => {
        s.stats.hex = 0.5;
      },
    ],
    [
      "attr with five entries",
      (s) => {
        s.stats.attr = [0, 0, 0, 0, 0];
      },
    ],
    [
      "a place counted 0",
      (s) => {
        s.places = [
          ["Rome", 0],
          ["Xi'an", 2],
        ];
      },
    ],
    [
      "a place named twice",
      (s) => {
        s.places = [
          ["Rome", 1],
          ["Rome", 1],
        ];
      },
    ],
    [
      "places summing to less than count",
      (s) => {
        s.places = [["Rome", 1]];
      },
    ],
    [
      "a talent index equal to the number of talents",
      (s) => {
        s.talents = [talentTable.length];
      },
    ],
    [
      "a role that is not text",
      (s) => {
        s.roles = [7];
      },
    ],
    [
      "stats that is a list",
      (s) => {
        s.stats = [] as unknown as Record<string, unknown>;
      },
    ],
  ];
  for (const [name, damage] of refusals) {
    test(`refuses ${name}`, () => {
      const summary = valid() as unknown as Damaged;
      damage(summary);
      assert.throws(() => checkTrophySummary(summary, keys), { message: "存档奖杯统计不完整。" });
    });
  }
});

describe("notice banner", () => {
  test("the text goes in as text, never as markup, and an empty text hides the banner", () => {
    const appended: Record<string, unknown>[] = [];
    const element = (): Record<string, unknown> => {
      const attributes: Record<string, string> = {};
      return {
        attributes,
        setAttribute: (name: string, value: string) => {
          attributes[name] = value;
        },
        set innerHTML(_: string) {
          throw new Error("markup was set");
        },
      };
    };
    const fake = {
      body: { append: (node: Record<string, unknown>) => appended.push(node) },
      getElementById: (id: string) => appended.find((node) => node.id === id) ?? null,
      createElement: element,
    };
    (globalThis as { document?: unknown }).document = fake;
    try {
      showNoticeBanner("<img src=x onerror=alert(1)>");
      showNoticeBanner("<b>本机保存失败。</b>");
      assert.equal(appended.length, 1);
      const banner = appended[0]!;
      assert.equal(banner.id, "kindredPersistenceNotice");
      assert.equal((banner.attributes as Record<string, string>).role, "alert");
      assert.equal(banner.textContent, "<b>本机保存失败。</b>");
      assert.equal(banner.hidden, false);
      showNoticeBanner("");
      assert.equal(banner.hidden, true);
    } finally {
      delete (globalThis as { document?: unknown }).document;
    }
  });
});
