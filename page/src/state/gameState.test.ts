import assert from "node:assert/strict";
import { before, beforeEach, describe, test } from "node:test";
import { installRepairStandIns, standInCard } from "../../test-support/repairStandIns";
import {
  IDBFactory,
  MemoryStorage,
  newSaveStore,
  openWindow,
  readDatabase,
  settle,
  writeRaw,
} from "../../test-support/saveDoubles";
import { famousByNumber, loadFigureTables } from "../figures/lookup";
import { setWishIdCount } from "./cardStore";
import {
  cardWithOverrides,
  defaultGameState,
  gameState,
  hasNameOverride,
  isCardKey,
  isPackKey,
  type LoadedState,
  loadState,
  loadStateWithOutcome,
  startGameState,
} from "./gameState";
import { databaseName, persistenceTexts, progressSchemaKey } from "./persistence";
import { registerStorylineRepair, repairServices } from "./repairServices";
import { encodeKeyWords } from "./saveCodec";
import { storageFlags } from "./storageFlags";

let famous: number;
before(() => {
  loadFigureTables();
  setWishIdCount(1000);
  installRepairStandIns();
  famous = [...famousByNumber.keys()][0]!;
});
beforeEach(() => {
  storageFlags.storageFailed = false;
  storageFlags.hadStoredState = false;
});

/** A stored state in repaired form: the repair must give it back unchanged. */
function rich(): Record<string, unknown> {
  const figure = `${famous}:30`;
  return {
    keys: ["4:0", "10:5", "11:6", "12:7", figure],
    favorites: ["10:5"],
    wishHistory: [0, 2, 1],
    cardWishes: { "11:6": 5 },
    pending: {
      cards: ["13:2"],
      queue: [figure],
      name: "阿明",
      wishId: 4,
      pack: "region:3",
      rest: [
        { key: "14:1", wishId: 0, queue: [], tier: 2 },
        { key: "16:9", wishId: 4, queue: [figure], tier: 0 },
      ],
    },
    draws: 12,
    sound: false,
    guideSeen: true,
    drama: { queue: [figure], need: 0 },
    packs: { "base:1": 3, "cn:5": 1, "star:1": 2 },
    currentPack: "cn:5",
    market: {
      slot: "2026-12-13-10",
      offers: ["base:1", "cn:3", "cn:5", "region:10", "star:1", "base:3"],
      claimed: [0, 2],
      goldClaimLevel: 20,
      baseAt: 1765620000000,
    },
    gifted: ["12:7"],
    pastLives: { "10:5": "李白" },
    nameOverrides: { "11:6": "小明" },
    freeUsed: ["past"],
    giftDay: { day: "2026-12-13", count: 2 },
    trophy: { seen: { cards: 3 }, n: { gifts: 2 }, kinds: ["base", "cn"], day: "2026-12-13" },
    level: { lv: 7, charge: 2, tints: [0, 3] },
    parked: { "cn:1": { cards: ["15:3"], queue: [], wishId: 0, pack: "cn:1", rest: [] } },
    baseLimited: true,
    chests: 1,
    pity: { off: false, boost: 0.25 },
    pitySR: { off: true, boost: 0 },
    urPity: 37,
    unseen: { level: 6, cards: ["12:7", "4:0"] },
  };
}

const tableOrder = Object.keys(rich());

function load(stored: unknown, fromDatabase = true): LoadedState {
  return loadState(() => stored, fromDatabase);
}

/** The repaired state as plain JSON (the collection as a list). */
function plain(state: LoadedState): Record<string, unknown> {
  return JSON.parse(JSON.stringify({ ...state, keys: [...state.keys] }));
}

describe("loadState", () => {
  test("nothing stored gives the new player's object in its own order; no flag changes", () => {
    for (const nothing of [undefined, null, false, 0, ""]) {
      const state = load(nothing);
      assert.deepEqual(Object.keys(state), [
        "keys",
        "favorites",
        "pending",
        "draws",
        "sound",
        "guideSeen",
        "wishHistory",
        "cardWishes",
        "drama",
        "packs",
        "baseLimited",
        "chests",
        "pity",
        "pitySR",
        "urPity",
        "currentPack",
        "market",
        "gifted",
        "pastLives",
        "nameOverrides",
        "freeUsed",
        "giftDay",
        "trophy",
        "level",
        "parked",
        "unseen",
      ]);
      assert.deepEqual(state.packs, { "base:1": 10 });
      // A new player's level has no cell colours until a card lights a cell.
      assert.deepEqual(state.level, { lv: 1, charge: 0 });
      assert.equal(storageFlags.hadStoredState, false);
      assert.equal(storageFlags.storageFailed, false);
    }
  });

  test("a state in repaired form comes back unchanged, in the table's field order, from either source", () => {
    for (const fromDatabase of [true, false]) {
      const state = load(rich(), fromDatabase);
      assert.deepEqual(Object.keys(state), tableOrder);
      assert.deepEqual(plain(state), rich());
      assert.equal(storageFlags.hadStoredState, true);
    }
  });

  test("a repaired state loaded again is unchanged (new player's order included)", () => {
    for (const stored of [rich(), defaultGameState(), { keys: ["1:1"], pity: 3 }, { level: { lv: 2, charge: 3 } }]) {
      const once = plain(load(stored, false));
      assert.deepEqual(plain(load(once, false)), once);
    }
  });

  const figure = () => `${famous}:30`;
  // [case, change to the rich state (undefined deletes a field), source is the current database, field, expected]
  const cases: [string, Record<string, unknown>, boolean, string, unknown][] = [
    [
      "keys: invalid, non-canonical and repeated entries go",
      { keys: ["5:12", "5:12", "007:3", "0:1", "7:1464", "8:100", 5] },
      true,
      "keys",
      ["5:12", "8:100"],
    ],
    ["keys: not a list gives none", { keys: "5:12" }, true, "keys", []],
    [
      "unseen: a seen level above the stored one reads as the stored one; unowned, repeated and odd cards go",
      { unseen: { level: 9, cards: ["12:7", "99:9", "12:7", 5, "4:0"] } },
      true,
      "unseen",
      { level: 7, cards: ["12:7", "4:0"] },
    ],
    [
      "unseen: an older save has seen its level and no card",
      { unseen: undefined },
      true,
      "unseen",
      { level: 7, cards: [] },
    ],
    [
      "unseen: a level below 1 reads as the stored one",
      { unseen: { level: 0, cards: [] } },
      false,
      "unseen",
      { level: 7, cards: [] },
    ],
    [
      "favorites: unowned keys, numbers and repeats go",
      { favorites: ["10:5", "99:9", 7, "10:5", "4:0"] },
      true,
      "favorites",
      ["10:5", "4:0"],
    ],
    [
      "cardWishes: unowned keys and ids out of range go",
      { cardWishes: { "11:6": 5, "99:1": 3, "4:0": 0, "10:5": 1000, "12:7": 2.5 } },
      true,
      "cardWishes",
      { "11:6": 5 },
    ],
    [
      "wishHistory: the last 99, bad ids as 0",
      { wishHistory: [...Array(120).fill(1), "3", -1, 1000, 7] },
      true,
      "wishHistory",
      [...Array(95).fill(1), 0, 0, 0, 7],
    ],
    [
      "wishHistory: missing is rebuilt from the last keys' wishes",
      { wishHistory: undefined },
      true,
      "wishHistory",
      [1, 1, 5, 0, standInCard(figure()).wishId],
    ],
    [
      "packs: unknown ids, bad counts and a famous pack of 3 go",
      { packs: { "base:1": 3, "moon:1": 4, "cn:2": 1, "cn:5": 0, "star:3": 1, "region:10": 2.5, "cn:10": 4 } },
      true,
      "packs",
      { "base:1": 3, "cn:10": 4 },
    ],
    [
      "packs: without baseLimited the basic count becomes 10 in place",
      { baseLimited: undefined, packs: { "cn:5": 1, "base:1": 2 } },
      true,
      "packs",
      { "cn:5": 1, "base:1": 10 },
    ],
    ["packs: with baseLimited and none stored stay empty", { packs: undefined }, true, "packs", {}],
    ["currentPack: with no packs it is the basic pack", { packs: undefined }, true, "currentPack", "base:1"],
    [
      "currentPack: one not held falls back to the first held",
      { currentPack: "region:3" },
      true,
      "currentPack",
      "base:1",
    ],
    [
      "market: five offers give none",
      { market: { offers: ["base:1", "cn:3", "cn:5", "region:10", "star:1"] } },
      true,
      "market",
      null,
    ],
    [
      "market: fields are cut and filtered",
      {
        market: {
          slot: "x".repeat(30),
          offers: ["base:1", "cn:3", "cn:5", "region:10", "star:1", "base:3"],
          claimed: [5, 5, 6, -1, "1", 0],
          goldClaimLevel: 3,
          baseAt: "1",
        },
      },
      true,
      "market",
      {
        slot: "x".repeat(24),
        offers: ["base:1", "cn:3", "cn:5", "region:10", "star:1", "base:3"],
        claimed: [5, 5, 0],
        goldClaimLevel: 3,
        baseAt: 0,
      },
    ],
    [
      "trophy: counters are limited and a record without n gets legacy counts",
      {
        trophy: {
          seen: { a: 19, b: 20, c: -1, longerthan12: 1 },
          market: 4,
          ads: "2",
          kinds: ["cn", "moon", 3],
          day: "2026-12-13T10:00",
        },
      },
      true,
      "trophy",
      {
        seen: { a: 19 },
        n: null,
        legacy: { market: 4, gifts: 0, ads: 0, streak: 0 },
        kinds: ["cn"],
        day: "2026-12-13T1",
      },
    ],
    ["trophy: not an object gives none", { trophy: "yes" }, true, "trophy", null],
    ["level: a charge of 10 resets the level", { level: { lv: 3, charge: 10 } }, true, "level", { lv: 1, charge: 0 }],
    ["level: no tints stored gives none", { level: { lv: 3, charge: 2 } }, true, "level", { lv: 3, charge: 2 }],
    [
      "level: tints are cut to the charge and clamped",
      { level: { lv: 3, charge: 2, tints: [9, -1, 4] } },
      true,
      "level",
      { lv: 3, charge: 2, tints: [4, 0] },
    ],
    [
      "level: tints that give no number count 0",
      { level: { lv: 3, charge: 3, tints: ["2", {}, 3.7] } },
      true,
      "level",
      { lv: 3, charge: 3, tints: [2, 0, 3] },
    ],
    [
      "freeUsed: texts shorter than 20 units, at most 20",
      { freeUsed: [...Array(25).fill("past"), "x".repeat(20), 3] },
      true,
      "freeUsed",
      Array(20).fill("past"),
    ],
    [
      "giftDay: a negative count is raised to 0 and the day cut",
      { giftDay: { day: "2026-12-13-extra", count: -3 } },
      true,
      "giftDay",
      { day: "2026-12-13-e", count: 0 },
    ],
    [
      "giftDay: a count that is not an integer gives none",
      { giftDay: { day: "d", count: 1.5 } },
      true,
      "giftDay",
      null,
    ],
    [
      "pastLives: unowned keys and non-texts go, texts are cut to 20",
      { pastLives: { "10:5": "名".repeat(25), "99:1": "x", "4:0": 3 } },
      true,
      "pastLives",
      { "10:5": "名".repeat(20) },
    ],
    [
      "gifted: owned keys in order, repeats kept",
      { gifted: ["12:7", "99:1", "12:7"] },
      true,
      "gifted",
      ["12:7", "12:7"],
    ],
    ["urPity: missing with a UR card not gifted is -1", { urPity: undefined }, true, "urPity", -1],
    ["urPity: missing with the only UR card gifted is 0", { urPity: undefined, gifted: ["4:0"] }, true, "urPity", 0],
    ["urPity: out of range is rebuilt", { urPity: 501 }, true, "urPity", -1],
    ["pity: missing on a state with cards is off", { pity: undefined }, true, "pity", { off: true, boost: 0 }],
    [
      "pity: missing on a state without cards is on",
      { pity: undefined, keys: [] },
      true,
      "pity",
      { off: false, boost: 0 },
    ],
    [
      "pity: a boost of 2 is capped at 0.8",
      { pity: { off: false, boost: 2 } },
      true,
      "pity",
      { off: false, boost: 0.8 },
    ],
    [
      "pitySR: a boost of 2 is capped at 0.5",
      { pitySR: { off: 0, boost: "2" } },
      true,
      "pitySR",
      { off: false, boost: 0.5 },
    ],
    [
      "pitySR: a boost that refuses conversion counts 0",
      { pitySR: { off: false, boost: { valueOf: 1, toString: 2 } } },
      true,
      "pitySR",
      { off: false, boost: 0 },
    ],
    [
      "draws, sound, guideSeen, chests: only exact values are kept",
      { draws: -1, sound: "yes", guideSeen: 1, chests: 1.5 },
      true,
      "draws",
      0,
    ],
    ["sound: anything but false is true", { sound: "yes" }, true, "sound", true],
    [
      "pending: five cards keep the first",
      { pending: { cards: ["13:2", "14:1", "15:1", "16:1", "17:1"], queue: [], wishId: 1, pack: "cn:5" } },
      true,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:5" },
    ],
    [
      "pending: a rest of 10 entries is dropped",
      {
        pending: {
          cards: ["13:2"],
          queue: [],
          wishId: 1,
          pack: "cn:10",
          rest: Array(10).fill({ key: "14:1", wishId: 0, queue: [], tier: 1 }),
        },
      },
      true,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:10" },
    ],
    [
      "pending: a rest tier outside 0..4 drops the rest",
      {
        pending: {
          cards: ["13:2"],
          queue: [],
          wishId: 1,
          pack: "cn:3",
          rest: [{ key: "14:1", wishId: 0, queue: [], tier: 5 }],
        },
      },
      true,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:3" },
    ],
    [
      "pending: an unknown pack becomes the basic pack",
      { pending: { cards: ["13:2"], queue: ["13:2"], wishId: 1, pack: "moon:1" } },
      true,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 1, pack: "base:1" },
    ],
    [
      "pending: an invalid card gives none",
      { pending: { cards: ["0:1"], queue: [], wishId: 1, pack: "cn:1" } },
      true,
      "pending",
      null,
    ],
    [
      "pending: a dull one-card draw from an older form is dropped",
      { drama: { queue: ["1:1"], need: 9 }, pending: { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:1" } },
      false,
      "pending",
      null,
    ],
    [
      "pending: the same draw from the current database stays",
      { drama: { queue: [], need: 9 }, pending: { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:1" } },
      true,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:1" },
    ],
    [
      "pending: an older draw gets an empty rest and a fresh wish",
      { wishHistory: [1], pending: { cards: ["13:2"], queue: [], wishId: 1, pack: "cn:1" } },
      false,
      "pending",
      { cards: ["13:2"], queue: [], wishId: 101, pack: "cn:1", rest: [] },
    ],
    [
      "parked: unknown packs and bad draws go",
      {
        parked: {
          "moon:1": { cards: ["13:2"] },
          "cn:3": { cards: [] },
          "cn:5": { cards: ["13:2"], queue: 4, wishId: 0, pack: "cn:5" },
        },
      },
      true,
      "parked",
      { "cn:5": { cards: ["13:2"], queue: [], wishId: 0, pack: "cn:5" } },
    ],
  ];
  for (const [name, change, fromDatabase, field, expected] of cases) {
    test(name, () => {
      const stored = rich();
      for (const [key, value] of Object.entries(change)) {
        if (value === undefined) delete stored[key];
        else stored[key] = value;
      }
      const state = plain(load(stored, fromDatabase));
      assert.deepEqual(state[field], expected);
      assert.deepEqual(Object.keys(state), tableOrder);
    });
  }

  test("a dull draw from an older form gives its queue and its historical card to the drama queue", () => {
    const first = figure();
    const second = `${[...famousByNumber.keys()][1]}:12`;
    const stored = {
      ...rich(),
      drama: { queue: [first], need: 10 },
      pending: { cards: [second], queue: [first, second], wishId: 0, pack: "base:1" },
    };
    const state = load(stored, false);
    assert.equal(state.pending, null);
    assert.deepEqual(state.drama?.queue, [first, second]);
  });

  test("parked draws keep the first 80", () => {
    const parked: Record<string, unknown> = {};
    for (let i = 0; i < 100; i++)
      parked[`cn:${[1, 3, 5, 10][i % 4]}:${i}`] = { cards: ["13:2"], queue: [], wishId: 0, pack: "cn:1" };
    const state = load({ ...rich(), parked });
    assert.deepEqual(Object.keys(state.parked), Object.keys(parked).slice(0, 80));
  });

  test('a member named "__proto__" stays an ordinary member and changes no prototype', () => {
    const stored = JSON.parse(
      '{"trophy":{"seen":{"__proto__":{"polluted":1},"a":1},"n":{"__proto__":3}},"packs":{"__proto__":{"base:1":5}},"pastLives":{"__proto__":"x"},"level":{"__proto__":{"lv":5,"charge":1}}}',
    );
    const state = load(stored);
    assert.deepEqual(state.trophy?.n, { ["__proto__"]: 3 });
    assert.equal(Object.getPrototypeOf(state.trophy?.n), Object.prototype);
    assert.deepEqual(Object.keys(state.trophy!.seen), ["a"]);
    assert.equal(({} as Record<string, unknown>).polluted, undefined);
    assert.deepEqual(state.level, { lv: 1, charge: 0 });
    assert.equal(Object.getPrototypeOf(state.packs), Object.prototype);
  });

  test("a read that throws gives the defaults and sets storageFailed", () => {
    const outcome = loadStateWithOutcome(() => JSON.parse("{not json"));
    assert.equal(outcome.failed, true);
    assert.equal(storageFlags.storageFailed, true);
    assert.deepEqual(plain(outcome.state), plain(defaultGameState()));
  });

  test("a value that is not an object is repaired like an empty one; only an object marks a returning player", () => {
    for (const value of [[1, 2], "text", 7, true]) {
      const state = load(value);
      assert.deepEqual(plain(state).packs, { "base:1": 10 });
      assert.equal(storageFlags.hadStoredState, false);
    }
  });
});

describe("fuzz: one field at a time", () => {
  // A small seeded generator keeps failures reproducible.
  let seed = 0x2545f491;
  const random = () => {
    seed = (Math.imul(seed ^ (seed >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) >>> 0;
    return seed / 4294967296;
  };
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
  const atoms = [
    null,
    true,
    false,
    0,
    -1,
    1,
    2.5,
    1e308,
    -0,
    2 ** 53 + 2,
    "",
    "1",
    "5:12",
    "007:3",
    "base:1",
    "star:3",
    "__proto__",
    "名".repeat(30),
  ];
  const names = [
    "__proto__",
    "constructor",
    "toString",
    "valueOf",
    "queue",
    "cards",
    "keys",
    "lv",
    "charge",
    "offers",
    "n",
    "seen",
    "off",
    "boost",
    "0",
    "base:1",
    "10:5",
  ];
  function value(depth: number): unknown {
    const r = random();
    if (depth > 3 || r < 0.45) return pick(atoms);
    if (r < 0.7) return Array.from({ length: Math.floor(random() * 7) }, () => value(depth + 1));
    const object: Record<string, unknown> = {};
    const count = Math.floor(random() * 6);
    for (let i = 0; i < count; i++)
      Object.defineProperty(object, pick(names), {
        value: value(depth + 1),
        enumerable: true,
        configurable: true,
        writable: true,
      });
    return object;
  }
  // Fields whose repair reads another field: changing the key leaves these free to change.
  const dependents: Record<string, string[]> = {
    keys: ["favorites", "cardWishes", "gifted", "pastLives", "nameOverrides", "wishHistory", "unseen"],
    level: ["unseen"],
    packs: ["currentPack"],
    baseLimited: ["packs", "currentPack"],
  };

  for (const field of tableOrder) {
    test(`${field}: random JSON never throws the whole state away and keeps every other field`, () => {
      const baseline = plain(load(rich()));
      for (let round = 0; round < 300; round++) {
        const stored = rich();
        // Through JSON, so the stored value is exactly what a parse would give.
        const text = JSON.stringify({ ...stored, [field]: value(0) });
        const outcome = loadStateWithOutcome(() => JSON.parse(text), true);
        assert.equal(outcome.failed, false, `round ${round}: ${text}`);
        const state = plain(outcome.state);
        assert.deepEqual(Object.keys(state), tableOrder);
        for (const other of tableOrder) {
          if (other === field || dependents[field]?.includes(other)) continue;
          assert.deepEqual(state[other], baseline[other], `round ${round}: ${other} changed: ${text}`);
        }
        assert.deepEqual(plain(load(state)), state, `round ${round}: not idempotent: ${text}`);
      }
    });
  }
});

describe("keys and packs", () => {
  test("isCardKey", () => {
    const table: [unknown, boolean][] = [
      ["1:0", true],
      ["007:3", true],
      ["100000000001:1463", true],
      ["100000000000:0", true],
      ["100000000002:0", false],
      ["0:1", false],
      ["1:1464", false],
      ["1:00001", false],
      ["1234567890123:1", false],
      [":1", false],
      ["1:", false],
      ["1:2:3", false],
      [" 1:2", false],
      [12, false],
      [null, false],
    ];
    for (const [value, expected] of table) assert.equal(isCardKey(value), expected, String(value));
    const excluded = 90189788103;
    assert.equal(isCardKey(`${excluded}:0`), false);
  });

  test("isPackKey", () => {
    const table: [unknown, boolean][] = [
      ["base:05", true],
      ["base:1:x", true],
      ["cn:10", true],
      ["star:1", true],
      ["base:2", false],
      ["base", false],
      ["base:", false],
      ["star:3", false],
      ["star:1:x", false],
      ["moon:1", false],
      [3, false],
    ];
    for (const [value, expected] of table) assert.equal(isPackKey(value), expected, String(value));
  });
});

describe("the live state", () => {
  test("cardWithOverrides shows a typed name, and an empty one keeps the card's own", async () => {
    const storage = new MemoryStorage();
    storage.setItem(progressSchemaKey, JSON.stringify({ ...rich(), nameOverrides: { "11:6": "小明", "10:5": "" } }));
    await openWindow(new IDBFactory(), storage, { finish: false });
    assert.equal(cardWithOverrides<ReturnType<typeof standInCard>>("11:6").name, "小明");
    assert.equal(cardWithOverrides<ReturnType<typeof standInCard>>("11:6").wishId, 5);
    assert.equal(cardWithOverrides<ReturnType<typeof standInCard>>("10:5").name, "P10");
    assert.equal(hasNameOverride("10:5"), true);
    assert.equal(hasNameOverride("4:0"), false);
    assert.equal(gameState.keys.includes("4:0"), true);
  });

  test("a stored state whose repair gives up is never overwritten by the defaults", async () => {
    const factory = new IDBFactory();
    await writeRaw(factory, databaseName, 2, [
      ["state", progressSchemaKey, { version: 2, revision: 3, keyCount: 1, raw: { draws: 40, drama: { need: 1 } } }],
      ["keyChunks", 0, encodeKeyWords(["9:9"])],
    ]);
    const before = await readDatabase(factory);
    const drama = repairServices.storyline;
    registerStorylineRepair({
      ...drama,
      normalizeStoryline: (saved) => {
        if (saved === undefined) return { queue: [] };
        throw new Error("drama record unreadable");
      },
    });
    try {
      const window = await openWindow(factory, new MemoryStorage());
      await settle(window);
      assert.equal(window.state.draws, 0);
      assert.equal(storageFlags.storageFailed, true);
      // The defaults are not the player's progress: no advice to export them.
      assert.equal(window.notice(), persistenceTexts.unread);
      assert.deepEqual(await readDatabase(factory), before);
    } finally {
      registerStorylineRepair(drama);
    }
  });

  test("the start-up lines keep the database's collection and wish map as they are", async () => {
    const factory = new IDBFactory();
    await writeRaw(factory, databaseName, 2, [
      ["state", progressSchemaKey, { version: 2, revision: 1, keyCount: 2, raw: rich() as never }],
    ]);
    // A head whose raw holds keys is refused: the read fails and the defaults load.
    const page = newSaveStore(factory, new MemoryStorage());
    await page.save.openLocalSave();
    const state = startGameState(page.save);
    assert.equal(state.keys.length, 0);
    assert.equal(page.notice(), persistenceTexts.unread);
  });
});
