import assert from "node:assert/strict";
import { after, afterEach, beforeEach, describe, type TestContext, test } from "node:test";
import { startDrawState } from "../../../test-support/drawState";
import { ManualClock } from "../../../test-support/packArtDoubles";
import { scriptDraw, unscriptDraw } from "../../../test-support/scriptedRandom";
import { connectTearStandIns } from "../../../test-support/tearStandIns";
import type { CardView } from "../../card/cardText";
import { replaceChance } from "../../draw/chance";
import { pendingCard } from "../../draw/packDraw";
import {
  batchActive,
  currentScreen,
  openingBusy,
  reservedPacks,
  resetInterfaceState,
  setChestsCollectingFlag,
  setCurrentScreen,
  setOpeningBusy,
  setShownCard,
} from "../../shell/uiState";
import { cardKeyOf } from "../../state/cardKey";
import { gameState } from "../../state/gameState";
import {
  awaitBatchSounds,
  batchAllowed,
  batchStepPending,
  batchTracker,
  batchVisualDone,
  type CardTracker,
  connectBatch,
  longestSoundWait,
  onBatchVisibility,
  presentBatchCard,
  quickRevealHold,
  soundWaitSlack,
  startBatch,
  stopBatch,
  stopBatchTracker,
  updateBatchButton,
} from "./batch";
import { connectOpening, openDelay, recoverOpening } from "./opening";
import { resetTearState } from "./tear";
import { connectTray } from "./tray";

/** An audio context as the tracker sees it: its state, its clock, and "statechange" listeners. */
class ContextStandIn {
  state: AudioContextState = "running";
  currentTime = 10;
  listeners = new Set<() => void>();
  addEventListener(_type: string, listener: () => void): void {
    this.listeners.add(listener);
  }
  removeEventListener(_type: string, listener: () => void): void {
    this.listeners.delete(listener);
  }
  change(state: AudioContextState): void {
    this.state = state;
    for (const listener of [...this.listeners]) listener();
  }
}

/** An audio source that records its stop and ends when the test says so. */
class SourceStandIn {
  stopped = 0;
  private ended: () => void = () => {};
  readonly finished = new Promise<void>((resolve) => {
    this.ended = resolve;
  });
  stop(): void {
    this.stopped++;
  }
  end(): void {
    this.ended();
  }
}

interface Shown {
  key: string;
  tracker: CardTracker;
  /** The batch was still running when the card was rendered (its controls taken away). */
  running: boolean;
}

let clock: ManualClock;
let visible = true;
let dialog = false;
let shown: Shown[] = [];
let button: { shown: boolean; enabled: boolean } = { shown: false, enabled: true };
let restored = 0;
let resets = 0;
/** What the stand-in card view does with a card's sound; null plays none (sound off). */
let sound: { context: ContextStandIn; seconds: number } | null = null;
let sources: SourceStandIn[] = [];
/** Throws while rendering the card with this index (0 = the first). */
let failAt = -1;
let lastShown: CardView | null = null;

/** The card view's batch presentation as the page does it for N, R and SR: its sound, then a quick visual end. */
function showCardStandIn(card: CardView, tracker: CardTracker): void {
  if (shown.length === failAt) throw new Error("card view failed");
  shown.push({ key: cardKeyOf(card), tracker, running: batchActive });
  lastShown = card;
  setShownCard(card, "batch");
  setCurrentScreen("result");
  if (sound) {
    const source = new SourceStandIn();
    sources.push(source);
    tracker.sources.push(source as unknown as AudioScheduledSourceNode);
    tracker.end = sound.context.currentTime + sound.seconds;
    tracker.context = sound.context as unknown as BaseAudioContext;
    tracker.finished = source.finished;
  }
  awaitBatchSounds(tracker);
  batchVisualDone(tracker, true);
}

function connect(): void {
  clock = new ManualClock();
  clock.time = 1000;
  connectTearStandIns(clock);
  connectBatch(
    { setTimer: clock.setTimer, clearTimer: clock.clearTimer, pageVisible: () => visible, dialogShown: () => dialog },
    {
      showCard: showCardStandIn,
      shownCard: () => lastShown,
      resetReveal: () => void resets++,
      setButton: (shownNow, enabled) => {
        button = { shown: shownNow, enabled };
      },
      restoreControls: () => void restored++,
    },
  );
}

/** A level-20 player with `basic` basic packs, the basic pack current. */
function player(basic: number, more: Record<string, number> = {}): void {
  startDrawState({
    keys: ["12:0"],
    draws: 9,
    packs: { "base:1": basic, ...more },
    currentPack: "base:1",
    baseLimited: true,
  });
  gameState.level.lv = 20;
}

beforeEach(() => {
  scriptDraw([], 41);
  resetInterfaceState();
  resetTearState();
  reservedPacks.clear();
  visible = true;
  dialog = false;
  shown = [];
  restored = 0;
  resets = 0;
  sound = null;
  sources = [];
  failAt = -1;
  lastShown = null;
  connect();
  // The loop's own functions, as the pack opening connects them on the page.
  connectOpening({ stopBatch, stopBatchTracker, presentBatchCard });
  connectTray({ updateBatchButton });
  player(3);
});
afterEach(() => {
  replaceChance(null);
});
after(() => unscriptDraw());

/** Runs the first pack's auto tear frame by frame and its open delay: the first card is shown. */
function tearFirstPack(): void {
  startBatch();
  for (let i = 0; i < 200 && clock.frames.size > 0; i++) clock.frame();
  // The last frame opened the pack: the card comes at the end of the open delay.
  clock.advance(openDelay);
}

/** Lets the promise callbacks of ended sounds run. */
const settle = () => new Promise<void>((resolve) => setImmediate(resolve));

describe("when the batch is offered", () => {
  const cases: [string, () => void, boolean][] = [
    ["level 20 with basic packs", () => {}, true],
    [
      "level 19",
      () => {
        gameState.level.lv = 19;
      },
      false,
    ],
    ["other kinds owned too, the basic pack current", () => player(3, { "rare:1": 1 }), true],
    [
      "another pack current",
      () => {
        player(3, { "rare:1": 1 });
        gameState.currentPack = "rare:1";
      },
      false,
    ],
    ["every basic pack still flying from a chest", () => reservedPacks.set("base:1", 3), false],
    ["one basic pack landed of three", () => reservedPacks.set("base:1", 2), true],
  ];
  for (const [label, arrange, allowed] of cases) {
    test(`${label}: ${allowed ? "shown" : "hidden"}`, () => {
      arrange();
      assert.equal(batchAllowed(), allowed);
      updateBatchButton();
      assert.deepEqual(button, { shown: allowed, enabled: true });
    });
  }

  const refusals: [string, () => void][] = [
    ["an opening runs", () => setOpeningBusy(true)],
    [
      "a dialog is open",
      () => {
        dialog = true;
      },
    ],
    ["another screen is shown", () => setCurrentScreen("binder")],
    ["chest packs fly", () => setChestsCollectingFlag(true)],
    [
      "level 19",
      () => {
        gameState.level.lv = 19;
      },
    ],
  ];
  for (const [label, arrange] of refusals) {
    test(`the button does nothing while ${label}`, () => {
      arrange();
      startBatch();
      assert.equal(batchActive, false);
      assert.equal(gameState.pending, null, "nothing drawn");
      assert.equal(clock.frames.size, 0, "nothing tears");
    });
  }
});

describe("the run", () => {
  test("with sound off: the first pack is torn, then each card stays 520 ms, and the last ends the batch", () => {
    const before = gameState.keys.length;
    startBatch();
    assert.equal(batchActive, true);
    assert.deepEqual(button, { shown: true, enabled: false });
    assert.ok(pendingCard, "the first card is drawn before the seal moves");
    tearFirstPack();
    assert.equal(shown.length, 1, "the first card after the tear and the open delay");
    assert.equal(gameState.packs["base:1"], 2);
    clock.advance(quickRevealHold - 1);
    assert.equal(shown.length, 1);
    clock.advance(1);
    assert.equal(shown.length, 2, "the second pack follows 520 ms after the quick reveal");
    clock.advance(quickRevealHold);
    assert.equal(shown.length, 3);
    assert.equal(batchActive, false, "no basic pack left");
    assert.deepEqual(
      shown.map((each) => each.running),
      [true, true, false],
      "the last card is rendered with its controls",
    );
    assert.equal(gameState.packs["base:1"], undefined);
    assert.equal(gameState.draws, 12);
    assert.deepEqual(
      [...gameState.keys].slice(before),
      shown.map((each) => each.key),
      "each card committed once",
    );
    assert.deepEqual(button, { shown: false, enabled: true });
    clock.advance(5000);
    assert.equal(shown.length, 3, "the last card's tracker drives nothing");
    assert.equal(batchStepPending(), false);
  });

  test("with sound on, the card stays until its sound ends, not 520 ms", async () => {
    sound = { context: new ContextStandIn(), seconds: 2.6 };
    tearFirstPack();
    clock.advance(2000);
    assert.equal(shown.length, 1, "still waiting for the sound");
    sources[0]!.end();
    await settle();
    assert.equal(shown.length, 2, "the next pack at once when the sound has ended");
    assert.equal(sound.context.listeners.size, 1, "only the new card's context listener is left");
  });

  test("a stalled audio backend (its clock frozen, no end ever) is left after the sound's time and the slack", () => {
    sound = { context: new ContextStandIn(), seconds: 2.6 };
    tearFirstPack();
    const warn = [] as unknown[];
    const warnBefore = console.warn;
    console.warn = (...args: unknown[]) => void warn.push(args[0]);
    try {
      clock.advance(2600 + soundWaitSlack - 1);
      assert.equal(shown.length, 1);
      clock.advance(1);
      assert.equal(shown.length, 2, "the wall clock moves the batch on");
      clock.advance(2600 + soundWaitSlack);
      assert.equal(shown.length, 3);
      assert.equal(batchActive, false);
    } finally {
      console.warn = warnBefore;
    }
    assert.deepEqual(warn, ["Batch sound wait given up", "Batch sound wait given up"]);
    assert.equal(sound.context.listeners.size, 0);
  });

  test("a sound scheduled far ahead is waited for at most the longest sound and the slack", () => {
    sound = { context: new ContextStandIn(), seconds: 600 };
    tearFirstPack();
    const warnBefore = console.warn;
    console.warn = () => {};
    try {
      clock.advance(longestSoundWait + soundWaitSlack);
    } finally {
      console.warn = warnBefore;
    }
    assert.equal(shown.length, 2);
  });

  test("a context suspended while the page is visible no longer holds the card: 520 ms after its visual end", () => {
    const context = new ContextStandIn();
    sound = { context, seconds: 2.6 };
    tearFirstPack();
    clock.advance(100);
    context.change("suspended");
    assert.equal(context.listeners.size, 0);
    clock.advance(quickRevealHold - 1);
    assert.equal(shown.length, 1);
    clock.advance(1);
    assert.equal(shown.length, 2);
  });

  test("a context not running when the card is shown is not waited for", () => {
    const context = new ContextStandIn();
    context.state = "suspended";
    sound = { context, seconds: 2.6 };
    tearFirstPack();
    clock.advance(quickRevealHold);
    assert.equal(shown.length, 2);
  });

  test("callbacks of a replaced card's tracker do nothing", async () => {
    sound = { context: new ContextStandIn(), seconds: 2.6 };
    tearFirstPack();
    const first = shown[0]!.tracker;
    sources[0]!.end();
    await settle();
    assert.equal(shown.length, 2);
    assert.notEqual(batchTracker, first);
    batchVisualDone(first, true);
    awaitBatchSounds(first);
    assert.equal(batchStepPending(), false);
    assert.equal(first.waiting, false);
    clock.advance(quickRevealHold);
    assert.equal(shown.length, 2, "the second card still waits for its own sound");
  });
});

describe("the hidden page", () => {
  for (const withSound of [false, true]) {
    test(`pauses the batch${withSound ? " and stops the card's sounds" : ""}; shown again, the card replays and the run goes on`, async () => {
      if (withSound) sound = { context: new ContextStandIn(), seconds: 2.6 };
      tearFirstPack();
      const card = shown[0]!.key;
      visible = false;
      onBatchVisibility(true);
      assert.equal(batchActive, true, "paused, not ended");
      assert.equal(batchTracker, null);
      assert.equal(resets, 1, "the reveal is cancelled");
      if (withSound) {
        assert.equal(sources[0]!.stopped, 1);
        assert.equal(sound!.context.listeners.size, 0);
      }
      clock.advance(60_000);
      assert.equal(shown.length, 1, "no pack opened while hidden");
      assert.equal(gameState.packs["base:1"], 2);
      visible = true;
      onBatchVisibility(false);
      assert.deepEqual(
        shown.map((each) => each.key),
        [card, card],
        "the same card again",
      );
      if (withSound) {
        sources[1]!.end();
        await settle();
      } else clock.advance(quickRevealHold);
      assert.equal(shown.length, 3);
      assert.equal(gameState.packs["base:1"], 1);
    });
  }

  test("a card shown while hidden (the open delay ran out hidden) waits until the page is shown", () => {
    startBatch();
    for (let i = 0; i < 200 && clock.frames.size > 0; i++) clock.frame();
    visible = false;
    clock.advance(60_000);
    assert.equal(shown.length, 1);
    assert.equal(batchStepPending(), false);
    visible = true;
    onBatchVisibility(false);
    clock.advance(quickRevealHold);
    assert.equal(shown.length, 3);
  });
});

describe("ending", () => {
  test("a card view that fails mid-batch ends it: controls back, each card committed once, the rest kept", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    const before = gameState.keys.length;
    failAt = 1;
    tearFirstPack();
    clock.advance(quickRevealHold);
    assert.equal(warn.mock.calls[0]?.arguments[0], "Batch draw interrupted");
    assert.equal(batchActive, false);
    assert.equal(restored, 1);
    assert.deepEqual(button, { shown: true, enabled: true });
    assert.equal(openingBusy, false);
    assert.equal(gameState.keys.length - before, 2, "the second card was committed and stays");
    assert.equal(gameState.pending, null);
    assert.equal(pendingCard, null, "a committed card is not opened again");
    assert.equal(gameState.packs["base:1"], 1, "the third pack is still owned");
    clock.advance(60_000);
    assert.equal(gameState.keys.length - before, 2);
  });

  test("a draw that fails mid-batch ends it and leaves the stored draw, if any, as the pending card", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    const before = gameState.keys.length;
    tearFirstPack();
    replaceChance({
      ordinary: () => {
        throw new Error("source gone");
      },
    });
    clock.advance(quickRevealHold);
    assert.equal(warn.mock.calls[0]?.arguments[0], "Batch draw interrupted");
    assert.equal(batchActive, false);
    assert.equal(gameState.keys.length - before, 1);
    assert.equal(gameState.packs["base:1"], 2);
    assert.equal(pendingCard === null, gameState.pending === null, "the pending card is the stored draw");
  });

  test("a changed current pack ends the batch quietly", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    player(3, { "rare:1": 1 });
    tearFirstPack();
    gameState.currentPack = "rare:1";
    clock.advance(quickRevealHold);
    assert.equal(batchActive, false);
    assert.equal(shown.length, 1);
    assert.equal(warn.mock.calls.length, 0);
    assert.equal(restored, 1);
  });

  test("the opening's recovery ends the batch first", () => {
    tearFirstPack();
    assert.equal(currentScreen, "result");
    recoverOpening();
    assert.equal(batchActive, false);
    clock.advance(60_000);
    assert.equal(shown.length, 1);
  });
});
