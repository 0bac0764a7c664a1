// What a generated person's wish must not say at their age or in their time.
// The pools mix wishes of every stage of life and of farming and town life;
// the draw keeps a wish only where it fits the card (`wishes.ts`), so these
// lists decide by words of the Chinese text. A word list, not a list of ids:
// the registered texts never change, and a new text is judged the same way.

/**
 * [word, youngest age in months]: a wish containing the word fits from that
 * age on (the greatest of its words counts). Parents' wishes about their
 * children from 14; grown children married or gone from home from 30;
 * grandchildren from 36, a grandchild's wedding and great-grandchildren
 * from 50; the old spouse (老伴) from 40. Hoping to live until the house is
 * full of children and grandchildren (儿孙满堂) is a young adult's wish too,
 * so grandchildren count by these words, not by 孙 alone.
 */
export const wishAgeFloors: readonly (readonly [string, number])[] = [
  ["孩子们健康长大", 168],
  ["看着孩子们", 168],
  ["让孩子们", 168],
  ["把孩子们送到", 168],
  ["让孩子别受苦", 168],
  ["护好家里的小的", 168],
  ["好让孩子们也能吃饱", 168],
  ["孩子成家", 360],
  ["女儿出嫁", 360],
  ["出门的儿子", 360],
  ["远嫁的女儿", 360],
  ["儿孙满堂", 168],
  ["孙子", 432],
  ["孙女", 432],
  ["孙辈", 432],
  ["外孙", 432],
  ["老伴", 480],
  ["重孙", 600],
  ["孙子娶亲", 600],
];

/**
 * Words of farming, villages and houses that no one said before farming
 * (a card's year before −8000, when the draw takes the pools of foragers):
 * porridge, grain, flatbread, wells, bridges, villages, houses and roofs,
 * quilts, chickens, sheep, bowls, pots and buckets, harvests, family trees
 * and vegetable plots.
 */
export const wordsAfterFarming: readonly string[] = [
  "粥",
  "粮",
  "饼",
  "井",
  "桥",
  "村",
  "房",
  "屋",
  "被子",
  "鸡",
  "羊",
  "碗",
  "锅",
  "桶",
  "年景",
  "丰收",
  "家谱",
  "种一季",
];

/** Cultures of Muslim peoples, who keep no pigs and brew nothing. */
export const muslimCultures: readonly string[] = ["west", "turkish", "persian", "southasiaMuslim", "swahili"];

/**
 * Countries whose people born from the year on are nearly all Muslims though
 * their culture's lists are shared with Hindus: Pakistan (96 %) and
 * Bangladesh (nine in ten) after partition. Their people keep the Muslim
 * customs whatever names they bear; the few Hindus and Christians among them
 * lose no wish by it, as pork and brewing are no part of their customs there.
 */
export const muslimCountriesFrom: readonly (readonly [country: string, from: number])[] = [
  ["PK", 1947],
  ["BD", 1947],
];

/** From this year the peoples of the Malay islands are mostly Muslim. */
export const malayIslamYear = 1500;

/** Pigs and brewing. */
export const wordsNotForMuslims: readonly string[] = ["猪", "酿酒"];

/** Frostbite, snow, ice and frost, which the lowland tropics never see. */
export const wordsOfCold: readonly string[] = ["冻疮", "雪", "冰", "霜"];

/** Birthplaces in the lowland tropics. */
export const tropicalPlaces: readonly string[] = [
  "湄公河流域",
  "马来群岛",
  "菲律宾群岛",
  "几内亚湾沿岸",
  "尼日尔河流域",
  "西非草原",
  "东非沿岸",
  "南印度沿岸",
  "德干高原南缘",
  "加勒比海沿岸",
  "波利尼西亚群岛",
];

/**
 * Wheat, sheep and cattle, which came to the Pacific islands and Australia
 * only with the settlers: no Pacific Islander or Aboriginal person of the
 * old cultures speaks of them.
 */
export const wordsNotInOceania: readonly string[] = ["麦", "羊", "牛"];

/** [words, first year]: planes (in the sky over ordinary towns from 1910) and research grants (from 1850). */
export const wordsFromYear: readonly (readonly [string, number])[] = [
  ["飞机", 1910],
  ["研究的钱", 1850],
];

/**
 * A memorial to the throne, the written petition of the courts of China,
 * Korea, Japan and Vietnam, and the strife "within the court" (朝中) of their
 * officials.
 */
export const eastAsianCourtWords: readonly string[] = ["奏章", "朝中"];

/** Countries of those courts. */
export const eastAsianCourtCountries: readonly string[] = ["CN", "TW", "HK", "MO", "KR", "KP", "JP", "VN"];
