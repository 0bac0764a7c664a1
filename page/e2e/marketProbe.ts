// A test build of the page script for the market: the real start-up, then a
// handle on window that sets the stored level, reads the market record and
// the packs owned, stands in for the trophy counters, and records sounds.
// Served in place of game.min.js by the market tests.

import { observeSounds } from "../src/audio/recipes";
import { defaultPackKey } from "../src/draw/catalogue";
import { setLanguage } from "../src/i18n/views/page";
import { recomputeDisplayLevel } from "../src/levels/experience";
import { renderLevelBar } from "../src/levels/views/levelBar";
import { freeFamousKey } from "../src/market/rules";
import { renderMarket, updateMarketBadge } from "../src/market/views/market";
import { findMiniPack, miniPacks } from "../src/packart/views/miniPacks";
import { currentScreen, setOpeningBusy } from "../src/shell/uiState";
import { connectScreens, showScreen } from "../src/shell/views/screens";
import { afterStartup, observeStartup, runStartup, screenNeeds } from "../src/startup";
import { gameState, type MarketRecord } from "../src/state/gameState";
import { observeTrophies } from "../src/trophies/trophyCheck";

const sounds: string[] = [];
const trophyEvents: string[] = [];

// A player who has opened a few packs: the dock is shown from the start
// (for a new player it fades in only after the first pack), and the market
// entry with it (it unlocks at level 2), its level-up long since shown.
observeStartup((step) => {
  if (step.name === "pending draw") {
    gameState.draws = 12;
    gameState.level = { lv: 2, charge: 0, tints: [] };
    gameState.unseen.level = 2;
  }
});

void runStartup().then((ok) => {
  observeSounds((name) => sounds.push(name));
  observeTrophies({
    checked: () => {},
    counted: (counter) => {
      trophyEvents.push(counter);
    },
  });
  const home = (): void => {
    showScreen("home");
    updateMarketBadge();
  };
  connectScreens({ ...screenNeeds, backToHome: home });
  Object.assign(window, {
    kindredMarket: {
      ready: ok,
      sounds,
      trophyEvents,
      /** Sets the stored level (as experience would) and redraws the shown market. */
      setLevel: (lv: number) => {
        gameState.level = { lv, charge: 0, tints: [] };
        recomputeDisplayLevel();
        renderLevelBar();
        if (currentScreen === "market") renderMarket();
      },
      /** Replaces fields of the stored market record and redraws the shown market. */
      editMarket: (fields: Partial<MarketRecord>) => {
        Object.assign(gameState.market!, fields);
        if (currentScreen === "market") renderMarket();
      },
      /** Draws the market screen as the language switch does. */
      render: () => renderMarket(),
      market: () => structuredClone(gameState.market),
      packs: () => ({ ...gameState.packs }),
      freeUsed: () => [...gameState.freeUsed],
      screen: () => currentScreen,
      home: () => home(),
      setOpeningBusy,
      setSound: (on: boolean) => {
        gameState.sound = on;
      },
      setLanguage: (code: string) => setLanguage(code, false),
      /** What the game's entry runs once the page is ready: the big pack's renderer, then the market's set-up ahead. */
      afterStartup,
      /** The mini packs' renderer is set up and holds the faces of the two packs at the top of the market. */
      marketPrepared: () => miniPacks.ok && [freeFamousKey, defaultPackKey].every((key) => miniPacks.tex.has(key)),
      /** The market's pack pictures in page order: each drawn (rendered, not the flat stand-in) and in view. */
      pictures: () => {
        // In view: inside the window and inside the scrolled column, which ends above the dock.
        const column = document.querySelector("#frame > main")!.getBoundingClientRect();
        const top = Math.max(0, column.top);
        const bottom = Math.min(innerHeight, column.bottom);
        return [...document.querySelectorAll<HTMLCanvasElement>("#marketView .offer-pack canvas")].map((canvas) => {
          const item = findMiniPack(canvas);
          const box = canvas.getBoundingClientRect();
          return {
            drawn: item !== undefined && item.drawnAt > 0 && !item.fallback,
            inView: box.bottom > top && box.top < bottom && box.right > 0 && box.left < innerWidth,
          };
        });
      },
    },
  });
  document.documentElement.dataset.marketReady = "true";
});
