// The nation and era of a person's birth: the country a birthplace belonged
// to in the birth year, the nation label of that country, and the period of
// its history. All of it depends on the birth, never on the card's age.

import { seededRandom } from "../lib/random";
import { eraTables, placeEras } from "./data/eras";
import type { BasePerson } from "./types";

/** Before the state of Israel: the land by its neutral name. */
const levantBefore1948: readonly (readonly [number, string])[] = [[Number.NEGATIVE_INFINITY, "黎凡特"]];

/** A country of the game: its nation label, its era table and, for one code, a later label. */
export interface NationRow {
  label: string;
  /** Key of its era table in `eraTables`. */
  eraKey: string;
  laterLabel?: string;
  /** Birth year from which `laterLabel` applies. */
  laterFrom?: number;
  /**
   * Before `laterFrom`: [from year, label] of the states of their time,
   * ascending. A person born before the present state existed is labelled by
   * the state (or the land) of the birth year, never by a state it was not.
   */
  earlierLabels?: readonly (readonly [number, string])[];
  /** The year the present state began, for a row without `laterLabel`: `earlierLabels` apply before it. */
  since?: number;
  /** The land a figure of the country is born in before `since` (a generated person's is the birthplace). */
  land?: string;
  /** Birthplace → the year the state reached it, where later than `since`: before it, the birthplace. */
  placesSince?: ReadonlyMap<string, number>;
}

/**
 * Present states younger than many of the people born in their lands, with
 * the names they bore before, [code, year the state began, the land a figure
 * is born in before it, earlier labels]: a past person is never labelled by a
 * state that did not yet exist. An earlier label "" is the land itself.
 */
const youngStates: readonly (readonly [string, number, string, (readonly [number, string])[]?])[] = [
  ["PK", 1947, "印度河流域"],
  [
    "BD",
    1971,
    "恒河平原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [1947, "巴基斯坦"],
    ],
  ],
  [
    "TH",
    1939,
    "湄公河流域",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [1238, "暹罗"],
    ],
  ],
  [
    "VN",
    1804,
    "中南半岛",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [968, "大越"],
    ],
  ],
  ["MY", 1963, "马来群岛"],
  ["ID", 1945, "马来群岛"],
  ["TZ", 1961, "东非沿岸"],
  ["KE", 1963, "东非高原"],
  ["UG", 1962, "东非大湖区"],
  ["RW", 1962, "东非大湖区"],
  ["BI", 1962, "东非大湖区"],
  ["GH", 1957, "几内亚湾沿岸"],
  ["NG", 1960, "几内亚湾沿岸"],
  ["CI", 1960, "几内亚湾沿岸"],
  ["BJ", 1960, "几内亚湾沿岸"],
  ["ML", 1960, "尼日尔河流域"],
  ["NE", 1960, "尼日尔河流域"],
  ["BF", 1984, "西非草原"],
  ["SN", 1960, "西非草原"],
  ["IQ", 1921, "两河流域"],
  ["JO", 1921, "黎凡特"],
  ["LB", 1920, "黎凡特"],
  ["SA", 1932, "阿拉伯半岛"],
  ["DZ", 1962, "马格里布"],
  ["LY", 1951, "马格里布"],
  ["AF", 1747, "伊朗高原"],
  ["MX", 1821, "墨西哥高原"],
  ["GT", 1821, "中美洲"],
  ["HN", 1821, "中美洲"],
  ["SV", 1821, "中美洲"],
  ["NI", 1821, "中美洲"],
  ["HT", 1804, "加勒比海沿岸"],
  ["DO", 1844, "加勒比海沿岸"],
  ["US", 1776, "北美东岸"],
  ["USN", 1776, "北美大陆"],
  ["CA", 1867, "北美东岸"],
  ["PE", 1542, "安第斯山地"],
  ["BO", 1825, "安第斯山地"],
  ["EC", 1830, "安第斯山地"],
  ["CO", 1810, "安第斯山地"],
  ["CL", 1541, "安第斯山地"],
  ["GB", 1707, "不列颠群岛"],
  ["KH", 550, "湄公河流域"],
  // Pagan's kingdom of the Burmans: before it, the Pyu and Mon city-states.
  ["MM", 1044, "中南半岛"],
  // Lan Xang, the first Lao kingdom.
  ["LA", 1353, "中南半岛"],
  // The islands named for Philip II, a colony from Legazpi's landing.
  ["PH", 1565, "菲律宾群岛"],
  // Aksum called itself Ethiopia from its kings' inscriptions of the fourth century.
  [
    "ET",
    330,
    "东非高原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [100, "阿克苏姆"],
    ],
  ],
  // The republic of 1923; the Ottoman Empire from the fall of Constantinople; before, the land itself (Hittites,
  // Greeks, Romans, the Seljuks of Rum and the beyliks).
  [
    "TR",
    1923,
    "安纳托利亚",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [1453, "奥斯曼帝国"],
    ],
  ],
  // The Sudan as one country from the Turco-Egyptian conquest; before, Kush, Nubia, Sennar.
  ["SD", 1821, "尼罗河流域"],
  // Morocco takes its name from Marrakesh, the Almoravids' capital from 1070; before, the Maghreb.
  ["MA", 1070, "马格里布"],
  // The Hafsids ruled from Tunis; before, Carthage, Africa and Ifriqiya.
  ["TN", 1229, "马格里布"],
  // The federation of 1901; before, Aboriginal country and the colonies of the land.
  ["AU", 1901, "澳洲东岸"],
  // The colony of New Zealand; before, Aotearoa.
  ["NZ", 1841, "南太平洋沿岸"],
  // Kievan Rus' from Oleg's taking of Kiev; Russia from the fall of Kiev to the Mongols.
  [
    "RU",
    1240,
    "东欧平原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [882, "基辅罗斯"],
    ],
  ],
  // Ukraine from the Cossack Hetmanate.
  [
    "UA",
    1649,
    "东欧平原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [882, "基辅罗斯"],
      [1240, ""],
    ],
  ],
  // Belarus from 1918; before, the lands of Polotsk under Rus', Lithuania and Russia.
  [
    "BY",
    1918,
    "东欧平原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [882, "基辅罗斯"],
      [1240, ""],
      [1307, "立陶宛"],
      [1795, "俄罗斯"],
    ],
  ],
  // The German Empire of 1871; before, the Empire of Otto's crowning and then the German states.
  [
    "DE",
    1871,
    "中欧平原",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [962, "神圣罗马帝国"],
      [1806, ""],
    ],
  ],
  // Mieszko's Poland.
  ["PL", 966, "中欧平原"],
  // The Přemyslids' Bohemia.
  ["CZ", 870, "中欧平原"],
  // The Babenbergs' march of Austria.
  ["AT", 976, "多瑙河流域"],
  // The Magyars' settling of the Carpathian Basin.
  ["HU", 895, "多瑙河流域"],
  // The union of Wallachia and Moldavia; before, the principalities and Transylvania.
  ["RO", 1859, "多瑙河流域"],
  // The first Serbian principality.
  ["RS", 780, "巴尔干半岛"],
  // The Dutch Republic of the Union of Utrecht.
  ["NL", 1581, "莱茵河流域"],
  // The Swiss Confederacy of the three forest cantons.
  ["CH", 1291, "莱茵河流域"],
  // The County of Portugal.
  ["PT", 868, "伊比利亚半岛"],
  // Asparukh's Bulgaria.
  ["BG", 681, "巴尔干半岛"],
  // The Principality of Arbanon.
  ["AL", 1190, "巴尔干半岛"],
  // Brazil from Cabral's landing.
  ["BR", 1500, "南美大西洋沿岸"],
  // Lands named for the states and civilizations that history begins with there, not for the farmers and
  // foragers before them: China from the Xia, Japan from the Yamato kingdom, Greece from the city-states of
  // Hellas (the Mycenaean palaces and Minoan Crete were no Greece), India from the Vedic age (the Harappan towns
  // lay on the Indus) and its south from the Mauryas and the Sangam kingdoms, Nepal from the Licchavi kings,
  // Italy from Rome's union of the peninsula (before, Etruria, Latium and the Greek cities), Egypt from its
  // unification, Iran from Elam, Spain from Roman Hispania.
  ["CN", -2070, "黄河流域"],
  ["JP", 250, "日本列岛"],
  ["GR", -800, "巴尔干半岛"],
  ["IN", -1500, "恒河平原"],
  ["INS", -300, "德干高原南缘"],
  ["IND", -300, "德干高原"],
  ["NP", 400, "恒河平原"],
  ["IT", -264, "意大利半岛"],
  ["EG", -3100, "尼罗河流域"],
  ["IR", -3200, "伊朗高原"],
  ["ES", -218, "伊比利亚半岛"],
  // Syria from the Seleucid kingdom; before, the Levant and Mesopotamia of their city-states and empires.
  ["SY", -312, "黎凡特"],
  // Palestine from the Roman province of Syria Palaestina; before, the Levant of Canaan, Israel and Judah, and
  // Judaea.
  ["PS", 135, "黎凡特"],
  [
    "SK",
    1993,
    "多瑙河流域",
    [
      [Number.NEGATIVE_INFINITY, ""],
      [1000, "匈牙利"],
      [1918, ""],
    ],
  ],
];

/**
 * Birthplaces a state reached after it began, [code, birthplace, year]: the
 * United States' interior with the Louisiana Purchase and its Pacific coast
 * with the Oregon treaty and the Mexican cession; Canada's with the North-West
 * and British Columbia. A person born there earlier is born in the land.
 */
const statesReachingPlaces: readonly (readonly [string, string, number])[] = [
  // China's states reached the Yangtze with the Shang, Sichuan with Qin's conquest of Shu and the Pearl River
  // with Qin's conquest of the Baiyue; the Vedic age reached the Ganges plain about 1000 BC.
  ["CN", "长江流域", -1600],
  ["CN", "四川盆地", -316],
  ["CN", "珠江流域", -214],
  ["IN", "恒河平原", -1000],
  ["US", "北美内陆", 1803],
  ["US", "北美西岸", 1846],
  ["CA", "北美内陆", 1870],
  ["CA", "北美西岸", 1871],
];

/**
 * Korea before the two states of 1948: the peninsula of the Three Kingdoms
 * (and of the years before them), Silla, Goryeo, Joseon, the Korean Empire,
 * and the peninsula again under Japanese rule. 朝鲜 alone is the North's
 * state from 1948, so it never labels a Korean of an older age.
 */
const koreaBefore1948: readonly (readonly [number, string])[] = [
  [Number.NEGATIVE_INFINITY, "朝鲜半岛"],
  [668, "新罗"],
  [918, "高丽"],
  [1392, "朝鲜王朝"],
  [1897, "大韩帝国"],
  [1910, "朝鲜半岛"],
];

// code, label, era table key when not the code itself.
const nationRows: readonly (readonly [string, string, string?])[] = [
  ["CN", "中国"],
  ["JP", "日本"],
  ["KR", "朝鲜"],
  ["KP", "朝鲜", "KR"],
  ["VN", "越南"],
  ["MM", "缅甸"],
  ["KH", "柬埔寨"],
  ["LA", "老挝"],
  ["TH", "泰国"],
  ["PH", "菲律宾"],
  ["ID", "印度尼西亚"],
  ["MY", "马来西亚"],
  ["UG", "乌干达"],
  ["TZ", "坦桑尼亚"],
  ["RW", "卢旺达"],
  ["BI", "布隆迪"],
  ["KE", "肯尼亚"],
  ["ET", "埃塞俄比亚"],
  ["TR", "土耳其"],
  ["EG", "埃及"],
  ["SD", "苏丹"],
  ["MA", "摩洛哥"],
  ["DZ", "阿尔及利亚"],
  ["TN", "突尼斯"],
  ["LY", "利比亚"],
  ["IN", "印度"],
  ["INS", "印度"],
  ["IND", "印度"],
  ["PK", "巴基斯坦"],
  ["BD", "孟加拉国"],
  ["NP", "尼泊尔"],
  ["LK", "斯里兰卡"],
  ["AU", "澳大利亚"],
  ["NZ", "新西兰"],
  ["POLY", "波利尼西亚"],
  ["GB", "英国"],
  ["IE", "爱尔兰"],
  ["RU", "俄罗斯"],
  ["UA", "乌克兰"],
  ["BY", "白俄罗斯"],
  ["DE", "德国"],
  ["PL", "波兰"],
  ["CZ", "捷克"],
  ["AT", "奥地利"],
  ["HU", "匈牙利"],
  ["RO", "罗马尼亚"],
  ["RS", "塞尔维亚"],
  ["SK", "斯洛伐克"],
  ["NL", "荷兰"],
  ["CH", "瑞士"],
  ["ES", "西班牙"],
  ["PT", "葡萄牙"],
  ["GR", "希腊"],
  ["BG", "保加利亚"],
  ["AL", "阿尔巴尼亚"],
  ["IT", "意大利"],
  ["FR", "法国"],
  ["MX", "墨西哥"],
  ["GT", "危地马拉", "CAM"],
  ["HN", "洪都拉斯", "CAM"],
  ["SV", "萨尔瓦多", "CAM"],
  ["NI", "尼加拉瓜", "CAM"],
  ["CU", "古巴"],
  ["HT", "海地"],
  ["DO", "多米尼加"],
  ["JM", "牙买加"],
  ["US", "美国"],
  ["USN", "美国", "NAM"],
  ["CA", "加拿大"],
  ["BR", "巴西"],
  ["PE", "秘鲁"],
  ["BO", "玻利维亚"],
  ["EC", "厄瓜多尔"],
  ["CO", "哥伦比亚"],
  ["CL", "智利"],
  ["IQ", "伊拉克"],
  ["SY", "叙利亚"],
  ["LB", "黎巴嫩"],
  ["JO", "约旦"],
  ["PS", "巴勒斯坦"],
  ["IL", "以色列"],
  ["SA", "沙特阿拉伯"],
  ["YE", "也门"],
  ["OM", "阿曼"],
  ["IR", "伊朗"],
  ["AF", "阿富汗"],
  ["NG", "尼日利亚"],
  ["GH", "加纳"],
  ["CI", "科特迪瓦"],
  ["BJ", "贝宁"],
  ["ML", "马里"],
  ["NE", "尼日尔"],
  ["BF", "布基纳法索"],
  ["SN", "塞内加尔"],
];

/** The 94 countries of the game in table order. */
export const nationTable: ReadonlyMap<string, NationRow> = new Map(
  nationRows.map(([code, label, eraKey]): [string, NationRow] => {
    const row: NationRow = { label, eraKey: eraKey ?? code };
    const young = youngStates.find(([c]) => c === code);
    if (young) {
      const [, since, land, earlier] = young;
      Object.assign(row, { since, land, earlierLabels: earlier ?? [[Number.NEGATIVE_INFINITY, ""]] });
    }
    const reached = statesReachingPlaces.filter(([c]) => c === code);
    if (reached.length > 0) row.placesSince = new Map(reached.map(([, place, year]) => [place, year]));
    if (code === "KR") Object.assign(row, { laterLabel: "韩国", laterFrom: 1948, earlierLabels: koreaBefore1948 });
    // The state of Israel from 1948; a person born there earlier was born in the Levant of its time.
    if (code === "IL") Object.assign(row, { laterLabel: "以色列", laterFrom: 1948, earlierLabels: levantBefore1948 });
    // The North's state from 1948; a figure of the North born earlier was born in the Korea of its time.
    if (code === "KP") Object.assign(row, { laterLabel: "朝鲜", laterFrom: 1948, earlierLabels: koreaBefore1948 });
    return [code, row];
  }),
);

/** Era tables of codes without a nation row. */
export const eraTableAliases: ReadonlyMap<string, string> = new Map([
  ["TW", "CN"],
  ["HK", "CN"],
  ["MO", "CN"],
  ["KP", "KR"],
]);

/** One country row of a birthplace: [code, weight, from year, until year, culture]. */
export type PlaceCountryRow = readonly [code: string, weight: number, from?: number, until?: number, culture?: string];

const none = undefined;

/** The countries of the 52 birthplaces of generated people, with their weights. */
export const placeCountries: ReadonlyMap<string, readonly PlaceCountryRow[]> = new Map<string, PlaceCountryRow[]>([
  ["关中", [["CN", 1]]],
  ["四川盆地", [["CN", 1]]],
  ["江淮", [["CN", 1]]],
  ["珠江流域", [["CN", 1]]],
  ["长江流域", [["CN", 1]]],
  ["黄河流域", [["CN", 1]]],
  ["日本列岛", [["JP", 1]]],
  [
    "朝鲜半岛",
    [
      ["KR", 3],
      ["KP", 1, 1948],
    ],
  ],
  [
    "中南半岛",
    [
      ["VN", 1, none, none, "vietnam"],
      ["MM", 4],
      ["KH", 2],
      ["LA", 1],
    ],
  ],
  [
    "湄公河流域",
    [
      ["TH", 1, none, none, "thai"],
      ["KH", 3],
      ["LA", 2],
    ],
  ],
  ["菲律宾群岛", [["PH", 1]]],
  [
    "马来群岛",
    [
      ["ID", 8],
      ["MY", 2],
    ],
  ],
  [
    "东非大湖区",
    [
      ["UG", 3],
      ["TZ", 3],
      ["KE", 2],
      ["RW", 1],
      ["BI", 1],
    ],
  ],
  [
    "东非沿岸",
    [
      ["TZ", 2],
      ["KE", 1],
    ],
  ],
  [
    "东非高原",
    [
      ["ET", 5],
      ["KE", 2],
    ],
  ],
  ["安纳托利亚", [["TR", 1]]],
  [
    "尼罗河流域",
    [
      ["EG", 6],
      ["SD", 2],
    ],
  ],
  [
    "马格里布",
    [
      ["MA", 3],
      ["DZ", 3],
      ["TN", 1],
      ["LY", 1],
    ],
  ],
  [
    "南印度沿岸",
    [
      ["INS", 9],
      ["LK", 1],
    ],
  ],
  ["德干高原南缘", [["INS", 1]]],
  ["德干高原", [["IND", 1]]],
  [
    "印度河流域",
    [
      ["PK", 8],
      ["IN", 2],
    ],
  ],
  [
    "恒河平原",
    [
      ["IN", 7],
      ["BD", 2],
      ["NP", 1],
    ],
  ],
  [
    "南太平洋沿岸",
    [
      ["AU", 2],
      ["NZ", 1],
    ],
  ],
  ["波利尼西亚群岛", [["POLY", 1]]],
  ["澳洲东岸", [["AU", 1]]],
  [
    "不列颠群岛",
    [
      ["GB", 8],
      ["IE", 2],
    ],
  ],
  [
    "东欧平原",
    [
      ["RU", 6],
      ["UA", 3],
      ["BY", 1],
    ],
  ],
  [
    "中欧平原",
    [
      ["DE", 5],
      ["PL", 4],
      ["CZ", 1],
    ],
  ],
  [
    "伊比利亚半岛",
    [
      ["ES", 4],
      ["PT", 1],
    ],
  ],
  ["地中海北岸", [["GR", 1]]],
  [
    "多瑙河流域",
    [
      ["AT", 3],
      ["HU", 3],
      ["RO", 2],
      ["RS", 1],
      ["SK", 1],
    ],
  ],
  [
    "巴尔干半岛",
    [
      ["GR", 3],
      ["BG", 3],
      ["AL", 1],
    ],
  ],
  ["意大利半岛", [["IT", 1]]],
  ["法兰西", [["FR", 1]]],
  [
    "莱茵河流域",
    [
      ["DE", 5],
      ["NL", 2],
      ["CH", 1],
    ],
  ],
  [
    "中美洲",
    [
      ["MX", 4],
      ["GT", 3],
      ["HN", 1],
      ["SV", 1],
      ["NI", 1],
    ],
  ],
  [
    "加勒比海沿岸",
    [
      ["CU", 3],
      ["HT", 2],
      ["DO", 2],
      ["JM", 1],
    ],
  ],
  [
    "北美东岸",
    [
      ["US", 9],
      ["CA", 1],
    ],
  ],
  [
    "北美内陆",
    [
      ["US", 8],
      ["CA", 2],
    ],
  ],
  [
    "北美西岸",
    [
      ["US", 8],
      ["CA", 2],
    ],
  ],
  ["北美大陆", [["USN", 1]]],
  ["南美大西洋沿岸", [["BR", 1]]],
  ["墨西哥高原", [["MX", 1]]],
  [
    "安第斯山地",
    [
      ["PE", 4],
      ["BO", 2],
      ["EC", 2],
      ["CO", 2],
      ["CL", 1],
    ],
  ],
  [
    "两河流域",
    [
      ["IQ", 7],
      ["SY", 2],
    ],
  ],
  [
    "伊朗高原",
    [
      ["IR", 8],
      ["AF", 1],
    ],
  ],
  [
    "阿拉伯半岛",
    [
      ["SA", 6],
      ["YE", 3],
      ["OM", 1],
    ],
  ],
  [
    "黎凡特",
    [
      ["SY", 3],
      ["LB", 1],
      ["JO", 1],
      ["PS", 2],
      ["IL", 2, 1948],
    ],
  ],
  [
    "几内亚湾沿岸",
    [
      ["NG", 5],
      ["GH", 3],
      ["CI", 1],
      ["BJ", 1],
    ],
  ],
  [
    "尼日尔河流域",
    [
      ["ML", 3],
      ["NG", 3],
      ["NE", 2],
    ],
  ],
  [
    "西非草原",
    [
      ["ML", 3],
      ["BF", 2],
      ["SN", 2],
      ["NE", 1],
    ],
  ],
]);

/** "旧石器时代" before 10000 BC, else "新石器时代". */
export function stoneAgeLabel(year: number): string {
  return year < -10000 ? "旧石器时代" : "新石器时代";
}

const countrySalt = 7999973;
const countryCacheLimit = 32768;
/** Card number → country code (null for none); emptied whole when full. */
const countryCache = new Map<number, string | null>();

/** The country of a person's birth (a code of the game), or null. */
export function countryOf(person: BasePerson): string | null {
  const cached = countryCache.get(person.id);
  if (cached !== undefined) return cached;
  const code = findCountry(person);
  if (countryCache.size >= countryCacheLimit) countryCache.clear();
  countryCache.set(person.id, code);
  return code;
}

/**
 * Lands no one lived in before their first settlers came, [year of the first births, the country of the
 * same birthplace a person drawn there earlier is born in]: New Zealand from the Polynesian landfall of about
 * 1250-1300, so a South Pacific birth before it is an Australian one.
 */
const firstSettled: ReadonlyMap<string, readonly [from: number, instead: string]> = new Map<
  string,
  readonly [number, string]
>([["NZ", [1250, "AU"]]]);

function findCountry(person: BasePerson): string | null {
  if (person.historical) return person.historical.country || null;
  const code = drawnCountry(person);
  const settled = code === null ? undefined : firstSettled.get(code);
  // Mapped after the pick, so every other person keeps the country drawn.
  return settled !== undefined && person.birth < settled[0] ? settled[1] : code;
}

function drawnCountry(person: BasePerson): string | null {
  const b = person.birth;
  const rows = (placeCountries.get(person.place) ?? []).filter(
    ([, , from, until]) => (from === undefined || from <= b) && (until === undefined || b < until),
  );
  const own = rows.find((row) => row[4] !== undefined && row[4] === person.profile);
  if (own) return own[0];
  const open = rows.filter((row) => row[4] === undefined);
  if (open.length === 0) return null;
  let total = 0;
  for (const row of open) total += row[1];
  let u = seededRandom(person.id, countrySalt)() * total;
  for (const row of open) {
    u -= row[1];
    if (u < 0) return row[0];
  }
  return open[0]![0];
}

/** The nation label and the era of a person's birth; the era is empty where none is known. */
export function nationAndEra(person: BasePerson): [nation: string, era: string] {
  const b = person.birth;
  const code = countryOf(person);
  if (code === null) return [person.place, b < -3000 ? stoneAgeLabel(b) : "史前时期"];
  const row = nationTable.get(code);
  const label = row?.label ?? person.place;
  const key = row?.eraKey ?? eraTableAliases.get(code) ?? code;
  const table = eraTables.get(key);
  if (!table) return [label, ""];
  const nation = row ? labelInYear(row, b, person.historical ? undefined : person.place) : label;
  let era: string | null = null;
  for (let k = 0; k < table.length && table[k]![0] <= b; k++) era = table[k]![1];
  for (const [place, eraKey, from, until, text] of placeEras) {
    if (place === person.place && eraKey === key && b >= from && b < until) era = text;
  }
  return [nation, era ?? (b < -3000 ? stoneAgeLabel(b) : "史前时期")];
}

/**
 * The nation label of a row for a birth year. Before the state began, the
 * label of the state or land of the year; an empty one stands for the land
 * itself: the birthplace of a generated person (a land: the Indus valley, the
 * Guinea coast) or the row's `land` for a figure, whose place is a country.
 * A birthplace the state reached later is named itself until that year.
 */
export function labelInYear(row: NationRow, b: number, place?: string): string {
  if (row.laterLabel !== undefined && b >= row.laterFrom!) return row.laterLabel;
  const begins = row.laterFrom ?? row.since;
  const reached = place === undefined ? undefined : row.placesSince?.get(place);
  if (reached !== undefined && b < reached && (begins === undefined || b >= begins)) return place!;
  if (row.earlierLabels === undefined || begins === undefined || b >= begins) return row.label;
  let label = row.label;
  for (const [from, text] of row.earlierLabels) if (from <= b) label = text;
  return label === "" ? (place ?? row.land ?? row.label) : label;
}

/**
 * The era of a person's birth; before 9999 BC a person without one is
 * "史前时期". `era` is the era of `nationAndEra` when the caller has it.
 */
export function eraOf(person: BasePerson, era = nationAndEra(person)[1]): string {
  if (era !== "") return era;
  return person.birth <= -9999 ? "史前时期" : "";
}
