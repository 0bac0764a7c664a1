// The interest score: how remarkable a card is, a whole number 0..10 from a
// striking name, a striking card number, a wish weighed against the life left,
// a talent out of its time, extreme attributes and an unusually short or long
// life. The draw's storyline counters (storyline.ts) pace the packs with it.
//
// The score reads only the card's own fields, the set of folded figure names
// and fixed patterns; nothing is cached per card, because every candidate of a
// draw is scored once.

import { famousRows } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { matchesAny, modernJobOverride } from "../people/roles";
import type { CardRecord } from "../people/types";

/** The least interest of each of the six bands of the curated pools. */
export const interestBands: readonly number[] = Object.freeze([0, 2, 4, 6, 7, 9]);

/** Nature words that the name tables use as name parts; a generated name holding one is mildly striking. */
export const natureNameParts: ReadonlySet<string> = new Set([
  "岩雀",
  "赤石",
  "小鹿",
  "北风",
  "芦苇",
  "细雨",
  "白羽",
  "星火",
  "稻香",
  "雨季",
  "白鹭",
  "木棉",
  "玉米",
  "雨水",
  "白云",
  "山谷人",
  "白石",
]);

// Every character of the class is in the basic plane, so code units serve
// (and engines compile the pattern without the slower Unicode mode).
const foldedAway = /[\s·・.'’-]/;
const foldedAwayAll = /[\s·・.'’-]/g;

/** A name reduced for comparison: NFKC, without blanks and name separators, in lower case. */
export function foldName(text: string): string {
  const normal = text.normalize("NFKC");
  // Most names hold nothing to remove; the test is cheaper than a replace.
  return (foldedAway.test(normal) ? normal.replace(foldedAwayAll, "") : normal).toLowerCase();
}

let famousNames: Set<string> | null = null;

/**
 * The folded names of every historical figure in play. Built from the figure
 * table at the first score (the table is loaded by then), then fixed.
 */
export function famousNameSet(): ReadonlySet<string> {
  if (famousNames === null) {
    if (famousRows.length === 0) throw new Error("famousNameSet: the figure table is not loaded");
    famousNames = new Set(famousRows.map((row) => foldName(row[FamousColumn.name])));
  }
  return famousNames;
}

// A run of two or more characters (code points) followed at once by itself,
// for names that hold characters beyond the basic plane.
const repeatedRun = /(.{2,})\1/su;
const surrogate = /[\ud800-\udfff]/;

/** True when a run of two or more characters of t is followed at once by itself. */
function hasRepeatedRun(t: string): boolean {
  if (surrogate.test(t)) return repeatedRun.test(t);
  // Without surrogates every code unit is a character: compare in place.
  for (let size = 2; 2 * size <= t.length; size++) {
    for (let i = 0; i + 2 * size <= t.length; i++) {
      let k = 0;
      while (k < size && t.charCodeAt(i + k) === t.charCodeAt(i + size + k)) k++;
      if (k === size) return true;
    }
  }
  return false;
}

/** 0..3 for the name; the first rule that applies decides. */
export function nameInterest(card: Pick<CardRecord, "historical" | "name">): number {
  if (card.historical) return 0;
  const folded = foldName(card.name);
  if (famousNameSet().has(folded)) return 3;
  const parts = card.name.split("·");
  for (let i = 1; i < parts.length; i++) if (parts.indexOf(parts[i]!) < i) return 3;
  if (hasRepeatedRun(folded)) return 2;
  if (parts.length > 1 && parts.some((part) => natureNameParts.has(part))) return 1;
  // A place byname in its "of" form stands before the name (山谷的基卡, of 山谷人).
  const place = /^([^·]+?)的./.exec(card.name)?.[1];
  if (place !== undefined && natureNameParts.has(place + "人")) return 1;
  return 0;
}

// Digit patterns by strength, tested strongest first; the first group with a
// match decides. A repeat [size, times] is a group of `size` digits standing
// `times` times in a row.
interface PatternGroup {
  value: number;
  repeats: readonly (readonly number[])[];
  texts: readonly string[];
}
const patternGroups: readonly PatternGroup[] = [
  {
    value: 3,
    repeats: [
      [2, 4],
      [3, 3],
    ],
    texts: ["123321", "314159", "5201314"],
  },
  {
    value: 2,
    repeats: [
      [2, 3],
      [3, 2],
    ],
    texts: ["12121", "89898", "24680", "13579", "8888", "6666"],
  },
  { value: 1, repeats: [[2, 2]], texts: ["1314", "520520", "250250", "6767"] },
];

function matchesGroup(t: string, group: PatternGroup): boolean {
  for (let k = 0; k < group.repeats.length; k++) {
    const repeat = group.repeats[k]!;
    if (hasRepeatedGroup(t, repeat[0]!, repeat[1]!)) return true;
  }
  for (let k = 0; k < group.texts.length; k++) if (t.includes(group.texts[k]!)) return true;
  return false;
}

/** True when some group of `size` digits stands `times` times in a row in t. */
function hasRepeatedGroup(t: string, size: number, times: number): boolean {
  const span = size * times;
  for (let i = 0; i + span <= t.length; i++) {
    let j = size;
    while (j < span && t.charCodeAt(i + j) === t.charCodeAt(i + (j % size))) j++;
    if (j === span) return true;
  }
  return false;
}

/** True when the r digits of t from i read the same backwards. */
function isMirror(t: string, i: number, r: number): boolean {
  for (let k = 0; k < r >> 1; k++) if (t.charCodeAt(i + k) !== t.charCodeAt(i + r - 1 - k)) return false;
  return true;
}

/**
 * 0..3 for the card number's digits: runs, straights, mirrors and lucky
 * patterns, the strongest counts. Runs for every candidate of a draw, so it
 * walks the digits without building substrings.
 */
export function numberPatternInterest(cardNumber: number): number {
  const t = String(cardNumber);
  let n = 0;
  // Runs of four or more equal digits, and straights: runs of digits that rise
  // or fall by one (pieces of 0123456789 or 9876543210), of length 4 or more.
  let same = 1;
  let rising = 1;
  let falling = 1;
  for (let i = 1; i < t.length; i++) {
    const step = t.charCodeAt(i) - t.charCodeAt(i - 1);
    same = step === 0 ? same + 1 : 1;
    rising = step === 1 ? rising + 1 : 1;
    falling = step === -1 ? falling + 1 : 1;
    if (same >= 4) n = Math.max(n, Math.min(3, same - 3));
    const straight = Math.max(rising, falling);
    if (straight >= 4) n = Math.max(n, Math.min(3, straight - 3));
  }
  // Mirrors of length 5 and 6 score 1, of length 7 score 2.
  for (let r = 5; r <= 7 && n < 2; r++) {
    for (let i = 0; i + r <= t.length; i++) {
      if (isMirror(t, i, r)) n = Math.max(n, r === 7 ? 2 : 1);
    }
  }
  for (let k = 0; k < patternGroups.length; k++) {
    if (matchesGroup(t, patternGroups[k]!)) return Math.max(n, patternGroups[k]!.value);
  }
  return n;
}

// Attribute positions in the card's list (the order of attributeDefs).
const constitution = 0;
const intellect = 1;
const happiness = 2;
const fame = 3;
const looks = 4;
const luck = 5;

type ScoredCard = Pick<
  CardRecord,
  "historical" | "name" | "id" | "attributes" | "life" | "remaining" | "age" | "wishKind" | "tags" | "year" | "role"
>;

const lastWishes = new Set(["longLife", "familyLives", "stayTogether", "seeFuture", "returnHome", "growUp"]);
const timeWishes = new Set(["longLife", "growUp", "stayTogether"]);
const lonelyWishes = new Set(["stayTogether", "familyLives", "returnHome", "quiet", "play"]);

/** 0..9 for a wish that weighs against the life left or the card's own attributes; the first rule decides. */
export function wishPoignancy(card: ScoredCard): number {
  const kind = card.wishKind;
  if (!kind) return 0;
  const left = card.remaining;
  const score = (i: number) => card.attributes[i]!.score;
  if (left <= 12 && lastWishes.has(kind)) return left <= 1 ? 9 : left <= 3 ? 8 : 5;
  if (left <= 36 && timeWishes.has(kind)) return 3;
  if (left <= 6 && (kind === "heal" || kind === "care")) return score(constitution) <= 20 ? 5 : 3;
  if (left <= 6 && (kind === "money" || kind === "recognition")) return 3;
  if (card.life >= 1128 && card.age >= 1080 && kind === "longLife") return 2;
  if (kind === "quiet" && score(fame) >= 95) return score(fame) >= 119 ? 4 : 3;
  if (kind === "strength" && score(constitution) <= 12) return score(constitution) <= 4 ? 3 : 2;
  if (kind === "recognition" && score(fame) <= 12 && score(intellect) >= 80) return 3;
  if (kind === "learn" && score(intellect) <= 9) return 2;
  if (kind === "food" && score(happiness) <= 20) return 1;
  return 0;
}

/** 0..6 for a talent out of its time, or a modern job talent the person does not work at. */
export function talentInterest(card: ScoredCard): number {
  if (card.historical) return 0;
  let a = 0;
  for (const tag of card.tags) if (tag.early) a = Math.max(a, Math.min(6, 3 + tag.tier));
  const job = modernJobOverride(card.tags, card.year, card.age);
  if (job && !matchesAny(card.role, job.fits)) a = Math.max(a, Math.min(6, 2 + job.tag.tier));
  return a;
}

/** The card's interest, 0..10. */
export function cardInterest(card: ScoredCard): number {
  const score = (i: number) => card.attributes[i]!.score;
  let highest = -Infinity;
  let lowest = Infinity;
  for (const entry of card.attributes) {
    highest = Math.max(highest, entry.score);
    lowest = Math.min(lowest, entry.score);
  }
  const left = card.remaining;
  const age = card.age;
  const life = card.life;
  let h = nameInterest(card) + numberPatternInterest(card.id) + wishPoignancy(card) + talentInterest(card);

  // Extremes: the first that applies.
  if (highest >= 99 && lowest <= 4) h += 3;
  else if (highest >= 95 && lowest <= 8) h += 2;
  else if (
    (highest >= 88 && lowest <= 14) ||
    (score(happiness) >= 78 && score(constitution) <= 28) ||
    (score(intellect) >= 84 && score(fame) <= 22) ||
    (score(looks) >= 93 && score(luck) <= 10) ||
    (score(luck) >= 96 && score(happiness) <= 8)
  ) {
    h += 1;
  }

  // Life: each rule on its own.
  const tagCount = card.tags.length;
  if (life <= 24 && age < 12 && tagCount >= 2) h += 3 + Math.min(2, tagCount - 2);
  if (score(happiness) >= 99 && left <= 12) h += left <= 3 ? (age < 360 ? 5 : 4) : 3;
  if (life >= 984 && score(constitution) <= 38) h += score(constitution) <= 10 ? 3 : score(constitution) <= 23 ? 2 : 1;
  if (life >= 72 && life <= 360 && score(constitution) >= 70) h += score(constitution) >= 91 ? 2 : 1;
  if (left <= 3 && age >= 72) h += 1;

  if (score(happiness) <= 26 && card.wishKind !== undefined && lonelyWishes.has(card.wishKind)) h += 1;
  if (age >= 768 && score(happiness) >= 78) h += 1;
  return Math.min(h, 10);
}

/** The band of the curated pools for a required interest: the first band whose least interest reaches it, else 0. */
export function interestBand(p: number): number {
  const band = interestBands.findIndex((least) => least >= p);
  return Math.max(0, band); // none reaches p: band 0
}
