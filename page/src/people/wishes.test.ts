import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { famousByNumber, famousOccupations, famousRows, numberOfOriginalName } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { authoredProfileOf } from "../figures/profiles";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import { cardAtAge } from "./card";
import { famousPainterYouthWishes, famousStageWishSources, painterYouthFigure } from "./data/wishPhrases";
import { forageExpansions, templateExpansions } from "./data/wishTemplates";
import { birthEpochs } from "./epochs";
import { basePerson, personWithOverrides } from "./person";
import {
  applyStoredWish,
  avoidRecentWish,
  chooseWish,
  commonWishes,
  courtWish,
  famousStagePoolRanges,
  famousStageWishes,
  famousWishGroup,
  historicalWish,
  pushWishHistory,
  registerWish,
  specialStageWishes,
  type WishCard,
  type WishRecord,
  wishById,
  wishDigest,
  wishFitsCard,
  wishHistoryLength,
  wishMisfit,
  wishPools,
  wishRegistry,
  wishTemplates,
} from "./wishes";

before(initModel);

const pool = (name: string): WishRecord[] => {
  const list = wishPools.get(name);
  assert.ok(list, `pool ${name}`);
  return list;
};

/** Six scores in attribute order: 体质, 智力, 幸福, 名气, 相貌, 运气. */
const scores = (body: number, mind: number, happy = 50, fame = 50, luck = 50) =>
  [body, mind, happy, fame, 50, luck].map((score) => ({ score }));

describe("wish registry (a stored format)", () => {
  test("6,652 wishes under ids 1..6652, element 0 empty", () => {
    assert.equal(wishById.length, 6653);
    assert.equal(wishById[0], null);
    assert.equal(wishRegistry.size, 6652);
    wishById.forEach((record, id) => {
      if (id > 0) assert.equal(record?.id, id);
    });
    assert.equal(wishById[6532], specialStageWishes[7]);
    assert.equal(specialStageWishes[0]?.id, 6525);
    assert.equal(wishTemplates.length, 236);
  });

  test("the registry is frozen", () => {
    // Saves, wish pages and gift codes hold wish ids: changing any text, kind
    // or place changes what players' stored ids mean. Change on purpose only,
    // then update this digest and say why. It changed from a0f00d12 when the
    // foragers' 120 wishes were added after id 6532 (every earlier id kept).
    assert.equal(wishDigest(), "37799564");
  });

  test("the telling ids", () => {
    const cases: [number, string, string][] = [
      [1, "希望身上的咳嗽早点过去，能走到门口晒会儿太阳", "heal"],
      [257, "希望咳嗽别再耽误我一觉睡到天亮", "heal"],
      [3983, "希望身体早点好", "heal"],
      [4073, "想快点长大", "growUp"],
      [4075, "想退烧", "heal"],
      [4200, "但愿能少受些病痛", "heal"],
      [6211, "希望长大以后不用再被人管着", "famous"],
      [6417, "希望能靠画画养活自己", "famous"],
      [6524, "想等陛下身子好些，一家人安安稳稳吃顿饭", "famous"],
    ];
    for (const [id, text, kind] of cases) {
      assert.equal(wishById[id]?.text, text, `id ${id}`);
      assert.equal(wishById[id]?.kind, kind, `kind of ${id}`);
    }
    assert.equal(courtWish?.id, 6524);
  });

  test("each template expansion starts at its id and the blocks end where they must", () => {
    const firstIds = [
      1, 257, 385, 481, 561, 625, 745, 905, 1065, 1209, 1227, 1275, 1347, 1447, 1507, 1627, 1727, 1807, 1927, 2151,
      2163, 2343, 2433, 2589, 2745, 2845, 3055, 3163, 3307, 3427, 3523, 3719, 3851,
    ];
    assert.equal(templateExpansions.length, 33);
    templateExpansions.forEach(([, kind, template, fillers], k) => {
      let first = template;
      for (const list of fillers) first = first.replace("{}", list[0]!);
      const record = wishRegistry.get(first);
      assert.equal(record?.id, firstIds[k], `template ${k + 1} ${template}`);
      assert.equal(record?.kind, kind);
      assert.deepEqual(wishTemplates[k], [template, fillers.map((list) => list.join("/"))]);
    });
    const lastOfBlock: [number, string][] = [
      [3982, "elder"],
      [4054, "direct-play"],
      [6210, "variant-play"],
      [6523, "own"],
    ];
    for (const [id, where] of lastOfBlock) {
      assert.ok(wishById[id], `id ${id}`);
      const inPool = [...wishPools].some(([name, list]) => name.startsWith(where) && list.at(-1) === wishById[id]);
      assert.ok(inPool, `id ${id} closes a ${where} pool`);
    }
  });

  test("pool sizes", () => {
    const sizes: Record<string, number> = {
      health: 480,
      care: 144,
      healChild: 120,
      cherish: 530,
      childCherish: 72,
      food: 160,
      forage: 220,
      farm: 200,
      money: 236,
      work: 180,
      strength: 90,
      memory: 312,
      travel: 100,
      learn: 318,
      quiet: 144,
      child: 216,
      modern: 328,
      elder: 132,
      "famous-painter-youth": 3,
      forageFood: 48,
      forageStrength: 72,
    };
    const famous: Record<string, number[]> = {
      ruler: [4, 4, 5, 4],
      general: [4, 4, 4, 4],
      minister: [3, 4, 4, 3],
      religious: [3, 4, 4, 3],
      scientist: [4, 4, 4, 3],
      philosopher: [3, 3, 3, 3],
      artist: [3, 4, 4, 3],
      musician: [3, 3, 4, 3],
      writer: [3, 3, 4, 3],
      athlete: [4, 3, 4, 3],
      actor: [3, 3, 4, 3],
      explorer: [3, 3, 4, 3],
      business: [3, 3, 4, 3],
      other: [3, 3, 3, 3],
      director: [3, 3, 4, 3],
    };
    for (const [group, stages] of Object.entries(famous)) {
      stages.forEach((size, stage) => {
        sizes[`famous-${group}-${stage}`] = size;
      });
    }
    const fivePlain = ["heal", "food", "shelter", "seeFuture"];
    const kinds = ["care", "stayTogether", "familyLives", "longLife", "money", "skill", "strength"];
    kinds.push("returnHome", "learn", "recognition", "quiet", "growUp", "play", ...fivePlain);
    for (const kind of kinds) {
      sizes[`direct-${kind}`] = fivePlain.includes(kind) ? 5 : 4;
      sizes[`variant-${kind}`] = 126;
    }
    for (const [name, size] of Object.entries(sizes)) assert.equal(pool(name).length, size, name);
    const own = [...wishPools].filter(([name]) => name.startsWith("own-"));
    assert.equal(own.length, 106);
    for (const [, list] of own) assert.equal(list.length, 1);
    assert.equal(wishPools.size, 221);
  });

  test("texts repeated on purpose keep their first record", () => {
    const repeats: [string, string][] = [
      ["希望能买得起药", "care"],
      ["想把手里的活做熟", "skill"],
      ["想学会写自己的名字", "learn"],
      ["想让家里人为我高兴", "recognition"],
      ["想快些长成大人", "growUp"],
      ["想再听一个故事", "play"],
    ];
    for (const [text, kind] of repeats) {
      const record = wishRegistry.get(text)!;
      assert.ok(record.id >= 3983 && record.id <= 4054, `${text} is a plain wish`);
      assert.ok(pool(`variant-${kind}`).includes(record), `${text} stands in the variant pool`);
    }
    const title = wishRegistry.get("希望这次比赛能拿冠军")!;
    assert.ok(pool("famous-athlete-1").includes(title) && pool("famous-athlete-2").includes(title));
    const growUp = registerWish("想快点长大", "famous");
    assert.equal(growUp.id, 4073);
    assert.equal(growUp.kind, "growUp");
    assert.ok(pool("famous-other-0").includes(growUp));
    assert.equal(wishRegistry.size, 6652);
  });

  test("goals lose one leading wish verb", () => {
    assert.equal(wishRegistry.get("但愿能少受些病痛")?.goal, "少受些病痛");
    assert.equal(wishRegistry.get("想退烧")?.goal, "退烧");
    assert.equal(wishById[1209]?.goal, wishById[1209]?.text.slice("希望自己能".length));
    for (const record of pool("elder")) assert.equal(record.goal, record.text);
    // Seven wordings of one phrase share one goal.
    const goals = new Set(pool("variant-heal").map((record) => record.goal));
    assert.equal(goals.size, 18);
  });

  test("common wishes are marked copies with their kinds", () => {
    const kinds: Record<string, string[]> = {
      food: ["food", "food", "food", "food"],
      money: ["money", "money", "money", "money"],
      health: ["heal", "care", "heal", "care"],
      cherish: ["stayTogether", "familyLives", "familyLives", "longLife", "familyLives"],
      child: ["play", "growUp", "play"],
    };
    assert.deepEqual([...commonWishes.keys()], Object.keys(kinds));
    for (const [key, list] of commonWishes) {
      assert.deepEqual(
        list.map((wish) => wish.kind),
        kinds[key],
      );
      for (const wish of list) {
        assert.equal(wish.common, true);
        const registered = wishById[wish.id]!;
        assert.equal(registered.text, wish.text);
        assert.equal(registered.common, undefined);
        assert.ok(wish.id >= 4055 && wish.id <= 4074);
      }
    }
  });

  test("every text is a clean sentence", () => {
    for (const record of wishRegistry.values()) {
      assert.match(record.text, /^[\u4e00-\u9fff][^/{}\s]*$/u, record.text);
      assert.ok(!/[，。]$/.test(record.text), `ends with punctuation: ${record.text}`);
    }
    for (const [, fillers] of wishTemplates) {
      for (const list of fillers) assert.ok(!list.split("/").includes(""), `empty filler item in ${list}`);
    }
  });

  test("the texts the figure replacement rules look for stand in their group pools", () => {
    const placed: [string, string][] = [
      ["希望儿孙们别为了这把椅子反目", "famous-ruler-3"],
      ["想把家里的钟拆开看看", "famous-scientist-0"],
      ["希望能有一间自己的小实验室", "famous-scientist-1"],
      ["希望明天观测是个晴天", "famous-scientist-1"],
      ["希望这个实验能成功", "famous-scientist-1"],
      ["希望研究的钱能批下来", "famous-scientist-2"],
      ["希望第一本书能出版", "famous-writer-1"],
      ["希望这次稿子别被退回来", "famous-writer-1"],
      ["希望这次考试能中", "famous-minister-1"],
      ["希望能考个好名次让家里高兴", "famous-minister-0"],
      ["希望能画出心里那种颜色", "famous-artist-1"],
      ["想知道海的那边是什么", "famous-explorer-0"],
    ];
    for (const [text, name] of placed) assert.ok(pool(name).includes(wishRegistry.get(text)!), `${text} in ${name}`);
    const musicWords = ["练琴", "嗓子", "没写完的曲子", "写出一首"];
    for (const word of musicWords) {
      assert.ok(
        [0, 1, 2, 3].some((stage) => pool(`famous-musician-${stage}`).some((wish) => wish.text.includes(word))),
        word,
      );
    }
    const tradeWords = ["小买卖", "橱窗", "生意", "起步的钱", "合伙人", "大买卖", "公司", "账面", "产业"];
    for (const word of tradeWords) {
      assert.ok(
        [0, 1, 2, 3].some((stage) => pool(`famous-business-${stage}`).some((wish) => wish.text.includes(word))),
        word,
      );
    }
  });
});

describe("figures' own stage wishes", () => {
  const stageStart = [72, 168, 360, 660];

  test("28 figures of the table, 106 wishes, each in a stage the figure lived to see", () => {
    assert.equal(famousStageWishSources.length, 28);
    assert.equal(famousStageWishes.size, 28);
    let texts = 0;
    let profiled = 0;
    for (const [name, stages] of famousStageWishSources) {
      const n = numberOfOriginalName(name);
      assert.ok(n !== undefined && famousByNumber.has(n), `${name} is a figure in play`);
      if (authoredProfileOf(n)) profiled++;
      const life = basePerson(n).life;
      stages.forEach((text, stage) => {
        if (text === "") {
          assert.ok(life <= stageStart[stage]!, `${name} reaches stage ${stage} and needs a wish`);
          return;
        }
        texts++;
        assert.ok(life > stageStart[stage]!, `${name} never reaches stage ${stage}`);
        assert.equal(pool(`own-${n}-${stage}`)[0]?.text, text);
      });
    }
    assert.equal(texts, 106);
    assert.equal(profiled, 11);
  });

  test("the young painter draws his own pool from 168 to 311 months, then his group's", () => {
    const n = numberOfOriginalName(painterYouthFigure)!;
    assert.equal(famousOccupations.get(n), "PAINTER");
    assert.deepEqual(famousStagePoolRanges.get(n), [[168, 312, "famous-painter-youth"]]);
    const person = basePerson(n);
    const youth = new Set(famousPainterYouthWishes);
    for (const age of [168, 200, 311]) {
      const wish = historicalWish(person, age, person.birth + Math.floor(age / 12));
      assert.ok(youth.has(wish!.text), `age ${age}: ${wish?.text}`);
    }
    const grown = historicalWish(person, 312, person.birth + 26);
    assert.ok(
      pool("famous-artist-1").some((wish) => wish.text === grown?.text),
      grown?.text,
    );
  });

  test("a figure without a profile shows its own stage wish; one with a profile its profile's", () => {
    const n = numberOfOriginalName("Li Bai")!;
    const person = basePerson(n);
    assert.equal(historicalWish(person, 400, person.birth + 33)?.text, "希望能在朝中一展抱负");
    assert.equal(historicalWish(person, 400, person.birth + 33)?.id, wishRegistry.get("希望能在朝中一展抱负")?.id);
    const newton = basePerson(numberOfOriginalName("Isaac Newton")!);
    const rows = authoredProfileOf(newton.id)![3];
    const shown = historicalWish(newton, 600, newton.birth + 50)!;
    assert.equal(shown.id, 0);
    assert.equal(shown.text, rows.filter(([age]) => age <= 600).at(-1)?.[1]);
  });

  test("the court figure wishes for the emperor's health from 655 to 683, before and after that her own wishes", () => {
    const n = numberOfOriginalName("Wu Zetian")!;
    const wu = personWithOverrides(n);
    const rows = authoredProfileOf(n)![3];
    // The card in the last month of a year, so every age of that year is covered by its neighbours.
    const atYear = (year: number) => cardAtAge(wu, 12 * (year - wu.birth) + 11 - wu.month);
    const cases: [number, string, number][] = [
      [654, "希望能回到宫里，再也不任人摆布", 0],
      [655, courtWish!.text, courtWish!.id],
      [670, courtWish!.text, courtWish!.id],
      [683, courtWish!.text, courtWish!.id],
      [684, "希望天下人不因为我是女子就不服", 0],
    ];
    for (const [year, text, id] of cases) {
      const card = atYear(year);
      assert.deepEqual([card.wish, card.wishKind, card.wishId], [text, "famous", id], `${year}`);
      assert.equal(applyStoredWish(card, 6211), card, `${year}: a stored wish never replaces hers`);
    }
    assert.ok(
      rows.every(([, text]) => text !== courtWish!.text),
      "the court wish is no row of her profile",
    );
  });

  test("a figure who draws the common growing-up wish keeps its kind and can have it swapped", () => {
    const growUp = wishById[4073]!;
    let card: WishCard | undefined;
    for (const row of famousRows) {
      const person = basePerson(row[FamousColumn.id]);
      const info = person.historical!;
      if (famousWishGroup(info.categoryIndex, info.occupation) !== "other" || famousStageWishes.has(person.id))
        continue;
      for (let age = 72; age < 168 && !card; age++) {
        const year = person.birth + Math.floor((person.month + age) / 12);
        const wish = historicalWish(person, age, year);
        if (wish?.id === growUp.id) {
          card = { id: person.id, age, year, historical: info, wish: wish.text, wishKind: wish.kind, wishId: wish.id };
        }
      }
      if (card) break;
    }
    assert.ok(card, "some figure of the other group draws it");
    assert.equal(card.wishKind, "growUp");
    const swapped = avoidRecentWish(card, new Set([growUp.id]));
    assert.ok(
      pool("variant-growUp").some((wish) => wish.id === swapped.wishId),
      swapped.wish,
    );
  });

  test("wish groups by category and occupation", () => {
    const cases: [number, string | undefined, string][] = [
      [0, "PAINTER", "scientist"],
      [2, undefined, "ruler"],
      [5, "", "religious"],
      [6, "SOCCER PLAYER", "athlete"],
      [6, "COMIC ARTIST", "artist"],
      [6, "FILM DIRECTOR", "director"],
      [6, "FILM PRODUCER", "director"],
      [6, "ECONOMIST", "business"],
      [6, "COMPUTER SCIENTIST", "scientist"],
      [6, "NOBLEMAN", "other"],
      [6, undefined, "other"],
    ];
    for (const [category, occupation, group] of cases) {
      assert.equal(famousWishGroup(category, occupation), group, `${category} ${occupation}`);
    }
  });
});

describe("chooseWish for generated people", () => {
  // Card numbers of generated people, none of them a figure.
  const people = Array.from({ length: 400 }, (_, k) => 1_000_003 + k * 7_919_999).filter((n) => !famousByNumber.has(n));

  test("no wish below 72 months; one at 72, the same on every call", () => {
    const person = basePerson(people[0]!);
    assert.equal(chooseWish(person, 71, person.birth + 5, scores(50, 50)), undefined);
    const wish = chooseWish(person, 72, person.birth + 6, scores(50, 50));
    assert.ok(wish && wish.id > 0);
    assert.deepEqual(chooseWish(person, 72, person.birth + 6, scores(50, 50)), wish);
  });

  test("children draw only children's, food and health wishes; adults by era", () => {
    const inPools = (names: string[]) => new Set(names.flatMap((name) => pool(name).map((wish) => wish.id)));
    const commonIds = (keys: string[]) => new Set(keys.flatMap((key) => commonWishes.get(key)!.map((wish) => wish.id)));
    const childIds = inPools(["healChild", "childCherish", "food", "child"]);
    for (const id of commonIds(["child", "food"])) childIds.add(id);
    const stoneAge = inPools(["money", "farm", "learn", "modern", "work", "memory", "quiet", "elder"]);
    for (const id of commonIds(["money"])) stoneAge.add(id);
    const industrialNever = inPools(["farm", "forage"]);
    for (const n of people) {
      const person = basePerson(n);
      // A child of a farming village in 1000 BC.
      const villager = { ...person, region: "西亚", place: "西亚", birth: -1010 };
      const child = chooseWish(villager, 120, -1000, scores(50, 90))!;
      assert.ok(childIds.has(child.id), `child ${n}: ${child.text}`);
      const early = chooseWish(person, 400, -20000, scores(50, 90))!;
      assert.ok(!stoneAge.has(early.id), `stone age ${n}: ${early.text}`);
      const modern = chooseWish({ ...villager, birth: 1957 }, 400, 1990, scores(50, 90))!;
      assert.ok(!industrialNever.has(modern.id), `1990 ${n}: ${modern.text}`);
    }
  });

  test("people before farming wish for nothing of money, towns, books or markets", () => {
    const unknown = ["钱", "城", "国家", "书", "电", "火车", "集", "债", "商", "学校", "念书", "工厂", "收成"];
    const profiles = [scores(10, 0, 90), scores(50, 90, 50, 90, 10), scores(80, 20, 20, 20, 80)];
    for (const n of people) {
      const person = basePerson(n);
      for (const age of [80, 150, 300, 800]) {
        for (const attributes of profiles) {
          const text = chooseWish(person, age, -20000, attributes)!.text;
          assert.ok(!unknown.some((word) => text.includes(word)), `${n} at ${age} months: ${text}`);
        }
      }
    }
  });

  test("little learning says a long common wish in plainer words; a short one stays", () => {
    const long = "想攒够钱，让家里人过得好一点";
    let found = 0;
    for (const n of people) {
      const person = basePerson(n);
      for (const age of [300, 400, 500]) {
        const year = 1950;
        const first = chooseWish(person, age, year, scores(60, 25));
        if (first?.text !== long) continue;
        found++;
        const plain = chooseWish(person, age, year, scores(60, 24))!;
        assert.equal(plain.kind, "money");
        assert.ok(
          pool("direct-money").includes(plain as WishRecord) || pool("variant-money").includes(plain as WishRecord),
          plain.text,
        );
      }
    }
    assert.ok(found > 0, "some card's first wish is the long money wish");
    let short = 0;
    for (const n of people) {
      const person = basePerson(n);
      const wish = chooseWish(person, 400, 1950, scores(60, 0));
      if (wish?.common) {
        short++;
        assert.ok(!wish.text.includes("，"), wish.text);
      }
    }
    assert.ok(short > 0, "some card keeps a short common wish with no learning");
  });
});

describe("a wish fits the card's age and time", () => {
  // What people were found to say that they could not: a child's parent's or
  // grandparent's wish, grandchildren or an old spouse at 14 to 24, and grain,
  // wells, bridges, villages and houses from people born before farming.
  const faults: [string, (age: number, birth: number) => boolean, RegExp][] = [
    ["a child", (age) => age < 168, /孙|老伴|看着孩子|让孩子|把孩子们|孩子们健康|护好家里的小的|好让孩子们/],
    ["aged 14 to 24", (age) => age >= 168 && age < 300, /孙(?!满堂)|老伴|孩子成家|女儿出嫁|出门的儿子/],
    ["born before 10,000 BC", (_age, birth) => birth < -10000, /粥|粮|饼|井|桥|村|房|屋/],
  ];

  test("30,000 generated cards, their swapped and plainer wordings: none says what the person could not", () => {
    // An even share of every birth epoch at random ages, with the wording a
    // repeat swaps in; a person of little learning says it in plainer words
    // inside the card's own draw.
    const r = seededRandom(20_261_215, 5);
    const found: string[] = [];
    const seen = faults.map(() => 0);
    let cards = 0;
    let before = 0;
    for (const { last } of birthEpochs()) {
      for (let k = 0; k < 2_400; k++) {
        const n = before + 1 + Math.floor(r() * (last - before));
        if (famousByNumber.has(n)) continue;
        const person = basePerson(n);
        const card = cardAtAge(person, Math.floor(r() * (person.maxAge + 1)));
        cards++;
        if (card.wishId === 0) continue;
        const swapped = avoidRecentWish(card, new Set([card.wishId]));
        faults.forEach(([who, applies, words], f) => {
          if (!applies(card.age, person.birth)) return;
          seen[f]!++;
          for (const text of [card.wish!, swapped.wish!]) {
            if (words.test(text)) found.push(`${who}: ${n} at ${card.age} months, ${text}`);
          }
        });
      }
      before = last;
    }
    assert.ok(cards >= 30_000, `${cards} cards`);
    for (const [f, count] of seen.entries()) assert.ok(count >= 2_000, `${faults[f]![0]}: ${count} cards`);
    assert.equal(found.length, 0, found.slice(0, 20).join("\n"));
  });

  test("a stored wording the card's person could not say leaves the card's own wish", () => {
    const grandchildren = pool("variant-familyLives").find((wish) => wish.text === "想看着孙辈们长大")!;
    const grain = pool("variant-food").find((wish) => wish.text === "想尝一口新粮")!;
    const card = (wish: WishRecord, age: number, year: number): WishCard => ({
      id: 1_000_003,
      age,
      year,
      wish: wish.text,
      wishKind: wish.kind,
      wishId: wish.id,
    });
    const fullHouse = pool("variant-longLife").find((wish) => wish.text === "想活到儿孙满堂")!;
    const family = pool("variant-familyLives")[1]!;
    const food = pool("variant-food")[0]!;
    const longLife = pool("variant-longLife")[0]!;
    const cases: [string, WishCard, WishRecord, boolean][] = [
      ["grandchildren at 10", card(family, 120, 1500), grandchildren, false],
      ["grandchildren at 20", card(family, 240, 1500), grandchildren, false],
      ["grandchildren at 40", card(family, 480, 1500), grandchildren, true],
      ["a house full of grandchildren, hoped for at 20", card(longLife, 240, 1500), fullHouse, true],
      ["new grain at −20000", card(food, 400, -20000), grain, false],
      ["new grain at −5000", card(food, 400, -5000), grain, true],
    ];
    for (const [name, own, stored, taken] of cases) {
      assert.equal(applyStoredWish(own, stored.id).wishId, taken ? stored.id : own.wishId, name);
      assert.equal(wishFitsCard(stored, own.age, own.year), taken, name);
    }
  });

  test("the foragers' wishes come after every earlier id and stand in only before farming", () => {
    // Every id up to the last one before them means what it meant.
    assert.equal(wishDigest(6533), "a0f00d12");
    const forage = [...pool("forageFood"), ...pool("forageStrength")];
    assert.equal(forage.length, 8 * 6 + 8 * 9);
    assert.deepEqual(
      forage.map((wish) => wish.id),
      forage.map((_, k) => 6533 + k),
    );
    assert.equal(forageExpansions.length, 2);
    for (const wish of forage) assert.ok(wishFitsCard(wish, 72, -30000), wish.text);
    const standIns = new Set(forage.map((wish) => wish.id));
    let drawn = 0;
    for (let n = 1_000_003; n < 1_000_003 + 4_000 * 7_919; n += 7_919) {
      const forager = basePerson(n);
      // The same person born where farming had begun: in the Fertile Crescent of 7000 BC, or in 1200.
      const farmer = { ...forager, region: "西亚", place: "西亚", birth: -7000 };
      for (const [person, year, expected] of [
        [forager, -20000, true],
        [farmer, -6970, false],
        [forager, 1200, true],
        [{ ...forager, profile: "europe", birth: 1170 }, 1200, false],
      ] as const) {
        const wish = chooseWish(person, 400, year, scores(50, 50))!;
        if (standIns.has(wish.id)) {
          assert.ok(expected, `${n} in ${year}: ${wish.text}`);
          drawn++;
        }
      }
    }
    assert.ok(drawn > 0, "some forager draws a stand-in");
  });
});

describe("the owner's side", () => {
  const card = (wish: WishRecord, changes: Partial<WishCard> = {}): WishCard => ({
    id: 1_000_003,
    age: 400,
    year: 1900,
    wish: wish.text,
    wishKind: wish.kind,
    wishId: wish.id,
    ...changes,
  });
  const heal = pool("variant-heal");

  test("applyStoredWish takes a wording of the same kind only", () => {
    const own = card(wishById[4075]!);
    const other = wishById[4080]!;
    assert.deepEqual(applyStoredWish(own, other.id), { ...own, wish: other.text, wishId: other.id });
    const cases: [string, number][] = [
      ["no stored wish", 0],
      ["another kind", 4300],
      ["beyond the registry", wishById.length],
      ["negative", -1],
      ["fractional", 4080.5],
    ];
    for (const [name, id] of cases) assert.equal(applyStoredWish(own, id), own, name);
    const court = card(courtWish!, { id: 7 });
    assert.equal(applyStoredWish(court, 6211), court);
    const newton = numberOfOriginalName("Isaac Newton")!;
    const profiled = card(wishById[6211]!, { id: newton, historical: basePerson(newton).historical });
    assert.equal(applyStoredWish(profiled, 6212), profiled);
  });

  test("avoidRecentWish swaps a recent wish for a wording whose goal is free", () => {
    const own = card(heal[0]!);
    assert.equal(avoidRecentWish(own, new Set([heal[1]!.id])), own, "different goal: unchanged");
    const swapped = avoidRecentWish(own, new Set([own.wishId]));
    assert.notEqual(swapped.wishId, own.wishId);
    assert.equal(swapped.wishKind, "heal");
    assert.notEqual(wishById[swapped.wishId]!.goal, heal[0]!.goal);
    // A recent other wording of the same phrase makes the goal recent.
    const sameGoal = heal.find((wish) => wish.goal === heal[0]!.goal && wish !== heal[0])!;
    const byGoal = avoidRecentWish(own, new Set([sameGoal.id]));
    assert.notEqual(wishById[byGoal.wishId]!.goal, heal[0]!.goal);
    // Nothing free: the card keeps its wish.
    const all = new Set(heal.map((wish) => wish.id));
    assert.equal(avoidRecentWish(own, all), own);
    // Every goal recent but some ids free: a free wording of a recent goal.
    const oneOfEach = new Set(heal.filter((wish) => wish.text.startsWith("想")).map((wish) => wish.id));
    const fallback = avoidRecentWish(card(heal[0]!), oneOfEach);
    assert.ok(!oneOfEach.has(fallback.wishId));
    const famous = card(wishById[6211]!);
    assert.equal(avoidRecentWish(famous, new Set([6211])), famous);
  });

  test("pushWishHistory keeps the last ids", () => {
    const full = Array.from({ length: wishHistoryLength }, (_, k) => k + 1);
    const next = pushWishHistory(full, 500);
    assert.equal(next.length, 99);
    assert.equal(next[0], 2);
    assert.equal(next.at(-1), 500);
    assert.deepEqual(pushWishHistory([], 0), [0]);
    assert.deepEqual(pushWishHistory([3], undefined), [3, 0]);
    assert.deepEqual(full.length, 99, "the history given is not changed");
  });
});

test("a wish foreign to the person's faith, land or time is a misfit, and the draw passes it by", () => {
  const person = (profile: string, place: string, region: string, country?: string) => ({
    profile,
    place,
    region,
    ...(country ? { historical: { country } } : {}),
  });
  // [person, wish text, year, misfit kind or null]
  const cases: [ReturnType<typeof person>, string, number, string | null][] = [
    [person("west", "马格里布", "北非"), "想多养几头猪", 1039, "muslim"],
    [person("turkish", "安纳托利亚", "西亚"), "想学好酿酒", 1500, "muslim"],
    [person("southeast", "马来群岛", "东南亚"), "想多养几头猪", 1700, "muslim"],
    [person("southeast", "马来群岛", "东南亚"), "想多养几头猪", 1200, null],
    [person("europe", "莱茵河流域", "欧洲"), "想多养几头猪", 1200, null],
    [person("southeast", "马来群岛", "东南亚"), "希望冬天别再长冻疮", 1700, "tropics"],
    [person("russian", "东欧平原", "欧洲"), "希望冬天别再长冻疮", 1700, null],
    [person("ocean", "波利尼西亚群岛", "大洋洲"), "希望新麦快点熟", 1500, "oceania"],
    [person("north", "澳洲东岸", "大洋洲"), "希望新麦快点熟", 1900, null],
    [person("north", "北美东岸", "美洲"), "想看飞机从头顶飞过", 1892, "year"],
    [person("north", "北美东岸", "美洲"), "想看飞机从头顶飞过", 1920, null],
    [person("mediterranean", "希腊", "欧洲", "GR"), "希望这份奏章能被采纳", -460, "court"],
    [person("chinaImperial", "中国", "东亚", "CN"), "希望这份奏章能被采纳", 1070, null],
    [person("europe", "英国", "欧洲", "GB"), "希望研究的钱能批下来", 1700, "year"],
    [person("europe", "英国", "欧洲", "GB"), "希望研究的钱能批下来", 1900, null],
  ];
  for (const [who, text, year, kind] of cases) assert.equal(wishMisfit(who, text, year), kind, `${text} ${year}`);
});
