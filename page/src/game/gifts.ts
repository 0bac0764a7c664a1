// The gift and share actions: a claimed gift card joins the collection with
// its wish, counts against the day's quota and the gift trophy, and gives
// its experience; a shared card counts for the share trophy. Each ends in
// the session step. No DOM.

import { addGiftToState, type GiftClaim, giftFreeToday, todayGiftRecord } from "../gifts/claims";
import type { CardKey } from "../state/cardKey";
import { gameState } from "../state/gameState";
import { awardCardExperience } from "./experience";
import { endAction } from "./session";
import { countTrophyEvent } from "./trophies";

/** Claims a gift card with its wish, unless today's quota is used up or the card is owned already. */
export function claimGift(key: CardKey, wish: number, now: Date = new Date()): GiftClaim {
  const state = gameState;
  if (!giftFreeToday(todayGiftRecord(state, now))) return { claimed: false, why: "limit" };
  if (state.keys.includes(key)) return { claimed: false, why: "owned" };
  const tier = addGiftToState(state, key, wish, now);
  countTrophyEvent("gifts");
  awardCardExperience(state, [tier]);
  endAction({ homeLine: true, level: true });
  return { claimed: true, tier };
}

/** A card's share picture was made: one more share counted. */
export function countShare(): void {
  countTrophyEvent("shares");
  endAction({});
}
