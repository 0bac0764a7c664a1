// The start-up step of the pack opening: the tear's page connection, what it
// asks of the opening and the tray, and its listeners; the tray's swap and
// drag scrolling; what the 3D pack reads of the tear; and what the pack
// opening and the tray ask of the batch loop and the home line. Last, the
// seal and the current pack are drawn from the stored state.

import { pendingTopTier } from "../../draw/packDraw";
import { byId } from "../../lib/views/dom";
import { connectHomePack } from "../../packart/views/packEnvironment";
import { dialogElement } from "../../shell/views/screens";
import { presentBatchCard, stopBatch, stopBatchTracker, updateBatchButton } from "./batch";
import { connectOpening, openPack, recoverOpening } from "./opening";
import {
  cancelTearFrame,
  connectTear,
  endTearDrag,
  installTearGesture,
  setTearEnvironment,
  setTearMoved,
  setTearProgress,
  tearDrag,
  tearProgress,
} from "./tear";
import {
  connectTray,
  currentPackOwned,
  enableDragScroll,
  nudgeEmptyPile,
  syncCurrentPack,
  trayChoice,
  traySwapBusy,
} from "./tray";

export function initOpening(): void {
  setTearEnvironment();
  connectTear({ openPack, recoverOpening, currentPackOwned, nudgeEmptyPile, traySwapBusy: () => traySwapBusy });
  installTearGesture(byId("pouch"));
  const tray = byId("tray");
  tray.addEventListener("click", trayChoice);
  enableDragScroll(tray);
  connectHomePack({
    tearProgress: () => tearProgress,
    tearDragging: () => tearDrag !== null,
    traySwapBusy: () => traySwapBusy,
    dialogOpen: () => dialogElement.open,
    pendingTopTier,
  });
  connectOpening({ stopBatch, stopBatchTracker, presentBatchCard });
  connectTray({ updateBatchButton });
  setTearProgress(tearProgress);
  syncCurrentPack();
}

/** The page was hidden mid-drag: the drag ends and the seal goes back to closed; the game state is untouched. */
export function cancelTearGesture(): void {
  if (tearDrag === null) return;
  endTearDrag();
  cancelTearFrame();
  setTearMoved(false);
  setTearProgress(0);
}
