// A test build of the page script for the level bar, the experience flights
// and the chests: the real start-up, then a handle on window that sets the
// stored level, awards card experience as an opening would, returns home as
// the pack opening would, and reads the state back. Served in place of
// game.min.js by the level tests.

import { observeSounds } from "../src/audio/recipes";
import { awardCardExperience } from "../src/game/experience";
import { displayLevel, recomputeDisplayLevel } from "../src/levels/experience";
import { progressionNeeds } from "../src/levels/needs";
import { runExpFlights } from "../src/levels/views/flights";
import { renderLevelBar } from "../src/levels/views/levelBar";
import { chestsCollecting, currentScreen, reservedPacks, type ScreenKey } from "../src/shell/uiState";
import { connectScreens, showScreen } from "../src/shell/views/screens";
import { runStartup, screenNeeds } from "../src/startup";
import { gameState, saveState } from "../src/state/gameState";
import { localSave } from "../src/state/persistence";

const sounds: string[] = [];
const saves: string[] = [];
const calls: string[] = [];

void runStartup().then((ok) => {
  observeSounds((name) => sounds.push(name));
  // What was stored at each save request: the packs and the chest count.
  const requestSave = localSave.requestSave.bind(localSave);
  localSave.requestSave = (state) => {
    saves.push(JSON.stringify({ packs: gameState.packs, chests: gameState.chests }));
    requestSave(state);
  };
  progressionNeeds.connect({
    ...progressionNeeds.needs,
    renderTray: () => void calls.push("renderTray"),
    updatePileCount: () => void calls.push("updatePileCount"),
    syncCurrentPack: () => void calls.push("syncCurrentPack"),
    shownLevelMoved: () => void calls.push("shownLevelMoved"),
  });
  connectScreens({ ...screenNeeds, backToHome: () => showScreen("home"), openBinder: () => showScreen("binder") });
  Object.assign(window, {
    kindredLevels: {
      ready: ok,
      sounds,
      saves,
      calls,
      /** Sets the stored level and chests; the bar shows them at once. */
      setLevel: (lv: number, charge: number, tints: number[], chests = 0) => {
        gameState.level = { lv, charge, tints };
        gameState.chests = chests;
        // A returning player: the home screen shows its level row and dock at once.
        gameState.draws = Math.max(1, gameState.draws);
        document.body.classList.remove("fresh");
        recomputeDisplayLevel();
        renderLevelBar();
      },
      /** An opening's commit: each card's experience, stored and saved before anything moves. */
      award: (tiers: number[]) => {
        awardCardExperience(gameState, tiers);
        saveState();
      },
      /** The return home runs the flights 350 ms after it. */
      runFlights: () => runExpFlights(),
      showScreen: (key: ScreenKey) => showScreen(key),
      state: () => ({
        stored: { ...gameState.level, tints: [...(gameState.level.tints ?? [])] },
        shown: { ...displayLevel, tints: [...displayLevel.tints] },
        chests: gameState.chests,
        packs: { ...gameState.packs },
        reserved: Object.fromEntries(reservedPacks),
        collecting: chestsCollecting,
        screen: currentScreen,
        levelNum: document.getElementById("levelNum")!.textContent,
        cellsOn: document.querySelectorAll("#levelBar > .on").length,
        tags: [...document.querySelectorAll(".exp-tag")].map((tag) => tag.textContent),
        dialog: document.getElementById("levelDialog")!.hidden
          ? null
          : [document.querySelector(".lu-old")?.textContent, document.querySelector(".lu-new")?.textContent],
        badge: document.getElementById("chestBadge")!.hidden
          ? null
          : document.getElementById("chestBadge")!.textContent,
        market: !document.getElementById("marketButton")!.hidden,
        gift: !document.getElementById("giftButton")!.hidden,
      }),
    },
  });
  document.documentElement.dataset.levelsReady = "true";
});
