// The pack opening: from the torn seal to the shown card, and back home.
// The card was drawn and stored before the tear; when the tear completes,
// the game's opening action applies the whole pack to the progress in one
// synchronous step, saved before anything animates. Only then does the torn
// strip fly off with its burst, and after the open delay the first card comes
// up with its reveal. `recoverOpening` puts the machinery back to an idle
// pack after an error without touching the game state: what was committed
// stays committed.

import { playSound } from "../../audio/recipes";
import { showCard } from "../../card/views/cardView";
import { resetReveal } from "../../card/views/reveal";
import { clearRemainingCards, remainingCards, setOpenedPack } from "../../card/views/stage";
import { pendingCard, readPendingCard, setPendingCard } from "../../draw/packDraw";
import { showPackBurst } from "../../effects/views/effects";
import { openPendingPack } from "../../game/opening";
import { leaveOpenedPack } from "../../game/unseen";
import { catchUpShownLevel, runExpFlights, runTrophyExpFlights } from "../../levels/views/flights";
import { connection } from "../../lib/connection";
import { isTouchDevice } from "../../lib/views/device";
import { updateMarketBadge } from "../../market/views/market";
import { bigPack, wakePackLoop } from "../../packart/views/homePack";
import type { CardRecord } from "../../people/types";
import { batchActive, currentScreen, openingBusy, setOpeningBusy, shownCardSource } from "../../shell/uiState";
import { showScreen } from "../../shell/views/screens";
import { releaseTrophyBanners, trophiesReady } from "../../trophies/trophyCheck";
import { showNextTrophyBanner } from "../../trophies/views/trophyScreen";
import { renderCardStack } from "./stack";
import {
  cancelTearFrame,
  endTearDrag,
  setTearDrag,
  setTearMoved,
  setTearProgress,
  tearDrag,
  tearEnv,
  tearProgress,
} from "./tear";
import { currentPackOwned, syncCurrentPack } from "./tray";

/** Milliseconds from the completed tear to the shown card, with and without reduced motion. */
export const openDelay = 470;
export const reducedOpenDelay = 45;
/** Milliseconds after the return home before the experience flights start. */
export const flightDelay = 350;

/** What the pack opening asks of the home line and of the batch loop that drives it; connected at its start-up step. */
export interface OpeningNeeds {
  /** Ends the batch loop and brings its controls back (the first step of the opening's recovery). */
  stopBatch(): void;
  /** Stops the sounds and tracker of the batch card on the result screen. */
  stopBatchTracker(): void;
  /** Shows a committed batch card in place of the ordinary result screen. */
  presentBatchCard(card: CardRecord): void;
}

const openingNeeds = connection<OpeningNeeds>("OpeningNeeds", "connectOpening");

export function connectOpening(needs: OpeningNeeds): void {
  openingNeeds.connect(needs);
}

/** The pending open delay; 0 when none. */
let openTimer = 0;

/**
 * Opens the pending pack (the game's action: it saves and checks the
 * trophies) and lays out its further cards for the stack. Returns the first
 * card as shown (a namesake card carries the typed name).
 */
export function commitOpening(batch = false): CardRecord {
  clearRemainingCards();
  const opened = openPendingPack(batch ? "batch" : "single");
  setOpenedPack(opened.size, opened.others);
  return opened.card;
}

/** The completed tear: commit, fly-off and burst, and after the open delay the card. */
export function openPack(): void {
  if (openingBusy || tearProgress < 1 || !pendingCard || !currentPackOwned()) return;
  setOpeningBusy(true);
  const pouch = tearEnv.pouch;
  pouch?.setAttribute("aria-busy", "true");
  const card = commitOpening(batchActive);
  const box = pouch?.getBoundingClientRect();
  const rect = { x: box?.left ?? 0, y: box?.top ?? 0, width: box?.width ?? 0, height: box?.height ?? 0 };
  tearEnv.stage?.classList.add("opening");
  bigPack.flyStart = tearEnv.now();
  wakePackLoop();
  let top = card.tier;
  for (const other of remainingCards) top = Math.max(top, other.tier);
  openTimer = tearEnv.setTimer(() => finishOpening(card), tearEnv.reducedMotion() ? reducedOpenDelay : openDelay);
  try {
    showPackBurst(rect, top);
    playSound("burst", top);
  } catch (error) {
    console.warn("Pack burst interrupted", error);
  }
}

/** The end of the open delay: the seal is reset and the card presented. */
function finishOpening(card: CardRecord): void {
  openTimer = 0;
  tearEnv.stage?.classList.remove("opening");
  bigPack.flyStart = 0;
  setPendingCard(null);
  setOpeningBusy(false);
  tearEnv.pouch?.removeAttribute("aria-busy");
  try {
    setTearProgress(0);
  } catch (error) {
    console.warn("Pack reset interrupted", error);
  }
  try {
    if (batchActive) openingNeeds.needs.presentBatchCard(card);
    else showCard(card, "home", true);
  } catch (error) {
    console.warn("Card presentation interrupted", error);
    recoverOpening();
  }
}

/** The return to the home screen from the result screen or any other screen. */
export function backToHome(): void {
  if (openingBusy || batchActive) return;
  const afterBatch = currentScreen === "result" && shownCardSource === "batch";
  if (afterBatch) openingNeeds.needs.stopBatchTracker();
  resetReveal();
  clearRemainingCards();
  // Cards of the pack left unshown are the player's choice: no later start tells of them.
  leaveOpenedPack();
  renderCardStack(0);
  showScreen("home");
  if (afterBatch) {
    // The batch gave its experience without flights: the shown level catches up at once.
    catchUpShownLevel();
    showNextTrophyBanner();
  }
  syncCurrentPack();
  // Banners the opening held back for its reveal show now, even when the player left its cards early.
  releaseTrophyBanners();
  if (trophiesReady()) {
    runTrophyExpFlights();
    updateMarketBadge();
  }
  tearEnv.setTimer(() => runExpFlights(), flightDelay);
  cancelTearFrame();
  setTearProgress(0);
  if (!isTouchDevice) tearEnv.pouch?.focus({ preventScroll: true });
}

/** An idle, usable pack after an error: flags, drag, frame, fly-off and seal reset; the game state is left alone. */
export function recoverOpening(): void {
  openingNeeds.needs.stopBatch();
  cancelTearFrame();
  if (openTimer !== 0) {
    // Recovering during the open delay: the opened card is committed and no
    // longer pending; a late end of the delay must not clear a newer card.
    tearEnv.clearTimer(openTimer);
    openTimer = 0;
    setPendingCard(readPendingCard());
  }
  setOpeningBusy(false);
  setTearMoved(false);
  if (tearDrag) {
    try {
      endTearDrag();
    } catch {
      setTearDrag(null);
    }
  }
  tearEnv.stage?.classList.remove("opening");
  bigPack.flyStart = 0;
  tearEnv.pouch?.removeAttribute("aria-busy");
  try {
    setTearProgress(0);
  } catch (error) {
    console.warn("Pack visual recovery interrupted", error);
  }
}

/** An open delay is pending (tests, the page-hide handler). */
export function openDelayPending(): boolean {
  return openTimer !== 0;
}
