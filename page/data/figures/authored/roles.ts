// Figures with a part of their own in the rules, by name.

/** Figures named by the wish rules, by originalName. */
export const figureRoles = {
  /** The traveller by land whose wish about the sea gets its own replacement. */
  overland: "Zhang Qian",
  /** The economist of category 6 who keeps his own wish about trade. */
  excludedEconomist: "John Law",
  /** The empress whose court years carry their own wish and court roles. */
  court: "Wu Zetian",
} as const;

/**
 * Figures whose rows stay in the table but who are kept out of play, as the
 * living are: no card, no place in the fame order, no draw, pool or count.
 * Showing the Prophet of Islam, his wives, his daughter or his grandson with
 * a drawn face and a score for their looks would offend a great many players.
 */
export const figuresOutOfPlay: readonly string[] = [
  "Muhammad",
  "Khadija bint Khuwaylid",
  "Aisha",
  "Fatimah",
  "Husayn ibn Ali",
];

/**
 * Displayed name → the occupation keyword that chooses the figure's talents in
 * place of its occupation label (calligraphers, painters and the like whose
 * row records an office or another trade).
 */
export const occupationOverrides: Readonly<Record<string, string>> = {
  颜真卿: "CALLIGRAPHER",
  王羲之: "CALLIGRAPHER",
  苏轼: "CALLIGRAPHER",
  赵孟頫: "CALLIGRAPHER",
  宋徽宗: "PAINTER",
  "塞缪尔·莫尔斯": "PAINTER",
  "迈克尔·法拉第": "CHEMIST",
  帕拉塞尔苏斯: "CHEMIST",
  "乔治·华盛顿·卡弗": "CHEMIST",
  "玛格丽特·撒切尔": "CHEMIST",
  梅兰芳: "SINGER",
  "路易斯·阿姆斯特朗": "SINGER",
  "约翰·列侬": "SINGER",
  "华特·迪士尼": "COMIC ARTIST",
  戚继光: "MARTIAL ARTS",
};
