// The start-up step of the level bar, the experience flights, the level-up
// dialog and the chests, the page's visibility handler, and the calls they
// register with the page shell.

import { restartEffectsLoop } from "../effects/effects";
import { homeInputs } from "../packart/env";
import { registerShellHooks, shellHooks } from "../shell/hooks";
import { currentScreen } from "../shell/uiState";
import { awardCardExperience } from "./awards";
import { cancelChestFlights, chestsCollecting, initChests, releaseChestTextures, updateChestBadge } from "./chests";
import { catchUpShownLevel, clearTrophyTags, resetFlightState, runExpFlights, runTrophyExpFlights } from "./flights";
import { connectChestBadge, initLevelBar, renderLevelBar } from "./levelBar";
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
    shellHooks.finishSwap();
    if (homeInputs.tearDragging()) {
      try {
        shellHooks.cancelTearGesture();
      } catch (error) {
        console.warn("Tear interrupted", error);
        shellHooks.recoverOpening();
      }
    }
    cancelChestFlights();
    shellHooks.clearEffects();
    shellHooks.clearRibbons();
    shellHooks.cancelFacePreload();
    return;
  }
  shellHooks.resizeFxCanvas();
  restartEffectsLoop();
  if (currentScreen === "home") shellHooks.wakePackLoop();
  shellHooks.wakeMiniPacks();
}

/** The level block, then the chest block and the page's visibility handler; registers their calls. */
export function installProgression(): void {
  resetFlightState();
  installLevelDialog();
  initLevelBar();
  initChests();
  connectChestBadge(updateChestBadge);
  updateChestBadge();
  document.addEventListener("visibilitychange", onVisibilityChange);
  const renderOtherHomeParts = shellHooks.renderHomeParts;
  registerShellHooks({
    awardCardExperience,
    catchUpShownLevel,
    runExpFlights,
    flyTrophyExperience: runTrophyExpFlights,
    clearTrophyTags,
    cancelChestFlights,
    releaseChestTextures,
    chestsCollecting: () => chestsCollecting,
    renderHomeParts: () => {
      renderOtherHomeParts();
      renderLevelBar();
    },
  });
}
