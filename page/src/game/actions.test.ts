import assert from "node:assert/strict";
import { after, afterEach, before, beforeEach, describe, test } from "node:test";
import { startDrawState, viewNotices } from "../../test-support/drawState";
import { watchSaves } from "../../test-support/saveWatch";
import { scriptDraw, unscriptDraw } from "../../test-support/scriptedRandom";
import { generatedTierKeys } from "../../test-support/tierCards";
import { type DrawKeys, type DrawState, drawPack, drawStateAfter, drawStateOf, pendingCard } from "../draw/packDraw";
import type { StorylineState } from "../draw/storyline";
import { cardExpQueue, displayLevel, experienceAfter, trophyExpQueue } from "../levels/experience";
import { jsonClone } from "../lib/values";
import { cardFromKey } from "../people/card";
import type { CardKey } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { localSave } from "../state/persistence";
import { connectTrophyViews, observeTrophies, setTrophiesReady, trophyBannerQueue } from "../trophies/trophyCheck";
import { openChests } from "./chests";
import { drawPendingPack } from "./drawing";
import { claimGift, countShare } from "./gifts";
import { commitImport } from "./importing";
import { claimBasePacks, claimFamousPack, claimOffer, currentMarket } from "./market";
import { openBatchPack, openPendingPack } from "./opening";
import { switchPack } from "./packs";
import { toggleFavourite, toggleSound } from "./settings";
import { checkTrophies, startTrophyRecord } from "./trophies";
import { cardEntranceShown, leaveOpenedPack, levelUpAnnounced, takeUnseenCards, unannouncedLevelUp } from "./unseen";

/** What one action asked for: saves (the stored save replaced counts as one), trophy checks and banners shown. */
let saves = 0;
let checks = 0;
let bannersShown = 0;
let unwatchSaves: () => void;

before(() => {
  connectTrophyViews({
    showNextBanner: () => void bannersShown++,
    render: () => {},
    flyExperience: () => {},
  });
});

beforeEach(() => {
  scriptDraw([], 29);
  unwatchSaves = watchSaves(() => void saves++);
  observeTrophies({ checked: () => void checks++, counted: () => {} });
});

afterEach(() => {
  unwatchSaves();
  observeTrophies(null);
});
after(() => unscriptDraw());

/** A player at a level with these packs (the first current), the trophies started; the counters then start at 0. */
function player(packs: Record<string, number>, fields: Record<string, unknown> = {}): void {
  startDrawState({ keys: ["12:0"], draws: 4, packs, currentPack: Object.keys(packs)[0], baseLimited: true, ...fields });
  startTrophyRecord();
  setTrophiesReady(true);
  displayLevel.lv = gameState.level.lv;
  cardExpQueue.length = 0;
  trophyExpQueue.length = 0;
  trophyBannerQueue.length = 0;
  currentMarket(Date.now());
  saves = 0;
  checks = 0;
  bannersShown = 0;
  viewNotices.length = 0;
}

/** The stored save's replacement, counted as a save and never written in Node. */
function countReplacements(): () => void {
  const own = Object.getOwnPropertyDescriptor(localSave, "replaceSave");
  localSave.replaceSave = async () => void saves++;
  return () => {
    if (own) Object.defineProperty(localSave, "replaceSave", own);
    else delete (localSave as { replaceSave?: unknown }).replaceSave;
  };
}

describe("every action saves once and checks the trophies once", () => {
  // [action, set-up fields, the action, trophy checks, what the views are told]
  const cases: [string, Record<string, number>, () => unknown, number, string[]][] = [
    ["the pending draw", { "base:5": 2 }, () => drawPendingPack(), 1, ["home line", "level"]],
    [
      "a pack opening",
      { "base:5": 2 },
      () => {
        drawPendingPack();
        saves = 0;
        checks = 0;
        viewNotices.length = 0;
        return openPendingPack("single");
      },
      1,
      ["home line", "level"],
    ],
    ["a batch step (draw and opening)", { "base:1": 3 }, () => openBatchPack(), 1, ["home line", "level"]],
    ["two chests", { "base:1": 1 }, () => openChests(2), 1, ["packs (2 arriving)", "level"]],
    [
      "the free famous pack",
      { "base:1": 1 },
      () => claimFamousPack(gameState.market!),
      1,
      ["packs (0 arriving)", "market", "level"],
    ],
    [
      "the free basic packs",
      { "base:1": 1 },
      () => claimBasePacks(gameState.market!),
      1,
      ["packs (0 arriving)", "market", "level"],
    ],
    [
      "a shelf offer",
      { "base:1": 1 },
      () => claimOffer(gameState.market!, 0),
      1,
      ["packs (0 arriving)", "market", "level"],
    ],
    ["a gift", { "base:1": 1 }, () => claimGift(generatedTierKeys[1] as CardKey, 0), 1, ["home line", "level"]],
    ["a share", { "base:1": 1 }, () => countShare(), 1, ["level"]],
    ["a tray swap", { "base:1": 1, "rare:1": 1 }, () => switchPack("rare:1"), 1, ["level"]],
    ["a favourite", { "base:1": 1 }, () => toggleFavourite("12:0" as CardKey), 1, ["home line", "level"]],
    ["the sound switch", { "base:1": 1 }, () => toggleSound(), 1, ["home line", "level"]],
  ];
  for (const [name, packs, act, expectedChecks, told] of cases) {
    test(name, () => {
      player(packs, { chests: 2, level: { lv: 40, charge: 0 } });
      act();
      assert.equal(saves, 1, `${name}: saves`);
      assert.equal(checks, expectedChecks, `${name}: trophy checks`);
      assert.deepEqual(viewNotices, told, `${name}: what the views are told`);
    });
  }

  test("an import replaces the stored save once, and leaves the running state and its check to the next start", async () => {
    player({ "base:1": 1 });
    const before = jsonClone(gameState.packs);
    const restore = countReplacements();
    try {
      await commitImport({ data: gameState, prefs: {} });
    } finally {
      restore();
    }
    assert.deepEqual([saves, checks], [1, 0]);
    assert.deepEqual(gameState.packs, before);
  });

  test("a refused claim, gift or chest is no action: nothing saved, checked or told", () => {
    player({ "base:1": 1 }, { chests: 0, level: { lv: 5, charge: 0 } });
    const market = gameState.market!;
    claimBasePacks(market);
    saves = 0;
    checks = 0;
    viewNotices.length = 0;
    assert.equal(claimFamousPack(market), false, "locked below level 10");
    assert.equal(claimBasePacks(market), false, "waiting five minutes");
    assert.equal(claimOffer(market, 99), null);
    assert.deepEqual(openChests(3), []);
    assert.deepEqual(claimGift("12:0" as CardKey, 0), { claimed: false, why: "owned" });
    assert.deepEqual([saves, checks, viewNotices], [0, 0, []]);
  });

  test("a single opening holds its new banners for its reveal; a claim shows them at once", () => {
    // Fifty draws reach the first step of the opened-packs track at the next check.
    player({ "base:5": 2 }, { draws: 49 });
    drawPendingPack();
    bannersShown = 0;
    openPendingPack("single");
    assert.ok(trophyBannerQueue.length > 0, "a step was reached");
    assert.equal(bannersShown, 0, "held for the end of the reveal");
    player({ "base:1": 1 }, { draws: 49 });
    gameState.draws = 50;
    claimBasePacks(gameState.market!);
    assert.ok(bannersShown > 0);
  });
});

describe("a gift claim", () => {
  test("stores the card's cells before those of the trophy steps it reaches, in the order the awards fly", () => {
    player({ "base:1": 1 });
    // Steps the player had already reached are recorded first, so the claim's check finds only its own.
    checkTrophies(true);
    gameState.level = { lv: 40, charge: 0, tints: [] };
    trophyExpQueue.length = 0;
    const key = generatedTierKeys[2] as CardKey;
    const claim = claimGift(key, 0);
    assert.equal(claim.claimed, true);
    const tier = cardFromKey(key).tier;
    const cups = trophyExpQueue.map((tag) => tag.tier);
    assert.ok(cups.length > 0, "the first gift reaches a step of the gifts track");
    const start = { lv: 40, charge: 0, tints: [] };
    const cardFirst = experienceAfter(start, [tier, ...cups]).level;
    assert.notDeepEqual(cardFirst, experienceAfter(start, [...cups, tier]).level, "the two orders differ here");
    assert.deepEqual(gameState.level, cardFirst);
    assert.deepEqual(
      cardExpQueue.map((tag) => tag.tier),
      [tier],
    );
  });
});

describe("the draw reads its state as a value", () => {
  /** Freezes a value and everything in it, so that any write to it throws in strict code. */
  function deepFreeze<T>(value: T): T {
    if (value && typeof value === "object" && !Object.isFrozen(value)) {
      Object.freeze(value);
      for (const inner of Object.values(value)) deepFreeze(inner);
    }
    return value;
  }

  function frozenDrawState(keys: readonly CardKey[]): DrawState {
    const live = drawStateOf(gameState);
    const list = deepFreeze([...keys]);
    const drawKeys: DrawKeys = {
      length: list.length,
      includes: (key) => list.includes(key as CardKey),
      keyAt: (i) => list[i]!,
    };
    return deepFreeze({
      keys: drawKeys,
      wishHistory: [...live.wishHistory],
      drama: jsonClone(live.drama) as StorylineState,
      urPity: 120,
      pity: { off: false, boost: 0.4 },
      pitySR: { off: false, boost: 0.1 },
      draws: 7,
    });
  }

  test("drawing and collecting card by card from a frozen state changes nothing of it or of the game state", () => {
    player({ "base:10": 1 }, { level: { lv: 150, charge: 0 } });
    const stored = jsonClone({ ...gameState, keys: [...gameState.keys] });
    let from = frozenDrawState(["12:0", "99:5"]);
    const given = from;
    for (let i = 0; i < 10; i++) {
      const drawn = drawPack("base:10", from.drama, 150, from);
      from = drawStateAfter(from, drawn.person, drawn.queue, 150);
    }
    assert.equal(from.keys.length >= given.keys.length + 1, true, "each state after holds the cards drawn before it");
    assert.equal(given.keys.length, 2);
    assert.deepEqual(jsonClone({ ...gameState, keys: [...gameState.keys] }), stored);
  });

  test("the pre-drawn rest is what the opening collects, and drawing it left the state as it was", () => {
    player({ "base:10": 1 });
    const keysBefore = [...gameState.keys];
    const wishesBefore = jsonClone(gameState.wishHistory);
    drawPendingPack();
    const pending = gameState.pending!;
    assert.equal(pending.rest?.length, 9);
    assert.deepEqual([...gameState.keys], keysBefore, "the draw collected nothing");
    assert.deepEqual(gameState.wishHistory, wishesBefore);
    const first = pendingCard!;
    const opened = openPendingPack("single");
    assert.deepEqual(
      [opened.card, ...opened.others].map((card) => `${card.id}:${card.age}`),
      [`${first.id}:${first.age}`, ...pending.rest!.map((entry) => entry.key)],
    );
    assert.equal(cardFromKey(pending.rest![0]!.key).tier, pending.rest![0]!.tier);
  });
});

describe("what a closed window kept from the player", () => {
  /** A 5-card pack opened from one cell below the next level: the level rises, each card is unseen. */
  function openedPackAtLevelEdge(): string[] {
    player({ "base:5": 2 }, { level: { lv: 4, charge: 9, tints: [] } });
    drawPendingPack();
    const opened = openPendingPack("single");
    saves = 0;
    return [opened.card, ...opened.others].map((card) => `${card.id}:${card.age}`);
  }

  test("a pack's cards are unseen until each entrance is shown or the player leaves them; told once", () => {
    const keys = openedPackAtLevelEdge();
    assert.deepEqual(gameState.unseen.cards, keys, "the whole pack, in order, stored with the opening");
    cardEntranceShown(keys[0] as CardKey);
    cardEntranceShown(keys[0] as CardKey);
    cardEntranceShown("12:0" as CardKey);
    assert.deepEqual(gameState.unseen.cards, keys.slice(1));
    assert.equal(saves, 1, "only a card struck off is saved");
    assert.deepEqual(takeUnseenCards(), keys.slice(1));
    assert.deepEqual([takeUnseenCards(), gameState.unseen.cards, saves], [[], [], 2], "handed over once, and saved");
    openedPackAtLevelEdge();
    leaveOpenedPack();
    leaveOpenedPack();
    assert.deepEqual([gameState.unseen.cards, saves], [[], 1]);
  });

  test("a level-up is unannounced from the level seen until the dialog shows the stored level", () => {
    openedPackAtLevelEdge();
    const stored = gameState.level.lv;
    assert.ok(stored >= 5);
    assert.equal(unannouncedLevelUp(), 4);
    // A dialog that showed part of the rise (mid-flight) leaves the rest unannounced.
    levelUpAnnounced(5);
    assert.equal(unannouncedLevelUp(), stored > 5 ? 5 : null);
    // Beyond the stored level counts as the stored level.
    levelUpAnnounced(stored + 3);
    assert.deepEqual([gameState.unseen.level, unannouncedLevelUp()], [stored, null]);
    const saved = saves;
    levelUpAnnounced(stored);
    levelUpAnnounced(2);
    assert.deepEqual([gameState.unseen.level, saves], [stored, saved], "an older or the same level: no save");
  });

  test("a batch step lists only its own card: the earlier one was shown before it", () => {
    player({ "base:1": 3 });
    openBatchPack();
    const second = openBatchPack()!;
    assert.deepEqual(gameState.unseen.cards, [`${second.card.id}:${second.card.age}`]);
  });
});
