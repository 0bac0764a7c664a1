// Small stand-ins for the areas the game-state repair calls (card model,
// drama counters, pack catalogue, progression), with rules simple enough
// to read off a test case:
// - a card's tier is its number mod 5, its own wish id its number mod 3
//   (0: none) and its interest its age mod 11;
// - a wish in the recent set is swapped for that id + 100;
// - the drama record is { queue, need }: the requirement is `need`;
// - the catalogue holds base, cn and region, and the famous pack star.

import { famousByNumber } from "../src/figures/lookup";
import type { CardKey } from "../src/state/cardKey";
import { isCardKey } from "../src/state/gameState";
import {
  type RepairCard,
  registerCardRepair,
  registerPackRepair,
  registerProgressionRepair,
  registerStorylineRepair,
} from "../src/state/repairServices";

export interface StandInCard extends RepairCard {
  name: string;
  interest: number;
}

export function standInCard(key: CardKey): StandInCard {
  const [number, age] = key.split(":").map(Number) as [number, number];
  return { name: "P" + number, wishId: number % 3, tier: number % 5, interest: age % 11 };
}

const catalogue = new Set(["base", "cn", "region", "star"]);

export function installRepairStandIns(): void {
  const validFamousKeys = (value: unknown): CardKey[] =>
    Array.isArray(value) ? value.filter((key) => isCardKey(key) && famousByNumber.has(Number(key.split(":")[0]))) : [];
  registerCardRepair<StandInCard>({
    cardFromKey: standInCard,
    applyStoredWish: (card, id) => (typeof id === "number" && id > 0 ? { ...card, wishId: id } : card),
    avoidRecentWish: (card, recent) =>
      card.wishId !== 0 && recent.has(card.wishId) ? { ...card, wishId: card.wishId + 100 } : card,
  });
  registerStorylineRepair<StandInCard>({
    normalizeStoryline: (saved) => {
      const need = (saved as { need?: unknown } | undefined)?.need;
      return {
        queue: validFamousKeys((saved as { queue?: unknown } | undefined)?.queue),
        need: typeof need === "number" ? need : 0,
      };
    },
    validFamousKeys,
    cardInterest: (card) => card.interest,
    storylineRequirement: (drama) => (drama as unknown as { need: number }).need,
  });
  registerPackRepair({
    hasPackId: (id) => catalogue.has(id),
    packOfKey: (key) => ({ famous: key.split(":")[0] === "star" }),
    packCountOf: (key) => Number(key.split(":")[1]) || 1,
  });
  registerProgressionRepair({
    readGoldClaimLevel: (market) => (typeof market.goldClaimLevel === "number" ? market.goldClaimLevel : 0),
  });
}
