// The wishes that belong to historical figures: own wishes by age for a few
// figures, the replacements for generic wishes that do not fit a figure's
// time, country or work, and the English text of every Chinese wish here.

import { famousOwnWishSources } from "../../data/figures/authored/ownWishes";
import { figureRoles } from "../../data/figures/authored/roles";
import { famousByNumber, numberOfOriginalName } from "./lookup";
import { FamousColumn } from "./numbers";
import { authoredProfiles, type WishRow } from "./profiles";

/** The parts of a wish this module reads and returns. */
export interface FamousWish {
  text: string;
  kind: string;
  id: number;
}

/** The parts of a figure's `HistoricalInfo` the replacement rules read. */
export interface WishFigureInfo {
  occupation: string;
  country: string;
  categoryIndex: number;
  title: string;
}

/** Replacement wishes by key: [Chinese, English]. */
export const replacementWishes: Readonly<Record<string, readonly [string, string]>> = {
  training: ["希望接下来的训练能顺利完成", "I hope the training ahead goes smoothly"],
  flight: ["希望这次飞行时，每一步都能按计划做完", "I hope every step of this flight goes as planned"],
  economy: ["希望能从这些账目里看清价格为什么会变", "I hope these accounts will show me why prices change"],
  economyYouth: [
    "想弄清为什么同一种东西在两处市场卖得不一样贵",
    "I want to understand why the same thing costs more in one market than in another",
  ],
  economyElder: [
    "希望后来研究这些问题的人，能用新的证据再算一遍",
    "I hope those who study these questions after me will work them out again with new evidence",
  ],
  elected: ["希望接手的人能把这项工作接着做下去", "I hope whoever takes over will carry this work on"],
  clock: [
    "想弄明白影子为什么会在一天里慢慢移过去",
    "I want to understand why shadows creep across the ground each day",
  ],
  earlyStudy: ["想找一个能安静算题和记笔记的地方", "I want a quiet place to work out problems and keep my notes"],
  earlySupport: ["希望有人愿意让我继续做手头的研究", "I hope someone will let me carry on with the work in my hands"],
  computation: [
    "希望换个办法以后，算出来的结果也一样",
    "I hope the result comes out the same when I work it another way",
  ],
  proof: [
    "希望我能弄清这两条看起来无关的结论为什么能连在一起",
    "I hope to understand why these two unrelated-looking results belong together",
  ],
  laboratory: ["希望今天的结果可以再做出来一次", "I hope today's result can be reproduced once more"],
  scholarship: ["希望这次能多抄几段想留下来的文字", "I hope to copy out a few more passages worth keeping this time"],
  manuscript: [
    "希望写下来的这些篇章能有人耐心读一读",
    "I hope someone will patiently read these chapters I have written",
  ],
  official: ["希望能遇到一位愿意让我做实事的人", "I hope to meet someone who will let me do real work"],
  childhoodReading: [
    "想把今天听来的那段话再记牢一点",
    "I want to fix the passage I heard today a little better in my memory",
  ],
  dance: ["希望能把这段舞步练得又稳又轻", "I hope to make these dance steps steady and light"],
  danceLate: ["想把以前练过的那段舞再跳一次", "I want to dance the piece I once practised one more time"],
  marble: [
    "想把石料里还没露出来的形体再理清一点",
    "I want to bring out a little more of the form still hidden in the stone",
  ],
  overland: [
    "希望探清下一段陆路上哪里能饮水和歇脚",
    "I hope to find out where to drink and rest on the next stretch of the road",
  ],
};

/** Countries whose heads of government are elected (France from 1870 and Germany from 1949 by rule). */
export const electedLeaderCountries: ReadonlySet<string> = new Set([
  "US",
  "GB",
  "CA",
  "AU",
  "NZ",
  "IN",
  "JP",
  "ZA",
  "BR",
  "AR",
  "CL",
  "MX",
  "KR",
  "PH",
  "IS",
  "IE",
  "IL",
]);

/** Countries with an examination system for officials. */
export const examSystemCountries: ReadonlySet<string> = new Set(["CN", "TW", "HK", "MO", "KR", "KP", "VN"]);

/** Card number (decimal text) → own wish rows, ascending by age. */
export const famousOwnWishes: Map<string, readonly WishRow[]> = new Map();

/** Chinese wish → English wish, for every wish held here. */
export const wishTextEnglish: Map<string, string> = new Map();

/** The figure whose wish about the land beyond the sea gets its own replacement. */
export let overlandCardNumber = 0;

/** The economist of category 6 who keeps his own wish. */
export let excludedEconomistNumber = 0;

/** Builds the wish tables; runs after the figure table and the authored profiles. */
export function initFamousWishes(): void {
  if (wishTextEnglish.size > 0) return;
  for (const profile of authoredProfiles.values()) {
    for (const [, chinese, english] of profile[3]) wishTextEnglish.set(chinese, english);
  }
  for (const [name, rows] of Object.entries(famousOwnWishSources)) {
    const n = numberOfOriginalName(name);
    if (n !== undefined) famousOwnWishes.set(String(n), rows);
  }
  for (const [chinese, english] of Object.values(replacementWishes)) wishTextEnglish.set(chinese, english);
  for (const rows of famousOwnWishes.values()) {
    for (const [, chinese, english] of rows) wishTextEnglish.set(chinese, english);
  }
  overlandCardNumber = numberOfOriginalName(figureRoles.overland) ?? 0;
  excludedEconomistNumber = numberOfOriginalName(figureRoles.excludedEconomist) ?? 0;
}

const economyWords = ["小买卖", "橱窗", "生意", "起步的钱", "合伙人", "大买卖", "公司", "账面", "产业"];
const musicWords = ["练琴", "嗓子", "没写完的曲子", "写出一首"];

function famous(key: string): FamousWish {
  return { text: replacementWishes[key]![0], kind: "famous", id: 0 };
}

/**
 * The wish a historical card shows: the figure's own wish for its age when it
 * has one; otherwise a replacement where the given wish does not fit the
 * figure's time, country or work; otherwise the given wish. A returned
 * figure wish has id 0 (it is no registered wish).
 */
export function famousWishOverride<W extends { text: string }>(
  n: number,
  historical: WishFigureInfo,
  ageMonths: number,
  year: number,
  wish: W | null | undefined,
): W | FamousWish | undefined {
  const own = famousOwnWishes.get(String(n));
  if (own) {
    let text: string | undefined;
    for (const [age, chinese] of own) if (age <= ageMonths) text = chinese;
    if (text !== undefined) return { text, kind: "famous", id: 0 };
  }
  if (!wish) return undefined;
  const text = wish.text;
  const title = famousByNumber.get(n)?.[FamousColumn.title] ?? historical.title;
  const { occupation, country, categoryIndex: category } = historical;
  const elected =
    category === 2 &&
    ["总统", "首相", "总理"].some((word) => title.includes(word)) &&
    (electedLeaderCountries.has(country) || (country === "FR" && year >= 1870) || (country === "DE" && year >= 1949));
  const mathematician = occupation === "MATHEMATICIAN" || title.includes("数学家");
  const preExamOfficial =
    category === 4 && ((!examSystemCountries.has(country) && year < 1800) || (country === "CN" && year < 605));

  if (occupation === "ASTRONAUT" && ageMonths >= 168) return famous(ageMonths < 216 ? "training" : "flight");
  if (
    occupation === "ECONOMIST" &&
    category === 6 &&
    n !== excludedEconomistNumber &&
    economyWords.some((word) => text.includes(word))
  ) {
    return famous(ageMonths < 216 ? "economyYouth" : ageMonths < 660 ? "economy" : "economyElder");
  }
  if (elected && text === "希望儿孙们别为了这把椅子反目") return famous("elected");
  if (year < 1200 && text === "想把家里的钟拆开看看") return famous("clock");
  if (
    year < 1400 &&
    text === "希望能有一间自己的小实验室" &&
    (mathematician || occupation === "LINGUIST" || occupation === "PHILOSOPHER")
  ) {
    return famous("earlyStudy");
  }
  if (year < 1450 && text === "希望研究的钱能批下来") return famous("earlySupport");
  if (text === "希望明天观测是个晴天") {
    if (mathematician || occupation === "COMPUTER SCIENTIST" || occupation === "LINGUIST") return famous("computation");
    if (occupation === "CHEMIST") return famous("laboratory");
    return wish;
  }
  if (year < 1200 && mathematician && text === "希望这个实验能成功") return famous("proof");
  if (year < 1500 && text === "希望这次稿子别被退回来") return famous("manuscript");
  if (year < 500 && text === "希望第一本书能出版") return famous("scholarship");
  if (preExamOfficial && text === "希望这次考试能中") return famous("official");
  if (preExamOfficial && text === "希望能考个好名次让家里高兴") return famous("childhoodReading");
  if (occupation === "DANCER" && musicWords.some((word) => text.includes(word))) {
    return famous(ageMonths >= 660 ? "danceLate" : "dance");
  }
  if (occupation === "SCULPTOR" && text === "希望能画出心里那种颜色") return famous("marble");
  if (n === overlandCardNumber && text === "想知道海的那边是什么") return famous("overland");
  return wish;
}
