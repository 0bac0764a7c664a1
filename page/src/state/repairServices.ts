// What the game state's repair asks of the areas above it: the card model
// and its wishes, the storyline counters, the pack catalogue and progression.
// Each area registers its part from its own model step, before any state is
// loaded (`initModel`, or the page's start-up). A repair that reaches a part
// not registered throws an error naming it: judging a stored save without
// the game's rules would keep or drop the wrong things.

import { connection } from "../lib/connection";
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

export interface StorylineRepairServices<C extends RepairCard = RepairCard> {
  normalizeStoryline(saved?: unknown): { queue: CardKey[] };
  validFamousKeys(value: unknown): CardKey[];
  cardInterest(card: C): number;
  storylineRequirement(storyline: { queue: CardKey[] }): number;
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

/** The registered parts; reading one that its area has not registered throws. */
export interface StateRepairServices {
  readonly cards: CardRepairServices;
  readonly storyline: StorylineRepairServices;
  readonly packs: PackRepairServices;
  readonly progression: ProgressionRepairServices;
}

const cardRepair = connection<CardRepairServices>("CardRepairServices", "registerCardRepair");
const storylineRepair = connection<StorylineRepairServices>("StorylineRepairServices", "registerStorylineRepair");
const packRepair = connection<PackRepairServices>("PackRepairServices", "registerPackRepair");
const progressionRepair = connection<ProgressionRepairServices>(
  "ProgressionRepairServices",
  "registerProgressionRepair",
);

export const repairServices: StateRepairServices = {
  get cards() {
    return cardRepair.needs;
  },
  get storyline() {
    return storylineRepair.needs;
  },
  get packs() {
    return packRepair.needs;
  },
  get progression() {
    return progressionRepair.needs;
  },
};

/** The card model's part (people/card.ts); replaces any registered before. */
export function registerCardRepair<C extends RepairCard>(services: CardRepairServices<C>): void {
  cardRepair.connect(services as unknown as CardRepairServices);
}

/** The draw's storyline part (draw/init.ts). */
export function registerStorylineRepair<C extends RepairCard>(services: StorylineRepairServices<C>): void {
  storylineRepair.connect(services as unknown as StorylineRepairServices);
}

/** The pack catalogue's part (draw/init.ts). */
export function registerPackRepair(services: PackRepairServices): void {
  packRepair.connect(services);
}

/** The market's part (market/rules.ts). */
export function registerProgressionRepair(services: ProgressionRepairServices): void {
  progressionRepair.connect(services);
}
