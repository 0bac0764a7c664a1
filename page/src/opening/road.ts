// The start-up step of the opening road: the tear's page connection and
// listeners, the tray's swap and drag scrolling, what the 3D pack reads of
// the tear, and the calls the shell, the chests and the market make into the
// road. Last, the seal and the current pack are drawn from the stored state.

import { pendingTopTier } from "../draw/packDraw";
import { byId } from "../lib/dom";
import { connectHomePack } from "../packart/env";
import { registerShellHooks, shellHooks } from "../shell/hooks";
import { dialogElement, updateHomeCount } from "../shell/screens";
import { backToHome, connectOpeningViews, recoverOpening } from "./opening";
import { installTearGesture } from "./tear";
import {
  cancelTearFrame,
  endTearDrag,
  setTearEnvironment,
  setTearMoved,
  setTearProgress,
  tearDrag,
  tearProgress,
} from "./tearState";
import { enableDragScroll, renderTray, syncCurrentPack, trayChoice, traySwapBusy, updatePileCount } from "./tray";

export function installOpeningRoad(): void {
  setTearEnvironment();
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
  connectOpeningViews({ updateHomeCount });
  registerShellHooks({ backToHome, renderTray, syncCurrentPack, updatePileCount, recoverOpening, cancelTearGesture });
  // The language switch redraws the home parts: the tray is ours, the rest belongs to whoever registered before.
  const previous = shellHooks.renderHomeParts;
  registerShellHooks({
    renderHomeParts: () => {
      previous();
      renderTray();
    },
  });
  setTearProgress(tearProgress);
  syncCurrentPack();
  shellHooks.updateMarketBadge();
}

/** The page was hidden mid-drag: the drag ends and the seal goes back to closed; the game state is untouched. */
function cancelTearGesture(): void {
  if (tearDrag === null) return;
  endTearDrag();
  cancelTearFrame();
  setTearMoved(false);
  setTearProgress(0);
}
