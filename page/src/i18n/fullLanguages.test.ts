import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { courtRoleTimeline, specialRoleTimeline } from "../../data/figures/authored/cardFacts";
import { languageData } from "../../data/i18n/index";
import { simplifiedOnlyIn } from "../../test-support/simplifiedOnly";
import { packCatalogue, regionGroups } from "../draw/catalogue";
import { famousRows, lastCardNumber } from "../figures/lookup";
import { authoredProfileOf } from "../figures/profiles";
import { talentTable } from "../figures/talents";
import { wishTextEnglish } from "../figures/wishes";
import { initModel } from "../model";
import { cardAtAge } from "../people/card";
import { eraTables } from "../people/data/eras";
import { historicalPerson } from "../people/historical";
import { nationTable, stoneAgeLabel } from "../people/nations";
import { personWithOverrides } from "../people/person";
import { roleTexts } from "../people/roles";
import { courtWish, wishById } from "../people/wishes";
import { textPatterns } from "./patterns";
import { cjkTest, type LanguageRecord, translations } from "./records";
import { lookupTranslation, translate } from "./translate";

// Each full language must read on its own: these checks run with the English
// record set aside, so a text that only the English fallback covers fails.
const languages = Object.keys(languageData).filter((code) => code !== "en");
let english: LanguageRecord;

before(() => {
  initModel();
  english = translations.get("en")!;
  translations.delete("en");
});

after(() => translations.set("en", english));

/** Languages written with ideographs: a translated text may hold them, so a leftover is found otherwise. */
const ideographic = new Set(["ja"]);

/**
 * The texts of `texts` that still show Chinese in `code` without the English
 * fallback; in a language written with ideographs, the texts its table has no
 * translation for and those shown with a character only Simplified Chinese writes.
 */
const untranslated = (texts: Iterable<string>, code: string) =>
  [...new Set(texts)].filter((text) => {
    if (text === "") return false;
    if (!ideographic.has(code)) return cjkTest(translate(text, code));
    return lookupTranslation(code, text) === null || simplifiedOnlyIn(translate(text, code)).length > 0;
  });

function modelTexts(): Set<string> {
  const texts = new Set<string>(["青少年", "史前时期", stoneAgeLabel(-20000), stoneAgeLabel(-5000)]);
  for (const talent of talentTable) {
    texts.add(talent.name).add(talent.description);
    if (talent.examples) texts.add(talent.examples);
  }
  for (const row of famousRows) {
    const person = historicalPerson(row);
    texts
      .add(person.historical!.title)
      .add(person.place)
      .add(person.region)
      .add("出生于" + person.place);
  }
  for (const role of roleTexts()) texts.add(role);
  for (const row of nationTable.values()) {
    texts.add(row.label).add(row.laterLabel ?? row.label);
    for (const [, label] of row.earlierLabels ?? []) if (label !== "") texts.add(label);
  }
  for (const rows of eraTables.values()) for (const [, label] of rows) texts.add(label);
  for (const pack of packCatalogue.values()) texts.add(pack.name);
  for (const group of regionGroups) texts.add(group);
  for (const [, title] of [...courtRoleTimeline, ...specialRoleTimeline]) texts.add(title);
  return texts;
}

describe("every full language on its own", () => {
  for (const code of languages) {
    test(`${code}: every template, and every talent, title, place, role, nation, era and pack name`, () => {
      const record = translations.get(code)!;
      assert.deepEqual(
        textPatterns.map(([key]) => key).filter((key) => !record.pats.has(key)),
        ["giftQuota"],
        "every pattern but the gifts' quota line, which the gifts area adds",
      );
      assert.deepEqual(untranslated(modelTexts(), code), []);
    });

    test(`${code}: every registered wish, figure's wish, court and investor line, quoted as cards show them`, () => {
      const wishes = [
        ...wishById.slice(1).map((wish) => wish!.text),
        ...wishTextEnglish.keys(),
        courtWish!.text,
        ...(authoredProfileOf(lastCardNumber)?.[3] ?? []).map((wish) => wish[1]),
      ];
      assert.deepEqual(
        untranslated(
          wishes.map((text) => "「" + text + "」"),
          code,
        ),
        [],
      );
      const quote = translations.get(code)!.pats.get("quote") as string;
      const [open, close] = quote.split("$1");
      for (const text of wishes.slice(0, 50)) {
        const shown = translate("「" + text + "」", code);
        assert.ok(shown.startsWith(open!) && shown.endsWith(close!), shown);
      }
    });

    test(`${code}: cards drawn across the card numbers show no Chinese`, () => {
      const shown: string[] = [];
      for (let k = 1; k <= 300; k++) {
        const person = personWithOverrides(Math.floor((k * 333_333_333.7) % 100_000_000_000) + 1);
        for (const age of [0, 150, 400, 900]) {
          const card = cardAtAge(person, age);
          shown.push(card.role, card.nation, card.era, "出生于" + (card.nation || card.place));
          if (card.wish) shown.push("「" + card.wish + "」");
        }
      }
      assert.deepEqual(untranslated(shown, code), []);
    });
  }
});

describe("Spanish", () => {
  test("counts agree in number, numbers group and decimals read the Spanish way, dates name the month", () => {
    const cases: [string, string][] = [
      ["1张", "1 carta"],
      ["3张", "3 cartas"],
      ["12,345张", "12.345 cartas"],
      ["1,234张", "1234 cartas"],
      ["已开启 1 包", "1 sobre abierto"],
      ["已收录 1 张卡 · 0 张已收藏", "1 carta · 0 favoritas"],
      ["连续 1 天开包", "Abre sobres 1 día seguido"],
      ["连续 7 天开包", "Abre sobres 7 días seguidos"],
      ["拥有 1 张 SSR", "Consigue 1 carta SSR"],
      ["拥有 3 张体质达到 R 的卡", "Consigue 3 cartas con Físico de rango R"],
      ["1岁", "1 año"],
      ["1个月", "1 mes"],
      ["全人类排名前10,000分之一", "1 de cada 10.000 en toda la humanidad"],
      ["公元前12年3月5日出生", "Nació el 5 de marzo del año 12 a. C."],
      ["公元1,998年12月出生", "Nació en diciembre de 1998"],
      ["出生于黄河流域", "Nació en la cuenca del río Amarillo"],
      ["稀有日本包", "Sobre raro de Japón"],
      [
        "智力，88 分，SR级，超越了 99.5% 的人类，查看排名",
        "Inteligencia, 88 pts, rango SR, por encima del 99,5 % de la humanidad, ver clasificación",
      ],
      ["想和爹娘再一起吃顿饭", "Quiero compartir una comida con mis padres una vez más"],
      ["收藏家", "Coleccionista"],
      ["关于", "Acerca de"],
      ["超越了 99.50% 的人类。", "Por encima del 99,50 % de la humanidad."],
      ["超越了 7% 的人类。", "Por encima del 7 % de la humanidad."],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "es"), expected, text);
  });
});

describe("Portuguese", () => {
  test("counts agree, numbers group the Brazilian way, BC years, and no slot leaves a bare preposition before an article", () => {
    const cases: [string, string][] = [
      ["1张", "1 carta"],
      ["3张", "3 cartas"],
      ["1,234张", "1.234 cartas"],
      ["已开启 0 包", "0 pacotes abertos"],
      ["已开启 1 包", "1 pacote aberto"],
      ["已收录 0 张卡 · 0 张已收藏", "0 cartas · 0 favoritas"],
      ["已收录 1 张卡 · 2 张已收藏", "1 carta · 2 favoritas"],
      ["0个月", "0 meses"],
      ["连续 1 天开包", "Abra pacotes 1 dia seguido"],
      ["连续 7 天开包", "Abra pacotes 7 dias seguidos"],
      ["拥有 3 张体质达到 R 的卡", "Tenha 3 cartas com Físico de classe R"],
      ["1个月", "1 mês"],
      ["全人类排名前10,000分之一", "1 em cada 10.000 em toda a humanidade"],
      ["公元前3000年出生", "Nasceu em 3000 a.C."],
      ["公元前12年3月5日出生", "Nasceu em 5 de março de 12 a.C."],
      ["公元1998年12月出生", "Nasceu em dezembro de 1998"],
      ["出生于日本", "Japão"],
      ["出生于黄河流域", "Bacia do Rio Amarelo"],
      ["稀有日本包", "Pacote raro do Japão"],
      ["稀有印度包", "Pacote raro da Índia"],
      ["菲律宾包", "Pacote das Filipinas"],
      ["第 12 名 / 1,000 人", "Posição 12 de 1.000"],
      [
        "智力，88 分，SR级，超越了 99.5% 的人类，查看排名",
        "Inteligência, 88 pts, classe SR, acima de 99,5% da humanidade, ver ranking",
      ],
      ["想回小时候住的村子，看看那棵老树", "Quero voltar à aldeia onde cresci e ver a velha árvore"],
      ["想去海边，开开眼界", "Quero ir ao litoral, para ampliar os horizontes"],
      ["「想回家」", "“Quero voltar para casa”"],
      ["某某要到 -3000 年前后才出现。", "某某: só aparece por volta do ano 3000 a.C."],
      // A woman's card: the feminine role, except where it would read as another word (a wallet).
      ["公元1900年 · 女 · 农民", "1900 · Feminino · Camponesa"],
      ["公元1900年 · 男 · 农民", "1900 · Masculino · Camponês"],
      ["女 · 邮差", "Feminino · Carteiro"],
      // A woman in history: her title takes the same place.
      ["公元1867年 · 女 · 物理学家", "1867 · Feminino · Física"],
      // 苏丹 is the Sudan on a birthplace and a sultan in the role's place.
      ["出生于苏丹", "Sudão"],
      ["公元1500年 · 男 · 苏丹", "1500 · Masculino · Sultão"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "pt"), expected, text);
  });

  test("the first of a month is written as each language writes it", () => {
    const cases: [string, string, string][] = [
      ["fr", "公元1800年3月1日出生", "Naissance : 1er mars 1800"],
      ["fr", "公元1800年3月11日出生", "Naissance : 11 mars 1800"],
      ["pt", "公元1800年3月1日出生", "Nasceu em 1º de março de 1800"],
      ["it", "公元1800年3月1日出生", "Nascita: 1º marzo 1800"],
      ["es", "公元1800年3月1日出生", "Nació el 1 de marzo de 1800"],
      ["de", "公元1800年3月1日出生", "Geboren am 1. März 1800"],
    ];
    for (const [language, text, expected] of cases)
      assert.equal(translate(text, language).replace(/\s/g, " "), expected, `${language} ${text}`);
  });
});
