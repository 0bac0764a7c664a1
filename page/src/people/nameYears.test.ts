// Names by era: the dated names stand in their lists, every culture has names in
// every year it is met, a drawn name never falls outside its years, the names a
// historian would reject in a year are never drawn there, and the Chinese lists
// never give a well-known person's full name.
import assert from "node:assert/strict";
import { test } from "node:test";
import { type RandomSource, seededRandom } from "../lib/random";
import { neverChineseFullNames, skippedChineseGivenNames } from "./data/given";
import { nameYears, retiredNames } from "./data/nameYears";
import { composeName } from "./names";
import { cultureKeys, type NameSpan, namesAt, nameTables, periodsOf, pickFitting } from "./nameTables";
import { longestFamilyPrefix } from "./romanize";

// Culture → the first and last birth year in which a person is of it (the
// culture choice and its refinement), to the present.
const cultureYears: Record<string, readonly [number, number]> = {
  chinaEarly: [-3199, 499],
  chinaImperial: [500, 1948],
  chinaModern: [1949, 2026],
  japan: [601, 2026],
  india: [-1500, 2026],
  indoModern: [1940, 2026],
  southeast: [500, 1939],
  tamil: [-300, 2026],
  iran: [-750, 649],
  persian: [650, 2026],
  swahili: [951, 2026],
  nileLate: [-300, 639],
  westAncient: [-3199, -201],
  west: [640, 2026],
  mediterranean: [-900, 649],
  europe: [500, 2026],
  egypt: [-3100, -301],
  africa: [300, 2026],
  americaEarly: [-1500, 1499],
  andes: [-1500, 1499],
  spanish: [1500, 2026],
  north: [1620, 2026],
  korea: [-299, 2026],
  eastafrica: [1000, 2026],
  turkish: [1100, 2026],
  russian: [500, 2026],
  british: [500, 2026],
  iberian: [500, 2026],
  italian: [500, 2026],
  french: [500, 2026],
  brazil: [1500, 2026],
  vietnam: [900, 2026],
  thai: [900, 2026],
  filipino: [1600, 2026],
  southasiaMuslim: [1200, 2026],
  ocean: [1000, 2026],
};

const spanOf = (key: string, name: string): NameSpan | undefined =>
  nameTables().nameSpans[key]?.find((span) => span[0] === name);

/** The years to look at in a culture: its ends, every year where a period begins, and nine between. */
function yearsOf(key: string): number[] {
  const [from, to] = cultureYears[key]!;
  const years = new Set([from, to]);
  for (let i = 1; i < 10; i++) years.add(Math.round(from + ((to - from) * i) / 10));
  for (const start of nameTables().namePeriods[key]!.starts) if (start > from && start <= to) years.add(start);
  return [...years].sort((a, b) => a - b);
}

test("every dated or retired name stands once in its own culture's lists", () => {
  const { cultureNames } = nameTables();
  const cultures = new Set([...Object.keys(nameYears), ...Object.keys(retiredNames)]);
  for (const key of cultures) {
    assert.ok(cultureNames[key], key);
    const all = new Set(cultureNames[key]!.flat());
    const seen = new Set<string>();
    const names = [
      ...(nameYears[key] ?? []).flatMap(([first, last, text]) => {
        assert.ok(Number.isInteger(first) && Number.isInteger(last) && first <= last, `${key} ${first}-${last}`);
        return text.split(" ");
      }),
      ...(retiredNames[key] ?? "").split(" ").filter((name) => name !== ""),
    ];
    for (const name of names) {
      assert.ok(all.has(name), `${key}: ${name} is in no list`);
      assert.ok(!seen.has(name), `${key}: ${name} is dated twice`);
      seen.add(name);
    }
  }
  assert.deepEqual(Object.keys(cultureYears).sort(), cultureKeys.filter((key) => key !== "early").sort());
});

test("periods cut the lists where spans begin and end, keeping the list order", () => {
  const lists = [["a", "b", "c"], ["d"], ["e", "f"]] as const;
  const spans: NameSpan[] = [
    ["b", 100, 199],
    ["c", 150, 9999],
    ["f", 1, 0],
  ];
  const { starts, lists: byPeriod } = periodsOf(lists, spans);
  assert.deepEqual(periodsOf(lists, []).lists, [lists]);
  assert.deepEqual(starts, [-Infinity, 100, 150, 200, 10000]);
  assert.deepEqual(
    byPeriod.map((period) => period.map((list) => list.join("")).join("/")),
    ["a/d/e", "ab/d/e", "abc/d/e", "ac/d/e", "a/d/e"],
  );
});

test("a draw keeps a name that fits and spreads the others evenly over the fitting names", () => {
  const { choices } = periodsOf(
    [["a", "b", "c", "d", "e"], [], []],
    [
      ["b", 1, 0],
      ["e", 1, 0],
    ],
  );
  const list = choices[0]![0];
  const counts = new Map<string, number>();
  const steps = 3000;
  for (let i = 0; i < steps; i++) {
    const u = (i + 0.5) / steps;
    const name = pickFitting(list, u);
    // A draw that lands on a fitting name keeps it.
    const drawn = list.full[Math.floor(u * 5)]!;
    if (drawn !== "b" && drawn !== "e") assert.equal(name, drawn);
    counts.set(name, (counts.get(name) ?? 0) + 1);
  }
  assert.deepEqual([...counts.keys()].sort(), ["a", "c", "d"]);
  for (const count of counts.values()) assert.ok(Math.abs(count - steps / 3) <= 2, String(count));
});

test("every culture has names to draw in every year it is met", () => {
  for (const key of Object.keys(cultureYears)) {
    for (const year of yearsOf(key)) {
      const lists = namesAt(key, year)!;
      const sizes = lists.map((list) => list.length);
      assert.ok(
        sizes.every((size) => size >= 2),
        `${key} ${year}: ${sizes.join("/")}`,
      );
    }
  }
});

/** The given and family parts of a generated name, the family part in its list form. */
function partsOf(key: string, name: string, female: boolean, all: ReadonlySet<string>): string[] {
  if (name.includes("·")) {
    const parts: string[] = [];
    // A compound entry (纳布·伊丁) is one part; the patronymic particles are none.
    for (const piece of name.split("·")) {
      const joined = parts.length > 0 ? parts.at(-1) + "·" + piece : "";
      if (all.has(joined)) parts[parts.length - 1] = joined;
      else if (piece !== "本" && piece !== "宾特") parts.push(piece);
    }
    if (key === "russian" && female) {
      const family = parts.at(-1)!;
      if (family.endsWith("娃")) parts[parts.length - 1] = family.slice(0, -1) + "夫";
    }
    return parts;
  }
  const family = longestFamilyPrefix(name, key);
  return family === "" ? [name] : [family, name.slice(family.length)];
}

test("a name drawn in any culture and period fits the birth year", () => {
  const { cultureNames } = nameTables();
  for (const key of Object.keys(cultureYears)) {
    if (key.startsWith("china")) continue;
    const all = new Set(cultureNames[key]!.flat());
    for (const year of yearsOf(key)) {
      for (let i = 1; i <= 120; i++) {
        const female = (i & 1) === 1;
        const name = composeName({ key, place: "" }, female, year, seededRandom(i * 7919 + year, 977), i);
        for (const part of partsOf(key, name, female, all)) {
          assert.ok(all.has(part), `${key} ${year}: ${name} (${part})`);
          const span = spanOf(key, part);
          if (span) assert.ok(span[1] <= year && year <= span[2], `${key} ${year}: ${part} fits ${span[1]}-${span[2]}`);
        }
      }
    }
  }
});

test("names a historian rejects for a year are not drawn in it", () => {
  // [culture, name, birth year]: modern names long before they existed, church
  // and mission names before the conversion, modern surnames in antiquity,
  // Nahuatl names before the Nahua, Maya lineage names in the Aztec highlands,
  // bynames of a town before it was Turkish or of a kingdom after it fell, a
  // byname where every child has a surname.
  const rejected: [string, string, number][] = [
    ["japan", "阳菜", 1260],
    ["japan", "大辉", 830],
    ["japan", "真由美", 1713],
    ["japan", "田中", 700],
    ["korea", "春子", -38],
    ["korea", "秀彬", 1477],
    ["korea", "道允", 1890],
    ["russian", "斯维特兰娜", 1061],
    ["russian", "伊琳娜", 837],
    ["russian", "伊万诺夫", 900],
    ["ocean", "西奥内", 1500],
    ["ocean", "马利亚", 1700],
    ["ocean", "洛萨", 1650],
    ["india", "苏妮塔", -236],
    ["india", "卡维塔", -443],
    ["india", "维尔马", -100],
    ["india", "帕特尔", -100],
    ["india", "穆克吉", -100],
    ["americaEarly", "索奇特尔", 500],
    ["americaEarly", "夸乌特莫克", 580],
    ["americaEarly", "修", 1400],
    ["americaEarly", "帕卡尔", 1400],
    ["north", "詹妮弗", 1700],
    ["turkish", "耶尔马兹", 1500],
    ["thai", "颂猜", 1400],
    ["thai", "阿瑜陀耶人", 1930],
    ["turkish", "布尔萨勒", 1250],
    ["turkish", "卡拉曼勒", 1150],
    ["british", "威塞克斯人", 1150],
    ["vietnam", "文雄", 1100],
  ];
  for (const [key, name, year] of rejected) {
    assert.ok(!namesAt(key, year)!.flat().includes(name), `${key} ${name} in ${year}`);
  }
});

test("names borne in a year can be drawn in it", () => {
  // [culture, name, birth year]: a gate set too late would drop names the record
  // shows in use (Dorothy Bradford, Paul Revere, Mariana de Jesús, Chu Văn An).
  const borne: [string, string, number][] = [
    ["north", "多萝西", 1620],
    ["north", "保罗", 1734],
    ["north", "黛博拉", 1680],
    ["spanish", "玛丽安娜", 1618],
    ["vietnam", "文雄", 1292],
    ["vietnam", "氏兰", 1292],
    ["iberian", "莱昂人", 950],
    ["turkish", "布尔萨勒", 1400],
  ];
  for (const [key, name, year] of borne) {
    assert.ok(namesAt(key, year)!.flat().includes(name), `${key} ${name} in ${year}`);
  }
});

test("gods, titles and pet forms are never drawn, and the replaced ones are gone", () => {
  // Kept in their lists for the names already shown, drawn in no year.
  const never: [string, string][] = [
    ["americaEarly", "伊什切尔"],
    ["andes", "因蒂"],
    ["westAncient", "伊娜娜"],
    ["russian", "娜塔莎"],
    ["westAncient", "恩赫杜安娜"],
    ["iran", "阿娜希塔"],
    ["iran", "沙赫尔纳兹"],
  ];
  for (const [key, name] of never) {
    assert.ok(nameTables().cultureNames[key]!.flat().includes(name), name);
    for (const year of yearsOf(key)) assert.ok(!namesAt(key, year)!.flat().includes(name), `${key} ${name} ${year}`);
  }
  // A throne name, a dynastic title, a chiefly honorific, a modern name in a past culture.
  const gone: [string, string][] = [
    ["andes", "帕查库特克"],
    ["ocean", "波马雷"],
    ["ocean", "卡拉尼"],
    ["americaEarly", "伊策尔"],
    // Bynames of cities long under Muslim rule, for the Christians of the north.
    ["iberian", "塞维利亚人"],
    ["iberian", "梅里达人"],
  ];
  for (const [key, name] of gone) assert.ok(!nameTables().cultureNames[key]!.flat().includes(name), name);
});

/** A stream that gives the listed values in turn. */
function scripted(values: number[]): RandomSource {
  let at = 0;
  return () => values[at++]!;
}

test("the Chinese lists give no well-known person's full name and no skipped given name", () => {
  const never = new Set(neverChineseFullNames.split(" "));
  const skipped = new Set(skippedChineseGivenNames.split(" "));
  const formable = new Set<string>();
  for (const key of ["chinaEarly", "chinaImperial", "chinaModern"]) {
    const year = cultureYears[key]![0];
    const [male, female, family] = namesAt(key, year)!;
    for (const [isFemale, given] of [
      [false, male],
      [true, female],
    ] as const) {
      for (let f = 0; f < family.length; f++) {
        for (let g = 0; g < given.length; g++) {
          const full = family[f]! + given[g]!;
          if (never.has(full)) formable.add(full);
          // The builder's two draws pick exactly this given name and this family name.
          const main = scripted([(g + 0.5) / given.length, (f + 0.5) / family.length]);
          const name = composeName({ key, place: "" }, isFemale, year, main, 1);
          assert.ok(!never.has(name) && !skipped.has(name.slice(family[f]!.length)), `${key} gives ${name}`);
          // Any other name is given as drawn.
          if (!never.has(full) && !skipped.has(given[g]!)) assert.equal(name, full);
        }
      }
    }
  }
  // Every entry is a name the lists can form: a stale entry guards nothing.
  assert.deepEqual(
    [...never].filter((name) => !formable.has(name)),
    [],
  );
});
