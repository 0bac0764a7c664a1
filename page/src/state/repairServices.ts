// What the game state's repair asks of the areas above it: the card model
// and its wishes, the drama counters, the pack catalogue and progression.
// Each area registers its part from its own start-up step, before the game
// state is loaded. Until an area is registered its part is missing, and the
// repair step that needs it falls back to the conservative behaviour named
// on each field of `StateRepairServices` (it keeps what was stored rather
// than judging it without the rules).

import type { CardKey } from "./cardKey";

/** The parts of a card that the repair reads. */
export interface RepairCard {
  wishId: number;
  tier: number;
}

export interface CardRepairServices<C extends RepairCard = RepairCard> {
  cardFromKey(key: CardKey): C;
  applyStoredWish(card: C, wishId: number | undefined): C;
  avoidRecentWish(card: C, recent: ReadonlySet<number>): C;
}

export interface DramaRepairServices<C extends RepairCard = RepairCard> {
  normalizeDrama(saved?: unknown): { queue: CardKey[] };
  validFamousKeys(value: unknown): CardKey[];
  cardInterest(card: C): number;
  dramaRequirement(drama: { queue: CardKey[] }): number;
}

export interface PackRepairServices {
  /** The catalogue holds a pack of this id. */
  hasPackId(id: string): boolean;
  /** The record of a pack key, as far as the repair reads it. */
  packOfKey(key: string): { famous?: unknown };
  packCountOf(key: string): number;
}

export interface ProgressionRepairServices {
  readGoldClaimLevel(market: Record<string, unknown>): number;
}

/**
 * The registered parts; null while an area has not registered.
 * - cards missing: `wishHistory` and `urPity` are not rebuilt from the
 *   cards (an empty history, a counter of 0), and a pending draw from an
 *   older form is not re-checked.
 * - drama missing: the stored `drama` record is kept as a JSON copy (null
 *   when none), queues keep their card keys, and no pending draw is
 *   re-checked.
 * - packs missing: every pack id counts as known and none as famous, and a
 *   pack key's count is read from its text.
 * - progression missing: the market's `goldClaimLevel` is read by the rule
 *   progression documents (the stored level, else ten per older claim, else 0).
 */
export interface StateRepairServices {
  cards: CardRepairServices | null;
  drama: DramaRepairServices | null;
  packs: PackRepairServices | null;
  progression: ProgressionRepairServices | null;
}

export const repairServices: StateRepairServices = { cards: null, drama: null, packs: null, progression: null };

export function registerCardRepair<C extends RepairCard>(services: CardRepairServices<C>): void {
  repairServices.cards = services as unknown as CardRepairServices;
}

export function registerDramaRepair<C extends RepairCard>(services: DramaRepairServices<C>): void {
  repairServices.drama = services as unknown as DramaRepairServices;
}

export function registerPackRepair(services: PackRepairServices): void {
  repairServices.packs = services;
}

export function registerProgressionRepair(services: ProgressionRepairServices): void {
  repairServices.progression = services;
}
