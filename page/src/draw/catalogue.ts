// The pack catalogue: the 89 kinds of pack a player can own, open, buy or be
// given, the three lookups on a pack key ("id:count"), and the eleven region
// groups by which a draw is limited to a part of the world.
//
// Nothing here draws a card; the draw reads these records. The catalogue is
// built once (initPackCatalogue, a model step) and never changes afterwards:
// the 50 packs without weights of their own draw with the tier weights of
// the player's level (`packTierWeights`), computed at each draw.

import { pickWeighted, type RandomSource } from "../lib/random";
import { level100Weights, tierWeights } from "../state/levels";
import { rarityTiers } from "../state/rarity";

/** The fields of a card that a filter's `test` reads. */
export interface FilterCard {
  role: string;
  attributes: readonly { readonly score: number }[];
}

/** A filter pack's conditions; each field is optional. */
export interface PackFilter {
  /** Culture profiles admitted, or null. */
  profiles?: string[] | null;
  /** Birthplaces admitted, or null. */
  places?: string[] | null;
  /** Country codes admitted. */
  countries?: string[];
  /** First birth year admitted (astronomical), or null for no lower bound. */
  from?: number | null;
  /** First birth year no longer admitted, or null for no upper bound. */
  to?: number | null;
  /** Lowest and highest age in months, both inclusive. */
  age?: readonly [number, number];
  female?: boolean;
  /** A further condition on the card at its age. */
  test?: (card: FilterCard) => boolean;
}

/** What makes a pack a famous pack: its cards come only from the historical figures. */
export interface FamousOdds {
  /** Tier indexes drawn when no UR is drawn. */
  readonly regularTiers: readonly number[];
  /** The chance that the card is a UR. */
  readonly urChance: number;
}

export type PackShelf = "normal" | "blue" | "purple" | "gold";

/** One catalogue entry. A field a family does not give is absent (not null). */
export interface PackRecord {
  /** Chinese display name. */
  name: string;
  /** Region groups a card is drawn from, or null. */
  groups?: number[] | null;
  /** Tier weights N..UR of the pack's own (`namePackWeights` among them); none: the level's `tierWeights`. */
  weights?: readonly number[];
  /** Longitude in degrees the face's globe turns to, or null. */
  lon?: number | null;
  /** Background style of the face; where absent the pack id is the style key. */
  sky?: string;
  filter?: PackFilter;
  /** Market shelf and foil class; absent only for the base pack. */
  shelf?: PackShelf;
  famous?: FamousOdds;
  /** Famous packs only: the continent pack whose groups they take, or null. */
  region?: string | null;
}

/** The default pack key. */
export const defaultPackKey = "base:1";

/**
 * The weights of the past-life and namesake packs: N is twice the sum of the
 * other initial weights, so these packs are as likely to give an N as not.
 * Taken from the initial weights, never from the level-following array.
 */
export const namePackWeights: number[] = [
  2 * (level100Weights[1]! + level100Weights[2]! + level100Weights[3]! + level100Weights[4]!),
  level100Weights[1]!,
  level100Weights[2]!,
  level100Weights[3]!,
  level100Weights[4]!,
];

/** Catalogue ids to records, in catalogue order (the market lists each shelf in it). */
export const packCatalogue = new Map<string, PackRecord>();

/** The eleven region groups in index order. */
export const regionGroups: readonly string[] = Object.freeze([
  "东非",
  "西亚",
  "南亚",
  "中国",
  "东亚其他",
  "欧洲",
  "北非",
  "美洲",
  "东南亚",
  "大洋洲",
  "西非",
]);

/**
 * For each birth epoch, how many of its card numbers count to each group.
 * Only the column sums are used: they weigh the groups.
 */
export const groupExpectedCounts: readonly (readonly number[])[] = Object.freeze([
  [6684310890, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  [501096219, 116168160, 76999232, 0, 68158494, 43400910, 46027791, 36647135, 28664791, 22308789, 28609599],
  [
    365141586, 4273882109, 12938022304, 5757914382, 1377571091, 4201698547, 1885870051, 6392340390, 836539297,
    338762809, 792606022,
  ],
  [
    362811639, 1819793776, 9004082816, 3624607321, 440019089, 2603081400, 910763744, 2293691392, 595963899, 88173578,
    882077669,
  ],
  [
    289783114, 535077072, 3481829346, 1989650207, 361697985, 1750030279, 298892434, 1033218261, 384344389, 35315524,
    715641818,
  ],
  [73389974, 120507233, 887886663, 491709882, 156725580, 524870854, 59258951, 61037484, 108888832, 8261769, 206278506],
  [
    99309958, 110758708, 830802599, 1067952631, 149153899, 670702011, 49293423, 115922249, 116649474, 90975919,
    141195756,
  ],
  [95561627, 77671190, 545650749, 658846536, 95948445, 585274610, 38210966, 169922897, 106536654, 6672453, 87353954],
  [90090796, 92324843, 573186782, 673673278, 127122703, 673173621, 52214165, 322615209, 167041469, 12225621, 100860833],
  [
    338811579, 273249549, 1362602278, 980628903, 138679201, 415137778, 168304458, 626219689, 453082372, 20192016,
    383448931,
  ],
  [115872267, 64849144, 333872062, 142327420, 18884984, 64588480, 43344257, 129423438, 98040206, 5247615, 144100534],
  [162957687, 92084841, 379007935, 159501784, 20094350, 76625532, 62060715, 147401051, 115453763, 7070132, 215905803],
  [57840701, 29376281, 117626240, 28750025, 5124056, 20404366, 19336418, 43577656, 33315005, 2275815, 76303575],
]);

/** For each birth epoch and group, the chance that a generated person is kept in a draw of that group. */
export const groupAcceptance: readonly (readonly number[])[] = Object.freeze([
  [0.882538, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  [0.815746, 0.886275, 0.571764, 0, 0.467635, 0.864465, 1, 0, 0.786894, 0.431706, 0.44911],
  [0.091434, 0.604547, 1, 0.603997, 0.341569, 0.689632, 0.633048, 1, 0.5677, 0.324118, 0.307584],
  [0.283045, 0.648058, 0.95361, 0.489564, 0.608345, 0.682614, 0.846657, 0.372634, 0.700018, 0.146017, 0.592475],
  [0.470314, 0.484507, 0.736464, 0.604059, 0.592453, 0.82742, 0.72255, 0.349206, 0.704389, 0.121666, 1],
  [0.59998, 0.49468, 0.8226, 0.581519, 1, 0.88237, 0.577274, 0.103913, 0.64334, 0.114697, 0.871154],
  [0.642816, 0.359983, 0.637129, 1, 0.753508, 0.843136, 0.380199, 0.125004, 0.545674, 1, 0.472124],
  [0.683539, 0.464943, 0.605542, 0.913044, 0.717383, 0.962815, 0.542806, 0.140616, 0.688408, 0.101311, 0.537962],
  [0.551276, 0.472788, 0.544169, 0.931778, 0.948618, 1, 0.634532, 0.171292, 0.769482, 0.1588, 0.398531],
  [0.827778, 0.782173, 0.632718, 0.827087, 0.63105, 0.564079, 0.857467, 0.171558, 1, 0.146607, 0.677535],
  [0.979054, 0.825398, 0.661772, 0.618045, 0.442439, 0.536564, 0.785523, 0.157657, 0.841881, 0.169415, 0.943462],
  [1, 0.945808, 0.606223, 0.62468, 0.424592, 0.513683, 0.907612, 0.144896, 0.800038, 0.184193, 0.977759],
  [0.980316, 1, 0.649539, 0.453147, 0.435733, 0.518114, 0.781028, 0.141974, 0.765122, 0.196504, 0.890751],
]);

/** For each group in index order, [column sum of `groupExpectedCounts`, group index]. */
export const groupWeights: [number, number][] = [];

interface CountryRow {
  id: string;
  name: string;
  lon: number;
  sky: string;
  profiles: string[];
  places: string[] | null;
  countries: string[];
}

const countryRows: readonly CountryRow[] = [
  ["cn", "中国", 105, "asia", ["chinaEarly", "chinaImperial", "chinaModern"], null, ["CN", "TW", "HK", "MO"]],
  ["jp", "日本", 138, "asia", ["japan"], null, ["JP"]],
  ["kr", "韩国", 127, "asia", ["korea"], null, ["KR"]],
  ["in", "印度", 78, "asia", ["india", "tamil"], null, ["IN"]],
  ["pk", "巴基斯坦", 70, "asia", ["southasiaMuslim"], null, ["PK"]],
  ["vn", "越南", 106, "oceania", ["vietnam"], null, ["VN"]],
  ["th", "泰国", 101, "oceania", ["thai"], null, ["TH"]],
  ["ph", "菲律宾", 122, "oceania", ["filipino"], null, ["PH"]],
  ["id", "印尼", 113, "oceania", ["indoModern", "southeast"], ["马来群岛"], ["ID"]],
  ["tr", "土耳其", 35, "africa", ["turkish"], null, ["TR"]],
  ["ir", "伊朗", 53, "africa", ["iran", "persian"], null, ["IR"]],
  [
    "ar",
    "阿拉伯",
    45,
    "africa",
    ["west"],
    ["阿拉伯半岛", "两河流域", "黎凡特", "马格里布"],
    ["SA", "IQ", "SY", "LB", "PS", "JO", "DZ", "TN", "MA", "LY"],
  ],
  ["eg", "埃及", 31, "africa", ["egypt", "nileLate", "west"], ["尼罗河流域"], ["EG"]],
  ["ng", "尼日利亚", 8, "africa", ["africa"], ["尼日尔河流域", "几内亚湾沿岸"], ["NG"]],
  ["et", "埃塞俄比亚", 39, "africa", ["eastafrica"], ["东非高原"], ["ET"]],
  ["ke", "肯尼亚", 37, "africa", ["eastafrica", "swahili"], ["东非大湖区", "东非沿岸"], ["KE"]],
  ["gb", "英国", -2, "europe", ["british"], null, ["GB"]],
  ["fr", "法国", 2, "europe", ["french"], null, ["FR"]],
  ["de", "德国", 10, "europe", ["europe"], ["莱茵河流域", "中欧平原", "多瑙河流域"], ["DE"]],
  ["it", "意大利", 12, "europe", ["italian", "mediterranean"], ["意大利半岛"], ["IT"]],
  ["es", "西班牙", -4, "europe", ["iberian"], null, ["ES"]],
  ["gr", "希腊", 22, "europe", ["mediterranean"], ["地中海北岸", "巴尔干半岛"], ["GR"]],
  ["ru", "俄罗斯", 60, "europe", ["russian"], null, ["RU"]],
  ["us", "美国", -98, "americas", ["north"], ["北美东岸", "北美内陆", "北美西岸"], ["US"]],
  ["mx", "墨西哥", -102, "americas", ["spanish", "americaEarly"], ["墨西哥高原", "中美洲", "加勒比海沿岸"], ["MX"]],
  ["br", "巴西", -50, "americas", ["brazil"], null, ["BR"]],
  ["pe", "秘鲁", -75, "americas", ["andes", "spanish"], ["安第斯山地"], ["PE"]],
  ["au", "澳大利亚", 135, "oceania", ["north", "ocean"], ["澳洲东岸", "波利尼西亚群岛", "南太平洋沿岸"], ["AU"]],
].map(([id, name, lon, sky, profiles, places, countries]) => ({
  id: id as string,
  name: name as string,
  lon: lon as number,
  sky: sky as string,
  profiles: profiles as string[],
  places: places as string[] | null,
  countries: countries as string[],
}));

/** Country codes appended, after the catalogue is built, to a country pack and its twin. */
const extraCountries: readonly (readonly [string, readonly string[]])[] = [
  ["in", ["INS", "IND"]],
  ["ar", ["YE", "OM"]],
  ["us", ["USN"]],
];

const eraRows: readonly (readonly [string, string, string, number | null, number | null])[] = [
  ["ancient", "远古包", "africa", null, -1000],
  ["antiquity", "古代包", "asia", -1000, 500],
  ["medieval", "中世纪包", "europe", 500, 1500],
  ["earlymodern", "近代包", "americas", 1500, 1900],
  ["modern", "现代包", "oceania", 1900, null],
];

/** Attribute score from which an attribute test passes. */
const attributeTestScore = 85;

function attributeTest(index: number): (card: FilterCard) => boolean {
  return (card) => (card.attributes[index]?.score ?? 0) >= attributeTestScore;
}

/** Roles that make a warrior. */
export const warriorRolePattern = /兵|武士|战士|骑士|卫士|弓手|军/;

const themeRows: readonly (readonly [string, string, PackFilter])[] = [
  ["kid", "儿童包", { age: [36, 143] }],
  ["youth", "青年包", { age: [216, 419] }],
  ["elder", "老人包", { age: [780, 1500] }],
  ["women", "女性包", { female: true }],
  ["men", "男性包", { female: false }],
  ["genius", "天才包", { test: attributeTest(1) }],
  ["beauty", "美人包", { test: attributeTest(4) }],
  ["lucky", "幸运包", { test: attributeTest(5) }],
  ["strong", "强壮包", { test: attributeTest(0) }],
  ["happy", "幸福包", { test: attributeTest(2) }],
  ["warrior", "战士包", { age: [192, 1500], test: (card) => warriorRolePattern.test(card.role) }],
];

/** A pack without weights of its own: it draws with the tier weights of the player's level. */
const byLevel = null;

/** The tier weights N..UR a pack draws with at a player level: its own, else the level's. */
export function packTierWeights(record: PackRecord, level: number): readonly number[] {
  return record.weights ?? tierWeights(level);
}

/** Builds the catalogue and the group weights; runs once, later calls do nothing. */
export function initPackCatalogue(): void {
  if (packCatalogue.size > 0) return;
  const add = (id: string, record: PackRecord) => packCatalogue.set(id, record);
  const common = (
    name: string,
    groups: number[] | null,
    weights: readonly number[] | typeof byLevel,
    lon: number | null,
  ): PackRecord => (weights === byLevel ? { name, groups, lon } : { name, groups, weights, lon });
  add("base", common("基础包", null, byLevel, null));
  add("africa", common("非洲包", [0, 6, 10], byLevel, 20));
  add("asia", common("亚洲包", [1, 2, 3, 4, 8], byLevel, 95));
  add("europe", common("欧洲包", [5], byLevel, 15));
  add("americas", common("美洲包", [7], byLevel, -75));
  add("oceania", common("大洋洲包", [9], byLevel, 145));
  add("rare", common("稀有包", null, [0, 500, 100, 10, 1], null));
  add("gold", common("黄金包", null, [0, 0, 0, 1, 0], null));
  add("past", common("前世回忆包", null, namePackWeights, null));
  add("namesake", common("同名之缘包", null, namePackWeights, null));

  for (const row of countryRows) {
    const name = row.name + "包";
    const filter = (): PackFilter => ({
      profiles: [...row.profiles],
      places: row.places ? [...row.places] : null,
      countries: [...row.countries],
    });
    add(row.id, { ...common(name, null, byLevel, row.lon), sky: row.sky, filter: filter(), shelf: "normal" });
    add(row.id + "Rare", {
      ...common("稀有" + name, null, [0, 500, 100, 10, 1], row.lon),
      sky: "rare",
      filter: filter(),
      shelf: "blue",
    });
  }

  for (const [id, name, sky, from, to] of eraRows) {
    add(id, { ...common(name, null, byLevel, null), sky, filter: { from, to }, shelf: "normal" });
  }
  add("superRare", { ...common("超稀有包", null, [0, 0, 100, 10, 1], null), sky: "rare", shelf: "purple" });
  add("mega", { ...common("超大稀有包", null, [0, 500, 100, 10, 1], null), sky: "rare", shelf: "purple" });

  for (const [id, name, filter] of themeRows) {
    add(id, { ...common(name, null, byLevel, null), sky: "base", filter, shelf: "normal" });
  }

  for (const [id, codes] of extraCountries) {
    packCatalogue.get(id)!.filter!.countries!.push(...codes);
    packCatalogue.get(id + "Rare")!.filter!.countries!.push(...codes);
  }

  for (const id of ["africa", "asia", "europe", "americas", "oceania"]) packCatalogue.get(id)!.shelf = "normal";
  packCatalogue.get("rare")!.shelf = "blue";
  packCatalogue.get("gold")!.shelf = "gold";
  packCatalogue.get("past")!.shelf = "purple";
  packCatalogue.get("namesake")!.shelf = "purple";

  const shared: FamousOdds = Object.freeze({ regularTiers: Object.freeze([1, 2, 3]), urChance: 0.01 });
  const famous = (name: string, region: string | null, shelf: PackShelf, odds: FamousOdds): PackRecord => ({
    name,
    region,
    // A continental famous pack holds the very list of its continent pack.
    groups: region ? packCatalogue.get(region)!.groups! : null,
    shelf,
    famous: odds,
  });
  add(
    "goldFamous",
    famous("黄金名人包", null, "gold", Object.freeze({ regularTiers: Object.freeze([3]), urChance: 0.05 })),
  );
  add("europeFamous", famous("欧洲名人包", "europe", "purple", shared));
  add("asiaFamous", famous("亚洲名人包", "asia", "purple", shared));
  add("americasFamous", famous("美洲名人包", "americas", "purple", shared));
  add("famous", famous("名人包", null, "purple", shared));

  groupWeights.length = 0;
  for (let group = 0; group < regionGroups.length; group++) {
    let sum = 0;
    for (const row of groupExpectedCounts) sum += row[group]!;
    groupWeights.push([sum, group]);
  }
}

function catalogueReady(): void {
  if (packCatalogue.size === 0) initPackCatalogue();
}

/** The pack id of a key: its text before the first ":" (all of it when there is none). */
export function packIdOf(key: string): string {
  const text = String(key);
  const colon = text.indexOf(":");
  return colon < 0 ? text : text.slice(0, colon);
}

/** The record of a pack key; an id the catalogue lacks gives the base pack. */
export function packOfKey(key: string): PackRecord {
  catalogueReady();
  return packCatalogue.get(packIdOf(key)) ?? packCatalogue.get("base")!;
}

/** The number of cards of a pack key: the decimal between the first and second ":" when it is above 0, else 1. */
export function packCountOf(key: string): number {
  const parts = String(key).split(":");
  const text = parts[1];
  if (text === undefined || text === "") return 1;
  const count = Number(text);
  return Number.isNaN(count) || count <= 0 ? 1 : count;
}

/** A count of cards as the pack faces write it, "5张" (its translation comes from the count pattern). */
export function cardCountText(count: number): string {
  return String(count) + "张";
}

/** A pack key's name with its cards per pack, "基础包 5张": the accessible name of a pack in a list. */
export function packLabel(key: string): string {
  return packOfKey(key).name + " " + String(packCountOf(key)) + "张";
}

/** The tier keys a pack shows: a famous pack's regular tiers then "UR", else every tier of nonzero weight now. */
export function packTierKeys(key: string): string[] {
  const record = packOfKey(key);
  if (record.famous) {
    return [...record.famous.regularTiers.map((tier) => rarityTiers[tier]!.key), "UR"];
  }
  // The level's tier weights are above 0 at every level: any level shows the same keys.
  const weights = record.weights ?? level100Weights;
  const keys: string[] = [];
  weights.forEach((weight, tier) => {
    if (weight !== 0) keys.push(rarityTiers[tier]!.key);
  });
  return keys;
}

/** What placing a person in a group reads. */
export interface GroupedPerson {
  region: string;
  profile: string;
  birthPeriod?: number;
}

const groupOfRegion = new Map<string, number>(regionGroups.map((name, index) => [name, index]));

/** The region group of a person: East Asia splits into China (Chinese profiles) and the rest. */
export function regionGroupOf(person: GroupedPerson): number {
  if (person.region === "东亚") return person.profile.startsWith("china") ? 3 : 4;
  const group = groupOfRegion.get(person.region);
  if (group === undefined) throw new RangeError("unknown region " + person.region);
  return group;
}

/** One draw: whether a generated person is kept in a draw of the group, by its birth epoch. */
export function acceptInGroup(person: GroupedPerson, group: number, rng: RandomSource = Math.random): boolean {
  const row = groupAcceptance[person.birthPeriod ?? -1];
  if (!row) throw new RangeError("a generated person with a birth epoch is needed");
  return rng() < row[group]!;
}

/** A group index weighted by the group's share of all people. */
export function randomGroup(rng: RandomSource = Math.random): number {
  catalogueReady();
  return pickWeighted(groupWeights, rng);
}

/**
 * The exact form of a pack key that a save may carry: a pack id (no colon),
 * a colon and a count of exactly 1, 3, 5 or 10, nothing else. Saves are
 * checked with it as well as against the catalogue, since a looser test
 * would let arbitrary text through wherever a pack key ends up in markup.
 */
export const exactPackKeyPattern = /^[^:]+:(?:1|3|5|10)$/;
