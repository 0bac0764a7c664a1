// The shapes of the figure data's rows: the stored figure table and the
// hand-made profiles. The data files in this folder are written in these
// shapes and the figure lookups read them; this module imports nothing, so
// the data never depends on the code that reads it.

/** A talent triple of a figure row: [talent index, rank, tier]. */
export type TalentTriple = readonly [talentIndex: number, rank: number, tier: number];

/**
 * One figure: a fixed-position record of 19 columns; the row of
 * `lastCardNumber` has a 20th, its death day.
 */
export type FamousRow = readonly [
  id: number,
  name: string,
  categoryIndex: number,
  title: string,
  birthMonthIndex: number,
  birthDetail: number,
  birthDay: number,
  deathMonthIndex: number | null,
  deathDetail: number,
  place: string,
  region: string,
  countryCode: string,
  female: number,
  reserved: number,
  qid: string,
  attributeTags: readonly TalentTriple[],
  originalName: string,
  looksEstimate: number | null,
  happyEstimate: number | null,
  deathDay?: number,
];

/** A talent row: [talent name, rank, from-age in months]. */
export type TalentRow = readonly [name: string, rank: number, fromAge: number];

/** A wish row: [from-age in months, Chinese wish, English wish]. */
export type WishRow = readonly [ageMonths: number, chinese: string, english: string];

/** A hand-made profile; see the fields below, in this order. */
export type AuthoredProfile = readonly [
  /** 体质, 智力, 幸福, 名气 (always null: fame follows the fame order), 相貌, 运气, as scores. */
  values: readonly [number, number, number, null, number, number],
  /** [age in months, attribute index, score] ascending by age: from that age on the attribute has that score. */
  changes: readonly (readonly [ageMonths: number, attributeIndex: number, score: number])[],
  /** Ascending by rank. */
  talents: readonly TalentRow[],
  /** Ascending by age; the card shows the last row whose age it has reached. */
  wishes: readonly WishRow[],
  note: string,
  /** The page the profile rests on; null for the game's own invented figure. */
  source: string | null,
];
