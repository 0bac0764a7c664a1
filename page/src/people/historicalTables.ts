// Tables of the historical person builder: the talents that go with a figure's
// category and occupation, and the rules that shorten a figure's title.

/** Talent candidates by figure category label (none for 其他历史名人). */
export const categoryTalents: Readonly<Record<string, readonly string[]>> = {
  科学家:
    "逻辑推理/抽象思维/数量直觉/实验设计/好奇心/专注力/心算/工作记忆/测量/几何/图案辨识/空间推理/类比能力/毅力/细心/长期记忆".split(
      "/",
    ),
  哲学家: "抽象思维/逻辑推理/类比能力/语言习得/写作/口才/好奇心/专注力/词汇量/想象力/长期记忆/冷静".split("/"),
  国家或政府首脑:
    "领导力/谋略/说服力/口才/预判/冷静/抗压力/协商/感染力/面孔记忆/名字记忆/胆量/自律/适应力".split("/"),
  将领: "谋略/领导力/预判/胆量/冷静/方向感/抗压力/耐力/驾驭/弓术/估距/好胜心/适应力".split("/"),
  大臣: "谋略/协商/条理性/说服力/文献整理/写作/口才/纠纷调解/会计/细心/耐心".split("/"),
  宗教人物: "感染力/同理心/口才/毅力/讲故事/耐心/语言习得/自律/冷静/乐观".split("/"),
};

/**
 * One row of occupation talents: the row matches an occupation label that
 * contains one of `patterns` (at its start only when `atStart` is set).
 */
export interface OccupationTalentRow {
  patterns: readonly string[];
  atStart: boolean;
  talents: readonly string[];
}

function row(pattern: string, talents: string, atStart = false): OccupationTalentRow {
  return { patterns: pattern.split(" or "), atStart, talents: talents.split("/") };
}

/** Occupation talents; the first matching row wins, so the order matters. */
export const occupationTalents: readonly OccupationTalentRow[] = [
  row("SOCCER", "足球/身体协调/爆发力/反应速度/耐力/预判/好胜心/平衡感/运动模仿/弹跳力", true),
  row("AMERICAN FOOTBALL", "爆发力/身体协调/投掷准度/反应速度/耐力/好胜心/胆量"),
  row("BASKETBALL", "篮球/弹跳力/身体协调/爆发力/反应速度/投掷准度/好胜心/耐力"),
  row("TABLE TENNIS", "乒乓球/反应速度/手眼协调/预判/专注力/手稳/好胜心"),
  row("BOXER", "拳击/爆发力/反应速度/耐力/耐痛/胆量/好胜心/身体协调"),
  row("MARTIAL", "武术/身体协调/爆发力/反应速度/平衡感/自律/运动模仿/耐力"),
  row("SWIMMER", "游泳/水性/耐力/爆发力/身体协调/自律"),
  row("CRICKETER", "手眼协调/投掷准度/反应速度/身体协调/耐力/好胜心"),
  row("RACING", "驾驶/反应速度/胆量/冷静/手眼协调/好胜心/预判"),
  row("ATHLETE", "耐力/爆发力/身体协调/反应速度/好胜心/平衡感/自律"),
  row("CHESS", "谋略/预判/工作记忆/专注力/逻辑推理/冷静/图案辨识"),
  row("COMPOSER", "作曲/和声感/音高辨识/节奏感/乐器演奏/音色辨别/专注力/想象力"),
  row("MUSICIAN", "乐器演奏/音高辨识/节奏感/和声感/音色辨别/手指灵活/感染力"),
  row("SINGER", "歌唱/感染力/音高辨识/节奏感/音色辨别/舞蹈"),
  row("DANCER", "舞蹈/节奏感/身体协调/平衡感/运动模仿/感染力"),
  row("PAINTER", "绘画/色彩辨别/审美力/形状记忆/想象力/色彩记忆/手稳/空间推理"),
  row("CALLIGRAPHER", "书法/审美力/手稳/形状记忆/专注力/写作"),
  row("COMIC ARTIST", "绘画/讲故事/想象力/幽默感/形状记忆/审美力"),
  row("ARTIST", "绘画/审美力/想象力/创意联想/色彩辨别/雕刻", true),
  row("SCULPTOR", "雕刻/空间推理/手稳/审美力/形状记忆/毅力"),
  row("ARCHITECT", "营造/空间推理/审美力/测量/几何/装饰设计/想象力"),
  row("FASHION DESIGNER", "审美力/装饰设计/缝纫/色彩辨别/色彩记忆/想象力"),
  row("DESIGNER", "审美力/工业设计/装饰设计/平面设计/空间推理/想象力", true),
  row("JOURNALIST", "新闻采访/写作/口才/好奇心/词汇量/胆量"),
  row("WRITER", "写作/讲故事/词汇量/想象力/语法感/诗歌/情绪感知/长期记忆"),
  row("FILM DIRECTOR or PRODUCER", "导演/讲故事/审美力/想象力/领导力/电影摄影/剪辑/情绪感知"),
  row("COMEDIAN", "幽默感/电影表演/口音模仿/感染力/运动模仿/情绪感知"),
  row("ACTOR", "电影表演/感染力/口音模仿/情绪感知/运动模仿/幽默感"),
  row("MATHEMATICIAN", "数量直觉/逻辑推理/抽象思维/心算/几何/图案辨识/工作记忆/专注力"),
  row("PHYSICIST", "抽象思维/数量直觉/逻辑推理/实验设计/好奇心/心算/专注力"),
  row("ASTRONOMER", "天文观测/数量直觉/几何/历法/测量/细心/好奇心"),
  row("CHEMIST", "实验设计/细心/逻辑推理/好奇心/测量/嗅觉辨别"),
  row("BIOLOGIST", "植物辨识/好奇心/细心/实验设计/图案辨识/耐心"),
  row("GEOLOGIST", "测量/图案辨识/好奇心/细心/攀登/耐力"),
  row("COMPUTER", "编程/逻辑推理/抽象思维/数据分析/数量直觉/软件架构"),
  row("INVENTOR", "创意联想/机械维修/实验设计/空间推理/毅力/好奇心/电路维修"),
  row("ENGINEER", "空间推理/测量/机械维修/数量直觉/营造/电路维修"),
  row("PSYCHOLOGIST", "情绪感知/同理心/抽象思维/写作/逻辑推理/好奇心"),
  row("PHYSICIAN", "护理/细心/同理心/草药辨识/逻辑推理/冷静"),
  row("LINGUIST", "语言习得/语法感/词汇量/口音模仿/翻译/长期记忆"),
  row("HISTORIAN", "文献整理/写作/长期记忆/语言习得/条理性/细心"),
  row("GEOGRAPHER", "制图/方向感/测量/空间推理/好奇心/耐力"),
  row("ARCHAEOLOGIST or ANTHROPOLOGIST", "好奇心/文献整理/细心/耐心/语言习得/图案辨识"),
  row("SOCIOLOGIST or POLITICAL SCIENTIST", "抽象思维/写作/逻辑推理/数据分析/同理心/好奇心"),
  row("ECONOMIST", "数量直觉/逻辑推理/抽象思维/数据分析/写作/预判"),
  row("BUSINESS", "交易/谋略/预判/说服力/领导力/协商/会计"),
  row("LAWYER or JUDGE", "口才/逻辑推理/说服力/纠纷调解/冷静/写作/长期记忆"),
  row("SOCIAL ACTIVIST", "感染力/口才/说服力/毅力/同理心/领导力/胆量"),
  row("EXPLORER", "方向感/胆量/航海/导航/耐力/适应力"),
  row("PILOT", "飞行/飞行导航/冷静/反应速度/方向感/胆量"),
  row("ASTRONAUT", "飞行/冷静/抗压力/耐力/反应速度/胆量"),
  row("PIRATE", "航海/帆船操控/胆量/谋略/导航/领导力"),
  row("NOBLEMAN", "驾驭/领导力/谋略/口才/审美力/弓术"),
  row("PUBLIC WORKER", "条理性/协商/细心/耐心/文献整理/合作性"),
  row("POLITICIAN or DIPLOMAT", "口才/说服力/协商/谋略/领导力/冷静/感染力"),
];

/** Appended to every candidate list. */
export const commonTalents: readonly string[] = "毅力/专注力/好奇心/冷静/适应力/想象力/口才/自律/长期记忆/细心".split(
  "/",
);

/** The occupation keywords that `occupationOverrides` may give. */
export const overrideKeywords: readonly string[] = [
  "CALLIGRAPHER",
  "CHEMIST",
  "COMIC ARTIST",
  "MARTIAL ARTS",
  "PAINTER",
  "SINGER",
];

/** The first row of `occupationTalents` that matches an occupation label, if any. */
export function occupationTalentRow(occupation: string): OccupationTalentRow | undefined {
  return occupationTalents.find((r) =>
    r.patterns.some((p) => (r.atStart ? occupation.startsWith(p) : occupation.includes(p))),
  );
}

/** Title endings and the short title each gives; the first matching rule wins. */
export const titleSuffixRules: readonly (readonly [
  endings: readonly string[],
  short: string | ((title: string) => string),
])[] = [
  [["天皇"], "天皇"],
  [["沙皇"], "沙皇"],
  [["法老"], "法老"],
  [["女王"], "女王"],
  [["王后"], "王后"],
  [["国王"], "国王"],
  [["赞普"], "赞普"],
  [["大汗"], "大汗"],
  [["苏丹"], "苏丹"],
  [["沙阿"], "沙阿"],
  [["哈里发"], "哈里发"],
  [["大公"], "大公"],
  [["君主"], "君主"],
  // A founder is a monarch when the title names a dynasty, else a religious founder.
  [["创始人", "创立者", "开祖"], (title) => (title.includes("王朝") ? "君主" : "宗教领袖")],
  [["统治者"], "君主"],
  [["核心人物", "宗教领袖", "圣徒运动领袖"], "宗教领袖"],
  [["主席"], "主席"],
  [["僧人"], "僧人"],
  [["将领"], "将领"],
  [["统帅"], "统帅"],
  [["元帅"], "元帅"],
  [["委员长"], "委员长"],
  [["总督"], "总督"],
];
