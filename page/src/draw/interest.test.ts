import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { talentIndexByName } from "../figures/talents";
import { initModel } from "../model";
import { cardAtAge } from "../people/card";
import { personWithOverrides } from "../people/person";
import { talentJobs } from "../people/roles";
import type { CardRecord } from "../people/types";
import {
  cardInterest,
  foldName,
  interestBand,
  nameInterest,
  numberPatternInterest,
  talentInterest,
  wishPoignancy,
} from "./interest";

initModel();

type Scores = [c: number, i: number, h: number, f: number, l: number, k: number];

/**
 * A plain generated card of the 15th century with no remarkable trait; each
 * case overrides what it is about. Its number scores 0 on its digits.
 */
function fixture(overrides: Partial<CardRecord> & { scores?: Scores } = {}): CardRecord {
  const { scores = [50, 50, 50, 50, 50, 50], ...rest } = overrides;
  const base = cardAtAge(personWithOverrides(2), 240);
  return {
    ...base,
    historical: undefined,
    id: 2_718_263_049,
    name: "李安",
    year: 1450,
    age: 360,
    life: 720,
    remaining: 360,
    wishKind: undefined,
    tags: [],
    role: "农夫",
    attributes: scores.map((score, i) => ({ ...base.attributes[i]!, score })),
    ...rest,
  };
}

describe("numberPatternInterest", () => {
  const cases: [number, number, string][] = [
    [100000000001, 3, "a run of ten zeros"],
    [1234, 1, "a straight of four"],
    [12345, 2, "a straight of five"],
    [123456, 3, "a straight of six"],
    [9876543, 3, "a falling straight of seven"],
    [12121, 2, "a listed pattern beats its mirror"],
    [1111, 1, "a run of four"],
    [8888, 2, "a lucky four beats its run"],
    [31415926, 3, "pi"],
    [2718263049, 0, "nothing"],
    [1213, 0, "two different two-digit groups"],
    [4848, 1, "a two-digit group twice"],
    [484848, 2, "a two-digit group three times"],
    [48484848, 3, "a two-digit group four times"],
    [472472, 2, "a three-digit group twice"],
    [472472472, 3, "a three-digit group three times"],
    [70207, 1, "a mirror of five"],
    [7029207, 2, "a mirror of seven"],
    [95201314, 3, "5201314 inside a longer number"],
    [91314, 1, "1314"],
    [1000000, 3, "a run of six"],
    [100000, 2, "a run of five"],
  ];
  for (const [n, expected, why] of cases) {
    test(`${n} scores ${expected} (${why})`, () => assert.equal(numberPatternInterest(n), expected));
  }
});

describe("foldName and nameInterest", () => {
  test("folding drops blanks and separators, normalises width and case", () => {
    assert.equal(foldName("Ｊｏｈｎ O'Brien-Smith"), "johnobriensmith");
    assert.equal(foldName("玛丽·居里"), "玛丽居里");
    assert.equal(foldName("ｱﾝﾅ・カ"), "アンナカ");
  });

  const famousName = famousRows.find((row) => !row[FamousColumn.name].includes("·"))![FamousColumn.name];
  const cases: [string, Partial<CardRecord>, number][] = [
    ["a historical card", { name: "阿·阿", historical: famousCardOf(famousRows[FamousColumn.id]![0]).historical }, 0],
    ["a namesake of a figure", { name: famousName }, 3],
    [
      "a namesake written with a different separator",
      { name: famousRows.find((r) => r[FamousColumn.name].includes("·"))![FamousColumn.name].replaceAll("·", "・") },
      3,
    ],
    ["two equal parts", { name: "约翰·彼得·约翰" }, 3],
    ["a repeated run", { name: "阿卡阿卡" }, 2],
    ["a repeated run across a blank and a case change", { name: "Lala LALA" }, 2],
    ["a repeated run of characters beyond the basic plane", { name: "𠀀𠀁𠀀𠀁" }, 2],
    ["one such character twice is no run of two", { name: "李𠀀𠀀" }, 0],
    ["a run met only once", { name: "阿卡阿" }, 0],
    ["a nature word as one of several parts", { name: "白云·马" }, 1],
    ["a nature word as the whole name", { name: "白云" }, 0],
    ["a nature place byname in its of form before the name", { name: "山谷的基卡" }, 1],
    ["an of form byname that is no nature word", { name: "孟菲斯的梅丽特" }, 0],
    ["an ordinary name", { name: "李安" }, 0],
  ];
  for (const [why, overrides, expected] of cases) {
    test(`${why} scores ${expected}`, () => assert.equal(nameInterest(fixture(overrides)), expected));
  }
});

function famousCardOf(n: number): CardRecord {
  return cardAtAge(personWithOverrides(n), 0);
}

describe("wishPoignancy", () => {
  const cases: [string, Partial<CardRecord> & { scores?: Scores }, number][] = [
    ["no wish", {}, 0],
    ["a long life wished with one month left", { wishKind: "longLife", remaining: 1 }, 9],
    ["going home with three months left", { wishKind: "returnHome", remaining: 3 }, 8],
    ["seeing the future with a year left", { wishKind: "seeFuture", remaining: 12 }, 5],
    ["a long life wished with 30 months left", { wishKind: "longLife", remaining: 30 }, 3],
    ["healing, frail, with six months left", { wishKind: "heal", remaining: 6, scores: [20, 50, 50, 50, 50, 50] }, 5],
    ["healing, strong, with six months left", { wishKind: "heal", remaining: 6, scores: [21, 50, 50, 50, 50, 50] }, 3],
    ["money with six months left", { wishKind: "money", remaining: 6 }, 3],
    ["a long life wished at 90 of 94 years", { wishKind: "longLife", life: 1128, age: 1080, remaining: 48 }, 2],
    ["quiet when world-famous", { wishKind: "quiet", scores: [50, 50, 50, 119, 50, 50] }, 4],
    ["quiet when well known", { wishKind: "quiet", scores: [50, 50, 50, 95, 50, 50] }, 3],
    ["strength when very frail", { wishKind: "strength", scores: [4, 50, 50, 50, 50, 50] }, 3],
    ["strength when frail", { wishKind: "strength", scores: [12, 50, 50, 50, 50, 50] }, 2],
    ["recognition, unknown and bright", { wishKind: "recognition", scores: [50, 80, 50, 12, 50, 50] }, 3],
    ["learning when slow", { wishKind: "learn", scores: [50, 9, 50, 50, 50, 50] }, 2],
    ["food when unhappy", { wishKind: "food", scores: [50, 50, 20, 50, 50, 50] }, 1],
    ["growing up with 13 years left", { wishKind: "growUp", remaining: 156 }, 0],
  ];
  for (const [why, overrides, expected] of cases) {
    test(`${why}: ${expected}`, () => assert.equal(wishPoignancy(fixture(overrides)), expected));
  }
});

describe("talentInterest", () => {
  test("an early talent scores 3 above its tier, at most 6; a historical card 0", () => {
    const early = (tier: number) => ({ i: 0, rank: 5, tier, early: true });
    assert.equal(talentInterest(fixture({ tags: [early(1)] })), 4);
    assert.equal(talentInterest(fixture({ tags: [early(1), early(2)] })), 5);
    assert.equal(talentInterest(fixture({ tags: [early(4)] })), 6);
    assert.equal(talentInterest(fixture({ tags: [{ i: 0, rank: 5, tier: 4 }] })), 0);
    const figure = famousCardOf(famousRows[FamousColumn.id]![0]);
    assert.equal(talentInterest({ ...figure, tags: [early(4)] }), 0);
  });

  test("a modern adult whose leading job talent is not their work scores 2 above the talent's tier", () => {
    const row = talentJobs.find((job) => talentIndexByName.has(job.talent))!;
    const jobTag = (tier: number) => ({ i: talentIndexByName.get(row.talent)!, rank: 10 ** (9 - 2 * tier), tier });
    const modern = { year: 2000, age: 360 };
    const cases: [string, Partial<CardRecord>, number][] = [
      ["tier SR, another job", { ...modern, tags: [jobTag(2)], role: "农夫" }, 4],
      ["tier UR, capped", { ...modern, tags: [jobTag(4)], role: "农夫" }, 6],
      ["working at it", { ...modern, tags: [jobTag(3)], role: row.fits[0]! }, 0],
      ["before 1950", { year: 1940, age: 360, tags: [jobTag(3)], role: "农夫" }, 0],
      ["under 18", { year: 2000, age: 215, tags: [jobTag(3)], role: "农夫" }, 0],
      ["tier R, too weak to lead", { ...modern, tags: [jobTag(1)], role: "农夫" }, 0],
    ];
    for (const [why, overrides, expected] of cases) {
      assert.equal(talentInterest(fixture(overrides)), expected, why);
    }
  });
});

describe("cardInterest", () => {
  const cases: [string, Partial<CardRecord> & { scores?: Scores }, number][] = [
    ["a plain card", {}, 0],
    ["extremes 99 and 4", { scores: [4, 99, 50, 50, 50, 50] }, 3],
    ["extremes 95 and 8", { scores: [8, 95, 50, 50, 50, 50] }, 2],
    ["extremes 88 and 14", { scores: [14, 88, 50, 50, 50, 50] }, 1],
    ["happy but frail", { scores: [28, 50, 78, 50, 50, 50] }, 1],
    ["bright and unknown", { scores: [50, 84, 50, 22, 50, 50] }, 1],
    ["handsome and unlucky", { scores: [50, 50, 50, 50, 93, 10] }, 1],
    ["lucky and unhappy meets the stronger extreme first", { scores: [50, 50, 8, 50, 50, 96] }, 2],
    ["a baby of two talents dying young", { life: 24, age: 6, remaining: 18, tags: [tag(), tag()] }, 3],
    ["a baby of five talents", { life: 24, age: 6, remaining: 18, tags: [tag(), tag(), tag(), tag(), tag()] }, 5],
    [
      "very happy, young, three months left",
      { age: 300, remaining: 3, life: 303, scores: [50, 50, 99, 50, 50, 50] },
      5 + 1,
    ],
    [
      "very happy, old, three months left",
      { age: 900, remaining: 3, life: 903, scores: [50, 50, 99, 50, 50, 50] },
      4 + 1 + 1,
    ],
    ["very happy, a year left", { age: 500, remaining: 12, life: 512, scores: [50, 50, 99, 50, 50, 50] }, 3],
    ["a long frail life", { life: 984, age: 500, remaining: 484, scores: [10, 50, 50, 50, 50, 50] }, 3],
    ["a long life, constitution 23", { life: 984, age: 500, remaining: 484, scores: [23, 50, 50, 50, 50, 50] }, 2],
    ["a long life, constitution 38", { life: 984, age: 500, remaining: 484, scores: [38, 50, 50, 50, 50, 50] }, 1],
    ["a short strong life", { life: 360, age: 100, remaining: 260, scores: [91, 50, 50, 50, 50, 50] }, 2],
    ["a short life, constitution 70", { life: 72, age: 10, remaining: 62, scores: [70, 50, 50, 50, 50, 50] }, 1],
    ["three months left at six", { life: 75, age: 72, remaining: 3 }, 1],
    ["lonely and unhappy", { wishKind: "play", scores: [50, 50, 26, 50, 50, 50] }, 1],
    ["old and happy", { age: 768, life: 900, remaining: 132, scores: [50, 50, 78, 50, 50, 50] }, 1],
    [
      "everything at once, capped",
      { id: 123456, name: "约翰·约翰", wishKind: "longLife", remaining: 1, life: 361, scores: [4, 99, 50, 50, 50, 50] },
      10,
    ],
  ];
  for (const [why, overrides, expected] of cases) {
    test(`${why}: ${expected}`, () => assert.equal(cardInterest(fixture(overrides)), expected));
  }

  test("stays within 0..10 over real cards", () => {
    for (let n = 1; n < 3000; n += 7) {
      const person = personWithOverrides(n * 33_331_337);
      const v = cardInterest(cardAtAge(person, Math.floor(person.maxAge / 2)));
      assert.ok(Number.isInteger(v) && v >= 0 && v <= 10, `${n}: ${v}`);
    }
  });
});

function tag() {
  return { i: 0, rank: 50_000_000_000, tier: 0 };
}

describe("interestBand", () => {
  test("maps each required interest to the first band that reaches it", () => {
    const expected = [0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 0, 0];
    assert.deepEqual(
      expected.map((_, p) => interestBand(p)),
      expected,
    );
  });
});
