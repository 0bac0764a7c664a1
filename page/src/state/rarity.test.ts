import assert from "node:assert/strict";
import { test } from "node:test";
import {
  level100Value,
  levelFromRank,
  levelFromScore,
  levelScoreThresholds,
  longevityMilestones,
  rarityTiers,
  scoreToRank,
  tenLevelRatio,
  tierFromScore,
  tierOfRank,
  tierValueBounds,
} from "./rarity";

const above = (x: number) => x * (1 + Number.EPSILON);

test("tiers: codes, thresholds, rank texts and tierOfRank boundaries", () => {
  assert.deepEqual(
    rarityTiers.map((t) => [t.key, t.threshold, t.rank]),
    [
      ["N", 1e11, "常见分布"],
      ["R", 1e9, "前100分之一"],
      ["SR", 1e7, "前10000分之一"],
      ["SSR", 1e5, "前1000000分之一"],
      ["UR", 1e3, "前100000000分之一"],
    ],
  );
  const cases: [number, number][] = [
    [1, 4],
    [1000, 4],
    [1001, 3],
    [100_000, 3],
    [100_001, 2],
    [10_000_000, 2],
    [10_000_001, 1],
    [1e9, 1],
    [1e9 + 1, 0],
    [1e11, 0],
  ];
  for (const [rank, tier] of cases) assert.equal(tierOfRank(rank), tier, `rank ${rank}`);
});

test("levelFromScore around its table and its curve", () => {
  const cases: [string, number, number][] = [
    ["level100Value is 100", level100Value, 100],
    ["just above level100Value is 98 (99 is never produced)", above(level100Value), 98],
    ["the first threshold itself is 0", 66683898974, 0],
    ["just below the first threshold is 1", 66683898973.99999, 1],
    ["far above every threshold is 0", 1e11, 0],
    ["equal to entry 97 does not pass it", 4088889539, 97],
    ["below the last entry but above level100Value is 98", 4088889538, 98],
    ["one ratio step below level100Value is 110", level100Value * tenLevelRatio, 110],
    ["a rarity value of 1 is 579", 1, 579],
  ];
  for (const [name, x, score] of cases) assert.equal(levelFromScore(x), score, name);
  assert.equal(levelScoreThresholds.length, 98);
  for (let i = 1; i < 98; i++) assert.ok(levelScoreThresholds[i]! < levelScoreThresholds[i - 1]!, `entry ${i}`);
  // Every entry L - 1 gives score L for a value just under it.
  for (const [i, t] of levelScoreThresholds.entries()) assert.equal(levelFromScore(t - 0.5), i + 1);
});

test("tierFromScore follows the score bands", () => {
  // The bounds are level100Value × tenLevelRatio^(2, 4, 6) as V8 computes them.
  for (const tier of [2, 3, 4]) {
    assert.equal(tierValueBounds[tier], level100Value * tenLevelRatio ** (2 * tier - 2), `tier ${tier}`);
  }
  assert.equal(tierFromScore(level100Value), 1);
  assert.equal(tierFromScore(above(level100Value)), 0);
  for (let tier = 1; tier <= 4; tier++) {
    assert.equal(tierFromScore(tierValueBounds[tier]!), tier);
    if (tier < 4) assert.equal(tierFromScore(tierValueBounds[tier + 1]! * 1.000001), tier);
  }
  assert.equal(tierFromScore(1), 4);
  // The bands are score 100, 120, 140 and 160.
  for (const [score, tier] of [
    [100, 1],
    [119, 1],
    [120, 2],
    [140, 3],
    [160, 4],
  ] as const) {
    const x = level100Value * tenLevelRatio ** ((score - 100) / 10) * (1 - 1e-12);
    assert.equal(tierFromScore(x), tier, `score ${score}`);
  }
});

test("levelFromRank edges", () => {
  const cases: [number, number][] = [
    [1e11, 0],
    [1e11 - 1e9, 1],
    [1e9 + 1, 98],
    [1e9, 99],
    [1e9 - 1, 99],
    [1e8, 109],
    [1e5, 139],
    [100, 169],
    [1, 189],
  ];
  for (const [rank, score] of cases) assert.equal(levelFromRank(rank), score, `rank ${rank}`);
});

test("scoreToRank: exact at the power-of-ten scores and the inverse of levelFromRank", () => {
  const cases: [number, number][] = [
    [0, 99_750_000_000],
    [98, 1_750_000_000],
    [99, 1_000_000_000],
    [109, 100_000_000],
    [139, 100_000], // through Math.pow this lands at 99999 on V8
    [169, 100],
    [189, 1],
    [190, 1],
    [400, 1],
  ];
  for (const [score, rank] of cases) assert.equal(scoreToRank(score), rank, `score ${score}`);
  for (let s = 0; s <= 182; s++) assert.equal(levelFromRank(scoreToRank(s)), s, `score ${s} round trip`);
  // Each high entry k is the exact floor: k^10 <= 10^(189 - s) < (k + 1)^10.
  for (let s = 99; s <= 189; s++) {
    const k = BigInt(scoreToRank(s));
    const bound = 10n ** BigInt(189 - s);
    assert.ok(k ** 10n <= bound && (k + 1n) ** 10n > bound, `score ${s}`);
  }
  assert.equal(scoreToRank(99.5), Math.floor(1e9 * 10 ** -0.05), "a fractional high score uses the formula");
});

test("longevityMilestones counts 94, 115, 120 and 122 years", () => {
  const cases: [number | null, number][] = [
    [null, 0],
    [0, 0],
    [1127, 0],
    [1128, 1],
    [1379, 1],
    [1380, 2],
    [1440, 3],
    [1463, 3],
    [1464, 4],
  ];
  for (const [months, count] of cases) assert.equal(longevityMilestones(months), count, `${months} months`);
});
