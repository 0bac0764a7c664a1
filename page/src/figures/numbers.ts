// The fixed numbers and layout of the historical figures: the figure row, the
// occupation labels, the excluded card numbers, the game's present, the two
// figures written into the program and the scramble of stored card numbers.
// No data is loaded here, so offline tools can use it before the table exists.

import { figuresOutOfPlay } from "../../data/figures/authored/roles";
import type { FamousRow } from "../../data/figures/types";
import { ordinaryCardCount } from "../lib/cardCount";

export type { FamousRow, TalentTriple } from "../../data/figures/types";

/** Column positions of `FamousRow`, for readable access. */
export const FamousColumn = {
  id: 0,
  name: 1,
  categoryIndex: 2,
  title: 3,
  birthMonthIndex: 4,
  birthDetail: 5,
  birthDay: 6,
  deathMonthIndex: 7,
  deathDetail: 8,
  place: 9,
  region: 10,
  countryCode: 11,
  female: 12,
  reserved: 13,
  qid: 14,
  attributeTags: 15,
  originalName: 16,
  looksEstimate: 17,
  happyEstimate: 18,
  deathDay: 19,
} as const;

/** Occupation labels by index: classification keys, never shown. */
export const occupationLabels: readonly string[] = [
  "ACTOR",
  "AMERICAN FOOTBALL PLAYER",
  "ANTHROPOLOGIST",
  "ARCHAEOLOGIST",
  "ARCHITECT",
  "ARTIST",
  "ASTRONAUT",
  "ASTRONOMER",
  "ATHLETE",
  "BIOLOGIST",
  "BOXER",
  "BUSINESSPERSON",
  "CHEMIST",
  "CHESS PLAYER",
  "COMEDIAN",
  "COMIC ARTIST",
  "COMPOSER",
  "COMPUTER SCIENTIST",
  "CRICKETER",
  "DANCER",
  "DESIGNER",
  "DIPLOMAT",
  "ECONOMIST",
  "ENGINEER",
  "EXPLORER",
  "FASHION DESIGNER",
  "FILM DIRECTOR",
  "GEOGRAPHER",
  "GEOLOGIST",
  "HISTORIAN",
  "INVENTOR",
  "JOURNALIST",
  "JUDGE",
  "LAWYER",
  "LINGUIST",
  "MARTIAL ARTS",
  "MATHEMATICIAN",
  "MILITARY PERSONNEL",
  "MUSICIAN",
  "NOBLEMAN",
  "PAINTER",
  "PHILOSOPHER",
  "PHYSICIAN",
  "PHYSICIST",
  "PILOT",
  "PIRATE",
  "POLITICAL SCIENTIST",
  "POLITICIAN",
  "PRODUCER",
  "PSYCHOLOGIST",
  "PUBLIC WORKER",
  "RACING DRIVER",
  "RELIGIOUS FIGURE",
  "SCULPTOR",
  "SINGER",
  "SOCCER PLAYER",
  "SOCIAL ACTIVIST",
  "SOCIOLOGIST",
  "SWIMMER",
  "TABLE TENNIS PLAYER",
  "WRITER",
  "BASKETBALL PLAYER",
];

/**
 * Whether a stored figure is in play (has a card, a fame place, talent rows):
 * one who has died (`died`: the row has a death month) and is not among
 * `figuresOutOfPlay`. The living are out of play until they die.
 */
export function isFigureInPlay(died: boolean, originalName: string): boolean {
  return died && !figuresOutOfPlay.includes(originalName);
}

/** Card numbers that are never valid cards, ascending. */
export const excludedNumberList: readonly number[] = [
  90189788103, 90386979787, 90474482106, 90486356005, 90489177262, 90509009366, 90636987202, 90652735819, 90668086529,
  90689199896, 90723367191, 90734854352, 90783822461, 90825902599, 90887867582, 90895411161, 90895841949, 90902660305,
  90914445465, 90938970328, 90939393298, 90942356286, 90988442527, 91018407291, 91022414894, 91037332948, 91067439901,
  91087380743, 91094894187, 91130240695, 91132184038, 91132881447, 91135038514, 91157260368, 91161790024, 91167939134,
  91204190907, 91224707894, 91247642109, 91254250415, 91254726037, 91260258971, 91278222377, 91303540340, 91318421491,
  91321495270, 91324722467, 91326966404, 91358391797, 91386863284, 91411164287, 91426136360, 91426361622, 91438376003,
  91445326176, 91450171981, 91453755479, 91454154797, 91488366150, 91493002575, 91497130807, 91497194616, 91524378795,
  91526606431, 91527575275, 91547997435, 91562461688, 91569727361, 91571620914, 91585992243, 91587013205, 91595213765,
  91638315230, 91642984613, 91650754425, 91659626291, 91662742839, 91663773801, 91666670212, 91693908260, 91699650910,
  91699979181, 91786827968, 91794755394, 91832195574, 91885095490, 91912160815, 91921293430, 91948049593, 91950274191,
  91966782961, 92006071670, 92013854228, 92021160946, 92039938491, 92066881124, 92076055109, 92081425096, 92085704354,
  92103517767, 92119344972, 92127602460, 92140684422, 92170136448, 92177273960, 92245392961, 92314544596, 92327023042,
  92337570834, 92369897477, 92439784667, 92549534862, 92570461026, 92603724326, 92669856165, 92740359715, 92741515793,
  92795136677, 92839091841, 92880778733, 93160345075, 93384046867, 93447636071, 93475648361, 93534163587, 93601615821,
  93887925435, 93920562071, 94016335598, 94119600607, 94305380816, 94419192484, 94802367688, 94986165579, 96441005963,
];

/** Category labels by `categoryIndex`. */
export const famousCategories: readonly string[] = [
  "科学家",
  "哲学家",
  "国家或政府首脑",
  "将领",
  "大臣",
  "宗教人物",
  "其他历史名人",
];

/** How many stored figures each category holds, by `categoryIndex`. */
export const categoryCounts: readonly number[] = [267, 133, 267, 267, 267, 133, 666];

/** How many stored figures each region holds. */
export const regionCounts: Readonly<Record<string, number>> = {
  欧洲: 1134,
  东亚: 255,
  美洲: 241,
  西亚: 151,
  南亚: 81,
  北非: 51,
  东南亚: 32,
  西非: 27,
  东非: 24,
  大洋洲: 4,
};

/** Card number of the first figure added at load. */
export const specialFamousNumber = 88_202_537_867;

/** Card number of the second added figure: the one valid number above the ordinary ones. */
export const lastCardNumber = 100_000_000_001;

// The scramble of stored card numbers: both halves of a value below 2^37 are
// xored with a fixed mask, so the same routine scrambles and restores.
const highMask = 0b10110;
const lowMask = 0x5a3c96e1;
const twoTo32 = 4294967296;

/** Stored value to card number and back (self-inverse for every value below 2^37). */
export function restoreCardNumber(x: number): number {
  const high = Math.floor(x / twoTo32);
  const low = x - high * twoTo32;
  return (high ^ highMask) * twoTo32 + ((low ^ lowMask) >>> 0);
}

/** True for 1..`ordinaryCardCount` and `lastCardNumber`; excluded numbers are the caller's concern. */
export function isValidCardNumber(n: number): boolean {
  return n === lastCardNumber || (Number.isInteger(n) && n >= 1 && n <= ordinaryCardCount);
}

/**
 * The two figures written into the program rather than the stored table. The
 * second, on the last card, is the game's own invented figure, the collector who
 * founded the vault: a real person alive at the game's present would be given a
 * death day here, so no real person may stand in this row.
 */
export const addedFamousRows: readonly FamousRow[] = [
  [
    specialFamousNumber,
    "蒋介石",
    3,
    "统帅",
    22653,
    10,
    31,
    23703,
    4,
    "中国",
    "东亚",
    "CN",
    0,
    0,
    "Q16574",
    [],
    "Chiang Kai-shek",
    65,
    42,
  ],
  [
    lastCardNumber,
    "安布罗斯·金德雷德",
    6,
    "收藏家",
    23188,
    5,
    13,
    24323,
    12,
    "美国",
    "美洲",
    "US",
    0,
    0,
    "X10000000001",
    [],
    "Ambrose Kindred",
    52,
    75,
    1,
  ],
];
