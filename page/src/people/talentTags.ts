// The talent tags of an ordinary card: every talent that exists in the card's
// year in which the person ranks among the best hundredth, and the late talent
// of a long life, a skill that appeared when the person was already old.

import type { Talent } from "../figures/talents";
import { seededRandom } from "../lib/random";
import { rankListOf } from "../state/ranks";
import { tierOfRank } from "../state/rarity";
import { talentRegions, writingByPlace } from "./data/talentRegions";
import type { BasePerson, TalentTag } from "./types";

interface TalentEras {
  table: readonly Talent[];
  /** The table's length when the lists were built. */
  count: number;
  /** Ascending distinct finite `since` and `until` years of the table. */
  years: number[];
  /** Per year of `years`: the indexes of the talents available in it, in table order; made on first use. */
  byEra: (number[] | null)[];
  /** Era skills that appeared in 1850 or later, in table order. */
  late: number[];
}

let eras: TalentEras | null = null;

/** Builds the talents-by-year lists from the talent table; a start-up step after the table. */
export function initTalentEras(table: readonly Talent[]): void {
  if (eras?.table === table && eras.count === table.length) return;
  const bounds = new Set<number>();
  for (const talent of table) {
    for (const y of [talent.since, talent.until]) if (y !== undefined && Number.isFinite(y)) bounds.add(y);
  }
  const years = [...bounds].sort((a, b) => a - b);
  const byEra: (number[] | null)[] = years.map(() => null);
  const late: number[] = [];
  table.forEach((talent, i) => {
    if (talent.minAge && talent.since !== undefined && talent.since >= 1850) late.push(i);
  });
  eras = { table, count: table.length, years, byEra, late };
}

function talentEras(): TalentEras {
  if (!eras) throw new Error("talent eras not initialised");
  return eras;
}

/** The indexes of the talents available in a year (the first list for a year before them all). */
export function talentsInYear(year: number): readonly number[] {
  const { table, years, byEra } = talentEras();
  let k = 0;
  for (let j = 0; j < years.length && years[j]! <= year; j++) k = j;
  let list = byEra[k];
  if (!list) {
    // Made on first use: a card of most eras is never built in a session.
    const from = years[k]!;
    list = [];
    for (let i = 0; i < table.length; i++) {
      const talent = table[i]!;
      if (!talent.minAge || ((talent.since ?? -Infinity) <= from && from < (talent.until ?? Infinity))) list.push(i);
    }
    byEra[k] = list;
  }
  return list;
}

const luckySalt = 2115636273;

/** The late talent of an ordinary person of 8 years or more, or null. */
export function lateTalent(person: BasePerson, ageMonths: number): TalentTag | null {
  if (person.historical || ageMonths < 96) return null;
  const { table, late } = talentEras();
  const n = person.id;
  const lucky = seededRandom(n, luckySalt)() < 0.02;
  const ranks = rankListOf(table, n - 1);
  let best: TalentTag | null = null;
  for (const i of late) {
    const talent = table[i]!;
    if (talent.since! <= person.birth + 110) continue;
    const rank = ranks[i]!;
    if (rank > (lucky ? 1e9 : 1e7)) continue;
    if (best === null || rank < best.rank) best = { i, rank, tier: tierOfRank(rank), early: true };
  }
  return best;
}

/** A skill is learnt: not before its youngest age, nor before the person's people had it. */
function skillLearnt(talent: Talent, first: number | undefined, ageMonths: number, year: number): boolean {
  return (talent.minAge === undefined || ageMonths >= talent.minAge) && (first === undefined || year >= first);
}

/** Whether an ordinary person of this age and year can hold the talent of this index. */
export function talentHeld(person: BasePerson, i: number, ageMonths: number, year: number): boolean {
  return skillLearnt(talentEras().table[i]!, talentFirstYears(person).get(i), ageMonths, year);
}

/** Culture key (and birthplace) → talent index → the first year the person's people had the skill. */
const firstYearsByCulture = new Map<string, Map<number, number>>();

function talentFirstYears(person: BasePerson): ReadonlyMap<number, number> {
  const place = writingByPlace.find(([where]) => where === person.place);
  const key = place ? `${person.profile}@${place[0]}` : person.profile;
  let years = firstYearsByCulture.get(key);
  if (years) return years;
  const { table } = talentEras();
  years = new Map();
  for (const [names, cultures] of talentRegions) {
    const own = cultures.find(([culture]) => culture === person.profile);
    let first = own?.[1];
    if (place && names.includes("书法")) first = place[1];
    if (first === undefined) continue;
    for (const name of names) {
      const i = table.findIndex((talent) => talent.name === name);
      if (i >= 0) years.set(i, first);
    }
  }
  firstYearsByCulture.set(key, years);
  return years;
}

/** The talent tags of an ordinary card, ascending by rank (a stable sort: equal ranks keep table order). */
export function ordinaryTalentTags(person: BasePerson, ageMonths: number, year: number): TalentTag[] {
  const { table } = talentEras();
  const n = person.id;
  const tags: TalentTag[] = [];
  const inYear = talentsInYear(year);
  const ranks = rankListOf(table, n - 1);
  const firstYears = talentFirstYears(person);
  for (let k = 0; k < inYear.length; k++) {
    const i = inYear[k]!;
    const rank = ranks[i]!;
    if (rank > 1e9 || !skillLearnt(table[i]!, firstYears.get(i), ageMonths, year)) continue;
    tags.push({ i, rank, tier: tierOfRank(rank) });
  }
  const late = lateTalent(person, ageMonths);
  if (late) tags.push(late);
  return tags.sort((a, b) => a.rank - b.rank);
}
