import assert from "node:assert/strict";
import { afterEach, beforeEach, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { watchSaves } from "../../test-support/saveWatch";
import { scriptedSource } from "../../test-support/scriptedRandom";
import { observeSounds } from "../audio/recipes";
import { packCatalogue } from "../draw/catalogue";
import { claimBasePacks, claimFamousPack, claimOffer, currentMarket } from "../game/market";
import type { GameState, MarketRecord } from "../state/gameState";
import { observeTrophies } from "../trophies/trophyCheck";
import {
  drawMarketOffers,
  formatMarketClock,
  freeBaseWait,
  goldClaimThreshold,
  isGoldLocked,
  marketSlotKey,
  nextSlotStart,
  openClaimCount,
  readGoldClaimLevel,
} from "./rules";

// A quarter hour of UTC time starts at 1.8e12 ms (slot 2,000,000).
const slotStart = 1_800_000_000_000;

// Uniform draws that land on each shelf of the 30/12/6/2 weights.
const onShelf = { normal: 0.1, blue: 0.65, purple: 0.85, gold: 0.97 };

/** Records the saves, sounds and trophy counts a market action asks for. */
let calls: string[];
let unwatchSaves: () => void;

beforeEach(() => {
  calls = [];
  unwatchSaves = watchSaves(() => void calls.push("save"));
  observeSounds((name) => void calls.push("sound:" + name));
  observeTrophies({ checked: () => {}, counted: (counter) => void calls.push("trophy:" + counter) });
});

afterEach(() => {
  unwatchSaves();
  observeSounds(null);
  observeTrophies(null);
});

function playerAt(lv: number, market?: Partial<MarketRecord>): GameState {
  const state = startDrawState();
  state.level = { lv, charge: 0, tints: [] };
  if (market) state.market = { slot: "", offers: [], claimed: [], goldClaimLevel: 0, baseAt: 0, ...market };
  return state;
}

test("slot keys: quarter hours of UTC time since the epoch", () => {
  const cases: [number, string, number][] = [
    [0, "15m#0", 900_000],
    [899_999, "15m#0", 900_000],
    [900_000, "15m#1", 1_800_000],
    [slotStart - 1, "15m#1999999", slotStart],
    [slotStart, "15m#2000000", slotStart + 900_000],
    [-1, "15m#-1", 0],
  ];
  for (const [ms, key, next] of cases) {
    assert.equal(marketSlotKey(ms), key, String(ms));
    assert.equal(nextSlotStart(ms), next, String(ms));
  }
});

describe("drawing a shelf", () => {
  test("each shelf gives its packs with the shelf's card counts", () => {
    startDrawState();
    // [shelf draw, pack draw, coin] → the key
    const cases: [number[], string][] = [
      [[onShelf.normal, 0, 0.49], "africa:3"],
      [[onShelf.normal, 0, 0.5], "africa:5"],
      [[onShelf.blue, 0], "rare:3"],
      [[onShelf.purple, 0], "past:1"],
      [[onShelf.purple, 3 / 8], "mega:10"],
      [[onShelf.gold, 0], "gold:1"],
      [[onShelf.gold, 0.99], "goldFamous:1"],
    ];
    for (const [script, key] of cases) {
      const offers = drawMarketOffers(scriptedSource(script));
      assert.equal(offers[0], key, script.join(" "));
    }
  });

  test("six different packs, unless the two-pack gold shelf comes up three times", () => {
    startDrawState();
    const gold = drawMarketOffers(
      scriptedSource([onShelf.gold, 0, onShelf.gold, 0, onShelf.gold, 0, onShelf.normal, 0, 0, onShelf.normal, 0, 0]),
    );
    assert.deepEqual(gold.slice(0, 3), ["gold:1", "goldFamous:1", "gold:1"]);
    assert.deepEqual(gold.slice(3, 5), ["africa:3", "asia:3"], "a shelf skips the packs already offered");
    for (let seed = 1; seed <= 200; seed++) {
      const offers = drawMarketOffers(scriptedSource([], seed));
      const ids = offers.map((key) => key.split(":")[0]!);
      assert.equal(offers.length, 6);
      if (!offers.some((key) => key.startsWith("gold"))) assert.equal(new Set(ids).size, 6, offers.join(" "));
      for (const id of ids) assert.ok(packCatalogue.get(id)?.shelf, `${id} stands on a shelf`);
    }
  });
});

describe("the market record", () => {
  test("a new player's first read draws a shelf and saves; the same slot reads it unchanged", () => {
    const state = playerAt(1);
    assert.equal(state.market, null);
    const market = currentMarket(slotStart + 5);
    assert.equal(market.slot, "15m#2000000");
    assert.equal(market.offers.length, 6);
    assert.deepEqual(calls, ["save"]);
    const offers = [...market.offers];
    assert.deepEqual(currentMarket(slotStart + 899_999).offers, offers);
    assert.deepEqual(calls, ["save"], "no second draw within the slot");
  });

  test("a new slot, or a shelf that is not whole, is drawn anew; the famous threshold and the basic wait carry over", () => {
    const cases: [string, Partial<MarketRecord>][] = [
      ["the next slot", { slot: "15m#1999999" }],
      ["a slot from a clock set back", { slot: "15m#2000001" }],
      ["five offers", { slot: "15m#2000000", offers: ["cn:3", "cn:5", "jp:3", "rare:3", "mega:10"] }],
    ];
    for (const [name, fields] of cases) {
      calls = [];
      const state = playerAt(1, {
        offers: ["cn:3", "cn:5", "jp:3", "rare:3", "mega:10", "gold:1"],
        claimed: [0, 2],
        goldClaimLevel: 20,
        baseAt: slotStart - 1_000,
        ...fields,
      });
      const market = currentMarket(slotStart + 10);
      assert.equal(market, state.market, name);
      assert.equal(market.slot, "15m#2000000", name);
      assert.equal(market.offers.length, 6, name);
      assert.deepEqual(market.claimed, [], name);
      assert.equal(market.goldClaimLevel, 20, name);
      assert.equal(market.baseAt, slotStart - 1_000, name);
      assert.deepEqual(calls, ["save"], name);
    }
  });

  test("the famous threshold of a stored record, older records included", () => {
    const cases: [Record<string, unknown>, number][] = [
      [{ goldClaimLevel: 20 }, 20],
      [{ goldClaimLevel: 0, goldClaims: 3 }, 0],
      [{ goldClaims: 2 }, 20],
      [{ goldClaimLevel: -10, goldClaims: 1 }, 10],
      [{ goldClaimLevel: 1.5 }, 0],
      [{ goldClaimLevel: "30" }, 0],
      [{ goldClaims: Number.MAX_SAFE_INTEGER }, 0],
      [{}, 0],
    ];
    for (const [stored, level] of cases) assert.equal(readGoldClaimLevel(stored), level, JSON.stringify(stored));
    // The loader reads stored records by this rule.
    const offers = ["cn:3", "cn:5", "jp:3", "rare:3", "mega:10", "gold:1"];
    assert.equal(startDrawState({ market: { slot: "15m#1", offers, goldClaims: 2 } }).market?.goldClaimLevel, 20);
    const huge = startDrawState({ market: { slot: "15m#1", offers, goldClaims: 2 ** 52 } });
    assert.equal(huge.market?.goldClaimLevel, 0, "an older count past exact arithmetic is no count");
  });
});

describe("the free famous pack", () => {
  test("opens at each tenth stored level above the last claim", () => {
    // [stored level, goldClaimLevel, locked, threshold]
    const cases: [number, number, boolean, number][] = [
      [1, 0, true, 10],
      [9, 0, true, 10],
      [10, 0, false, 10],
      [19, 10, true, 20],
      [20, 10, false, 20],
      [35, 3, false, 10],
      [100, 90, false, 100],
    ];
    for (const [lv, claimLevel, locked, threshold] of cases) {
      const market = playerAt(lv, { goldClaimLevel: claimLevel }).market!;
      assert.equal(isGoldLocked(market), locked, `level ${lv} after ${claimLevel}`);
      assert.equal(goldClaimThreshold(market), threshold, `level ${lv} after ${claimLevel}`);
    }
  });

  test("at stored level 35 with no claim yet, three claims in a row, then it waits for 40", () => {
    const state = playerAt(35);
    const market = currentMarket(slotStart);
    calls = [];
    const results = [1, 2, 3, 4].map(() => claimFamousPack(market));
    assert.deepEqual(results, [true, true, true, false]);
    assert.equal(market.goldClaimLevel, 30);
    assert.equal(goldClaimThreshold(market), 40);
    assert.equal(state.packs["goldFamous:1"], 3);
    // The claim's sound is the view's; the action counts the trophy and saves once.
    const one = ["trophy:market", "save"];
    assert.deepEqual(calls, [...one, ...one, ...one]);
  });
});

describe("the free basic packs", () => {
  test("five packs a claim, again from five minutes after it", () => {
    const state = playerAt(1);
    const market = currentMarket(slotStart);
    const owned = state.packs["base:1"] ?? 0;
    const t = slotStart + 1_000;
    assert.equal(claimBasePacks(market, t), true);
    assert.equal(state.packs["base:1"], owned + 5);
    assert.equal(freeBaseWait(market, t), 300_000);
    assert.equal(claimBasePacks(market, t + 299_999), false);
    assert.equal(freeBaseWait(market, t + 299_999), 1);
    assert.equal(claimBasePacks(market, t + 300_000), true);
    assert.equal(state.packs["base:1"], owned + 10);
  });

  test("a claim stamped in the future keeps them waiting until five minutes after it", () => {
    const market = playerAt(1, { baseAt: slotStart + 3_600_000 }).market!;
    assert.equal(freeBaseWait(market, slotStart), 3_900_000);
    assert.equal(claimBasePacks(market, slotStart), false);
  });
});

describe("shelf claims", () => {
  test("each offer once, whatever packs it gives; past and namesake are remembered once", () => {
    const state = playerAt(1);
    const market = currentMarket(slotStart);
    market.offers = ["past:1", "past:1", "namesake:1", "cn:5", "mega:10", "cn:5"];
    calls = [];
    assert.equal(claimOffer(market, 0), "past:1");
    assert.equal(claimOffer(market, 0), null, "a second claim of one offer");
    assert.equal(claimOffer(market, 1), "past:1");
    assert.equal(claimOffer(market, 4), "mega:10");
    assert.equal(claimOffer(market, 3), "cn:5");
    assert.equal(claimOffer(market, 5), "cn:5");
    assert.deepEqual(market.claimed, [0, 1, 4, 3, 5]);
    assert.deepEqual(state.freeUsed, ["past"]);
    assert.deepEqual(
      { past: state.packs["past:1"], mega: state.packs["mega:10"], cn: state.packs["cn:5"] },
      { past: 2, mega: 1, cn: 2 },
    );
    assert.equal(calls.filter((call) => call === "trophy:market").length, 5, "one trophy step per claim");
    for (const k of [-1, 6, 1.5, Number.NaN]) assert.equal(claimOffer(market, k), null, String(k));
    assert.equal(claimOffer(market, 2), "namesake:1");
    assert.deepEqual(state.freeUsed, ["past", "namesake"]);
  });
});

describe("open claims on the badge", () => {
  test("count the famous pack, the basic packs and the shelf offers not yet claimed", () => {
    // [stored level, record fields, count]
    const cases: [number, Partial<MarketRecord>, number][] = [
      [1, {}, 7],
      [10, {}, 8],
      [10, { goldClaimLevel: 10 }, 7],
      [1, { baseAt: slotStart - 299_999 }, 6],
      [1, { baseAt: slotStart - 300_000 }, 7],
      [1, { claimed: [0, 5, 2] }, 4],
      [1, { claimed: [0, 1, 2, 3, 4, 5], baseAt: slotStart }, 0],
      // A stored list may repeat an index: each offer still counts once.
      [1, { claimed: [1, 1, 1, 1, 1, 1, 1, 1] }, 6],
    ];
    for (const [lv, fields, count] of cases) {
      playerAt(lv, { slot: "15m#2000000", offers: ["cn:3", "cn:5", "jp:3", "rare:3", "mega:10", "gold:1"], ...fields });
      assert.equal(openClaimCount(currentMarket(slotStart), slotStart), count, `level ${lv} ${JSON.stringify(fields)}`);
    }
  });
});

test("clock times are hours, minutes and seconds of two digits", () => {
  const cases: [number, string][] = [
    [0, "00:00:00"],
    [59, "00:00:59"],
    [899, "00:14:59"],
    [900, "00:15:00"],
    [3_900, "01:05:00"],
    [30 * 3600 + 61, "30:01:01"],
    [-5, "00:00:00"],
  ];
  for (const [seconds, text] of cases) assert.equal(formatMarketClock(seconds), text, String(seconds));
});
