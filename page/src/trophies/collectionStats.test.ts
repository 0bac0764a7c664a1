import assert from "node:assert/strict";
import { afterEach, before, beforeEach, describe, type Mock, test } from "node:test";
import { installNoticeDocument } from "../../test-support/noticeDocument";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import { cardFromKey } from "../people/card";
import { localSave, persistenceTexts } from "../state/persistence";
import { checkTrophySummaryFor, trophySummaryMessage, trophySummarySaveForm } from "../state/trophySummary";
import {
  type CardFacts,
  collectionStats,
  countCard,
  emptyTrophySummary,
  eraOfYear,
  extendTrophySummary,
  factsOfKey,
  neutralFacts,
  type SummaryHolder,
} from "./collectionStats";
import { forgetTrophyFaults, listedCardFaults } from "./trophyFaults";

before(() => initModel());

const holder = (): SummaryHolder => ({ cachedTrophySummary: undefined });
const saved = (h: SummaryHolder, length: number) => trophySummarySaveForm(h.cachedTrophySummary, length);

/** Card keys of ordinary people spread over the card numbers, from a fixed seed. */
function sampleKeys(count: number, seed: number): string[] {
  const random = seededRandom(seed);
  const keys = new Set<string>();
  while (keys.size < count) {
    const n = 1 + Math.floor(random() * 99_999_999_999);
    keys.add(`${n}:${Math.floor(random() * 900)}`);
  }
  return [...keys];
}

describe("collection statistics", () => {
  test("an empty collection counts nothing", () => {
    const h = holder();
    const stats = collectionStats(h, []);
    assert.equal(h.cachedTrophySummary?.count, 0);
    assert.deepEqual(stats.tiers, [0, 0, 0, 0, 0]);
    assert.deepEqual(stats.attr, [0, 0, 0, 0, 0, 0]);
    for (const name of [
      "famous",
      "old",
      "now",
      "babies",
      "genius",
      "places",
      "placeMax",
      "eraMin",
      "roles",
      "talents",
    ]) {
      assert.equal(stats[name as keyof typeof stats], 0, name);
    }
  });

  test("one card counts once in each sum, and its figures follow its card", () => {
    const key = "90000237571:400";
    const card = cardFromKey(key);
    const h = holder();
    const stats = collectionStats(h, [key]);
    const summary = h.cachedTrophySummary!;
    assert.equal(summary.count, 1);
    assert.equal(stats.tiers[card.tier], 1);
    assert.equal(
      stats.tiers.reduce((a, b) => a + b),
      1,
    );
    assert.equal(
      summary.eras.reduce((a, b) => a + b),
      1,
    );
    assert.deepEqual([...summary.places], [[card.place, 1]]);
    assert.deepEqual([...summary.roles], [card.role]);
    assert.equal(stats.places, 1);
    assert.equal(stats.placeMax, 1);
    assert.equal(stats.eraMin, 0, "four eras hold no card");
    assert.equal(stats.talents, new Set(card.tags.map((t) => t.i)).size);
    // The summary passes the save's own check.
    assert.ok(checkTrophySummaryFor(saved(h, 1), 1));
  });

  const facts = (over: Partial<CardFacts>): CardFacts => ({
    ...neutralFacts,
    era: eraOfYear(over.birth ?? 0),
    ...over,
  });
  const cases: [string, Partial<CardFacts>, Record<string, number>][] = [
    [
      "born 1950, 5 months old, 1,200 months of life",
      { birth: 1950, age: 5, life: 1200 },
      { now: 1, babies: 1, elders: 1, century: 1 },
    ],
    [
      "born 1949, aged 12 months, 959 months of life",
      { birth: 1949, age: 12, life: 959 },
      { now: 0, babies: 0, elders: 0, century: 0 },
    ],
    ["born in −5000 is not old", { birth: -5000, age: 20 }, { old: 0 }],
    ["born in −5001 is old", { birth: -5001, age: 20 }, { old: 1 }],
    [
      "three tags, two of them SSR",
      {
        age: 20,
        tags: [
          [1, 3],
          [2, 3],
          [3, 1],
        ],
      },
      { gifted: 1, genius: 2, talents: 3 },
    ],
    [
      "two tags are not gifted",
      {
        age: 20,
        tags: [
          [1, 4],
          [2, 0],
        ],
      },
      { gifted: 0, genius: 1, talents: 2 },
    ],
    [
      "lowest score 60 with an SSR attribute",
      { age: 20, lowestScore: 60, attrTiers: [0, 3, 1, 0, 0, 0] },
      { hex: 1, peak: 1 },
    ],
    [
      "lowest score 59, attributes at most SR",
      { age: 20, lowestScore: 59, attrTiers: [2, 2, 2, 2, 2, 2] },
      { hex: 0, peak: 0 },
    ],
    ["a historical figure", { age: 20, historical: true }, { famous: 1 }],
  ];
  for (const [name, over, expected] of cases) {
    test(`counting one card: ${name}`, () => {
      const summary = emptyTrophySummary();
      countCard(summary, facts(over));
      const stats = summary.stats as unknown as Record<string, number>;
      for (const [field, value] of Object.entries(expected)) {
        const actual = field === "talents" ? summary.talents.size : stats[field];
        assert.equal(actual, value, field);
      }
    });
  }

  test("eras begin at −1000, 500, 1500 and 1900", () => {
    const years = [-1001, -1000, 499, 500, 1499, 1500, 1899, 1900];
    assert.deepEqual(
      years.map((y) => eraOfYear(y)),
      [0, 1, 1, 2, 2, 3, 3, 4],
    );
  });

  test("attributes of R or better count by index", () => {
    const summary = emptyTrophySummary();
    countCard(summary, facts({ attrTiers: [1, 0, 4, 0, 0, 2] }));
    countCard(summary, facts({ attrTiers: [1, 0, 0, 0, 0, 0] }));
    assert.deepEqual(summary.stats.attr, [2, 0, 1, 0, 0, 1]);
  });

  describe("a card that cannot be built", () => {
    const broken = (): never => {
      throw new Error("no such card");
    };
    let page: ReturnType<typeof installNoticeDocument>;
    beforeEach(() => {
      forgetTrophyFaults();
      page = installNoticeDocument();
    });
    afterEach(() => page.remove());
    /** The card key each console error names, or the line itself. */
    const told = (errors: Mock<typeof console.error>) =>
      errors.mock.calls.map((call) => /^Card (\S+) /.exec(String(call.arguments[0]))?.[1] ?? call.arguments[0]);

    test("counts with neutral facts, so the sums still hold, and is told once: by its key on the console, to the player in the notice", (t) => {
      const errors = t.mock.method(console, "error", () => {});
      assert.equal(factsOfKey("1:1", broken), neutralFacts);
      const h = holder();
      extendTrophySummary(h, ["1:1", "2:2"], undefined, broken);
      const summary = h.cachedTrophySummary!;
      assert.deepEqual(summary.stats.tiers, [2, 0, 0, 0, 0]);
      assert.deepEqual(summary.eras, [0, 0, 2, 0, 0]);
      assert.deepEqual([...summary.places], [["", 2]]);
      assert.equal(summary.stats.babies, 0, "age 999 is no baby");
      assert.ok(checkTrophySummaryFor(saved(h, 2), 2));
      assert.deepEqual(told(errors), ["1:1", "2:2"]);
      assert.match(String(errors.mock.calls[0]?.arguments[1]), /no such card/);
      assert.equal(page.notice(), trophySummaryMessage);
    });

    test("a builder broken for every card names the first cards only, and the whole collection is still counted", (t) => {
      const errors = t.mock.method(console, "error", () => {});
      const keys = sampleKeys(100, 3);
      const h = holder();
      extendTrophySummary(h, keys, undefined, broken);
      assert.equal(h.cachedTrophySummary?.count, 100);
      assert.deepEqual(h.cachedTrophySummary?.stats.tiers, [100, 0, 0, 0, 0]);
      const lines = told(errors);
      assert.equal(lines.length, listedCardFaults + 1);
      assert.deepEqual(lines.slice(0, listedCardFaults), keys.slice(0, listedCardFaults));
      assert.match(String(lines.at(-1)), /^More cards cannot be built/);
    });

    test("never covers a notice of the storage itself", (t) => {
      t.mock.method(console, "error", () => {});
      localSave.showPersistenceNotice(persistenceTexts.writeFailed);
      try {
        factsOfKey("3:3", broken);
        assert.equal(page.notice(), persistenceTexts.writeFailed);
      } finally {
        localSave.showPersistenceNotice("");
      }
    });
  });
});

describe("extending the statistics gives what a fresh count gives", () => {
  const keys = sampleKeys(600, 7);
  let fresh: ReturnType<typeof saved>;
  before(() => {
    const h = holder();
    collectionStats(h, keys);
    fresh = saved(h, keys.length);
  });

  test("card by card, in random runs, sliced, and restored from its save form", () => {
    for (let round = 0; round < 6; round++) {
      const random = seededRandom(100 + round);
      const h = holder();
      const grown: string[] = [];
      let restored = round % 2 === 1;
      while (grown.length < keys.length) {
        const run = 1 + Math.floor(random() * 120);
        grown.push(...keys.slice(grown.length, grown.length + run));
        if (random() < 0.5) {
          // Sliced: stop after a random number of cards, then go on until covered.
          let budget = 0;
          const stop = () => ++budget % (1 + Math.floor(random() * 40)) === 0;
          while (!extendTrophySummary(h, grown, stop));
        } else {
          collectionStats(h, grown);
        }
        if (restored) {
          // Through the stored form and back, as a restart reads it.
          h.cachedTrophySummary = checkTrophySummaryFor(
            JSON.parse(JSON.stringify(saved(h, grown.length))),
            grown.length,
          );
          restored = random() < 0.5;
        }
      }
      assert.deepEqual(saved(h, keys.length), fresh, `round ${round}`);
    }
  });

  test("a collection cut below the summary is counted again from the first card", () => {
    const h = holder();
    collectionStats(h, keys);
    const cut = keys.slice(0, 250);
    collectionStats(h, cut);
    const again = holder();
    collectionStats(again, cut);
    assert.deepEqual(saved(h, cut.length), saved(again, cut.length));
    assert.equal(h.cachedTrophySummary?.count, 250);
  });

  test("a stop after every card still covers the collection one card per call", () => {
    const h = holder();
    const few = keys.slice(0, 5);
    let calls = 0;
    while (!extendTrophySummary(h, few, () => true)) calls++;
    assert.equal(calls, 4);
    assert.deepEqual(
      saved(h, 5),
      saved(
        (() => {
          const g = holder();
          collectionStats(g, few);
          return g;
        })(),
        5,
      ),
    );
  });
});
