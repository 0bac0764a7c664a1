// What the result screen shows around the card. The cards of the pack being
// shown are kept here: how many the pack held and the ones still to come,
// taken from the front. The pack opening writes them when it commits a pack
// (`setOpenedPack`, with the cards of the pending draw's rest), a gift shows
// its card with none; the card stack reads and takes from them, and the card's
// view reads whether any is left.
//
// The pack's opening draws the rest: the stack of the pack's other cards
// behind the card, the card back a held card turns from and the footer's way
// on. The card's view reaches those through this connection, which the
// start-up makes, so the card stays below the opening that shows it.

import { connection } from "../../lib/connection";
import type { CardSource } from "../../shell/uiState";
import type { CardView } from "../cardText";

/** The cards of the opened pack not shown yet, in order. */
export let remainingCards: CardView[] = [];
/** The number of cards of the pack opened last. */
export let openedPackSize = 0;

/** A pack of `size` cards whose first card is shown and whose other cards are `rest`. */
export function setOpenedPack(size: number, rest: readonly CardView[]): void {
  openedPackSize = size;
  remainingCards = [...rest];
}

/** No card of the pack is left to show (a new commit starts, or the player went home). */
export function clearRemainingCards(): void {
  remainingCards = [];
}

/** Takes the next card of the pack, or null when none remains. */
export function takeNextCard(): CardView | null {
  return remainingCards.shift() ?? null;
}

export interface CardStageNeeds {
  /** Sets the stack, the card back and the footer for a card of `tier` shown from `source`, `held` for its entrance. */
  setStage(source: CardSource, held: boolean, tier: number): void;
  /** The card's entrance has shown it (at once, or where its tier's entrance lets the player go on). */
  entranceShown(card: CardView, source: CardSource): void;
}

export const cardStage = connection<CardStageNeeds>("CardStageNeeds", "connectCardStage");

export function connectCardStage(needs: CardStageNeeds): void {
  cardStage.connect(needs);
}
