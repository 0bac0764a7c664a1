// What the market screen asks of the game above it: the market record of the
// current slot and the three claims, each the game's action (it stores the
// claim, saves once and tells the pile, the tray and the badge). Connected by
// `initMarket` from the start-up.

import { connection } from "../lib/connection";
import type { MarketRecord } from "../state/gameState";

export interface MarketNeeds {
  /** The market record of the slot of `now`; a new slot's shelf is drawn and saved first. */
  currentMarket(now?: number): MarketRecord;
  /** Claims the free famous pack when it is open; true when claimed. */
  claimFamousPack(market: MarketRecord): boolean;
  /** Claims the five free basic packs unless they are still waiting; true when claimed. */
  claimBasePacks(market: MarketRecord): boolean;
  /** Claims shelf offer `k` once; the offer's pack key, or null when there is no such open offer. */
  claimOffer(market: MarketRecord, k: number): string | null;
}

export const marketNeeds = connection<MarketNeeds>("MarketNeeds", "initMarket");
