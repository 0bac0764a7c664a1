// Card records for tests, benchmarks and the gallery: one per art culture,
// built by hand in the shape of the person generator's records.

import { seededRandom } from "../src/lib/random";
import type { PortraitCard, PortraitHistory } from "../src/portrait/card";
import type { ArtCulture } from "../src/portrait/figure";
import { sceneSalt } from "../src/portrait/scene";

type CultureSeed = Pick<PortraitCard, "region" | "profile" | "year" | "role"> & { country?: string };

/** Inputs that lead `artCulture` to each culture. */
export const cultureSeeds: Readonly<Record<ArtCulture, CultureSeed>> = {
  stone: { region: "东非", profile: "early", year: -12000, role: "采集者" },
  china: { region: "东亚", profile: "chinaImperial", year: 1100, role: "农夫" },
  qing: { region: "东亚", profile: "chinaImperial", year: 1780, role: "商人" },
  republic: { region: "东亚", profile: "chinaModern", year: 1925, role: "教师" },
  korea: { region: "东亚", profile: "korea", year: 1600, role: "书生" },
  japan: { region: "东亚", profile: "japan", year: 1700, role: "武士" },
  india: { region: "南亚", profile: "india", year: 1500, role: "织工" },
  seasia: { region: "东南亚", profile: "thai", year: 1400, role: "渔民" },
  mesopotamia: { region: "西亚", profile: "westAncient", year: -1800, role: "书吏" },
  persia: { region: "西亚", profile: "persian", year: 1300, role: "商人" },
  arab: { region: "西亚", profile: "west", year: 900, role: "牧民" },
  ottoman: { region: "西亚", profile: "turkish", year: 1650, role: "工匠" },
  swahili: { region: "东非", profile: "swahili", year: 1400, role: "水手" },
  eastafrica: { region: "东非", profile: "eastafrica", year: 1200, role: "牧民" },
  westafrica: { region: "西非", profile: "africa", year: 1500, role: "农民" },
  egypt: { region: "北非", profile: "egypt", year: -1300, role: "农夫" },
  classical: { region: "欧洲", profile: "mediterranean", year: -300, role: "陶工" },
  medieval: { region: "欧洲", profile: "north", year: 1200, role: "农奴" },
  renaissance: { region: "欧洲", profile: "north", year: 1550, role: "画师" },
  georgian: { region: "欧洲", profile: "north", year: 1750, role: "商人" },
  victorian: { region: "欧洲", profile: "north", year: 1870, role: "工厂工人" },
  interwar: { region: "欧洲", profile: "north", year: 1925, role: "职员" },
  modern: { region: "美洲", profile: "north", year: 2010, role: "程序员" },
  modernRural: { region: "东南亚", profile: "southeast", year: 1990, role: "农民" },
  mesoamerica: { region: "美洲", profile: "americaEarly", year: 1300, role: "农夫" },
  andes: { region: "美洲", profile: "andes", year: 1450, role: "牧民" },
  oceania: { region: "大洋洲", profile: "ocean", year: 1600, role: "渔夫" },
};

export const allCultures = Object.keys(cultureSeeds) as ArtCulture[];

/** True when the card number's scene sky is night. */
export function isNightNumber(id: number): boolean {
  return seededRandom(id, sceneSalt)() * 16 >= 14;
}

/** The first card number from `from` whose sky is night (or not). */
export function numberWithSky(from: number, night: boolean): number {
  let id = from;
  while (isNightNumber(id) !== night) id++;
  return id;
}

export interface TestCardOptions {
  id: number;
  ageYears?: number;
  female?: boolean;
  historical?: PortraitHistory;
  name?: string;
}

/** A card of the given culture. */
export function cultureCard(culture: ArtCulture, options: TestCardOptions): PortraitCard {
  const seed = cultureSeeds[culture];
  return {
    id: options.id,
    age: Math.round((options.ageYears ?? 30) * 12),
    female: options.female ?? false,
    region: seed.region,
    profile: seed.profile,
    year: seed.year,
    role: seed.role,
    name: options.name ?? "测试",
    historical:
      options.historical ??
      (seed.country ? { country: seed.country, categoryIndex: 6, occupation: "", qid: "" } : undefined),
  };
}
