// The page's start-up: every effect happens here, once per page load, in a
// fixed order, through the explicit init functions of each area. Importing a
// module has no effect, so the bundler's module order cannot change this
// order. Each area adds its steps where they belong in the list below.
//
// A step that throws stops the start-up before anything is saved: the page
// shows a fixed notice and logs the error, and stored progress stays as it was.

import { initSound, installSoundListeners, prepareAudioAhead } from "./audio/engine";
import { dropBinderPageCache } from "./binder/binderPager";
import { openBinder, renderBinder, startSortRowWarmup } from "./binder/views/binder";
import { initBinder } from "./binder/views/init";
import { installCardView, showCard, shownCardRecord, warmResultCardWhenIdle } from "./card/views/cardView";
import {
  installFavoriteButton,
  showAllTalents,
  showAttributeRank,
  showLifespanRank,
  showTalent,
} from "./card/views/favourites";
import { resetReveal } from "./card/views/reveal";
import { remainingCards } from "./card/views/stage";
import { loadDataFiles } from "./dataFiles";
import { buildFamousIndexInSlices } from "./draw/famousIndex";
import { initDraw, storedPendingCard } from "./draw/init";
import { clearEffects, clearRibbons, initEffects, resizeFxCanvas } from "./effects/views/effects";
import { openChests } from "./game/chests";
import { redrawFirstPack } from "./game/drawing";
import { claimGift, countShare } from "./game/gifts";
import { claimBasePacks, claimFamousPack, claimOffer, currentMarket } from "./game/market";
import { connectSession, type SessionViews, shownLevelMoved } from "./game/session";
import { toggleFavourite, toggleSound } from "./game/settings";
import { firstTrophyCheck, startTrophyRecord } from "./game/trophies";
import { levelUpAnnounced } from "./game/unseen";
import { initGifts } from "./gifts/views/init";
import { translations } from "./i18n/records";
import { fetchStartupLanguage, initialLanguage, setLanguage, startupLanguage } from "./i18n/views/page";
import { cancelChestFlights, releaseChestTextures, showArrivingPacks, updateChestBadge } from "./levels/views/chests";
import { clearTrophyTags, resetLevelVisuals } from "./levels/views/flights";
import { initLevels } from "./levels/views/init";
import { renderLevelBar } from "./levels/views/levelBar";
import { nextTurn, timedPacer, whenIdle } from "./lib/slices";
import { initTouchDevice } from "./lib/views/device";
import { inDesktopShell } from "./lib/views/dom";
import { initMarket } from "./market/views/init";
import { openMarketScreen, prepareMarketPictures, renderMarket, updateMarketBadge } from "./market/views/market";
import { initStartupModel, initStartupModelInSlices } from "./model";
import { updateBatchButton } from "./opening/views/batch";
import { installBatchOpening, rerenderBatchCard } from "./opening/views/batchView";
import { cancelTearGesture, initOpening } from "./opening/views/init";
import { installNameSheet } from "./opening/views/nameSheet";
import { backToHome, recoverOpening } from "./opening/views/opening";
import { installCardStack, packCardStage, paintCardBackArtWhenIdle } from "./opening/views/stack";
import { refreshPileLine, renderTray, syncCurrentPack, updatePileCount } from "./opening/views/tray";
import { tellWhatWasMissed } from "./opening/views/unseen";
import {
  cancelFacePreload,
  markPackFacesStale,
  replayPackSpin,
  resetRibbonState,
  wakePackLoop,
} from "./packart/views/homePack";
import { wakeMiniPacks } from "./packart/views/miniPacks";
import { dropTranslatedPictures, initPackArt, startPackRenderer } from "./packart/views/packArt";
import { finishSwap } from "./packart/views/swap";
import { preparePaperGrain, visualStartup } from "./packart/views/visualStartup";
import { prepareWishRegistry } from "./people/wishes";
import { initPortraits } from "./portrait/views/portraits";
import { currentScreen, type ScreenKey, shownCardSource } from "./shell/uiState";
import { installAboutButton, updateAboutButton } from "./shell/views/about";
import { setupAuthorNote } from "./shell/views/authorNote";
import { initDialog, installDialogListeners } from "./shell/views/dialog";
import { initEndlessAnimations } from "./shell/views/endlessAnimations";
import { fitEntryLabels, fitTitle, installFitting } from "./shell/views/fit";
import { requestChineseFaces } from "./shell/views/gameFont";
import { installInputGuards, installKeyboardMode } from "./shell/views/guards";
import { fillEntryIcons, fillIcons } from "./shell/views/icons";
import { installLanguageButton, installLanguageListeners, updateLanguageButton } from "./shell/views/language";
import { initReducedMotion, reducedMotionQuery } from "./shell/views/motion";
import { installPlayerPresence } from "./shell/views/playerPresence";
import { showStartupFailure } from "./shell/views/ready";
import {
  applyTabLayout,
  connectScreens,
  initialScreenKey,
  initScreens,
  initSharedElements,
  installNavigation,
  type ScreenNeeds,
  updateHomeCount,
} from "./shell/views/screens";
import { whenShown } from "./shell/whenShown";
import { markEnd, markStart } from "./startupMarks";
import { finishGameStartup, gameState, startGameState } from "./state/gameState";
import { connectStorageViews, hasRevision, loadedSave, openLocalSave } from "./state/persistence";
import { storageFlags } from "./state/storageFlags";
import { markPageReady, showNoticeBanner } from "./state/views/notice";
import { installSaveTransfer } from "./transfer/views/runner";
import { initTrophies } from "./trophies/views/init";
import { openTrophyScreen, renderTrophies } from "./trophies/views/trophyScreen";

/** What the screens take from the areas above the page frame. */
export const screenNeeds: ScreenNeeds = {
  readProgress: () => ({
    draws: gameState.draws,
    owned: gameState.keys.length,
    storageFailed: storageFlags.storageFailed,
  }),
  clearEffects,
  clearRibbons,
  clearTrophyTags,
  cancelChestFlights,
  finishSwap,
  cancelFacePreload,
  replayPackSpin,
  wakePackLoop,
  wakeMiniPacks,
  resetReveal,
  backToHome,
  openBinder,
  openTrophyScreen,
  openMarketScreen,
  toggleSound,
};

/** What the game's session step tells the views after every action. */
export const sessionViews: SessionViews = {
  homeLineChanged: updateHomeCount,
  packsChanged: showArrivingPacks,
  marketChanged: updateMarketBadge,
  levelChanged: updateChestBadge,
};

/** After a language switch: the tray, then the level bar. */
function renderHomeParts(): void {
  renderTray();
  renderLevelBar();
}

/** After a language switch: the result card (lit, without its entrance) or the binder. */
function renderCardScreen(screen: ScreenKey): void {
  if (screen === "binder") renderBinder();
  else if (screen === "result" && shownCardRecord) showCard(shownCardRecord, shownCardSource, false);
}

/** After a language switch: the shown screen other than home, each by the area that draws it. */
function renderShownScreen(screen: ScreenKey): void {
  if (screen === "trophy") renderTrophies();
  else if (screen === "market") renderMarket();
  else if (screen === "result" && rerenderBatchCard()) return;
  else renderCardScreen(screen);
}

/**
 * The card screens' listeners: the binder, the result card, the pack's stack below it and the favourite heart.
 * Nothing heavy is made here: the card-back picture, the binder's sort rows and listings are made on first use.
 */
function installCardScreens(): void {
  initBinder();
  installCardView(packCardStage);
  installCardStack({ showNextCard: (card) => showCard(card, "home", true), backToHome });
  // The binder's listing is cached by the favourites' count, so any change of them drops it.
  installFavoriteButton({ toggleFavourite, favouritesChanged: dropBinderPageCache });
}

export interface StartupStep {
  name: string;
  run: () => void | Promise<void>;
}

/**
 * The model steps' slice before the start-up gives the page a turn: with the longest step (the language tables)
 * after it, no task of the model's exceeds about 50 ms in Chromium.
 */
const modelSliceMs = 16;

export const startupSteps: readonly StartupStep[] = [
  {
    name: "model tables",
    run: async () => {
      // The store's notices can show from its first read of the preferences on.
      connectStorageViews({ showNotice: showNoticeBanner, markReady: markPageReady });
      // The shell builds the model at once: given turns between the steps, WebKit lays out and paints the static
      // page there (again as each font face arrives), and the start-up took more processor time and reached ready
      // later (bench/shell_startup.sh); in one task the model is built while the stored save is still being read.
      // In a browser, built between other tasks of the page: each slice ends after modelSliceMs, at a step's end.
      if (inDesktopShell()) initStartupModel();
      else await initStartupModelInSlices(timedPacer(modelSliceMs));
      // The player's language file, if it has one, is fetched from here on, beside the save's read below.
      void fetchStartupLanguage();
    },
  },
  {
    // The touch check is fixed here, before anything sizes its caches by it.
    name: "portrait renderer",
    run: () => {
      initTouchDevice();
      initPortraits({ reducedMotion: () => reducedMotionQuery.matches });
    },
  },
  // The one wait of the start-up: the stored save is read (the static page shows meanwhile), and the player's
  // language file arrives. Reading the save may bring back an imported save's language: that one is fetched then.
  {
    name: "local save",
    run: async () => {
      requestChineseFaces(initialLanguage());
      // The paper grain is drawn in a turn of the wait (the visual start-up puts it on the page).
      window.setTimeout(preparePaperGrain, 0);
      await Promise.all([openLocalSave(), fetchStartupLanguage()]);
      await fetchStartupLanguage();
      // A stored pending card is shown with its stored wish, so the pending draw's step would build the wish
      // registry inside the one task from here to ready; in a browser it is built now, in a task of its own (the
      // shell runs its start-up without such turns, as it builds the model). Only a save of this database is looked
      // at: an older form in local storage would be parsed once more for it.
      if (!inDesktopShell() && hasRevision() && storedPendingCard(loadedSave())) {
        await nextTurn();
        prepareWishRegistry();
        await nextTurn();
      }
    },
  },
  {
    name: "game state",
    run: () => {
      startGameState();
    },
  },
  { name: "pending draw", run: initDraw },
  {
    name: "localisation",
    run: () => {
      // The player's language is built now, beside English; the others when first picked or read.
      translations.get(initialLanguage());
    },
  },
  {
    name: "reduced motion and icons",
    run: () => {
      initReducedMotion();
      // Before the endless motion starts: it runs on the presence state's motion clock.
      installPlayerPresence();
      initEndlessAnimations();
      fillIcons(document);
    },
  },
  {
    name: "sound and effects",
    run: () => {
      // The sound unlock goes in before the chest input block so that it still sees every gesture.
      initSound({ soundOn: () => gameState.sound, pageHidden: () => document.visibilityState === "hidden" });
      installSoundListeners(document, window);
      initEffects({ reducedMotion: () => reducedMotionQuery.matches, resetRibbonState, resetLevelVisuals });
    },
  },
  { name: "shared elements and interface state", run: initSharedElements },
  // The pack art's connections and touch hold (before the chest input block); its WebGL waits until ready.
  { name: "pack art connections", run: initPackArt },
  { name: "screens and home line", run: initScreens },
  { name: "generic dialog", run: initDialog },
  // Before the shell's language listeners: the binder's sort labels relabel first.
  { name: "card screens", run: installCardScreens },
  // The gift codec, the share button and the gift listeners; the quota lines join the tables before the language applies.
  { name: "sharing and gifts", run: () => initGifts({ claimGift, countShare }) },
  {
    name: "navigation and dialog listeners",
    run: () => {
      connectScreens(screenNeeds);
      installNavigation();
      installDialogListeners({
        showAllTalents,
        showLifespanRank: () => showLifespanRank(),
        showTalent,
        showAttributeRank,
      });
      installNameSheet();
    },
  },
  // What every game action tells the views: from here on the page's actions may run (the market's first read is one).
  { name: "game session", run: () => connectSession(sessionViews) },
  // The batch button and the batch's visibility listener, connected before the pack opening: drawing the tray updates the
  // batch button, and the level bar draws it later.
  { name: "batch opening", run: installBatchOpening },
  // The tear, the opening and the tray: after the dialog and the card screens they reach, and the batch loop that
  // the opening stops and presents through.
  { name: "pack opening", run: initOpening },
  { name: "visual start-up", run: () => visualStartup({ resizeFxCanvas }) },
  { name: "dock entry icons", run: () => fillEntryIcons(document) },
  // After the entry icons, which the market button's badge sits in.
  {
    name: "market",
    run: () => initMarket({ currentMarket, claimFamousPack, claimBasePacks, claimOffer }),
  },
  // The level bar, the level-up dialog and the chests with the page's visibility handler.
  {
    name: "level bar and chests",
    run: () =>
      initLevels({
        openChests,
        renderTray,
        syncCurrentPack,
        updatePileCount,
        refreshPileLine,
        updateBatchButton,
        shownLevelMoved: () => {
          shownLevelMoved();
        },
        cancelTearGesture,
        levelUpAnnounced,
        recoverOpening,
      }),
  },
  // The trophy record and view; the first check once the collection's statistics are counted.
  {
    name: "trophies",
    run: () =>
      initTrophies({
        startTrophyRecord,
        firstTrophyCheck,
        redrawFirstPack,
        shownLevelMoved,
        packCardsLeft: () => remainingCards.length > 0,
      }),
  },
  {
    name: "screen key and keyboard mode",
    run: () => {
      initialScreenKey();
      installKeyboardMode();
    },
  },
  {
    name: "input guards, About and fitting",
    run: () => {
      installInputGuards();
      installAboutButton();
      installLanguageButton();
      installLanguageListeners({
        dropTranslatedPictures,
        releaseChestTextures,
        markPackFacesStale,
        wakeMiniPacks,
        renderHomeParts,
        renderScreen: renderShownScreen,
      });
      updateAboutButton();
      installFitting();
    },
  },
  {
    name: "start-up call line",
    run: () => {
      applyTabLayout(currentScreen);
      markStart("call line: language");
      setLanguage(startupLanguage(), false);
      markEnd("call line: language");
      updateLanguageButton();
      setupAuthorNote();
      markStart("call line: fitting");
      fitTitle();
      fitEntryLabels();
      markEnd("call line: fitting");
      // The dock's words are the player's and its entries those of their level from here on (see base.css).
      document.documentElement.classList.remove("dock-pending");
    },
  },
  // The About sheet's save controls are wired each time it opens; this only adds that listener.
  { name: "save transfer", run: installSaveTransfer },
  // Marks the page ready; from here on save requests store the state (and the first one may go at once).
  {
    name: "finish start-up",
    run: () => {
      finishGameStartup();
      // A window closed during an opening: the cards it left unseen and the level-up not yet shown, told now
      // that saves are stored (each is struck off as it is told). A fault here costs the notice, not the start.
      try {
        tellWhatWasMissed();
      } catch (error) {
        console.warn("Missed opening notice interrupted", error);
      }
      // The built tables kept out of the script; until they arrive their areas build them from the sources.
      loadDataFiles();
      // The binder's sort rows: read from their store, the missing ones built between other work.
      startSortRowWarmup();
      // The draw's famous index, in slices of 4 ms every 40 ms from a second after the page is ready: done a
      // second or two later, before most players' first tap, which otherwise builds what is left of it.
      let wait = 1000;
      buildFamousIndexInSlices(
        (slice) => {
          window.setTimeout(slice, wait);
          wait = 40;
        },
        4,
        () => performance.now(),
      );
    },
  },
];

/**
 * Work that waits until the page has reported ready and painted a frame:
 * the big pack's shaders and first faces (its spin-in hides the late frame),
 * set up in steps of their own, the mark's end once the pack can be drawn;
 * after it, the market's first pictures are made ready the same way and the
 * card back is painted, a result card laid out once and (in the desktop
 * shell) the sound's context built and started, silent, while the page idles.
 * A page hidden by then (its window closing or minimised) starts the pack
 * when it is shown again: compiling shaders there would only hold up the
 * close, which waits for the last save.
 */
export function afterStartup(): void {
  requestAnimationFrame(() =>
    setTimeout(
      () =>
        whenShown(document, () => {
          markStart("3D pack renderer");
          startPackRenderer(() => {
            markEnd("3D pack renderer");
            // Then, a step a frame, what the market's first pictures need, and
            // between frames the card back of the first pack's stack.
            prepareMarketPictures();
            paintCardBackArtWhenIdle();
            warmResultCardWhenIdle();
            // In the desktop shell the sound's first node sets up the audio (100 to 200 ms) and its start
            // the output: done while the page idles, a step at a time, so that the first tap only wakes it.
            if (inDesktopShell()) prepareAudioAhead(whenIdle);
          });
        }),
      0,
    ),
  );
}

type StepObserver = (step: StartupStep) => void;
let observer: StepObserver | null = null;

/** Lets a test watch each step as it starts. */
export function observeStartup(watch: StepObserver | null): void {
  observer = watch;
}

/** Runs the start-up; resolves true when every step ran. */
export async function runStartup(steps: readonly StartupStep[] = startupSteps): Promise<boolean> {
  for (const step of steps) {
    // Each step is bracketed by marks, so a benchmark can read where the time went.
    const mark = step.name;
    try {
      observer?.(step);
      markStart(mark);
      await step.run();
      markEnd(mark);
    } catch (error) {
      console.error("Start-up step failed: " + step.name, error);
      showStartupFailure();
      return false;
    }
  }
  return true;
}
