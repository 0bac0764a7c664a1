import assert from "node:assert/strict";
import { test } from "node:test";
import { talentIndexByName } from "../figures/talents";
import { initModel } from "../model";
import { cultureKeys } from "./nameTables";
import {
  endedRoles,
  menOnlyRoles,
  modernJobOverride,
  parseWeightedList,
  roleAtAge,
  roleBegun,
  talentJobs,
  tradeOfTheLand,
} from "./roles";
import type { TalentTag } from "./types";

initModel();

const tag = (name: string, rank: number, tier: number, early = false): TalentTag => ({
  i: talentIndexByName.get(name)!,
  rank,
  tier,
  ...(early ? { early } : {}),
});

test("weighted lists: pairs in text order, weight 1 without a star", () => {
  assert.deepEqual(parseWeightedList("农民*22/美甲师*.5/手艺人"), [
    [22, "农民"],
    [0.5, "美甲师"],
    [1, "手艺人"],
  ]);
});

test("every job talent is a talent of the table", () => {
  assert.equal(talentJobs.length, 28);
  for (const row of talentJobs) assert.ok(talentIndexByName.has(row.talent), row.talent);
});

test("modern jobs: from 1950 and 18 years, SR talents or better, the lowest rank, ties to the earlier row", () => {
  const cases: [string, TalentTag[], number, number, string | null][] = [
    ["before 1950", [tag("编程", 100, 3)], 1949, 300, null],
    ["under 18 years", [tag("编程", 100, 3)], 2000, 215, null],
    ["an R talent is not enough", [tag("编程", 5e8, 1)], 2000, 300, null],
    ["the late talent does not count", [tag("编程", 100, 3, true)], 2000, 300, null],
    ["an SR talent", [tag("绘画", 5e6, 2)], 2000, 216, "画家"],
    ["the lowest rank wins", [tag("足球", 500, 3), tag("编程", 400, 3)], 2000, 300, "程序员"],
    ["equal ranks: the earlier row", [tag("编程", 400, 3), tag("足球", 400, 3)], 2000, 300, "足球运动员"],
  ];
  for (const [what, tags, year, age, job] of cases) {
    assert.equal(modernJobOverride(tags, year, age)?.job ?? null, job, what);
  }
  const found = modernJobOverride([tag("写作", 700, 3)], 2000, 300)!;
  assert.deepEqual(found.fits, ["作家", "作者", "记者", "编辑", "创作者"]);
  assert.equal(found.tag.rank, 700);
});

test("an occupation that had ended is never given after it ended, in any culture, and still is before", () => {
  // Every place of each culture's list, by sweeping the one draw an adult's role takes
  // before the modern lists begin (1920); the smallest place holds far more than 1/20,000.
  const steps = 20_000;
  const rolesIn = (culture: string, year: number): Set<string> => {
    const seen = new Set<string>();
    for (let k = 0; k < steps; k++) seen.add(roleAtAge(culture, year, 300, () => (k + 0.5) / steps));
    return seen;
  };
  const givenBefore = new Set<string>();
  for (const [role, [until]] of endedRoles) {
    for (const culture of cultureKeys) {
      if (rolesIn(culture, until - 1).has(role)) givenBefore.add(role);
      for (const year of [until, until + 30, 1919]) {
        assert.ok(!rolesIn(culture, year).has(role), `${culture} gives ${role} in ${year}`);
      }
    }
  }
  assert.deepEqual([...givenBefore], [...endedRoles.keys()], "each ended role was given before it ended");
  assert.ok(rolesIn("russian", 1861).has("农民"), "the freed serfs farm on as peasants");
});

test("before the modern lists a woman is rarely drawn to the men's trades, with the same one draw", () => {
  // Every culture's whole list walked by evenly spaced draws, for men and for women.
  const steps = 2000;
  for (const culture of ["europe", "chinaImperial", "africa", "westAncient"]) {
    let men = 0;
    let women = 0;
    for (let k = 0; k < steps; k++) {
      const draw = (k + 0.5) / steps;
      const once = (value: number) => {
        let used = 0;
        return () => {
          if (used++ > 0) throw new Error("a second draw");
          return value;
        };
      };
      if (menOnlyRoles.has(roleAtAge(culture, 1700, 300, once(draw), { female: false }))) men++;
      if (menOnlyRoles.has(roleAtAge(culture, 1700, 300, once(draw), { female: true }))) women++;
    }
    assert.ok(men > 0, culture);
    assert.ok(women > 0 && women < men / 10, `${culture}: women ${women}, men ${men}`);
  }
});

test("roles not yet known in a year give way to what stood in their place", () => {
  const cases: [string, number, string | undefined, string][] = [
    ["咖啡农", 1217, "东非大湖区", "农人"],
    ["咖啡农", 1899, "东非大湖区", "农人"],
    ["咖啡农", 1900, "东非大湖区", "咖啡农"],
    ["咖啡农", 1600, "东非高原", "咖啡农"],
    ["咖啡农", 1700, "南美大西洋沿岸", "农人"],
    ["司机", 1650, "墨西哥高原", "车夫"],
    ["护士", 1850, "北美东岸", "医者"],
    ["护士", 1880, "北美东岸", "护士"],
    ["工厂工人", 1700, undefined, "手艺人"],
    ["织工", 1000, undefined, "织工"],
    ["制瓦工", -2845, "意大利半岛", "陶工"],
    ["制瓦工", -600, "意大利半岛", "制瓦工"],
    ["磨坊帮工", -1778, "关中", "农人"],
    ["磨坊帮工", 100, "关中", "磨坊帮工"],
    ["橄榄农", -2174, "意大利半岛", "农人"],
    ["橄榄农", -2174, "黎凡特", "橄榄农"],
    ["放羊人", 1568, "日本列岛", "农人"],
    ["放羊人", 1568, "黄河流域", "放羊人"],
  ];
  for (const [role, year, place, shown] of cases) assert.equal(roleBegun(role, year, place), shown, `${role} ${year}`);
});

test("trades the Americas and the Pacific lacked before the newcomers, and smiths before iron", () => {
  const cases: [string, string, string, string, number, string][] = [
    // role, culture, birthplace, region, year, shown
    ["雇工", "ocean", "南太平洋沿岸", "大洋洲", 1781, "种植者"],
    ["雇工", "ocean", "南太平洋沿岸", "大洋洲", 1810, "雇工"],
    ["雇工", "ocean", "澳洲东岸", "大洋洲", 1700, "采集者"],
    ["铁匠", "ocean", "波利尼西亚群岛", "大洋洲", 1700, "制石人"],
    ["铁匠", "americaEarly", "墨西哥高原", "美洲", 1400, "制石人"],
    ["铁匠", "americaEarly", "墨西哥高原", "美洲", 1530, "铁匠"],
    ["放羊人", "andes", "安第斯山地", "美洲", 1450, "牧人"],
    ["车夫", "andes", "安第斯山地", "美洲", 1450, "挑夫"],
    ["士兵", "andes", "安第斯山地", "美洲", 1450, "士兵"],
    ["铁匠", "mediterranean", "意大利半岛", "欧洲", -2845, "铜匠"],
    ["铁匠", "mediterranean", "意大利半岛", "欧洲", -500, "铁匠"],
    ["铁匠", "africa", "西非草原", "西非", -1500, "制石人"],
    ["铁匠", "chinaEarly", "关中", "东亚", -1000, "铜匠"],
    ["铁匠", "british", "不列颠群岛", "欧洲", 1692, "铁匠"],
  ];
  for (const [role, profile, place, region, year, shown] of cases) {
    assert.equal(
      tradeOfTheLand(role, profile, { female: false, place, region }, year),
      shown,
      `${role} ${place} ${year}`,
    );
  }
});

test("a youth of 14 to 17 out of school holds no job that takes a grown person", () => {
  const grownOnly = new Set([
    "外卖员",
    "司机",
    "网约车司机",
    "教师",
    "医生",
    "护士",
    "程序员",
    "设计师",
    "警察",
    "士兵",
  ]);
  const steps = 400;
  for (const [year, age] of [
    [2017, 14],
    [1985, 17],
    [1960, 15],
  ] as const) {
    const held = new Set<string>();
    for (let k = 0; k < steps; k++) {
      const draws = [0.99, (k + 0.5) / steps];
      held.add(roleAtAge("chinaModern", year, age * 12 + 6, () => draws.shift()!, { female: k % 2 === 0 }));
    }
    assert.deepEqual(
      [...held].filter((role) => grownOnly.has(role)),
      [],
      `${year}, aged ${age}`,
    );
    assert.ok(held.has("学生") && held.has("农民"), `${year}: school, and the work a youth did`);
  }
  // A grown person of the same draws holds them.
  const drawn = new Set<string>();
  for (let k = 0; k < steps; k++) {
    const draws = [(k + 0.5) / steps];
    drawn.add(roleAtAge("chinaModern", 2017, 30 * 12, () => draws.shift()!, { female: false }));
  }
  assert.ok(drawn.has("外卖员") && drawn.has("教师"));
});
