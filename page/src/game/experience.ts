// Experience as the actions earn it: the level rule's result written into
// the stored level and the chest count, and the cards' awards queued for
// their flights. No DOM; the caller's action saves.

import { queueCardAwards } from "../levels/awards";
import { experienceAfter } from "../levels/experience";
import type { GameState } from "../state/gameState";

/**
 * Adds the cells of these tiers, in order, to the stored level, and the
 * chests its level-ups grant; true when the level rose. The level record
 * keeps its identity: readers holding it see the new level.
 */
export function gainExperience(state: Pick<GameState, "level" | "chests">, tiers: readonly number[]): boolean {
  const gain = experienceAfter(state.level, tiers);
  const level = state.level;
  const rose = gain.level.lv > level.lv;
  level.lv = gain.level.lv;
  level.charge = gain.level.charge;
  level.tints = gain.level.tints;
  if (gain.chests > 0) state.chests = (state.chests || 0) + gain.chests;
  return rose;
}

/** A pack's or a gift's cards: their experience stored at once, one award tag per card queued, the first card first. */
export function awardCardExperience(state: Pick<GameState, "level" | "chests">, tiers: readonly number[]): void {
  gainExperience(state, tiers);
  queueCardAwards(tiers);
}
