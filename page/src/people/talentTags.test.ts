import assert from "node:assert/strict";
import { test } from "node:test";
import { talentIndexByName } from "../figures/talents";
import { initModel } from "../model";
import { talentHeld } from "./talentTags";
import type { BasePerson } from "./types";

initModel();

function person(profile: string, place: string): BasePerson {
  return {
    id: 1,
    name: "某人",
    birth: 0,
    month: 0,
    birthMonth: 0,
    maxAge: 800,
    life: 800,
    region: "美洲",
    place,
    female: false,
    profile,
    birthPeriod: 3,
  };
}

test("a skill is held from its youngest age and once the person's own people had it", () => {
  const adult = 300;
  // [talent, culture, birthplace, age in months, year, held]
  const cases: [string, string, string, number, number, boolean][] = [
    ["写作", "americaEarly", "中美洲", adult, 700, true], // Maya writing
    ["写作", "andes", "安第斯山地", adult, 1400, false], // the Inca kept quipu, not writing
    ["写作", "spanish", "安第斯山地", adult, 1600, true],
    ["锻造", "andes", "安第斯山地", adult, 1400, false], // no iron before the Spanish
    ["锻造", "africa", "尼日尔河流域", adult, -500, true], // Nok smelted iron
    ["驾驭", "americaEarly", "墨西哥高原", adult, 1400, false], // no horses before the Spanish
    ["锻造", "ocean", "波利尼西亚群岛", adult, 1500, false],
    ["书法", "eastafrica", "东非大湖区", adult, 1500, false],
    ["书法", "eastafrica", "东非高原", adult, 1500, true], // Ge'ez
    ["印刷", "europe", "莱茵河流域", adult, 1400, false],
    ["印刷", "europe", "莱茵河流域", adult, 1460, true],
    ["写作", "europe", "莱茵河流域", 0, 1500, false], // a new-born writes nothing
    ["写作", "europe", "莱茵河流域", 156, 1500, true],
  ];
  for (const [talent, culture, place, age, year, held] of cases) {
    const i = talentIndexByName.get(talent)!;
    assert.equal(
      talentHeld(person(culture, place), i, age, year),
      held,
      `${talent} ${culture} ${place} ${age} ${year}`,
    );
  }
});
