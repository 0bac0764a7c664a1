// The six attributes of a card (体质, 智力, 幸福, 名气, 相貌, 运气) on three
// roads: generated people from their ranks, talents, life and circumstances;
// historical figures with a hand-made profile from that profile; all other
// figures from their category, occupation, life and the records of their
// lives. Every exp, log and power here goes through the portable functions,
// so that a card is the same in every engine.

import {
  type AttributeOverride,
  attributeOverrides,
  fixedTargetFigureNames,
  warriorNames,
} from "../../data/figures/authored/cardFacts";
import { fameOrder, lastCardNumber, numberOfOriginalName, specialFamousNumber } from "../figures/lookup";
import { authoredProfileOf } from "../figures/profiles";
import { type Talent, talentIndexByName, talentTable } from "../figures/talents";
import { clamp } from "../lib/numbers";
import { log, pow } from "../lib/portableMath";
import { seededRandom } from "../lib/random";
import { attributeDefs, attributeRank, rankListOf } from "../state/ranks";
import {
  level100Value,
  levelFromRank,
  percentileToRank,
  rankToPercentile,
  scoreToRank,
  tenLevelRatio,
  tierOfRank,
} from "../state/rarity";
import { percentileCurves } from "./data/curves";
import { birthEpochs } from "./epochs";
import { fameIndexOf, fameTier, famousTalentRank } from "./historical";
import { farmWorkPattern, matchesAny, type RoleRecord } from "./roles";
import type { AttributeEntry, AttributeList, BasePerson, TalentTag } from "./types";

/** The generic basis sentences of a historical card's attributes, by attribute index. */
export const attributeBasisTexts: readonly string[] = Object.freeze([
  "参考生平寿命、职业的身体要求与相关专长。",
  "参考本人职业、公开成就与相关专长。",
  "参考生平记载中的际遇与心境。",
  "参考公开的历史人物传记数据集中的知名度，以及本人在名人排序中的位置。",
  "参考画像、照片与同时代人的描述。",
  "参考所处年代、寿命及有记录的重要际遇。",
]);

const physicalCoreNames = ["耐力", "爆发力", "身体协调", "反应速度", "运动模仿"];
const mentalCoreNames = ["空间推理", "数量直觉", "情景记忆", "语言习得", "图案辨识", "创意联想", "专注力"];
const physicalSkillNames = [
  "攀登",
  "游泳",
  "舞蹈",
  "驾驭",
  "弓术",
  "摔跤",
  "武术",
  "篮球",
  "乒乓球",
  "足球",
  "拳击",
  "运动训练",
];
const mentalSkillNames = [
  "算术",
  "几何",
  "天文观测",
  "实验设计",
  "编程",
  "数据分析",
  "会计",
  "制图",
  "翻译",
  "导航",
  "软件架构",
  "芯片设计",
  "计算机图形",
  "飞行导航",
  "数据可视化",
  "机器学习",
  "自动化",
  "网页开发",
];
const mindCapNames = [
  "逻辑推理",
  "抽象思维",
  "数量直觉",
  "心算",
  "工作记忆",
  "长期记忆",
  "类比能力",
  "谋略",
  "预判",
  "口才",
  "说服力",
  "语言习得",
  "词汇量",
  "语法感",
  "空间推理",
  "图案辨识",
  "实验设计",
  "几何",
  "算术",
  "专注力",
  "规律学习",
  "想象力",
  "创意联想",
  "写作",
  "作曲",
  "编程",
  "领导力",
  "协商",
  "情景记忆",
  "好奇心",
];
const bodyCapNames = [
  "耐力",
  "爆发力",
  "身体协调",
  "反应速度",
  "平衡感",
  "握力",
  "弹跳力",
  "投掷准度",
  "水性",
  "耐痛",
  "愈合力",
  "耐寒",
  "足球",
  "篮球",
  "乒乓球",
  "拳击",
  "武术",
  "摔跤",
  "游泳",
  "舞蹈",
  "攀登",
  "运动模仿",
];

/** Roles seen by the public, and those seen by a large audience. */
export const publicRolePattern: readonly string[] = [
  "作者",
  "学者",
  "官员",
  "说书",
  "艺人",
  "演员",
  "歌手",
  "音乐",
  "记者",
  "编辑",
  "运动员",
  "创作者",
  "教师",
  "研究",
  "医者",
  "商人",
  "商贩",
  "行商",
  "掌柜",
  "店主",
  "书吏",
  "抄写",
];
export const largeAudiencePattern: readonly string[] = [
  "作者",
  "记者",
  "艺人",
  "演员",
  "歌手",
  "音乐",
  "运动员",
  "创作者",
  "官员",
];

const athleteOccupations = new Set([
  "AMERICAN FOOTBALL PLAYER",
  "ATHLETE",
  "BASEBALL PLAYER",
  "BASKETBALL PLAYER",
  "BOXER",
  "CRICKETER",
  "CYCLIST",
  "DANCER",
  "GYMNAST",
  "MARTIAL ARTS",
  "SOCCER PLAYER",
  "SWIMMER",
  "TABLE TENNIS PLAYER",
  "TENNIS PLAYER",
  "WRESTLER",
]);
const scientistOccupations = new Set([
  "ANTHROPOLOGIST",
  "ARCHAEOLOGIST",
  "ASTRONOMER",
  "BIOLOGIST",
  "CHEMIST",
  "COMPUTER SCIENTIST",
  "ECONOMIST",
  "LINGUIST",
  "MATHEMATICIAN",
  "PHYSICIST",
  "POLITICAL SCIENTIST",
  "PSYCHOLOGIST",
  "SOCIOLOGIST",
]);
const occupationSkills: Readonly<Record<string, string>> = {
  ACTOR: "电影表演",
  ARCHITECT: "营造",
  "BASKETBALL PLAYER": "篮球",
  BIOLOGIST: "实验设计",
  BOXER: "拳击",
  CHEMIST: "实验设计",
  COMPOSER: "作曲",
  "COMPUTER SCIENTIST": "编程",
  DANCER: "舞蹈",
  DIPLOMAT: "协商",
  "FILM DIRECTOR": "导演",
  HISTORIAN: "文献整理",
  JOURNALIST: "新闻采访",
  "MARTIAL ARTS": "武术",
  MUSICIAN: "乐器演奏",
  PAINTER: "绘画",
  PILOT: "飞行",
  SCULPTOR: "雕刻",
  SINGER: "歌唱",
  "SOCCER PLAYER": "足球",
  SWIMMER: "游泳",
  "TABLE TENNIS PLAYER": "乒乓球",
  WRITER: "写作",
  WRESTLER: "摔跤",
};
/** Intelligence base score by famous category index. */
const categoryMindBase: readonly number[] = [97, 95, 82, 86, 85, 77, 68];

export const topFameRanks = 900;
const generalCategory = 3;

interface AttributeTables {
  physicalCore: Set<number>;
  mentalCore: Set<number>;
  /** The core sets in their listed order, for the talent means. */
  physicalCoreList: number[];
  mentalCoreList: number[];
  physicalSkill: Set<number>;
  mentalSkill: Set<number>;
  mindCap: Set<number>;
  bodyCap: Set<number>;
  /** The physical talents in table order, for the constitution at birth. */
  physicalInOrder: number[];
  /** Talents of 耐力, 爆发力 and 身体协调, which raise a physical floor most. */
  strongest: Set<number>;
  fameIndex: Map<number, number>;
  fixedTargets: Set<number>;
}

let tables: AttributeTables | null = null;

function indexes(names: readonly string[], dropMissing: boolean): Set<number> {
  const set = new Set<number>();
  for (const name of names) {
    const i = talentIndexByName.get(name);
    if (i !== undefined) set.add(i);
    else if (!dropMissing) throw new Error(`talent ${name} missing`);
  }
  return set;
}

/** Builds the talent sets and the fame order's index; a start-up step after the figures and talents. */
export function initAttributeTables(): void {
  if (tables) return;
  const physicalCore = indexes(physicalCoreNames, false);
  const physicalSkill = indexes(physicalSkillNames, false);
  const fameIndex = new Map<number, number>();
  fameOrder.forEach((n, place) => {
    fameIndex.set(n, place);
  });
  const fixedTargets = new Set<number>([specialFamousNumber]);
  for (const name of fixedTargetFigureNames) {
    const n = numberOfOriginalName(name);
    if (n === undefined) throw new Error(`fixed-target figure ${name} missing`);
    fixedTargets.add(n);
  }
  const mentalCore = indexes(mentalCoreNames, false);
  tables = {
    physicalCore,
    mentalCore,
    physicalCoreList: [...physicalCore],
    mentalCoreList: [...mentalCore],
    physicalSkill,
    mentalSkill: indexes(mentalSkillNames, false),
    mindCap: indexes(mindCapNames, true),
    bodyCap: indexes(bodyCapNames, true),
    physicalInOrder: talentTable.map((_, i) => i).filter((i) => physicalCore.has(i) || physicalSkill.has(i)),
    strongest: indexes(["耐力", "爆发力", "身体协调"], false),
    fameIndex,
    fixedTargets,
  };
}

function attributeTables(): AttributeTables {
  if (!tables) throw new Error("attribute tables not initialised");
  return tables;
}

// ---------------------------------------------------------------------------
// Conversions

/** The percentile of a raw score on a curve of 257 ascending points: 0 at or below the first, 100 at or above the last. */
export function percentileOn(c: readonly number[], v: number): number {
  if (v <= c[0]!) return 0;
  if (v >= c[256]!) return 100;
  let lo = 0;
  let hi = 256;
  while (hi - lo > 1) {
    const mid = Math.floor((lo + hi) / 2);
    if (c[mid]! <= v) lo = mid;
    else hi = mid;
  }
  return (100 * (lo + (v - c[lo]!) / Math.max(0.000001, c[hi]! - c[lo]!))) / 256;
}

/** The percentile of a raw score: curve 0 physical, 1 cognitive, 2 fame. */
export function percentileOf(curve: number, v: number): number {
  return percentileOn(percentileCurves[curve]!, v);
}

/** The modal adult age at death of a generated person's birth epoch. */
function modalAdultAge(person: BasePerson): number {
  return birthEpochs()[person.birthPeriod ?? 0]!.epoch.modalAge;
}

/** The best floor that the person's talents of two sets give a percentile. */
export function talentFloor(
  tags: readonly TalentTag[],
  core: ReadonlySet<number>,
  skill: ReadonlySet<number>,
  physical: boolean,
  baseRank = 5e10,
): number {
  const { strongest } = attributeTables();
  let best = 0;
  for (const tag of tags) {
    let steps: readonly number[];
    if (core.has(tag.i)) {
      steps = physical && strongest.has(tag.i) ? [0, 76, 90, 97, 99.2] : [0, 69, 84, 94, 97.5];
    } else if (skill.has(tag.i)) {
      steps = [0, 62, 77, 88, 95];
    } else continue;
    const m = steps[tag.tier]!;
    const value = m + Math.min(98.8, Math.max(0, 99.6 - m)) * rankToPercentile(baseRank) * 0.003;
    if (value > best) best = value;
  }
  return best;
}

// ---------------------------------------------------------------------------
// Generated people

export interface FitnessAndThinking {
  /** The six base ranks. */
  ranks: number[];
  /** Percentiles 0..98.8. */
  fitness: number;
  thinking: number;
}

/** The raw physical and cognitive scores before the curves place them. */
export function rawBodyAndMind(person: BasePerson): { ranks: number[]; physical: number; cognitive: number } {
  const { physicalCoreList, mentalCoreList } = attributeTables();
  const nm1 = person.id - 1;
  const ranks = attributeDefs.map((def) => attributeRank(def, nm1));
  const talentRanks = rankListOf(talentTable, nm1);
  const mean = (list: readonly number[]) => {
    let sum = 0;
    for (let k = 0; k < list.length; k++) sum += rankToPercentile(talentRanks[list[k]!]!);
    return sum / list.length;
  };
  const bodyTalent = mean(physicalCoreList);
  const mindTalent = mean(mentalCoreList);
  const years = person.life / 12;
  const lifeTerm = years < 15 ? -7 : clamp((years - modalAdultAge(person)) * 0.62, -12, 19);
  const physical = rankToPercentile(ranks[0]!) + lifeTerm + (bodyTalent - 50) * 0.38;
  const cognitive = rankToPercentile(ranks[1]!) + (mindTalent - 50) * 0.62;
  return { ranks, physical, cognitive };
}

function longevityFloor(years: number): number {
  if (years >= 120) return 92;
  if (years >= 110) return 79;
  if (years >= 100) return 60;
  if (years >= 90) return 43;
  if (years >= 80) return 23;
  return 0;
}

/** The base ranks and the fitness and thinking percentiles of a generated person. */
export function fitnessAndThinking(
  person: BasePerson,
  curves: readonly (readonly number[])[] = percentileCurves,
): FitnessAndThinking {
  const { ranks, physical, cognitive } = rawBodyAndMind(person);
  return {
    ranks,
    fitness: Math.max(longevityFloor(person.life / 12), Math.min(98.8, percentileOn(curves[0]!, physical))),
    thinking: Math.min(98.8, percentileOn(curves[1]!, cognitive)),
  };
}

/** The highest luck percentile a lifespan allows: 50 under 3 years, 90 under 10, 99 under 20, else none. */
export function luckCap(life: number): number {
  if (life < 36) return 50;
  if (life < 120) return 90;
  if (life < 240) return 99;
  return Number.POSITIVE_INFINITY;
}

/** Luck above the cap falls back below it by a seeded share of up to 30%. */
export function cappedLuck(n: number, v: number, cap: number): number {
  if (v <= cap) return v;
  return cap - seededRandom(n, 6855)() * cap * 0.3;
}

export interface FameScore {
  score: number;
  publicRole: boolean;
  largeAudience: boolean;
  isolated: boolean;
}

function fameEraTerm(year: number): number {
  if (year >= 2005) return 40;
  if (year >= 1995) return 33;
  if (year >= 1950) return 23 + (year - 1950) * 0.19;
  if (year >= 1800) return 10 + (year - 1800) * 0.08;
  if (year >= 1450) return 6 + (year - 1450) * 0.01;
  if (year >= 0) return 2 + (year / 1450) * 4;
  if (year >= -3500) return 1;
  return 0;
}

/** Roles whose fame grows with looks from 1920 on. */
const performerPattern: readonly string[] = ["演员", "歌手", "创作者"];

/** The raw fame score of a generated person: base rank, era, age, town or countryside, role and looks. */
export function fameScore(
  year: number,
  ageMonths: number,
  record: RoleRecord,
  baseRank: number,
  looks = 50,
): FameScore {
  const { role, urban } = record;
  const publicRole = matchesAny(role, publicRolePattern);
  const largeAudience = matchesAny(role, largeAudiencePattern);
  const isolated = !urban && matchesAny(role, farmWorkPattern);
  const ageTerm = ageMonths < 72 ? -11 : ageMonths < 216 ? -6 : Math.min(9, (ageMonths - 216) / 75);
  const placeTerm = urban ? 9 : isolated ? -9 : 0;
  let roleTerm = largeAudience ? 19 : publicRole ? 12 : 0;
  if (year >= 1920 && matchesAny(role, performerPattern)) roleTerm += (looks - 50) * 0.11;
  const score = rankToPercentile(baseRank) * 0.72 + fameEraTerm(year) + ageTerm + placeTerm + roleTerm;
  return { score, publicRole, largeAudience, isolated };
}

/**
 * The fame rank of a generated person. Adults whose base fame is rare enough
 * fill the ranks behind the historical figures (901..1000 for the very best);
 * everyone else is placed by the fame curve.
 */
export function fameRank(baseRank: number, year: number, ageMonths: number, fame: FameScore): number {
  const prominent = fame.publicRole || fame.score >= 92;
  if (ageMonths >= 180 && !(year < 1450 && fame.isolated)) {
    const mult = year >= 1995 ? (prominent ? 1 : 4) : year >= 1800 ? (prominent ? 2 : 12) : prominent ? 3 : 35;
    const s = baseRank * mult;
    if (s <= 1e9) return s + topFameRanks + (s > 100 ? fameOrder.length - topFameRanks : 0);
  }
  return percentileToRank(Math.min(98.95, percentileOf(2, fame.score)));
}

/** What a generated person's attributes are built from at an age, besides the person. */
export interface GeneratedInputs {
  year: number;
  roleRecord: RoleRecord;
  tags: readonly TalentTag[];
  ft: FitnessAndThinking;
}

/** The percentiles of a generated card before they become ranks. */
export function generatedPercentiles(person: BasePerson, ageMonths: number, inputs: GeneratedInputs) {
  const t = attributeTables();
  const { tags, ft } = inputs;
  const n = person.id;
  const base = ft.ranks;
  const birthTalents: TalentTag[] = [];
  const talentRanks = rankListOf(talentTable, n - 1);
  for (const i of t.physicalInOrder) {
    const talent: Talent = talentTable[i]!;
    if (talent.minAge && !((talent.since ?? -Infinity) <= person.birth && person.birth < (talent.until ?? Infinity))) {
      continue;
    }
    const rank = talentRanks[i]!;
    if (rank <= 1e9) birthTalents.push({ i, rank, tier: tierOfRank(rank) });
  }
  const bodyBirth = Math.max(ft.fitness, talentFloor(birthTalents, t.physicalCore, t.physicalSkill, true, base[0]));
  const bodyNow = Math.max(ft.fitness, talentFloor(tags, t.physicalCore, t.physicalSkill, true, base[0]));
  const mind = Math.max(ft.thinking, talentFloor(tags, t.mentalCore, t.mentalSkill, false, base[1]));
  const years = ageMonths / 12;
  const extra = person.life / 12 - modalAdultAge(person);
  const cap = luckCap(person.life);
  const luck = cappedLuck(n, clamp(rankToPercentile(base[5]!) + clamp(extra * 0.17, -9, 9), 0, 98.8), cap);
  const looks = clamp(rankToPercentile(base[4]!) + (bodyNow - 50) * 0.075 - clamp((years - 66) * 0.19, 0, 7), 0, 98.8);
  const happiness = clamp(rankToPercentile(base[2]!) + (bodyNow - 50) * 0.13 + (luck - 50) * 0.1, 0, 98.8);
  const fame = fameScore(inputs.year, ageMonths, inputs.roleRecord, base[3]!, looks);
  return { bodyBirth, mind, happiness, looks, luck, cap, fame };
}

/** The six attributes of a card; a historical person takes the historical road. */
export function generatedAttributes(person: BasePerson, ageMonths: number, inputs: GeneratedInputs): AttributeList {
  if (person.historical) return historicalAttributes(person, ageMonths);
  const n = person.id;
  const base = inputs.ft.ranks;
  const p = generatedPercentiles(person, ageMonths, inputs);
  const fame = fameRank(base[3]!, inputs.year, ageMonths, p.fame);
  const keep = (k: number, percentile: number) => (base[k]! <= 1e9 ? base[k]! : percentileToRank(percentile));
  const ranks = [
    Math.min(base[0]! <= 1e9 ? base[0]! : 1e11, percentileToRank(p.bodyBirth)),
    Math.min(base[1]! <= 1e9 ? base[1]! : 1e11, percentileToRank(p.mind)),
    keep(2, p.happiness),
    fame,
    keep(4, p.looks),
    p.cap <= 99 ? percentileToRank(p.luck) : keep(5, p.luck),
  ];
  const entries = ranks.map((rank, k): AttributeEntry => {
    // The last place is shared by nobody: a rank of exactly 1e11 moves into the last hundredth by a seeded draw.
    const r = rank === 1e11 ? 1e11 - Math.floor(seededRandom(n, 23312 + k)() * (1e9 - 1)) : rank;
    return { name: attributeDefs[k]!.name, rank: r, score: levelFromRank(r), tier: tierOfRank(r) };
  });
  return { entries };
}

// ---------------------------------------------------------------------------
// Historical figures

/** A figure's place in the fame order (0 most famous), or the order's length when it has none. */
export function fameIndex(n: number): number {
  return attributeTables().fameIndex.get(n) ?? fameOrder.length;
}

/** The fame rank of a figure: its place, with ranks 901..1000 left to generated people. */
export function fameRankOf(n: number): number {
  if (n === lastCardNumber) return 937;
  const place = fameIndex(n);
  return place < topFameRanks ? place + 1 : place + 101;
}

/** The talent index of the skill of a figure's occupation, or null. */
export function occupationSkillOf(info: { title: string; occupation: string }): number | null {
  if (info.title.includes("武术家")) return talentIndexByName.get("武术") ?? null;
  const name = occupationSkills[info.occupation];
  return name === undefined ? null : (talentIndexByName.get(name) ?? null);
}

/** A figure's talents behind its attributes at an age: its own, with its occupation's skill once learnt. */
export function historicalTalentTagsAtAge(person: BasePerson, ageMonths: number, year: number): TalentTag[] {
  const info = person.historical!;
  const tags = [...(info.attributeTags ?? [])];
  const s = occupationSkillOf(info);
  if (s !== null) {
    const talent = talentTable[s]!;
    const held = tags.some((tag) => tag.i === s);
    if (
      !held &&
      (talent.since ?? -Infinity) <= year &&
      year < (talent.until ?? Infinity) &&
      ageMonths >= (talent.minAge ?? 0) + 72
    ) {
      const f = fameIndexOf(person.id);
      const rank = famousTalentRank(person.id, f, 2) + (f < 10 ? 10 : f < 200 ? 100 : f < 900 ? 1000 : 5000);
      tags.push({ i: s, rank, tier: tierOfRank(rank) });
    }
  }
  return tags.sort((a, b) => a.rank - b.rank);
}

const fameBands: readonly (readonly [number, number])[] = [
  [104, 118],
  [104, 118],
  [121, 138],
  [141, 158],
  [161, 174],
];

/** The rarity value that a figure's card takes, by its fame tier and place. */
export function rarityTarget(n: number, fameTierOfN: number): number {
  let e: number;
  if (n === lastCardNumber) e = 6.9;
  else if (attributeTables().fixedTargets.has(n)) e = 6.2;
  else {
    const count = fameOrder.length;
    const i = fameIndex(n);
    const [lo, hi] = fameBands[fameTierOfN]!;
    const u = seededRandom(n, 23566)();
    const t = Math.min(hi, lo + (hi - lo) * (1 - log(i + 1) / log(count)) + 3 * u);
    e = (t - 100) / 10;
  }
  return level100Value * pow(tenLevelRatio, e);
}

/** A figure's grown looks score: its estimate, or a seeded one (stage performers of 1900 on score higher). */
function looksEstimateOf(person: BasePerson): number {
  const info = person.historical!;
  if (info.looksEstimate !== null) return info.looksEstimate;
  const stageTerm = ["ACTOR", "SINGER", "DANCER"].includes(info.occupation) && person.birth >= 1900 ? 16 : 0;
  return clamp(52 + (seededRandom(person.id, 4293)() - 0.5) * 28 + stageTerm, 25, 88);
}

/** The figure's attribute override, if the records of its life give one. */
export function overrideOf(person: BasePerson): AttributeOverride | undefined {
  return attributeOverrides.get(person.historical!.qid);
}

function historicalEntry(k: number, rank: number, score: number, basis: string, source: string | null): AttributeEntry {
  return { name: attributeDefs[k]!.name, rank, score, tier: tierOfRank(rank), scoreRank: rank, basis, source };
}

/** The six attributes of a historical figure at an age, with the card's rarity target. */
export function historicalAttributes(person: BasePerson, ageMonths: number): AttributeList {
  const n = person.id;
  const profile = authoredProfileOf(n);
  if (profile) {
    const [values0, changes, , , note, source] = profile;
    const values: number[] = values0.map((v) => v ?? 0);
    for (const [age, index, value] of changes) {
      if (age > ageMonths) break;
      if (index !== 0) values[index] = value;
    }
    const entries = attributeDefs.map((_, k) => {
      if (k === 3) {
        const rank = n === specialFamousNumber ? scoreToRank(169) : fameRankOf(n);
        return historicalEntry(3, rank, levelFromRank(rank), attributeBasisTexts[3]!, null);
      }
      return historicalEntry(k, scoreToRank(values[k]!), values[k]!, note, source);
    });
    return { entries, targetX: rarityTarget(n, fameTier(n)) };
  }

  const t = attributeTables();
  const info = person.historical!;
  const o = overrideOf(person) ?? {};
  const years = person.life / 12;
  const b = person.birth;
  const F = fameTier(n);
  const tagsNow = historicalTalentTagsAtAge(person, ageMonths, Math.floor((person.birthMonth + ageMonths) / 12));
  const age30 = Math.min(360, person.maxAge);
  const tags30 = historicalTalentTagsAtAge(person, age30, Math.floor((person.birthMonth + age30) / 12));
  const occupation = info.occupation;
  const athlete = athleteOccupations.has(occupation);
  const general = info.categoryIndex === generalCategory;
  const physicalRole = athlete || general || ["ASTRONAUT", "EXPLORER", "PILOT"].includes(occupation);

  // 体质
  let body: number;
  if (typeof o.body === "number") body = o.body;
  else {
    const candidates = [clamp(57 + (years - 60) * 0.49, 42, 96)];
    if (athlete) {
      const v = seededRandom(n, 23325)();
      candidates.push(occupation.includes("RACING") ? 96 + v * 8 : (F >= 3 ? 128 : 114) + v * 12);
    } else if (physicalRole) candidates.push(76);
    if (general) {
      const u = seededRandom(n, 27405)();
      candidates.push(warriorNames.has(person.name) ? 128 + u * 12 : b < 1800 ? 100 + u * 14 : 84 + u * 10);
    }
    candidates.push(talentFloor(tags30, t.physicalCore, t.physicalSkill, true));
    body = Math.max(...candidates);
  }

  // 智力
  let mind: number;
  if (o.mind !== undefined) mind = o.mind;
  else {
    const baseMind = categoryMindBase[info.categoryIndex]!;
    const candidates = [F >= 4 ? baseMind : F === 3 ? baseMind - 8 : F === 2 ? Math.min(baseMind - 18, 70) : 56];
    if (scientistOccupations.has(occupation)) candidates.push(F >= 3 ? 101 : 84);
    if (["CHESS PLAYER", "INVENTOR", "ENGINEER", "PHILOSOPHER"].includes(occupation)) candidates.push(103);
    if (["ARCHITECT", "COMPOSER", "WRITER", "HISTORIAN", "LAWYER", "DIPLOMAT"].includes(occupation))
      candidates.push(87);
    candidates.push(talentFloor(tagsNow, t.mentalCore, t.mentalSkill, false));
    mind = Math.max(...candidates);
  }

  // 幸福, 相貌, 运气
  const expected = b >= 1900 ? 69 : b >= 1750 ? 62 : 55;
  const happiness =
    info.happyEstimate ??
    clamp(50 + (years - expected) * 0.25 - (years < 35 ? 10 : 0) + (seededRandom(n, 18967)() - 0.5) * 24, 15, 85);
  const estimate = looksEstimateOf(person);
  const grown = ageMonths >= 192;
  const looks = grown ? (o.looks ?? estimate) : clamp(estimate, 30, 70);
  const luck = Math.min(o.luck ?? clamp(50 + (years - expected) * 0.52, 22, 90), luckCap(person.life));

  const values = [body, mind, happiness, 0, looks, luck];
  const ranks = values.map((v, k) => (k === 3 ? fameRankOf(n) : scoreToRank(Math.floor(v))));
  const capBy = (k: number, tags: readonly TalentTag[], set: ReadonlySet<number>) => {
    const top = tags.filter((tag) => tag.tier === 4 && set.has(tag.i)).map((tag) => tag.rank);
    top.sort((x, y) => x - y);
    if (top.length >= 2) ranks[k] = Math.min(ranks[k]!, top[1]! * 30);
    else if (top.length === 1) ranks[k] = Math.min(ranks[k]!, top[0]! * 400);
  };
  capBy(1, tagsNow, t.mindCap);
  capBy(0, tags30, t.bodyCap);

  const pairBody = Array.isArray(o.body);
  const entries = ranks.map((rank, k) => {
    const why = o.why?.[k];
    const shown = why !== undefined && !(k === 4 && !grown) && !(k === 0 && pairBody);
    return historicalEntry(
      k,
      rank,
      levelFromRank(rank),
      shown ? why : attributeBasisTexts[k]!,
      shown ? (o.source ?? null) : null,
    );
  });
  return { entries, targetX: rarityTarget(n, F) };
}

/**
 * The ages in months (0 to maxAge + 1, ascending) at which a historical
 * card's attributes can change: the famous index takes one card per interval.
 */
export function attributeBreakpoints(person: BasePerson): number[] {
  const m = person.maxAge;
  const ages: number[] = [];
  const profile = authoredProfileOf(person.id);
  if (profile) {
    for (const [age] of profile[1]) ages.push(age);
    for (const [, , fromAge] of profile[2]) ages.push(fromAge);
    for (const [age] of profile[3]) ages.push(age);
  } else {
    const info = person.historical!;
    const s = occupationSkillOf(info);
    if (s !== null) {
      const talent = talentTable[s]!;
      ages.push(Math.max((talent.minAge ?? 0) + 72, (talent.since ?? -Infinity) * 12 - person.birthMonth));
      ages.push((talent.until ?? Infinity) * 12 - person.birthMonth);
    }
    const o = overrideOf(person);
    if (Array.isArray(o?.body)) ages.push((o.body as readonly [number, number])[0] * 12);
    // Looks are held within 30..70 before 16 years: the card changes at 192
    // months whenever the grown looks differ from the held ones, not only when
    // an override sets them.
    if (o?.looks !== undefined || looksChangeAtSixteen(person)) ages.push(192);
  }
  const inner = [...new Set(ages.filter((a) => Number.isFinite(a) && a >= 1 && a <= m))].sort((a, b) => a - b);
  return [0, ...inner, m + 1];
}

function looksChangeAtSixteen(person: BasePerson): boolean {
  const estimate = looksEstimateOf(person);
  return Math.floor(estimate) !== Math.floor(clamp(estimate, 30, 70));
}
