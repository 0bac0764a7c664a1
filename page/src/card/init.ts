// The start-up step of the card screens: their listeners, and their calls
// registered with the page shell. Nothing heavy is made here: the card-back
// picture, the binder's sort rows and listings are made on first use.

import { checkedCardRows, installBinder, openBinder, prepareImportedRows, renderBinder } from "../binder/binder";
import { resetReveal } from "../opening/reveal";
import { installCardStack } from "../opening/stack";
import { registerShellHooks } from "../shell/hooks";
import { shownCardSource } from "../shell/uiState";
import { installCardView, showCard, shownCardRecord } from "./cardView";
import { installFavoriteButton, showAllTalents, showAttributeRank, showLifespanRank, showTalent } from "./favourites";

/** Redraws the result card (lit, without its entrance) or the binder after a language switch. */
function renderScreen(screen: string): void {
  if (screen === "binder") renderBinder();
  else if (screen === "result" && shownCardRecord) showCard(shownCardRecord, shownCardSource, false);
}

export function installCardScreens(): void {
  installBinder();
  installCardView();
  installCardStack();
  installFavoriteButton();
  registerShellHooks({
    showAllTalents,
    showLifespanRank: () => showLifespanRank(),
    showTalent,
    showAttributeRank,
    openBinder,
    resetReveal,
    renderScreen,
    prepareImportedRows,
    checkedCardRows,
  });
}
