// The batch opening of basic packs: from level 20 the player opens every
// owned basic one-card pack in one run. The first pack is torn and opened like
// a tapped one; every further pack is drawn, committed and shown straight on
// the result screen. Each card is paced by its own tracker: the loop moves on
// when the card's last recorded sound has ended or, with no sound to wait for,
// when its visuals report their end (520 ms after a quick reveal, at once
// after a full sequence). The loop pauses while the page is hidden and ends
// by itself when no basic pack is left.
//
// This module is the loop's logic: its state, the pacing, the step order and
// the stop rules. What it shows goes through `BatchViews`, and its timers and
// the page's visibility through `BatchEnvironment`, which the page connects
// (batchView.ts) and the tests replace.

import type { CardView } from "../../card/cardText";
import type { RevealTracker } from "../../card/views/reveal";
import { clearRemainingCards, setOpenedPack } from "../../card/views/stage";
import { pendingCard, readPendingCard, setPendingCard } from "../../draw/packDraw";
import { drawPendingPack } from "../../game/drawing";
import { openBatchPack } from "../../game/opening";
import { connection } from "../../lib/connection";
import type { CardRecord } from "../../people/types";
import {
  batchActive,
  chestsCollecting,
  currentScreen,
  openingBusy,
  setBatchActive,
  shownCardSource,
} from "../../shell/uiState";
import { defaultPackKey, gameState } from "../../state/gameState";
import { recoverOpening } from "./opening";
import { autoTear, cancelTearFrame, markGuideSeen, tearDrag } from "./tear";
import { availablePackCount, currentPackOwned, traySwapBusy } from "./tray";

/** The stored level from which the batch is offered. */
export const batchMinLevel = 20;
/** Milliseconds a quick-revealed card stays when no sound is awaited. */
export const quickRevealHold = 520;
/**
 * The wait for a card's sounds is bounded on the wall clock as well: a
 * stalled audio backend freezes the context's clock and never fires "ended",
 * while its state still reads "running". The bound is the sound's remaining
 * scheduled time (at most `longestSoundWait`) plus `soundWaitSlack`: "ended"
 * comes one render quantum (about 3 ms) after the stop time plus the output
 * latency and the main thread's delay, well under a quarter second even on a
 * busy machine, so three quarters of a second is only ever passed by a
 * backend that has stopped. Passing it early costs only the last moment of
 * a sound's tail.
 */
export const soundWaitSlack = 750;
/** The longest remaining sound a card may wait for (the game's longest sound lasts a little over 6 s). */
export const longestSoundWait = 8000;

/** The audio context as the tracker reads it. */
export type TrackedContext = Pick<
  BaseAudioContext,
  "state" | "currentTime" | "addEventListener" | "removeEventListener"
>;

/** The pacing of one shown batch card; made fresh for every card shown. */
export interface CardTracker extends RevealTracker {
  context?: BaseAudioContext | null;
  /** The card's visuals have reported their end. */
  visualFinished: boolean;
  /** The loop waits for `finished`. */
  waiting: boolean;
  /** The visual end came from the quick reveal. */
  quick: boolean;
  /** Removes the listener on the context's "statechange"; null when none. */
  unlisten: (() => void) | null;
  /** The wall-clock bound of the wait for the sounds; 0 when none. */
  watchdog: number;
}

/** What the loop waits on. */
export interface BatchEnvironment {
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  pageVisible(): boolean;
  /** The generic dialog or the level-up dialog is open. */
  dialogShown(): boolean;
}

/** What the loop shows. */
export interface BatchViews {
  /** Renders the card on the result screen with its reveal; its sounds and visual end report to `tracker`. */
  showCard(card: CardView, tracker: CardTracker): void;
  /** The card on the result screen, or null. */
  shownCard(): CardView | null;
  /** Cancels the shown card's running reveal. */
  resetReveal(): void;
  /** The batch button: shown or hidden, and disabled while the batch runs. */
  setButton(shown: boolean, enabled: boolean): void;
  /** The batch has ended: the shown card usable again and, on a batch card, the call-to-action row back. */
  restoreControls(): void;
}

const batchPage = connection<{ environment: BatchEnvironment; views: BatchViews }>("BatchViews", "connectBatch");
const env = (): BatchEnvironment => batchPage.needs.environment;
const views = (): BatchViews => batchPage.needs.views;

/** The tracker of the batch card now shown. */
export let batchTracker: CardTracker | null = null;
/** The pending timer of the next step; 0 when none. */
let batchTimer = 0;

/** The page (or a test) connects the loop; the state goes back to idle. */
export function connectBatch(environment: BatchEnvironment, batchViews: BatchViews): void {
  batchPage.connect({ environment, views: batchViews });
  setBatchActive(false);
  batchTracker = null;
  batchTimer = 0;
}

/** A next step is pending (tests). */
export function batchStepPending(): boolean {
  return batchTimer !== 0;
}

function basicPacksOwned(): number {
  return Object.hasOwn(gameState.packs, defaultPackKey) ? gameState.packs[defaultPackKey]! : 0;
}

/** Level 20 or more, the basic pack current, and at least one of them not still flying from a chest. */
export function batchAllowed(): boolean {
  return (
    gameState.level.lv >= batchMinLevel &&
    gameState.currentPack === defaultPackKey &&
    availablePackCount(defaultPackKey) > 0
  );
}

/** Shows the batch button only where the batch is allowed; disabled while it runs. */
export function updateBatchButton(): void {
  views().setButton(batchAllowed(), !batchActive);
}

/** The button's click: refused silently unless home is idle and the batch allowed; else the first pack tears. */
export function startBatch(): void {
  if (
    batchActive ||
    openingBusy ||
    traySwapBusy ||
    tearDrag !== null ||
    chestsCollecting ||
    env().dialogShown() ||
    currentScreen !== "home" ||
    !batchAllowed()
  ) {
    return;
  }
  setBatchActive(true);
  views().setButton(true, false);
  try {
    markGuideSeen();
    cancelTearFrame();
    drawPendingPack();
    // Nothing to tear (a draw that could not be made): the batch ends before it shows anything.
    if (!pendingCard) {
      stopBatch();
      return;
    }
    autoTear();
  } catch (error) {
    console.warn("Batch opening interrupted", error);
    recoverOpening();
  }
}

function newTracker(): CardTracker {
  const tracker: CardTracker = {
    soundsScheduled: () => awaitBatchSounds(tracker),
    visualDone: (quick) => batchVisualDone(tracker, quick),
    sources: [],
    end: 0,
    finished: null,
    context: null,
    visualFinished: false,
    waiting: false,
    quick: false,
    unlisten: null,
    watchdog: 0,
  };
  return tracker;
}

/** Shows `card` with a fresh tracker and its reveal; the tracker of the card before stops. */
export function showBatchCard(card: CardView): void {
  stopBatchTracker();
  const tracker = newTracker();
  batchTracker = tracker;
  views().showCard(card, tracker);
}

/** Every committed batch card (its opening checked the trophies): whether a basic pack is left, then the card. */
export function presentBatchCard(card: CardRecord): void {
  setBatchActive(basicPacksOwned() > 0);
  // The last card is shown with its controls: the loop has ended before it renders.
  showBatchCard(card);
  if (!batchActive) updateBatchButton();
}

/** Ends the wait for the sounds: listener, watchdog and flag. */
function endWait(tracker: CardTracker): void {
  const unlisten = tracker.unlisten;
  tracker.unlisten = null;
  tracker.waiting = false;
  if (tracker.watchdog !== 0) env().clearTimer(tracker.watchdog);
  tracker.watchdog = 0;
  try {
    unlisten?.();
  } catch {
    // A context that is gone has no listener left to remove.
  }
}

/** Waits for `finished`, bounded on the wall clock by the sound's remaining time and the slack. */
function waitForSounds(tracker: CardTracker, finished: Promise<void>, context: TrackedContext): void {
  if (tracker.watchdog !== 0) env().clearTimer(tracker.watchdog);
  const remaining = Math.min(longestSoundWait, Math.max(0, (tracker.end - context.currentTime) * 1000));
  tracker.watchdog = env().setTimer(() => {
    tracker.watchdog = 0;
    if (tracker !== batchTracker || !tracker.waiting) return;
    console.warn("Batch sound wait given up");
    endWait(tracker);
    batchStep();
  }, remaining + soundWaitSlack);
  finished.then(
    () => {
      if (tracker !== batchTracker || !tracker.waiting) return;
      // A sound recorded after the wait began ends later: wait for that one.
      if (tracker.finished && tracker.finished !== finished) {
        waitForSounds(tracker, tracker.finished, context);
        return;
      }
      endWait(tracker);
      batchStep();
    },
    () => {},
  );
}

/** The card's sounds are scheduled: the loop waits for the last of them to end. */
export function awaitBatchSounds(tracker: CardTracker): void {
  const context = tracker.context as TrackedContext | null | undefined;
  if (tracker !== batchTracker || !batchActive || !tracker.finished || !context || context.state !== "running") return;
  tracker.waiting = true;
  // A context suspended or closed while the page is visible will never end the sounds: stop waiting for them.
  const onStateChange = (): void => {
    if (!env().pageVisible() || context.state === "running") return;
    endWait(tracker);
    if (tracker.visualFinished) batchVisualDone(tracker, tracker.quick);
  };
  context.addEventListener("statechange", onStateChange);
  tracker.unlisten = () => context.removeEventListener("statechange", onStateChange);
  waitForSounds(tracker, tracker.finished, context);
}

/** The card's visuals have ended; unless its sounds are awaited, the next step follows. */
export function batchVisualDone(tracker: CardTracker, quick = false): void {
  if (tracker !== batchTracker || !batchActive) return;
  tracker.visualFinished = true;
  tracker.quick = quick;
  if (tracker.waiting || !env().pageVisible()) return;
  if (batchTimer !== 0) env().clearTimer(batchTimer);
  batchTimer = env().setTimer(batchStep, quick ? quickRevealHold : 0);
}

/** Draws, commits and presents the next basic pack; no tear, fly-off or open delay. */
export function batchStep(): void {
  batchTimer = 0;
  if (!batchActive || currentScreen !== "result" || !env().pageVisible()) return;
  if (gameState.currentPack !== defaultPackKey || !currentPackOwned()) {
    stopBatch();
    return;
  }
  try {
    const opened = openBatchPack();
    if (!opened) {
      stopBatch();
      return;
    }
    clearRemainingCards();
    setOpenedPack(opened.size, opened.others);
    setPendingCard(null);
    presentBatchCard(opened.card);
  } catch (error) {
    console.warn("Batch draw interrupted", error);
    // Whatever draw is still stored stays the pending card: committed cards are not opened again.
    setPendingCard(readPendingCard());
    recoverOpening();
  }
}

/** Stops the shown card's tracker: its pending step, its wait and its sounds. */
export function stopBatchTracker(): void {
  const tracker = batchTracker;
  batchTracker = null;
  if (batchTimer !== 0) env().clearTimer(batchTimer);
  batchTimer = 0;
  if (!tracker) return;
  endWait(tracker);
  for (const source of tracker.sources) {
    try {
      source.stop();
    } catch {
      // A source that has ended or never started has nothing to stop.
    }
  }
}

/** Ends the loop and brings its controls back; also the first step of the opening's recovery. */
export function stopBatch(): void {
  stopBatchTracker();
  setBatchActive(false);
  updateBatchButton();
  views().restoreControls();
}

/** A batch card is on the result screen while the loop runs (the pause and the language switch act then). */
export function batchCardShown(): boolean {
  return batchActive && currentScreen === "result" && shownCardSource === "batch" && views().shownCard() !== null;
}

/** The page hidden: the card's tracker and reveal stop, the batch stays active. Shown again: the card replays. */
export function onBatchVisibility(hidden: boolean): void {
  if (!batchCardShown()) return;
  if (hidden) {
    stopBatchTracker();
    views().resetReveal();
  } else showBatchCard(views().shownCard()!);
}
