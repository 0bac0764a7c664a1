// Roles bound to a people's land and years: no foragers where people had
// taken to farming, no printer before the first press where the person
// lived, no scribe among a people who did not write.

import assert from "node:assert/strict";
import { test } from "node:test";
import { seededRandom } from "../lib/random";
import { initModel } from "../model";
import { roleAtAge, roleWhereHeld } from "./roles";

initModel();

test("a printer before the presses of the person's people is a copyist, a scribe without writing a craftsman", () => {
  // [role, culture, birthplace, country, year, role held]
  const cases: [string, string, string, string | null, number, string][] = [
    ["印刷工", "africa", "尼日尔河流域", "ML", 1796, "抄写员"],
    ["印刷工", "africa", "几内亚湾沿岸", "NG", 1890, "印刷工"],
    ["印刷工", "french", "法兰西", "FR", 1440, "抄写员"],
    ["印刷工", "french", "法兰西", "FR", 1520, "印刷工"],
    ["印刷工", "turkish", "安纳托利亚", "TR", 1650, "抄写员"],
    ["印刷工", "spanish", "墨西哥高原", "MX", 1560, "印刷工"],
    ["印刷工", "brazil", "南美大西洋沿岸", "BR", 1750, "抄写员"],
    ["印刷工", "chinaImperial", "长江流域", "CN", 1100, "印刷工"],
    ["印刷工", "andes", "安第斯山地", "PE", 1400, "手艺人"],
    ["书吏", "andes", "安第斯山地", "PE", 1400, "手艺人"],
    ["书吏", "eastafrica", "东非大湖区", "UG", 1800, "手艺人"],
    ["书吏", "eastafrica", "东非高原", "KE", 1894, "手艺人"],
    ["书吏", "eastafrica", "东非高原", "ET", 1894, "书吏"],
    ["抄写员", "persian", "伊朗高原", "IR", 1300, "抄写员"],
    ["商人", "andes", "安第斯山地", "PE", 1400, "商人"],
  ];
  for (const [role, profile, place, country, year, held] of cases) {
    assert.equal(
      roleWhereHeld(role, year, { profile, place, country: () => country }),
      held,
      `${role} ${place} ${year}`,
    );
  }
});

test("where farming had begun the foragers' roles give way to farmers', and only there", () => {
  const foragers = new Set(["采集者", "采蜜人", "火种照看者"]);
  const drawn = (profile: string, region: string, place: string, birth: number) => {
    const roles = new Set<string>();
    for (let n = 1; n <= 400; n++) {
      roles.add(
        roleAtAge(profile, birth + 30, 360, seededRandom(n, 77), { female: n % 2 === 0, region, place, birth }),
      );
    }
    return [...roles];
  };
  // [culture, region, birthplace, birth year, foragers among the roles]
  const cases: [string, string, string, number, boolean][] = [
    ["early", "西亚", "西亚", -9000, true],
    ["early", "西亚", "西亚", -7000, false],
    ["early", "东亚", "东亚", -4156, false],
    ["early", "欧洲", "欧洲", -7000, true],
    ["early", "大洋洲", "大洋洲", -4000, true],
    ["early", "东非", "东非", -4000, true],
    ["early", "美洲", "北美大陆", -1600, true],
    ["early", "美洲", "中美洲", -1600, false],
    ["americaEarly", "美洲", "中美洲", 1153, false],
    ["ocean", "大洋洲", "波利尼西亚群岛", 1400, false],
    ["ocean", "大洋洲", "澳洲东岸", 1400, true],
  ];
  for (const [profile, region, place, birth, foraging] of cases) {
    const roles = drawn(profile, region, place, birth);
    assert.equal(
      roles.some((role) => foragers.has(role)),
      foraging,
      `${profile} ${place} ${birth}: ${roles.join("/")}`,
    );
  }
});
