import assert from "node:assert/strict";
import { after, afterEach, beforeEach, describe, type TestContext, test } from "node:test";
import { startDrawState, viewNotices } from "../../../test-support/drawState";
import { ElementStandIn } from "../../../test-support/elementStandIn";
import { ManualClock } from "../../../test-support/packArtDoubles";
import { watchSaves } from "../../../test-support/saveWatch";
import { scriptDraw, unscriptDraw } from "../../../test-support/scriptedRandom";
import { connectTearStandIns } from "../../../test-support/tearStandIns";
import { generatedTierKeys } from "../../../test-support/tierCards";
import { openedPackSize, remainingCards } from "../../card/views/stage";
import { pendingCard, typedName } from "../../draw/packDraw";
import { drawPendingPack } from "../../game/drawing";
import { cardExpQueue } from "../../levels/experience";
import type { CardRecord } from "../../people/types";
import { openingBusy, resetInterfaceState, setOpeningBusy } from "../../shell/uiState";
import { cardKeyOf } from "../../state/cardKey";
import { gameState, type TrophyState } from "../../state/gameState";
import { normaliseTrophyState, recordPackTrophies, updateStreak } from "../../trophies/trophyState";
import { commitOpening, connectOpening, openDelayPending, openPack, recoverOpening } from "./opening";
import { setTearDrag, setTearEnvironment, setTearProgress, tearDrag, tearProgress } from "./tear";

let saves = 0;
let unwatchSaves: () => void;
/** What the commit asked of the batch loop and the home line. */
let asked: string[] = [];

beforeEach(() => {
  scriptDraw([], 23);
  resetInterfaceState();
  saves = 0;
  asked = [];
  cardExpQueue.length = 0;
  unwatchSaves = watchSaves(() => void saves++);
  connectOpening({
    stopBatch: () => void asked.push("stop batch"),
    stopBatchTracker: () => void asked.push("stop tracker"),
    presentBatchCard: () => void asked.push("batch card"),
  });
});
afterEach(() => unwatchSaves());
after(() => unscriptDraw());

/** A player with these packs, the first of them current, its trophy record started, and its cards drawn and stored. */
function withPendingPack(packs: Record<string, number>, current = Object.keys(packs)[0]!): void {
  startDrawState({ keys: ["12:0"], draws: 4, packs, currentPack: current, baseLimited: true });
  gameState.trophy = normaliseTrophyState(gameState.trophy);
  drawPendingPack();
  saves = 0;
  viewNotices.length = 0;
}

/** The trophy record after counting one opened pack of these tiers on `record` (the streak's day first). */
function afterPack(record: TrophyState, packKey: string, tiers: readonly number[]): TrophyState {
  const expected = structuredClone(record);
  updateStreak(expected);
  recordPackTrophies(
    expected,
    packKey,
    tiers.map((tier) => ({ tier })),
  );
  return expected;
}

describe("committing an opened pack", () => {
  test("a 5-card draw: its five stored keys join the collection in order, with one save", () => {
    withPendingPack({ "base:1": 2, "base:5": 2 }, "base:5");
    const draw = gameState.pending!;
    const stored = [draw.cards[0]!, ...draw.rest!.map((entry) => entry.key)];
    const tiers = [pendingCard!.tier, ...draw.rest!.map((entry) => entry.tier)];
    const before = gameState.keys.length;
    const trophies = afterPack(gameState.trophy!, "base:5", tiers);
    const shown = commitOpening(false);
    assert.equal(cardKeyOf(shown), stored[0]);
    assert.deepEqual([...gameState.keys].slice(before), stored, "+5 keys, first card first");
    assert.deepEqual(
      remainingCards.map((card) => cardKeyOf(card)),
      stored.slice(1),
    );
    assert.equal(openedPackSize, 5);
    assert.equal(gameState.draws, 5);
    assert.deepEqual(gameState.packs, { "base:1": 2, "base:5": 1 });
    assert.equal(gameState.currentPack, "base:5");
    assert.equal(gameState.pending, null);
    assert.equal(saves, 1, "one save for the whole commit");
    assert.deepEqual(
      cardExpQueue.map((tag) => [tag.tier, tag.from]),
      tiers.map((tier) => [tier, "pack"]),
      "every card's experience awarded, in order, each waiting for its flight",
    );
    assert.deepEqual(gameState.trophy, trophies, "the pack and its five cards counted for the trophies");
    assert.deepEqual(asked, []);
    assert.deepEqual(viewNotices, ["home line", "level"], "the home line and the chest badge are told once");
    assert.ok(pendingCard, "the open delay, not the commit, clears the pending card");
  });

  test("the trophies count the pack by all its cards, the first one included", () => {
    // [label, the tiers of the pack's cards, first card first]: each pack turns on one card's tier.
    const cases: [string, number[]][] = [
      ["only the first card is above N (not a dry pack)", [1, 0, 0, 0, 0]],
      ["only the last card is above N", [0, 0, 0, 0, 1]],
      ["the first and the last are SR (two SR or better)", [2, 0, 0, 0, 2]],
      ["all N (a dry pack)", [0, 0, 0, 0, 0]],
    ];
    for (const [label, tiers] of cases) {
      const [first, ...rest] = tiers.map((tier) => generatedTierKeys[tier]!);
      startDrawState({
        keys: [],
        packs: { "base:5": 1 },
        currentPack: "base:5",
        baseLimited: true,
        trophy: { seen: {}, n: { hot: 2, dry: 1 }, kinds: [], day: "" },
        pending: {
          cards: [first],
          queue: [],
          wishId: 0,
          pack: "base:5",
          rest: rest.map((key, i) => ({ key, tier: tiers[i + 1], wishId: 0, queue: [] })),
        },
      });
      const expected = afterPack(gameState.trophy!, "base:5", tiers);
      commitOpening(false);
      assert.deepEqual(gameState.trophy, expected, label);
    }
  });

  test("in a batch the experience goes straight to the stored level, without flights", () => {
    withPendingPack({ "base:1": 3 });
    const cells = gameState.level.tints?.length ?? 0;
    commitOpening(true);
    assert.deepEqual(cardExpQueue, []);
    assert.ok((gameState.level.tints?.length ?? 0) > cells || gameState.level.lv > 1);
  });

  const lastPackCases: [string, Record<string, number>, string, Record<string, number>][] = [
    ["basic packs come first", { "base:5": 1, "base:3": 2, "base:1": 4 }, "base:1", { "base:3": 2, "base:1": 4 }],
    ["else the first owned kind", { "base:5": 1, "base:3": 2 }, "base:3", { "base:3": 2 }],
    ["else the empty basic pack", { "base:5": 1 }, "base:1", {}],
  ];
  for (const [label, packs, current, left] of lastPackCases) {
    test(`the last pack of a kind goes and another becomes current: ${label}`, () => {
      withPendingPack(packs, "base:5");
      commitOpening(false);
      assert.deepEqual(gameState.packs, left);
      assert.equal(gameState.currentPack, current);
    });
  }

  test("a stored draw without its pre-drawn rest still yields the whole pack", () => {
    startDrawState({
      keys: [],
      packs: { "base:3": 1 },
      currentPack: "base:3",
      baseLimited: true,
      pending: { cards: ["12:0"], queue: [], wishId: 0, pack: "base:3" },
    });
    commitOpening(false);
    assert.equal(gameState.keys.length, 3);
    assert.equal(gameState.keys[0], "12:0");
    assert.equal(remainingCards.length, 2);
  });

  const namedCases: [string, "pastLives" | "nameOverrides", boolean][] = [
    ["past", "pastLives", false],
    ["namesake", "nameOverrides", true],
  ];
  for (const [pack, field, renamed] of namedCases) {
    test(`a ${pack} pack keeps the typed name with its card`, () => {
      startDrawState({
        keys: [],
        packs: { [`${pack}:1`]: 1 },
        currentPack: `${pack}:1`,
        baseLimited: true,
        pending: { cards: ["12:0"], queue: [], wishId: 0, pack: `${pack}:1`, name: "Alice", rest: [] },
      });
      const shown = commitOpening(false);
      assert.equal(gameState[field]["12:0"], "Alice");
      assert.equal(shown.name === "Alice", renamed);
      assert.equal(typedName, "");
    });
  }
});

describe("opening and recovering", () => {
  let clock: ManualClock;
  let stage: ElementStandIn;
  let pouch: ElementStandIn;

  beforeEach(() => {
    clock = new ManualClock();
    stage = new ElementStandIn();
    pouch = new ElementStandIn(200, 280);
    connectTearStandIns(clock, { pouch, stage });
  });

  test("nothing is opened without a torn seal, a pending card, an owned pack, or while busy", () => {
    const cases: [string, () => void][] = [
      ["sealed", () => setTearProgress(0.99)],
      ["busy", () => setOpeningBusy(true)],
      [
        "not owned",
        () => {
          gameState.packs = {};
        },
      ],
    ];
    for (const [label, arrange] of cases) {
      withPendingPack({ "base:1": 2 });
      resetInterfaceState();
      setTearProgress(1);
      arrange();
      openPack();
      assert.equal(gameState.draws, 4, label);
      assert.ok(gameState.pending, label);
    }
    startDrawState({ packs: { "base:1": 2 }, baseLimited: true });
    setTearProgress(1);
    openPack();
    assert.equal(gameState.draws, 0, "no pending card");
  });

  test("the fly-off runs and the card waits for the open delay; the state is committed at once", () => {
    withPendingPack({ "base:1": 2 });
    setTearProgress(1);
    openPack();
    assert.equal(gameState.draws, 5);
    assert.equal(gameState.pending, null);
    assert.ok(openingBusy);
    assert.ok(stage.classes.has("opening"));
    assert.equal(pouch.getAttribute("aria-busy"), "true");
    assert.ok(openDelayPending());
  });

  for (const [motion, delay] of [
    [false, 470],
    [true, 45],
  ] as const) {
    test(`the card comes up ${delay} ms after the tear completes${motion ? " under reduced motion" : ""}`, (t: TestContext) => {
      // Node has no card view: its failure shows when the delay has ended, and the pack is idle again.
      const warn = t.mock.method(console, "warn", () => {});
      setTearEnvironment({ reducedMotion: () => motion }, false);
      withPendingPack({ "base:1": 2 });
      setTearProgress(1);
      openPack();
      clock.advance(delay - 1);
      assert.ok(openDelayPending() && openingBusy);
      clock.advance(1);
      assert.equal(openDelayPending(), false);
      assert.equal(openingBusy, false);
      assert.equal(pendingCard, null);
      assert.equal(stage.classes.has("opening"), false);
      assert.equal(warn.mock.calls[0]?.arguments[0], "Card presentation interrupted");
    });
  }

  test("recovery during the open delay leaves the committed pack alone and no stale card pending", () => {
    withPendingPack({ "base:1": 2 });
    setTearProgress(1);
    openPack();
    setTearDrag({ id: 3, x: 0, y: 0, start: 0, control: pouch.asElement, active: true, travel: 144 });
    const committed = JSON.stringify(gameState);
    recoverOpening();
    assert.equal(JSON.stringify(gameState), committed, "the game state is untouched");
    assert.equal(openingBusy, false);
    assert.equal(tearDrag, null);
    assert.equal(tearProgress, 0);
    assert.equal(stage.classes.has("opening"), false);
    assert.equal(pouch.getAttribute("aria-busy"), null);
    assert.equal(openDelayPending(), false);
    assert.equal(pendingCard, null, "the opened card is no longer waiting behind the pack");
    // The next tap draws a fresh card for the next pack.
    drawPendingPack();
    const next: CardRecord | null = pendingCard;
    clock.advance(1000);
    assert.ok(next);
    assert.equal(pendingCard, next, "no late end of the delay clears it");
  });
});
