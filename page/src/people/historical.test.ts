import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { storedFameTierByName } from "../../data/figures/stored";
import { type FamousRow, fameOrder, famousRows, lastCardNumber, specialFamousNumber } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { talentIndexByName } from "../figures/talents";
import { initModel } from "../model";
import {
  fameIndexOf,
  fameTier,
  famousTalentRank,
  historicalPerson,
  historicalTalentTags,
  simplifyTitle,
  talentCandidates,
} from "./historical";

before(initModel);

/** A figure row in play with the given columns changed. */
function rowWith(changes: Partial<Record<number, unknown>>): FamousRow {
  const row = [...famousRows[0]!] as unknown[];
  for (const [k, v] of Object.entries(changes)) row[Number(k)] = v;
  return row as unknown as FamousRow;
}

describe("simplifyTitle", () => {
  test("monarchs, offices and prefixes", () => {
    const cases: [string, string][] = [
      ["唐朝皇帝", "皇帝"],
      ["唐太宗", "皇帝"],
      ["法兰西国王、纳瓦拉国王", "国王"],
      ["英格兰国王", "国王"],
      ["罗马教皇", "罗马教皇"],
      ["伊斯兰教", "伊斯兰教"],
      ["苏联对外贸易部长", "对外贸易部长"],
      ["明朝开国创始人", "宗教领袖"],
      ["笈多王朝创始人", "君主"],
      ["美国陆军上将", "上将"],
      ["罗马尼亚总统", "总统"],
      ["印度尼西亚总统", "总统"],
      ["印度裔女宇航员", "女宇航员"],
      ["宋徽宗", "皇帝"],
      ["英国首相", "首相"],
      ["物理学家", "物理学家"],
      ["", ""],
    ];
    for (const [title, short] of cases) assert.equal(simplifyTitle(title), short, title);
  });

  test("prefixes are stripped at most four times", () => {
    assert.equal(simplifyTitle("美国美国美国美国美国总统"), "美国总统");
  });
});

describe("fame", () => {
  test("tiers: the added figures, named tiers and the category rules", () => {
    assert.equal(fameTier(specialFamousNumber), 4);
    assert.equal(fameTier(lastCardNumber), 4);
    for (const row of famousRows.slice(0, -2)) {
      const named = storedFameTierByName[row[FamousColumn.originalName]];
      const f = fameIndexOf(row[FamousColumn.id]);
      const c = row[FamousColumn.categoryIndex];
      const rule =
        row[FamousColumn.originalName].startsWith("Pope ") || c === 4
          ? 2
          : c === 2
            ? f < 600
              ? 3
              : 2
            : c === 3
              ? f < 1000
                ? 3
                : 2
              : 3;
      assert.equal(fameTier(row[FamousColumn.id]), named ?? rule, row[FamousColumn.originalName]);
    }
    assert.equal(fameTier(1), 3, "a number without a row");
  });

  test("fame index: place in the fame order, else the number of figures in play", () => {
    assert.equal(fameIndexOf(fameOrder[0]!), 0);
    assert.equal(fameIndexOf(specialFamousNumber), fameOrder.length - 1);
    assert.equal(fameIndexOf(lastCardNumber), famousRows.length);
  });

  test("top ranks of a tier-4 figure widen with its fame index; its two top ranks never coincide", () => {
    const top = fameOrder.find((n) => fameTier(n) === 4)!;
    for (const [f, most] of [
      [5, 10],
      [199, 100],
      [200, 1000],
    ] as const) {
      for (let k = 0; k < 3; k++) {
        const rank = famousTalentRank(top, f, k);
        assert.ok(rank >= 1 && rank <= most, `f ${f} k ${k}: ${rank}`);
      }
    }
    for (const row of famousRows) {
      const [a, b] = historicalTalentTags(
        row[FamousColumn.id],
        Math.floor(row[FamousColumn.birthMonthIndex] / 12),
        row[FamousColumn.categoryIndex],
        "WRITER",
        [],
      );
      assert.notEqual(a!.rank, b!.rank, row[FamousColumn.originalName]);
    }
  });
});

describe("talents of a figure", () => {
  test("candidates: category lists for categories 1..5 unless an override keyword, else the occupation row", () => {
    const names = (list: number[]) => list.slice(0, 3).map((i) => [...talentIndexByName].find(([, v]) => v === i)![0]);
    assert.deepEqual(names(talentCandidates(4, "CALLIGRAPHER")), ["书法", "审美力", "手稳"]);
    assert.deepEqual(names(talentCandidates(4, "POLITICIAN")), ["谋略", "协商", "条理性"]);
    assert.deepEqual(names(talentCandidates(0, "PHYSICIST")), ["抽象思维", "数量直觉", "逻辑推理"]);
    assert.deepEqual(names(talentCandidates(6, "RELIGIOUS FIGURE")), ["毅力", "专注力", "好奇心"]);
    assert.deepEqual(names(talentCandidates(0, undefined)), ["逻辑推理", "抽象思维", "数量直觉"]);
    assert.deepEqual(names(talentCandidates(6, "SOCCER PLAYER")), ["足球", "身体协调", "爆发力"]);
  });

  test("attribute tags keep to the cap of the fame tier, lift row tags above the top ranks, and reach only the figure's time", () => {
    const n = fameOrder[fameOrder.length - 2]!;
    const rowTags = [
      { i: 5, rank: 3000, tier: 3 },
      { i: 6, rank: 200000, tier: 2 },
    ];
    const tags = historicalTalentTags(n, -300, 1, "PHILOSOPHER", rowTags);
    const tier = fameTier(n);
    const cap = tier === 1 ? 3 : tier === 2 ? 5 : tier === 3 ? 7 : 6;
    assert.ok(tags.length <= cap);
    const top = Math.max(tags[0]!.rank, tags[1]!.rank);
    for (const tag of tags.slice(2)) assert.ok(tag.rank > top, `rank ${tag.rank} above ${top}`);
    const ancient = historicalTalentTags(n, -300, 6, "COMPUTER SCIENTIST", []);
    assert.equal(
      ancient.some((tag) => tag.i === talentIndexByName.get("编程")),
      false,
    );
  });
});

describe("historicalPerson", () => {
  test("culture by country and region, in the order of the overrides", () => {
    const cases: [Partial<Record<number, unknown>>, string][] = [
      [{ 4: 12 * 400, 10: "东亚", 11: "CN" }, "chinaEarly"],
      [{ 4: 12 * 1500, 10: "东亚", 11: "TW" }, "chinaImperial"],
      [{ 4: 12 * 1950, 10: "东亚", 11: "HK" }, "chinaModern"],
      [{ 4: 12 * 1200, 10: "东亚", 11: "MN" }, "chinaImperial"],
      [{ 4: 12 * 599, 10: "欧洲", 11: "GR" }, "mediterranean"],
      [{ 4: 12 * 600, 10: "欧洲", 11: "CN" }, "europe"],
      [{ 4: 12 * 1800, 10: "欧洲", 11: "JP" }, "europe"],
      [{ 4: 12 * -400, 10: "北非", 11: "EG" }, "egypt"],
      [{ 4: 12 * 300, 10: "北非", 11: "EG" }, "nileLate"],
      [{ 4: 12 * 1900, 10: "欧洲", 11: "US" }, "north"],
    ];
    for (const [changes, culture] of cases) {
      assert.equal(historicalPerson(rowWith({ 7: (changes[4] as number) + 600, ...changes })).profile, culture);
    }
  });

  test("life counts the last month only when the death day is not before the birth day", () => {
    const birth = 12 * 1900;
    const cases: [number | undefined, number, number][] = [
      [undefined, 30, 600],
      [1, 30, 599],
      [30, 30, 600],
    ];
    for (const [deathDay, birthDay, life] of cases) {
      const row = [...rowWith({ 4: birth, 5: 1, 6: birthDay, 7: birth + 600, 8: 1 })] as unknown[];
      if (deathDay !== undefined) row[19] = deathDay;
      const person = historicalPerson(row as unknown as FamousRow);
      assert.equal(person.life, life);
      assert.equal(person.maxAge, life - 1);
    }
  });

  test("a person with an authored profile has no attribute tags; others are sorted by rank", () => {
    assert.equal(historicalPerson(famousRows.at(-1)!).historical!.attributeTags, null);
    assert.equal(historicalPerson(famousRows.at(-2)!).historical!.attributeTags, null);
    for (const row of famousRows.slice(0, 50)) {
      const info = historicalPerson(row).historical!;
      const tags = info.attributeTags ?? [];
      assert.ok(
        tags.every((t, k) => k === 0 || t.rank >= tags[k - 1]!.rank),
        row[FamousColumn.originalName],
      );
    }
  });
});
