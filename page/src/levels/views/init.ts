// The start-up step of the level bar, the experience flights, the level-up
// dialog and the chests, and the page's visibility handler.

import { clearEffects, clearRibbons, resizeFxCanvas, restartEffectsLoop } from "../../effects/views/effects";
import { cancelFacePreload, wakePackLoop } from "../../packart/views/homePack";
import { wakeMiniPacks } from "../../packart/views/miniPacks";
import { homeInputs } from "../../packart/views/packEnvironment";
import { finishSwap } from "../../packart/views/swap";
import { currentScreen } from "../../shell/uiState";
import { type ProgressionNeeds, progressionNeeds } from "../needs";
import { cancelChestFlights, initChests, updateChestBadge } from "./chests";
import { clearTrophyTags, resetFlightState } from "./flights";
import { connectChestBadge, initLevelBar } from "./levelBar";
import { installLevelDialog } from "./levelDialog";

/**
 * The page hidden: trophy tags go, a tray swap and a tear gesture end, the
 * chest flights land at once, effects and ribbons are cleared and the face
 * preloader stops. Shown again: the effects canvas is resized, a loop that
 * lost its frame restarts, and the packs wake.
 */
export function onVisibilityChange(): void {
  if (document.visibilityState === "hidden") {
    clearTrophyTags();
    finishSwap();
    if (homeInputs.tearDragging()) {
      try {
        progressionNeeds.needs.cancelTearGesture();
      } catch (error) {
        console.warn("Tear interrupted", error);
        progressionNeeds.needs.recoverOpening();
      }
    }
    cancelChestFlights();
    clearEffects();
    clearRibbons();
    cancelFacePreload();
    return;
  }
  resizeFxCanvas();
  restartEffectsLoop();
  if (currentScreen === "home") wakePackLoop();
  wakeMiniPacks();
}

/** The level block, then the chest block and the page's visibility handler, connected to the areas above. */
export function initLevels(needs: ProgressionNeeds): void {
  progressionNeeds.connect(needs);
  resetFlightState();
  installLevelDialog();
  initLevelBar();
  initChests();
  connectChestBadge(updateChestBadge);
  updateChestBadge();
  document.addEventListener("visibilitychange", onVisibilityChange);
}
