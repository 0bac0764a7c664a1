import assert from "node:assert/strict";
import { after, beforeEach, describe, type TestContext, test } from "node:test";
import { startDrawState } from "../../../test-support/drawState";
import { ElementStandIn } from "../../../test-support/elementStandIn";
import { ManualClock } from "../../../test-support/packArtDoubles";
import { scriptDraw, unscriptDraw } from "../../../test-support/scriptedRandom";
import { connectTearStandIns } from "../../../test-support/tearStandIns";
import { replaceChance } from "../../draw/chance";
import { pendingCard, setPendingCard } from "../../draw/packDraw";
import type { CardRecord } from "../../people/types";
import { openingBusy, resetInterfaceState } from "../../shell/uiState";
import { gameState } from "../../state/gameState";
import { connectOpening } from "./opening";
import {
  onPouchPointerDown,
  onPouchPointerEnd,
  onPouchPointerMove,
  resetTearState,
  setTearProgress,
  tapOpenPack,
  tearAt,
  tearDrag,
  tearFrame,
  tearMoved,
  tearProgress,
  tearTravel,
} from "./tear";

let clock: ManualClock;
let wrap: ElementStandIn;
let pouch: ElementStandIn;
let reduced = false;

function connect(pouchWidth = 200): void {
  clock = new ManualClock();
  clock.time = 1000;
  wrap = new ElementStandIn();
  pouch = new ElementStandIn(pouchWidth, 280);
  connectTearStandIns(clock, { packWrap: wrap, pouch, reducedMotion: () => reduced });
}

beforeEach(() => {
  scriptDraw([], 31);
  resetInterfaceState();
  resetTearState();
  reduced = false;
  connect();
  startDrawState({ keys: ["12:0"], draws: 2, packs: { "base:1": 3 }, baseLimited: true });
  connectOpening({
    stopBatch: () => {},
    stopBatchTracker: () => {},
    presentBatchCard: () => {},
  });
});

/** Makes the commit fail part-way: the trophy record, read after the draw is counted, throws. */
function breakCommit(): void {
  Object.defineProperty(gameState, "trophy", {
    configurable: true,
    get() {
      throw new Error("trophy record gone");
    },
  });
}
after(() => unscriptDraw());

function pointer(type: string, x: number, y: number): PointerEvent {
  return {
    type,
    pointerId: 7,
    clientX: x,
    clientY: y,
    button: 0,
    isPrimary: true,
    detail: 0,
    currentTarget: pouch,
  } as unknown as PointerEvent;
}

/** Press at (100, 100), move through `moves`, release at the last point. */
function gesture(moves: readonly [number, number][], end = "pointerup"): void {
  onPouchPointerDown(pointer("pointerdown", 100, 100));
  for (const [x, y] of moves) onPouchPointerMove(pointer("pointermove", x, y));
  const [x, y] = moves.at(-1) ?? [100, 100];
  onPouchPointerEnd(pointer(end, x, y));
}

/** Runs frames 16 ms apart until none is pending or `limit` ms have passed. */
function runFrames(limit = 2000): void {
  const end = clock.time + limit;
  while (clock.frames.size > 0 && clock.time < end) clock.frame();
}

describe("tear travel and progress", () => {
  test("the drag a full tear takes follows the pouch width, within 92..170 px", () => {
    for (const [width, travel] of [
      [100, 92],
      [200, 144],
      [300, 170],
      [240, 170],
      [1000, 170],
    ] as const) {
      assert.equal(tearTravel(width), travel, `width ${width}`);
    }
    const drag = { start: 0, travel: 144, x: 100 };
    assert.equal(tearAt(drag, 100 + 140), 0.9722222222222222);
    assert.equal(tearAt(drag, 100 + 141), 1, "complete 3 px before the full travel");
    assert.equal(tearAt(drag, 40), 0);
    assert.equal(tearAt({ ...drag, start: 0.5 }, 100 - 36), 0.25, "a caught tear can be pulled back");
  });

  test("setTearProgress writes the pack's classes and variables in fixed formats", () => {
    const cases: [number, number, string, string, boolean][] = [
      // progress, pending tier, --tear, --shine, torn
      [0, 0, "0.000%", "0.000", false],
      [1 / 3, 0, "33.333%", "0.720", true],
      [0.3125, 2, "31.250%", "1.000", true],
      [0.2, 4, "20.000%", "0.640", true],
      [1.7, 1, "100.000%", "0.720", true],
      [-0.4, 3, "0.000%", "0.000", false],
    ];
    for (const [p, tier, tear, shine, torn] of cases) {
      setPendingCard({ tier } as CardRecord);
      setTearProgress(p);
      assert.equal(wrap.style.getPropertyValue("--tear"), tear, `tear at ${p}`);
      assert.equal(wrap.style.getPropertyValue("--shine"), shine, `shine at ${p}, tier ${tier}`);
      assert.equal(wrap.dataset.tier, String(tier));
      assert.equal(wrap.classes.has("torn"), torn);
    }
    setPendingCard(null);
  });
});

describe("the drag", () => {
  test("a sideways move of 6 px draws and stores the card before the seal moves", () => {
    onPouchPointerDown(pointer("pointerdown", 100, 100));
    onPouchPointerMove(pointer("pointermove", 105, 100));
    assert.equal(gameState.pending, null, "5 px: not yet");
    onPouchPointerMove(pointer("pointermove", 106, 100));
    assert.ok(gameState.pending && pendingCard, "the card is stored");
    assert.equal(tearProgress, 0, "the seal has not moved yet");
    onPouchPointerEnd(pointer("pointerup", 106, 100));
    runFrames();
    assert.equal(tearProgress, 0, "released at once: the seal springs back");
    assert.ok(gameState.pending, "the stored card stays");
  });

  const neverActivating: [string, [number, number][]][] = [
    ["leftward from a sealed pack", [[80, 100]]],
    ["mostly vertical", [[106, 111]]],
  ];
  for (const [label, moves] of neverActivating) {
    test(`a move ${label} never starts a tear`, () => {
      onPouchPointerDown(pointer("pointerdown", 100, 100));
      for (const [x, y] of moves) onPouchPointerMove(pointer("pointermove", x, y));
      assert.equal(tearDrag?.active, false);
      assert.equal(gameState.pending, null);
    });
  }

  test("a burst of moves writes the progress once, on the next frame, the newest move winning", () => {
    onPouchPointerDown(pointer("pointerdown", 100, 100));
    for (let x = 110; x <= 172; x += 2) onPouchPointerMove(pointer("pointermove", x, 100));
    assert.equal(tearProgress, 0);
    assert.equal(clock.frames.size, 1, "one pending frame");
    clock.frame();
    assert.equal(tearProgress, 0.5);
    assert.equal(tearFrame, 0);
  });

  test("released at 60 % the seal springs back to 0 within 0.56 s; under reduced motion at once", () => {
    for (const motion of [false, true]) {
      reduced = motion;
      resetTearState();
      const start = clock.time;
      gesture([
        [110, 100],
        [100 + 0.6 * 144, 100],
      ]);
      if (!motion) {
        assert.ok(tearProgress > 0.59, "held where it was let go");
        runFrames();
        assert.ok(clock.time - start <= 560 + 16, "back within 0.56 s");
      }
      assert.equal(tearProgress, 0);
      assert.equal(tearMoved, true);
    }
  });

  test("tearing to the end opens the pack at once", () => {
    gesture([
      [110, 100],
      [100 + 141, 100],
    ]);
    assert.equal(gameState.draws, 3);
    assert.equal(gameState.pending, null);
    assert.ok(openingBusy);
  });

  test("a vertical wobble of 8 px is still a tap; 12 px changes nothing and refuses the click", () => {
    gesture([[100, 108]]);
    assert.ok(openingBusy, "8 px: the auto tear runs");
    assert.ok(gameState.pending);

    resetInterfaceState();
    resetTearState();
    startDrawState({ keys: ["12:0"], draws: 2, packs: { "base:1": 3 }, baseLimited: true });
    gesture([[100, 112]]);
    assert.equal(openingBusy, false);
    assert.equal(tearProgress, 0);
    assert.equal(gameState.pending, null);
    tapOpenPack({ detail: 1 });
    assert.equal(openingBusy, false, "the pointer click after a moved press is refused");
    tapOpenPack({ detail: 0 });
    assert.ok(openingBusy, "a keyboard activation is not");
  });

  test("a pouch without packs, another screen or a busy opening refuse the press and the tap", () => {
    gameState.packs = {};
    onPouchPointerDown(pointer("pointerdown", 100, 100));
    tapOpenPack({ detail: 1 });
    assert.equal(tearDrag, null);
    assert.equal(openingBusy, false);
    assert.equal(gameState.pending, null);
  });
});

describe("the auto tear", () => {
  const timings: [string, boolean, number, number][] = [
    ["from sealed", false, 0, 760],
    ["from half torn", false, 0.5, 380],
    ["under reduced motion", true, 0, 240],
  ];
  for (const [label, motion, from, ms] of timings) {
    test(`takes ${ms} ms ${label}, then opens`, () => {
      reduced = motion;
      setTearProgress(from);
      tapOpenPack({ detail: 0 });
      assert.ok(openingBusy);
      const t0 = clock.time;
      clock.frame(t0 + ms - 8);
      assert.ok(tearProgress < 1);
      assert.equal(gameState.draws, 2);
      clock.frame(t0 + ms);
      assert.equal(tearProgress, 1);
      assert.equal(gameState.draws, 3, "opened");
    });
  }

  test("an error in a frame recovers to an idle, sealed pack", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    breakCommit();
    tapOpenPack({ detail: 0 });
    runFrames();
    assert.equal(warn.mock.calls[0]?.arguments[0], "Pack animation interrupted");
    assert.equal(openingBusy, false);
    assert.equal(tearProgress, 0);
  });
});

describe("errors during a drag", () => {
  test("a failing draw at activation leaves an idle pack, not a stuck one", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    replaceChance({
      ordinary: () => {
        throw new Error("source gone");
      },
    });
    try {
      onPouchPointerDown(pointer("pointerdown", 100, 100));
      onPouchPointerMove(pointer("pointermove", 120, 100));
    } finally {
      scriptDraw([], 31);
    }
    assert.equal(warn.mock.calls[0]?.arguments[0], "Pack animation interrupted");
    assert.equal(tearDrag, null);
    assert.equal(openingBusy, false);
    assert.equal(pouch.captured.size, 0, "the pointer is let go");
  });

  test("a failing commit when the drag completes clears the busy flag", (t: TestContext) => {
    const warn = t.mock.method(console, "warn", () => {});
    breakCommit();
    gesture([
      [110, 100],
      [260, 100],
    ]);
    assert.equal(warn.mock.calls[0]?.arguments[0], "Pack animation interrupted");
    assert.equal(openingBusy, false, "the pack can be tried again without a reload");
    assert.equal(tearProgress, 0);
    assert.equal(tearDrag, null);
  });
});
