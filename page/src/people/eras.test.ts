// Rules of the era tables: births dated to their period as history dates it,
// ascending rows, and labels a card can show as they are. That every nation
// and every historical figure finds its table is checked in nations.test.ts.
import assert from "node:assert/strict";
import { test } from "node:test";
import { initModel } from "../model";
import { eraTables } from "./data/eras";
import { eraOf } from "./nations";
import type { BasePerson, HistoricalInfo } from "./types";

initModel();

let nextId = 70_000_000_000;

/** A historical person of a country, born in a year; each has a card number of its own (countries are cached by number). */
function bornIn(country: string, birth: number): BasePerson {
  const historical = { country, title: "学者", occupation: "", qid: "X1", tags: [], attributeTags: [] };
  return {
    id: nextId++,
    name: "某人",
    birth,
    month: 0,
    birthMonth: 12 * birth,
    maxAge: 600,
    life: 700,
    region: "东亚",
    place: "某地",
    female: false,
    profile: "early",
    birthPeriod: 9,
    historical: historical as unknown as HistoricalInfo,
  };
}

test("a birth falls in the period a historian dates it to, on both sides of a change", () => {
  // [country, birth year, period]: the first year of a period and the year before it.
  const cases: [string, number, string][] = [
    ["CN", -222, "东周"],
    ["CN", -221, "秦代"], // Qin unites the states
    ["CN", 617, "隋代"],
    ["CN", 618, "唐代"],
    ["CN", 1367, "元代"],
    ["CN", 1368, "明代"],
    ["CN", 1643, "明代"],
    ["CN", 1644, "清代"], // the Qing take Beijing
    ["CN", 1911, "清代"],
    ["CN", 1912, "民国时期"],
    ["CN", 1948, "民国时期"],
    ["CN", 1949, "现代"],
    ["KR", 1391, "高丽"],
    ["KR", 1392, "朝鲜王朝"], // Joseon founded
    ["KR", 1909, "大韩帝国"],
    ["KR", 1910, "日本殖民时期"], // annexation
    ["KR", 1945, "现代"],
    ["JP", 1602, "安土桃山时代"],
    ["JP", 1603, "江户时代"], // Tokugawa shogunate
    ["JP", 1867, "江户时代"],
    ["JP", 1868, "明治时代"], // Meiji restoration
    ["JP", 1989, "平成时代"],
    ["JP", 2018, "平成时代"],
    ["JP", 2019, "令和时代"],
    ["US", 1775, "殖民地时期"],
    ["US", 1776, "建国初期"], // independence declared
    ["US", 1860, "建国初期"],
    ["US", 1861, "内战与重建时期"], // the Civil War begins
    ["GB", 1065, "盎格鲁-撒克逊时期"],
    ["GB", 1066, "诺曼与金雀花王朝"], // the Norman conquest
    ["GB", 1485, "都铎王朝"], // Bosworth
    ["GB", 1836, "汉诺威王朝"],
    ["GB", 1837, "维多利亚时代"],
    ["IN", 1526, "莫卧儿帝国"], // Panipat
    ["IN", 1946, "英属印度时期"],
    ["IN", 1947, "现代"], // independence
    ["IL", 1947, "英国托管时期"],
    ["IL", 1948, "现代"],
    ["SG", 1964, "英国殖民时期"],
    ["SG", 1965, "现代"], // independence
    ["RU", 1916, "俄罗斯帝国"],
    ["RU", 1917, "苏维埃时期"],
    ["RU", 1990, "苏维埃时期"],
    ["RU", 1991, "现代"],
    ["FR", 1789, "大革命与拿破仑时期"],
    ["EG", -332, "托勒密与罗马时期"], // Alexander takes Egypt
    ["SE", 1700, "大国时代"], // between Sweden's rise in 1611 and Charles XII's death in 1718
    ["UA", -301, "斯基泰时期"],
    ["UA", -300, "萨尔马提亚时期"], // the Sarmatians take the steppe north of the Black Sea
    ["UA", 199, "萨尔马提亚时期"],
    ["UA", 200, "民族大迁徙时期"],
  ];
  const wrong = cases
    .map(([country, birth, era]) => [country, birth, era, eraOf(bornIn(country, birth))] as const)
    .filter(([, , era, got]) => got !== era)
    .map(([country, birth, era, got]) => `${country} ${birth}: ${got}, not ${era}`);
  assert.deepEqual(wrong, []);
});

test("every list ascends strictly and stays within the row bounds", () => {
  let earliest = Number.POSITIVE_INFINITY;
  let latest = Number.NEGATIVE_INFINITY;
  for (const [key, rows] of eraTables) {
    assert.ok(rows.length >= 1 && rows.length <= 22, `${key}: ${rows.length} rows`);
    for (let i = 1; i < rows.length; i++) assert.ok(rows[i]![0] > rows[i - 1]![0], `${key} row ${i} does not ascend`);
    for (const [from] of rows) assert.ok(Number.isInteger(from), `${key}: ${from}`);
    earliest = Math.min(earliest, rows[0]![0]);
    latest = Math.max(latest, rows[rows.length - 1]![0]);
  }
  assert.equal(earliest, -60000);
  assert.equal(latest, 2019);
  const longest = [...eraTables].filter(([, rows]) => rows.length === 22).map(([key]) => key);
  assert.deepEqual(longest, ["CN"]);
});

test("a period named for a people or a dynasty lies within the years of its rule, in every table", () => {
  // [label, earliest start, latest end]: the Scythians held the Pontic steppe until the
  // Sarmatians took it in the 3rd century BC, who held it until the Goths and the Huns came;
  // the Achaemenids fell to Alexander, the Sasanians to the Arabs, Kyiv to the Mongols.
  const bounds: [string, number, number][] = [
    ["斯基泰时期", -800, -250],
    ["萨尔马提亚时期", -400, 375],
    ["阿契美尼德王朝", -560, -330],
    ["萨珊王朝", 224, 651],
    ["萨珊时期", 224, 651],
    ["基辅罗斯时期", 862, 1240],
  ];
  const wrong: string[] = [];
  for (const [key, rows] of eraTables) {
    rows.forEach(([from, label], i) => {
      const until = rows[i + 1]?.[0] ?? Number.POSITIVE_INFINITY;
      for (const [named, first, last] of bounds) {
        if (label === named && (from < first || until > last)) wrong.push(`${key} ${label}: ${from} to ${until}`);
      }
    });
  }
  assert.deepEqual(wrong, []);
});

test("labels are plain Chinese text that never repeats in the next row", () => {
  for (const [key, rows] of eraTables) {
    rows.forEach(([from, label], i) => {
      // Chinese characters, the enumeration comma, the middle dot of transcribed names, the dash between joined states.
      assert.match(label, /^[\u4e00-\u9fff、·—-]+$/u, `${key} ${from}: "${label}"`);
      if (i > 0) assert.notEqual(label, rows[i - 1]![1], `${key} ${from}: repeats the row before`);
    });
  }
});

test("tables start where their history starts", () => {
  // Cases a card depends on: the New Zealand table begins with the first settlers, and
  // Japan's eras follow the reign names to the present one.
  const cases: [string, number, string][] = [
    ["NZ", 1250, "毛利早期"],
    ["AU", -60000, "原住民时期"],
    ["JP", 2019, "令和时代"],
    ["JP", 1868, "明治时代"],
    ["VN", 1802, "阮朝"],
    ["GB", 1837, "维多利亚时代"],
  ];
  for (const [key, from, label] of cases) {
    assert.ok(
      eraTables.get(key)!.some((row) => row[0] === from && row[1] === label),
      `${key} lacks ${from} ${label}`,
    );
  }
  assert.equal(eraTables.get("NZ")![0]![0], 1250);
});
