// Rules of the era tables: the keys and their order, ascending rows, the rows
// that tie eras to well-known dates, and labels a card can show as they are.
import assert from "node:assert/strict";
import { test } from "node:test";
import { eraTables } from "./data/eras";

const nationKeys =
  "CN JP KR VN MM KH LA TH PH ID MY UG TZ RW BI KE ET TR EG SD MA DZ TN LY IN INS IND PK BD NP LK AU NZ POLY GB IE " +
  "RU UA BY DE PL CZ AT HU RO RS SK NL CH ES PT GR BG AL IT FR MX CAM CU HT DO JM US NAM CA BR PE BO EC CO CL IQ SY " +
  "LB JO PS IL SA YE OM IR AF NG GH CI BJ ML NE BF SN";
const figureOnlyKeys = "SE NO DK FI BE AR UY PY VE ZA GE AM AZ UZ TM KZ KG MN HR SI MK LT LV EE CY SG";
// Countries of figures that no other table serves: Bosnia, Cape Verde, Guinea-Bissau, Iceland, Montenegro, Mozambique.
const laterFigureKeys = "BA CV GW IS ME MZ";

// Rows fixed as they stand. CN, KR and NAM are whole; US, IL and SG end with
// their fixed rows, after the periods before them (figures are born there).
const wholeLists = ["CN", "KR", "NAM"];
const fixedLists: Record<string, [number, string][]> = {
  CN: [
    [-3300, "新石器时代"],
    [-2070, "夏代"],
    [-1600, "商代"],
    [-1046, "西周"],
    [-770, "东周"],
    [-221, "秦代"],
    [-206, "西汉"],
    [9, "新朝"],
    [25, "东汉"],
    [220, "三国时期"],
    [280, "西晋"],
    [317, "东晋十六国"],
    [420, "南北朝"],
    [589, "隋代"],
    [618, "唐代"],
    [907, "五代十国"],
    [960, "宋代"],
    [1279, "元代"],
    [1368, "明代"],
    [1644, "清代"],
    [1912, "民国时期"],
    [1949, "现代"],
  ],
  KR: [
    [-1000, "古朝鲜时期"],
    [-57, "三国时代"],
    [668, "统一新罗时期"],
    [918, "高丽"],
    [1392, "朝鲜王朝"],
    [1897, "大韩帝国"],
    [1910, "日本殖民时期"],
    [1945, "现代"],
  ],
  US: [
    [1607, "殖民地时期"],
    [1776, "建国初期"],
    [1861, "内战与重建时期"],
    [1877, "镀金时代"],
    [1917, "现代"],
  ],
  NAM: [
    [-8000, "古代期"],
    [-1000, "林地期"],
    [800, "密西西比时期"],
  ],
  IL: [[1948, "现代"]],
  SG: [
    [1819, "英国殖民时期"],
    [1965, "现代"],
  ],
};

test("era tables have every key once, in order", () => {
  assert.deepEqual(
    [...eraTables.keys()],
    [...nationKeys.split(" "), ...figureOnlyKeys.split(" "), ...laterFigureKeys.split(" ")],
  );
});

test("fixed rows stand exactly as given", () => {
  for (const [key, rows] of Object.entries(fixedLists)) {
    const table = eraTables.get(key)!;
    if (wholeLists.includes(key)) assert.deepEqual(table, rows, key);
    else assert.deepEqual(table.slice(-rows.length), rows, `${key} ends with its fixed rows`);
  }
  assert.ok(eraTables.get("IL")!.length > 1, "Israel's land has a history before 1948");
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
