// Hand-made profiles of historical figures: attribute values and their changes
// by age, talents, wishes by age, a design note and a source reference. They
// are written by originalName (data/figures/authored/profiles.ts) and keyed by
// the figure's card number once the figure table is loaded.

import { authoredProfileSources } from "../../data/figures/authored/profiles";
import type { AuthoredProfile } from "../../data/figures/types";
import { famousByNumber, numberOfOriginalName } from "./lookup";

export type { AuthoredProfile, TalentRow, WishRow } from "../../data/figures/types";

/** Card number (decimal text) → profile. */
export const authoredProfiles: Map<string, AuthoredProfile> = new Map();

/**
 * Keys the authored profiles by card number; runs after the figure table is
 * loaded. The profile of a figure out of play is kept but keyed by no number:
 * the ordinary person who has that number shows nothing of it.
 */
export function initAuthoredProfiles(): void {
  if (authoredProfiles.size > 0) return;
  for (const [name, profile] of Object.entries(authoredProfileSources)) {
    const n = numberOfOriginalName(name);
    if (n !== undefined && famousByNumber.has(n)) authoredProfiles.set(String(n), profile);
  }
}

/** The profile of a card number, or null. */
export function authoredProfileOf(n: number): AuthoredProfile | null {
  return authoredProfiles.get(String(n)) ?? null;
}
