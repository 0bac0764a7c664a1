import assert from "node:assert/strict";
import { before, beforeEach, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { installNoticeDocument } from "../../test-support/noticeDocument";
import { generatedTierKeys } from "../../test-support/tierCards";
import { pendingCard } from "../draw/packDraw";
import { redrawFirstPack } from "../game/drawing";
import { shownLevelMoved } from "../game/session";
import { checkTrophies, countTrophyEvent, firstTrophyCheck, startTrophyRecord } from "../game/trophies";
import { textPatterns } from "../i18n/patterns";
import { translate } from "../i18n/translate";
import { displayLevel, trophyAwards, trophyExpQueue } from "../levels/experience";
import { formatLocalDate } from "../shell/format";
import { gameState } from "../state/gameState";
import { trophySummaryMessage } from "../state/trophySummary";
import type { SummaryHolder } from "./collectionStats";
import { cupSvg } from "./cups";
import { trophyNeeds } from "./needs";
import {
  connectTrophyViews,
  setTrophiesReady,
  trophiesReady,
  trophyBannerQueue,
  useSummaryHolder,
} from "./trophyCheck";
import { forgetTrophyFaults } from "./trophyFaults";
import { isFirstTrophyRun, normaliseTrophyState, recordPackTrophies, trophyCounter, updateStreak } from "./trophyState";
import {
  computeTrophyProgress,
  stepCup,
  stepThreshold,
  type TrophyInputs,
  totalTrack,
  trophyEventNames,
  trophyTracks,
} from "./trophyTracks";
import { catchUpTrophyStats, type StatsScheduler } from "./views/trophies";
import { trophyCountMarkup, trophyListMarkup, trophyScreenOrder } from "./views/trophyScreen";

let holder: SummaryHolder;
let renders = 0;
let flights = 0;

/** A new player's state with the trophies started (every effect recorded). */
function startPlayer(stored?: unknown): void {
  startDrawState(stored);
  gameState.trophy = normaliseTrophyState(gameState.trophy);
  holder = { cachedTrophySummary: undefined };
  useSummaryHolder(holder);
  trophyBannerQueue.length = 0;
  trophyExpQueue.length = 0;
  trophyAwards.levelRise = false;
  displayLevel.lv = gameState.level.lv;
  setTrophiesReady(true);
}

/** Distinct ordinary card keys. */
function ownCards(count: number): void {
  for (let i = 0; i < count; i++) gameState.keys.push(`${1000 + i * 7919}:${i % 240}`);
}

const seen = (id: string) => gameState.trophy!.seen[id] ?? 0;
const track = (id: string) => trophyTracks.find((t) => t.id === id)!;

before(() => {
  startDrawState();
  // The start-up connects the game's actions; the opened pack is not part of these tests.
  trophyNeeds.connect({
    startTrophyRecord,
    firstTrophyCheck,
    redrawFirstPack,
    shownLevelMoved,
    packCardsLeft: () => false,
  });
  connectTrophyViews({
    showNextBanner: () => {},
    render: () => void renders++,
    flyExperience: () => void flights++,
  });
});

describe("the track table", () => {
  test("47 tracks and 214 steps, 204 of them outside the two retired tracks, thresholds rising", () => {
    assert.equal(trophyTracks.length, 47);
    assert.equal(new Set(trophyTracks.map((t) => t.id)).size, 47);
    const steps = (list: typeof trophyTracks) => list.reduce((n, t) => n + t.steps.length, 0);
    assert.equal(steps(trophyTracks), 214);
    assert.equal(steps(trophyTracks.filter((t) => !t.retired)), 204);
    assert.deepEqual(
      trophyTracks.filter((t) => t.retired).map((t) => t.id),
      ["refresh", "ads"],
    );
    assert.equal(totalTrack.id, "total");
    for (const t of trophyTracks) {
      for (let i = 1; i < t.steps.length; i++) assert.ok(stepThreshold(t, i) > stepThreshold(t, i - 1), t.id);
      for (const [, cup] of t.steps) assert.ok(cup >= 0 && cup <= 4, t.id);
    }
    assert.equal(stepCup(track("ur"), 0), 2);
    assert.equal(stepCup(track("ur"), -1), -1);
  });

  test("every goal text is one the number patterns read, with its threshold, and reads in English", () => {
    for (const t of trophyTracks) {
      for (const [threshold] of t.steps) {
        const goal = t.goal(threshold);
        const match = textPatterns.map(([key, re]) => [key, re.exec(goal)] as const).find(([, m]) => m !== null);
        assert.ok(match, `${t.id}: no pattern reads "${goal}"`);
        assert.ok(match[1]!.slice(1).includes(String(threshold)), `${t.id}: "${goal}" keeps ${threshold}`);
        const english = translate(goal, "en");
        assert.ok(!/[\u4e00-\u9fff]/.test(english) && english.includes(String(threshold)), `${goal} → ${english}`);
      }
      if (/[\u4e00-\u9fff]/.test(t.name)) {
        assert.ok(!/[\u4e00-\u9fff]/.test(translate(t.name, "en")), `${t.name} has an English name`);
      }
    }
    assert.equal(track("body").goal(20), "拥有 20 张体质达到 R 的卡");
    assert.equal(track("twin").goal(5), "5 次在一包里开出 2 张以上 SR");
    assert.equal(translate(track("luck").goal(5), "en"), "5 cards with Luck at R");
    assert.equal(translate(track("sr").goal(1), "en"), "Own 1 SR card");
    assert.equal(translate(track("past").goal(1), "en"), "Recall 1 past life");
  });

  test("each counted event is the counter its own track reads, and nothing else reads it", () => {
    // An event counted under a name no track reads would climb nowhere.
    for (const event of trophyEventNames) {
      const readers = trophyTracks.filter((t) => {
        const read: string[] = [];
        t.value({
          stats: { tiers: [0, 0, 0, 0, 0], attr: [0, 0, 0, 0, 0, 0] },
          counter: (name: string) => {
            read.push(name);
            return 0;
          },
        } as unknown as TrophyInputs);
        return read.includes(event);
      });
      assert.deepEqual(
        readers.map((t) => t.id),
        [event],
      );
    }
  });
});

describe("awarding trophy steps", () => {
  beforeEach(() => startPlayer());

  test("a first run records every step reached, silently", () => {
    ownCards(50);
    gameState.draws = 300;
    const before = { ...gameState.level };
    const list = checkTrophies(true)!;
    assert.equal(seen("open"), 2);
    assert.equal(seen("cards"), 1);
    assert.deepEqual({ ...gameState.level }, before, "no experience");
    assert.equal(trophyExpQueue.length, 0);
    assert.equal(trophyBannerQueue.length, 0);
    assert.equal(list.at(-1)!.track, totalTrack);
  });

  test("three steps of one track in one check: three awards, one banner naming the highest", () => {
    gameState.draws = 1000;
    const flown = flights;
    checkTrophies();
    assert.equal(seen("open"), 3);
    assert.deepEqual(
      trophyExpQueue.map((tag) => [tag.tier, tag.from, tag.label]),
      [
        [0, "dock", "奖杯 exp+1"],
        [1, "dock", "奖杯 exp+2"],
        [2, "dock", "奖杯 exp+4"],
      ],
    );
    assert.equal(gameState.level.charge, 7);
    assert.deepEqual(
      trophyBannerQueue.map((b) => [b.track.id, b.level]),
      [["open", 2]],
    );
    assert.equal(flights, flown + 1, "the trophy flights are asked to start");
  });

  test("a step is awarded once; a value that falls and rises again awards nothing until it passes", () => {
    for (let i = 0; i < 5; i++) gameState.favorites.push(`${1000 + i}:1`);
    checkTrophies();
    assert.equal(trophyExpQueue.length, 1);
    checkTrophies();
    assert.equal(trophyExpQueue.length, 1, "nothing new");
    gameState.favorites.length = 0;
    checkTrophies();
    for (let i = 0; i < 19; i++) gameState.favorites.push(`${1000 + i}:1`);
    checkTrophies();
    assert.equal(seen("fav"), 1);
    assert.equal(trophyExpQueue.length, 1);
    gameState.favorites.push("2000:1");
    checkTrophies();
    assert.equal(seen("fav"), 2);
    assert.equal(trophyExpQueue.length, 2);
  });

  test("the total counts the steps reached in the same check", () => {
    const n = gameState.trophy!.n!;
    Object.assign(n, { ten: 30, gold: 36, night: 1, dawn: 1 });
    gameState.draws = 50;
    const list = checkTrophies()!;
    // ten 4, gold 5, night 1, dawn 1, open 1: twelve steps.
    assert.equal(list.at(-1)!.value, 12);
    assert.equal(seen("total"), 0);
    n.market = 300;
    n.shares = 60;
    n.streak = 20;
    const again = checkTrophies()!;
    assert.equal(again.at(-1)!.value, 27);
    assert.equal(seen("total"), 1, "20 steps reach the total's first step at once");
    assert.equal(holder.cachedTrophySummary!.stats.total, 27, "the held statistics keep the last total");
  });

  test("a trophy award that raises the stored level is flagged for the flights", () => {
    gameState.level = { lv: 3, charge: 9, tints: [0, 0, 0, 0, 0, 0, 0, 0, 0] };
    gameState.draws = 50;
    checkTrophies();
    assert.equal(gameState.level.lv, 4);
    assert.equal(trophyAwards.levelRise, true);
  });

  test("the level track follows the shown level, not the stored one", () => {
    gameState.level = { lv: 12, charge: 0, tints: [] };
    displayLevel.lv = 9;
    checkTrophies();
    assert.equal(seen("level"), 0);
    displayLevel.lv = 12;
    checkTrophies();
    assert.equal(seen("level"), 1);
  });

  test("before the trophies are ready a check gives nothing; an event still counts", () => {
    setTrophiesReady(false);
    assert.equal(checkTrophies(), null);
    countTrophyEvent("market");
    assert.equal(trophyCounter(gameState.trophy, "market"), 1);
    assert.equal(trophyExpQueue.length, 0);
    setTrophiesReady(true);
    for (let i = 0; i < 9; i++) countTrophyEvent("market");
    assert.equal(seen("market"), 0, "counting checks nothing: the action's session step does");
    checkTrophies();
    assert.equal(seen("market"), 1, "the tenth claim reaches the first step");
  });
});

describe("retired tracks and the trophy screen", () => {
  beforeEach(() => startPlayer());

  test("a new player's screen counts 0 of 204 steps", () => {
    const list = checkTrophies()!;
    assert.equal(trophyCountMarkup(list), "<b>0</b> / 204");
    assert.equal(list.length, 45, "the two retired tracks are left out");
    assert.equal(list.filter((e) => e.track.retired).length, 0);
  });

  test("a retired track with two steps reached is listed as finished with two pips", () => {
    gameState.trophy!.n!.refresh = 20;
    const list = checkTrophies()!;
    const refresh = list.find((e) => e.track.id === "refresh")!;
    assert.equal(refresh.done, true);
    assert.equal(refresh.track.steps.length, 2);
    assert.equal(trophyCountMarkup(list), "<b>2</b> / 206");
    const row = trophyListMarkup([refresh]);
    assert.match(row, /class="trophy-row done"/);
    assert.equal(row.match(/<i class="on"><\/i>/g)?.length, 2);
    assert.doesNotMatch(row, /t-bar|t-num/);
  });

  test("unfinished tracks come first, closest to their next step first; ties keep table order", () => {
    gameState.draws = 40;
    gameState.trophy!.n!.ten = 30;
    for (let i = 0; i < 4; i++) gameState.favorites.push(`${1000 + i}:1`);
    const order = trophyScreenOrder(checkTrophies()!).map((e) => e.track.id);
    assert.deepEqual(order.slice(0, 2), ["open", "fav"], "80% beside 80%: table order");
    assert.equal(order.at(-1), "ten", "finished last");
    const rows = trophyListMarkup(checkTrophies()!);
    assert.match(rows, /^<div class="trophy-row none" style="--i:0"><svg class="cup"/);
    assert.match(
      rows,
      /<div class="t-goal">开启 50 包<\/div><div class="t-bar"><i style="width:80%"><\/i><\/div><\/div><span class="t-num">40\/50<\/span>/,
    );
    assert.match(rows, /class="trophy-row none" style="--i:14"/);
  });
});

describe("the trophy counters", () => {
  beforeEach(() => startPlayer());
  const at = (text: string) => new Date(text);

  test("a streak grows by local day, restarts after a missed day, and counts a day once", () => {
    const trophy = gameState.trophy!;
    updateStreak(trophy, at("2026-03-07T23:50:00"));
    updateStreak(trophy, at("2026-03-08T00:10:00"));
    assert.equal(trophyCounter(trophy, "streak"), 2);
    updateStreak(trophy, at("2026-03-08T20:00:00"));
    assert.equal(trophyCounter(trophy, "streak"), 2);
    assert.equal(trophy.day, "2026-03-08");
    updateStreak(trophy, at("2026-03-10T09:00:00"));
    assert.equal(trophyCounter(trophy, "streak"), 1);
    assert.equal(formatLocalDate(at("2026-01-05T12:00:00")), "2026-01-05");
  });

  test("a record without counters counts nothing", () => {
    const bare = { seen: {}, n: null, kinds: [], day: "" };
    updateStreak(bare);
    recordPackTrophies(bare, "gold:10", [{ tier: 0 }]);
    assert.deepEqual(bare, { seen: {}, n: null, kinds: [], day: "" });
  });

  const n = () => gameState.trophy!.n!;
  const tiers = (...list: number[]) => list.map((tier) => ({ tier }));
  const cases: [string, string, number[], string, Record<string, number>][] = [
    ["ten N cards", "base:10", [0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "12:00", { ten: 1, dry: 1, dryMax: 1, hot: 0, twin: 0 }],
    [
      "ten cards with two SR",
      "base:10",
      [2, 0, 0, 2, 0, 0, 0, 0, 0, 0],
      "12:00",
      { ten: 1, twin: 1, hot: 1, hotMax: 1, dry: 0 },
    ],
    ["a gold pack at 04:59", "gold:1", [1], "04:59", { gold: 1, night: 1, dawn: 0 }],
    ["a blue-shelf pack at 05:00", "rare:3", [0, 1, 0], "05:00", { blue: 1, night: 0, dawn: 1 }],
    ["a purple-shelf pack at 08:00", "superRare:5", [0, 0, 0, 0, 1], "08:00", { blue: 1, night: 0, dawn: 0 }],
    ["the base pack counts for no shelf", "base:1", [0], "07:59", { gold: 0, blue: 0, dawn: 1 }],
  ];
  for (const [name, key, cardTiers, time, expected] of cases) {
    test(`one pack: ${name}`, () => {
      recordPackTrophies(gameState.trophy, key, tiers(...cardTiers), at(`2026-03-08T${time}:00`));
      for (const [field, value] of Object.entries(expected)) assert.equal(n()[field] ?? 0, value, field);
      assert.deepEqual(gameState.trophy!.kinds, [key.slice(0, key.indexOf(":"))]);
    });
  }

  test("runs of N and of R or better end each other, keeping their records", () => {
    const noon = at("2026-03-08T12:00:00");
    for (const t of [0, 0, 0, 1, 1, 0]) recordPackTrophies(gameState.trophy, "base:1", tiers(t), noon);
    assert.deepEqual([n().dry, n().dryMax, n().hot, n().hotMax], [1, 3, 0, 2]);
    recordPackTrophies(gameState.trophy, "base:1", tiers(0), noon);
    recordPackTrophies(gameState.trophy, "africa:1", tiers(0), noon);
    assert.deepEqual(gameState.trophy!.kinds, ["base", "africa"]);
  });
});

describe("the trophy record at start-up", () => {
  test("a record of the older form brings its counters and is a first run", () => {
    startDrawState({ trophy: { seen: {}, market: 12, gifts: 2, ads: 4, streak: 3 } });
    const loaded = gameState.trophy;
    assert.equal(isFirstTrophyRun(loaded), true);
    const record = normaliseTrophyState(loaded);
    assert.deepEqual(record.n, { market: 12, gifts: 2, ads: 4, streak: 3 });
    assert.equal("legacy" in record, false);
    assert.equal(isFirstTrophyRun(normaliseTrophyState(null)), false);
    assert.equal(isFirstTrophyRun(null), true);
  });

  test("statistics counted in slices: ready only once they cover the collection, then checked silently on a first run", () => {
    startPlayer();
    setTrophiesReady(false);
    ownCards(60);
    gameState.draws = 60;
    let clock = 0;
    const queued: (() => void)[] = [];
    const scheduler: StatsScheduler = { now: () => (clock += 1), later: (run) => queued.push(run) };
    catchUpTrophyStats(true, scheduler, 10);
    assert.equal(trophiesReady(), false);
    assert.ok(holder.cachedTrophySummary!.count > 0 && holder.cachedTrophySummary!.count < 60);
    let slices = 1;
    while (queued.length > 0) {
      queued.shift()!();
      slices++;
    }
    assert.ok(slices > 2, `${slices} slices`);
    assert.equal(trophiesReady(), true);
    assert.equal(holder.cachedTrophySummary!.count, 60);
    assert.equal(seen("open"), 1);
    assert.equal(trophyExpQueue.length, 0, "a first run awards silently");
  });

  test("a new player's pending card above N is drawn again, once", () => {
    startDrawState({
      pending: { cards: [generatedTierKeys[2]], queue: [], wishId: 0, pack: "base:1" },
    });
    assert.equal(pendingCard?.tier, 2);
    // As at start-up: the record in its one form before the rule runs.
    startTrophyRecord();
    redrawFirstPack();
    assert.equal(pendingCard?.tier, 0);
    assert.equal(gameState.pending?.cards[0], `${pendingCard!.id}:${pendingCard!.age}`);
  });

  test("the first-pack rule leaves a famous pack and a player who has opened a pack alone", () => {
    for (const stored of [
      { pending: { cards: [generatedTierKeys[2]], queue: [], wishId: 0, pack: "base:1" }, draws: 1 },
      {
        currentPack: "famous:1",
        packs: { "famous:1": 1 },
        pending: { cards: [generatedTierKeys[2]], queue: [], wishId: 0, pack: "famous:1" },
      },
    ]) {
      startDrawState(stored);
      const before = gameState.pending;
      redrawFirstPack();
      assert.equal(gameState.pending, before);
    }
  });
});

describe("the cup", () => {
  test("tiers are clamped, and each rainbow cup has gradients of its own", () => {
    assert.equal(cupSvg(-3), cupSvg(0));
    assert.match(cupSvg(2), /fill="#b98cff" stroke="#5a2ac0"/);
    const a = cupSvg(4);
    const b = cupSvg(9);
    assert.match(a, /^<svg class="cup rainbow" viewBox="0 0 32 32" aria-hidden="true">/);
    const id = (svg: string) => /id="(cupg\d+)"/.exec(svg)![1];
    assert.notEqual(id(a), id(b));
    assert.match(a, new RegExp(`fill="url\\(#${id(a)}s\\)"`));
    assert.match(a, /offset="0\.500" stop-color="#18c98f"/);
  });
});

test("a track that throws or yields no number counts as 0 and is told once by its id, with the notice", (t) => {
  forgetTrophyFaults();
  const errors = t.mock.method(console, "error", () => {});
  const page = installNoticeDocument();
  try {
    const inputs = {
      stats: { tiers: [0, 0, 0, 0, 0], attr: [] } as never,
      draws: Number.NaN,
      owned: 0,
      shownLevel: 0,
      kinds: 0,
      counter: () => {
        throw new Error("no counters");
      },
      pastLives: 0,
      namesakes: 0,
      favorites: 0,
    };
    const list = computeTrophyProgress(inputs);
    assert.ok(list.every((e) => e.value === 0 && e.reached === 0));
    computeTrophyProgress(inputs);
    const told = errors.mock.calls.map((call) => /^Trophy track (\S+) /.exec(String(call.arguments[0]))?.[1]);
    // The draws are no number, every counter throws, and the statistics lack their counters and attributes.
    const unread = [
      ["open"],
      ["places", "home", "eras", "old", "now", "roles", "elders", "century", "babies", "talents", "gifted", "genius"],
      ["peak", "hex", "body", "mind", "joy", "fame", "looks", "luck"],
      ["ten", "gold", "blue", "twin", "hot", "dry", "night", "dawn", "streak", "market", "refresh"],
      ["shares", "gifts", "ads"],
    ].flat();
    assert.deepEqual(told, unread);
    assert.match(String(errors.mock.calls[0]?.arguments[1]), /NaN/);
    assert.match(String(errors.mock.calls.at(-1)?.arguments[1]), /no counters/);
    assert.equal(page.notice(), trophySummaryMessage);
  } finally {
    page.remove();
  }
});
