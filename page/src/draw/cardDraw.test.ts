import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { scriptDraw, unscriptDraw } from "../../test-support/scriptedRandom";
import { cardAtAge, cardFromKey } from "../people/card";
import { personWithOverrides } from "../people/person";
import { type CardKey, cardKeyOf } from "../state/cardKey";
import { toCollection } from "../state/saveCodec";
import {
  drawCard,
  drawFamousPack,
  ownedKeySet,
  type PoolTable,
  pickTier,
  randomCardOfTier,
  rankTargetedCard,
  useCuratedPools,
} from "./cardDraw";
import { type PackRecord, regionGroupOf } from "./catalogue";
import { famousByTier } from "./famousIndex";
import type { StorylineState } from "./storyline";

before(() => {
  startDrawState();
});
after(() => {
  unscriptDraw();
  useCuratedPools(null);
});

/** A storyline with no requirement due and the given queue. */
function calm(queue: CardKey[] = []): StorylineState {
  return { left: [3, 9], targets: [6, 9], queue };
}

/** The key of a famous figure's card at the start of an interval of the tier. */
function famousKeyOfTier(tier: number, skip = 0): CardKey {
  const [, entry] = famousByTier()[tier]![skip]!;
  return cardKeyOf(cardAtAge(entry.identity, entry.start));
}

describe("pickTier", () => {
  const cases: [readonly number[], number, number][] = [
    [[1000, 500, 100, 10, 1], 0, 0],
    [[1000, 500, 100, 10, 1], 1000 / 1611, 1],
    [[1000, 500, 100, 10, 1], 0.999999, 4],
    [[0, 0, 0, 1, 0], 0.5, 3],
    [[0, 0, 0, 0, 0], 0.5, 4],
  ];
  for (const [weights, u, tier] of cases) {
    test(`${weights.join("/")} at ${u.toFixed(4)} gives ${tier}`, () => {
      assert.equal(
        pickTier(weights, () => u),
        tier,
      );
    });
  }
});

describe("ownedKeySet", () => {
  test("a list keeps its valid keys, anything else owns nothing, a collection answers live", () => {
    const fromList = ownedKeySet(["12:0", "nonsense", 7, "12:99999"]);
    assert.deepEqual([fromList.has("12:0"), fromList.has("nonsense"), fromList.has("12:99999")], [true, false, false]);
    assert.equal(ownedKeySet({ "12:0": true }).has("12:0"), false);
    const collection = toCollection(["12:0"]);
    const live = ownedKeySet(collection);
    collection.push("13:5");
    assert.equal(live.has("13:5"), true);
  });
});

describe("the card sources", () => {
  test("a rank-targeted card has the tier, is never historical and keeps to its group", () => {
    scriptDraw([], 11);
    let found = 0;
    for (let i = 0; i < 400 && found < 5; i++) {
      const card = rankTargetedCard(3, 2);
      if (!card) continue;
      found++;
      assert.equal(card.tier, 3);
      assert.equal(card.historical, undefined);
      assert.equal(regionGroupOf(card), 2);
    }
    assert.ok(found > 0, "some SSR of group 2 within 400 tries");
  });

  test("tier R without a group draws a uniform number, not a planted one", () => {
    scriptDraw([0.5]);
    const card = randomCardOfTier(1);
    assert.equal(card?.id, 50_000_000_001);
  });
});

describe("drawCard", () => {
  test("zero weights give an N card", () => {
    scriptDraw([], 3);
    assert.equal(drawCard(calm(), [], [0, 0, 0, 0, 0]).person.tier, 0);
  });

  test("the queue pass serves a fitting figure and keeps the others in place", () => {
    const served = famousKeyOfTier(1);
    const other = famousKeyOfTier(3);
    scriptDraw([0], 5);
    const result = drawCard(calm([other, served]), [], [0, 1, 0, 0, 0]);
    assert.equal(cardKeyOf(result.person), served);
    assert.deepEqual(result.queue, [other]);
  });

  test("a queued figure the player owns is dropped, not kept for ever", () => {
    const owned = famousKeyOfTier(1, 1);
    const other = famousKeyOfTier(3);
    scriptDraw([0], 5);
    const result = drawCard(calm([owned, other, owned]), [], [0, 1, 0, 0, 0], new Set(), new Set([owned]));
    assert.deepEqual(result.queue, [other]);
    assert.notEqual(cardKeyOf(result.person), owned);
  });

  test("an injected UR is served at once even below the requirement", () => {
    // Tier draw, group draw, then the injection's own draw at 0: always below its chance.
    scriptDraw([0.5, 0.5, 0], 9);
    const storyline: StorylineState = { left: [1, 1], targets: [7, 9], queue: [] };
    const result = drawCard(storyline, [], [0, 0, 0, 0, 1]);
    assert.ok(result.person.historical);
    assert.deepEqual(result.queue, []);
  });

  test("with every card owned the draw falls to tier N and still ends, with a pool key", () => {
    const nKeys: CardKey[] = [];
    for (let n = 1000; nKeys.length < 3; n += 7919) {
      const person = personWithOverrides(n);
      const card = cardAtAge(person, Math.min(240, person.maxAge));
      if (card.tier === 0 && !card.historical) nKeys.push(cardKeyOf(card));
    }
    const table: PoolTable = [0, 1, 2, 3, 4].map((tier) =>
      Array.from({ length: 11 }, () => Array.from({ length: 6 }, () => (tier === 0 ? nKeys : []))),
    );
    useCuratedPools(table);
    const everything = { has: () => true };
    try {
      for (const weights of [
        [1, 0, 0, 0, 0],
        [0, 0, 0, 1, 0],
      ]) {
        scriptDraw([], 21);
        const result = drawCard(calm(), [], weights, new Set(), everything);
        assert.ok(nKeys.includes(cardKeyOf(result.person)), `weights ${weights}`);
      }
    } finally {
      useCuratedPools(null);
    }
  });

  test("a pool card whose name is avoided gives way to the next; all avoided gives the first picked", () => {
    const keys: CardKey[] = [];
    for (let n = 5000; keys.length < 2; n += 104729) {
      const person = personWithOverrides(n);
      const card = cardAtAge(person, Math.min(300, person.maxAge));
      if (card.tier === 1 && !card.historical) keys.push(cardKeyOf(card));
    }
    const table: PoolTable = [0, 1, 2, 3, 4].map((tier) =>
      Array.from({ length: 11 }, () => Array.from({ length: 6 }, () => (tier === 1 ? keys : []))),
    );
    useCuratedPools(table);
    const names = keys.map((key) => cardFromKey(key).name);
    // The random search finds nothing: every candidate is owned, the pool keys are not.
    const ownedButPool = { has: (key: string) => !keys.includes(key) };
    try {
      scriptDraw([], 4);
      const one = drawCard(calm(), [], [0, 1, 0, 0, 0], new Set([names[0]!]), ownedButPool);
      assert.equal(cardKeyOf(one.person), keys[1]);
      scriptDraw([], 4);
      const both = drawCard(calm(), [], [0, 1, 0, 0, 0], new Set(names), ownedButPool);
      assert.ok(keys.includes(cardKeyOf(both.person)));
    } finally {
      useCuratedPools(null);
    }
  });
});

describe("drawFamousPack", () => {
  test("an empty list gives way to the other, and no figure at all gives null", () => {
    scriptDraw([0.5], 2);
    const urOnly: PackRecord = { name: "t", groups: [5], famous: { regularTiers: [], urChance: 0 } };
    const card = drawFamousPack(urOnly);
    assert.ok(card?.historical);
    assert.equal(regionGroupOf(card!), 5);
    const nobody: PackRecord = { name: "t", groups: [99], famous: { regularTiers: [1], urChance: 0.5 } };
    assert.equal(drawFamousPack(nobody), null);
  });
});
