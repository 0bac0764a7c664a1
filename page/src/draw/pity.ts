// Pity: three counters of the game state that make better tiers likelier for
// players who have not drawn them yet. The R and SR pity help a new player
// (each pack without the tier moves a growing share of N's weight to it);
// the UR pity helps from level 100 on (each card without a UR moves a further
// five-hundredth of the weight to UR). Level snapshots let the later cards of
// one pack see the level that its earlier cards reach.
//
// The weight operations never change an array in place: they return a new
// array, or their input itself when nothing moves, and callers tell the two
// apart by identity.

import { type CardRecord, cardAtAge } from "../people/card";
import { personWithOverrides, specialCards } from "../people/person";
import { cardKeyOf } from "../state/cardKey";
import { type GameState, gameState, type PityState } from "../state/gameState";
import { cellsPerLevel, pivotLevel, tierExperience } from "../state/levels";
import { regionGroupOf } from "./catalogue";
import { random } from "./chance";
import { famousByTier } from "./famousIndex";

/** Anything that answers whether a card key is owned. */
export interface OwnedKeys {
  has(key: string): boolean;
}

/** The UR pity's full count: at it, every weight but UR's is gone. */
export const urPityFull = 500;

/** The special card returned when no famous UR is left: always UR. */
export const lastResortUrNumber = 11451419198;

interface PityRule {
  field: "pity" | "pitySR";
  tier: number;
  step: number;
  cap: number;
}

const pityRules: readonly PityRule[] = [
  { field: "pity", tier: 1, step: 0.2, cap: 0.8 },
  { field: "pitySR", tier: 2, step: 0.02, cap: 0.5 },
];

/** A level copy that lives for one draw or one commit. */
export interface LevelSnapshot {
  lv: number;
  charge: number;
}

/** The pity counters a draw reads. */
export type PityCounters = Pick<GameState, "pity" | "pitySR" | "urPity">;

/** The weights with the R and SR boosts moved out of N; the input itself when N weighs nothing. */
export function applyPity(weights: readonly number[], counters: PityCounters = gameState): readonly number[] {
  if (weights[0] === 0) return weights;
  let total = 0;
  for (const weight of weights) total += weight;
  const out = [...weights];
  for (const rule of pityRules) {
    const record: PityState | undefined = counters[rule.field];
    if (!record || record.off || !record.boost) continue;
    const amount = Math.min(out[0]!, total * record.boost);
    out[0] = out[0]! - amount;
    out[rule.tier] = out[rule.tier]! + amount;
  }
  return out;
}

/**
 * The weights with the UR pity applied at level 100 or more: UR gains
 * total × urPity / 500 (at most everything else), the other tiers shrink in
 * proportion. The input itself when nothing moves.
 */
export function applyUrPity(
  weights: readonly number[],
  level: number,
  count: number = gameState.urPity,
): readonly number[] {
  if (level < pivotLevel || !(count > 0)) return weights;
  let total = 0;
  for (const weight of weights) total += weight;
  const ur = weights[4]!;
  const rest = total - ur;
  if (rest <= 0) return weights;
  const moved = Math.min(rest, (total * count) / urPityFull);
  const scale = (rest - moved) / rest;
  return weights.map((weight, tier) => (tier === 4 ? ur + moved : weight * scale));
}

/**
 * A UR card when the UR pity asked for one and the ordinary search found
 * none: an unowned famous UR of the groups that the predicate accepts, else
 * the first unowned famous UR met, else the fixed special UR card.
 */
export function randomUnownedUr(
  owned: OwnedKeys,
  groups: readonly number[] | null,
  accept: (card: CardRecord) => boolean = () => true,
): CardRecord {
  const list = famousByTier()[4]!;
  let remembered: CardRecord | null = null;
  if (list.length > 0) {
    const first = Math.floor(random() * list.length);
    for (let step = 0; step < list.length; step++) {
      const entry = list[(first + step) % list.length]![1];
      const card = cardAtAge(entry.identity, entry.start + Math.floor(random() * entry.span));
      if (owned.has(cardKeyOf(card)) || card.tier !== 4) continue;
      if ((groups === null || groups.includes(regionGroupOf(card))) && accept(card)) return card;
      remembered ??= card;
    }
  }
  if (remembered) return remembered;
  return cardAtAge(personWithOverrides(lastResortUrNumber), specialCards.get(lastResortUrNumber)!.age);
}

/** A copy of the stored level. */
export function levelSnapshot(level: LevelSnapshot = gameState.level): LevelSnapshot {
  return { lv: level.lv, charge: level.charge };
}

/** The UR pity counter after one more card of the tier at a level. */
export function nextUrPity(count: number, level: number, tier: number): number {
  if (tier === 4) return -1;
  if (level >= pivotLevel && count >= 0) return Math.min(urPityFull, count + 1);
  return count;
}

/** Adds one card of the tier to the snapshot and advances the UR pity counter of `counters`. */
export function applyCardToLevel(counters: { urPity: number }, snapshot: LevelSnapshot, tier: number): void {
  counters.urPity = nextUrPity(counters.urPity, snapshot.lv, tier);
  advanceLevel(snapshot, tier);
}

/** Adds one card of the tier's experience to the snapshot. */
export function advanceLevel(snapshot: LevelSnapshot, tier: number): void {
  const charge = snapshot.charge + tierExperience[tier]!;
  snapshot.lv += Math.floor(charge / cellsPerLevel);
  snapshot.charge = charge % cellsPerLevel;
}

/** After an opened pack (whose `draws` is already counted): raises or switches off the R and SR pity. */
export function updatePity(
  state: Pick<GameState, "pity" | "pitySR" | "draws">,
  cards: readonly { tier: number }[],
): void {
  let best = 0;
  for (const card of cards) best = Math.max(best, card.tier);
  for (const rule of pityRules) {
    const record = state[rule.field];
    if (!record || record.off) continue;
    if (best >= rule.tier) state[rule.field] = { off: true, boost: 0 };
    else if (state.draws >= 2) record.boost = Math.min(rule.cap, (record.boost || 0) + rule.step);
  }
}
