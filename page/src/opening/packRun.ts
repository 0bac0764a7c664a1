// The cards of the pack being shown on the result screen: how many the pack
// held and the ones still to come, taken from the front. The pack opening
// writes them when it commits a pack (`setOpenedPack`, with the cards of the
// pending draw's rest); the card stack reads and takes from them.

import type { CardView } from "../card/cardText";

/** The cards of the opened pack not shown yet, in order. */
export let remainingCards: CardView[] = [];
/** The number of cards of the pack opened last. */
export let openedPackSize = 0;

/** Called by the pack opening: a pack of `size` cards whose first card is shown and whose other cards are `rest`. */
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
