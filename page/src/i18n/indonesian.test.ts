import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { languageData } from "../../data/i18n/index";
import * as keys from "../../data/i18n/keys";
import { initModel } from "../model";
import { templateExpansions } from "../people/data/wishTemplates";
import { translate } from "./translate";

before(() => initModel());

describe("Indonesian", () => {
  test("counts keep the noun, numbers group the Indonesian way, BC years and dates, the card line", () => {
    const cases: [string, string][] = [
      // No plural after a number, 0 included.
      ["1张", "1 kartu"],
      ["3张", "3 kartu"],
      ["12,345张", "12.345 kartu"],
      ["已开启 0 包", "0 paket dibuka"],
      ["已收录 1 张卡 · 2 张已收藏", "1 kartu · 2 favorit"],
      ["连续 1 天开包", "Buka paket 1 hari berturut-turut"],
      ["拥有 3 张体质达到 R 的卡", "Miliki 3 kartu dengan Fisik mencapai tingkat R"],
      // Ages and spans: whole words alone, short ones where years and months share a line.
      ["33岁4个月", "33 thn 4 bln"],
      ["1岁", "1 tahun"],
      ["21岁", "21 tahun"],
      ["11个月", "11 bulan"],
      ["岁2个月", " thn 2 bln"],
      ["年5个月", " thn 5 bln"],
      ["全人类排名前10,000分之一", "1 dari setiap 10.000 manusia"],
      ["第 12 名 / 1,000 人", "Peringkat 12 dari 1.000"],
      [
        "智力，88 分，SR级，超越了 99.5% 的人类，查看排名",
        "Kecerdasan, 88 poin, tingkat SR, mengungguli 99,5% umat manusia, lihat peringkat",
      ],
      ["超越了 99.50% 的人类。", "Mengungguli 99,50% umat manusia."],
      // Years before Christ read "SM"; birth dates name the month.
      ["公元前3000年出生", "Lahir tahun 3000 SM"],
      ["公元前12年3月5日出生", "Lahir 5 Maret 12 SM"],
      ["公元1998年12月出生", "Lahir Desember 1998"],
      ["编程要到 -3000 年前后才出现。", "Pemrograman baru muncul sekitar tahun 3000 SM."],
      ["收集 5 个公元前 5000 年以前出生的人", "Kumpulkan 5 orang yang lahir sebelum 5000 SM"],
      // Places stand alone after "Asal", so the card line says "Lahir" once; pack names.
      ["出生于黄河流域", "Asal Lembah Sungai Kuning"],
      ["稀有日本包", "Paket Langka Jepang"],
      // A woman's card: the feminine only where Indonesian has one.
      ["公元1900年 · 女 · 农民", "1900 · Perempuan · Petani"],
      ["女 · 记者", "Perempuan · Wartawati"],
      ["男 · 记者", "Laki-laki · Wartawan"],
      ["公元690年 · 女 · 皇帝", "690 · Perempuan · Maharani"],
      // 苏丹 is the Sudan on a birthplace and a sultan (a sultanah) in the role's place.
      ["出生于苏丹", "Asal Sudan"],
      ["公元1500年 · 男 · 苏丹", "1500 · Laki-laki · Sultan"],
      ["公元1500年 · 女 · 苏丹", "1500 · Perempuan · Sultanah"],
      // Wishes in the player's quotes.
      ["「想回家」", "“Aku ingin pulang”"],
      ["想和爹娘再一起吃顿饭", "Aku ingin makan semeja bersama ayah dan ibu sekali lagi"],
    ];
    for (const [text, expected] of cases) assert.equal(translate(text, "id"), expected, text);
    // A card writes the unit after its number in its own element ("<strong>5</strong>岁"): the same word at every count.
    for (const count of ["1", "2", "5", "11", "21"]) {
      assert.equal(translate("岁", "id", undefined, count), " tahun", count);
      assert.equal(translate("年", "id", undefined, count), " tahun", count);
      assert.equal(translate("个月", "id", undefined, count), " bulan", count);
    }
    assert.equal(translate("导演", "id", "talent"), "Penyutradaraan");
    assert.equal(translate("会计", "id", "talent"), "Akuntansi");
  });

  test("the phrase lists after the opening list are bare verb phrases that read after every opening", () => {
    // "{}{}" joins an opening ("Aku ingin", "Semoga aku bisa", "Andai saja aku bisa" …) with a
    // phrase: a phrase that brings its own modal or negation doubles it ("bisa bisa", "bisa tidak").
    const id = languageData.id!;
    const opening = keys.wishMapKeys.indexOf("{}{}");
    assert.ok(opening >= 0);
    const openings = id.wishMap[opening + 1]!.split("/");
    assert.ok(openings.some((text) => text.endsWith(" bisa")));
    const lists = id.wishMap.slice(opening + 2, opening + 19);
    assert.equal(lists.length, 17);
    for (const list of lists) {
      for (const phrase of list.split("/")) {
        assert.doesNotMatch(phrase, /^(bisa|dapat|sanggup|mampu|boleh|tidak|tak|jangan)\b/, phrase);
        assert.doesNotMatch(phrase, /^[A-Z]/, phrase);
      }
    }
  });

  test("no wish says a rest or a sleep the way Indonesian speaks of dying, and none says a word twice in a row", () => {
    // "tidur panjang", "istirahat (yang) panjang" and "beristirahat dengan tenang" are said of the dead:
    // an old person's wish to sleep well or rest must not read as a wish to die.
    const wishes = keys.coreKeys
      .slice(keys.coreKeys.length - keys.coreBlocks.wishes)
      .map((key) => translate(key, "id"));
    for (const key of keys.famousWishKeys) wishes.push(translate(key, "id"));
    for (const [, , template, fillers] of templateExpansions) {
      let sentences = [template];
      for (const list of fillers)
        sentences = sentences.flatMap((sentence) => list.map((item) => sentence.replace("{}", item)));
      for (const sentence of sentences) wishes.push(translate(sentence, "id"));
    }
    assert.ok(wishes.length > 4000);
    const death = /tidur panjang|istirahat (yang )?panjang|beristirahat dengan tenang/i;
    assert.deepEqual(
      wishes.filter((wish) => death.test(wish)),
      [],
    );
    assert.deepEqual(
      wishes.filter((wish) => /\b(\p{L}{3,}) \1\b/iu.test(wish)),
      [],
    );
  });
});
