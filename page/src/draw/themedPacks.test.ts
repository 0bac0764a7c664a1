import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { startDrawState } from "../../test-support/drawState";
import { scriptDraw, unscriptDraw } from "../../test-support/scriptedRandom";
import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { countryOf } from "../people/nations";
import { personWithOverrides } from "../people/person";
import type { BasePerson } from "../people/types";
import { cardKeyOf } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { packOfKey } from "./catalogue";
import { drawPack } from "./packDraw";
import { famousNameLookup, filterAges, matchesFilter, pastLifeCard, pastLifeHash } from "./themedPacks";

before(() => {
  scriptDraw([], 31);
  startDrawState();
  gameState.draws = 4;
});
after(() => unscriptDraw());

function person(fields: Partial<BasePerson>): BasePerson {
  return {
    id: 5,
    name: "甲",
    birth: 1000,
    month: 0,
    birthMonth: 12000,
    maxAge: 600,
    life: 600,
    region: "欧洲",
    place: "莱茵河流域",
    female: false,
    profile: "europe",
    birthPeriod: 7,
    ...fields,
  };
}

describe("past-life cards", () => {
  // Frozen: a changed value here changes every player's past life.
  const frozen: [string, [number, number], string][] = [
    ["Alice", [3885185954, 4098848742], "58296184928:200"],
    ["Ａｌｉｃｅ", [3885185954, 4098848742], "58296184928:200"],
    ["李白", [1889349254, 653123772], "1410219865:24"],
    ["", [1464825581, 2275354582], "4794143972:28"],
    ["🙂x", [463935789, 2424282114], "97245252925:269"],
  ];
  for (const [name, hash, key] of frozen) {
    test(`${JSON.stringify(name)} always gives ${key}, whatever the player owns`, () => {
      assert.deepEqual(pastLifeHash(name), hash);
      assert.equal(cardKeyOf(pastLifeCard(name)), key);
      if (!gameState.keys.includes(key)) gameState.keys.push(key);
      assert.equal(cardKeyOf(pastLifeCard(name)), key);
    });
  }
});

describe("filters", () => {
  test("the earliest era takes exactly the persons born before -1000", () => {
    const ancient = packOfKey("ancient:1").filter!;
    assert.equal(matchesFilter(ancient, person({ birth: -1001 })), true);
    assert.equal(matchesFilter(ancient, person({ birth: -1000 })), false);
    const modern = packOfKey("modern:1").filter!;
    assert.equal(matchesFilter(modern, person({ birth: 1900 })), true);
    assert.equal(matchesFilter(modern, person({ birth: 1899 })), false);
  });

  test("a generated person enters a country pack by country only; a figure by profile and place", () => {
    const us = packOfKey("us:1").filter!;
    let checked = 0;
    for (let n = 7; checked < 40; n += 1_000_003) {
      const p = personWithOverrides(n);
      if (p.historical) continue;
      checked++;
      assert.equal(matchesFilter(us, p), ["US", "USN"].includes(countryOf(p) ?? ""), `number ${n}`);
    }
    const figure = personWithOverrides(famousRows[FamousColumn.id]![0]);
    const byProfile = { profiles: [figure.profile], places: null, countries: ["ZZ"] };
    assert.equal(matchesFilter(byProfile, figure), true);
    assert.equal(matchesFilter({ ...byProfile, profiles: ["none"] }, figure), false);
  });

  test("sex and the youngest age of the window", () => {
    assert.equal(matchesFilter({ female: true }, person({ female: false })), false);
    assert.equal(matchesFilter({ age: [780, 1500] }, person({ maxAge: 779 })), false);
    assert.equal(matchesFilter({ age: [780, 1500] }, person({ maxAge: 780 })), true);
  });

  test("ages stay in the window; a designated number without one takes the four fractions", () => {
    for (let i = 0; i < 50; i++) {
      for (const age of filterAges({ age: [36, 143] }, person({ maxAge: 100 }), i % 2 === 0)) {
        assert.ok(age >= 36 && age <= 100, String(age));
      }
    }
    assert.deepEqual(filterAges({}, person({ maxAge: 101 }), true), [30, 50, 70, 90]);
  });

  test("the child pack's cards lie inside its age window", () => {
    for (let i = 0; i < 4; i++) {
      const card = drawPack("kid:1").person;
      assert.ok(card.age >= 36 && card.age <= 143, String(card.age));
    }
  });
});

describe("famousNameLookup", () => {
  test("finds a figure by its Chinese name and by its own name, folded", () => {
    const row = famousRows.find(
      (r) => r[FamousColumn.originalName] !== "" && /^[A-Za-z]+ [A-Za-z]+$/.test(r[FamousColumn.originalName]),
    )!;
    assert.equal(famousNameLookup(row[FamousColumn.name]), row[FamousColumn.id]);
    assert.equal(
      famousNameLookup(` ${row[FamousColumn.originalName].toUpperCase().replace(" ", "-")} `),
      row[FamousColumn.id],
    );
    assert.equal(famousNameLookup("无此人名字"), undefined);
  });
});
