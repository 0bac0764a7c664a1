// Rarity tiers, the card score curve and the conversions between ranks and
// scores. A rank is a place among all ordinary people: 1 is the best, 1e11
// the last.

import { ordinaryCardCount } from "../lib/cardCount";
import { log, log10, pow } from "../lib/portableMath";

export type TierIndex = 0 | 1 | 2 | 3 | 4;

export interface RarityTier {
  /** The tier's code, shown on cards and used as its style class. */
  readonly key: "N" | "R" | "SR" | "SSR" | "UR";
  /** The largest rank that still belongs to the tier. */
  readonly threshold: number;
  /** The text shown after "全人类排名" in the rank dialogs. */
  readonly rank: string;
}

export const rarityTiers: readonly RarityTier[] = Object.freeze([
  Object.freeze({ key: "N", threshold: ordinaryCardCount, rank: "常见分布" }),
  Object.freeze({ key: "R", threshold: 1e9, rank: "前100分之一" }),
  Object.freeze({ key: "SR", threshold: 1e7, rank: "前10000分之一" }),
  Object.freeze({ key: "SSR", threshold: 1e5, rank: "前1000000分之一" }),
  Object.freeze({ key: "UR", threshold: 1e3, rank: "前100000000分之一" }),
] as const);

/** log10 of each tier's threshold, exact (no platform logarithm involved). */
export const tierThresholdExponents: readonly number[] = Object.freeze([11, 9, 7, 5, 3]);

/** The highest tier whose threshold is at least the rank; 0 when none is. */
export function tierOfRank(rank: number): TierIndex {
  for (let t = 4; t > 0; t--) {
    if (rank <= rarityTiers[t]!.threshold) return t as TierIndex;
  }
  return 0;
}

/** The rarity value of card score 100. */
export const level100Value = 3415230401.7532887;
/** The factor by which the rarity value shrinks per 10 score points above 100. */
export const tenLevelRatio = 0.632747328071192;

/**
 * The largest rarity value of each tier: score bands below 100, 100-119,
 * 120-139, 140-159, 160 up. These are level100Value × tenLevelRatio^(2, 4, 6),
 * written out as fixed numbers because engines round
 * tenLevelRatio^6 differently (JavaScriptCore gives 219180507.07867515), and
 * the last bound decides between SSR and UR.
 */
export const tierValueBounds: readonly number[] = Object.freeze([
  Number.POSITIVE_INFINITY,
  level100Value,
  1367352999.4952168,
  547446000.7936025,
  219180507.0786751,
]);

/**
 * The rarity values below which a card reaches scores 1 to 98 (entry L - 1
 * for score L), strictly descending.
 */
export const levelScoreThresholds: readonly number[] = Object.freeze([
  66683898974, 61448702458, 57800361499, 54844061924, 52274890907, 49946018858, 47808022551, 45770543144, 43876621736,
  42080068673, 40435216524, 38920721356, 37562504717, 36324010145, 35199444880, 34191673115, 33261581275, 32400622958,
  31591105148, 30833623083, 30116973003, 29433519546, 28777203135, 28150527446, 27543249165, 26963634783, 26396400957,
  25856208165, 25327242206, 24812542517, 24314760769, 23829462221, 23358472783, 22902856489, 22455409131, 22020963972,
  21600954037, 21191235083, 20793412606, 20402116403, 20022835635, 19653919206, 19294175942, 18945609291, 18604016387,
  18271605255, 17945989195, 17627726231, 17313159162, 17007077081, 16707804427, 16409035425, 16117743142, 15826285544,
  15544277273, 15263361417, 14986692827, 14715447878, 14449224600, 14184312816, 13922562140, 13667131766, 13412063652,
  13160214874, 12910755897, 12665011812, 12418470012, 12174898257, 11934171787, 11696835548, 11460171338, 11224361983,
  10990379318, 10757394230, 10521876467, 10289172455, 10057106938, 9825765016, 9589988843, 9356406685, 9123689147,
  8887647895, 8649671883, 8410823949, 8169621857, 7924347329, 7676217134, 7420910167, 7161396276, 6895249810,
  6622495362, 6336295009, 6037428794, 5722903550, 5381852887, 5011164566, 4592747772, 4088889539,
]);

const lnTenLevelRatio = log(tenLevelRatio);

/**
 * The card score of a rarity value: 100 at level100Value and 10 more each
 * time the value shrinks by tenLevelRatio; above level100Value the table
 * gives 0 to 98 (never 99).
 */
export function levelFromScore(x: number): number {
  if (x <= level100Value) {
    return Math.floor(100 + (10 * log(x / level100Value)) / lnTenLevelRatio + 1e-9);
  }
  let a = 0;
  while (a < 98 && x < levelScoreThresholds[a]!) a++;
  return a;
}

/** The tier of a rarity value: the last tier whose bound the value does not exceed. */
export function tierFromScore(x: number): TierIndex {
  for (let i = 4; i > 0; i--) {
    if (x <= tierValueBounds[i]!) return i as TierIndex;
  }
  return 0;
}

/** The attribute score of a rank: 0 to 99 linear in the rank from 1e9 on, logarithmic (99 to 189) above. */
export function levelFromRank(rank: number): number {
  if (rank >= 1e9) return Math.floor((ordinaryCardCount - rank) / 1e9);
  return Math.floor(99 + 10 * log10(1e9 / rank) + 1e-10);
}

/** The lifespans in months (94, 115, 120 and 122 years) that the lifespan badge counts. */
export const longevityMonths: readonly number[] = Object.freeze([1128, 1380, 1440, 1464]);

/** How many of the milestone ages the lifespan reaches: 0 to 4, 0 for null. */
export function longevityMilestones(lifespan: number | null): number {
  if (lifespan === null) return 0;
  let count = 0;
  for (const months of longevityMonths) if (lifespan >= months) count++;
  return count;
}

/** The share of all people that a rank beats, as a percentage. */
export function rankToPercentile(rank: number): number {
  return ((ordinaryCardCount - rank) * 100) / ordinaryCardCount;
}

/** The rank at a percentage, rounded and kept within 1..1e11. */
export function percentileToRank(p: number): number {
  return Math.min(ordinaryCardCount, Math.max(1, Math.round(ordinaryCardCount * (1 - p / 100))));
}

// scoreToRank of the integer scores 99..189: floor(1e9 × 10^((99 - s) / 10))
// taken exactly. Through a power function the power-of-ten cases can land a
// hair below the integer (V8's Math.pow gives 99999 for score 139 where
// 100000 is meant), so each entry is corrected until
// k^10 <= 10^(90 - (s - 99)) < (k + 1)^10.
let highScoreRanks: number[] | null = null;

function highScoreRankTable(): number[] {
  if (highScoreRanks) return highScoreRanks;
  const table: number[] = [];
  for (let d = 0; d <= 90; d++) {
    const bound = 10n ** BigInt(90 - d);
    let k = Math.floor(1e9 * pow(10, -d / 10));
    while (k > 1 && BigInt(k) ** 10n > bound) k--;
    while (BigInt(k + 1) ** 10n <= bound) k++;
    table.push(Math.max(1, k));
  }
  highScoreRanks = table;
  return table;
}

/**
 * The rank that a score stands for: below 99 through the percentile
 * (score + 0.25), from 99 on 1e9 × 10^((99 - s) / 10), at least 1. Integer
 * scores take the exact value so that every engine agrees.
 */
export function scoreToRank(s: number): number {
  if (s < 99) {
    // For an integer score the value is 1e9 × (99.75 - s) exactly; the
    // double expression rounds to it, so no table is needed here.
    return percentileToRank(s + 0.25);
  }
  if (Number.isInteger(s)) return s > 189 ? 1 : highScoreRankTable()[s - 99]!;
  return Math.max(1, Math.floor(1e9 * pow(10, (99 - s) / 10)));
}

/** Builds the lazily made tables at once (start-up). */
export function prepareRarityTables(): void {
  highScoreRankTable();
}
