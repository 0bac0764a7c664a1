import assert from "node:assert/strict";
import { beforeEach, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { scriptDraw, unscriptDraw } from "../../test-support/scriptedRandom";
import { cardKeyOf } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { famousByTier } from "./famousIndex";
import {
  applyCardToLevel,
  applyPity,
  applyUrPity,
  lastResortUrNumber,
  levelSnapshot,
  randomUnownedUr,
  updatePity,
} from "./pity";

beforeEach(() => {
  startDrawState();
});

describe("applyPity", () => {
  test("moves each boost's share of the total out of N, R first", () => {
    gameState.pity = { off: false, boost: 0.2 };
    gameState.pitySR = { off: false, boost: 0.02 };
    // 28907.38 in decimals: the exact double of 40000 − 10084.2 − 1008.42.
    assert.deepEqual(applyPity([40000, 10000, 400, 20, 1]), [28907.379999999997, 20084.2, 1408.42, 20, 1]);
  });

  test("at both caps N runs out before SR gets its share", () => {
    gameState.pity = { off: false, boost: 0.8 };
    gameState.pitySR = { off: false, boost: 0.5 };
    assert.deepEqual(applyPity([1000, 500, 100, 10, 1]), [0, 1500, 100, 10, 1]);
  });

  test("returns the very input when N weighs nothing or no boost is on", () => {
    gameState.pity = { off: false, boost: 0.4 };
    const rare = [0, 500, 100, 10, 1];
    assert.equal(applyPity(rare), rare);
    gameState.pity = { off: true, boost: 0 };
    gameState.pitySR = { off: false, boost: 0 };
    const base = [1000, 500, 100, 10, 1];
    assert.deepEqual(applyPity(base), base);
  });
});

describe("applyUrPity", () => {
  const cases: [string, readonly number[], number, number, readonly number[] | "same"][] = [
    ["gold pack at 100", [0, 0, 0, 1, 0], 100, 100, [0, 0, 0, 0.8, 0.2]],
    [
      "base weights at 100",
      [1000, 500, 100, 10, 1],
      100,
      100,
      [799.8757763975156, 399.9378881987578, 79.98757763975155, 7.998757763975155, 323.2],
    ],
    ["a full count leaves only UR", [1000, 500, 100, 10, 1], 500, 120, [0, 0, 0, 0, 1611]],
    ["level 99 ignores the counter", [1000, 500, 100, 10, 1], 300, 99, "same"],
    ["a counter of 0 moves nothing", [1000, 500, 100, 10, 1], 0, 150, "same"],
    ["a switched-off counter moves nothing", [1000, 500, 100, 10, 1], -1, 150, "same"],
    ["only UR weighs", [0, 0, 0, 0, 1], 200, 150, "same"],
  ];
  for (const [name, weights, count, level, expected] of cases) {
    test(name, () => {
      gameState.urPity = count;
      const result = applyUrPity(weights, level);
      if (expected === "same") assert.equal(result, weights, "the input itself tells the caller nothing moved");
      else {
        assert.notEqual(result, weights);
        assert.deepEqual(result, expected);
      }
    });
  }
});

describe("level snapshots", () => {
  test("an SR at 99 with 9 cells reaches level 100, and the next card counts toward UR pity", () => {
    gameState.level = { lv: 99, charge: 9 };
    gameState.urPity = 0;
    const snapshot = levelSnapshot();
    applyCardToLevel(gameState, snapshot, 2);
    assert.deepEqual(snapshot, { lv: 100, charge: 3 });
    assert.equal(gameState.urPity, 0, "the level before the card's own experience decides");
    applyCardToLevel(gameState, snapshot, 0);
    assert.equal(gameState.urPity, 1);
    assert.deepEqual(gameState.level, { lv: 99, charge: 9 }, "the stored level is not touched");
  });

  test("the counter stops at 500 and a UR switches it off for good, even below 100", () => {
    gameState.level = { lv: 100, charge: 0 };
    gameState.urPity = 495;
    const snapshot = levelSnapshot();
    for (let i = 0; i < 10; i++) applyCardToLevel(gameState, snapshot, 0);
    assert.equal(gameState.urPity, 500);
    const low = { lv: 3, charge: 0 };
    applyCardToLevel(gameState, low, 4);
    assert.equal(gameState.urPity, -1);
    assert.deepEqual(low, { lv: 4, charge: 6 });
    applyCardToLevel(gameState, { lv: 200, charge: 0 }, 0);
    assert.equal(gameState.urPity, -1);
  });
});

describe("updatePity", () => {
  test("the first pack never raises a boost; later packs without the tier do, up to the cap", () => {
    const n = [{ tier: 0 }];
    gameState.draws = 1;
    updatePity(gameState, n);
    assert.deepEqual(
      [gameState.pity, gameState.pitySR],
      [
        { off: false, boost: 0 },
        { off: false, boost: 0 },
      ],
    );
    for (let draws = 2; draws <= 6; draws++) {
      gameState.draws = draws;
      updatePity(gameState, n);
    }
    assert.deepEqual(gameState.pity, { off: false, boost: 0.8 });
    assert.equal(gameState.pitySR.boost, 0.1);
  });

  test("an R switches off the R pity only; an SR or better switches off both for good", () => {
    gameState.draws = 3;
    updatePity(gameState, [{ tier: 0 }, { tier: 1 }]);
    assert.deepEqual(gameState.pity, { off: true, boost: 0 });
    assert.deepEqual(gameState.pitySR, { off: false, boost: 0.02 });
    updatePity(gameState, [{ tier: 3 }]);
    assert.deepEqual(gameState.pitySR, { off: true, boost: 0 });
    updatePity(gameState, [{ tier: 0 }]);
    assert.deepEqual([gameState.pity.off, gameState.pitySR.off], [true, true]);
  });
});

describe("randomUnownedUr", () => {
  test("gives an unowned famous UR of the groups, else the special UR card when every one is owned", () => {
    scriptDraw([0.25]);
    try {
      const card = randomUnownedUr(new Set(), [5]);
      assert.equal(card.tier, 4);
      assert.ok(card.historical);
      // Every UR interval's every month owned: the walk finds nothing and the fixed card answers.
      const everything = { has: (key: string) => key !== `${lastResortUrNumber}:288` };
      const last = randomUnownedUr(everything, null);
      assert.equal(cardKeyOf(last), `${lastResortUrNumber}:288`);
      assert.equal(last.tier, 4);
      assert.ok(famousByTier()[4]!.length > 0);
    } finally {
      unscriptDraw();
    }
  });

  test("a card the predicate refuses is still the answer when no other is found", () => {
    scriptDraw();
    try {
      const card = randomUnownedUr(new Set(), null, () => false);
      assert.equal(card.tier, 4);
      assert.ok(card.historical, "the first unowned UR met, not the fixed card");
    } finally {
      unscriptDraw();
    }
  });
});
