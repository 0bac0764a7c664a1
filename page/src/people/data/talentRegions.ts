// Where an era skill came late: the skills the talent table opens in the
// year they first existed anywhere reached many peoples much later, and some
// not before the Europeans came. [talent names, culture keys, first year
// there] (Infinity: never among the people of that culture). A culture not
// listed for a skill has it from the table's year.

const never = Number.POSITIVE_INFINITY;

/** Writing: the cultures and the year their people first wrote. */
export const writingCultures: readonly (readonly [string, number])[] = [
  ["early", never],
  ["chinaEarly", -1250],
  ["korea", 0],
  ["japan", 500],
  ["vietnam", -100],
  ["india", -300],
  ["tamil", -300],
  ["southeast", 400],
  ["thai", 600],
  ["filipino", 1300],
  ["mediterranean", -1450],
  ["europe", 500],
  ["british", 600],
  ["russian", 990],
  ["africa", 1000],
  ["americaEarly", -500],
  ["andes", 1532],
  ["ocean", 1820],
];

/** Iron: where it was smelted or forged from the year given, nowhere in the Americas or Oceania before the Europeans. */
const ironCultures: readonly (readonly [string, number])[] = [
  ["early", never],
  ["americaEarly", never],
  ["andes", never],
  ["ocean", 1800],
  ["africa", -800],
  ["eastafrica", -500],
  ["southeast", -500],
  ["chinaEarly", -600],
  ["korea", -300],
  ["japan", -300],
];

/** Horses and carts: none in the Americas before the Spanish, none in Oceania before the settlers. */
const horseCultures: readonly (readonly [string, number])[] = [
  ["americaEarly", never],
  ["andes", never],
  ["ocean", 1800],
];

/** Paper: China first; Korea, Japan and Vietnam by 600; the Islamic world from 751; Europe from 1150; India from 1200. */
const paperCultures: readonly (readonly [string, number])[] = [
  ["early", never],
  ["mediterranean", never],
  ["iran", never],
  ["westAncient", never],
  ["egypt", never],
  ["nileLate", never],
  ["korea", 600],
  ["japan", 600],
  ["vietnam", 600],
  ["west", 751],
  ["persian", 751],
  ["turkish", 751],
  ["europe", 1150],
  ["iberian", 1150],
  ["italian", 1150],
  ["french", 1190],
  ["british", 1490],
  ["russian", 1500],
  ["india", 1200],
  ["tamil", 1200],
  ["southasiaMuslim", 1200],
  ["southeast", 1300],
  ["thai", 1300],
  ["filipino", 1600],
  ["swahili", 1000],
  ["eastafrica", 1500],
  ["africa", 1500],
  ["americaEarly", never],
  ["andes", never],
  ["ocean", 1850],
];

/** Printing: woodblocks in East Asia; in Europe from Gutenberg's press; elsewhere with the presses of the 18th century. */
export const printingCultures: readonly (readonly [string, number])[] = [
  ["early", never],
  ["mediterranean", never],
  ["iran", never],
  ["westAncient", never],
  ["egypt", never],
  ["nileLate", never],
  ["japan", 764],
  ["korea", 750],
  ["vietnam", 1250],
  ["europe", 1450],
  ["iberian", 1472],
  ["italian", 1465],
  ["french", 1470],
  ["british", 1476],
  ["russian", 1564],
  ["spanish", 1539],
  ["west", 1727],
  ["turkish", 1727],
  ["persian", 1820],
  ["india", 1556],
  ["tamil", 1578],
  ["southasiaMuslim", 1780],
  ["southeast", 1800],
  ["thai", 1835],
  ["filipino", 1593],
  ["swahili", 1880],
  ["eastafrica", 1880],
  ["africa", 1850],
  ["americaEarly", never],
  ["andes", never],
  ["ocean", 1830],
  ["north", 1640],
  ["brazil", 1808],
];

/** [talent names, the cultures' first years]. */
export const talentRegions: readonly (readonly [readonly string[], readonly (readonly [string, number])[]])[] = [
  [["书法", "写作", "抄写"], writingCultures],
  [["锻造"], ironCultures],
  [["驾驭"], horseCultures],
  [["造纸", "装裱"], paperCultures],
  [["印刷", "活字排版"], printingCultures],
];

/** The Great Lakes wrote nothing before the missions; the Ethiopian highlands wrote Ge'ez from 500 BC. */
export const writingByPlace: readonly (readonly [string, number])[] = [
  ["东非大湖区", 1850],
  ["东非高原", -500],
];

/**
 * Roles that need writing or a press where a person lived, the skill table
 * that dates them, the year for a culture that table does not list, and the
 * role that stood in their place before: the scribes and copyists of a people
 * without writing were craftsmen; before the first press, a printer's work was
 * the copyist's where people wrote and a craftsman's where they did not. Block
 * printing spread from Tang China (a culture of China has it from 700).
 */
export const roleSkillGates: readonly (readonly [
  role: string,
  cultures: readonly (readonly [string, number])[],
  unlisted: number,
  before: string,
])[] = [
  ["印刷工", printingCultures, 700, "抄写员"],
  ["书吏", writingCultures, -3300, "手艺人"],
  ["抄写员", writingCultures, -3300, "手艺人"],
];

/**
 * Countries within a birthplace whose people wrote later than the place's
 * row says: the Kenyan highlands share the place with the Ethiopian ones,
 * but their peoples wrote only with the mission schools, about 1900.
 */
export const writingByCountry: readonly (readonly [country: string, place: string, from: number])[] = [
  ["KE", "东非高原", 1900],
];
