// The batch opening on the page: the home screen's batch button, the result
// card the loop shows, the controls it takes away and gives back, and the
// page's visibility. `installBatchOpening` is its start-up step: it connects
// the loop (batch.ts) to the page. `rerenderBatchCard` is the language
// switch's re-render of a batch card on the result screen.

import { showCard, shownCardRecord } from "../../card/views/cardView";
import { resetReveal } from "../../card/views/reveal";
import { levelDialogShown } from "../../levels/views/levelDialog";
import { byId, focusQuietly } from "../../lib/views/dom";
import { currentScreen, shownCardSource } from "../../shell/uiState";
import { dialogElement, personCardElement } from "../../shell/views/screens";
import {
  batchCardShown,
  type CardTracker,
  connectBatch,
  onBatchVisibility,
  showBatchCard,
  startBatch,
  updateBatchButton,
} from "./batch";

function ctaRow(): HTMLElement | null {
  return byId("resultView").querySelector<HTMLElement>(".cta-row");
}

/** The batch has ended: the shown card, its favourite button and, on a batch card, the call-to-action row. */
function restoreControls(): void {
  personCardElement.inert = false;
  byId<HTMLButtonElement>("favoriteButton").disabled = false;
  if (currentScreen === "result" && shownCardSource === "batch") {
    const row = ctaRow();
    if (row) {
      row.hidden = false;
      row.classList.remove("waiting");
      // The way home after the run, where the keyboard's Enter finds it (a sheet open over the card keeps the focus).
      if (!dialogElement.open) focusQuietly(byId("againButton"));
    }
  }
}

export function installBatchOpening(): void {
  const button = byId<HTMLButtonElement>("baseBatchButton");
  connectBatch(
    {
      setTimer: (callback, ms) => window.setTimeout(callback, ms),
      clearTimer: (id) => window.clearTimeout(id),
      pageVisible: () => document.visibilityState !== "hidden",
      dialogShown: () => dialogElement.open || levelDialogShown(),
    },
    {
      showCard: (card, tracker: CardTracker) => showCard(card, "batch", true, tracker),
      shownCard: () => shownCardRecord,
      resetReveal,
      setButton: (shown, enabled) => {
        button.hidden = !shown;
        button.disabled = !enabled;
      },
      restoreControls,
    },
  );
  button.addEventListener("click", startBatch);
  document.addEventListener("visibilitychange", () => onBatchVisibility(document.visibilityState === "hidden"));
  updateBatchButton();
}

/**
 * A language switch during the batch shows its card again, reveal and pacing
 * included; false when no batch card is shown (the result screen is the card view's).
 */
export function rerenderBatchCard(): boolean {
  if (!batchCardShown() || shownCardRecord === null) return false;
  showBatchCard(shownCardRecord);
  return true;
}
