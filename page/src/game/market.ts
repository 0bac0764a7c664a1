// The market's actions: reading the shelf of the current slot (restocked and
// saved on the first read in a new slot) and the three claims. A claim adds
// its packs, counts the market trophy, and ends in the session step (one
// save, one trophy check; the pile, the tray and the badge are told). The
// view plays the claim's sound and shows it. No DOM.

import { claimFreeBase, claimFreeFamous, claimShelfOffer, restockMarket } from "../market/rules";
import { gameState, type MarketRecord } from "../state/gameState";
import { settleCurrentPack } from "./packs";
import { endAction } from "./session";
import { countTrophyEvent } from "./trophies";

/** The market record of the slot of `now`; a new slot's shelf is drawn and saved first. */
export function currentMarket(now: number = Date.now()): MarketRecord {
  if (restockMarket(gameState, now)) endAction({});
  return gameState.market!;
}

function claimed(): void {
  countTrophyEvent("market");
  settleCurrentPack(gameState);
  endAction({ packs: { arriving: [] }, market: true });
}

/** Claims the free famous pack when it is open; true when claimed. */
export function claimFamousPack(market: MarketRecord): boolean {
  if (!claimFreeFamous(gameState, market)) return false;
  claimed();
  return true;
}

/** Claims the five free basic packs unless they are still waiting; true when claimed. */
export function claimBasePacks(market: MarketRecord, now: number = Date.now()): boolean {
  if (!claimFreeBase(gameState, market, now)) return false;
  claimed();
  return true;
}

/** Claims shelf offer `k` once; the offer's pack key, or null when there is no such open offer. */
export function claimOffer(market: MarketRecord, k: number): string | null {
  const key = claimShelfOffer(gameState, market, k);
  if (key !== null) claimed();
  return key;
}
