// Checks of the figure data that every other part relies on: the row layout,
// the counts, the card numbers and their place among the births, the dates,
// the fame order, the talent triples and rows, the profiles and the wishes.
// `figureDataProblems` lists every broken rule (empty when the data is sound);
// `figureDataSummary` reports the counts that only describe the data.

import {
  addedFamousRows,
  categoryCounts,
  excludedNumberList,
  FamousColumn,
  type FamousRow,
  isFigureInPlay,
  isValidCardNumber,
  lastCardNumber,
  occupationLabels,
  regionCounts,
  specialFamousNumber,
} from "../../src/figures/numbers";
import type { AuthoredProfile, TalentRow, WishRow } from "../../src/figures/profiles";
import { talentIndexByName } from "../../src/figures/talents";
import { birthMonthOf, currentMonthIndex, epochOf } from "../../src/people/epochs";
import { specialCards } from "../../src/people/person";
import { tierOfRank } from "../../src/state/rarity";

/** Everything the checks read, so that altered copies can be checked too. */
export interface FigureData {
  famousTable: readonly FamousRow[];
  fameOrderAll: readonly number[];
  famousOccupationIndex: readonly number[];
  famousTalentRows: ReadonlyMap<number, readonly TalentRow[]>;
  authoredProfiles: ReadonlyMap<string, AuthoredProfile>;
  famousOwnWishes: ReadonlyMap<string, readonly WishRow[]>;
  fameTierByName: Readonly<Record<string, number>>;
  occupationOverrides: Readonly<Record<string, string>>;
  overlandCardNumber: number;
  excludedEconomistNumber: number;
}

const overrideKeywords = ["CALLIGRAPHER", "CHEMIST", "COMIC ARTIST", "MARTIAL ARTS", "PAINTER", "SINGER"];
const fameTierCounts = [0, 54, 127, 223, 107];

const isInt = (x: unknown): x is number => typeof x === "number" && Number.isInteger(x);
const isText = (x: unknown): x is string => typeof x === "string";
const chars = (text: string) => [...text].length;
const daysIn = (month: number) => [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1] ?? 31;

function checkDate(month: number, detail: unknown, day: unknown, what: string, out: string[]): void {
  if (!isInt(detail) || detail < 0 || detail > 12) out.push(`${what} month ${detail} not 0..12`);
  else if (detail !== 0 && detail !== month + 1) out.push(`${what} month ${detail} disagrees with month index`);
  if (day === undefined) return;
  if (!isInt(day) || day < 0 || day > 31) out.push(`${what} day ${day} not 0..31`);
  else if (detail === 0 && day !== 0) out.push(`${what} day without a month`);
  else if (isInt(detail) && detail > 0 && day > daysIn(detail)) out.push(`${what} day ${day} not in month ${detail}`);
}

/** The problems of one figure row; `stored` rows have 19 columns, the added last row 20. */
export function rowProblems(row: FamousRow, columns: number): string[] {
  const out: string[] = [];
  if (row.length !== columns) out.push(`${row.length} columns instead of ${columns}`);
  const [id, name, category, title, birth, birthDetail, birthDay, death, deathDetail] = row;
  const [place, region, country, female, reserved, qid, triples, originalName, looks, happy] = row.slice(9);
  if (!isInt(id) || !isValidCardNumber(id)) out.push(`card number ${id} invalid`);
  if (!isText(name) || chars(name) < 2 || chars(name) > 21) out.push(`name "${name}" not 2..21 characters`);
  if (!isInt(category) || category < 0 || category > 6) out.push(`category ${category} not 0..6`);
  if (!isText(title) || chars(title) < 2 || chars(title) > 11) out.push(`title "${title}" not 2..11 characters`);
  if (!isInt(birth)) out.push(`birth month index ${birth} not an integer`);
  else {
    const year = Math.floor(birth / 12);
    if (year < -2649 || birth > currentMonthIndex) out.push(`birth year ${year} outside -2649..the present`);
    checkDate(birth - 12 * year, birthDetail, birthDay, "birth", out);
  }
  if (death === null) {
    if (deathDetail !== 0) out.push("a living figure has a death month");
  } else if (!isInt(death)) out.push(`death month index ${death} not an integer`);
  else {
    const life = death - birth;
    const limit = id === lastCardNumber ? currentMonthIndex + 1 : currentMonthIndex;
    if (!(life >= 1 && life <= 1464)) out.push(`life of ${life} months outside 1..1464`);
    if (death > limit) out.push(`death month ${death} after the present`);
    checkDate(death - 12 * Math.floor(death / 12), deathDetail, row[FamousColumn.deathDay], "death", out);
  }
  if (!isText(place) || place === "") out.push("no place");
  if (!isText(region) || regionCounts[region] === undefined) out.push(`region "${region}" unknown`);
  if (!isText(country) || !/^([A-Z]{2})?$/.test(country)) out.push(`country code "${country}" invalid`);
  if (female !== 0 && female !== 1) out.push(`female ${female} not 0/1`);
  if (reserved !== 0) out.push("reserved column not 0");
  if (!isText(qid) || !/^(Q\d{2,9}|X\d{11})?$/.test(qid)) out.push(`qid "${qid}" invalid`);
  if (!isText(originalName) || originalName.length < 3 || originalName.length > 48) {
    out.push(`originalName "${originalName}" not 3..48 characters`);
  }
  if (!(looks === null || (isInt(looks) && looks >= 20 && looks <= 98))) out.push(`looks ${looks} not 20..98`);
  if (!(happy === null || (isInt(happy) && happy >= 10 && happy <= 85))) out.push(`happy ${happy} not 10..85`);
  if (columns === 19) {
    const list = triples as readonly (readonly number[])[];
    const tiers = Array.isArray(list) ? list.map((t) => t[2]) : [];
    if (!Array.isArray(list) || list.length !== 3 || tiers.join() !== "3,2,2") {
      out.push("talent triples are not one SSR then two SR");
    } else {
      if (new Set(list.map((t) => t[0])).size !== 3) out.push("a talent stands twice in the triples");
      for (const [i, rank, tier] of list as readonly (readonly [number, number, number])[]) {
        if (!isInt(i) || i < 0 || i > 23) out.push(`triple talent ${i} not a base talent`);
        if (!isInt(rank) || tierOfRank(rank) !== tier) out.push(`triple rank ${rank} is not of tier ${tier}`);
      }
    }
  }
  return out;
}

/** Every broken rule of the figure data, as readable lines. */
export function figureDataProblems(data: FigureData): string[] {
  const out: string[] = [];
  const table = data.famousTable;
  const label = (row: FamousRow) => `${row[FamousColumn.originalName]} (${row[FamousColumn.id]})`;

  if (table.length !== 2000) out.push(`${table.length} stored figures instead of 2000`);
  const categories = [0, 0, 0, 0, 0, 0, 0];
  const regions: Record<string, number> = {};
  const living = [0, 0, 0, 0, 0, 0, 0];
  const reserved = new Set<number>([...specialCards.keys(), specialFamousNumber, lastCardNumber]);
  const excluded = new Set(excludedNumberList);
  const numbers = new Set<number>();
  const names = new Set<string>();
  const qids = new Set<string>();
  table.forEach((row, index) => {
    for (const p of rowProblems(row, 19)) out.push(`${label(row)}: ${p}`);
    const [id, , category, , birth, , , death, , , region] = row;
    categories[category] = (categories[category] ?? 0) + 1;
    regions[region] = (regions[region] ?? 0) + 1;
    if (death === null) living[category] = (living[category] ?? 0) + 1;
    if (numbers.has(id)) out.push(`${label(row)}: card number taken twice`);
    numbers.add(id);
    if (reserved.has(id)) out.push(`${label(row)}: card number reserved for a card with fixed data`);
    if (excluded.has(id)) out.push(`${label(row)}: card number is excluded`);
    if (isValidCardNumber(id) && id !== lastCardNumber && birthMonthOf(id, epochOf(id)) !== birth) {
      out.push(`${label(row)}: card number is not born in month ${birth}`);
    }
    if (names.has(row[FamousColumn.originalName])) out.push(`${label(row)}: originalName used twice`);
    names.add(row[FamousColumn.originalName]);
    if (row[FamousColumn.qid] !== "" && qids.has(row[FamousColumn.qid]))
      out.push(`${label(row)}: qid ${row[FamousColumn.qid]} used twice`);
    qids.add(row[FamousColumn.qid]);
    if (index > 0 && birth < table[index - 1]![FamousColumn.birthMonthIndex])
      out.push(`${label(row)}: out of birth order`);
    const occupation = data.famousOccupationIndex[index];
    if (!isInt(occupation) || occupation < 0 || occupation >= occupationLabels.length || occupation === 59) {
      out.push(`${label(row)}: occupation index ${occupation} unusable`);
    }
  });
  if (data.famousOccupationIndex.length !== table.length) out.push("occupation index does not match the table");
  if (categories.join() !== categoryCounts.join())
    out.push(`category counts ${categories} instead of ${categoryCounts}`);
  for (const [region, count] of Object.entries(regionCounts)) {
    if ((regions[region] ?? 0) !== count) out.push(`region ${region}: ${regions[region] ?? 0} instead of ${count}`);
  }
  const livingTotal = living.reduce((a, b) => a + b, 0);
  if (livingTotal !== 20 || living[0] !== 1 || living[6] !== 19) {
    out.push(`living figures ${living} instead of 20 (1 scientist, 19 of category 6)`);
  }
  for (const row of addedFamousRows) {
    for (const p of rowProblems(row, row[FamousColumn.id] === lastCardNumber ? 20 : 19).filter(
      (p) => !p.startsWith("talent"),
    )) {
      out.push(`${label(row)}: ${p}`);
    }
    if (names.has(row[FamousColumn.originalName])) out.push(`${label(row)}: originalName also in the stored table`);
  }

  // The fame order is a permutation of the stored numbers.
  const fame = data.fameOrderAll;
  if (fame.length !== table.length || new Set(fame).size !== fame.length || fame.some((n) => !numbers.has(n))) {
    out.push("fame order is not a permutation of the stored card numbers");
  }

  // Talent rows: one entry for every figure in play, ranks unique per talent.
  const inPlay = new Map<number, FamousRow>();
  for (const row of table)
    if (isFigureInPlay(row[FamousColumn.deathMonthIndex] !== null, row[FamousColumn.originalName]))
      inPlay.set(row[FamousColumn.id], row);
  for (const row of addedFamousRows) inPlay.set(row[FamousColumn.id], row);
  for (const n of inPlay.keys()) if (!data.famousTalentRows.has(n)) out.push(`${n}: no talent rows`);
  const held = new Map<string, number>();
  for (const [n, rows] of data.famousTalentRows) {
    if (!inPlay.has(n)) out.push(`${n}: talent rows of a figure not in play`);
    if (rows.length < 8 || rows.length > 15) out.push(`${n}: ${rows.length} talent rows instead of 8..15`);
    const talents = new Set<string>();
    rows.forEach(([talent, rank, fromAge], k) => {
      if (!talentIndexByName.has(talent)) out.push(`${n}: unknown talent ${talent}`);
      if (talents.has(talent)) out.push(`${n}: talent ${talent} twice`);
      talents.add(talent);
      if (!isInt(rank) || rank < 1 || rank > 1e9) out.push(`${n}: rank ${rank} of ${talent} outside 1..1e9`);
      if (k > 0 && rank < rows[k - 1]![1]) out.push(`${n}: talent rows not ascending by rank`);
      if (!isInt(fromAge) || fromAge < 0) out.push(`${n}: from-age ${fromAge} of ${talent} invalid`);
      const key = `${talent}:${rank}`;
      const other = held.get(key);
      if (other !== undefined && other !== n) out.push(`${n}: rank ${rank} of ${talent} also held by ${other}`);
      held.set(key, n);
    });
  }

  // Authored profiles.
  const profiles = data.authoredProfiles;
  if (profiles.size !== 61) out.push(`${profiles.size} authored profiles in play instead of 61`);
  for (const n of [lastCardNumber, specialFamousNumber]) if (!profiles.has(String(n))) out.push(`${n}: no profile`);
  const wishTexts = new Map<string, string>();
  const addWish = (chinese: string, where: string) => {
    const first = wishTexts.get(chinese);
    if (first !== undefined) out.push(`${where}: wish "${chinese}" also at ${first}`);
    else wishTexts.set(chinese, where);
  };
  for (const [key, profile] of profiles) {
    const where = `profile ${key}`;
    if (!inPlay.has(Number(key))) out.push(`${where}: not a figure in play`);
    const [values, changes, talents, wishes, note, source] = profile;
    if (values.length !== 6 || values[3] !== null || values.some((v, k) => k !== 3 && !isInt(v))) {
      out.push(`${where}: attribute values must be six scores with fame null`);
    }
    changes.forEach(([age, index, score], k) => {
      if (!isInt(age) || age < 0 || !isInt(index) || index < 0 || index > 5 || index === 3 || !isInt(score)) {
        out.push(`${where}: change row ${k} invalid`);
      }
      if (k > 0 && age < changes[k - 1]![0]) out.push(`${where}: change rows not ascending by age`);
    });
    talents.forEach(([talent, rank, fromAge], k) => {
      if (!talentIndexByName.has(talent)) out.push(`${where}: unknown talent ${talent}`);
      if (!isInt(rank) || rank < 1 || !isInt(fromAge) || fromAge < 0) out.push(`${where}: talent row ${k} invalid`);
      if (k > 0 && rank < talents[k - 1]![1]) out.push(`${where}: talent rows not ascending by rank`);
    });
    const firstAge = Number(key) === lastCardNumber ? 0 : 72;
    if (wishes[0]?.[0] !== firstAge) out.push(`${where}: first wish not at ${firstAge} months`);
    if (Number(key) === lastCardNumber && wishes.map((w) => w[0]).join() !== "0,216,900") {
      out.push(`${where}: wishes must stand at 0, 216 and 900 months`);
    }
    wishes.forEach(([age, chinese, english], k) => {
      if (k > 0 && age < wishes[k - 1]![0]) out.push(`${where}: wishes not ascending by age`);
      if (!isText(chinese) || chinese === "" || !isText(english) || english === "") out.push(`${where}: empty wish`);
      addWish(chinese, where);
    });
    // The last card is the game's own invented figure: no outside page to name, and only it has none.
    const sourceOk = Number(key) === lastCardNumber ? source === null : isText(source);
    if (!isText(note) || note === "" || !sourceOk) out.push(`${where}: design note or source missing`);
  }

  // Own wishes.
  const own = data.famousOwnWishes;
  if (own.size !== 29) out.push(`${own.size} own-wish lists instead of 29`);
  for (const [key, rows] of own) {
    const where = `own wishes ${key}`;
    if (!inPlay.has(Number(key))) out.push(`${where}: not a figure in play`);
    const first = rows[0]?.[0] ?? -1;
    if (first < 180 || first > 831) out.push(`${where}: first row at ${first} months, not 180..831`);
    rows.forEach(([age, chinese, english], k) => {
      if (k > 0 && age < rows[k - 1]![0]) out.push(`${where}: rows not ascending by age`);
      if (!isText(chinese) || chinese === "" || !isText(english) || english === "") out.push(`${where}: empty wish`);
      addWish(chinese, where);
    });
  }

  // Figures named by rules.
  const overland = inPlay.get(data.overlandCardNumber);
  if (!overland) out.push("the overland traveller is not a figure in play");
  // The economist rule of the wishes works on economists of category 6, one of
  // whom keeps his own wish: the table needs him and at least one other.
  const economists = table.filter(
    (row, index) =>
      row[FamousColumn.categoryIndex] === 6 &&
      isFigureInPlay(row[FamousColumn.deathMonthIndex] !== null, row[FamousColumn.originalName]) &&
      occupationLabels[data.famousOccupationIndex[index]!] === "ECONOMIST",
  );
  if (!economists.some((row) => row[FamousColumn.id] === data.excludedEconomistNumber)) {
    out.push("the excluded economist is not an economist of category 6 in play");
  }
  if (economists.length < 2) out.push("the economist rule has no economist of category 6 to apply to");
  const inPlayNames = new Set([...inPlay.values()].map((row) => row[FamousColumn.name]));
  const overrides = Object.entries(data.occupationOverrides);
  if (overrides.length !== 15) out.push(`${overrides.length} occupation overrides instead of 15`);
  for (const [name, keyword] of overrides) {
    if (!inPlayNames.has(name)) out.push(`occupation override for ${name}: no figure in play of that name`);
    if (!overrideKeywords.includes(keyword)) out.push(`occupation override for ${name}: keyword ${keyword} unknown`);
  }
  const inPlayOriginal = new Set([...inPlay.values()].map((row) => row[FamousColumn.originalName]));
  const tierCounts = [0, 0, 0, 0, 0];
  for (const [name, tier] of Object.entries(data.fameTierByName)) {
    if (!inPlayOriginal.has(name)) out.push(`fame tier of ${name}: no figure in play of that name`);
    tierCounts[tier] = (tierCounts[tier] ?? 0) + 1;
  }
  if (tierCounts.join() !== fameTierCounts.join())
    out.push(`fame tier counts ${tierCounts} instead of ${fameTierCounts}`);
  return out;
}

/** Counts that describe the figure data, printed beside its test for a reviewer to read. */
export function figureDataSummary(data: FigureData): string[] {
  const table = data.famousTable;
  const lines: string[] = [];
  const occupationCounts = new Map<string, number>();
  data.famousOccupationIndex.forEach((i) => {
    const labelText = occupationLabels[i] ?? "?";
    occupationCounts.set(labelText, (occupationCounts.get(labelText) ?? 0) + 1);
  });
  const top = [...occupationCounts].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1)).slice(0, 6);
  lines.push(`occupations: ${top.map(([l, c]) => `${l} ${c}`).join(", ")}`);
  const q = table.filter((r) => r[FamousColumn.qid].startsWith("Q")).length;
  const x = table.filter((r) => r[FamousColumn.qid].startsWith("X")).length;
  lines.push(`identifiers: ${q} Q, ${x} X, ${table.length - q - x} empty`);
  const nameCounts = new Map<string, number>();
  for (const row of table) nameCounts.set(row[FamousColumn.name], (nameCounts.get(row[FamousColumn.name]) ?? 0) + 1);
  const twice = [...nameCounts.values()].filter((c) => c === 2).length;
  const thrice = [...nameCounts.values()].filter((c) => c >= 3).length;
  lines.push(`shared Chinese names: ${twice} twice, ${thrice} three or more times`);
  lines.push(`places: ${new Set(table.map((r) => r[FamousColumn.place])).size} distinct`);
  const july = table.filter(
    (r) =>
      r[FamousColumn.birthDetail] === 0 &&
      r[FamousColumn.birthMonthIndex] - 12 * Math.floor(r[FamousColumn.birthMonthIndex] / 12) === 6,
  ).length;
  lines.push(`birth month unknown: ${july} rows placed in July`);
  lines.push(`women: ${table.filter((r) => r[FamousColumn.female] === 1).length}`);
  const years = table.map((r) => Math.floor(r[FamousColumn.birthMonthIndex] / 12));
  lines.push(`birth years ${Math.min(...years)}..${Math.max(...years)}`);
  const economists = table.filter(
    (r, i) => r[FamousColumn.categoryIndex] === 6 && occupationLabels[data.famousOccupationIndex[i]!] === "ECONOMIST",
  ).length;
  lines.push(`economists of category 6: ${economists} (the wish rule for economists needs some, one of them excluded)`);
  lines.push(`looks given: ${table.filter((r) => r[FamousColumn.looksEstimate] !== null).length}`);
  lines.push(`happiness given: ${table.filter((r) => r[FamousColumn.happyEstimate] !== null).length}`);
  const profiles = [...data.authoredProfiles.values()];
  const sum = (k: 1 | 2 | 3) => profiles.reduce((a, p) => a + p[k].length, 0);
  lines.push(`profile rows: ${sum(1)} changes, ${sum(2)} talents, ${sum(3)} wishes`);
  const ownRows = [...data.famousOwnWishes.values()].reduce((a, rows) => a + rows.length, 0);
  lines.push(`own-wish rows: ${ownRows}`);
  return lines;
}
