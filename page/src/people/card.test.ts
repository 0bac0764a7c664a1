import assert from "node:assert/strict";
import { test } from "node:test";
import { numberOfOriginalName, specialFamousNumber } from "../figures/lookup";
import { talentIndexByName, talentTable } from "../figures/talents";
import { initModel } from "../model";
import { cardKeyOf } from "../state/cardKey";
import { connectCardModel, designatedTier } from "../state/ranks";
import { scoreToRank } from "../state/rarity";
import { applySpecialCard, cardAtAge, cardFromKey, initCardModel, randomAgeCard, randomCard } from "./card";
import { personWithOverrides } from "./person";
import { survivalShare } from "./rankStats";
import { roleAtAge } from "./roles";

initModel();

/** A stream that hands out the given values in order and counts what it gave. */
function scripted(...values: number[]) {
  let used = 0;
  const next = () => {
    if (used >= values.length) throw new Error("drew more than scripted");
    return values[used++]!;
  };
  return Object.assign(next, { used: () => used });
}

test("roles at the age and year boundaries, and how many draws each takes", () => {
  // [age in months, year, scripted draws, role, draws used]
  const cases: [number, number, number[], string, number][] = [
    [0, 2000, [], "婴儿", 0],
    [11, 2000, [], "婴儿", 0],
    [12, 2000, [], "幼儿", 0],
    [71, 2000, [], "幼儿", 0],
    [72, 1899, [], "孩童", 0],
    [156, 1899, [], "孩童", 0],
    // Most children at school only in the lands of early schooling before 1970: in China 15 % in 1900.
    [156, 1900, [0.14], "学生", 1],
    [156, 1900, [0.15], "孩童", 1],
    [156, 1970, [0.79], "学生", 1],
    [156, 1970, [0.8], "孩童", 1],
    [167, 1950, [0.44], "学生", 1],
    [168, 1950, [0.72], "学生", 1],
    [215, 1950, [0.72], "学生", 1],
    // Past 0.73 the draw is spent and the occupation takes the next one: 0 picks the first (农民).
    [215, 1950, [0.73, 0], "农民", 2],
    [216, 1950, [0], "农民", 1],
  ];
  for (const [age, year, draws, role, used] of cases) {
    const rng = scripted(...draws);
    const got = roleAtAge("chinaModern", year, age, rng);
    assert.equal(got, role, `age ${age} in ${year}`);
    assert.equal(rng.used(), used, `draws at age ${age} in ${year}`);
  }
  const europe = scripted(0.79);
  assert.equal(
    roleAtAge("europe", 1900, 156, europe, { female: false, region: "欧洲" }),
    "学生",
    "Europe in 1900: 80 %",
  );
  const late = scripted(0.56);
  assert.equal(roleAtAge("chinaImperial", 1925, 300, late), "佃农", "1920 list: 55 of 100 farmers, then tenants");
});

test("the three special cards: fixed age, role, scores, talents and tier", () => {
  const cases = [
    { n: 11451419198, age: 288, role: "说书人", scores: [88, 96, 118, 152, 128, 92] },
    { n: 1635859085, age: 480, role: "制石人", scores: [72, 166, 58, 171, 62, 124] },
    { n: 4469487301, age: 840, role: "交换货物的行商", scores: [96, 118, 104, 176, 74, 142] },
  ];
  for (const { n, age, role, scores } of cases) {
    // Whatever the random source says, a special number lands on its fixed age.
    for (const u of [0, 0.5, 0.999]) assert.equal(randomAgeCard(personWithOverrides(n), () => u).age, age);
    const card = randomCard(n);
    assert.equal(card.age, age);
    assert.equal(card.tier, 4);
    assert.equal(card.score, 180);
    assert.equal(card.role, role);
    assert.deepEqual(
      card.attributes.map((a) => [a.score, a.rank, a.scoreRank]),
      scores.map((s) => [s, scoreToRank(s), scoreToRank(s)]),
    );
  }
  const storyteller = cardFromKey("11451419198:288");
  assert.deepEqual(
    storyteller.attributes.map((a) => [a.rank, a.tier]),
    [
      [11750000000, 0],
      [3750000000, 0],
      [12589254, 1],
      [5011, 3],
      [1258925, 2],
      [7750000000, 0],
    ],
  );
  // Tag ranks in double arithmetic, the fixed order kept: 1e3 × (0.3 − 0.02) floors to 279, 1e5 × 0.22 to 21999.
  assert.deepEqual(
    storyteller.tags.map((t) => [t.i, t.rank, t.tier]),
    [
      ["讲故事", 300, 4],
      ["舞蹈", 279, 4],
      ["歌唱", 26000, 3],
      ["运动模仿", 24000, 3],
      ["感染力", 21999, 3],
      ["口音模仿", 1999999, 2],
      ["情绪感知", 1800000, 2],
      ["幽默感", 1599999, 2],
    ].map(([name, rank, tier]) => [talentIndexByName.get(name as string), rank, tier]),
  );
  const ordinary = cardFromKey("2:400");
  assert.equal(applySpecialCard(ordinary), ordinary, "other cards pass unchanged");
});

test("card keys: the age is clamped to the greatest age, and a key rebuilds its card", () => {
  const person = personWithOverrides(1);
  assert.deepEqual(cardFromKey("1:9999"), cardAtAge(person, person.maxAge));
  assert.equal(cardFromKey("1:9999").age, person.maxAge);
  for (const key of ["1:0", "2:400", "88202537867:500", "100000000001:0", "50000000000:300"]) {
    const card = cardFromKey(key);
    assert.deepEqual(cardFromKey(cardKeyOf(card)), card, key);
  }
  // Each call is a new record: changing one never reaches the next.
  const first = cardFromKey("2:400");
  first.attributes[0]!.rank = 1;
  first.tags.length = 0;
  assert.notEqual(cardFromKey("2:400").attributes[0]!.rank, 1);
});

test("the record's fields come in their fixed order", () => {
  const generated = cardFromKey("2:400");
  assert.deepEqual(Object.keys(generated), [
    "id",
    "name",
    "birth",
    "month",
    "birthMonth",
    "maxAge",
    "life",
    "region",
    "place",
    "female",
    "profile",
    "birthPeriod",
    "nation",
    "era",
    "year",
    "age",
    "remaining",
    "role",
    "wish",
    "wishKind",
    "wishId",
    "attributes",
    "tags",
    "x",
    "score",
    "tier",
    "art",
  ]);
  const baby = cardFromKey("2:0");
  assert.equal(baby.wishId, 0, "no wish below six years");
  assert.ok(!("wish" in baby) && !("wishKind" in baby));
  const figure = Object.keys(cardFromKey(`${specialFamousNumber}:500`));
  assert.equal(figure[11], "historical");
  assert.deepEqual(figure.slice(figure.indexOf("attributes"), figure.indexOf("attributes") + 3), [
    "attributes",
    "targetX",
    "tags",
  ]);
});

test("historical roles: childhood by the ordinary rules, 青少年 from 14, the title from 18, timelines at any age", () => {
  const confucius = personWithOverrides(numberOfOriginalName("Confucius")!);
  const roleAt = (age: number) => cardAtAge(confucius, age).role;
  assert.equal(roleAt(71), "幼儿");
  assert.equal(roleAt(167), "孩童", "before 1900 a child of school age is 孩童 without a draw");
  assert.equal(roleAt(168), "青少年");
  assert.equal(roleAt(215), "青少年");
  assert.equal(roleAt(216), confucius.historical!.title);

  const wu = personWithOverrides(numberOfOriginalName("Wu Zetian")!);
  const wuRole = (year: number) => cardAtAge(wu, 12 * (year - wu.birth) + 11 - wu.month).role;
  assert.equal(wuRole(636), "孩童", "before the timeline's first year the ordinary rules hold");
  assert.equal(wuRole(637), "才人", "the timeline holds even at thirteen");
  assert.equal(wuRole(649), "尼姑");
  assert.equal(wuRole(670), "皇后");
  assert.equal(wuRole(700), "皇帝");

  const chiang = personWithOverrides(specialFamousNumber);
  const chiangRole = (year: number) => cardAtAge(chiang, 12 * (year - chiang.birth) + 11 - chiang.month).role;
  assert.equal(chiangRole(1924), "黄埔军校校长");
  assert.equal(chiangRole(1960), "中华民国总统");
});

test("art style: the culture's until 1949, modern from 1950", () => {
  // A person born in the 1920s or 1930s whose life spans 1949 and 1950.
  let person = personWithOverrides(88000000000);
  for (
    let n = 88000000000;
    person.birth < 1920 || person.birth > 1940 || person.maxAge < 12 * (1951 - person.birth);
  ) {
    n += 1000003;
    assert.ok(n < 92000000000, "a person of the 1920s or 1930s exists");
    person = personWithOverrides(n);
  }
  const at = (year: number) => cardAtAge(person, 12 * (year - person.birth) + 11 - person.month);
  assert.equal(at(1949).year, 1949);
  assert.notEqual(at(1949).art, "modern");
  assert.equal(at(1950).art, "modern");
  assert.equal(at(1949).nation, at(1950).nation, "nation and era never change with age");
  assert.equal(at(1949).era, at(1950).era);
});

test("planted ranks: one search per designated card while it stays cached; card 1 reaches SSR", () => {
  // Card 1 is designated SSR: one of its four trial ages shows that tier.
  const one = personWithOverrides(1);
  const tiers = [0.3, 0.5, 0.7, 0.9].map((share) => cardAtAge(one, Math.floor(one.maxAge * share)).tier);
  assert.ok(tiers.includes(3), `trial tiers ${tiers}`);

  // Count the search's trial builds of a designated card A: asking A, then B, then A again searches once.
  const a = [...Array(5000).keys()].map((k) => 1000 + k).find((n) => designatedTier(n - 1) !== 0)!;
  assert.ok(a !== undefined);
  let trials = 0;
  connectCardModel({
    talentTable,
    personWithOverrides: (n: number) => {
      if (n === a) trials++;
      return personWithOverrides(n);
    },
    cardAtAge,
    survivalShare,
  });
  try {
    cardFromKey(`${a}:0`);
    const searched = trials;
    assert.ok(searched >= 1 && searched <= 18, `one search of at most 18 variants, got ${searched}`);
    cardFromKey("2:400");
    cardFromKey(`${a}:100`);
    assert.equal(trials, searched, "no second search for A");
  } finally {
    initCardModel();
  }
});
