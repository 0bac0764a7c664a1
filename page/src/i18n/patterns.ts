// The ordered text patterns: every Chinese text that carries a number or a
// name is built by the views in one of these fixed forms, and a language
// translates the form through its template under the pattern's key. The
// first pattern that matches and has a template in the language wins, so the
// specific forms stand before the generic pack forms at the end. The
// expressions are case-sensitive and not Unicode-aware on purpose: \d and \w
// are ASCII only.

export const textPatterns: readonly (readonly [key: string, expression: RegExp])[] = [
  ["lv", /^([\d,]+) 级$/],
  ["lvSplash", /^([\d,]+)级$/],
  ["pts", /^([\d,]+) 分$/],
  ["cards", /^([\d,]+)张$/],
  ["times", /^([\d,]+) ?次$/],
  ["countX", /^×([\d,]+)$/],
  ["birthplace", /^出生于(.+)$/],
  ["bornDBC", /^公元前([\d,]+)年([\d,]+)月([\d,]+)日出生$/],
  ["bornD", /^公元([\d,]+)年([\d,]+)月([\d,]+)日出生$/],
  ["yearAD", /^公元([\d,]+)年$/],
  ["yearsM", /^年([\d,]+)个月$/],
  ["quote", /^「(.+)」$/],
  ["rankOf", /^第 ([\d,]+) 名 \/ ([\d,]+) 人$/],
  ["rankN", /^第 ([\d,]+) 名$/],
  ["peopleN", /^([\d,]+) 人$/],
  ["beyond", /^超越了 ([\d.]+)% 的人类。$/],
  ["tooEarly", /^(.+)要到 (-?\d+) 年前后才出现。$/],
  ["bornBC", /^公元前([\d,]+)年出生$/],
  ["bornMBC", /^公元前([\d,]+)年([\d,]+)月出生$/],
  ["bornM", /^公元([\d,]+)年([\d,]+)月出生$/],
  ["topOf", /^全人类排名前([\d,]+)分之一$/],
  ["born", /^(?:公元)?([\d,]+)年出生$/],
  ["yearBC", /^公元前([\d,]+)年$/],
  ["year", /^([\d,]+)年$/],
  ["ageY", /^([\d,]+)岁$/],
  ["ageYM", /^([\d,]+)岁([\d,]+)个月$/],
  ["ageM", /^([\d,]+)个月$/],
  ["yearsMonths", /^岁([\d,]+)个月$/],
  ["collected", /^已收录 ([\d,]+) 张卡 · ([\d,]+) 张已收藏$/],
  // The binder's count under a filter: the cards it shows of the whole collection, then the favourites.
  ["collectedOf", /^([\d,]+) \/ ([\d,]+) 张卡 · ([\d,]+) 张已收藏$/],
  ["rankAria", /^(\w+) ([\d,]+)，查看卡片排名$/],
  ["attrAria", /^(.+)，([\d,]+) 分(?:，(\w+)级)?，超越了 ([\d.]+)% 的人类，查看排名$/],
  ["giftQuota", /^今日已领取 (\d+) \/ (\d+) 份礼物$/],
  ["shelfReset", /^货架重置$/],
  ["goldLv", /^([\d,]+)级可免费领取$/],
  // The home line's count of opened packs.
  ["opened", /^已开启 ([\d,]+) 包$/],
  // The save transfer's progress lines and the two progress summaries of the import sheet.
  ["exporting", /^正在导出卡片 ([\d,]+) \/ ([\d,]+)$/],
  ["reading", /^正在读取卡片 ([\d,]+) \/ ([\d,]+)$/],
  ["checking", /^正在校验卡片 ([\d,]+) \/ ([\d,]+)$/],
  ["progressNow", /^当前进度：([\d,]+) 张收藏，已开 ([\d,]+) 包，等级 ([\d,]+)$/],
  ["progressFile", /^文件进度：([\d,]+) 张收藏，已开 ([\d,]+) 包，等级 ([\d,]+)$/],
  ["g_open", /^开启 ([\d,]+) 包$/],
  ["g_cards", /^拥有 ([\d,]+) 张卡$/],
  ["g_level", /^升到 ([\d,]+) 级$/],
  ["g_tier", /^拥有 ([\d,]+) 张 (R|SR|SSR|UR)$/],
  ["g_rainbow", /^集齐 ([\d,]+) 种稀有度$/],
  ["g_places", /^收集 ([\d,]+) 个地区的人$/],
  ["g_home", /^同一个地区收集 ([\d,]+) 人$/],
  ["g_eras", /^五个时代各收集 ([\d,]+) 人$/],
  ["g_old", /^收集 ([\d,]+) 个公元前 5000 年以前出生的人$/],
  ["g_now", /^收集 ([\d,]+) 个 1950 年以后出生的人$/],
  ["g_roles", /^收集 ([\d,]+) 种职业$/],
  ["g_elders", /^收集 ([\d,]+) 位活过 80 岁的人$/],
  ["g_century", /^收集 ([\d,]+) 位活过 100 岁的人$/],
  ["g_babies", /^收集 ([\d,]+) 个不满 1 岁的人$/],
  ["g_talents", /^收集 ([\d,]+) 种不同的天赋$/],
  ["g_gifted", /^拥有 ([\d,]+) 张带 3 个以上天赋的卡$/],
  ["g_genius", /^拥有 ([\d,]+) 个 SSR 以上的天赋$/],
  ["g_peak", /^拥有 ([\d,]+) 张单项属性达到 SSR 的卡$/],
  ["g_hex", /^拥有 ([\d,]+) 张六项属性都不低于 60 的卡$/],
  ["g_attr", /^拥有 ([\d,]+) 张(.+)达到 R 的卡$/],
  ["g_kinds", /^开过 ([\d,]+) 种卡包$/],
  ["g_ten", /^开启 ([\d,]+) 个 10 张的卡包$/],
  ["g_gold", /^开启 ([\d,]+) 个黄金包$/],
  ["g_blue", /^开启 ([\d,]+) 个稀有类卡包$/],
  ["g_twin", /^([\d,]+) 次在一包里开出 2 张以上 SR$/],
  ["g_hot", /^连续 ([\d,]+) 包都开出 R 以上$/],
  ["g_dry", /^连续 ([\d,]+) 包只开出 N$/],
  ["g_night", /^在凌晨 0–5 点开启 ([\d,]+) 包$/],
  ["g_dawn", /^在清晨 5–8 点开启 ([\d,]+) 包$/],
  ["g_streak", /^连续 ([\d,]+) 天开包$/],
  ["g_market", /^在市场领取 ([\d,]+) 包$/],
  ["g_refresh", /^刷新货架 ([\d,]+) 次$/],
  ["g_past", /^回忆起 ([\d,]+) 个前世$/],
  ["g_namesake", /^找到 ([\d,]+) 个同名的人$/],
  ["g_fav", /^收藏 ([\d,]+) 张卡$/],
  ["g_shares", /^分享 ([\d,]+) 次卡片$/],
  ["g_gifts", /^领取 ([\d,]+) 份礼物$/],
  ["g_total", /^获得 ([\d,]+) 个奖杯$/],
  ["expGain", /^(.+) exp\+([\d,]+)$/],
  ["pastOf", /^(.+)的前世是：$/],
  ["packN", /^(.+包) ([\d,]+)张$/],
  ["rarePack", /^稀有(.+)包$/],
  ["pack", /^(.+)包$/],
];

/** Keys whose template is code in every full language (English has four more). */
export const formatterKeys: readonly string[] = ["topOf", "attrAria"];

/** Keys whose English template is code. */
export const englishFormatterKeys: readonly string[] = ["bornDBC", "bornD", "bornMBC", "bornM", "topOf", "attrAria"];

/** Templates that come from later load steps rather than with the record. */
export const laterPatternKeys: readonly string[] = ["birthplace", "goldLv", "giftQuota"];
