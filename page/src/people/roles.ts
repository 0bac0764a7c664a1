// What a person does at an age: the childhood stages, the occupations of the
// person's culture and time, the town trades of city dwellers, and the modern
// job that a strong talent can lead to. The order of draws in each stream and
// the order of every list are part of every card's data.

import { pickWeighted, type RandomSource, seededRandom } from "../lib/random";
import { farmingFrom } from "./data/eras";
import { roleSkillGates, writingByCountry, writingByPlace } from "./data/talentRegions";
import { cultureProfiles, splitSlash } from "./nameTables";
import { countryOf } from "./nations";
import type { BasePerson, TalentTag } from "./types";

/** Weighted pairs [weight, name] of a "name*weight/…" text, in text order; no "*" means weight 1. */
export function parseWeightedList(text: string): [number, string][] {
  return splitSlash(text).map((item) => {
    const star = item.indexOf("*");
    return star < 0 ? [1, item] : [Number(item.slice(star + 1)), item.slice(0, star)];
  });
}

/**
 * Answers of `matchesAny` by fragment list and text: a card asks the same few
 * lists about one of a few thousand role texts. Each list's answers are
 * dropped whole when they reach 4,096.
 */
const matchMemo = new WeakMap<readonly string[], Map<string, boolean>>();

/** True when the text contains any of the fragments (lists are never changed once made). */
export function matchesAny(text: string, fragments: readonly string[]): boolean {
  let memo = matchMemo.get(fragments);
  if (memo === undefined) {
    memo = new Map();
    matchMemo.set(fragments, memo);
  }
  let found = memo.get(text);
  if (found === undefined) {
    found = fragments.some((fragment) => text.includes(fragment));
    if (memo.size >= 4096) memo.clear();
    memo.set(text, found);
  }
  return found;
}

/** Roles of work on the land, with animals or in the wild. */
export const farmWorkPattern: readonly string[] = [
  "农",
  "耕",
  "牧",
  "采集",
  "编篮",
  "制绳",
  "摘果",
  "樵",
  "渔民",
  "放羊",
];

/**
 * Trades that were men's work nearly everywhere before the modern lists take
 * over: arms, the forge, the mine and the quarry, hauling and carrying, the
 * boats and the draught animals, the hunt. A woman is drawn to them only
 * rarely (`womenInMenRolesWeight`); a woman soldier stays possible.
 */
export const menOnlyRoles: ReadonlySet<string> = new Set([
  "士兵",
  "铁匠",
  "铜匠",
  "矿工",
  "石匠",
  "砖瓦匠",
  "挑夫",
  "搬运工",
  "码头工",
  "运粮人",
  "船夫",
  "船工",
  "船员",
  "水手",
  "船匠",
  "独木舟匠",
  "樵夫",
  "伐木工",
  "烧炭工",
  "屠夫",
  "车夫",
  "马车夫",
  "赶车人",
  "赶驼人",
  "驼队帮工",
  "象夫",
  "守夜人",
  "修渠人",
  "猎手",
  "制石人",
  "盐工",
  "木匠",
  "泥砖匠",
]);

/** A woman's weight for a men's trade, as a share of a man's. */
export const womenInMenRolesWeight = 0.04;

/** Occupations from a year on, tried newest first. */
const modernOccupationTexts: readonly (readonly [number, string])[] = [
  [
    2012,
    "农民*22/工厂工人*9/建筑工*6/小摊贩*5/店员*5/服务员*4/办公室职员*5/销售员*4/司机*3/外卖员*3/快递员*3/网约车司机*1.5/保安*2/清洁工*3/家政工*2/保姆*1/仓库工人*2/收银员*2/厨师*3/教师*3/护士*2/客服*2/维修工*2/电工*1/水管工*1/理发师*1/美甲师*.5/裁缝*1/渔民*1.5/矿工*1/会计*1.5/程序员*1.5/工程师*1.5/设计师*1/医生*1/警察*1/士兵*1/健身教练*.5/主播*.4/健身房前台*.3/搬家工人*.5/装修工*1.5/保险推销员*.6/药剂师*.4/牧民*1",
  ],
  [
    1980,
    "农民*32/工厂工人*11/建筑工*5/小摊贩*5/店员*4/售货员*2/司机*3/出租车司机*1/办公室职员*5/纺织工*3/矿工*1.5/教师*3/护士*1.5/厨师*2/服务员*2/装卸工*2/维修工*2/电工*1/渔民*2/裁缝*1.5/理发师*1/会计*1/打字员*.6/邮递员*1/铁路工人*1/士兵*1.5/警察*.8/医生*.8/工程师*1/保安*1/清洁工*2/家政工*2/推销员*1/程序员*.3/牧民*1.2/伐木工*.5/焊工*.8",
  ],
  [
    1950,
    "农民*45/工厂工人*9/建筑工*4/小贩*5/店员*3/纺织工*3/矿工*2/装卸工*2/司机*2/拖拉机手*1/教师*2.5/护士*1/职员*3/打字员*.8/电话接线员*.5/渔民*2/裁缝*2/铁匠*.6/木匠*1.5/士兵*2/佣人*2/洗衣工*1/理发师*.8/铁路工人*1/邮递员*.7/厨师*1.5/医生*.5/会计*.7/牧民*1.5/伐木工*.6/鞋匠*.6",
  ],
  [
    1920,
    "农民*55/佃农*6/工厂工人*6/纺织工*3/矿工*3/码头工*2/小贩*4/店员*2/佣人*3/洗衣工*2/裁缝*2/木匠*2/铁匠*1/车夫*2/人力车夫*1/士兵*3/渔民*2/铁路工人*1/教师*1.5/职员*1.5/厨师*1/理发师*.6/邮差*.5/护士*.5/打字员*.3/牧民*2/鞋匠*.8",
  ],
];

/**
 * The modern jobs a youth under 18 does not hold: those that take a licence,
 * a training, a degree, an enlistment age or an employer's age limit, and the
 * hazardous work the labour conventions keep for adults (building sites,
 * mines, docks, felling, welding).
 */
const adultsOnlyJobs: ReadonlySet<string> = new Set([
  "建筑工",
  "装修工",
  "矿工",
  "码头工",
  "装卸工",
  "伐木工",
  "焊工",
  "办公室职员",
  "职员",
  "司机",
  "出租车司机",
  "网约车司机",
  "拖拉机手",
  "外卖员",
  "快递员",
  "邮递员",
  "邮差",
  "保安",
  "警察",
  "士兵",
  "教师",
  "护士",
  "医生",
  "药剂师",
  "会计",
  "程序员",
  "工程师",
  "设计师",
  "客服",
  "电工",
  "水管工",
  "健身教练",
  "保险推销员",
  "打字员",
  "电话接线员",
  "铁路工人",
]);

const commonLabourText =
  "雇工*1.5/佣人*1/士兵*.8/挑夫*.6/樵夫*.6/放羊人*.6/船夫*.5/石匠*.4/砖瓦匠*.4/铁匠*.4/洗衣工*.4/屠夫*.3/烧炭工*.3/皮匠*.3/车夫*.3/守夜人*.2/接骨人*.1";
const earlyModernText = "矿工*.4/水手*.4/磨坊工*.3/印刷工*.1";

/** Town trades by year; the pre-1500 list only for the cultures that had towns. */
const townTradeTexts = {
  from2005:
    "教师*5/小店店主*5/商人*4/工程师*3/公务员*3/会计*2/程序员*2/医师*1.5/研究人员*1.5/设计师*1.5/律师*1/记者*1/编辑*1/网络创作者*.8/音乐人*.5/演员*.4/运动员*.4",
  from1920: "教师*5/店主*5/商人*4/职员*4/工程师*2/会计*2/医师*1.5/律师*1/记者*1/编辑*1/音乐人*.5/演员*.4/运动员*.4",
  from1500: "商贩*5/商人*3/掌柜*3/医者*1.5/书吏*1.5/说书人*.6/学者*.8/印刷工*.6",
  urban: "市集商贩*5/手艺人*5/书吏*1.2/医者*1/抄写员*.8/行商*2/学者*.5",
  other: "交换货物的行商/手艺人/搬运工",
};

/** The 32 cultures with town trades before 1500. */
export const urbanCultures: ReadonlySet<string> = new Set([
  "korea",
  "eastafrica",
  "turkish",
  "russian",
  "british",
  "iberian",
  "italian",
  "french",
  "brazil",
  "vietnam",
  "thai",
  "filipino",
  "southasiaMuslim",
  "chinaEarly",
  "chinaImperial",
  "chinaModern",
  "japan",
  "india",
  "tamil",
  "iran",
  "persian",
  "west",
  "westAncient",
  "mediterranean",
  "egypt",
  "nileLate",
  "europe",
  "north",
  "spanish",
  "swahili",
  "indoModern",
  "southeast",
]);

/** One row of the talents that lead to a modern job. */
export interface TalentJob {
  talent: string;
  /** A role that contains any of these already fits the talent. */
  fits: readonly string[];
  job: string;
}

const talentJobRows: readonly (readonly [string, string, string])[] = [
  ["足球", "足球/运动员/教练", "足球运动员"],
  ["篮球", "篮球/运动员/教练", "篮球运动员"],
  ["乒乓球", "乒乓/运动员/教练", "乒乓球运动员"],
  ["拳击", "拳击/运动员/教练", "拳击手"],
  ["运动训练", "运动员/教练", "教练"],
  ["电子竞技", "电竞/主播", "电竞选手"],
  ["编程", "程序/工程师/研究", "程序员"],
  ["软件架构", "程序/工程师", "程序员"],
  ["网页开发", "程序/工程师/设计", "程序员"],
  ["移动开发", "程序/工程师", "程序员"],
  ["机器学习", "程序/工程师/研究/分析", "算法工程师"],
  ["数据分析", "分析/研究/会计/程序", "数据分析师"],
  ["信息安全", "程序/工程师", "安全工程师"],
  ["云平台运维", "程序/工程师/运维", "运维工程师"],
  ["芯片设计", "工程师/研究", "芯片工程师"],
  ["电子设计", "工程师/研究/维修", "电子工程师"],
  ["歌唱", "歌手/音乐/主播/演员", "歌手"],
  ["作曲", "音乐/歌手", "音乐人"],
  ["乐器演奏", "音乐/歌手", "乐手"],
  ["电影表演", "演员", "演员"],
  ["绘画", "画/设计/艺术", "画家"],
  ["数字绘画", "画/设计", "插画师"],
  ["写作", "作家/作者/记者/编辑/创作者", "作家"],
  ["诗歌", "诗人/作家/编辑", "诗人"],
  ["导演", "导演/摄影/创作者", "导演"],
  ["电影摄影", "摄影/导演", "摄影师"],
  ["短视频创作", "创作者/主播", "网络创作者"],
  ["飞行", "飞行员", "飞行员"],
];

export const talentJobs: readonly TalentJob[] = talentJobRows.map(([talent, fits, job]) => ({
  talent,
  fits: splitSlash(fits),
  job,
}));

/** A culture's weighted occupations: its own, then with the common labour roles, then with the early modern ones. */
interface CultureRoles {
  own: [number, string][];
  before1500: [number, string][];
  from1500: [number, string][];
}

interface RoleTables {
  modern: (readonly [number, [number, string][]])[];
  common: [number, string][];
  earlyModern: [number, string][];
  /** Culture key → its role lists, made on first use. */
  cultures: Map<string, CultureRoles>;
  /** The same as a woman draws them. */
  women: Map<string, CultureRoles>;
  town: Record<keyof typeof townTradeTexts, [number, string][]>;
}

let tables: RoleTables | null = null;

/** Builds the weighted role lists once (start-up); a culture's own lists follow on first use. */
export function initRoleTables(): void {
  if (tables) return;
  tables = {
    modern: modernOccupationTexts.map(([from, text]) => [from, parseWeightedList(text)] as const),
    common: parseWeightedList(commonLabourText),
    earlyModern: parseWeightedList(earlyModernText),
    cultures: new Map(),
    women: new Map(),
    town: {
      from2005: parseWeightedList(townTradeTexts.from2005),
      from1920: parseWeightedList(townTradeTexts.from1920),
      from1500: parseWeightedList(townTradeTexts.from1500),
      urban: parseWeightedList(townTradeTexts.urban),
      other: parseWeightedList(townTradeTexts.other),
    },
  };
}

function roleTables(): RoleTables {
  initRoleTables();
  return tables!;
}

/**
 * A culture's own occupations (farm work weighted 5), and those followed by
 * the common labour roles (and from 1500 the early modern ones) with their
 * weights scaled to a sixteenth of the culture's total.
 */
function cultureRoles(profile: string): CultureRoles {
  const t = roleTables();
  let roles = t.cultures.get(profile);
  if (roles) return roles;
  const own = splitSlash(cultureProfiles()[profile]!.jobs).map((job): [number, string] => [
    matchesAny(job, farmWorkPattern) ? 5 : 1,
    job,
  ]);
  let sum = 0;
  for (const [w] of own) sum += w;
  const scale = sum / 16;
  const scaled = (list: [number, string][]) => list.map(([w, name]): [number, string] => [w * scale, name]);
  const before1500 = [...own, ...scaled(t.common)];
  roles = { own, before1500, from1500: [...before1500, ...scaled(t.earlyModern)] };
  t.cultures.set(profile, roles);
  return roles;
}

/** The culture's own occupations as weighted pairs (farm work weighted 5). */
export function cultureOccupations(profile: string): readonly (readonly [number, string])[] {
  return cultureRoles(profile).own;
}

/**
 * Occupations of a culture's own list that ended before its list gives way to
 * the modern ones, with the year they ended and what the people drawn to them
 * were from then on: Russia's serfs were freed in 1861 and farmed on as peasants.
 * The drawn place in the list is kept, so the stream and the weights stay the same.
 */
export const endedRoles: ReadonlyMap<string, readonly [until: number, then: string]> = new Map([
  ["农奴", [1861, "农民"]],
]);

/** The role as it was called in a year: a role that had ended by then gives way to what followed it. */
function roleInYear(role: string, year: number): string {
  const ended = endedRoles.get(role);
  return ended !== undefined && year >= ended[0] ? ended[1] : role;
}

/**
 * Occupations that did not yet exist in a year, with the one that stood in
 * the place of each before it: drivers before motor cars were carters, nurses
 * before nursing schools were healers, factory and technical work before the
 * factories were crafts, and coffee was grown before 1500 nowhere (Ethiopia
 * and Yemen first), by the Great Lakes before 1900 and in Brazil before 1727
 * not at all. The drawn place in the list is kept, as for the ended roles.
 */
export const rolesFromYear: ReadonlyMap<string, readonly [from: number, before: string]> = new Map([
  ["司机", [1900, "车夫"]],
  ["护士", [1880, "医者"]],
  ["工厂工人", [1780, "手艺人"]],
  ["技术工", [1850, "手艺人"]],
  ["咖啡农", [1500, "农人"]],
  // Fired roof tiles from the seventh century BC; mills turned by beasts or water from about 300 BC, grain
  // ground by hand at home before.
  ["制瓦工", [-700, "陶工"]],
  // The olive was tended in the Levant from about 4000 BC, in Italy only from the eighth century BC; Japan kept
  // no sheep before the Meiji farms.
  ["橄榄农", [-4000, "农人"]],
  ["放羊人", [-9000, "农人"]],
  ["磨坊帮工", [-300, "农人"]],
]);

/** Where a role began later than `rolesFromYear` says: [role, place, first year]. */
const rolesFromYearByPlace: readonly (readonly [string, string, number])[] = [
  ["咖啡农", "东非大湖区", 1900],
  ["咖啡农", "南美大西洋沿岸", 1727],
  ["橄榄农", "意大利半岛", -800],
  ["放羊人", "日本列岛", 1870],
];

/** The role as a year and place knew it: one that had not begun yet gives way to its stand-in. */
export function roleBegun(role: string, year: number, place: string | undefined): string {
  const from = rolesFromYear.get(role);
  if (from === undefined) return role;
  let first = from[0];
  for (const [name, where, year0] of rolesFromYearByPlace) if (name === role && where === place) first = year0;
  return year < first ? from[1] : role;
}

/**
 * Trades of the common labour list that the Americas and the Pacific did not
 * know before the newcomers from Europe (no iron, sheep, carts or wages; in
 * the Pacific no bricks, leather, charcoal or laundries either), with what a
 * person drawn to one did there. The drawn place in the list is kept.
 */
const beforeNewcomers: ReadonlyMap<string, ReadonlyMap<string, string>> = new Map([
  [
    "americaEarly",
    new Map([
      ["铁匠", "制石人"],
      ["放羊人", "玉米农"],
      ["车夫", "挑夫"],
      ["砖瓦匠", "泥砖匠"],
      ["屠夫", "猎手"],
      ["磨坊工", "玉米农"],
    ]),
  ],
  [
    "andes",
    new Map([
      ["铁匠", "铜匠"],
      ["放羊人", "牧人"],
      ["车夫", "挑夫"],
      ["砖瓦匠", "泥砖匠"],
      ["雇工", "梯田农人"],
      ["磨坊工", "梯田农人"],
    ]),
  ],
  [
    "ocean",
    new Map([
      ["铁匠", "制石人"],
      ["放羊人", "种植者"],
      ["车夫", "挑夫"],
      ["砖瓦匠", "编席人"],
      ["雇工", "种植者"],
      ["屠夫", "捕鱼人"],
      ["皮匠", "编席人"],
      ["烧炭工", "种植者"],
      ["洗衣工", "编席人"],
      ["守夜人", "种植者"],
      ["磨坊工", "种植者"],
      ["矿工", "种植者"],
    ]),
  ],
]);

/** The year the newcomers settled or traded at each birthplace of those cultures. */
const newcomersFrom: ReadonlyMap<string, number> = new Map([
  ["中美洲", 1521],
  ["墨西哥高原", 1521],
  ["安第斯山地", 1533],
  ["澳洲东岸", 1788],
  ["波利尼西亚群岛", 1800],
  ["南太平洋沿岸", 1800],
]);

/** Whether a birth of the Pacific's lands was in Australia: its east coast, or the southern coast's Australian side. */
function bornInAustralia(place: string | undefined, country: () => string | null): boolean {
  return place === "澳洲东岸" || (place === "南太平洋沿岸" && country() === "AU");
}

/**
 * The role as a people the newcomers had not reached knew it. Australia's
 * peoples gathered, fished and hunted: no one planted there.
 */
function roleBeforeNewcomers(
  role: string,
  profile: string,
  place: string | undefined,
  year: number,
  country: () => string | null,
): string {
  const standIns = beforeNewcomers.get(profile);
  if (standIns === undefined || place === undefined) return role;
  const australia = bornInAustralia(place, country);
  if (year >= (australia ? 1788 : (newcomersFrom.get(place) ?? Number.NEGATIVE_INFINITY))) return role;
  const held = standIns.get(role) ?? role;
  return australia && held === "种植者" ? "采集者" : held;
}

/**
 * The first year iron was worked in each region of the Old World, and the
 * first year copper was; before iron a smith worked copper and bronze, and
 * where no metal was worked yet, stone.
 */
const ironFrom: ReadonlyMap<string, number> = new Map([
  ["西亚", -1200],
  ["南亚", -1200],
  ["欧洲", -1000],
  ["西非", -800],
  ["北非", -700],
  ["东亚", -600],
  ["东南亚", -500],
  ["东非", -500],
]);
const copperFrom: ReadonlyMap<string, number> = new Map([
  ["西亚", -5000],
  ["欧洲", -4500],
  ["北非", -4000],
  ["南亚", -3500],
  ["东亚", -2000],
  ["东南亚", -1500],
]);

/** A blacksmith of a year before iron: a coppersmith, or a knapper of stone. */
function smithOfTheAge(role: string, region: string | undefined, year: number): string {
  if (role !== "铁匠" || region === undefined || year >= (ironFrom.get(region) ?? Number.NEGATIVE_INFINITY)) {
    return role;
  }
  return year >= (copperFrom.get(region) ?? Number.POSITIVE_INFINITY) ? "铜匠" : "制石人";
}

/** A drawn trade as the person's land knew it in the year: before the newcomers came, and before iron. */
export function tradeOfTheLand(role: string, profile: string, subject: RoleSubject, year: number): string {
  const country = () => (isPerson(subject) ? countryOf(subject) : null);
  return smithOfTheAge(roleBeforeNewcomers(role, profile, subject.place, year, country), subject.region, year);
}

/** Who the role is drawn for, beyond the culture: sex, birthplace, region and birth year. */
export interface RoleSubject {
  female: boolean;
  place?: string;
  region?: string;
  birth?: number;
}

/**
 * The foragers' roles of a culture and what a person drawn to one was where
 * people had taken to farming: the gatherers of the first villages farmed,
 * the honey gatherers herded and the keepers of the fire made pots. Among
 * the maize, potato and taro farmers of the Americas and the Pacific islands
 * a gatherer was a farmer too; only the Aboriginal Australians gathered on.
 * The drawn place in the list is kept, as for the ended roles.
 */
const foragerStandIns: ReadonlyMap<string, ReadonlyMap<string, string>> = new Map([
  [
    "early",
    new Map([
      ["采集者", "农人"],
      ["采蜜人", "牧人"],
      ["火种照看者", "陶工"],
    ]),
  ],
  ["americaEarly", new Map([["采集者", "玉米农"]])],
  ["andes", new Map([["采集者", "梯田农人"]])],
  ["ocean", new Map([["采集者", "种植者"]])],
]);

/** Whether a person of the culture, born in the region, place and year, lived among farmers. */
function amongFarmers(
  profile: string,
  region: string | undefined,
  place: string | undefined,
  birth: number,
  country: () => string | null,
): boolean {
  if (profile === "early") {
    const from = region === undefined ? null : farmingFrom(region, place ?? region);
    return from !== null && birth >= from;
  }
  if (profile === "ocean") return !bornInAustralia(place, country);
  return profile === "americaEarly" || profile === "andes";
}

/** The role as the person's people knew it: a forager's role among farmers gives way to a farmer's. */
function foragerRoleAmongFarmers(role: string, profile: string, subject: RoleSubject, year: number): string {
  const standIn = foragerStandIns.get(profile)?.get(role);
  if (standIn === undefined) return role;
  const country = () => (isPerson(subject) ? countryOf(subject) : null);
  return amongFarmers(profile, subject.region, subject.place, subject.birth ?? year, country) ? standIn : role;
}

/** Where and when a role that needs writing or a press is found: the person's culture, birthplace and country. */
export interface SkillPlace {
  profile: string;
  place?: string | undefined;
  /** The country of the birth, asked only for the few roles whose gate depends on it. */
  country: () => string | null;
}

/** The first year a role that needs writing or a press was held among the person's people, or null for any role. */
export function roleSkillYear(role: string, where: SkillPlace): number | null {
  for (const [gated, cultures, unlisted, _before] of roleSkillGates) {
    if (gated !== role) continue;
    let first = cultures.find(([culture]) => culture === where.profile)?.[1] ?? unlisted;
    if (role !== "印刷工") {
      const byPlace = writingByPlace.find(([place]) => place === where.place);
      if (byPlace !== undefined) first = byPlace[1];
      for (const [country, place, from] of writingByCountry) {
        if (place === where.place && where.country() === country) first = from;
      }
    }
    return first;
  }
  return null;
}

/**
 * The role as the person's people could hold it in the year: a printer
 * before the first press there was a copyist (or a craftsman where no one
 * wrote), a scribe or copyist where no one wrote a craftsman.
 */
export function roleWhereHeld(role: string, year: number, where: SkillPlace): string {
  let held = role;
  for (let step = 0; step < 2; step++) {
    const first = roleSkillYear(held, where);
    if (first === null || year >= first) return held;
    held = roleSkillGates.find(([gated]) => gated === held)![3];
  }
  return held;
}

function isPerson(subject: RoleSubject): subject is RoleSubject & BasePerson {
  return typeof (subject as Partial<BasePerson>).id === "number" && typeof subject.birth === "number";
}

function skillPlaceOf(profile: string, subject: RoleSubject): SkillPlace {
  return { profile, place: subject.place, country: () => (isPerson(subject) ? countryOf(subject) : null) };
}

/**
 * The share of children of 6 to 13 at school in a year: most of them in
 * Europe, the Americas' settler nations and Japan from 1900; elsewhere a
 * few in 1900, rising to most by 1970.
 */
export function schoolShare(year: number, profile: string, region: string | undefined): number {
  const early = region === "欧洲" || profile === "north" || profile === "japan";
  if (early || year >= 1970) return 0.8;
  if (year < 1900) return 0;
  if (year < 1950) return 0.15 + ((year - 1900) * 0.3) / 50;
  return 0.45 + ((year - 1950) * 0.35) / 20;
}

/**
 * The role of an ordinary person at an age in a year; draws at most twice
 * from `rng`, and the sex and place change what a draw picks, never how many
 * draws there are. Before the modern lists a woman is drawn to the men's
 * trades at a small share of a man's weight.
 */
export function roleAtAge(
  profile: string,
  year: number,
  ageMonths: number,
  rng: RandomSource,
  subject: RoleSubject = { female: false },
): string {
  if (ageMonths < 12) return "婴儿";
  if (ageMonths < 72) return "幼儿";
  if (ageMonths < 168) return year >= 1900 && rng() < schoolShare(year, profile, subject.region) ? "学生" : "孩童";
  if (ageMonths < 216 && year >= 1950 && rng() < 0.73) return "学生";
  const t = roleTables();
  for (const [from, list] of t.modern) {
    if (year < from) continue;
    const job = pickWeighted(list, rng);
    // A youth of 14 to 17 drawn to work that takes a grown person is at school, or before 1950 serves in a shop.
    return ageMonths < 216 && adultsOnlyJobs.has(job) ? (year >= 1950 ? "学生" : "店员") : job;
  }
  const roles = subject.female ? womenRoles(profile) : cultureRoles(profile);
  const list = profile === "early" || year < -3000 ? roles.own : year >= 1500 ? roles.from1500 : roles.before1500;
  const drawn = roleBegun(roleInYear(pickWeighted(list, rng), year), year, subject.place);
  const role = tradeOfTheLand(drawn, profile, subject, year);
  return roleWhereHeld(foragerRoleAmongFarmers(role, profile, subject, year), year, skillPlaceOf(profile, subject));
}

/** A culture's role lists as a woman draws them: the men's trades at `womenInMenRolesWeight`. */
function womenRoles(profile: string): CultureRoles {
  const t = roleTables();
  let roles = t.women.get(profile);
  if (roles) return roles;
  const men = cultureRoles(profile);
  const lighter = (list: [number, string][]) =>
    list.map(([w, name]): [number, string] => [menOnlyRoles.has(name) ? w * womenInMenRolesWeight : w, name]);
  roles = { own: lighter(men.own), before1500: lighter(men.before1500), from1500: lighter(men.from1500) };
  t.women.set(profile, roles);
  return roles;
}

/** The share of people living in towns in a year. */
export function urbanShare(year: number): number {
  if (year >= 2000) return 0.59;
  if (year >= 1950) return 0.44;
  if (year >= 1850) return 0.28;
  if (year >= 1500) return 0.17;
  if (year >= 0) return 0.1;
  if (year >= -3000) return 0.065;
  return 0;
}

function townTrades(year: number, profile: string): [number, string][] {
  const { town } = roleTables();
  if (year >= 2005) return town.from2005;
  if (year >= 1920) return town.from1920;
  if (year >= 1500) return town.from1500;
  if (year >= -3000 && urbanCultures.has(profile)) return town.urban;
  return town.other;
}

export interface RoleRecord {
  role: string;
  urban: boolean;
}

const citySalt = 1383717103;

/** Whether the person lives in a town, and the town trade an adult town dweller may take up. */
export function cityLife(person: BasePerson, year: number, ageMonths: number, role: string): RoleRecord {
  if (person.historical) return { role, urban: false };
  const rng = seededRandom(person.id, citySalt);
  const share = urbanShare(year) * (matchesAny(role, farmWorkPattern) ? 0.34 : 1);
  const urban = rng() < share;
  if (ageMonths < 216 || !urban) return { role, urban };
  if (rng() > 0.43) return { role, urban };
  const trade = pickWeighted(townTrades(year, person.profile), rng);
  return { role: roleWhereHeld(trade, year, skillPlaceOf(person.profile, person)), urban: true };
}

export interface JobOverride {
  talent: string;
  fits: readonly string[];
  job: string;
  tag: TalentTag;
}

let jobTalentIndexes: (number | undefined)[] | null = null;

/** Connects the talent rows to the talent table's indexes; a start-up step after the talent table. */
export function initTalentJobs(indexOf: (name: string) => number | undefined): void {
  jobTalentIndexes = talentJobs.map((row) => indexOf(row.talent));
}

/**
 * The modern job that the card's strongest job talent (tier SR or above, not
 * the late talent) leads to, from 1950 and 18 years on; ties go to the earlier row.
 */
export function modernJobOverride(tags: readonly TalentTag[], year: number, ageMonths: number): JobOverride | null {
  if (year < 1950 || ageMonths < 216) return null;
  if (!jobTalentIndexes) throw new Error("talent jobs not initialised");
  let best: JobOverride | null = null;
  talentJobs.forEach((row, k) => {
    const index = jobTalentIndexes![k];
    if (index === undefined) return;
    const tag = tags.find((t) => t.i === index && !t.early && t.tier >= 2);
    if (tag && (best === null || tag.rank < best.tag.rank)) best = { ...row, tag };
  });
  return best;
}

/**
 * Every role these tables can give a generated person, in table order without
 * repeats: the childhood stages, the modern lists, every culture's own
 * occupations, the common and early modern labour, the town trades and the
 * jobs a talent leads to. The translation keys are collected from it.
 */
export function roleTexts(): string[] {
  const t = roleTables();
  const texts = new Set<string>(["婴儿", "幼儿", "学生", "孩童"]);
  const add = (list: readonly (readonly [number, string])[]) => {
    for (const [, name] of list) texts.add(name);
  };
  for (const [, list] of t.modern) add(list);
  for (const profile of Object.keys(cultureProfiles())) add(cultureOccupations(profile));
  add(t.common);
  add(t.earlyModern);
  for (const list of Object.values(t.town)) add(list);
  for (const row of talentJobs) texts.add(row.job);
  return [...texts];
}
