// A test build of the page script for the card screens: the real start-up,
// then a handle on window that shows a chosen card key, stands in for the
// pack opening (a pack's remaining cards), the trophies and the batch, and
// seeds the collection. Served in place of game.min.js by the card tests.

import { observeSounds } from "../src/audio/recipes";
import {
  checkedCardRows,
  holdSortRowWarmup,
  prepareImportedRows,
  setSortRowWarmupDelay,
  sortRowWarmup,
} from "../src/binder/views/binder";
import type { CardView } from "../src/card/cardText";
import { showCard } from "../src/card/views/cardView";
import { revealTimers } from "../src/card/views/reveal";
import { setOpenedPack } from "../src/card/views/stage";
import { particles } from "../src/effects/views/effects";
import { openGiftDialog } from "../src/gifts/views/dialogs";
import { setLanguage } from "../src/i18n/views/page";
import {
  cardExpQueue,
  cardFlightsInAir,
  recomputeDisplayLevel,
  trophyExpQueue,
  trophyFlights,
} from "../src/levels/experience";
import { renderLevelBar } from "../src/levels/views/levelBar";
import { levelUpDialog, openOddsSheet, setLevelUpFrom } from "../src/levels/views/levelDialog";
import { openMarketScreen } from "../src/market/views/market";
import { connectCardStack, renderCardStack } from "../src/opening/views/stack";
import { cardFromKey } from "../src/people/card";
import { personWithOverrides } from "../src/people/person";
import { currentScreen, setBatchActive, shownCardSource } from "../src/shell/uiState";
import { connectScreens, showScreen, updateHomeCount } from "../src/shell/views/screens";
import { runStartup, screenNeeds } from "../src/startup";
import { cardWithOverrides, gameState, saveState } from "../src/state/gameState";
import { localSave } from "../src/state/persistence";
import { exportDialogWords, importDialogWords } from "../src/transfer/dialogWords";
import { observeTrophies } from "../src/trophies/trophyCheck";
import { openTrophyScreen } from "../src/trophies/views/trophyScreen";

const sounds: [string, number][] = [];
/** The times a shown card let the trophy banners its pack held back show. */
let bannerReleases = 0;

const card = (key: string) => cardFromKey(key) as unknown as CardView;

// A test may put the sort rows' own warm-up far off, to see a listing ask for it.
const warmupDelay = Number(sessionStorage.getItem("kindred-probe-warmup-delay"));
if (warmupDelay > 0) setSortRowWarmupDelay(warmupDelay);

void runStartup().then((ok) => {
  observeSounds((name, arg) => sounds.push([name, arg]));
  observeTrophies({
    checked: () => {},
    counted: () => {},
    released: () => {
      bannerReleases++;
    },
  });
  // The way home of this probe: the stack emptied and the home screen, without the pack opening's own steps.
  const home = (): void => {
    renderCardStack(0);
    showScreen("home");
  };
  connectScreens({ ...screenNeeds, backToHome: home });
  connectCardStack({ showNextCard: (next) => showCard(next, "home", true), backToHome: home });
  Object.assign(window, {
    kindredCards: {
      ready: ok,
      sounds,
      bannerReleases: () => bannerReleases,
      /** Shows a card key as a drawn card of `source`, with its entrance when `reveal`. */
      show: (key: string, source: "home" | "batch" | "binder" | "gift" = "home", reveal = true) =>
        showCard(source === "binder" ? (cardWithOverrides(key) as unknown as CardView) : card(key), source, reveal),
      /** Opens a pack: its first card shown from home with its entrance, the others waiting behind it. */
      openPack: (keys: string[]) => {
        setOpenedPack(keys.length, keys.slice(1).map(card));
        showCard(card(keys[0]!), "home", true);
      },
      setBatch: (on: boolean) => {
        setBatchActive(on);
      },
      /** Appends keys to the collection (skipping owned ones) and stores the state. */
      own: (keys: string[]) => {
        for (const key of keys) if (!gameState.keys.includes(key)) gameState.keys.push(key);
        saveState();
        updateHomeCount();
        return gameState.keys.length;
      },
      /** Appends `count` ordinary keys from a fixed stride, for a large collection. */
      ownMany: (count: number, first = 1000) => {
        for (let i = 0; i < count; i++) gameState.keys.push(first + i * 7919 + ":" + (i % 240));
        saveState();
        updateHomeCount();
        return gameState.keys.length;
      },
      favourites: () => [...gameState.favorites],
      /** Resolves once every save asked for so far is written (the writer loop takes later ones too). */
      saved: () => localSave.writerDone,
      setName: (key: string, name: string, pastLife: string | null) => {
        gameState.nameOverrides[key] = name;
        if (pastLife !== null) gameState.pastLives[key] = pastLife;
      },
      timers: () => revealTimers.length,
      /** The effect layer's live particles falling (or rising) with `gravity`: one burst's own kind. */
      particlesOf: (gravity: number) => particles.filter((p) => p.gravity === gravity).length,
      /** Leaves the result screen as the home button would. */
      leave: () => home(),
      setLanguage: (code: string) => setLanguage(code, false),
      /** Attribute `index` of the card of `key` (6: the lifespan). */
      sortValue: (key: string, index: number) => {
        const c = card(key);
        return index < 6 ? c.attributes[index]!.score : (c.life ?? -1);
      },
      tierOf: (key: string) => card(key).tier,
      screen: () => currentScreen,
      /** The report of the sort rows' warm-up after start-up, once it ends. */
      sortRowWarmup: () => sortRowWarmup,
      /** Holds the warm-up, so that a test sees the binder build the rows itself. */
      holdSortRowWarmup,
      /**
       * Makes the sort rows of the collection as an import's check does for
       * its incoming cards, then stores them as its commit does; resolves with
       * the milliseconds each took.
       */
      storeRowsAsImport: async () => {
        // An import's check walks every card and builds its person, giving each row as it goes (in 12 ms slices).
        const keys = gameState.keys;
        const start = performance.now();
        const sink = checkedCardRows(keys);
        for (let c = 0; c < keys.length; ) {
          await new Promise((resolve) => setTimeout(resolve, 0));
          const slice = performance.now();
          for (; c < keys.length && performance.now() - slice < 12; c++) {
            const key = keys[c]!;
            const colon = key.indexOf(":");
            sink.add(c, personWithOverrides(Number(key.slice(0, colon)), true), Number(key.slice(colon + 1)));
          }
        }
        const checked = performance.now();
        await prepareImportedRows(keys, () => true).store(() => {});
        return { check: checked - start, commit: performance.now() - checked };
      },
      source: () => shownCardSource,
      /** Opens the market or the trophy screen as their buttons do, or goes home. */
      openScreen: (name: "market" | "trophies" | "home") => {
        if (name === "market") openMarketScreen();
        else if (name === "trophies") openTrophyScreen();
        else showScreen("home");
      },
      openOddsSheet,
      openGiftDialog,
      /**
       * The words the page sends with the shell's file dialogs: the two exports' and the import's, in the page's
       * language or the one given.
       */
      dialogWords: (language?: string) => {
        const now = new Date();
        return {
          "export .json": exportDialogWords(".json", now, language),
          "export .cards": exportDialogWords(".cards", now, language),
          import: importDialogWords(language),
        };
      },
      /** Credits the experience still to fly, raises the stored level by one and shows the level-up dialog. */
      levelUp: () => {
        for (const list of [cardExpQueue, cardFlightsInAir, trophyExpQueue, trophyFlights]) list.length = 0;
        const from = gameState.level.lv;
        gameState.level = { lv: from + 1, charge: 0, tints: [] };
        recomputeDisplayLevel();
        renderLevelBar();
        setLevelUpFrom(from);
        levelUpDialog();
      },
    },
  });
  document.documentElement.dataset.cardsReady = "true";
});
