// The calls the page shell makes into the other areas of the page (game
// state, sound, pack art, the card screens, progression, localisation).
// Each area registers its functions here from its own start-up step; until it
// does, the shell's call finds nothing and does nothing, which is exactly
// what the page should do while that area is missing (no sound without a
// sound engine, no pack loop to wake without a pack). Nothing is registered
// at import time.

import type { BatchTracker } from "../audio/engine";
import type { BasePerson, CardRecord } from "../people/types";
import type { CollectionProxy } from "../state/collection";

/** What the home line and the sound switch read of the game state. */
export interface ProgressView {
  /** Packs opened so far. */
  draws: number;
  /** Cards owned. */
  owned: number;
  /** The last read or write of the stored progress failed. */
  storageFailed: boolean;
}

export interface ShellHooks {
  // Game state.
  readProgress(): ProgressView;
  /** Sound switch of the game state; the shell keeps it itself until then. */
  soundOn(): boolean;
  setSoundOn(on: boolean): void;
  saveState(): void;
  guideSeen(): boolean;
  hadStoredState(): boolean;
  // Sound and effects.
  /** With a batch card's tracker, every sound started is recorded in it. */
  playSound(name: string, arg?: number, tracker?: BatchTracker | null): void;
  /** Suspends the audio context when one exists; may reject. */
  suspendAudio(): Promise<void> | undefined;
  clearEffects(): void;
  clearRibbons(): void;
  resizeFxCanvas(): void;
  // Pack art.
  wakePackLoop(): void;
  wakeMiniPacks(): void;
  finishSwap(): void;
  cancelFacePreload(): void;
  replayPackSpin(): void;
  uploadPackFaces(): void;
  /** The big pack's faces carry another language's text: drawn anew when the pack is next shown. */
  markPackFacesStale(): void;
  /** Drops every picture that carries translated text (faces, minis, swap layers). */
  dropTranslatedPictures(): void;
  /** The display font of the pack faces has loaded: faces drawn before it are drawn again. */
  packFaceFontLoaded(): void;
  // Screens and progression.
  backToHome(): void;
  openBinder(): void;
  openTrophyScreen(): void;
  openMarketScreen(): void;
  resetReveal(): void;
  clearTrophyTags(): void;
  cancelChestFlights(): void;
  releaseChestTextures(): void;
  /** Redraws the tray and the level bar after a language switch. */
  renderHomeParts(): void;
  /** Redraws the shown market, trophy, binder or result screen. */
  renderScreen(screen: string): void;
  batchActive(): boolean;
  chestsCollecting(): boolean;
  /** True while a save export or import runs, its import sheet included (background work waits for it). */
  transferRunning(): boolean;
  /**
   * Starts making the binder's sort rows of an import's checked collection
   * while `live()` holds; `store` finishes them (calling `waiting` first when
   * some are left) and keeps them for the page that loads the import.
   */
  prepareImportedRows(keys: CollectionProxy, live: () => boolean): { store(waiting: () => void): Promise<void> };
  /**
   * Takes the binder's sort rows of an import's collection from its check,
   * which builds every card's person anyway: `add` gives the card at `index`
   * (each in order, from 0). Null while the card screens are missing.
   */
  checkedCardRows(keys: CollectionProxy): { add(index: number, person: BasePerson, age: number): void } | null;
  /** Updates the trophies after a shown card (the last of its pack). */
  checkTrophies(): void;
  /** A batch card's sounds are all scheduled: the batch may wait for their end. */
  awaitBatchSounds(tracker: unknown): void;
  /** A batch card's visuals are done; `quick` for a card flipped in at once. */
  batchVisualDone(tracker: unknown, quick: boolean): void;
  // Progression, as the opening road, the market and the gifts reach it.
  /** Counts the day of an opened pack for the streak trophies; neither saves nor checks. */
  updateStreak(): void;
  /** Records a committed pack's cards (first card first) for the trophies; neither saves nor checks. */
  recordPackTrophies(packKey: string, cards: readonly CardRecord[]): void;
  /** Adds each card's experience to the stored level and queues its flight to the level bar. */
  awardCardExperience(tiers: readonly number[]): void;
  /** After a batch: the shown level catches up with the stored one at once, celebrating a rise. */
  catchUpShownLevel(): void;
  /** Starts the experience flights of the opened cards (home screen). */
  runExpFlights(): void;
  trophiesReady(): boolean;
  showNextTrophyBanner(): void;
  flyTrophyExperience(): void;
  /** Adds one to a trophy counter ("market", "shares", "gifts"), saves and checks the trophies. */
  countTrophyEvent(counter: string): void;
  updateMarketBadge(): void;
  // The opening road, as the chests, the market and the batch reach it.
  renderTray(): void;
  syncCurrentPack(): void;
  updatePileCount(): void;
  /** Puts the opening machinery back to an idle pack; never touches the game state. */
  recoverOpening(): void;
  /** The page was hidden: ends a tear gesture in progress, its progress back to 0; never touches the game state. */
  cancelTearGesture(): void;
  // The batch opening, as the opening road reaches it.
  /** Ends the batch loop and brings its controls back (the first step of the opening's recovery). */
  stopBatch(): void;
  /** Stops the sounds and tracker of the batch card on the result screen. */
  stopBatchTracker(): void;
  /** Shows a committed batch card in place of the ordinary result screen. */
  presentBatchCard(card: CardRecord): void;
  /** Shows or hides the batch button for the current pack and level. */
  updateBatchButton(): void;
  // Card details (the result card's click routing and the talent sheets).
  showAllTalents(): void;
  showLifespanRank(): void;
  showTalent(index: number, back: (() => void) | null): void;
  showAttributeRank(index: number): void;
  // Localisation.
  translate(text: string): string;
  currentLanguage(): string;
}

let soundSwitch = true;

function noop(): void {}

const defaults: ShellHooks = {
  readProgress: () => ({ draws: 0, owned: 0, storageFailed: false }),
  soundOn: () => soundSwitch,
  setSoundOn: (on) => {
    soundSwitch = on;
  },
  saveState: noop,
  guideSeen: () => false,
  hadStoredState: () => false,
  playSound: noop,
  suspendAudio: () => undefined,
  clearEffects: noop,
  clearRibbons: noop,
  resizeFxCanvas: noop,
  wakePackLoop: noop,
  wakeMiniPacks: noop,
  finishSwap: noop,
  cancelFacePreload: noop,
  replayPackSpin: noop,
  uploadPackFaces: noop,
  markPackFacesStale: noop,
  dropTranslatedPictures: noop,
  packFaceFontLoaded: noop,
  backToHome: noop,
  openBinder: noop,
  openTrophyScreen: noop,
  openMarketScreen: noop,
  resetReveal: noop,
  clearTrophyTags: noop,
  cancelChestFlights: noop,
  releaseChestTextures: noop,
  renderHomeParts: noop,
  renderScreen: noop,
  batchActive: () => false,
  chestsCollecting: () => false,
  transferRunning: () => false,
  prepareImportedRows: () => ({ store: async () => {} }),
  checkedCardRows: () => null,
  checkTrophies: noop,
  awaitBatchSounds: noop,
  batchVisualDone: noop,
  updateStreak: noop,
  recordPackTrophies: noop,
  awardCardExperience: noop,
  catchUpShownLevel: noop,
  runExpFlights: noop,
  trophiesReady: () => false,
  showNextTrophyBanner: noop,
  flyTrophyExperience: noop,
  countTrophyEvent: noop,
  updateMarketBadge: noop,
  renderTray: noop,
  syncCurrentPack: noop,
  updatePileCount: noop,
  recoverOpening: noop,
  stopBatch: noop,
  stopBatchTracker: noop,
  presentBatchCard: noop,
  updateBatchButton: noop,
  cancelTearGesture: noop,
  showAllTalents: noop,
  showLifespanRank: noop,
  showTalent: noop,
  showAttributeRank: noop,
  translate: (text) => text,
  currentLanguage: () => "zh",
};

/** The shell's view of its neighbours; read at each call, never cached. */
export const shellHooks: ShellHooks = { ...defaults };

/** Called by an area's start-up step to connect its functions to the shell. */
export function registerShellHooks(hooks: Partial<ShellHooks>): void {
  Object.assign(shellHooks, hooks);
}
