// Birth regions, their shares per epoch, and the cultures a person of a region
// and year belongs to, with the birthplace.

import { pickUniform, type RandomSource } from "../lib/random";

export const regionNames: readonly string[] = [
  "东非",
  "西亚",
  "南亚",
  "东亚",
  "欧洲",
  "北非",
  "美洲",
  "东南亚",
  "大洋洲",
  "西非",
];

/** Per epoch, the integer share of each region (in `regionNames` order); rows sum to 100. */
export const regionShares: readonly (readonly number[])[] = [
  [100, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  [56, 12, 8, 7, 4, 5, 0, 3, 2, 3],
  [9, 16, 19, 26, 12, 8, 3, 3, 1, 3],
  [5, 11, 24, 30, 13, 5, 5, 3, 1, 3],
  [5, 9, 25, 29, 15, 4, 5, 4, 1, 3],
  [4, 8, 23, 30, 17, 4, 4, 5, 1, 4],
  [4, 8, 22, 30, 18, 4, 5, 5, 1, 4],
  [5, 6, 21, 28, 19, 3, 9, 5, 1, 3],
  [5, 6, 21, 24, 18, 3, 12, 6, 1, 4],
  [7, 6, 24, 22, 11, 4, 13, 7, 1, 5],
  [9, 6, 25, 19, 8, 5, 13, 8, 1, 6],
  [10, 6, 25, 17, 8, 5, 13, 8, 1, 7],
  [12, 6, 24, 14, 7, 6, 13, 8, 1, 9],
];

/** A culture and the birthplace that goes with it. */
export interface CultureChoice {
  key: string;
  place: string;
}

function pick(list: readonly string[], draw: RandomSource): string {
  return pickUniform(list, draw);
}

const chinaPlaces = ["黄河流域", "长江流域", "关中", "江淮", "四川盆地", "珠江流域"];
const europeSouth = ["地中海北岸", "巴尔干半岛", "意大利半岛"];
const europeLater = ["莱茵河流域", "伊比利亚半岛", "中欧平原", "多瑙河流域", "不列颠群岛", "东欧平原"];
const southeastPlaces = ["中南半岛", "湄公河流域", "马来群岛"];
const westAfricaPlaces = ["尼日尔河流域", "西非草原", "几内亚湾沿岸"];

const westAfricaFarming = -2000;
const southeastAsiaFarming = -2000;
/** Herders and farmers of the Ethiopian highlands from 2000 BC; Bantu farmers by the Great Lakes from 500 BC. */
const eastAfricaFarming: Readonly<Record<string, number>> = { 东非高原: -2000, 东非大湖区: -500 };

/**
 * Whether a person of this culture, born in this region and year, was drawn
 * as a forager by the rules of earlier versions: their name took exactly two
 * draws of the main stream, which the person's later draws (the lifespan)
 * must keep (see `basePerson`).
 */
export function formerlyForager(choice: CultureChoice, region: string, year: number): boolean {
  if (year < -3199 || choice.key === "early") return false;
  switch (region) {
    case "欧洲":
      return year < -900;
    case "南亚":
      return year < -1500;
    case "西非":
      return year < 300;
    case "东南亚":
      return year < 500;
    case "东非":
      return choice.key === "eastafrica" && year < 1000;
    default:
      return false;
  }
}

/**
 * The culture of a person born in a region and year. A test "draw < p" takes
 * one value from the stream only when it is reached, and every list pick takes
 * one; the order of draws is part of every person's data.
 */
export function chooseCulture(region: string, year: number, draw: RandomSource): CultureChoice {
  if (year < -3199) return { key: "early", place: region };
  switch (region) {
    case "东亚": {
      if (year > 600 && draw() < 0.09) return { key: "japan", place: "日本列岛" };
      const key = year < 500 ? "chinaEarly" : year < 1949 ? "chinaImperial" : "chinaModern";
      return { key, place: pick(chinaPlaces, draw) };
    }
    case "南亚":
      // Farmers since Mehrgarh, towns since Harappa: no foragers after 3200 BC. Until 1500 BC the place
      // is picked from the list (and in the order) the foragers of those years had.
      if (year < -1500) return { key: "india", place: pick(["印度河流域", "恒河平原", "德干高原"], draw) };
      if (year >= -300 && draw() < 0.22) return { key: "tamil", place: pick(["南印度沿岸", "德干高原南缘"], draw) };
      return { key: "india", place: pick(["恒河平原", "印度河流域", "德干高原"], draw) };
    case "西亚":
      if (year >= -750 && draw() < 0.28) return { key: year < 650 ? "iran" : "persian", place: "伊朗高原" };
      if (year < -200) return { key: "westAncient", place: "两河流域" };
      if (year < 650) {
        if (draw() < 0.42) return { key: "iran", place: "两河流域" };
        return { key: "mediterranean", place: pick(["安纳托利亚", "黎凡特"], draw) };
      }
      return { key: "west", place: pick(["两河流域", "阿拉伯半岛", "黎凡特"], draw) };
    case "欧洲": {
      // The Mediterranean shores and the Balkans farmed long before 3200 BC, and had palaces from 2000 BC.
      const key = year < 500 ? "mediterranean" : "europe";
      return { key, place: pick(year < 500 ? europeSouth : europeLater, draw) };
    }
    case "北非": {
      const key = year < -3100 ? "early" : year < -300 ? "egypt" : year < 640 ? "nileLate" : "west";
      return { key, place: year < 640 ? "尼罗河流域" : pick(["尼罗河流域", "马格里布"], draw) };
    }
    case "东非":
      if (year > 950 && draw() < 0.32) return { key: "swahili", place: "东非沿岸" };
      return { key: "early", place: pick(["东非大湖区", "东非高原"], draw) };
    case "西非":
      // Millet farmers of the Sahel and the Tichitt villages from 2000 BC, Nok from 1500 BC.
      return { key: year < westAfricaFarming ? "early" : "africa", place: pick(westAfricaPlaces, draw) };
    case "东南亚": {
      // Rice farmers from about 2000 BC; Funan and the first states from the first century.
      const key = year < southeastAsiaFarming ? "early" : year < 1940 ? "southeast" : "indoModern";
      return { key, place: pick(southeastPlaces, draw) };
    }
    case "美洲":
      if (year < -1500) return { key: "early", place: pick(["中美洲", "安第斯山地", "北美大陆"], draw) };
      if (year < 1500) {
        if (draw() < 0.54) return { key: "americaEarly", place: year < 1300 ? "中美洲" : "墨西哥高原" };
        return { key: "andes", place: "安第斯山地" };
      }
      if (year < 1620 || draw() < 0.74) {
        return {
          key: "spanish",
          place: pick(["墨西哥高原", "中美洲", "加勒比海沿岸", "安第斯山地", "南美大西洋沿岸"], draw),
        };
      }
      return { key: "north", place: pick(["北美东岸", "北美内陆", "北美西岸"], draw) };
    case "大洋洲": {
      const key = year < 1000 ? "early" : year < 1800 || draw() < 0.46 ? "ocean" : "north";
      return { key, place: year < 1000 ? "大洋洲" : pick(["澳洲东岸", "波利尼西亚群岛", "南太平洋沿岸"], draw) };
    }
    default:
      return { key: "early", place: region };
  }
}

/**
 * Narrows a chosen culture to a finer one. Exactly one value is drawn, before
 * any test, and every test compares that same value.
 */
export function refineCulture(choice: CultureChoice, region: string, year: number, draw: RandomSource): CultureChoice {
  const t = draw();
  const { key, place } = choice;
  if (key === "early") {
    const farming = region === "东非" ? eastAfricaFarming[place] : undefined;
    return farming !== undefined && year >= farming ? { key: "eastafrica", place } : choice;
  }
  if (region === "东亚" && key.startsWith("china") && year > -300 && t < 0.055) {
    return { key: "korea", place: "朝鲜半岛" };
  }
  if (key === "europe") {
    if (place === "不列颠群岛") return { key: "british", place };
    if (place === "伊比利亚半岛") return { key: "iberian", place };
    if (place === "东欧平原") return { key: "russian", place };
    if (t < 0.22) return { key: "italian", place: "意大利半岛" };
    if (t < 0.46) return { key: "french", place: "法兰西" };
    return choice;
  }
  if (key === "spanish" && place === "南美大西洋沿岸") return { key: "brazil", place };
  // Turkish-named people of North Africa stay where they were born (their names come from its peoples).
  if (key === "west" && year >= 1100 && t < 0.3)
    return { key: "turkish", place: region === "北非" ? place : "安纳托利亚" };
  if ((key === "southeast" || key === "indoModern") && year >= 900) {
    if (place === "中南半岛") return { key: "vietnam", place };
    if (place === "湄公河流域") return { key: "thai", place };
    if (year >= 1600 && t < 0.4) return { key: "filipino", place: "菲律宾群岛" };
  }
  if (key === "india" && year >= 1200 && t < 0.32) return { key: "southasiaMuslim", place };
  return choice;
}
