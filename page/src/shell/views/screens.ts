// The five screens, the dock, the home line and the sound switch. The shared
// page elements are looked up once by initSharedElements and kept for the
// life of the page.

import { suspendAudio } from "../../audio/engine";
import { playSound } from "../../audio/recipes";
import { connection } from "../../lib/connection";
import { formatCount } from "../../lib/format";
import { byId } from "../../lib/views/dom";
import { gameState } from "../../state/gameState";
import {
  type CardSource,
  chestsCollecting,
  currentScreen,
  openingBusy,
  resetInterfaceState,
  type ScreenKey,
  setCurrentScreen,
  shownCardSource,
} from "../uiState";
import { makeIcon } from "./icons";

/** What the home line reads of the game state. */
export interface ProgressView {
  /** Packs opened so far. */
  draws: number;
  /** Cards owned. */
  owned: number;
  /** The last read or write of the stored progress failed. */
  storageFailed: boolean;
}

/**
 * What the screens take from the areas above the page frame: the home
 * line's figures, what a screen change clears, stops or wakes, and the
 * screens the dock and the back button open. Connected by the start-up.
 */
export interface ScreenNeeds {
  readProgress(): ProgressView;
  // A screen change: effects, ribbons, chest flights and trophy tags go with the screen they belong to.
  clearEffects(): void;
  clearRibbons(): void;
  clearTrophyTags(): void;
  cancelChestFlights(): void;
  // The pack art: a tray swap ends, the face preloader stops, the big pack spins in and the packs wake.
  finishSwap(): void;
  cancelFacePreload(): void;
  replayPackSpin(): void;
  wakePackLoop(): void;
  wakeMiniPacks(): void;
  /** The result screen's reveal goes back to its start. */
  resetReveal(): void;
  // The screens the dock and the back button open.
  backToHome(): void;
  openBinder(): void;
  openTrophyScreen(): void;
  openMarketScreen(): void;
  /** The sound button: the game's action turns the sound on or off; the new setting. */
  toggleSound(): boolean;
}

const screenNeeds = connection<ScreenNeeds>("ScreenNeeds", "connectScreens");

/** Connects the screens to the areas above the page frame (a start-up step, or a test's set-up). */
export function connectScreens(needs: ScreenNeeds): void {
  screenNeeds.connect(needs);
}

/** The tabs of the dock and their buttons, in dock order. */
export const tabButtonIds: Readonly<Record<string, string>> = {
  home: "homeButton",
  binder: "binderButton",
  trophy: "trophyButton",
  market: "marketButton",
};

const screenIds: Record<ScreenKey, string> = {
  home: "homeView",
  result: "resultView",
  binder: "binderView",
  market: "marketView",
  trophy: "trophyView",
};

export function isTab(key: string): boolean {
  return Object.hasOwn(tabButtonIds, key);
}

export let screenViews: Record<ScreenKey, HTMLElement>;
export let stageElement: HTMLElement;
export let pouchElement: HTMLButtonElement;
export let personCardElement: HTMLElement;
export let cardStageElement: HTMLElement;
export let dialogElement: HTMLDialogElement;
export let packWrapElement: HTMLElement;
export let mainScroller: HTMLElement;
export let sharedDockElement: HTMLElement;

/** Each screen's main control: where focus goes when a sheet closes and the control that opened it is gone. */
const mainControlIds: Record<ScreenKey, string> = {
  home: "pouch",
  result: "againButton",
  binder: "binderButton",
  market: "marketButton",
  trophy: "trophyButton",
};

/**
 * Moves focus back after a sheet or dialog closes: to `opener` while it is still a shown control of the page, else
 * to the current screen's main control, so that a keyboard player never lands on the page's body.
 */
export function returnFocus(opener: Element | null): void {
  const usable = (element: Element | null): element is HTMLElement =>
    element instanceof HTMLElement &&
    element !== document.body &&
    element.isConnected &&
    !element.closest("[hidden]") &&
    element.getClientRects().length > 0;
  const target = usable(opener) ? opener : document.getElementById(mainControlIds[currentScreen]);
  if (usable(target)) target.focus({ preventScroll: true });
}

/** The remembered scroll position of `mainScroller` per tab. */
export const tabScrollMemory: Record<string, number> = { home: 0, binder: 0, trophy: 0, market: 0 };

/** Looks up the shared elements and sets the shared interface state to its start. */
export function initSharedElements(): void {
  screenViews = {
    home: byId(screenIds.home),
    result: byId(screenIds.result),
    binder: byId(screenIds.binder),
    market: byId(screenIds.market),
    trophy: byId(screenIds.trophy),
  };
  stageElement = byId("stage");
  pouchElement = byId<HTMLButtonElement>("pouch");
  personCardElement = byId("personCard");
  cardStageElement = byId("cardStage");
  dialogElement = byId<HTMLDialogElement>("dialog");
  packWrapElement = byId("packWrap");
  resetInterfaceState();
}

/** The scroller and the dock, and the tab tables' start values. */
export function initScreens(): void {
  const scroller = document.querySelector<HTMLElement>("#frame>main");
  if (!scroller) throw new Error("page element #frame>main is missing");
  mainScroller = scroller;
  sharedDockElement = byId("sharedDock");
  for (const key of Object.keys(tabScrollMemory)) tabScrollMemory[key] = 0;
}

/** The body carries the screen key from the start, before any screen change. */
export function initialScreenKey(): void {
  if (!document.body.dataset.screen) document.body.dataset.screen = currentScreen;
}

/** Makes `key` the visible screen; the same screen again only re-applies the layout. */
export function showScreen(key: ScreenKey): void {
  const previous = currentScreen;
  const changes = key !== previous;
  if (changes && isTab(previous)) tabScrollMemory[previous] = mainScroller.scrollTop;
  if (changes) {
    screenNeeds.needs.clearEffects();
    if (previous === "home") {
      screenNeeds.needs.clearTrophyTags();
      screenNeeds.needs.finishSwap();
      screenNeeds.needs.clearRibbons();
      screenNeeds.needs.cancelChestFlights();
    }
    if (previous === "result") screenNeeds.needs.resetReveal();
  }
  if (previous === "home" && key !== "home") {
    screenViews.home.classList.add("home-entered");
    for (const pack of byId("tray").children) pack.classList.remove("tray-new", "landed");
    screenNeeds.needs.cancelFacePreload();
  }
  if (key === "home" && previous !== "home") screenNeeds.needs.replayPackSpin();
  setCurrentScreen(key);
  document.body.dataset.screen = key;
  for (const [name, view] of Object.entries(screenViews)) view.hidden = name !== key;
  applyTabLayout(key);
  if (changes) {
    window.scrollTo(0, 0);
    mainScroller.scrollTop = tabScrollMemory[key] ?? 0;
  }
  if (key === "home") screenNeeds.needs.wakePackLoop();
  screenNeeds.needs.wakeMiniPacks();
}

/** The tab layout and the dock for `key`: no dock and no selected tab on the result screen. */
export function applyTabLayout(key: ScreenKey): void {
  const tab = isTab(key);
  document.documentElement.classList.toggle("tab-layout", tab);
  sharedDockElement.hidden = !tab;
  for (const [name, id] of Object.entries(tabButtonIds)) {
    const button = byId(id);
    const selected = name === key;
    button.classList.toggle("selected", selected);
    if (selected) button.setAttribute("aria-current", "page");
    else button.removeAttribute("aria-current");
  }
}

let freshClassTimer = 0;

/** Redraws the home line and the body class "fresh" from the game state. */
export function updateHomeCount(): void {
  const progress = screenNeeds.needs.readProgress();
  // The count and its words are one text, so that a translation can agree
  // its noun with the number ("Opened 1 pack"); the notice is a text of its own.
  const count = document.createElement("strong");
  count.textContent = "已开启 " + formatCount(progress.draws) + " 包";
  const line = byId("homeCount");
  line.replaceChildren(count);
  if (progress.storageFailed) {
    const notice = document.createElement("span");
    notice.textContent = "当前浏览器未能保存进度";
    line.append(" · ", notice);
  }
  const fresh = progress.draws === 0 && progress.owned === 0;
  const body = document.body;
  if (fresh) body.classList.add("fresh");
  else if (body.classList.contains("fresh") && freshClassTimer === 0) {
    // One timer for the life of the page: the dock fades in once.
    freshClassTimer = window.setTimeout(() => body.classList.remove("fresh"), 2000);
  }
}

/** Redraws the sound button from the sound switch. */
export function updateSoundButton(): void {
  const on = gameState.sound;
  const button = byId("soundButton");
  const label = on ? "关闭音效" : "开启音效";
  button.innerHTML = makeIcon(on ? "sound" : "mute");
  button.setAttribute("aria-label", label);
  button.setAttribute("title", label);
}

function switchSound(): void {
  const on = screenNeeds.needs.toggleSound();
  updateSoundButton();
  if (on) playSound("tick");
  else suspendAudio()?.catch(() => {});
}

function backFromResult(source: CardSource): void {
  if (source === "binder") screenNeeds.needs.openBinder();
  else screenNeeds.needs.backToHome();
}

/** Leaves the result screen as its back button does: to the binder for a binder card, else home. */
export function leaveResultScreen(): void {
  playSound("nav");
  backFromResult(shownCardSource);
}

/** The dock's tabs, the result screen's back button and the sound button. */
export function installNavigation(): void {
  byId("homeButton").addEventListener("click", () => {
    if (openingBusy || chestsCollecting || currentScreen === "home") return;
    playSound("nav");
    screenNeeds.needs.backToHome();
  });
  byId("binderButton").addEventListener("click", () => {
    if (openingBusy || chestsCollecting || currentScreen === "binder") return;
    playSound("nav");
    screenNeeds.needs.openBinder();
  });
  // Trophies and the market decide themselves whether they open (and play "nav").
  byId("trophyButton").addEventListener("click", () => screenNeeds.needs.openTrophyScreen());
  byId("marketButton").addEventListener("click", () => screenNeeds.needs.openMarketScreen());
  byId("resultBack").addEventListener("click", leaveResultScreen);
  byId("soundButton").addEventListener("click", switchSound);
}
