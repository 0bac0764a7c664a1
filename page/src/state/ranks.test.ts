import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { seededRandom } from "../lib/random";
import {
  affineRank,
  affineRankBig,
  attributeDefs,
  attributeRank,
  type CardModelNeeds,
  combinedScore,
  connectCardModel,
  designatedHash,
  designatedHashForTier,
  designatedRanges,
  designatedTier,
  longevityRank,
  type PlantableTalent,
  plantedCacheSize,
  plantedRanksOf,
  plantedVariant,
  rankListOf,
} from "./ranks";
import { tierOfRank } from "./rarity";

test("attribute rank maps and card 2's constitution rank", () => {
  assert.deepEqual(
    attributeDefs.map((a) => [a.name, a.multiplier, a.offset]),
    [
      ["体质", 90348921669, 11083666724],
      ["智力", 55707227557, 11704795714],
      ["幸福", 12168575707, 3286652406],
      ["名气", 52668887889, 3643146064],
      ["相貌", 3114571167, 4783090925],
      ["运气", 81833210121, 64449566346],
    ],
  );
  for (const a of attributeDefs) assert.ok(a.multiplier % 2 === 1 && a.multiplier % 5 !== 0);
  assert.equal(designatedTier(1), 0, "card 2 is not designated");
  assert.equal(affineRank(attributeDefs[0]!, 1), 1432588394);
});

test("affine ranks: limb and BigInt forms agree, ranks stay in 1..1e11", () => {
  const next = seededRandom(5, 5);
  for (let i = 0; i < 20_000; i++) {
    const nMinus1 = i < 3 ? [0, 99_999_999_999, 100_000_000_000][i]! : Math.floor(next() * 1e11);
    for (const a of attributeDefs) {
      const rank = affineRank(a, nMinus1);
      assert.equal(rank, affineRankBig(a, nMinus1));
      assert.ok(rank >= 1 && rank <= 1e11);
    }
  }
});

test("designated cards: tiers, range sizes and the hash of a tier", () => {
  assert.equal(designatedHash(0), 7919);
  assert.equal(designatedHash(1), 2654443680);
  assert.equal(designatedTier(0), 3, "card 1 is designated SSR");
  const perTier = [0, 0, 0, 0, 0];
  for (const [tier, , count] of designatedRanges) perTier[tier] = perTier[tier]! + count;
  assert.deepEqual(perTier, [0, 200_000_000, 20_000_000, 300_000, 3_892]);

  // designatedHashForTier walks the tier's rows in order.
  const ur: [number, number][] = [
    [0, 0],
    [1999 / 3892, 1999],
    [2000 / 3892, 220302000],
    [3891 / 3892, 220302000 + 1891],
  ];
  for (const [u, hash] of ur) assert.equal(designatedHashForTier(4, u), hash, `u ${u}`);
  for (const u of [0.1, 0.37, 0.999]) {
    assert.equal(
      designatedHashForTier(4, u),
      u < 2000 / 3892 ? Math.floor(3892 * u) : 220302000 + Math.floor(3892 * u) - 2000,
    );
  }
  assert.equal(designatedHashForTier(1, 0.5), 20302000 + 100_000_000);
  // Every hash a tier yields maps back to that tier.
  const inverse = (hash: number) => {
    // (n - 1) = (hash - 7919) × 2654435761^-1 mod 1e11, by BigInt.
    const inv = modInverse(2654435761n, 100_000_000_000n);
    return Number((((BigInt(hash) - 7919n) % 100_000_000_000n) * inv + 100_000_000_000n * inv) % 100_000_000_000n);
  };
  for (let tier = 1; tier <= 4; tier++) {
    for (const u of [0, 0.25, 0.5, 0.99999]) {
      const nMinus1 = inverse(designatedHashForTier(tier, u));
      assert.equal(designatedTier(nMinus1), tier, `tier ${tier} u ${u}`);
    }
  }
});

function modInverse(a: bigint, m: bigint): bigint {
  let [r0, r1, s0, s1] = [a % m, m, 1n, 0n];
  while (r1 !== 0n) {
    const q = r0 / r1;
    [r0, r1] = [r1, r0 - q * r1];
    [s0, s1] = [s1, s0 - q * s1];
  }
  return ((s0 % m) + m) % m;
}

// ---------------------------------------------------------------------------
// Planted ranks, with a stand-in card builder: a card's tier is the best tier
// among the ranks it asks for, so the search's outcome is easy to steer.

const talents: PlantableTalent[] = Array.from({ length: 12 }, (_, i) => ({
  multiplier: 1000003 + 2 * i * 7,
  offset: 17 * i,
  ...(i % 4 === 3 ? { minAge: 120 } : {}),
}));

interface FakeModel {
  needs: CardModelNeeds;
  builds: number[];
  /** Overrides the tier a trial card shows, given the ranks it saw. */
  tierOf: (ranks: number[], n: number) => number;
}

function fakeModel(): FakeModel {
  const model: FakeModel = {
    builds: [],
    tierOf: (ranks) => Math.max(...ranks.map(tierOfRank)),
    needs: {
      talentTable: talents,
      personWithOverrides: (n) => ({ n, maxAge: 700 }),
      cardAtAge: (person) => {
        const n = (person as unknown as { n: number }).n;
        model.builds.push(n);
        const ranks = [...attributeDefs, ...talents].map((item) => attributeRank(item, n - 1));
        return { tier: model.tierOf(ranks, n) };
      },
      survivalShare: (months) => Math.max(0, 1 - months / 1464),
    },
  };
  return model;
}

let model: FakeModel;
beforeEach(() => {
  for (const t of talents) delete t._g;
  model = fakeModel();
  connectCardModel(model.needs);
});

/** The first card numbers of a tier whose "five attributes" draw is on the given side of 0.15. */
function designatedNumbers(tier: number, fiveAttributes: boolean, count: number): number[] {
  const found: number[] = [];
  for (let n = 1; found.length < count; n++) {
    if (designatedTier(n - 1) !== tier) continue;
    if (tier < 4 && seededRandom(n, 37366)() < 0.15 !== fiveAttributes) continue;
    found.push(n);
  }
  return found;
}

test("plantable items: five attributes without fame, talents without a minimum age", () => {
  const [n] = designatedNumbers(2, false, 1);
  plantedVariant(2, 0, n!);
  assert.deepEqual(
    attributeDefs.map((a) => a._g),
    [0, 1, 2, undefined, 4, 5],
  );
  assert.deepEqual(
    talents.map((t) => t._g),
    talents.map((t, i) => (t.minAge ? undefined : 100 + i)),
  );
});

test("planted variants: five attributes for UR and the 15% draw, else 1 to 3 items", () => {
  const [urCard] = designatedNumbers(4, true, 1);
  for (const v of [0, 5, 17]) {
    const ranks = plantedVariant(4, v, urCard!);
    assert.deepEqual([...ranks.keys()], [0, 1, 2, 4, 5]);
    const centre = 10 ** (9.6 - 0.3 * v);
    for (const r of ranks.values()) assert.ok(r >= 1 && r >= Math.floor(centre / 10 ** 0.6) && r <= centre * 10 ** 0.6);
  }
  const [fiveCard] = designatedNumbers(2, true, 1);
  assert.deepEqual([...plantedVariant(2, 4, fiveCard!).keys()], [0, 1, 2, 4, 5]);

  const fewCards = designatedNumbers(3, false, 5);
  const plantableKeys = new Set([0, 1, 2, 4, 5, ...talents.flatMap((t, i) => (t.minAge ? [] : [100 + i]))]);
  for (const n of fewCards) {
    for (let v = 0; v <= 17; v++) {
      const ranks = plantedVariant(3, v, n);
      assert.equal(ranks.size, 1 + (v % 3), `card ${n} variant ${v}`);
      const base = 5 + 1 - Math.floor(v / 3);
      for (const [key, rank] of ranks) {
        assert.ok(plantableKeys.has(key));
        assert.ok(rank >= Math.max(1, Math.floor(10 ** (base - 1.5))) && rank <= 10 ** base, `rank ${rank}`);
      }
      assert.deepEqual(plantedVariant(3, v, n), ranks, "the same on every call");
    }
  }
});

/** Which variant's planted ranks the card builder sees for n right now (-1: none of them). */
function variantInForce(n: number): number {
  const items = [...attributeDefs, ...talents];
  for (let v = 0; v <= 17; v++) {
    const planted = plantedVariant(designatedTier(n - 1), v, n);
    const matches = items.every(
      (item) => item._g === undefined || !planted.has(item._g) || attributeRank(item, n - 1) === planted.get(item._g),
    );
    if (matches) return v;
  }
  return -1;
}

test("the planted search: exact tier first, else the first overshoot, else variant 17", () => {
  const [n] = designatedNumbers(3, false, 1);
  const cases: { name: string; tierOf: (v: number, age: number) => number; chosen: number; builds: number }[] = [
    {
      name: "exact at variant 4, third age",
      tierOf: (v, i) => (v === 4 && i === 2 ? 3 : 2),
      chosen: 4,
      builds: 4 * 4 + 3,
    },
    { name: "exact at once", tierOf: () => 3, chosen: 0, builds: 1 },
    { name: "overshoots from variant 2 on, never exact", tierOf: (v) => (v >= 2 ? 4 : 1), chosen: 2, builds: 72 },
    { name: "always short", tierOf: () => 2, chosen: 17, builds: 72 },
  ];
  for (const c of cases) {
    model = fakeModel();
    connectCardModel(model.needs);
    let age = 0;
    model.tierOf = (_ranks, card) => c.tierOf(variantInForce(card), age++ % 4);
    const chosen = plantedRanksOf(n! - 1);
    assert.deepEqual(chosen, plantedVariant(3, c.chosen, n!), c.name);
    assert.equal(model.builds.length, c.builds, c.name + ": cards built");
    // The card's ranks in force afterwards are the chosen ones, not the last trial's.
    for (const item of attributeDefs) {
      const planted = chosen?.get(item._g!);
      if (planted !== undefined) assert.equal(attributeRank(item, n! - 1), planted, c.name + ": rank in force");
    }
  }
});

test("trial ages are 30, 50, 70 and 90% of the greatest age, in that order", () => {
  const [n] = designatedNumbers(2, false, 1);
  const ages: number[] = [];
  model.needs.personWithOverrides = (card) => ({ n: card, maxAge: 1001 });
  model.needs.cardAtAge = (_person, age) => {
    ages.push(age);
    return { tier: 0 };
  };
  connectCardModel(model.needs);
  plantedRanksOf(n! - 1);
  assert.deepEqual(ages.slice(0, 5), [300, 500, 700, 900, 300]);
});

test("ranks of a designated card come from its planted map, other items and cards from the affine map", () => {
  const [n] = designatedNumbers(3, false, 1);
  model.tierOf = () => 3; // variant 0 is chosen at once
  const planted = plantedVariant(3, 0, n!);
  for (const item of [...attributeDefs, ...talents]) {
    const expected = item._g !== undefined && planted.has(item._g) ? planted.get(item._g) : affineRank(item, n! - 1);
    assert.equal(attributeRank(item, n! - 1), expected);
  }
  assert.ok(planted.size >= 1);
  assert.equal(attributeRank(attributeDefs[0]!, 1), 1432588394, "card 2 is not designated");
});

test("a card's rank list holds each item's own rank, planted ranks included, also for the search's trial cards", () => {
  const byItem = (n: number) => talents.map((talent) => attributeRank(talent, n - 1));
  // Trial cards read the list as the card builder does: each must see its own candidate's planted ranks.
  model.needs.cardAtAge = (person) => {
    const n = (person as unknown as { n: number }).n;
    model.builds.push(n);
    const list = [...rankListOf(talents, n - 1)];
    assert.deepEqual(list, byItem(n), `trial of card ${n}`);
    return { tier: model.tierOf([...attributeDefs.map((item) => attributeRank(item, n - 1)), ...list], n) };
  };
  connectCardModel(model.needs);
  const designated = [2, 3, 4].flatMap((tier) => designatedNumbers(tier, false, 3));
  const numbers = [1, 2, 99_999_999_999, 2 ** 33 + 5, ...designated];
  for (const n of numbers) {
    // Asked twice, then after another card's ranks: the kept list must not go stale.
    for (let k = 0; k < 2; k++) assert.deepEqual([...rankListOf(talents, n - 1)], byItem(n), `card ${n}`);
    attributeRank(attributeDefs[0]!, n);
    assert.deepEqual([...rankListOf(talents, n - 1)], byItem(n), `card ${n} again`);
  }
  const plantedTalents = designated.filter((n) => [...plantedRanksOf(n - 1)!.keys()].some((g) => g >= 100));
  assert.ok(plantedTalents.length > 0, "some designated card has a planted talent");
  assert.ok(model.builds.length > designated.length, "the search built trial cards");
});

test("the planted cache: no repeated search, oldest entries dropped past 4,000", () => {
  const [a, b] = designatedNumbers(2, false, 2);
  model.tierOf = () => 2;
  attributeRank(attributeDefs[1]!, a! - 1);
  attributeRank(attributeDefs[1]!, b! - 1);
  const built = model.builds.length;
  assert.equal(built, 2);
  attributeRank(attributeDefs[2]!, a! - 1);
  attributeRank(attributeDefs[0]!, a! - 1);
  assert.equal(model.builds.length, built, "A again: served from the cache");

  const many = designatedNumbers(1, false, 4003);
  for (const n of many) plantedRanksOf(n - 1);
  assert.equal(plantedCacheSize(), 4001);
  const before = model.builds.length;
  plantedRanksOf(a! - 1);
  assert.equal(model.builds.length, before + 1, "the oldest entry was dropped and is searched again");
  plantedRanksOf(many[many.length - 1]! - 1);
  assert.equal(model.builds.length, before + 1, "the newest is still cached");
});

test("without a connected card builder a designated card fails loudly", () => {
  connectCardModel(undefined as unknown as CardModelNeeds);
  const [n] = designatedNumbers(2, false, 1);
  assert.throws(() => attributeRank(attributeDefs[0]!, n! - 1), /card model not connected/);
  assert.throws(() => attributeRank(attributeDefs[1]!, n! - 1), /card model not connected/, "still no affine answer");
  assert.equal(attributeRank(attributeDefs[0]!, 1), 1432588394);
});

test("a card builder that throws during the search leaves nothing half-remembered", () => {
  const [n] = designatedNumbers(2, false, 1);
  let fail = true;
  model.needs.cardAtAge = () => {
    if (fail) throw new Error("builder failed");
    return { tier: 2 };
  };
  connectCardModel(model.needs);
  assert.throws(() => attributeRank(attributeDefs[0]!, n! - 1), /builder failed/);
  fail = false;
  assert.equal(
    attributeRank(attributeDefs[0]!, n! - 1),
    plantedRanksOf(n! - 1)!.get(0) ?? affineRank(attributeDefs[0]!, n! - 1),
  );
  assert.equal(plantedCacheSize(), 1);
});

test("combinedScore: geometric mean of attribute, longevity and tag ranks", () => {
  const six = (rank: number) => Array.from({ length: 6 }, () => ({ rank }));
  const close = (a: number, b: number) => Math.abs(a / b - 1) < 1e-12;
  // survivalShare(732) = 0.5 in the stand-in: longevity rank 1 + 5e10.
  assert.equal(longevityRank(732), 1 + 5e10);
  assert.ok(close(combinedScore(six(1e6), [], 732, true), 1e6), "historical: attributes only");
  assert.ok(close(combinedScore(six(1e6), [], 732), Math.exp((6 * Math.log(1e6) + Math.log(1 + 5e10)) / 7)));
  const withScoreRank = six(1e6).map((e, i) => (i === 0 ? { ...e, scoreRank: 1e9 } : e));
  const tags = [
    { rank: 100, tier: 4 },
    { rank: 5e10, tier: 0 }, // tier N tags do not count
  ];
  assert.ok(
    close(
      combinedScore(withScoreRank, tags, 732, true),
      Math.exp((Math.log(1e9) + 5 * Math.log(1e6) + Math.log(100)) / 7),
    ),
  );
});
