// The market's start-up step: the game's market actions connected, the claim
// listener, the badge refresh every minute while the home screen shows (never
// cleared), and the first badge (which draws the shelf of the current slot).

import { byId } from "../../lib/views/dom";
import { currentScreen } from "../../shell/uiState";
import { type MarketNeeds, marketNeeds } from "../needs";
import { onMarketClick, updateMarketBadge } from "./market";

let badgeTimer = 0;

export function initMarket(needs: MarketNeeds): void {
  marketNeeds.connect(needs);
  byId("marketView").addEventListener("click", onMarketClick);
  window.clearInterval(badgeTimer);
  badgeTimer = window.setInterval(() => {
    if (currentScreen === "home") updateMarketBadge();
  }, 60_000);
  updateMarketBadge();
}
