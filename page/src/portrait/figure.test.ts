import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { FamousColumn } from "../figures/numbers";
import { seededRandom } from "../lib/random";
import { lastCardNumber, type PortraitCard, specialFamousNumber } from "./card";
import { artCulture, designFigure, figureSalt, headStyles } from "./figure";

function card(fields: Partial<PortraitCard>): PortraitCard {
  return {
    id: 5,
    age: 360,
    female: false,
    region: "欧洲",
    profile: "north",
    year: 1200,
    role: "农民",
    name: "某人",
    ...fields,
  };
}

const history = (fields: Partial<NonNullable<PortraitCard["historical"]>>) => ({
  country: "",
  categoryIndex: 6,
  occupation: "",
  qid: "Q1",
  ...fields,
});

function counted(c: PortraitCard) {
  const source = seededRandom(c.id, figureSalt);
  let draws = 0;
  const design = designFigure(c, () => {
    draws++;
    return source();
  });
  return { design, draws };
}

const mirrored = (style: string) => headStyles[style]!.map((half) => half + [...half].reverse().join(""));

describe("art culture", () => {
  test("the first rule that applies decides", () => {
    const cases: [Partial<PortraitCard>, string][] = [
      [{ id: specialFamousNumber, year: 1912, profile: "north" }, "republic"],
      [{ id: specialFamousNumber, year: 1911, profile: "chinaModern" }, "qing"],
      [{ year: 1945, role: "程序员" }, "modern"],
      [{ year: 1990, role: "渔民", profile: "early" }, "modernRural"],
      [{ year: 2000, role: "采集者" }, "modernRural"],
      [{ year: -9000, profile: "india" }, "stone"],
      [{ profile: "early", year: 1000 }, "stone"],
      [{ profile: "japan", historical: history({ country: "KP" }) }, "korea"],
      [{ profile: "korea" }, "korea"],
      [{ profile: "thai" }, "seasia"],
      [{ profile: "southasiaMuslim" }, "india"],
      [{ profile: "turkish", year: 1450 }, "ottoman"],
      [{ profile: "turkish", year: 1923 }, "arab"],
      [{ profile: "north", historical: history({ country: "JP" }), year: 1890 }, "interwar"],
      [{ profile: "japan", year: 1889 }, "japan"],
      [{ profile: "chinaEarly", year: 1644 }, "china"],
      [{ profile: "chinaImperial", year: 1645 }, "qing"],
      [{ profile: "chinaImperial", year: 1912 }, "republic"],
      [{ profile: "tamil" }, "india"],
      [{ profile: "indoModern" }, "seasia"],
      [{ profile: "westAncient" }, "mesopotamia"],
      [{ profile: "iran" }, "persia"],
      [{ profile: "west", year: 1600 }, "ottoman"],
      [{ profile: "west", year: 700 }, "arab"],
      [{ profile: "swahili" }, "swahili"],
      [{ profile: "africa", region: "东非" }, "eastafrica"],
      [{ profile: "africa", region: "西非" }, "westafrica"],
      [{ profile: "egypt" }, "egypt"],
      [{ profile: "nileLate", year: 399 }, "classical"],
      [{ profile: "nileLate", year: 400 }, "arab"],
      [{ profile: "mediterranean", year: 499 }, "classical"],
      [{ profile: "mediterranean", year: 500 }, "medieval"],
      [{ profile: "americaEarly" }, "mesoamerica"],
      [{ profile: "andes" }, "andes"],
      [{ profile: "ocean" }, "oceania"],
      [{ profile: "north", year: 1499 }, "medieval"],
      [{ profile: "spanish", year: 1500 }, "renaissance"],
      [{ profile: "north", year: 1690 }, "georgian"],
      [{ profile: "north", year: 1800 }, "victorian"],
      [{ profile: "north", year: 1914 }, "interwar"],
    ];
    for (const [fields, expected] of cases) assert.equal(artCulture(card(fields)), expected, JSON.stringify(fields));
  });
});

describe("figure design", () => {
  test("the same card always looks the same, and rows are 10 pixels wide", () => {
    const c = card({ id: 987654321, age: 400 });
    assert.deepEqual(designFigure(c), designFigure(c));
    for (const row of designFigure(c).full) assert.equal(row.length, 10);
  });

  test("a baby is a bald ten-row figure without hat or item, its head skin-coloured", () => {
    for (const culture of [
      { profile: "chinaImperial", year: 1100 },
      { profile: "north", year: 1870 },
    ]) {
      for (let id = 1; id <= 30; id++) {
        const { design, draws } = counted(card({ id, age: 10, ...culture }));
        assert.equal(design.full.length, 10);
        assert.equal(design.headRows, 8);
        assert.deepEqual(design.full.slice(0, 8), mirrored("bald").slice(1));
        assert.deepEqual([design.hat, design.item, design.beard, design.baby], [null, null, false, true]);
        assert.equal(design.pal.h, design.pal.s);
        assert.ok(draws >= 10);
      }
    }
  });

  test("children lose buns and topknots, keep only farm hats, carry nothing", () => {
    let buns = 0;
    let topknots = 0;
    for (let id = 1; id <= 400; id++) {
      const girl = card({ id, female: true, profile: "chinaImperial", year: 1100, role: "农民" });
      const boy = card({ id, female: false, profile: "chinaImperial", year: 1100, role: "农民" });
      const adultGirl = designFigure(girl);
      const adultBoy = designFigure(boy);
      const childGirl = designFigure({ ...girl, age: 96 });
      const childBoy = designFigure({ ...boy, age: 96 });
      assert.equal(childGirl.full.length, 12);
      assert.equal(childGirl.item, null);
      if (adultGirl.full[0] === mirrored("bun")[0]) {
        buns++;
        assert.deepEqual(childGirl.full.slice(0, 9), mirrored("tails"));
      }
      assert.equal(adultBoy.full[0], mirrored("topknot")[0]);
      topknots++;
      assert.deepEqual(childBoy.full.slice(0, 9), mirrored("crop"));
      // The conical hat is the only hat of this culture, and a child keeps it.
      assert.equal(childBoy.hat, adultBoy.hat);
    }
    assert.ok(buns > 50 && topknots === 400);
  });

  test("the farm hat's draw is taken only for farming roles", () => {
    let hats = 0;
    for (let id = 1; id <= 300; id++) {
      const farmer = counted(card({ id, profile: "chinaImperial", year: 1100, role: "农夫", age: 300 }));
      const scholar = counted(card({ id, profile: "chinaImperial", year: 1100, role: "书生", age: 300 }));
      assert.equal(scholar.design.hat, null);
      if (farmer.design.hat === "conical") hats++;
      // 10 fixed draws + the hat draw, then the beard draw for a man of 25.
      assert.equal(farmer.draws, 12);
      assert.equal(scholar.draws, 11);
    }
    assert.ok(hats > 40 && hats < 110);
  });

  test("balding: a man of 40 is never balded under a turban and takes no balding draw", () => {
    for (let id = 1; id <= 200; id++) {
      const man = card({ id, age: 40 * 12, profile: "persian", region: "西亚", year: 1300, role: "商人" });
      const { design, draws } = counted(man);
      const turban = design.full[0] === mirrored("turban")[0];
      const short = !turban && design.full[2] !== mirrored("bald")[2];
      // turban: 10 + beard + headwear colour; short hair: 10 + balding + beard.
      if (turban) assert.equal(draws, 12);
      if (short) assert.equal(draws, 12);
    }
  });

  test("soldiers: armour and spear before 1900, only a spear in a modern scene", () => {
    const old = designFigure(card({ id: 77, role: "士兵", year: 1400 }));
    assert.deepEqual([old.item, old.hat], ["spear", null]);
    assert.deepEqual(old.full.slice(0, 9), mirrored("helmet"));
    assert.equal(old.pal.a, "#aab4c0");
    assert.equal(old.pal.A, "#d8e0e8");
    const modern = designFigure(card({ id: 77, role: "士兵", year: 1950 }));
    assert.equal(modern.culture, "modern");
    assert.equal(modern.item, "spear");
    assert.notDeepEqual(modern.full.slice(0, 9), mirrored("helmet"));
  });

  test("items by role and age", () => {
    const cases: [Partial<PortraitCard>, string | null][] = [
      [{ role: "农民" }, "hoe"],
      [{ role: "渔夫" }, "rod"],
      [{ role: "猎人", year: 1500 }, "spear"],
      [{ role: "牧民", year: 1920 }, "staff"],
      [{ role: "书吏", year: 1500 }, "scroll"],
      [{ role: "教师", year: 1920 }, null],
      [{ role: "农民", age: 13 * 12 }, null],
      [{ role: "商人", age: 70 * 12 }, "cane"],
      [{ role: "农民", age: 75 * 12 }, "hoe"],
    ];
    for (const [fields, item] of cases) assert.equal(designFigure(card(fields)).item, item, JSON.stringify(fields));
  });

  test("historical figures: rulers, generals, clergy and occupations", () => {
    const ruler = (fields: Partial<PortraitCard>) =>
      designFigure(card({ historical: history({ categoryIndex: 2 }), ...fields }));
    const king = ruler({ profile: "mediterranean", year: -300 });
    assert.equal(king.hat, "laurel");
    assert.ok(["#b8283a", "#6a3aa8", "#e8b830", "#2a4aa8"].includes(king.pal.c!));
    assert.equal(king.pal.d, "#f0c040");
    assert.equal(ruler({ profile: "mediterranean", year: -300, female: true }).hat, "crown");
    const pharaoh = ruler({ profile: "egypt", year: -1300 });
    assert.equal(pharaoh.hat, null);
    assert.deepEqual(pharaoh.full.slice(0, 9), mirrored("nemes"));
    assert.equal(pharaoh.pal.a, "#e8b830");
    assert.equal(pharaoh.pal.A, "#3a5aa8");
    // From 1800 on, or with those profiles, the category changes nothing.
    const other = (fields: Partial<PortraitCard>) => designFigure(card({ historical: history({}), ...fields }));
    for (const fields of [
      { profile: "north", year: 1700 },
      { profile: "spanish", year: 1200 },
      { profile: "persian", year: 1800 },
    ]) {
      assert.deepEqual(ruler(fields), other(fields), JSON.stringify(fields));
    }

    const general = designFigure(card({ historical: history({ categoryIndex: 3 }), profile: "japan", year: 1600 }));
    assert.deepEqual([general.item, general.hat], ["spear", null]);
    const modernGeneral = designFigure(card({ historical: history({ categoryIndex: 3 }), year: 1916 }));
    assert.equal(modernGeneral.hat, "flatcap");
    const monk = designFigure(card({ historical: history({ categoryIndex: 5 }), year: 1200 }));
    assert.deepEqual([monk.item, monk.hat], ["staff", null]);

    const cases: [Partial<NonNullable<PortraitCard["historical"]>>, Partial<PortraitCard>, string | null][] = [
      [{ occupation: "AMERICAN FOOTBALL PLAYER" }, { year: 1950 }, "ball"],
      [{ occupation: "PAINTER" }, {}, "palette"],
      [{ occupation: "COMPOSER" }, { profile: "mediterranean", year: -400 }, "lyre"],
      [{ occupation: "SINGER" }, { year: 1930 }, "note"],
      [{ occupation: "PHILOSOPHER", categoryIndex: 1 }, { profile: "chinaEarly", year: -500 }, "scroll"],
      [{ occupation: "WRITER" }, { year: 1700 }, "book"],
      [{ occupation: "CHEMIST" }, { year: 1700 }, "flask"],
      [{ occupation: "COMPUTER SCIENTIST" }, { year: 1940 }, "slate"],
      [{ categoryIndex: 0 }, { year: 1500 }, "scroll"],
      [{ categoryIndex: 4 }, { year: 1930 }, null],
    ];
    for (const [h, fields, item] of cases) {
      assert.equal(designFigure(card({ historical: history(h), ...fields })).item, item, JSON.stringify(h));
    }
    const athlete = designFigure(card({ historical: history({ occupation: "TENNIS PLAYER" }), year: 1960 }));
    assert.equal(athlete.pal.t, "#fbf7ee");
  });

  test("a Georgian gentleman of history wears a wig unless he is a general", () => {
    const georgian = { profile: "north", year: 1750 };
    assert.equal(designFigure(card({ ...georgian, historical: history({ categoryIndex: 4 }) })).hat, "wig");
    assert.notEqual(designFigure(card({ ...georgian, historical: history({ categoryIndex: 3 }) })).hat, "wig");
  });

  test("the fan goes by identifier only: a namesake's typed name never changes the portrait", async () => {
    const { fanHolderQid } = await import("./card");
    const holder = designFigure(card({ historical: history({ qid: fanHolderQid }), year: 1200 }));
    assert.equal(holder.item, "fan");
    // The holder's name on another record gives no fan, historical or typed.
    const sameName = designFigure(card({ name: "诸葛亮", historical: history({ qid: "X00000000001" }), year: 1200 }));
    assert.notEqual(sameName.item, "fan");
    const namesake = card({ name: "诸葛亮", year: 1200 });
    assert.deepEqual(designFigure(namesake), designFigure({ ...namesake, name: "某人" }));
  });

  test("the fan holder and the unseen figure are figures of the table", async () => {
    const { fanHolderQid, unseenFigureQid } = await import("./card");
    const { famousTable, loadFigureTables } = await import("../figures/lookup");
    loadFigureTables();
    const nameOf = (qid: string) => famousTable.find((row) => row[FamousColumn.qid] === qid)?.[FamousColumn.name];
    assert.equal(nameOf(fanHolderQid), "诸葛亮");
    assert.equal(nameOf(unseenFigureQid), "老子");
  });

  test("the two fixed figures wear their fixed outfits from 24 years on", () => {
    const special = designFigure(card({ id: specialFamousNumber, age: 30 * 12, year: 1930, profile: "chinaModern" }));
    assert.deepEqual(special.full.slice(0, 9), mirrored("bald"));
    assert.deepEqual(
      [special.pal.c, special.pal.d, special.pal.t, special.hat, special.item, special.beard],
      ["#59634a", "#c5b28a", "#454d3b", null, null, false],
    );
    assert.equal(designFigure(card({ id: specialFamousNumber, age: 72 * 12, year: 1970 })).item, "cane");
    const last = designFigure(card({ id: lastCardNumber, age: 40 * 12, year: 2020 }));
    assert.deepEqual(last.full.slice(5, 8), ["ksggssggsk", "ksgeggegsk", "ksggssggsk"]);
    assert.deepEqual(
      [last.pal.c, last.pal.d, last.pal.t, last.item, last.beard],
      ["#293c58", "#b83b50", "#2a344b", "book", false],
    );
    assert.deepEqual([last.pal.s, last.pal.p, last.pal.g], ["#f2be94", "#d99479", "#514442"]);
    assert.notEqual(last.pal.S, "#f2be94");
  });

  test("greying: white from 68, sometimes grey from 52", () => {
    let grey = 0;
    for (let id = 1; id <= 100; id++) {
      assert.ok(["#eceaf0"].includes(designFigure(card({ id, age: 68 * 12 })).hair));
      assert.ok(!["#eceaf0", "#a8a4b0"].includes(designFigure(card({ id, age: 51 * 12 })).hair));
      if (designFigure(card({ id, age: 60 * 12 })).hair === "#a8a4b0") grey++;
    }
    assert.ok(grey > 20 && grey < 80, String(grey));
  });
});
