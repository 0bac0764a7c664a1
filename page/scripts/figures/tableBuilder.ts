// Offline builder of the stored figure tables: turns the authored figure rows
// (tab-separated, one file per authoring group) into the stored table with its
// card numbers, fame order, occupation index, talent triples and talent rows.
// Run by scripts/build-figures.ts; never part of the page. Every step is
// deterministic: the same input files give the same output byte for byte.

import {
  addedFamousRows,
  categoryCounts,
  excludedNumberList,
  FamousColumn,
  type FamousRow,
  famousCategories,
  isFigureInPlay,
  lastCardNumber,
  occupationLabels,
  regionCounts,
  restoreCardNumber,
  specialFamousNumber,
  type TalentTriple,
} from "../../src/figures/numbers";
import { initTalentTable, talentIndexByName, talentTable } from "../../src/figures/talents";
import { pow } from "../../src/lib/portableMath";
import { birthMonthOf, currentMonthIndex, epochOf } from "../../src/people/epochs";
import { categoryTalents, commonTalents, occupationTalentRow } from "../../src/people/historicalTables";
import { specialCards } from "../../src/people/person";
import { tierOfRank } from "../../src/state/rarity";

/** One authored figure as its row in an authoring file gives it. */
export interface RawFigure {
  /** Where the row came from, for messages: "A:17". */
  source: string;
  originalName: string;
  name: string;
  category: number;
  title: string;
  birthYear: number;
  birthMonth: number;
  birthDay: number;
  /** Null for a living person. */
  deathYear: number | null;
  deathMonth: number;
  deathDay: number;
  place: string;
  region: string;
  countryCode: string;
  female: boolean;
  occupation: string;
  qid: string;
  looks: number | null;
  happy: number | null;
  fame: number;
}

export const regionNamesInOrder = ["东非", "西亚", "南亚", "东亚", "欧洲", "北非", "美洲", "东南亚", "大洋洲", "西非"];

const columnNames = [
  "originalName",
  "name",
  "category",
  "title",
  "birthYear",
  "birthMonth",
  "birthDay",
  "deathYear",
  "deathMonth",
  "deathDay",
  "place",
  "region",
  "countryCode",
  "sex",
  "occupation",
  "qid",
  "looks",
  "happy",
  "fame",
];

const hanPattern = /\p{Script=Han}/u;
const latinPattern = /[A-Za-z]/;

function integer(text: string, lo: number, hi: number, what: string, problems: string[]): number {
  const trimmed = text.trim();
  if (!/^[−-]?\d+$/.test(trimmed)) {
    problems.push(`${what} "${text}" is not an integer`);
    return Number.NaN;
  }
  const value = Number(trimmed.replace("−", "-"));
  if (value < lo || value > hi) problems.push(`${what} ${value} outside ${lo}..${hi}`);
  return value;
}

function optionalInteger(text: string, lo: number, hi: number, what: string, problems: string[]): number | null {
  return text.trim() === "" ? null : integer(text, lo, hi, what, problems);
}

/** Days in a month, February counted with 29 (calendars of the sources differ). */
function daysIn(month: number): number {
  return [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1] ?? 31;
}

/**
 * Parses one authoring file. Rows with a problem are left out and reported as
 * "group:line: problem"; the rest are returned in file order.
 */
export function parseFigureFile(text: string, group: string): { figures: RawFigure[]; problems: string[] } {
  const figures: RawFigure[] = [];
  const problems: string[] = [];
  const lines = text.replace(/\r/g, "").split("\n");
  const header = lines[0]?.split("\t") ?? [];
  if (header.join("\t") !== columnNames.join("\t")) problems.push(`${group}:1: unexpected header`);
  lines.slice(1).forEach((line, i) => {
    if (line.trim() === "") return;
    const source = `${group}:${i + 2}`;
    const cells = line.split("\t");
    const rowProblems: string[] = [];
    if (cells.length !== columnNames.length) {
      problems.push(`${source}: ${cells.length} columns instead of ${columnNames.length}`);
      return;
    }
    const cell = (k: number) => cells[k]!.trim();
    const originalName = cell(0);
    const name = cell(1);
    if (originalName.length < 3 || originalName.length > 48 || hanPattern.test(originalName)) {
      rowProblems.push(`originalName "${originalName}" must be 3..48 characters without Chinese`);
    }
    if ([...name].length < 2 || [...name].length > 21 || latinPattern.test(name)) {
      rowProblems.push(`name "${name}" must be 2..21 characters without Latin letters`);
    }
    const category = integer(cell(2), 0, 6, "category", rowProblems);
    const title = cell(3);
    if ([...title].length < 2 || [...title].length > 11 || latinPattern.test(title)) {
      rowProblems.push(`title "${title}" must be 2..11 characters without Latin letters`);
    }
    const birthYear = integer(cell(4), -2650, 2026, "birthYear", rowProblems);
    const birthMonth = integer(cell(5), 0, 12, "birthMonth", rowProblems);
    const birthDay = integer(cell(6), 0, 31, "birthDay", rowProblems);
    const living = cell(7) === "";
    const deathYear = living ? null : integer(cell(7), -2650, 2026, "deathYear", rowProblems);
    const deathMonth = living ? 0 : integer(cell(8), 0, 12, "deathMonth", rowProblems);
    const deathDay = living ? 0 : integer(cell(9), 0, 31, "deathDay", rowProblems);
    if (living && (cell(8) !== "" || cell(9) !== "")) rowProblems.push("a living person has no death month or day");
    if (living && (birthYear < 1904 || birthYear > 1987)) rowProblems.push("a living person is born 1904..1987");
    if (birthYear === 0 || deathYear === 0) rowProblems.push("there is no year 0");
    for (const [month, day, what] of [
      [birthMonth, birthDay, "birth"],
      [deathMonth, deathDay, "death"],
    ] as const) {
      if (month === 0 && day !== 0) rowProblems.push(`${what} day without a month`);
      if (month > 0 && day > daysIn(month)) rowProblems.push(`${what} day ${day} does not exist in month ${month}`);
    }
    const region = cell(11);
    if (!regionNamesInOrder.includes(region)) rowProblems.push(`region "${region}" unknown`);
    const countryCode = cell(12);
    if (!/^[A-Z]{2}$/.test(countryCode)) rowProblems.push(`countryCode "${countryCode}" is not two capitals`);
    const sex = cell(13);
    if (sex !== "F" && sex !== "M") rowProblems.push(`sex "${sex}" must be F or M`);
    const occupation = cell(14);
    if (!occupationLabels.includes(occupation) || occupation === "TABLE TENNIS PLAYER") {
      rowProblems.push(`occupation "${occupation}" is not a usable label`);
    }
    const qid = cell(15);
    if (qid !== "" && !/^Q\d{2,9}$/.test(qid)) rowProblems.push(`qid "${qid}" must be Q and 2..9 digits`);
    const looks = optionalInteger(cell(16), 20, 98, "looks", rowProblems);
    const happy = optionalInteger(cell(17), 10, 85, "happy", rowProblems);
    const fame = integer(cell(18), 1, 100, "fame", rowProblems);
    if (rowProblems.length > 0) {
      for (const p of rowProblems) problems.push(`${source}: ${p}`);
      return;
    }
    figures.push({
      source,
      originalName,
      name,
      category,
      title,
      birthYear,
      birthMonth,
      birthDay,
      deathYear,
      deathMonth,
      deathDay,
      place: cell(10),
      region,
      countryCode,
      female: sex === "F",
      occupation,
      qid,
      looks,
      happy,
      fame,
    });
  });
  return { figures, problems };
}

/**
 * Applies a corrections file (originalName, column, old, new, reason; one
 * header line) to the groups' files before they are parsed. A correction
 * whose row or old value is not found is reported and not applied.
 */
export function applyCorrections(
  files: ReadonlyMap<string, string>,
  corrections: string,
): { files: Map<string, string>; problems: string[] } {
  const problems: string[] = [];
  const tables = new Map([...files].map(([group, text]) => [group, text.replace(/\r/g, "").split("\n")]));
  corrections
    .replace(/\r/g, "")
    .split("\n")
    .slice(1)
    .forEach((line, i) => {
      if (line.trim() === "") return;
      const [name, column, old, value] = line.split("\t");
      const where = `correction ${i + 2} (${name} ${column})`;
      const k = columnNames.indexOf(column ?? "");
      if (k < 0 || value === undefined) {
        problems.push(`${where}: unknown column or no new value`);
        return;
      }
      for (const lines of tables.values()) {
        const index = lines.findIndex((l, n) => n > 0 && l.split("\t")[0]?.trim() === name);
        if (index < 0) continue;
        const cells = lines[index]!.split("\t");
        if (cells[k]?.trim() !== old) {
          problems.push(`${where}: found "${cells[k]}" instead of "${old}"`);
          return;
        }
        cells[k] = value;
        lines[index] = cells.join("\t");
        return;
      }
      problems.push(`${where}: no such figure`);
    });
  return { files: new Map([...tables].map(([group, lines]) => [group, lines.join("\n")])), problems };
}

/** A historian's year (negative = BC, no year 0) as an astronomical year (1 BC = year 0). */
export function astronomicalYear(year: number): number {
  return year < 0 ? year + 1 : year;
}

/** Month index of a recorded month (1..12), or of July when the month is not recorded (0). */
export function monthIndexOf(year: number, month: number): number {
  return 12 * astronomicalYear(year) + (month === 0 ? 6 : month - 1);
}

/** 32-bit FNV-1a over the UTF-16 code units of a text. */
export function fnv1a(text: string): number {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

/** A deterministic number in [0, 1) from a text. */
function unit(text: string): number {
  return fnv1a(text) / 4294967296;
}

function birthMonthOfNumber(n: number): number {
  return birthMonthOf(n, epochOf(n));
}

/** The first and last card numbers born in a month (every month of the curve holds some). */
export function numbersBornIn(monthIndex: number): [first: number, last: number] {
  const firstAtLeast = (m: number): number => {
    let lo = 1;
    let hi = 100_000_000_001;
    while (lo < hi) {
      const mid = Math.floor((lo + hi) / 2);
      if (birthMonthOfNumber(mid) < m) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  };
  return [firstAtLeast(monthIndex), firstAtLeast(monthIndex + 1) - 1];
}

/** Card numbers a figure may never take: fixed-data cards, the added figure, the excluded list. */
export function reservedNumbers(): Set<number> {
  return new Set([...specialCards.keys(), specialFamousNumber, lastCardNumber, ...excludedNumberList]);
}

/**
 * A card number born in the given month that is neither reserved nor taken:
 * a start fixed by the key's hash, then the next free number of the month.
 */
export function placeCardNumber(monthIndex: number, key: string, unavailable: Set<number>): number {
  const [first, last] = numbersBornIn(monthIndex);
  const size = last - first + 1;
  const start = fnv1a(key) % size;
  for (let k = 0; k < size; k++) {
    const n = first + ((start + k) % size);
    if (!unavailable.has(n)) return n;
  }
  throw new Error(`no free card number in month ${monthIndex}`);
}

/** Talent rows of a figure: [talent name, rank, from-age in months]. */
export type TalentRowData = readonly [name: string, rank: number, fromAge: number];

/** Everything the builder writes into the stored module. */
export interface BuiltTables {
  /** Rows in table order, card numbers plain. */
  rows: FamousRow[];
  occupationIndex: number[];
  /** Card numbers, most famous first, plain. */
  fameOrderAll: number[];
  /** Card number (decimal) → talent rows, every figure in play but `lastCardNumber`. */
  talentRows: Record<string, TalentRowData[]>;
  /** originalName → fame tier 1..4, for figures whose tier differs from their category's rule. */
  fameTierByName: Record<string, number>;
  /** originalName → card number, every stored and added figure. */
  numberByName: Map<string, number>;
  /** What was dropped or is short, for the report. */
  notes: string[];
}

/**
 * Merges the groups' figures: the first row of an originalName wins (groups in
 * the order given), later ones are reported. Names reserved for the two added
 * figures are dropped too.
 */
export function mergeFigures(groups: readonly RawFigure[][]): { figures: RawFigure[]; notes: string[] } {
  const seen = new Map<string, RawFigure>();
  const notes: string[] = [];
  const reserved = new Set(addedFamousRows.map((row) => row[FamousColumn.originalName]));
  for (const group of groups) {
    for (const figure of group) {
      const earlier = seen.get(figure.originalName);
      if (earlier) notes.push(`duplicate ${figure.originalName}: ${figure.source} dropped, ${earlier.source} kept`);
      else if (reserved.has(figure.originalName)) notes.push(`${figure.source}: ${figure.originalName} is reserved`);
      else seen.set(figure.originalName, figure);
    }
  }
  return { figures: [...seen.values()], notes };
}

/** Table order: birth month, then originalName by code units (a total, engine-independent order). */
function compareFigures(a: { birth: number; key: string }, b: { birth: number; key: string }): number {
  if (a.birth !== b.birth) return a.birth - b.birth;
  return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
}

/**
 * Fame order: the fame score, highest first; ties go to the earlier-born
 * figure, then to the originalName in code-unit order.
 */
export function fameOrderOf(figures: readonly RawFigure[], birthOf: (f: RawFigure) => number): RawFigure[] {
  return [...figures].sort((a, b) => {
    if (a.fame !== b.fame) return b.fame - a.fame;
    const birthA = birthOf(a);
    const birthB = birthOf(b);
    if (birthA !== birthB) return birthA - birthB;
    return a.originalName < b.originalName ? -1 : a.originalName > b.originalName ? 1 : 0;
  });
}

/** An identifier of our own for a figure without a catalogue id: "X" + 11 digits. */
function ownIdentifier(key: string, taken: Set<string>): string {
  let value = (fnv1a(key) * 2048 + (fnv1a(`${key}#qid`) >>> 21)) % 1e11;
  for (;;) {
    const id = "X" + String(value).padStart(11, "0");
    if (!taken.has(id)) return id;
    value = (value + 1) % 1e11;
  }
}

/** Talent names a figure's talents are drawn from first, most fitting first. */
export function fittingTalentNames(category: number, occupation: string): string[] {
  const names = [
    ...(occupationTalentRow(occupation)?.talents ?? []),
    ...(categoryTalents[famousCategories[category]!] ?? []),
    ...commonTalents,
  ];
  return [...new Set(names)];
}

/**
 * The years some era skills opened in when the figures' talent rows were made. The talent table's years were
 * corrected later (film editing from 1895, not 1870, and so on) for the generated people; the figures' rows are
 * players' cards and stay as they were made, so the build reads them with the years they were made with (with
 * today's years, Georges Méliès, born 1861, would lose his film editing).
 */
const eraYearsOfFigureRows: ReadonlyMap<string, number> = new Map([
  ["活字排版", 850],
  ["摄影", 1800],
  ["驾驶", 1870],
  ["录音", 1870],
  ["剪辑", 1870],
]);

/** Whether a talent exists for someone born in a year (the window of the historical builder). */
function inReach(index: number, birthYear: number): boolean {
  const t = talentTable[index]!;
  const since = eraYearsOfFigureRows.get(t.name) ?? t.since ?? -1e9;
  return since <= birthYear + 30 && (t.until ?? 1e9) > birthYear;
}

/** Three base talents (the 24 at the head of the table) for the row's triples, fitting ones first, in an order fixed by the name. */
function tripleTalents(category: number, occupation: string, key: string): number[] {
  const byKey = (a: number, b: number) => fnv1a(`${key}/${a}`) - fnv1a(`${key}/${b}`) || a - b;
  const fitting = fittingTalentNames(category, occupation)
    .map((name) => talentIndexByName.get(name)!)
    .filter((i) => i < 24)
    .sort(byKey);
  const rest = Array.from({ length: 24 }, (_, i) => i)
    .filter((i) => !fitting.includes(i))
    .sort(byKey);
  return [...fitting, ...rest].slice(0, 3);
}

/** A rank between lo and hi on a log scale, at position t in [0, 1]. */
function logRank(lo: number, hi: number, t: number): number {
  const value = Math.round(lo * pow(hi / lo, Math.min(1, Math.max(0, t))));
  return Math.min(hi, Math.max(lo, value));
}

/**
 * The three talent triples of a stored row: one SSR base talent, then two SR
 * ones. q is the figure's place in the fame order scaled to [0, 1] (0 = most famous).
 */
export function rowTriples(category: number, occupation: string, key: string, q: number): TalentTriple[] {
  const [a, b, c] = tripleTalents(category, occupation, key) as [number, number, number];
  const ssr = logRank(1020, 99940, 0.6 * q + 0.4 * unit(`${key}#t0`));
  const sr1 = logRank(101496, 9999713, 0.6 * q + 0.4 * unit(`${key}#t1`));
  const sr2 = logRank(101496, 9999713, 0.6 * q + 0.4 * unit(`${key}#t2`));
  return [
    [a, ssr, tierOfRank(ssr)],
    [b, sr1, tierOfRank(sr1)],
    [c, sr2, tierOfRank(sr2)],
  ];
}

/**
 * The talent rows of one figure in play: 8 (least famous) to 15 (most famous)
 * talents, the fitting ones of its occupation and category first, then base
 * talents and innate traits in an order fixed by its name; era skills only
 * where the figure's time reaches them, from their minimum age on. Ranks
 * widen with the figure's fame place q and the talent's place in the list and
 * are moved to the next free rank when another figure holds it in that talent.
 */
export function figureTalentRows(
  figure: { key: string; category: number; occupation: string; birthYear: number; maxAge: number },
  q: number,
  used: Map<number, Set<number>>,
): TalentRowData[] {
  const count = 15 - Math.min(7, Math.floor(8 * q));
  const fitting = fittingTalentNames(figure.category, figure.occupation).map((name) => talentIndexByName.get(name)!);
  const general = talentTable
    .map((_, i) => i)
    .filter((i) => i < 24 || i >= 162)
    .sort((a, b) => fnv1a(`${figure.key}:${a}`) - fnv1a(`${figure.key}:${b}`) || a - b);
  const chosen: number[] = [];
  for (const i of [...fitting, ...general]) {
    if (chosen.length === count) break;
    if (!chosen.includes(i) && inReach(i, figure.birthYear)) chosen.push(i);
  }
  const rows = chosen.map((i, k): TalentRowData => {
    const exponent = 0.3 + 3.2 * q + 0.42 * k + 0.8 * unit(`${figure.key}#r${k}`);
    let rank = Math.min(999_000_000, Math.max(1, Math.floor(pow(10, exponent))));
    const ranks = used.get(i) ?? new Set<number>();
    used.set(i, ranks);
    while (ranks.has(rank)) rank += 1;
    ranks.add(rank);
    const minAge = talentTable[i]!.minAge ?? 0;
    const fromAge = minAge === 0 ? 0 : Math.min(figure.maxAge, minAge + 12 * (fnv1a(`${figure.key}#a${k}`) % 7));
    return [talentTable[i]!.name, rank, fromAge];
  });
  return rows.sort((x, y) => x[1] - y[1]);
}

/**
 * Fame tiers that differ from the category rule, chosen by fame place among the
 * figures in play: the 107 most famous are tier 4 and the 54 least famous tier 1;
 * of the rest, the 223 most famous whose rule gives 2 are raised to 3 and the
 * 127 least famous whose rule gives 3 are lowered to 2.
 */
export function fameTierExceptions(inPlayByFame: readonly { key: string; category: number }[]): Record<string, number> {
  const ruleTier = (f: { key: string; category: number }, place: number): number => {
    if (f.key.startsWith("Pope ") || f.category === 4) return 2;
    if (f.category === 2) return place < 600 ? 3 : 2;
    if (f.category === 3) return place < 1000 ? 3 : 2;
    return 3;
  };
  const tiers = new Map<string, number>();
  const count = inPlayByFame.length;
  inPlayByFame.slice(0, 107).forEach((f) => {
    tiers.set(f.key, 4);
  });
  inPlayByFame.slice(count - 54).forEach((f) => {
    tiers.set(f.key, 1);
  });
  let raised = 0;
  inPlayByFame.forEach((f, place) => {
    if (raised < 223 && !tiers.has(f.key) && ruleTier(f, place) === 2) {
      tiers.set(f.key, 3);
      raised += 1;
    }
  });
  let lowered = 0;
  for (let place = count - 1; place >= 0 && lowered < 127; place--) {
    const f = inPlayByFame[place]!;
    if (!tiers.has(f.key) && ruleTier(f, place) === 3) {
      tiers.set(f.key, 2);
      lowered += 1;
    }
  }
  const result: Record<string, number> = {};
  for (const f of inPlayByFame) {
    const tier = tiers.get(f.key);
    if (tier !== undefined) result[f.key] = tier;
  }
  return result;
}

/**
 * Builds every stored table from the merged figures. `heldRanks` are talent
 * ranks already held outside the stored rows (the last card's authored
 * talents), which no generated row may take.
 */
export function buildTables(figures: readonly RawFigure[], heldRanks: readonly TalentRowData[] = []): BuiltTables {
  initTalentTable();
  const notes: string[] = [];
  const birthOf = (f: RawFigure) => monthIndexOf(f.birthYear, f.birthMonth);
  const ordered = figures
    .map((f) => ({ f, birth: birthOf(f), key: f.originalName }))
    .sort(compareFigures)
    .map((x) => x.f);

  const unavailable = reservedNumbers();
  const numberByName = new Map<string, number>();
  for (const f of ordered) {
    const n = placeCardNumber(birthOf(f), f.originalName, unavailable);
    unavailable.add(n);
    numberByName.set(f.originalName, n);
  }
  for (const row of addedFamousRows) numberByName.set(row[FamousColumn.originalName], row[FamousColumn.id]);

  const byFame = fameOrderOf(ordered, birthOf);
  const fameAllPlace = new Map(byFame.map((f, i) => [f.originalName, i]));
  const inPlayByFame = byFame.filter((f) => isFigureInPlay(f.deathYear !== null, f.originalName));
  const playPlace = new Map(inPlayByFame.map((f, i) => [f.originalName, i]));

  const qids = new Set(ordered.map((f) => f.qid).filter((q) => q !== ""));
  const rows: FamousRow[] = ordered.map((f) => {
    const n = numberByName.get(f.originalName)!;
    const qid = f.qid !== "" ? f.qid : ownIdentifier(f.originalName, qids);
    qids.add(qid);
    const q = fameAllPlace.get(f.originalName)! / Math.max(1, ordered.length - 1);
    return [
      n,
      f.name,
      f.category,
      f.title,
      birthOf(f),
      f.birthMonth,
      f.birthDay,
      f.deathYear === null ? null : monthIndexOf(f.deathYear, f.deathMonth),
      f.deathYear === null ? 0 : f.deathMonth,
      f.place,
      f.region,
      f.countryCode,
      f.female ? 1 : 0,
      0,
      qid,
      rowTriples(f.category, f.occupation, f.originalName, q),
      f.originalName,
      f.looks,
      f.happy,
    ];
  });

  const used = new Map<number, Set<number>>();
  for (const [name, rank] of heldRanks) {
    const i = talentIndexByName.get(name)!;
    used.set(i, (used.get(i) ?? new Set()).add(rank));
  }
  const talentRows: Record<string, TalentRowData[]> = {};
  const inPlayCount = Math.max(1, inPlayByFame.length - 1);
  for (const f of inPlayByFame) {
    const birth = birthOf(f);
    const death = monthIndexOf(f.deathYear!, f.deathMonth);
    const figure = {
      key: f.originalName,
      category: f.category,
      occupation: f.occupation,
      birthYear: Math.floor(birth / 12),
      maxAge: Math.max(0, death - birth - 1),
    };
    const n = numberByName.get(f.originalName)!;
    talentRows[String(n)] = figureTalentRows(figure, playPlace.get(f.originalName)! / inPlayCount, used);
  }
  // The first added figure stands among the most famous; the second's rows are its authored talents.
  const special = addedFamousRows[0]!;
  talentRows[String(special[FamousColumn.id])] = figureTalentRows(
    {
      key: special[FamousColumn.originalName],
      category: special[FamousColumn.categoryIndex],
      occupation: "MILITARY PERSONNEL",
      birthYear: Math.floor(special[FamousColumn.birthMonthIndex] / 12),
      maxAge: special[FamousColumn.deathMonthIndex]! - special[FamousColumn.birthMonthIndex] - 1,
    },
    0,
    used,
  );

  const fameTierByName = fameTierExceptions(inPlayByFame.map((f) => ({ key: f.originalName, category: f.category })));
  for (const f of ordered)
    if (f.deathYear !== null && monthIndexOf(f.deathYear, f.deathMonth) > currentMonthIndex) {
      notes.push(`${f.source}: ${f.originalName} dies after the present`);
    }
  return {
    rows,
    occupationIndex: ordered.map((f) => occupationLabels.indexOf(f.occupation)),
    fameOrderAll: byFame.map((f) => numberByName.get(f.originalName)!),
    talentRows,
    fameTierByName,
    numberByName,
    notes,
  };
}

/** Where the figures differ from the planned category, region and living counts, for the build's report. */
export function shortfalls(figures: readonly RawFigure[]): string[] {
  const lines: string[] = [];
  categoryCounts.forEach((planned, c) => {
    const have = figures.filter((f) => f.category === c).length;
    if (have !== planned) lines.push(`category ${c} ${famousCategories[c]}: ${have} of ${planned}`);
  });
  for (const [region, planned] of Object.entries(regionCounts)) {
    const have = figures.filter((f) => f.region === region).length;
    if (have !== planned) lines.push(`region ${region}: ${have} of ${planned}`);
  }
  const living = figures.filter((f) => f.deathYear === null);
  const livingByCategory = [0, 6].map((c) => living.filter((f) => f.category === c).length);
  if (living.length !== 20 || livingByCategory[0] !== 1 || livingByCategory[1] !== 19) {
    lines.push(
      `living: ${living.length} (category 0: ${livingByCategory[0]}, category 6: ${livingByCategory[1]}) of 20 (1, 19)`,
    );
  }
  return lines;
}

/** The stored module's text: scrambled card numbers, one row per line. */
export function renderStoredModule(tables: BuiltTables): string {
  const lines: string[] = [];
  lines.push("// Generated by scripts/build-figures.ts from the figure files in this folder. Do not edit.");
  lines.push("// Card numbers in storedFamousTable and storedFameOrder are scrambled (restoreCardNumber).");
  lines.push("");
  lines.push('import type { FamousRow } from "./types";');
  lines.push("");
  // The two large tables are read through functions: the page build parses them at their first call (scripts/data-as-json.mjs).
  lines.push("const famousTable: readonly FamousRow[] = [");
  for (const row of tables.rows) {
    const stored = [restoreCardNumber(row[FamousColumn.id]), ...row.slice(1)];
    lines.push(`  ${JSON.stringify(stored)},`);
  }
  lines.push("];");
  lines.push("");
  lines.push("/** The figure rows (the page build parses them at the first call). */");
  lines.push("export function storedFamousTable(): readonly FamousRow[] {");
  lines.push("  return famousTable;");
  lines.push("}");
  lines.push("");
  lines.push("export const storedFameOrder: readonly number[] = [");
  for (let i = 0; i < tables.fameOrderAll.length; i += 10) {
    lines.push(
      `  ${tables.fameOrderAll
        .slice(i, i + 10)
        .map(restoreCardNumber)
        .join(", ")},`,
    );
  }
  lines.push("];");
  lines.push("");
  lines.push("export const famousOccupationIndex: readonly number[] = [");
  for (let i = 0; i < tables.occupationIndex.length; i += 40) {
    lines.push(`  ${tables.occupationIndex.slice(i, i + 40).join(", ")},`);
  }
  lines.push("];");
  lines.push("");
  lines.push("/** Card number → [talent name, rank, from-age in months], ascending by rank. */");
  lines.push("const talentRows: Readonly<Record<string, readonly (readonly [string, number, number])[]>> = {");
  const numbers = Object.keys(tables.talentRows).sort((a, b) => Number(a) - Number(b));
  for (const n of numbers) lines.push(`  "${n}": ${JSON.stringify(tables.talentRows[n])},`);
  lines.push("};");
  lines.push("");
  lines.push("/** The figures' talent rows by card number (the page build parses them at the first call). */");
  lines.push(
    "export function storedTalentRows(): Readonly<Record<string, readonly (readonly [string, number, number])[]>> {",
  );
  lines.push("  return talentRows;");
  lines.push("}");
  lines.push("");
  lines.push("/** originalName → fame tier, where it differs from the category rule. */");
  lines.push("export const storedFameTierByName: Readonly<Record<string, number>> = {");
  for (const [name, tier] of Object.entries(tables.fameTierByName)) lines.push(`  ${JSON.stringify(name)}: ${tier},`);
  lines.push("};");
  return lines.join("\n") + "\n";
}
