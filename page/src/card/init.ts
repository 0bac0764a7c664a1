// The start-up step of the card screens: their listeners. Nothing heavy is
// made here: the card-back picture, the binder's sort rows and listings are
// made on first use.

import { installBinder, renderBinder } from "../binder/binder";
import { backToHome } from "../opening/opening";
import { installCardStack } from "../opening/stack";
import { type ScreenKey, shownCardSource } from "../shell/uiState";
import { installCardView, showCard, shownCardRecord } from "./cardView";
import { installFavoriteButton } from "./favourites";

/** Redraws the result card (lit, without its entrance) or the binder after a language switch. */
export function renderCardScreen(screen: ScreenKey): void {
  if (screen === "binder") renderBinder();
  else if (screen === "result" && shownCardRecord) showCard(shownCardRecord, shownCardSource, false);
}

export function installCardScreens(): void {
  installBinder();
  installCardView();
  installCardStack({ backToHome });
  installFavoriteButton();
}
