// Hand-made profiles of historical figures: attribute values and their changes
// by age, talents, wishes by age, a design note and a source reference. They
// are written by originalName (data/figures/authored/profiles.ts) and keyed by
// the figure's card number once the figure table is loaded.

import { authoredProfileSources } from "../../data/figures/authored/profiles";
import { numberOfOriginalName } from "./lookup";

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

/** Card number (decimal text) → profile. */
export const authoredProfiles: Map<string, AuthoredProfile> = new Map();

/** Keys the authored profiles by card number; runs after the figure table is loaded. */
export function initAuthoredProfiles(): void {
  if (authoredProfiles.size > 0) return;
  for (const [name, profile] of Object.entries(authoredProfileSources)) {
    const n = numberOfOriginalName(name);
    if (n !== undefined) authoredProfiles.set(String(n), profile);
  }
}

/** The profile of a card number, or null. */
export function authoredProfileOf(n: number): AuthoredProfile | null {
  return authoredProfiles.get(String(n)) ?? null;
}
