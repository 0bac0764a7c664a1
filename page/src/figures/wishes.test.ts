import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { initModel } from "../model";
import { famousByNumber, numberOfOriginalName } from "./lookup";
import { FamousColumn } from "./numbers";
import { authoredProfiles } from "./profiles";
import {
  excludedEconomistNumber,
  famousOwnWishes,
  famousWishOverride,
  overlandCardNumber,
  replacementWishes,
  type WishFigureInfo,
  wishTextEnglish,
} from "./wishes";

before(initModel);

// Card number 1 is no figure, so the rules read the title given here.
const plain = 1;
const info = (changes: Partial<WishFigureInfo>): WishFigureInfo => ({
  occupation: "WRITER",
  country: "GB",
  categoryIndex: 6,
  title: "作家",
  ...changes,
});
const wish = (text: string) => ({ text, kind: "learn", id: 7 });
const replaced = (key: string) => ({ text: replacementWishes[key]![0], kind: "famous", id: 0 });

describe("famousWishOverride", () => {
  test("replacement rules by occupation, age, year, country and category", () => {
    type Case = [string, Partial<WishFigureInfo>, number, number, string, string | null];
    const cases: Case[] = [
      ["astronaut before training age", { occupation: "ASTRONAUT" }, 167, 1950, "想去海边", null],
      ["astronaut in training", { occupation: "ASTRONAUT" }, 168, 1950, "想去海边", "training"],
      ["astronaut grown", { occupation: "ASTRONAUT" }, 216, 1950, "想去海边", "flight"],
      ["young economist", { occupation: "ECONOMIST" }, 215, 1800, "想做点小生意", "economyYouth"],
      ["economist", { occupation: "ECONOMIST" }, 216, 1800, "想做点小生意", "economy"],
      ["economist late", { occupation: "ECONOMIST" }, 659, 1800, "想做点小生意", "economy"],
      ["old economist", { occupation: "ECONOMIST" }, 660, 1800, "想做点小生意", "economyElder"],
      ["economist of another category", { occupation: "ECONOMIST", categoryIndex: 0 }, 300, 1800, "想做点小生意", null],
      [
        "French president before 1870",
        { categoryIndex: 2, title: "法国总统", country: "FR" },
        600,
        1869,
        "希望儿孙们别为了这把椅子反目",
        null,
      ],
      [
        "French president from 1870",
        { categoryIndex: 2, title: "法国总统", country: "FR" },
        600,
        1870,
        "希望儿孙们别为了这把椅子反目",
        "elected",
      ],
      [
        "Korean president in any year",
        { categoryIndex: 2, title: "总统", country: "KR" },
        600,
        1000,
        "希望儿孙们别为了这把椅子反目",
        "elected",
      ],
      ["early clock", {}, 300, 1199, "想把家里的钟拆开看看", "clock"],
      ["later clock", {}, 300, 1200, "想把家里的钟拆开看看", null],
      [
        "early lab of a philosopher",
        { occupation: "PHILOSOPHER" },
        300,
        1399,
        "希望能有一间自己的小实验室",
        "earlyStudy",
      ],
      ["early lab of a writer", {}, 300, 1399, "希望能有一间自己的小实验室", null],
      ["early funding", {}, 300, 1449, "希望研究的钱能批下来", "earlySupport"],
      ["clear sky for a mathematician by title", { title: "数学家" }, 300, 1900, "希望明天观测是个晴天", "computation"],
      ["clear sky for a chemist", { occupation: "CHEMIST" }, 300, 1900, "希望明天观测是个晴天", "laboratory"],
      ["clear sky for a physicist", { occupation: "PHYSICIST" }, 300, 1000, "希望明天观测是个晴天", null],
      ["early proof", { occupation: "MATHEMATICIAN" }, 300, 1199, "希望这个实验能成功", "proof"],
      ["early manuscript", {}, 300, 1499, "希望这次稿子别被退回来", "manuscript"],
      ["ancient book", {}, 300, 499, "希望第一本书能出版", "scholarship"],
      ["minister without exams", { categoryIndex: 4, country: "GB" }, 300, 1799, "希望这次考试能中", "official"],
      [
        "Korean minister before 1800 sits exams",
        { categoryIndex: 4, country: "KR" },
        300,
        1700,
        "希望这次考试能中",
        null,
      ],
      [
        "Chinese minister before 605",
        { categoryIndex: 4, country: "CN" },
        300,
        604,
        "希望能考个好名次让家里高兴",
        "childhoodReading",
      ],
      ["Chinese minister from 605", { categoryIndex: 4, country: "CN" }, 300, 605, "希望能考个好名次让家里高兴", null],
      ["dancer with a music wish", { occupation: "DANCER" }, 659, 1900, "想把没写完的曲子写完", "dance"],
      ["old dancer with a music wish", { occupation: "DANCER" }, 660, 1900, "希望嗓子快点好", "danceLate"],
      ["sculptor with a colour wish", { occupation: "SCULPTOR" }, 300, 1500, "希望能画出心里那种颜色", "marble"],
    ];
    for (const [name, changes, age, year, text, key] of cases) {
      const given = wish(text);
      const result = famousWishOverride(plain, info(changes), age, year, given);
      assert.deepEqual(result, key === null ? given : replaced(key), name);
    }
  });

  test("no wish given and no own wish: nothing", () => {
    assert.equal(famousWishOverride(plain, info({ occupation: "ASTRONAUT" }), 300, 1960, undefined), undefined);
  });

  test("own wishes: from the first row's age on, whatever wish was given; before it the rules apply", () => {
    for (const [key, rows] of famousOwnWishes) {
      const n = Number(key);
      const first = rows[0]!;
      const before = famousWishOverride(n, info({ occupation: "ASTRONAUT" }), first[0] - 1, 1960, wish("想去海边"));
      assert.notEqual(before?.text, first[1], key);
      for (const given of [wish("想去海边"), undefined]) {
        const at = famousWishOverride(n, info({}), first[0], 1960, given);
        assert.deepEqual(at, { text: first[1], kind: "famous", id: 0 }, key);
      }
      const last = rows.at(-1)!;
      assert.equal(famousWishOverride(n, info({}), 1463, 1960, undefined)?.text, last[1], key);
    }
  });

  test("the excluded economist keeps his wish; the overland traveller gets his own replacement", () => {
    const economist = info({ occupation: "ECONOMIST" });
    const given = wish("想做点小生意");
    assert.equal(famousWishOverride(excludedEconomistNumber, economist, 300, 1800, given), given);
    const sea = wish("想知道海的那边是什么");
    assert.deepEqual(famousWishOverride(overlandCardNumber, info({}), 300, 1300, sea), replaced("overland"));
    assert.equal(famousWishOverride(plain, info({}), 300, 1300, sea), sea);
  });
});

describe("wishTextEnglish", () => {
  test("holds every wish of the profiles, the replacements and the own wishes", () => {
    let rows = Object.keys(replacementWishes).length;
    for (const profile of authoredProfiles.values()) rows += profile[3].length;
    for (const own of famousOwnWishes.values()) rows += own.length;
    assert.equal(wishTextEnglish.size, rows);
    assert.equal(wishTextEnglish.get("希望接下来的训练能顺利完成"), replacementWishes.training![1]);
  });
});

describe("figures' own dated wishes", () => {
  test("every row is one the figure lives to see, in order of age", () => {
    // A row at or past the figure's death never shows; a row out of order hides the one before.
    const lists = [...[...authoredProfiles].map(([key, profile]) => [key, profile[3]] as const), ...famousOwnWishes];
    for (const [key, rows] of lists) {
      const row = famousByNumber.get(Number(key))!;
      const life = row[FamousColumn.deathMonthIndex]! - row[FamousColumn.birthMonthIndex];
      rows.forEach(([age], i) => {
        assert.ok(age < life, `${row[FamousColumn.originalName]}: a wish at ${age} months, life ${life}`);
        if (i > 0) assert.ok(age > rows[i - 1]![0], `${row[FamousColumn.originalName]}: row ${i} out of order`);
      });
    }
  });

  test("wishes held at the turns of a life that the history fixes", () => {
    // [figure, card age in months, wish it must not show]: a hope already met or no
    // longer possible at that age.
    const cases: [string, number, string][] = [
      ["Anne Frank", 186, "希望阁楼里的日子能快点过去"],
      ["Ludwig van Beethoven", 264, "希望到维也纳以后能见到莫扎特"],
      ["Joan of Arc", 218, "希望奥尔良城的围能解开"],
      ["Kublai Khan", 852, "希望太子能比我活得长"],
      ["Frédéric Chopin", 408, "希望马略卡岛的阳光能治好我的咳嗽"],
      ["Vincent van Gogh", 228, "希望能在矿工们中间当个好传道人"],
      ["Aristotle", 492, "希望吕克昂学园的学生们能把世间万物都分门别类记下来"],
      ["Pericles", 420, "希望雅典卫城上的神庙早日建成"],
      ["Cyrus the Great", 480, "希望巴比伦人仍能照旧敬拜自己的神"],
      ["Oda Nobunaga", 312, "希望这几千支火枪能在雨里也打得响"],
    ];
    for (const [name, age, text] of cases) {
      const n = numberOfOriginalName(name)!;
      const rows = authoredProfiles.get(String(n))?.[3] ?? famousOwnWishes.get(String(n))!;
      const shown = rows.filter((r) => r[0] <= age).at(-1)?.[1];
      assert.notEqual(shown, text, `${name} at ${age} months`);
    }
  });
});
