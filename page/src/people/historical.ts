// The person of a historical figure's card number: birth and lifespan from the
// figure's dates, the culture from its region and country, the short title, the
// fame tier and the talent tags it carries at every age. Like a generated
// person it is a pure function of the card number.

import { occupationOverrides } from "../../data/figures/authored/roles";
import { storedFameTierByName } from "../../data/figures/stored";
import { famousTalentRowsOf } from "../figures/famousTalents";
import {
  type FamousRow,
  fameOrder,
  famousByNumber,
  famousCategories,
  famousOccupations,
  famousRows,
  lastCardNumber,
  specialFamousNumber,
} from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { authoredProfileOf, type TalentRow } from "../figures/profiles";
import { talentIndexByName, talentTable } from "../figures/talents";
import { seededRandom } from "../lib/random";
import { rarityTiers, tierOfRank } from "../state/rarity";
import { chooseCulture, refineCulture } from "./cultures";
import { currentMonthIndex } from "./epochs";
import {
  categoryTalents,
  commonTalents,
  emperorTitles,
  occupationTalentRow,
  overrideKeywords,
  titlePrefixes,
  titleSuffixRules,
} from "./historicalTables";
import { labelInYear, nationTable } from "./nations";
import type { BasePerson, HistoricalInfo, TalentTag } from "./types";

export type { HistoricalInfo, TalentTag } from "./types";

const placeSalt = 432864899;
const cultureSalt = 1850188227;
const furtherTalentSalt = 8003159;

/** The culture key of a figure: the regional draw, then the fixed overrides by country and region, in order. */
function figureCulture(id: number, region: string, countryCode: string, birth: number): string {
  const chosen = chooseCulture(region, birth, seededRandom(id, placeSalt));
  let key = refineCulture(chosen, region, birth, seededRandom(id, cultureSalt)).key;
  if (["CN", "TW", "HK", "MO"].includes(countryCode)) {
    key = birth < 500 ? "chinaEarly" : birth < 1949 ? "chinaImperial" : "chinaModern";
  }
  if (countryCode === "JP") key = "japan";
  if (countryCode === "KR" || countryCode === "KP") key = "korea";
  if (countryCode === "MN") key = "chinaImperial";
  if (region === "欧洲") key = birth < 600 ? "mediterranean" : "europe";
  if (countryCode === "EG" && birth < 650) key = birth < -330 ? "egypt" : "nileLate";
  if (["US", "CA", "AU", "NZ"].includes(countryCode)) key = "north";
  return key;
}

/** Tags of famous talent rows: each row's talent index, rank, tier and from-age. */
export function famousTalentTags(rows: readonly TalentRow[]): TalentTag[] {
  return rows.map(([name, rank, fromAge]) => ({
    i: talentIndexByName.get(name)!,
    rank,
    tier: tierOfRank(rank),
    fromAge,
  }));
}

function byRank(tags: TalentTag[]): TalentTag[] {
  // Array sort is stable, so tags of equal rank keep their order.
  return tags.sort((a, b) => a.rank - b.rank);
}

/**
 * A figure's birthplace as its year knew it: the table names the present
 * country, and where that country's state did not yet exist (Korea or Israel
 * before 1948, Pakistan before 1947, the United States before 1776) the state
 * or land of the birth year is named instead.
 */
function placeInYear(place: string, countryCode: string, birth: number): string {
  const row = nationTable.get(countryCode);
  if (!row || (place !== row.label && place !== row.laterLabel)) return place;
  return labelInYear(row, birth);
}

/** The base person of a figure in play. */
export function historicalPerson(row: FamousRow): BasePerson {
  const [
    id,
    name,
    categoryIndex,
    title,
    birthMonthIndex,
    birthDetail,
    birthDay,
    deathMonthIndex,
    deathDetail,
    place,
    region,
    countryCode,
    female,
    ,
    qid,
    rowTags,
    originalName,
    looksEstimate,
    happyEstimate,
    deathDay,
  ] = row;
  const birth = Math.floor(birthMonthIndex / 12);
  const month = birthMonthIndex - 12 * birth;
  const profile = figureCulture(id, region, countryCode, birth);

  // Every figure in play has a death month; a later death day than birth day
  // is needed for the last month to count.
  const death = deathMonthIndex ?? currentMonthIndex + 1;
  const shorter = deathDay !== undefined && deathDay < birthDay ? 1 : 0;
  const life = Math.max(1, death - birthMonthIndex - shorter);

  const occupation = famousOccupations.get(id) ?? "";
  const tags = byRank(famousTalentTags(famousTalentRowsOf(id) ?? []));
  const attributeTags =
    authoredProfileOf(id) !== null
      ? null
      : byRank(
          historicalTalentTags(
            id,
            birth,
            categoryIndex,
            occupationOverrides[name] ?? occupation,
            rowTags.map(([i, rank, tier]) => ({ i, rank, tier })),
          ),
        );
  const historical: HistoricalInfo = {
    category: famousCategories[categoryIndex]!,
    categoryIndex,
    title: simplifyTitle(title),
    originalName,
    qid,
    country: countryCode,
    birthDetail,
    birthDay,
    deathDetail,
    looksEstimate,
    happyEstimate,
    occupation,
    tags,
    attributeTags,
  };
  return {
    id,
    name,
    birth,
    month,
    birthMonth: birthMonthIndex,
    maxAge: life - 1,
    life,
    region,
    place: placeInYear(place, countryCode, birth),
    female: female === 1,
    profile,
    historical,
  };
}

/** The short title of a figure: monarch, office or rank without the state or army that held it. */
export function simplifyTitle(title: string): string {
  let a = title.split("、")[0]!;
  if (a.endsWith("皇帝") || emperorTitles.includes(a)) return "皇帝";
  for (const [endings, short] of titleSuffixRules) {
    if (endings.some((ending) => a.endsWith(ending))) return typeof short === "string" ? short : short(a);
  }
  for (let k = 0; k < 4; k++) {
    const prefix = titlePrefixes.find((p) => a.startsWith(p));
    if (prefix === undefined || prefix === a || a[prefix.length] === "教") break;
    a = a.slice(prefix.length);
  }
  return a;
}

let fameIndexMap: Map<number, number> | null = null;

/** The figure's place in `fameOrder` (0 = most famous), or the count of figures in play. */
export function fameIndexOf(n: number): number {
  if (!fameIndexMap) {
    fameIndexMap = new Map();
    fameOrder.forEach((m, place) => {
      fameIndexMap!.set(m, place);
    });
  }
  return fameIndexMap.get(n) ?? famousRows.length;
}

/** Fame tier by card number, filled on first use and never cleared. */
const fameTierCache: Map<number, number> = new Map();

/** The fame tier of a figure, 1..4 (4 the most famous). */
export function fameTier(n: number): number {
  if (n === specialFamousNumber || n === lastCardNumber) return 4;
  const cached = fameTierCache.get(n);
  if (cached !== undefined) return cached;
  const row = famousByNumber.get(n);
  let tier = 3;
  if (row) {
    const f = fameIndexOf(n);
    const named = storedFameTierByName[row[FamousColumn.originalName]];
    const c = row[FamousColumn.categoryIndex];
    if (named !== undefined) tier = named;
    else if (row[FamousColumn.originalName].startsWith("Pope ") || c === 4) tier = 2;
    else if (c === 2) tier = f < 600 ? 3 : 2;
    else if (c === 3) tier = f < 1000 ? 3 : 2;
  }
  fameTierCache.set(n, tier);
  return tier;
}

/** The k-th fixed top rank of a figure, by its fame tier and fame index f. */
export function famousTalentRank(n: number, f: number, k: number): number {
  const r = n + 7919 * k;
  switch (fameTier(n)) {
    case 4:
      return 1 + (r % (f < 10 ? 10 : f < 200 ? 100 : 1000));
    case 1:
      return 10000001 + (r % 900000000);
    case 2:
      return 100001 + (r % 9900000);
    default:
      return 1001 + (r % 99000);
  }
}

/** Talent indexes that fit a figure's category and occupation, the common talents last; may repeat. */
export function talentCandidates(c: number, occupation: string | undefined): number[] {
  const o = occupation ?? "";
  const label = famousCategories[c] ?? "";
  const names =
    c >= 1 && c <= 5 && !overrideKeywords.includes(o)
      ? (categoryTalents[label] ?? [])
      : (occupationTalentRow(o)?.talents ?? categoryTalents[label] ?? []);
  return [...names, ...commonTalents].map((name) => talentIndexByName.get(name)!);
}

/** The tags behind a figure's attributes: two fixed top ranks, the row's own tags, then seeded further ranks. */
export function historicalTalentTags(
  n: number,
  birth: number,
  c: number,
  occupation: string | undefined,
  rowTags: readonly TalentTag[],
): TalentTag[] {
  const f = fameIndexOf(n);
  const t = fameTier(n);
  const cap = t === 1 ? 3 : t === 2 ? 5 : t === 3 ? 7 : f < 10 ? 14 : f < 100 ? 11 : f < 900 ? 8 : 6;
  const floor = t < 4 ? rarityTiers[t]!.threshold + 1 : 0;
  const cands = talentCandidates(c, occupation).filter((i) => {
    const talent = talentTable[i]!;
    return (talent.since ?? -1e9) <= birth + 30 && (talent.until ?? 1e9) > birth;
  });
  const p = [famousTalentRank(n, f, 0), famousTalentRank(n, f, 1)].sort((x, y) => x - y) as [number, number];
  if (p[0] === p[1]) p[1] += 1;

  const tags: TalentTag[] = [];
  const used = new Set<number>();
  const add = (i: number, rank: number) => {
    tags.push({ i, rank, tier: tierOfRank(rank) });
    used.add(i);
  };
  add(cands[0]!, p[0]);
  add(cands[1]!, p[1]);
  for (const tag of rowTags) {
    if (tags.length >= cap) break;
    if (used.has(tag.i)) continue;
    add(tag.i, Math.max(tag.rank, p[1] + 1 + tag.i, floor));
  }
  const h = seededRandom(n, furtherTalentSalt);
  for (const i of cands.slice(2)) {
    if (tags.length >= cap) break;
    if (used.has(i)) continue;
    used.add(i);
    const g = h();
    const band =
      g < 0.08
        ? 1 + Math.floor(h() * 1000)
        : g < 0.3
          ? 1001 + Math.floor(h() * 99000)
          : g < 0.65
            ? 100001 + Math.floor(h() * 9800000)
            : 20000000 + Math.floor(h() * 970000000);
    add(i, Math.max(band, p[1] + 1 + i, floor));
  }
  return tags;
}
