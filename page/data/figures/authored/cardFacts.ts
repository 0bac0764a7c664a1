// Facts about particular historical figures that the card builder uses: the
// role timelines of two figures, the figures whose rarity is fixed, the
// attribute scores that the records of a life justify, and the generals known
// for their own feats in battle. Every entry names a figure of our table, by
// its identifier or its displayed name; a test checks that each one exists.

/** Attribute scores that the records of a figure's life justify, in place of the estimate. */
export interface AttributeOverride {
  /**
   * 体质: a score, or [age in years, score] for a constitution that changed
   * from that age on (shown as computed, with the change as a breakpoint).
   */
  body?: number | readonly [ageYears: number, score: number];
  /** 智力. */
  mind?: number;
  /** 相貌, from 16 years on. */
  looks?: number;
  /** 运气, before the lifespan's cap. */
  luck?: number;
  /** Attribute index → the sentence that says what the score rests on. */
  why?: Readonly<Record<number, string>>;
  /** The citation shown with the sentences. */
  source?: string;
}

const wiki = (page: string) => `https://en.wikipedia.org/wiki/${page}`;

/** By the figure's identifier (`qid`). */
export const attributeOverrides: ReadonlyMap<string, AttributeOverride> = new Map<string, AttributeOverride>([
  // Stephen Hawking
  [
    "Q17714",
    {
      body: [21, 32],
      luck: 118,
      why: { 5: "二十一岁确诊运动神经元病，医生预计只能再活两年，他却又活了五十多年。" },
      source: wiki("Stephen_Hawking"),
    },
  ],
  // Franklin D. Roosevelt
  ["Q8007", { body: [39, 48] }],
  // Frida Kahlo
  ["Q5588", { body: [18, 45] }],
  // Pelé
  [
    "Q12897",
    {
      body: 140,
      why: { 0: "三次随巴西队夺得世界杯，职业生涯正式比赛进球逾七百个。" },
      source: wiki("Pel%C3%A9"),
    },
  ],
  // Trajan
  ["Q1425", { body: 114 }],
  // George Washington
  ["Q23", { body: 112 }],
  // Neil Armstrong
  ["Q1615", { body: 108, luck: 118 }],
  // Theodore Roosevelt
  ["Q33866", { body: 104, luck: 112 }],
  // Alan Turing
  [
    "Q7251",
    {
      body: 110,
      luck: 34,
      why: { 5: "1952年因同性恋行为被定罪，为免入狱接受激素治疗，四十一岁去世。" },
      source: wiki("Alan_Turing"),
    },
  ],
  // Ada Lovelace
  [
    "Q7259",
    {
      body: 48,
      why: { 0: "自幼体弱多病，少年时患麻疹后卧床近一年，三十六岁死于癌症。" },
      source: wiki("Ada_Lovelace"),
    },
  ],
  // Frédéric Chopin
  [
    "Q1268",
    {
      body: 40,
      why: { 0: "一生体弱，长年受肺病折磨，三十九岁病逝于巴黎。" },
      source: wiki("Fr%C3%A9d%C3%A9ric_Chopin"),
    },
  ],
  // Xiang Yu
  ["X18529609120", { body: 148 }],
  // Abraham Lincoln
  [
    "Q91",
    {
      body: 112,
      looks: 56,
      why: {
        0: "身高约一米九三，青年时劈木做工，以摔跤好手闻名乡里。",
        4: "常拿自己的长相自嘲，同时代的漫画也爱夸大他瘦长的面容。",
      },
      source: wiki("Abraham_Lincoln"),
    },
  ],
  // Dwight D. Eisenhower
  ["Q9916", { body: 106 }],
  // Elvis Presley
  ["Q303", { looks: 120 }],
  // Cleopatra
  [
    "Q635",
    {
      looks: 80,
      why: { 4: "普鲁塔克写道，她的魅力更多在于谈吐和风度，容貌本身并非无与伦比。" },
      source: wiki("Cleopatra"),
    },
  ],
  // Lord Byron
  ["Q5679", { looks: 116 }],
  // John F. Kennedy
  [
    "Q9696",
    {
      looks: 112,
      why: { 4: "1960年首次电视辩论中，他从容上镜的形象给电视观众留下了深刻印象。" },
      source: wiki("John_F._Kennedy"),
    },
  ],
  // Franz Liszt
  ["Q41309", { looks: 114 }],
  // Raphael
  ["Q5597", { looks: 110 }],
  // Gottfried Wilhelm Leibniz
  ["Q9047", { mind: 148 }],
  // Leonhard Euler
  ["Q7604", { mind: 150 }],
  // Carl Friedrich Gauss
  ["Q6722", { mind: 150 }],
  // James Clerk Maxwell
  ["Q9095", { mind: 146 }],
  // Edgar Allan Poe
  [
    "Q16867",
    {
      luck: 34,
      why: { 5: "幼年父亲出走、母亲病逝，一生贫困潦倒，妻子早逝，四十岁死于巴尔的摩。" },
      source: wiki("Edgar_Allan_Poe"),
    },
  ],
]);

/** Displayed names of 40 generals famed for fighting in the front rank themselves. */
export const warriorNames: ReadonlySet<string> = new Set([
  "霍去病",
  "薛仁贵",
  "韩世忠",
  "狄青",
  "秦良玉",
  "源义经",
  "上杉谦信",
  "伊达政宗",
  "金庾信",
  "速不台",
  "哈立德·本·瓦利德",
  "赛义德·本·阿比·瓦卡斯",
  "熙德",
  "威廉·华莱士",
  "圣女贞德",
  "贝特朗·杜·盖克兰",
  "黑太子爱德华",
  "扬·杰士卡",
  "巴亚尔骑士",
  "乔瓦尼·达莱·班德·内雷",
  "莱茵的鲁珀特亲王",
  "米歇尔·内伊",
  "让·拉纳",
  "托马-亚历山大·仲马",
  "彼得·巴格拉季昂",
  "米哈伊尔·斯科别列夫",
  "朱塞佩·加里波第",
  "维钦托利",
  "阿米尼乌斯",
  "疯马",
  "杰罗尼莫",
  "特库姆塞",
  "拉克希米·芭伊",
  "哈里·辛格·纳尔瓦",
  "班达·辛格·巴哈杜尔",
  "潘乔·比利亚",
  "西奥多罗斯·科洛科特罗尼斯",
  "安德拉尼克·奥扎尼安",
  "安东尼奥·马塞奥",
  "胡安娜·阿苏杜伊",
]);

/**
 * The roles of the figure written into the program as `specialFamousNumber`,
 * from military school to the presidency: [from year, role], ascending.
 */
export const specialRoleTimeline: readonly (readonly [number, string])[] = [
  [1907, "保定军校学生"],
  [1908, "留日陆军学生"],
  [1911, "革命军军官"],
  [1924, "黄埔军校校长"],
  [1926, "国民革命军总司令"],
  [1928, "国民政府主席"],
  [1932, "军事委员会委员长"],
  [1948, "中华民国总统"],
];

/** The identifier of the figure whose roles follow the court timeline (Wu Zetian). */
export const courtFigureQid = "X36782870127";

/** Her court roles: [from year, title], ascending. */
export const courtRoleTimeline: readonly (readonly [number, string])[] = [
  [637, "才人"],
  [649, "尼姑"],
  [652, "昭仪"],
  [655, "皇后"],
  [683, "皇太后"],
  [690, "皇帝"],
];

/** Figures whose rarity is fixed at level 162 beside `specialFamousNumber`, by originalName. */
export const fixedTargetFigureNames: readonly string[] = ["Sun Yat-sen", "Lu Xun"];
