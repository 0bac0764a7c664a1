// What the share and gift dialogs ask of the game above them: the claim of a
// gift card and the count of a share, each the game's action (it stores the
// change and saves once). Connected by `initGifts` from the start-up.

import { connection } from "../lib/connection";
import type { CardKey } from "../state/cardKey";
import type { GiftClaim } from "./claims";

export interface GiftNeeds {
  /** Claims a gift card with its wish, unless today's quota is used up or the card is owned already. */
  claimGift(key: CardKey, wish: number): GiftClaim;
  /** A card's share picture was made: one more share counted. */
  countShare(): void;
}

export const giftNeeds = connection<GiftNeeds>("GiftNeeds", "initGifts");
