import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { languageData } from "../../data/i18n/index";
import { coreBlocks, coreKeys, wishMapKeys } from "../../data/i18n/keys";
import { initModel } from "../model";
import { templateExpansions } from "../people/data/wishTemplates";
import { translate } from "./translate";

before(() => initModel());

const ru = languageData.ru!;

describe("Russian counts", () => {
  test("every count takes the form its number needs: 1 and 21 and 101, 2 to 4 and 22, 5 to 20 and 25", () => {
    const cases: [string, string][] = [
      ["1张", "1 карта"],
      ["2张", "2 карты"],
      ["5张", "5 карт"],
      ["11张", "11 карт"],
      ["21张", "21 карта"],
      ["22张", "22 карты"],
      ["25张", "25 карт"],
      ["101张", "101 карта"],
      ["1,000张", "1\u00a0000 карт"],
      // The verb agrees with the count too.
      ["已开启 1 包", "Открыт 1 набор"],
      ["已开启 21 包", "Открыт 21 набор"],
      ["已开启 3 包", "Открыто 3 набора"],
      ["已开启 0 包", "Открыто 0 наборов"],
      ["已开启 12,345 包", "Открыто 12\u00a0345 наборов"],
      ["21岁", "21 год"],
      ["22岁3个月", "22 года 3 мес."],
      ["11岁", "11 лет"],
      // Counted people in a goal stand in the accusative.
      ["找到 1 个同名的人", "Найти 1 тёзку"],
      ["找到 2 个同名的人", "Найти 2 тёзок"],
      ["收集 101 位活过 80 岁的人", "Собрать 101 человека, прожившего больше 80 лет"],
      ["收集 5 位活过 80 岁的人", "Собрать 5 человек, проживших больше 80 лет"],
      ["连续 1 包都开出 R 以上", "Получать R и выше в 1 наборе подряд"],
      ["连续 25 包都开出 R 以上", "Получать R и выше в 25 наборах подряд"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "ru"), expected, text);
  });

  test("every choice names one, few, many and other, so a fraction (1.5, other) has its form too", () => {
    assert.equal(new Intl.PluralRules("ru").select(1.5), "other");
    const choices = Object.values(ru.pats).flatMap((template) => [...template.matchAll(/\{\d:([^}]*)\}/g)]);
    assert.ok(choices.length > 40);
    for (const [choice, body] of choices) {
      const named = new Set(body!.split("|").map((form) => form.slice(0, form.indexOf("="))));
      // A count in the genitive or the prepositional ("из 5 регионов", "в 1 наборе") has one form for few, many and other.
      if (!named.has("few")) assert.deepEqual([...named], ["one", "other"], choice);
      else assert.deepEqual([...named], ["one", "few", "many", "other"], choice);
    }
  });
});

describe("Russian dates and years", () => {
  test("years before the common era read «до н. э.», also where a sentence ends after one", () => {
    const cases: [string, string][] = [
      ["公元前3000年", "3000 г. до н. э."],
      ["公元前3000年出生", "Год рождения: 3000 г. до н. э."],
      ["公元前12年3月5日出生", "Дата рождения: 5 марта 12 г. до н. э."],
      ["公元1998年12月出生", "Дата рождения: один из дней декабря 1998 г."],
      ["某某要到 -3000 年前后才出现。", "某某 появляется лишь около 3000 г. до н. э."],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "ru"), expected, text);
  });
});

describe("Russian card lines", () => {
  test("a woman's role takes its feminine form where Russian has one, the masculine where Russian uses it for women", () => {
    const cases: [string, string][] = [
      ["女 · 农民", "Женщина · Крестьянка"],
      ["男 · 农民", "Мужчина · Крестьянин"],
      ["女 · 教师", "Женщина · Учительница"],
      ["女 · 医生", "Женщина · Врач"],
      ["女 · 羊倌", "Женщина · Овчар"],
      ["女 · 苏丹", "Женщина · Султан"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "ru"), expected, text);
    for (const [key, form] of Object.entries(ru.feminine ?? {})) {
      assert.ok(coreKeys.includes(key), key);
      assert.notEqual(form, ru.core[coreKeys.indexOf(key)], key);
    }
  });
});

describe("Russian wishes", () => {
  // A wish does not know its speaker's sex: first-person past tense and the words that agree with
  // the speaker (сам/сама, рад/рада, готов/готова) would make it a man's or a woman's wish.
  const speakerAgreement =
    /(?<!\p{L})(?:я|мной)\s+(?:\p{L}+л|\p{L}+ла|был|была)(?!\p{L})|(?<!\p{L})(?:сам|сама|рад|рада|готов|готова)(?!\p{L})/iu;
  const ordinary = (): string[] => {
    // The core's own wish sentences close its key list.
    const out = coreKeys.slice(coreKeys.length - coreBlocks.wishes).map((key) => translate(key, "ru"));
    for (const [template, fillers] of templateExpansions.map(([, , t, f]) => [t, f] as const)) {
      const lists = fillers.map((list) => list);
      let sentences = [template];
      for (const list of lists) {
        const next: string[] = [];
        for (const sentence of sentences) for (const item of list) next.push(sentence.replace("{}", item));
        sentences = next;
      }
      for (const sentence of sentences) out.push(translate(sentence, "ru"));
    }
    return out;
  };

  test("every ordinary wish and expansion of the wish templates is written, and none agrees with the speaker's sex", () => {
    const wishes = ordinary();
    assert.ok(wishes.length > 3000);
    assert.deepEqual(
      wishes.filter((wish) => /[{}\u4e00-\u9fff]/u.test(wish)),
      [],
    );
    assert.deepEqual(
      wishes.filter((wish) => speakerAgreement.test(wish)),
      [],
    );
  });

  test("slots take one case each: a sample of expansions reads as written", () => {
    const cases: [string, string][] = [
      ["希望身上的腿伤早点过去，能去河边看看", "Пусть поскорее пройдёт рана на ноге, и можно будет сходить к реке"],
      ["想和爷爷奶奶再一起看一次日出", "Хочу ещё раз встретить рассвет с дедушкой и бабушкой"],
      [
        "想留一点干肉，好让出远门的爹也能吃饱",
        "Хочу отложить немного вяленого мяса, чтобы и отцу, который далеко, было чем наесться",
      ],
      ["想回河边的老屋，看看那棵老树", "Хочу вернуться в старый дом у реки и взглянуть на то старое дерево"],
      [
        "想回爷爷奶奶住过的地方，看看那棵老树",
        "Хочу вернуться туда, где жили дедушка с бабушкой, и взглянуть на то старое дерево",
      ],
      ["但愿能吃上一只烤鸡", "Вот бы съесть жареную курицу"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "ru"), expected, text);
    assert.equal(wishMapKeys.length, ru.wishMap.length);
  });
});
