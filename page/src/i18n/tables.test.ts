import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { courtRoleTimeline, specialRoleTimeline } from "../../data/figures/authored/cardFacts";
import { giftQuotaAdditions } from "../../data/i18n/giftQuota";
import { languageData, traditional } from "../../data/i18n/index";
import * as keys from "../../data/i18n/keys";
import type { LanguageData } from "../../data/i18n/types";
import { collectKeys } from "../../scripts/i18n-collect";
import { lintLanguage } from "../../scripts/i18n-lint";
import { packCatalogue, regionGroups } from "../draw/catalogue";
import { famousRows, lastCardNumber } from "../figures/lookup";
import { authoredProfileOf } from "../figures/profiles";
import { talentTable } from "../figures/talents";
import { wishTextEnglish } from "../figures/wishes";
import { initModel, languageTableSources } from "../model";
import { cardAtAge } from "../people/card";
import { eraTables } from "../people/data/eras";
import { historicalPerson } from "../people/historical";
import { nationTable, stoneAgeLabel } from "../people/nations";
import { personWithOverrides } from "../people/person";
import { roleTexts } from "../people/roles";
import { toTraditional } from "../people/traditional";
import { wishById } from "../people/wishes";
import { isLanguageReady } from "./languages";
import { textPatterns } from "./patterns";
import { cjkTest, completeWishes, type LanguageRecord, translations } from "./records";
import { buildLanguageTables, extendTranslations, fullLanguageOrder } from "./tables";
import { translate } from "./translate";

before(() => initModel());

describe("the translation resource", () => {
  test("its key lists are the texts the game's tables and views show now", () => {
    const collected = collectKeys();
    const stale = keys.coreKeys.filter((key) => !collected.core.includes(key));
    const missing = collected.core.filter((key) => !keys.coreKeys.includes(key));
    assert.deepEqual(
      { missing, stale },
      { missing: [], stale: [] },
      "the Chinese texts changed: run `npx tsx scripts/i18n-keys.ts` and translate the new keys",
    );
    assert.deepEqual(keys.coreKeys, collected.core, "key order: run `npx tsx scripts/i18n-keys.ts`");
    assert.deepEqual(keys.coreKeys.slice(0, 4), ["Vess", "aryn", "Vessaryn", "从地球历史上的所有人类中抽一个！"]);
  });

  test("every language passes the resource rules", () => {
    for (const [code, data] of Object.entries(languageData)) assert.deepEqual(lintLanguage(code, data), [], code);
  });

  test("the rules catch a short list, a missing value, a CJK character, a stray slot and a broken wish list", () => {
    const en = languageData.en!;
    const lists = { ...keys, wishMapKeys: ["{}去{}", "北京/上海"] };
    const broken: LanguageData = {
      ...en,
      core: ["Vess", "", "Vessaryn 图鉴", ...en.core.slice(3, -1)],
      pats: {
        ...en.pats,
        lv: "Lv $2",
        nothing: "x",
        cards: "$1 {1:one=card|few=cards}",
        opened: "{2:a|b} {1:a|b|c}",
      },
      topOf: "Top {m}",
      wishMap: ["{0} goes to {2}", "Beijing"],
      layers: { ...en.layers, home: ["Home", "Start"] },
      feminine: { 农民: "", 农妇: "Farmer" },
      contexts: { talent: { 导演: "" }, place: { 苏丹: "Sudan" } },
    };
    const problems = lintLanguage("en", broken, lists).join("\n");
    for (const expected of [
      `core: ${keys.coreKeys.length - 1} values for ${keys.coreKeys.length} keys`,
      "no value for aryn",
      "CJK character in the value of Vessaryn",
      "lv uses $2, its pattern captures 1",
      "nothing is no pattern",
      "unknown slot {m}",
      "slot {2} names no list",
      "1 alternatives for 2",
      "home has 2 values for 1",
      "feminine: no value for 农民",
      'cards has no "other" form',
      "opened chooses by group 2, its pattern captures 1",
      "opened mixes or miscounts forms in {1:a|b|c}",
      "feminine: 农妇 is no core key",
      "contexts: no value for 导演",
      "contexts: place is no context",
    ]) {
      assert.ok(problems.includes(expected), expected + "\n" + problems);
    }
  });

  test("Korean is Hangul only: a Chinese character left in any Korean value is caught, Hangul is not", () => {
    const ko = languageData.ko!;
    const broken: LanguageData = {
      ...ko,
      core: [ko.core[0]!, "幸福", ...ko.core.slice(2)],
      pats: { ...ko.pats, pack: "$1 包" },
      topOf: "全 {n}",
      layers: { ...ko.layers, home: ["主页"] },
    };
    const problems = lintLanguage("ko", broken).join("\n");
    for (const expected of ["core value of aryn: Chinese character", "pats pack", "topOf", "layers home"]) {
      assert.ok(problems.includes(expected), expected + "\n" + problems);
    }
    assert.equal(problems.split("\n").length, 4, problems);
    assert.deepEqual(lintLanguage("ko", ko), []);
  });

  test("Traditional corrections replace a wrong converted form of a text the game shows now", () => {
    const core = new Set(keys.coreKeys);
    for (const [simplified, corrected] of traditional.corrections) {
      assert.ok(core.has(simplified), "no longer a text of the game: " + simplified);
      assert.notEqual(corrected, toTraditional(simplified), "the converter already gives " + corrected);
    }
  });

  test("Traditional pairs correct the converter's output of figures' wishes and nothing else", () => {
    for (const [simplified, corrected] of traditional.pairs) {
      assert.ok(wishTextEnglish.has(simplified), "not a figure's wish: " + simplified);
      assert.notEqual(corrected, toTraditional(simplified), "the converter already gives " + corrected);
      assert.equal([...corrected].length, [...simplified].length, corrected);
    }
  });
});

describe("the Traditional fixes of the converter's output", () => {
  test("the character table holds only characters the converter leaves Simplified, each once", () => {
    const pairs = traditional.characters.split(" ");
    assert.ok(
      pairs.every((pair) => pair.length === 2 && pair[0] !== pair[1]),
      "pairs of two different characters",
    );
    assert.equal(new Set(pairs.map((pair) => pair[0])).size, pairs.length, "each character once");
    const covered = pairs.filter((pair) => toTraditional(pair[0]!) !== pair[0]);
    assert.deepEqual(covered, [], "the converter already converts these");
    for (const [converted, corrected] of traditional.phrases) {
      assert.equal(converted.length, corrected.length, converted);
      assert.notEqual(converted, corrected);
    }
  });

  test("characters the converter lacks and phrases it gets wrong read right in Traditional", () => {
    const cases: [string, string][] = [
      ["希望在天黑之前，能找到够厚的兽皮", "希望在天黑之前，能找到夠厚的獸皮"],
      ["想把手上的活练得更熟，做到比谁都细致", "想把手上的活練得更熟，做到比誰都細緻"],
      ["希望这份奏章能被采纳", "希望這份奏章能被採納"],
      ["希望今年不闹饥荒", "希望今年不鬧饑荒"],
      ["想靠自己的力气把标枪投得比谁都远，以后说话有底气", "想靠自己的力氣把標槍投得比誰都遠，以後說話有底氣"],
      ["镰仓时代", "鎌倉時代"],
      ["德奥合并时期", "德奧合併時期"],
      // Kept as the converter gives them: 爹娘, and 里 in a transliterated name.
      ["想和爹娘再一起吃顿饭", "想和爹娘再一起吃頓飯"],
      ["吞武里王朝", "吞武里王朝"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "zh-Hant"), expected, text);
    assert.equal(translate("「希望在天黑之前，能找到够厚的兽皮」", "zh-Hant"), "「希望在天黑之前，能找到夠厚的獸皮」");
  });

  test("no text the game shows keeps a Simplified character of the fix table in Traditional", () => {
    const simplified = new Set(traditional.characters.split(" ").map((pair) => pair[0]!));
    const texts = [
      ...keys.coreKeys,
      ...keys.supplementKeys,
      ...wishById.slice(1).map((wish) => "「" + wish!.text + "」"),
    ];
    const left = texts
      .map((text) => translate(text, "zh-Hant"))
      .filter((text) => [...text].some((c) => simplified.has(c)));
    assert.deepEqual(left, []);
  });
});

describe("the tables after a headless start-up", () => {
  test("hold the records, counts and templates of the load order", () => {
    const en = translations.get("en")!;
    assert.equal(en.ready, true);
    assert.equal(en.wishMap, undefined, "the English wish map is gone once expanded");
    assert.equal(typeof en.post, "function");
    // The resource's keys and every registered wish (expanded from the templates,
    // or a plain sentence of the core or supplement), and nothing else.
    const expectedWords = new Set([
      ...keys.coreKeys,
      ...keys.supplementKeys,
      ...keys.layerKeys.legendPacks,
      ...keys.layerKeys.aboutLabels,
      ...keys.layerKeys.home,
      ...keys.layerKeys.batch,
      ...keys.layerKeys.investor,
      ...keys.layerKeys.languageLoad,
      ...authoredProfileOf(lastCardNumber)![3].map((wish) => wish[1]),
      ...courtRoleTimeline.slice(0, 5).map(([, title]) => title),
      ...wishById.slice(1).map((wish) => wish!.text),
    ]);
    assert.equal(en.words.size, expectedWords.size);
    // Every pattern but the gifts' quota line, which the gifts area adds at its own start-up.
    assert.deepEqual(
      textPatterns.map(([key]) => key).filter((key) => !en.pats.has(key)),
      ["giftQuota"],
    );
    const formatters = [...en.pats].filter(([, template]) => typeof template === "function").map(([key]) => key);
    assert.deepEqual(formatters.sort(), ["attrAria", "bornD", "bornDBC", "bornM", "bornMBC", "topOf"]);
    const hant = translations.get("zh-Hant")!;
    assert.equal(hant.pats.size, 0);
    assert.equal(hant.words.size, 5 + traditional.pairs.length + traditional.corrections.length + 1 + 3 + 1);
    assert.equal(translations.has("zh"), false);
  });

  test("English keeps the occupation reading and the vocabulary's own names", () => {
    const cases: [string, string][] = [
      ["韩国", "South Korea"],
      ["导演", "Director"],
      ["会计", "Accountant"],
      ["关于", "About"],
      ["隐私政策", "Privacy policy"],
      ["主页", "Home"],
      ["基础包连抽", "Open all basic packs"],
      ["已开启 1 包", "Opened 1 pack"],
      ["已开启 1,234 包", "Opened 1,234 packs"],
      // The save transfer's progress lines and import summaries.
      ["正在导出卡片 1,040,384 / 1,000,000,000", "Exporting cards 1,040,384 / 1,000,000,000"],
      ["正在读取卡片 4,096 / 9,000", "Reading cards 4,096 / 9,000"],
      ["正在校验卡片 0 / 1", "Checking cards 0 / 1"],
      ["当前进度：1 张收藏，已开 1 包，等级 1", "Current progress: 1 card, 1 pack opened, level 1"],
      [
        "文件进度：65536 张收藏，已开 66770 包，等级 7",
        "Progress in the file: 65536 cards, 66770 packs opened, level 7",
      ],
      ["已取消导出。", "Export cancelled."],
      ["稀有日本包", "Rare Japan Pack"],

      ["收藏家", "Collector"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "en"), expected, text);
    assert.equal(translate("收藏家", "zh-Hant"), "收藏家");
    assert.equal(translate("基础包连抽", "zh-Hant"), "基礎包連抽");
  });

  test("English counts agree with their nouns, one and many", () => {
    const cases: [source: string, english: string][] = [
      ["已收录 1 张卡 · 1 张已收藏", "1 card · 1 favorite"],
      ["已收录 2 张卡 · 3 张已收藏", "2 cards · 3 favorites"],
      ["收集 1 种职业", "1 different job"],
      ["收集 21 种职业", "21 different jobs"],
      ["收集 1 种不同的天赋", "1 different talent"],
      ["收集 5 种不同的天赋", "5 different talents"],
      ["开过 1 种卡包", "Open 1 kind of pack"],
      ["开过 10 种卡包", "Open 10 kinds of packs"],
      ["连续 1 天开包", "Open packs 1 day in a row"],
      ["连续 7 天开包", "Open packs 7 days in a row"],
    ];
    assert.deepEqual(
      cases.map(([source]) => translate(source, "en")),
      cases.map(([, english]) => english),
    );
  });

  test("every talent, figure title, place and region the model produces reads in English", () => {
    const texts = new Set<string>();
    for (const talent of talentTable) {
      texts.add(talent.name).add(talent.description);
      if (talent.examples) texts.add(talent.examples);
    }
    for (const row of famousRows) {
      const person = historicalPerson(row);
      texts.add(person.historical!.title).add(person.place).add(person.region);
      texts.add("出生于" + person.place);
    }
    const untranslated = [...texts].filter((text) => cjkTest(translate(text, "en")));
    assert.deepEqual(untranslated, []);
  });

  test("every role, nation, era, pack name and region group the tables can give reads in English", () => {
    const texts = new Set<string>(["青少年", "史前时期", stoneAgeLabel(-20000), stoneAgeLabel(-5000)]);
    for (const role of roleTexts()) texts.add(role);
    for (const row of nationTable.values()) {
      texts.add(row.label).add(row.laterLabel ?? row.label);
      for (const [, label] of row.earlierLabels ?? []) if (label !== "") texts.add(label);
    }
    for (const rows of eraTables.values()) for (const [, label] of rows) texts.add(label);
    for (const pack of packCatalogue.values()) texts.add(pack.name);
    for (const group of regionGroups) texts.add(group);
    for (const [, title] of [...courtRoleTimeline, ...specialRoleTimeline]) texts.add(title);
    const untranslated = [...texts].filter((text) => cjkTest(translate(text, "en")));
    assert.deepEqual(untranslated, []);
  });

  test("cards drawn across the card numbers carry English roles, nations, eras and wishes", () => {
    const shown: string[] = [];
    // A fixed spread of card numbers over all of history, each at several ages.
    for (let k = 1; k <= 400; k++) {
      const person = personWithOverrides(Math.floor((k * 249_999_999.7) % 100_000_000_000) + 1);
      for (const age of [0, 100, 200, 400, 800]) {
        const card = cardAtAge(person, age);
        shown.push(card.role, card.nation, card.era);
        if (card.wish) shown.push("「" + card.wish + "」");
      }
    }
    const untranslated = shown.filter((text) => text !== "" && cjkTest(translate(text, "en")));
    assert.deepEqual([...new Set(untranslated)], []);
  });

  test("every registered wish reads in English, quoted as the card shows it", () => {
    const untranslated = wishById
      .slice(1)
      .map((wish) => wish!.text)
      .filter((text) => cjkTest(translate("「" + text + "」", "en")));
    assert.deepEqual(untranslated, []);
    // The expansion pairs the alternatives by position, the first list outermost.
    assert.equal(
      translate("「" + wishById[1]!.text + "」", "en"),
      "“I hope I’m over this cough soon so I can sit in the sun by the door”",
    );
    assert.equal(translate("想和爹娘再一起吃顿饭", "en"), "I want to share a meal with Mother and Father once more");
  });

  test("every figure's wish reads in English and in Traditional Chinese", () => {
    for (const [chinese, english] of wishTextEnglish) {
      const quoted = "「" + chinese + "」";
      assert.equal(translate(quoted, "en"), "“" + english + "”");
      const hant = translate(quoted, "zh-Hant");
      assert.equal(toTraditional(hant), hant, "Simplified characters left in " + hant);
    }
  });

  test("the court layer sets the wish and adds only the titles a language lacks", () => {
    try {
      buildLanguageTables({
        courtWish: "希望陛下早日康复",
        courtTitles: ["才人", "太后", "昭仪", "皇后", "皇太后", "太皇太后"],
      });
      const en = translations.get("en")!;
      assert.equal(en.words.get("希望陛下早日康复"), languageData.en!.layers.court![0]);
      assert.equal(en.words.get("才人"), "Palace Consort");
      assert.equal(en.words.get("太后"), "Empress Dowager", "the vocabulary's entry stays");
      assert.equal(en.words.has("太皇太后"), false, "the sixth title is not part of the layer");
    } finally {
      buildLanguageTables(languageTableSources());
    }
    assert.equal(translations.get("en")!.words.get("才人"), "Palace Consort");
  });
});

/**
 * A record as plain data: its words and templates in their order, each
 * formatter by what it writes for a few sample calls.
 */
function recordSnapshot(record: LanguageRecord): unknown {
  const samples: (string | undefined)[][] = [
    ["1234567"],
    ["力量", "88", "SR", "99.50"],
    ["力量", "88", undefined, "7.25"],
    ["1990", "3", "5"],
    ["44", "12"],
  ];
  return {
    ready: record.ready,
    words: [...record.words],
    pats: [...record.pats].map(([key, template]) =>
      typeof template === "string" ? [key, template] : [key, samples.map((args) => template(...args))],
    ),
    post: record.post?.("1 cards, 1 people"),
    polish: record.polish?.("头发"),
    wishMap: record.wishMap,
    feminine: record.feminine && [...record.feminine],
    contexts: record.contexts && [...record.contexts].map(([context, words]) => [context, [...words]]),
  };
}

describe("languages built at first use", () => {
  const fullCodes = fullLanguageOrder.filter((code) => code in languageData);

  test("after a headless start-up only English is built; the others are ready", () => {
    buildLanguageTables(languageTableSources());
    assert.deepEqual(
      [...translations.keys()].filter((code) => !translations.isDeferred(code)),
      ["en"],
    );
    assert.equal(isLanguageReady("zh-Hant"), true);
    for (const code of fullCodes) assert.equal(isLanguageReady(code), true, code);
    assert.equal(
      fullCodes.filter((code) => translations.isDeferred(code)).length,
      fullCodes.length - 1,
      "asking whether a language is ready builds nothing",
    );
    assert.equal(translate("图鉴", "es"), languageData.es!.core[keys.coreKeys.indexOf("图鉴")]);
    assert.equal(translations.isDeferred("es"), false, "a lookup builds the language");
  });

  test("a language built at first use is the same, word for word and in order, as one built with all the others", () => {
    buildLanguageTables(languageTableSources(), { eager: true });
    extendTranslations(giftQuotaAdditions());
    const eager = new Map([...translations].map(([code, record]) => [code, recordSnapshot(record)]));

    buildLanguageTables(languageTableSources());
    // Additions made while a language waits are applied after its build.
    extendTranslations(giftQuotaAdditions());
    assert.deepEqual([...translations.keys()], [...eager.keys()], "every language keeps its place in the order");
    // Read in reverse order: no language's build may depend on another's.
    for (const code of [...fullCodes].reverse()) {
      assert.deepEqual(recordSnapshot(translations.get(code)!), eager.get(code), code);
    }
    for (const [code, record] of translations) assert.deepEqual(recordSnapshot(record), eager.get(code), code);
  });

  test("wish sentences left to their first lookup: the same tables, and the same texts whichever lookup comes first", () => {
    const sorted = (record: LanguageRecord) => {
      const snapshot = recordSnapshot(record) as { words: [string, string][] };
      return { ...snapshot, words: snapshot.words.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)) };
    };
    buildLanguageTables(languageTableSources(), { eager: true });
    extendTranslations(giftQuotaAdditions());
    const eager = new Map([...translations].map(([code, record]) => [code, sorted(record)]));
    const samples = [
      "图鉴",
      "12张",
      "「" + wishById[1]!.text + "」",
      wishById[1]!.text,
      wishById[wishById.length - 1]!.text,
      "出生于" + wishById[2]!.text,
    ];
    const eagerTexts = new Map(fullCodes.map((code) => [code, samples.map((text) => translate(text, code))]));

    const lazy = () => {
      buildLanguageTables(languageTableSources(), { wishesAtFirstUse: true });
      extendTranslations(giftQuotaAdditions());
    };
    lazy();
    for (const code of fullCodes) {
      const record = translations.get(code)!;
      const before = new Set(record.words.keys());
      assert.equal(completeWishes(record), true, code);
      assert.equal(completeWishes(record), false, "expanded once");
      // The lookup expands the sentences only after every other way has missed: none may be found another way.
      for (const sentence of record.words.keys()) {
        if (before.has(sentence)) continue;
        const pattern = textPatterns.find(([, expression]) => expression.test(sentence));
        assert.equal(pattern, undefined, `${code}: the wish sentence ${sentence} reads as a pattern`);
        assert.ok(!sentence.includes(" · "), `${code}: the wish sentence ${sentence} reads as a card's line`);
      }
      assert.deepEqual(sorted(record), eager.get(code), code);
    }

    // Lookups on fresh tables, each in its own order: a text found otherwise leaves the sentences waiting.
    for (const order of [samples, [...samples].reverse()]) {
      lazy();
      for (const code of fullCodes) {
        const texts = order.map((text) => translate(text, code));
        if (order === samples) assert.deepEqual(texts, eagerTexts.get(code), code);
        else assert.deepEqual(texts.reverse(), eagerTexts.get(code), code);
      }
    }
    lazy();
    assert.equal(translate("图鉴", "en"), "Collection");
    assert.equal(translate("12张", "en"), "12 cards");
    assert.notEqual(translations.get("en")!.pendingWishes, undefined, "the home screen's texts expand no wish");
    translate(wishById[1]!.text, "en");
    assert.equal(translations.get("en")!.pendingWishes, undefined);
    buildLanguageTables(languageTableSources());
  });

  test("walking the records builds every language; a build that throws leaves the language waiting", () => {
    buildLanguageTables(languageTableSources());
    let fail = true;
    translations.defer("xx", true, () => {
      if (fail) throw new Error("broken data");
      return { ready: true, words: new Map([["图鉴", "x"]]), pats: new Map() };
    });
    assert.throws(() => translations.get("xx"), /broken data/);
    assert.equal(translations.isDeferred("xx"), true);
    fail = false;
    assert.equal(translations.get("xx")!.words.get("图鉴"), "x");
    translations.delete("xx");
    assert.equal(translations.has("xx"), false);

    buildLanguageTables(languageTableSources());
    assert.equal([...translations.values()].length, 2 + fullCodes.length - 1);
    assert.equal(
      fullCodes.some((code) => translations.isDeferred(code)),
      false,
    );
  });
});
