import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { tierWeights } from "../state/levels";
import {
  acceptInGroup,
  groupAcceptance,
  groupExpectedCounts,
  groupWeights,
  initPackCatalogue,
  namePackWeights,
  packCatalogue,
  packCountOf,
  packOfKey,
  packTierKeys,
  packTierWeights,
  randomGroup,
  regionGroupOf,
} from "./catalogue";

initPackCatalogue();

const countries = "cn jp kr in pk vn th ph id tr ir ar eg ng et ke gb fr de it es gr ru us mx br pe au".split(" ");

describe("the catalogue", () => {
  test("holds 89 packs in catalogue order, each country followed by its twin", () => {
    const ids = [...packCatalogue.keys()];
    assert.equal(ids.length, 89);
    assert.deepEqual(ids.slice(0, 12), [
      "base",
      "africa",
      "asia",
      "europe",
      "americas",
      "oceania",
      "rare",
      "gold",
      "past",
      "namesake",
      "cn",
      "cnRare",
    ]);
    assert.deepEqual(
      ids.slice(10, 66),
      countries.flatMap((id) => [id, id + "Rare"]),
    );
    assert.deepEqual(ids.slice(66), [
      "ancient",
      "antiquity",
      "medieval",
      "earlymodern",
      "modern",
      "superRare",
      "mega",
      "kid",
      "youth",
      "elder",
      "women",
      "men",
      "genius",
      "beauty",
      "lucky",
      "strong",
      "happy",
      "warrior",
      "goldFamous",
      "europeFamous",
      "asiaFamous",
      "americasFamous",
      "famous",
    ]);
  });

  test("gives the records their fields exactly", () => {
    assert.deepEqual(packCatalogue.get("base"), { name: "基础包", groups: null, lon: null });
    assert.deepEqual(packCatalogue.get("rare"), {
      name: "稀有包",
      groups: null,
      weights: [0, 500, 100, 10, 1],
      lon: null,
      shelf: "blue",
    });
    const cnRare = packCatalogue.get("cnRare")!;
    assert.deepEqual(
      { ...cnRare, weights: [...cnRare.weights!] },
      {
        name: "稀有中国包",
        groups: null,
        weights: [0, 500, 100, 10, 1],
        lon: 105,
        sky: "rare",
        filter: {
          profiles: ["chinaEarly", "chinaImperial", "chinaModern"],
          places: null,
          countries: ["CN", "TW", "HK", "MO"],
        },
        shelf: "blue",
      },
    );
    assert.deepEqual(packCatalogue.get("medieval")!.filter, { from: 500, to: 1500 });
    assert.equal(packCatalogue.get("medieval")!.sky, "europe");
    const famous = packCatalogue.get("europeFamous")!;
    assert.deepEqual(Object.keys(famous), ["name", "region", "groups", "shelf", "famous"]);
    assert.equal("weights" in famous, false);
  });

  test("the twins have filters of their own, and the extra codes reach both", () => {
    const cn = packCatalogue.get("cn")!.filter!;
    const cnRare = packCatalogue.get("cnRare")!.filter!;
    assert.notEqual(cn.countries, cnRare.countries);
    assert.notEqual(cn.profiles, cnRare.profiles);
    for (const [id, codes] of [
      ["in", ["IN", "INS", "IND"]],
      ["ar", ["SA", "IQ", "SY", "LB", "PS", "JO", "DZ", "TN", "MA", "LY", "YE", "OM"]],
      ["us", ["US", "USN"]],
    ] as const) {
      assert.deepEqual(packCatalogue.get(id)!.filter!.countries, codes);
      assert.deepEqual(packCatalogue.get(id + "Rare")!.filter!.countries, codes);
    }
  });

  test("50 packs follow the level's tier weights and the name packs share namePackWeights", () => {
    const sharing = [...packCatalogue]
      .filter(([, record]) => record.weights === undefined && !record.famous)
      .map(([id]) => id);
    assert.equal(sharing.length, 50);
    assert.ok(sharing.includes("base") && sharing.includes("warrior") && sharing.includes("modern"));
    assert.deepEqual(namePackWeights, [1222, 500, 100, 10, 1]);
    assert.equal(packCatalogue.get("past")!.weights, namePackWeights);
    assert.equal(packCatalogue.get("namesake")!.weights, namePackWeights);
    const own = [...packCatalogue.values()].filter((record) => record.weights && record.weights !== namePackWeights);
    assert.equal(own.length, 32);
    assert.equal(new Set(own.map((record) => record.weights)).size, 32, "each fixed array is the pack's own");
  });

  test("shelves: 49 normal, 29 blue, 8 purple, 2 gold, none for base", () => {
    const counts: Record<string, number> = {};
    for (const record of packCatalogue.values()) {
      const shelf = record.shelf ?? "none";
      counts[shelf] = (counts[shelf] ?? 0) + 1;
    }
    assert.deepEqual(counts, { none: 1, normal: 49, blue: 29, purple: 8, gold: 2 });
    assert.equal("shelf" in packCatalogue.get("base")!, false);
  });

  test("famous packs share their odds and their continent's very groups list", () => {
    const get = (id: string) => packCatalogue.get(id)!;
    assert.deepEqual(get("goldFamous").famous, { regularTiers: [3], urChance: 0.05 });
    assert.equal(get("europeFamous").famous, get("famous").famous);
    assert.equal(get("asiaFamous").famous, get("americasFamous").famous);
    assert.equal(get("europeFamous").groups, get("europe").groups);
    assert.equal(get("asiaFamous").groups, get("asia").groups);
    assert.deepEqual(get("asiaFamous").groups, [1, 2, 3, 4, 8]);
    assert.equal(get("famous").groups, null);
  });

  test("the theme filters test the card at its age", () => {
    const card = (role: string, scores: number[]) => ({ role, attributes: scores.map((score) => ({ score })) });
    const filter = (id: string) => packCatalogue.get(id)!.filter!;
    assert.deepEqual(filter("kid").age, [36, 143]);
    assert.equal(filter("women").female, true);
    assert.equal(filter("men").female, false);
    assert.equal(filter("genius").test!(card("农民", [0, 85, 0, 0, 0, 0])), true);
    assert.equal(filter("genius").test!(card("农民", [99, 84, 99, 99, 99, 99])), false);
    assert.equal(filter("beauty").test!(card("农民", [0, 0, 0, 0, 90, 0])), true);
    assert.equal(filter("lucky").test!(card("农民", [0, 0, 0, 0, 0, 85])), true);
    assert.equal(filter("strong").test!(card("农民", [85, 0, 0, 0, 0, 0])), true);
    assert.equal(filter("happy").test!(card("农民", [0, 0, 85, 0, 0, 0])), true);
    assert.deepEqual(filter("warrior").age, [192, 1500]);
    for (const role of ["步兵", "武士", "罗马军团长", "弓手"])
      assert.equal(filter("warrior").test!(card(role, [])), true);
    assert.equal(filter("warrior").test!(card("陶工", [])), false);
  });
});

describe("pack keys", () => {
  test("packOfKey", () => {
    const cases: [string, string][] = [
      ["base:1", "基础包"],
      ["cn", "中国包"],
      ["cnRare:10", "稀有中国包"],
      ["nowhere:3", "基础包"],
      ["", "基础包"],
      ["goldFamous:1", "黄金名人包"],
    ];
    for (const [key, name] of cases) assert.equal(packOfKey(key).name, name, key);
  });

  test("packCountOf", () => {
    const cases: [string, number][] = [
      ["base", 1],
      ["base:", 1],
      ["base:0", 1],
      ["base:-3", 1],
      ["base:-0.5", 1],
      ["base:x", 1],
      ["mega:10", 10],
      ["cn:5:extra", 5],
      ["rare:3", 3],
    ];
    for (const [key, count] of cases) assert.equal(packCountOf(key), count, key);
  });

  test("packTierKeys", () => {
    const cases: [string, string[]][] = [
      ["gold:1", ["SSR"]],
      ["superRare:3", ["SR", "SSR", "UR"]],
      ["rare:10", ["R", "SR", "SSR", "UR"]],
      ["mega:10", ["R", "SR", "SSR", "UR"]],
      ["auRare:1", ["R", "SR", "SSR", "UR"]],
      ["goldFamous:1", ["SSR", "UR"]],
      ["famous:1", ["R", "SR", "SSR", "UR"]],
      ["europeFamous:3", ["R", "SR", "SSR", "UR"]],
      ["base:1", ["N", "R", "SR", "SSR", "UR"]],
      ["past:1", ["N", "R", "SR", "SSR", "UR"]],
    ];
    for (const [key, keys] of cases) assert.deepEqual(packTierKeys(key), keys, key);
  });

  test("a level change moves the level-following packs only, and the level's weights are values", () => {
    const at1 = packTierWeights(packOfKey("base:1"), 1);
    const at300 = packTierWeights(packOfKey("base:1"), 300);
    assert.deepEqual(at1, tierWeights(1));
    assert.deepEqual(packTierWeights(packOfKey("cn:1"), 300), tierWeights(300));
    assert.notDeepEqual(at1, at300);
    for (const level of [1, 300]) {
      assert.deepEqual(packTierWeights(packOfKey("cnRare:1"), level), [0, 500, 100, 10, 1]);
      assert.deepEqual(packTierWeights(packOfKey("rare:1"), level), [0, 500, 100, 10, 1]);
      assert.equal(packTierWeights(packOfKey("past:1"), level), namePackWeights);
    }
    // A caller that changes the weights it was given changes nothing that another draw reads.
    (at1 as number[])[4] = 0;
    assert.deepEqual(packTierWeights(packOfKey("base:1"), 1), tierWeights(1));
    assert.notEqual(packTierWeights(packOfKey("base:1"), 1)[4], 0);
  });
});

describe("region groups", () => {
  test("regionGroupOf splits East Asia by profile", () => {
    const cases: [string, string, number][] = [
      ["东亚", "chinaModern", 3],
      ["东亚", "chinaEarly", 3],
      ["东亚", "japan", 4],
      ["东亚", "korea", 4],
      ["欧洲", "british", 5],
      ["东非", "eastafrica", 0],
      ["西非", "africa", 10],
      ["大洋洲", "ocean", 9],
    ];
    for (const [region, profile, group] of cases) assert.equal(regionGroupOf({ region, profile }), group);
  });

  test("group weights are the column sums", () => {
    assert.deepEqual(groupWeights, [
      [9236978037, 0],
      [7605742906, 1],
      [30531569006, 2],
      [15575562369, 3],
      [2959179877, 4],
      [11628988388, 5],
      [3633577373, 6],
      [11372016851, 7],
      [3044520151, 8],
      [637482040, 9],
      [3774383000, 10],
    ]);
    let total = 0;
    for (const row of groupExpectedCounts) for (const count of row) total += count;
    assert.equal(total, 99_999_999_998);
    for (let group = 0; group < 11; group++) {
      assert.equal(Math.max(...groupAcceptance.map((row) => row[group]!)), 1, "column " + group);
    }
  });

  test("acceptInGroup compares one draw with the epoch's acceptance", () => {
    const person = (birthPeriod: number) => ({ region: "东非", profile: "eastafrica", birthPeriod });
    let draws = 0;
    const justBelow = (value: number) => () => {
      draws++;
      return value;
    };
    assert.equal(acceptInGroup(person(1), 7, justBelow(0)), false);
    assert.equal(acceptInGroup(person(1), 3, justBelow(0)), false);
    assert.equal(acceptInGroup(person(0), 0, justBelow(0.882537)), true);
    assert.equal(acceptInGroup(person(0), 0, justBelow(0.882538)), false);
    for (let group = 1; group < 11; group++) assert.equal(acceptInGroup(person(0), group, justBelow(0)), false);
    assert.equal(draws, 14, "one draw per call");
    assert.throws(() => acceptInGroup({ region: "欧洲", profile: "british" }, 5, justBelow(0)), RangeError);
  });

  test("randomGroup picks by weight", () => {
    assert.equal(
      randomGroup(() => 0),
      0,
    );
    assert.equal(
      randomGroup(() => 0.999999999),
      10,
    );
    // The share of South Asia starts after groups 0 and 1.
    const startOfSouthAsia = (9236978037 + 7605742906) / 99_999_999_998;
    assert.equal(
      randomGroup(() => startOfSouthAsia + 1e-9),
      2,
    );
    assert.equal(
      randomGroup(() => startOfSouthAsia - 1e-9),
      1,
    );
  });
});
