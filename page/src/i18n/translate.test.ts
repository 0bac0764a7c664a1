import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { wishTextEnglish } from "../figures/wishes";
import { initModel } from "../model";
import { romanizedNames } from "../people/nameMemory";
import { rememberRomanized } from "../people/romanize";
import { type LanguageRecord, translations } from "./records";
import {
  englishPost,
  formatDecimal,
  formatNumber,
  formatPercent,
  lookupTranslation,
  translate,
  translateWishTemplates,
} from "./translate";

// Two small records stand in for languages whose data has not landed: German
// for its number grouping, Japanese for its quotes, templates and fallback.
function fixtureRecord(words: Record<string, string>, pats: Record<string, string>): LanguageRecord {
  return { ready: true, words: new Map(Object.entries(words)), pats: new Map(Object.entries(pats)) };
}

before(() => {
  initModel();
  translations.set("de", fixtureRecord({ 图鉴: "Sammlung" }, { cards: "$1 Karten", quote: "„$1“" }));
  translations.set("ja", fixtureRecord({ 图鉴: "図鑑", 希望明天是晴天: "明日が晴れますように" }, { quote: "「$1」" }));
  // French for plural choices: its rules call both 0 and 1 singular.
  translations.set(
    "fr",
    fixtureRecord(
      { 岁: " {0:an|ans}" },
      { cards: "$1 {1:carte|cartes}", g_tier: "{1:Une|$1} {1:carte|cartes} $2", yearsMonths: " {0:an|ans} $1 mois" },
    ),
  );
  // Arabic for the isolation of slot values in a right-to-left sentence.
  translations.set(
    "ar",
    fixtureRecord({ 希望明天是晴天: "أتمنى أن يكون الغد مشمسًا" }, { cards: "$1 بطاقة", quote: "«$1»" }),
  );
  // Russian for plural choices named by category; its "opened" template names no "many" form on purpose.
  translations.set(
    "ru",
    fixtureRecord(
      { 岁: " {0:one=год|few=года|many=лет|other=года}" },
      {
        cards: "$1 {1:one=карта|few=карты|many=карт|other=карты}",
        opened: "Открыто $1 {1:one=пак|other=паков}",
        g_open: "{1:0=Ничего|one=Один пак|other=$1 паков}",
      },
    ),
  );
});

after(() => {
  translations.delete("de");
  translations.delete("ja");
  translations.delete("fr");
  translations.delete("ru");
  translations.delete("ar");
});

describe("translate", () => {
  test("returns its input for Simplified Chinese, empty text and text without an ideograph", () => {
    for (const language of ["en", "de", "ja", "zh-Hant", "xx"]) {
      for (const text of ["", "ひらがなカタカナ", "Lv 12 · 3,000", "「」。"])
        assert.equal(translate(text, language), text);
    }
    assert.equal(translate("图鉴", "zh"), "图鉴");
  });

  test("keeps the white space around a translation", () => {
    assert.equal(translate("图鉴", "en"), "Collection");
    assert.equal(translate("  图鉴 ", "en"), "  Collection ");
    assert.equal(translate("\u00a0图鉴\n", "de"), "\u00a0Sammlung\n");
  });

  test("counts take the language's grouping, and English singular after a lone 1", () => {
    const cases: [string, string, string][] = [
      ["1张", "en", "1 card"],
      ["11张", "en", "11 cards"],
      ["1,234张", "en", "1,234 cards"],
      ["1,234张", "de", "1.234 Karten"],
      ["1234张", "de", "1234 Karten"],
    ];
    for (const [text, language, expected] of cases)
      assert.equal(translate(text, language), expected, text + " " + language);
  });

  test("a plural choice takes the singular form only for a count the language calls one", () => {
    const cases: [string, string, string][] = [
      ["1张", "fr", "1 carte"],
      ["0张", "fr", "0 carte"],
      ["2张", "fr", "2 cartes"],
      ["1,000张", "fr", "1\u202f000 cartes"],
      ["拥有 1 张 SR", "fr", "Une carte SR"],
      ["拥有 12 张 UR", "fr", "12 cartes UR"],
      ["1张", "es", "1 carta"],
      ["0张", "es", "0 cartas"],
      ["21张", "es", "21 cartas"],
      ["1张", "ru", "1 карта"],
      ["21张", "ru", "21 карта"],
      ["3张", "ru", "3 карты"],
      ["5张", "ru", "5 карт"],
      ["11张", "ru", "11 карт"],
      ["1,000张", "ru", "1\u00a0000 карт"],
      ["已开启 5 包", "ru", "Открыто 5 паков"],
      ["开启 0 包", "ru", "Ничего"],
      ["开启 1 包", "ru", "Один пак"],
      ["开启 10 包", "ru", "10 паков"],
    ];
    for (const [text, language, expected] of cases)
      assert.equal(translate(text, language), expected, text + " " + language);
    // A choice is read in the template only, never in a typed name put into it.
    assert.equal(translate("{1:x|y}张三的前世是：", "es"), "{1:x|y}张三 en una vida pasada:");
  });

  test("right to left: each slot's value is isolated in its own direction, the template's text is not", () => {
    assert.match(translate("12张", "ar"), /^\u2068[^\u2068\u2069]+\u2069 بطاقة$/);
    assert.equal(translate("「希望明天是晴天」", "ar"), "«\u2068أتمنى أن يكون الغد مشمسًا\u2069»");
    assert.equal(translate("12张", "es"), "12 cartas", "a left-to-right language gets no isolates");
  });

  test("a unit after a number shown in its own element takes that number's form", () => {
    // [text, language, the number shown before it (none: a text on its own), expected]
    const cases: [string, string, string | undefined, string][] = [
      ["岁", "fr", "1", " an"],
      ["岁", "fr", "0", " an"],
      ["岁", "fr", "2", " ans"],
      ["岁", "fr", undefined, " ans"],
      ["岁3个月", "fr", "1", " an 3 mois"],
      ["岁3个月", "fr", "40", " ans 3 mois"],
      ["岁", "ru", "1", " год"],
      ["岁", "ru", "3", " года"],
      ["岁", "ru", "5", " лет"],
      ["岁", "ru", "21", " год"],
      ["岁", "ru", "11", " лет"],
      ["岁", "ru", undefined, " года"],
    ];
    for (const [text, language, count, expected] of cases)
      assert.equal(translate(text, language, undefined, count), expected, `${text} ${language} ${count}`);
  });

  test("numbers are written in Western digits in every language, grouped and marked as the language does", () => {
    const cases: [string, string, string, string][] = [
      // language, 1234567 grouped, "99.50" as a decimal, the digits of a percentage
      ["ar", "1,234,567", "99.50", "76.6338"],
      ["hi", "12,34,567", "99.50", "76.6338"],
      ["th", "1,234,567", "99.50", "76.6338"],
      ["ru", "1\u00a0234\u00a0567", "99,50", "76,6338"],
    ];
    for (const [language, grouped, decimal, percent] of cases) {
      assert.equal(formatNumber(1234567, language).replace(/\u202f/g, "\u00a0"), grouped, language);
      assert.equal(formatDecimal("99.50", language), decimal, language);
      assert.equal(formatPercent("76.6338", language).replace(/[^\d,.]/g, ""), percent, language);
    }
  });

  test("a percentage takes the language's decimal mark and puts its sign where the language does", () => {
    // The blank before the sign is the platform's locale data: a no-break space, narrow in newer data.
    const cases: [string, RegExp][] = [
      ["zh", /^76\.6338%$/],
      ["en", /^76\.6338%$/],
      ["es", /^76,6338[\u00a0\u202f]%$/],
      ["fr", /^76,6338[\u00a0\u202f]%$/],
      ["pt", /^76,6338%$/],
      ["tr", /^%76,6338$/],
    ];
    for (const [language, expected] of cases) assert.match(formatPercent("76.6338", language), expected, language);
  });

  test("a decimal takes the language's decimal mark and keeps its decimals", () => {
    assert.equal(translate("超越了 99.50% 的人类。", "en"), "Above 99.50% of humans.");
    assert.equal(translate("超越了 99.50% 的人类。", "es"), "Por encima del 99,50 % de la humanidad.");
    assert.equal(translate("超越了 12% 的人类。", "es"), "Por encima del 12 % de la humanidad.");
  });

  test("a year before the common era in a sentence takes the language's own form, never a minus", () => {
    const cases: [string, string, string][] = [
      ["某某要到 -3000 年前后才出现。", "en", "某某 only appears around 3000 BC."],
      ["某某要到 -3000 年前后才出现。", "es", "某某 no aparece hasta aproximadamente el año 3000 a. C."],
      ["某某要到 1200 年前后才出现。", "en", "某某 only appears around 1200."],
      // A language whose template writes the year's word itself keeps one of it.
      ["某某要到 -3000 年前后才出现。", "ko", "某某: 기원전 3000년 무렵에야 등장해요."],
      ["某某要到 1200 年前后才出现。", "ko", "某某: 1200년 무렵에야 등장해요."],
    ];
    for (const [text, language, expected] of cases) assert.equal(translate(text, language), expected, text);
  });

  test("the first pattern that matches and has a template wins, and its Chinese groups are translated", () => {
    assert.equal(lookupTranslation("en", "稀有日本包"), "Rare Japan Pack");
    assert.equal(translate("稀有某某包", "en"), "Rare 某某 Pack", "a group without any entry stays Chinese");
    assert.equal(
      translate("欧洲名人包", "en"),
      "European Legends Pack",
      "an exact entry never reaches the pack patterns",
    );
    assert.equal(translate("出生于黄河流域", "en"), "Born in the Yellow River valley");
  });

  test("formatters get plain digits and write the language's own forms", () => {
    assert.equal(translate("全人类排名前10,000分之一", "en"), "Top 1 in 10,000 of humanity");
    assert.equal(translate("公元前12年3月5日出生", "en"), "Born Mar 5, 12 BC");
    assert.equal(translate("公元1,998年12月出生", "en"), "Born Dec 1998");
    assert.equal(
      translate("智力，88 分，SR级，超越了 99.5% 的人类，查看排名", "en"),
      "Intelligence, 88 pts, SR, above 99.5% of humans, see rank",
    );
    assert.equal(
      translate("相貌，1,200 分，超越了 3.25% 的人类，查看排名", "en"),
      "Looks, 1200 pts, above 3.25% of humans, see rank",
    );
  });

  test("a dollar sign in a group or a translation is never read as a slot", () => {
    for (const name of ["$&张三", "张$1三", "张$$三", "张$`三$'"]) {
      assert.equal(translate(name + "的前世是：", "en"), name + " in a past life:", name);
    }
    assert.equal(translate("「希望明天是晴天」", "ja"), "「明日が晴れますように」");
    translations.get("ja")!.words.set("赚钱", "$& と $1");
    assert.equal(translate("「赚钱」", "ja"), "「$& と $1」");
    translations.get("ja")!.words.delete("赚钱");
  });

  test("quoted text: English reads the figures' wish table, other languages their words, then the English form", () => {
    const [chinese, english] = [...wishTextEnglish][0]!;
    assert.equal(translate("「" + chinese + "」", "en"), "“" + english + "”");
    assert.equal(translate("「希望明天是晴天」", "ja"), "「明日が晴れますように」");
    assert.equal(translate("「" + chinese + "」", "ja"), "“" + english + "”", "falls back to the English quote");
    assert.equal(translate("「没有这句话」", "en"), "「没有这句话」");
    assert.equal(
      translate("「图鉴 · 市场」", "en"),
      "「图鉴 · 市场」",
      "a quoted text never goes on to the parts rule",
    );
  });

  test("on a woman's card the parts after 女 take the language's feminine form where it has one", () => {
    const es = translations.get("es")!;
    const before = es.feminine;
    es.feminine = new Map([["农民", "Campesina"]]);
    try {
      const cases: [string, string][] = [
        ["公元1900年 · 女 · 农民", "1900 · Mujer · Campesina"],
        ["公元1900年 · 男 · 农民", "1900 · Hombre · Campesino"],
        ["农民 · 女", "Campesino · Mujer"],
        ["女 · 医生", "Mujer · " + translate("医生", "es")],
      ];
      for (const [text, expected] of cases) assert.equal(translate(text, "es"), expected, text);
    } finally {
      es.feminine = before;
    }
  });

  test("a key that means something else where it shows reads from its context", () => {
    const cases: [string, string, string | undefined, string][] = [
      ["出生于苏丹", "en", undefined, "Born in Sudan"],
      ["公元1900年 · 男 · 苏丹", "en", undefined, "1900 · Male · Sultan"],
      ["公元1900年 · 女 · 苏丹", "es", undefined, "1900 · Mujer · Sultana"],
      ["苏丹", "es", "role", "Sultán"],
      ["导演", "en", undefined, "Director"],
      ["导演", "en", "talent", "Directing"],
      ["导演", "es", "talent", "Dirección"],
      ["导演要到 -3000 年前后才出现。", "en", "talent", "Directing only appears around 3000 BC."],
      ["农民", "en", "talent", "Farmer"],
    ];
    for (const [text, language, context, expected] of cases) {
      assert.equal(translate(text, language, context), expected, `${text} ${language} ${context}`);
    }
  });

  test("parts joined by ' · ' are translated one by one", () => {
    assert.equal(translate("图鉴 · 市场", "en"), "Collection · Market");
    assert.equal(translate("图鉴 · 某某", "en"), "Collection · 某某");
    assert.equal(translate("图鉴 · 市场", "de"), "Sammlung · Market");
  });

  test("another language falls back to English without the English plural fix", () => {
    assert.equal(translate("市场", "ja"), "Market");
    assert.equal(translate("1张", "ja"), "1 cards");
    assert.equal(translate("1张", "en"), "1 card");
    assert.equal(translate("市场", "xx"), "Market", "a code without a record reads English");
  });

  test("Traditional Chinese: its own words, else the converter, untrimmed, never a pattern or English", () => {
    const hant = translations.get("zh-Hant")!;
    const [pairKey, pairValue] = [...hant.words].find(([key]) => key.startsWith("「"))!;
    assert.equal(translate(pairKey, "zh-Hant"), pairValue);
    assert.equal(translate(" 图鉴", "zh-Hant"), " 圖鑑");
    assert.equal(translate("1张", "zh-Hant"), "1張");
    assert.equal(translate("稀有日本包", "zh-Hant"), "稀有日本包");
    assert.equal(translate("黄金名人包", "zh-Hant"), "黃金名人包");
  });

  test("a generated name takes its native or Latin form, before the tables", () => {
    const name = rememberRomanized("金敏洙", "korea");
    assert.equal(translate(name, "ko"), "김민수");
    assert.equal(translate(name, "en"), romanizedNames.get(name));
    romanizedNames.set("中国", "Zhong Guo");
    try {
      assert.equal(translate("中国", "en"), "Zhong Guo");
    } finally {
      romanizedNames.delete("中国");
    }
    assert.equal(translate("中国", "en"), "China");
  });
});

describe("English plural fixer", () => {
  test("drops the plural after a lone 1 only", () => {
    const cases: [string, string][] = [
      ["1 cards", "1 card"],
      ["Open 1 packs", "Open 1 pack"],
      ["×1 times", "×1 time"],
      ["1 friends, 1 levels", "1 friend, 1 level"],
      ["Earn 1 trophies", "Earn 1 trophy"],
      ["1 people from one place", "1 person from one place"],
      ["11 cards", "11 cards"],
      ["2,1 cards", "2,1 cards"],
      ["0.1 cards", "0.1 cards"],
      ["1 cardsharp", "1 cardsharp"],
      ["1 peoples", "1 peoples"],
      ["Own 1 SR cards", "Own 1 SR card"],
      ["Open 1 ten-card packs", "Open 1 ten-card pack"],
      ["Open 1 Gold Packs", "Open 1 Gold Pack"],
      ["Recall 1 past lives, find 1 namesakes", "Recall 1 past life, find 1 namesake"],
      ["Claim 1 gifts", "Claim 1 gift"],
      ["1 talents of SSR or above", "1 talent of SSR or above"],
      ["Own 11 SR cards", "Own 11 SR cards"],
      ["1 lively cards", "1 lively cards"],
    ];
    for (const [text, expected] of cases) assert.equal(englishPost(text), expected, text);
  });
});

describe("translateWishTemplates", () => {
  const templates = [
    ["{}{}", ["想/盼着", "吃饭/睡觉/看海"]],
    ["{}去{}", ["我/你", "北京/上海"]],
    ["{}", ["一句话"]],
    ["{}走", ["他/她"]],
  ] as const;

  test("pairs alternatives by position, the first list outermost, numbered slots in any order", () => {
    const record = fixtureRecord({}, {});
    translations.set("t1", record);
    const map = new Map([
      ["{}{}", "{1}{0}"],
      ["想/盼着", "たい/ほしい"],
      ["吃饭/睡觉/看海", "食べ/寝/海を見"],
      ["{}去{}", "{} goes to {}"],
      ["我/你", "I/you"],
      ["北京/上海", "Beijing/Shanghai"],
      ["{}", "never read"],
      ["一句话", "a sentence"],
    ]);
    try {
      assert.equal(translateWishTemplates("t1", map, templates), 10);
      assert.deepEqual([...record.words.keys()].slice(0, 6), [
        "想吃饭",
        "想睡觉",
        "想看海",
        "盼着吃饭",
        "盼着睡觉",
        "盼着看海",
      ]);
      assert.equal(record.words.get("盼着看海"), "海を見ほしい");
      assert.equal(record.words.get("你去北京"), "you goes to Beijing");
      assert.equal(record.words.has("一句话"), false, "plain sentences have their own entries");
    } finally {
      translations.delete("t1");
    }
  });

  test("an entry whose lists or slots do not line up is skipped whole", () => {
    const record = fixtureRecord({ 他走: "kept" }, {});
    translations.set("t2", record);
    const cases: [string, [string, string][]][] = [
      [
        "a list one alternative short",
        [
          ["{}{}", "{0}{1}"],
          ["想/盼着", "want"],
          ["吃饭/睡觉/看海", "a/b/c"],
        ],
      ],
      [
        "a slot naming no list",
        [
          ["{}去{}", "{0} {2}"],
          ["我/你", "I/you"],
          ["北京/上海", "B/S"],
        ],
      ],
      ["a missing list", [["{}走", "{} walks"]]],
      [
        "too few plain slots",
        [
          ["{}去{}", "{} goes"],
          ["我/你", "I/you"],
          ["北京/上海", "B/S"],
        ],
      ],
    ];
    try {
      for (const [what, entries] of cases) {
        assert.equal(translateWishTemplates("t2", new Map(entries), templates), 0, what);
      }
      assert.deepEqual([...record.words], [["他走", "kept"]]);
      for (const value of record.words.values()) assert.doesNotMatch(value, /undefined/);
    } finally {
      translations.delete("t2");
    }
  });
});
