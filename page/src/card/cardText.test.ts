import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { figureTierKeys, generatedTierKeys, japaneseNameKey } from "../../test-support/tierCards";
import { famousByNumber, numberOfOriginalName } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { initModel } from "../model";
import { cardFromKey } from "../people/card";
import type { AttributeEntry } from "../people/types";
import { cardKeyOf } from "../state/cardKey";
import { binderTileMarkup, cardMarkup, talentRow } from "./cardMarkup";
import {
  ageText,
  attributeRadar,
  beatenPercent,
  buildUrMoteMarkup,
  type CardView,
  displayName,
  durationText,
  escapeHtml,
  radarPoint,
  radarRadius,
  rankPanel,
  standingPlace,
} from "./cardText";

initModel();

const card = (key: string) => cardFromKey(key) as unknown as CardView;

describe("text forms", () => {
  test("ages and durations in months, years and the months left over", () => {
    const cases: [number, string, string][] = [
      [0, "<strong>0</strong>个月", "<strong>0</strong>个月"],
      [7, "<strong>7</strong>个月", "<strong>7</strong>个月"],
      [12, "<strong>1</strong>岁", "<strong>1</strong>年"],
      [365, "<strong>30</strong>岁5个月", "<strong>30</strong>年5个月"],
      [1463, "<strong>121</strong>岁11个月", "<strong>121</strong>年11个月"],
    ];
    for (const [months, age, duration] of cases) {
      assert.equal(ageText(months), age, `age of ${months}`);
      assert.equal(durationText(months), duration, `duration of ${months}`);
    }
  });

  test("the share of people beaten has exactly two decimals", () => {
    assert.equal(beatenPercent(1), "100.00");
    assert.equal(beatenPercent(100_000_000_000), "0.00");
    assert.equal(beatenPercent(50_000_000_000), "50.00");
    assert.equal(beatenPercent(1_000_000_000), "99.00");
  });

  test("escapeHtml writes every markup character, the apostrophe included", () => {
    assert.equal(escapeHtml(`<b a="1" b='2'>&</b>`), "&lt;b a=&quot;1&quot; b=&#39;2&#39;&gt;&amp;&lt;/b&gt;");
  });

  test("a standing's place rounds halves up and counts from 1", () => {
    assert.equal(standingPlace(0), 1);
    assert.equal(standingPlace(2.6), 4);
    assert.equal(standingPlace(2.5), 4);
    assert.equal(standingPlace(2.49), 3);
  });

  test("a rank panel has a head line only above tier N", () => {
    assert.doesNotMatch(rankPanel(0, "12 分", "x"), /rank-head/);
    assert.match(
      rankPanel(4, "160 分", "x"),
      /<span class="rarity UR">UR<\/span><span>全人类排名前100000000分之一<\/span>/,
    );
  });
});

describe("the radar", () => {
  const scores = (values: number[]): AttributeEntry[] =>
    values.map((score, k) => ({
      name: "体质智力幸福名气相貌运气".slice(2 * k, 2 * k + 2),
      score,
      rank: 5e10,
      tier: 0,
    }));

  test("points sit on their axes with two decimals", () => {
    // No score above 100: the 100 ring is the edge (58), so 50 lies at 29.
    assert.equal(radarPoint(0, radarRadius(50, 90)), "120.00,51.00");
    assert.equal(radarPoint(1, radarRadius(50, 90)), "145.11,65.50");
    assert.equal(radarPoint(3, radarRadius(50, 90)), "120.00,109.00");
    assert.equal(radarPoint(4, radarRadius(50, 90)), "94.89,94.50");
    // One score of 140: 100 shrinks to 45, 140 lies at 51.5, 250 stays on the edge.
    assert.equal(radarPoint(0, radarRadius(140, 140)), "120.00,28.50");
    assert.equal(radarRadius(100, 140), 45);
    assert.equal(radarRadius(250, 250), 58);
    assert.equal(radarRadius(-5, 90), 0);
  });

  test("the chart reaches each score, and an axis past 100 reaches its point", () => {
    const markup = attributeRadar(scores([140, 50, 50, 50, 50, 50]));
    assert.match(markup, /class="radar-grid radar-limit" points="120\.00,35\.00 /);
    assert.match(markup, /<line class="radar-axis" x1="120\.00" y1="80\.00" x2="120\.00" y2="28\.50"\/>/);
    assert.match(markup, /class="radar-shape" points="120\.00,28\.50 /);
    // Labels keep the attribute index, not the axis: axis 4 is 运气 (index 5).
    const order = [...markup.matchAll(/data-attribute="(\d)"/g)].map((m) => Number(m[1]));
    assert.deepEqual(order, [0, 1, 2, 3, 5, 4]);
    assert.match(markup, /aria-label="体质，140 分，超越了 50\.00% 的人类，查看排名"/);
  });
});

describe("names", () => {
  const japanese = card(japaneseNameKey);
  const figure = card(figureTierKeys[4]!);

  test("the test cards have the tiers they are named for", () => {
    generatedTierKeys.forEach((key, tier) => {
      const c = cardFromKey(key);
      assert.equal(c.tier, tier, key);
      assert.equal(c.historical, undefined, key);
      assert.equal(cardKeyOf(c), key);
    });
    figureTierKeys.forEach((key, tier) => {
      if (key === null) return;
      assert.equal(cardFromKey(key).tier, tier, key);
      assert.ok(cardFromKey(key).historical, key);
    });
    assert.equal(japanese.profile, "japan");
  });

  test("displayName by language and profile", () => {
    const latin = famousByNumber.get(figure.id)![FamousColumn.originalName];
    const china = card(`${numberOfOriginalName("Confucius")}:600`);
    const cases: [string, CardView, string, string][] = [
      ["zh reads a Japanese name as it is written, family first", japanese, "zh", japanese.name],
      ["zh-Hant too", japanese, "zh-Hant", japanese.name],
      ["en keeps a generated name (the page translates it)", japanese, "en", japanese.name],
      ["en shows a figure's Latin name", figure, "en", latin],
      ["zh shows a figure's Chinese name", figure, "zh", figure.name],
      ["ja writes an East Asian figure in Traditional characters", china, "ja", "孔子"],
      ["ja shows other figures by their Latin name", figure, "ja", latin],
    ];
    for (const [what, c, language, expected] of cases) {
      assert.equal(displayName(c, language), expected, what);
    }
  });
});

describe("card markup", () => {
  const hostile = `<img src=x onerror="alert(1)">'`;
  const poisoned: CardView = {
    ...card(generatedTierKeys[3]!),
    name: hostile,
    nation: hostile,
    era: hostile,
    role: hostile,
    wish: hostile,
  };
  const options = { held: false, language: "zh", nameOverrides: {}, urMotes: "" };

  test("card data never reaches the markup unescaped", () => {
    for (const markup of [cardMarkup(poisoned, options), binderTileMarkup(poisoned, "5:1", 0, false, "zh")]) {
      assert.doesNotMatch(markup, /<img/);
      assert.doesNotMatch(markup, /'/);
      assert.match(markup, /&lt;img src=x onerror=&quot;alert\(1\)&quot;&gt;&#39;/);
    }
  });

  test("a held card above N has a back, a held UR card its foil skin", () => {
    const ur = card(generatedTierKeys[4]!);
    assert.match(cardMarkup(ur, { ...options, held: true }), /class="card-back".*class="foil-skin"/);
    assert.doesNotMatch(cardMarkup(ur, options), /card-back|foil-skin/);
    assert.doesNotMatch(cardMarkup(card(generatedTierKeys[0]!), { ...options, held: true }), /card-back/);
    assert.equal((cardMarkup(poisoned, options).match(/<i><\/i>/g) ?? []).length, 11, "an SSR card has 11 twinkles");
  });

  test("a card whose lifespan is not given", () => {
    const living: CardView = { ...card(generatedTierKeys[1]!), life: null, remaining: null };
    const markup = cardMarkup(living, options);
    assert.match(markup, /<dt>还能活<\/dt><dd>—<\/dd>/);
    assert.match(markup, /<dd>未详<\/dd>/);
    assert.doesNotMatch(markup, /life-line|rare-life/);
  });

  test("the life line and its share", () => {
    const c: CardView = { ...card(generatedTierKeys[1]!), age: 300, life: 900, remaining: 600 };
    assert.match(cardMarkup(c, options), /aria-valuenow="33"><i style="width:33\.33%"><\/i>/);
  });

  test("talent rows show three tags in CJK languages and two elsewhere, with the number not shown behind 查看更多", () => {
    const tags = [0, 1, 2, 3].map((i) => ({ i, rank: 5, tier: 1 }));
    const count = (row: string) => (row.match(/class="ability-tag/g) ?? []).length;
    const more = (row: string) => row.match(/data-more-tags>查看更多<b>(\d+)<\/b>/)?.[1] ?? null;
    // [talents, language, tags shown, the chip's number]
    const cases = [
      [4, "ja", 3, "1"],
      [4, "en", 2, "2"],
      [3, "en", 2, "1"],
      [3, "zh", 3, null],
      [2, "en", 2, null],
    ] as const;
    for (const [n, language, shown, chip] of cases) {
      const row = talentRow({ tags: tags.slice(0, n) }, language);
      assert.deepEqual([count(row), more(row)], [shown, chip], `${n} talents in ${language}`);
    }
    const c: CardView = { ...card(generatedTierKeys[1]!), tags: [] };
    assert.match(cardMarkup(c, options), /<strong>天赋<\/strong><\/div><p class="no-rare">无<\/p>/);
    assert.match(cardMarkup({ ...c, tags }, { ...options, language: "en" }), /class="tag-row two"/);
  });

  test("binder tiles show ages in years from a year on, else months", () => {
    const baby: CardView = { ...card(generatedTierKeys[0]!), age: 7 };
    assert.match(binderTileMarkup(baby, "1:7", 0, false, "zh"), /<span>7个月<\/span>/);
    assert.match(binderTileMarkup({ ...baby, age: 365 }, "1:7", 14, true, "zh"), /<span>30岁<\/span>/);
    assert.match(binderTileMarkup(baby, "1:7", 14, true, "zh"), /--i:12.*aria-pressed="true" aria-label="取消收藏"/);
  });

  test("the UR motes are the same on every build", () => {
    const motes = buildUrMoteMarkup();
    assert.equal(motes, buildUrMoteMarkup());
    assert.equal((motes.match(/<i /g) ?? []).length, 16);
    assert.match(
      motes,
      /^<i class="(star)?" style="--x:\d+\.\d%;--d:\d+\.\d\ds;--t:-?\d+\.\d\ds;--s:\d\.\d\d;--h:\d+deg;--w:-?\d+\.\dpx"><\/i>/,
    );
  });
});
