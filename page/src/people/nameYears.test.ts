// Names by era: the dated names stand in their lists, every culture has names in
// every year it is met, a drawn name never falls outside its years, the names a
// historian would reject in a year are never drawn there, and the Chinese lists
// never give a well-known person's full name.
import assert from "node:assert/strict";
import { test } from "node:test";
import { type RandomSource, seededRandom } from "../lib/random";
import { neverChineseFullNames, skippedChineseGivenNames } from "./data/given";
import { authoredNameSources } from "./data/index";
import { nameGroups, neverFullNames } from "./data/nameGroups";
import { peopleNames, peopleShares } from "./data/namePeoples";
import { ever, nameYears, now, retiredNames } from "./data/nameYears";
import { periodForms } from "./data/periodForms";
import { composeName, daughterForm, daughterFormsOf, isFamousName, isFamousNameIn } from "./names";
import {
  cultureKeys,
  familyListFor,
  listsAt,
  type NameLists,
  type NameSpan,
  namesAt,
  nameTables,
  periodsOf,
  pickFitting,
  withinMembers,
  type YearList,
} from "./nameTables";
import { leadingByname, longestFamilyPrefix } from "./romanize";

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
  // Every land before farming, and the peoples named from its lists until the settlers reached them.
  early: [-200000, 1839],
};

/** The spans that date a name in a given (male or female) or a family list (none for an undated name). */
const spansOf = (key: string, name: string, kind: "given" | "family"): NameSpan[] => {
  const spans = nameTables().nameSpans[key] ?? [];
  const own = spans.filter((span) => span[0] === name && span[3] === kind);
  return own.length > 0 ? own : spans.filter((span) => span[0] === name && !span[3]);
};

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
    const seen = new Map<string, [number, number][]>();
    const [male, female, family] = cultureNames[key]!;
    const names = [
      ...(nameYears[key] ?? []).flatMap(([first, last, text, only]) => {
        assert.ok(Number.isInteger(first) && Number.isInteger(last) && first <= last, `${key} ${first}-${last}`);
        return text.split(" ").map((name) => [name, only, first, last] as const);
      }),
      ...(retiredNames[key] ?? "")
        .split(" ")
        .filter((name) => name !== "")
        .map((name) => [name, undefined, ever, now] as const),
    ];
    for (const [name, only, first, last] of names) {
      // A name dated as a given or a family name stands in such a list.
      const lists = only === "given" ? [...male, ...female] : only === "family" ? family : all;
      assert.ok(new Set(lists).has(name), `${key}: ${name} is in no ${only ?? ""} list`);
      // Dated for all lists, or as a given and as a family name apart; in periods that do not meet (a name given
      // up and taken up again), and retired in none.
      const marks = only ? [only, "all"] : ["all", "given", "family"];
      for (const mark of marks) {
        for (const [from, to] of seen.get(mark + " " + name) ?? []) {
          assert.ok(last < from || to < first, `${key}: ${name} is dated twice in ${Math.max(first, from)}`);
        }
      }
      const mark = (only ?? "all") + " " + name;
      seen.set(mark, [...(seen.get(mark) ?? []), [first, last]]);
    }
  }
  assert.deepEqual(Object.keys(cultureYears).sort(), [...cultureKeys].sort());
});

test("periods cut the lists where spans begin and end, keeping the list order", () => {
  const lists = [
    ["a", "b", "c"],
    ["d", "g"],
    ["e", "f"],
  ] as const;
  const spans: NameSpan[] = [
    ["b", 100, 199],
    ["c", 150, 9999],
    ["f", 1, 0],
    // Given up from 150 and taken up again from 200.
    ["g", 100, 149],
    ["g", 200, 9999],
  ];
  const { starts, lists: byPeriod } = periodsOf(lists, spans);
  assert.deepEqual(periodsOf(lists, []).lists, [lists]);
  assert.deepEqual(starts, [-Infinity, 100, 150, 200, 10000]);
  assert.deepEqual(
    byPeriod.map((period) => period.map((list) => list.join("")).join("/")),
    ["a/d/e", "ab/dg/e", "abc/d/e", "ac/dg/e", "a/d/e"],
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

/** A name with a byname Chinese writes first (肯特的伊迪丝) in the order it was drawn (伊迪丝·肯特人). */
function asDrawn(name: string, key: string): string {
  const leading = leadingByname(name, key);
  return leading === null ? name : leading[1] + "·" + leading[0];
}

/** The given and family parts of a generated name, the family part in its list form. */
function partsOf(key: string, drawn: string, female: boolean, all: ReadonlySet<string>): string[] {
  const name = asDrawn(drawn, key);
  if (name.includes("·")) {
    const parts: string[] = [];
    // A compound entry (纳布·伊丁) is one part; the patronymic particles are none.
    for (const piece of name.split("·")) {
      const joined = parts.length > 0 ? parts.at(-1) + "·" + piece : "";
      if (all.has(joined)) parts[parts.length - 1] = joined;
      else if (!["本", "宾特", "宾", "宾蒂"].includes(piece)) parts.push(piece);
    }
    // A father's name written "son of" or "daughter of" (库马兰之子) stands in the lists as the name alone.
    const fathers = authoredNameSources[key]?.fatherBynames?.names.split(" ") ?? [];
    const last = parts.at(-1)!;
    if (parts.length > 1 && /之[子女]$/.test(last) && fathers.includes(last.slice(0, -2))) {
      parts[parts.length - 1] = last.slice(0, -2);
    }
    // A full father's name borne as "son of" or "daughter of" the father (伊万之子) stands in the lists in full.
    const full = new Map(
      (authoredNameSources[key]?.patronymicBynames?.forms.split("/") ?? []).map((item) => {
        const [patronymic = "", father = ""] = item.split("=");
        return [father, patronymic] as const;
      }),
    );
    const byFather = full.get(parts.at(-1)!.replace(/之[子女]$/, ""));
    if (parts.length > 1 && /之[子女]$/.test(parts.at(-1)!) && byFather !== undefined)
      parts[parts.length - 1] = byFather;
    if (female && parts.length > 1) {
      // A daughter's byname of a parent (陶工之女) stands in the lists in the son's form (陶工之子).
      const family = parts.at(-1)!;
      const forms = [...daughterFormsOf(key)].find(([, daughter]) => daughter === family);
      const sons = [family.replace(/之女$/, "之子"), family.replace(/之女$/, "奥卢"), forms?.[0] ?? family];
      const son = sons.find((form) => form !== family && all.has(form));
      if (son) {
        assert.equal(daughterForm(son, key), family);
        parts[parts.length - 1] = son;
      }
    }
    // A title written before the name in a woman's form (Syeda) stands in the lists in the man's (Syed).
    const before =
      female && parts.length > 1 ? [...daughterFormsOf(key)].find(([, title]) => title === parts[0]) : null;
    if (before && all.has(before[0])) parts[0] = before[0];
    // A woman's title in place of a man's family name (Bibi, Ammal) is no list name.
    const titles = new Set(
      (authoredNameSources[key]?.womenTitles ?? []).flatMap((row) =>
        row.forms.split("/").map((item) => item.split("=")[1]),
      ),
    );
    if (female && parts.length > 1 && titles.has(parts.at(-1)!)) parts.pop();
    if (key === "russian" && female) {
      const family = parts.at(-1)!;
      if (family.endsWith("娃")) parts[parts.length - 1] = family.slice(0, -1) + "夫";
      if (family.endsWith("夫娜")) parts[parts.length - 1] = family.slice(0, -2) + "维奇";
    }
    return parts;
  }
  const family = longestFamilyPrefix(name, key);
  return family === "" ? [name] : [family, name.slice(family.length)];
}

/** The names of the other cultures' lists that a culture's rows of peoples name ("=iran"), which its cards may bear. */
function namedListsNames(key: string): string[] {
  const { cultureNames } = nameTables();
  return peopleShares
    .filter(([rowKey]) => rowKey === key)
    .flatMap(([, , , , shares]) => shares.map(([people]) => people))
    .filter((people) => people.startsWith("="))
    .flatMap((people) => cultureNames[people.slice(1).split(":")[0]!]!.flat());
}

test("a name drawn in any culture and period fits the birth year", () => {
  const { cultureNames } = nameTables();
  for (const key of Object.keys(cultureYears)) {
    if (key.startsWith("china")) continue;
    const all = new Set([...cultureNames[key]!.flat(), ...namedListsNames(key)]);
    for (const year of yearsOf(key)) {
      for (let i = 1; i <= 120; i++) {
        const female = (i & 1) === 1;
        const name = composeName({ key, place: "" }, female, year, seededRandom(i * 7919 + year, 977), i);
        const parts = partsOf(key, name, female, all);
        for (const [at, part] of parts.entries()) {
          assert.ok(all.has(part), `${key} ${year}: ${name} (${part})`);
          // The family part is the last one, or the first in a name written without "·".
          const isFamily = parts.length > 1 && at === (asDrawn(name, key).includes("·") ? parts.length - 1 : 0);
          const spans = spansOf(key, part, isFamily ? "family" : "given");
          if (spans.length > 0) {
            const dated = spans.map((span) => `${span[1]}-${span[2]}`).join(", ");
            assert.ok(
              spans.some((span) => span[1] <= year && year <= span[2]),
              `${key} ${year}: ${part} fits ${dated}`,
            );
          }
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
    // Family names of a nickname or a trade before the cadastres; the fathers'
    // names in -vich after the family names, a church name's before the baptism.
    ["russian", "斯米尔诺夫", 1200],
    ["russian", "波波夫", 1100],
    ["russian", "库兹涅佐夫", 1450],
    ["russian", "米罗斯拉维奇", 1600],
    ["russian", "伊万诺维奇", 1000],
    // A Roman praenomen before the inscriptions show the two-part name; the
    // Baekje houses long after the kingdom; Goryeo names before Goryeo.
    ["mediterranean", "盖乌斯", -650],
    ["korea", "沙", 1200],
    ["korea", "守谦", 800],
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
    ["turkish", "布尔萨人", 1250],
    ["turkish", "卡拉曼人", 1150],
    ["british", "威塞克斯人", 1150],
    // Names given up for a time: Amun's under Akhenaten, Božena between the first Christian centuries and the
    // revival, Alfred between the Conquest's first centuries and the Georgians.
    ["egypt", "梅丽塔蒙", -1342],
    ["europe", "博热娜", 1667],
    ["british", "阿尔弗雷德", 1401],
    ["vietnam", "文雄", 1100],
    // Chinese names of another generation: the only children's before the reform years, those of the new
    // state's campaigns and the grandmothers' fashion among the children of the 1990s; Vietnamese names of
    // the Trần age and of the twentieth century among the Lý.
    ["chinaModern", "芷琳", 1949],
    ["chinaModern", "小婷", 1949],
    ["chinaModern", "子涵", 1960],
    ["chinaModern", "浩然", 1972],
    ["chinaModern", "建国", 1995],
    ["chinaModern", "卫东", 2000],
    ["chinaModern", "秀英", 1992],
    ["vietnam", "德明", 908],
    ["vietnam", "春容", 902],
    ["vietnam", "宝莲", 1100],
  ];
  for (const [key, name, year] of rejected) {
    assert.ok(!namesAt(key, year)!.flat().includes(name), `${key} ${name} in ${year}`);
  }
});

test("a name of a row of period forms shows its form of the birth year, which its lists date to those years", () => {
  const { cultureNames } = nameTables();
  for (const [key, first, last, forms] of periodForms) {
    const all = new Set(cultureNames[key]!.flat());
    const replaced = new Set<string>();
    for (const entry of forms.split(" ")) {
      const [later, earlier] = entry.split("=") as [string, string];
      assert.ok(all.has(later), `${key}: ${later} is no name of the lists`);
      // The period form has its Latin form and its translations from its culture's lists, and a draw that
      // lands on it there gives it only in the years it is the form of.
      assert.ok(all.has(earlier), `${key}: ${earlier} is no name of the lists`);
      const spans = spansOf(key, earlier, cultureNames[key]![2].includes(earlier) ? "family" : "given");
      assert.ok(
        spans.length > 0 && spans.every((span) => first <= span[1] && span[2] <= last),
        `${key}: ${earlier} is dated within ${first}-${last}`,
      );
      replaced.add(later);
    }
    // The culture's own years, or the years its lists name another culture's people in (the Copts after 700).
    const [from, to] = cultureYears[key]!;
    const years = [Math.max(first, from), Math.min(last, to)].filter((year) => year >= first && year <= last);
    for (const year of years.length > 0 ? years : [first]) {
      for (let i = 1; i <= 400; i++) {
        const female = (i & 1) === 1;
        const name = composeName({ key, place: "" }, female, year, seededRandom(i * 7919 + year, 977), i);
        for (const part of partsOf(key, name, female, all))
          assert.ok(!replaced.has(part), `${key} ${year}: ${name} keeps ${part}`);
      }
    }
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
    ["iberian", "阿斯托加人", 950],
    ["turkish", "布尔萨人", 1400],
    ["russian", "米罗斯拉维奇", 900],
    ["russian", "伊万诺维奇", 1200],
    ["russian", "波波夫", 1550],
    ["russian", "伊万诺夫", 1400],
    ["korea", "守谦", 1100],
    ["korea", "薛", 700],
    ["korea", "豆知", 600],
    ["vietnam", "汝明", 1100],
    ["vietnam", "妙香", 1000],
    // Each generation of modern Chinese names in its years, where they meet too (振宇, born 1973).
    ["chinaModern", "建国", 1950],
    ["chinaModern", "卫东", 1966],
    ["chinaModern", "淑珍", 1952],
    ["chinaModern", "振宇", 1973],
    ["chinaModern", "晓梅", 1970],
    ["chinaModern", "雅婷", 1985],
    ["chinaModern", "子涵", 2005],
    ["vietnam", "基", 960],
    ["vietnam", "妙真", 1000],
    ["vietnam", "春容", 1300],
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

test("the lists written in characters give no well-known person's full name and no skipped given name", () => {
  const never = new Set(neverChineseFullNames.split(" "));
  const skipped = new Set(skippedChineseGivenNames.split(" "));
  const formable = new Set<string>();
  // A family name is borne from the Qin in China (the names of the Han people) and from Goryeo in Korea.
  const familyFrom: Record<string, number> = { chinaEarly: -220, korea: 918 };
  const han = peopleNames.chinaEarly!.han!;
  for (const key of ["chinaEarly", "chinaImperial", "chinaModern", "korea", "vietnam"]) {
    const from = familyFrom[key] ?? cultureYears[key]![0];
    // Every period of the culture, by its first year (the Chinese cultures have one).
    const periodYears = yearsOf(key).filter(
      (year) => year > from && nameTables().namePeriods[key]!.starts.includes(year),
    );
    for (const year of [from, ...periodYears]) {
      let [male, female, family] = listsAt(key, year)!;
      if (key === "chinaEarly") {
        male = withinMembers(male, new Set(han.male.split(" ")));
        female = withinMembers(female, new Set(han.female.split(" ")));
        family = withinMembers(family, new Set(han.family.split(" ")));
      }
      for (const [isFemale, given] of [
        [false, male],
        [true, female],
      ] as const) {
        const familyDraws = family.fitting.map((name) => drawFor(family, name));
        for (const g of given.fitting) {
          const givenDraw = drawFor(given, g);
          for (const [f, familyName] of family.fitting.entries()) {
            const full = familyName + g;
            if (never.has(full)) formable.add(full);
            // The builder's two draws pick exactly this given name and this family name.
            const name = composeName({ key, place: "" }, isFemale, year, scripted([givenDraw, familyDraws[f]!]), 1);
            assert.ok(!never.has(name) && !skipped.has(name.slice(familyName.length)), `${key} gives ${name}`);
            // Any other name is given as drawn.
            assert.ok(!isFamousName(name), `${key} gives ${name}`);
            // 邱 is written 丘 before 1726.
            const written = key.startsWith("china") && year < 1726 ? full.replace(/^邱/, "丘") : full;
            if (!never.has(full) && !skipped.has(g) && !isFamousNameIn(full, key)) assert.equal(name, written);
          }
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

test("Kemal is a given name from the 1880s and a family name with the other surnames", () => {
  const kemal = "凯末尔";
  const has = (year: number, list: 0 | 2) => namesAt("turkish", year)![list].includes(kemal);
  assert.deepEqual(
    [1700, 1879, 1880, 1899, 1900, 2000].map((year) => [has(year, 0), has(year, 2)]),
    [
      [false, false],
      [false, false],
      [true, false],
      [true, false],
      [true, true],
      [true, true],
    ],
  );
});

/** A draw that picks `name` from a year's list: on its own place, or for an appended name, through the spread. */
function drawFor(list: YearList, name: string): number {
  const at = list.full.indexOf(name);
  if (at >= 0 && (list.unfit?.[at] ?? -1) < 0) return (at + 0.5) / list.full.length;
  const k = list.fitting.indexOf(name);
  const within = ((k + 0.5) / list.fitting.length) * list.unfitCount;
  const rank = Math.floor(within);
  const unfitAt = list.unfit!.indexOf(rank);
  const u = (unfitAt + (within - rank)) / list.full.length;
  assert.equal(pickFitting(list, u), name);
  return u;
}

test("names appended to a list change no draw where they do not fit, and are drawn where they do", () => {
  const { cultureNames, nameSpans, placedCounts, namePeriods } = nameTables();
  assert.deepEqual(Object.keys(placedCounts).sort(), [
    "africa",
    "americaEarly",
    "andes",
    "brazil",
    "british",
    "chinaModern",
    "early",
    "eastafrica",
    "egypt",
    "europe",
    "filipino",
    "french",
    "iberian",
    "india",
    "indoModern",
    "iran",
    "italian",
    "korea",
    "mediterranean",
    "nileLate",
    "north",
    "ocean",
    "persian",
    "russian",
    "southasiaMuslim",
    "southeast",
    "spanish",
    "tamil",
    "thai",
    "vietnam",
    "west",
    "westAncient",
  ]);
  for (const [key, placed] of Object.entries(placedCounts)) {
    const lists = cultureNames[key]!;
    const spans = nameSpans[key] ?? [];
    const withAppended = namePeriods[key]!;
    const without = periodsOf(lists.map((list, i) => list.slice(0, placed[i])) as unknown as NameLists, spans);
    const reached = new Set<string>();
    for (const year of yearsOf(key)) {
      const at = (periods: typeof without) => periods.starts.filter((start) => start <= year).length - 1;
      const now = withAppended.choices[at(withAppended)]!;
      const before = without.choices[at(without)]!;
      for (let i = 0; i < 3; i++) {
        const appended = lists[i]!.slice(placed[i]);
        const anyFits = now[i]!.fitting.some((name) => appended.includes(name));
        for (let step = 0; step < 400; step++) {
          const u = (step + 0.5) / 400;
          const picked = pickFitting(now[i]!, u);
          const old = pickFitting(before[i]!, u);
          // A draw that lands on a fitting name keeps it; where no appended name fits, every draw is as it was.
          if (!anyFits || now[i]!.unfit?.[Math.floor(u * now[i]!.full.length)] === -1) {
            assert.equal(picked, old, `${key} ${year} list ${i} draw ${u}`);
          }
          if (appended.includes(picked)) reached.add(picked);
        }
        // Where some placed name does not fit, the draws that fall on it spread over every fitting name, the
        // appended ones too (a long list, the modern Chinese of some thousands, has more than 400 draws reach).
        if (now[i]!.unfitCount > 0) for (const name of now[i]!.appended) reached.add(name);
      }
    }
    // Every appended name is drawn in some year of its culture (in a culture with
    // name groups, through its group: the group test; in one of several peoples,
    // through its people: the people test).
    if (nameGroups[key] || peopleNames[key]) continue;
    const appendedAll = lists.flatMap((list, i) => list.slice(placed[i]));
    assert.deepEqual(
      appendedAll.filter((name) => !reached.has(name)),
      [],
      key,
    );
  }
});

test("before Joseon and before Văn and Thị, ordinary names outnumber the famous ones", () => {
  // The Three Kingdoms' and Goryeo's, the Lý and Trần ages' famous names (in the lists' extra names).
  const famous: Record<string, string> = {
    korea: "庾信 文德 仁问 春秋 邯赞 宝姬 文姬 德曼",
    vietnam: "常杰 庆余 光启 光朝 守度 佛金 玄珍 天成 安姿",
  };
  for (const [key, until] of [
    ["korea", 1391],
    ["vietnam", 1249],
  ] as const) {
    const names = new Set(famous[key]!.split(" "));
    for (const year of yearsOf(key).filter((year) => year <= until)) {
      for (const list of namesAt(key, year)!.slice(0, 2)) {
        const known = list.filter((name) => names.has(name)).length;
        assert.ok(list.length - known >= 2 * known && list.length >= 6, `${key} ${year}: ${list.join(" ")}`);
      }
    }
  }
});

test("a given name of a group takes a family name of its group", () => {
  const { cultureNames } = nameTables();
  for (const [key, groups] of Object.entries(nameGroups)) {
    const [male, female, family] = cultureNames[key]!;
    // Every given name of the culture stands in one group, every family name in some.
    const givenGroups = groups.flatMap(([given]) => given.split(" "));
    const familyGroups = new Set(groups.flatMap(([, names]) => names.split(" ")));
    assert.deepEqual([...givenGroups].sort(), [...new Set([...male, ...female])].sort(), key + " given");
    assert.deepEqual([...familyGroups].sort(), [...new Set(family)].sort(), key + " family");
    const familiesOf = (name: string) => groups.find(([given]) => given.split(" ").includes(name))![1].split(" ");
    const reached = new Set<string>();
    for (const year of yearsOf(key)) {
      const lists = listsAt(key, year)!;
      for (const list of [lists[0], lists[1]]) {
        for (const given of list.fitting) {
          // Some family name of the group fits every year its given names do, and only those are drawn.
          const families = familyListFor(key, given, lists[2]);
          assert.ok(families.fitting.length > 0, `${key} ${year} ${given}`);
          for (let step = 0; step < 200; step++) {
            const drawn = pickFitting(families, (step + 0.5) / 200);
            assert.ok(familiesOf(given).includes(drawn), `${key} ${year}: ${given} ${drawn}`);
            reached.add(drawn);
          }
        }
      }
    }
    // Every family name is drawn with some given name in some year.
    assert.deepEqual(
      [...familyGroups].filter((name) => !reached.has(name)),
      [],
      key + " reached",
    );
  }
  // A Roman woman's second name is a woman's: never a man's gentile name in -us (or Aurelius).
  for (const year of yearsOf("mediterranean")) {
    const [, female, family] = listsAt("mediterranean", year)!;
    for (const given of female.fitting) {
      for (const second of familyListFor("mediterranean", given, family).fitting) {
        assert.doesNotMatch(second, /乌斯$|^奥勒留$/, `${year}: ${given}·${second}`);
      }
    }
  }
  // The draws that gave "Gaius of Athens": Gaius's draw and Athens's, in 100. Gaius now takes a Roman
  // nomen; a Greek name drawn with the same draw for Athens keeps it.
  const [male, , family] = listsAt("mediterranean", 100)!;
  const athens = (family.full.indexOf("雅典人") + 0.5) / family.full.length;
  const gaius = composeName(
    { key: "mediterranean", place: "" },
    false,
    100,
    scripted([drawFor(male, "盖乌斯"), athens, 0]),
    1,
  );
  assert.match(gaius, /^盖乌斯·.+乌斯$|^盖乌斯·奥勒留$/);
  const greek = composeName(
    { key: "mediterranean", place: "" },
    false,
    100,
    scripted([drawFor(male, "狄翁"), athens, 0]),
    1,
  );
  // Chinese writes the place first.
  assert.equal(greek, "雅典的狄翁");
});

test("the Mediterranean lists give no well-known person's full name", () => {
  for (const [key, names] of Object.entries(neverFullNames)) {
    const never = new Set(names.split(" "));
    const formable = new Set<string>();
    // A person of no country is named from the culture's people for other lands: only its names are composed.
    const people = peopleShares.find(([rowKey, countries]) => rowKey === key && countries === "")?.[4][0]?.[0];
    const held = people ? Object.values(peopleNames[key]![people]!).join(" ").split(" ") : null;
    const bornWith = (name: string) => held === null || held.includes(name);
    const periodYears = yearsOf(key).filter((year) => nameTables().namePeriods[key]!.starts.includes(year));
    for (const year of [cultureYears[key]![0], ...periodYears]) {
      const [male, female, family] = listsAt(key, year)!;
      for (const [isFemale, given] of [
        [false, male],
        [true, female],
      ] as const) {
        for (const g of given.fitting) {
          if (!bornWith(g)) continue;
          // Every given name with every second name its group can give it, drawn as the builder draws them.
          const seconds = familyListFor(key, g, family);
          for (const second of seconds.fitting) {
            if (!bornWith(second)) continue;
            const full = g + "·" + second;
            if (never.has(full)) formable.add(full);
            const name = asDrawn(
              composeName(
                { key, place: "" },
                isFemale,
                year,
                scripted([drawFor(given, g), drawFor(seconds, second), 0]),
                1,
              ),
              key,
            );
            assert.ok(!never.has(name), `${key} ${year} gives ${name}`);
            assert.ok(name.startsWith(g + "·") && seconds.fitting.includes(name.slice(g.length + 1)), name);
            if (!never.has(full) && !isFamousNameIn(full, key)) assert.equal(name, full);
          }
        }
      }
    }
    // Every entry is a name the lists can form: a stale entry guards nothing.
    assert.deepEqual(
      [...never].filter((name) => !formable.has(name)),
      [],
    );
  }
});
