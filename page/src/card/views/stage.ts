// What the result screen shows around the card, which the pack's opening
// keeps: the stack of the pack's other cards behind it, the card back a held
// card turns from, the footer's way on, and how many of the pack's cards are
// still to come. The card's view reaches it through this connection, which
// the start-up makes, so the card stays below the opening that shows it.

import { connection } from "../../lib/connection";
import type { CardSource } from "../../shell/uiState";

export interface CardStageNeeds {
  /** Sets the stack, the card back and the footer for a card of `tier` shown from `source`, `held` for its entrance. */
  setStage(source: CardSource, held: boolean, tier: number): void;
  /** How many cards of the opened pack wait behind the shown one: the last one lets the held trophy banners show. */
  cardsLeftInPack(): number;
}

export const cardStage = connection<CardStageNeeds>("CardStageNeeds", "connectCardStage");

export function connectCardStage(needs: CardStageNeeds): void {
  cardStage.connect(needs);
}
