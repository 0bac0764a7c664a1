// The five screens, the dock, the home line and the sound switch. The shared
// page elements are looked up once by initSharedElements and kept for the
// life of the page.

import { byId } from "../lib/dom";
import { formatCount } from "./format";
import { shellHooks } from "./hooks";
import { makeIcon } from "./icons";
import {
  type CardSource,
  currentScreen,
  openingBusy,
  resetInterfaceState,
  type ScreenKey,
  setCurrentScreen,
  shownCardSource,
} from "./uiState";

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
    shellHooks.clearEffects();
    if (previous === "home") {
      shellHooks.clearTrophyTags();
      shellHooks.finishSwap();
      shellHooks.clearRibbons();
      shellHooks.cancelChestFlights();
    }
    if (previous === "result") shellHooks.resetReveal();
  }
  if (previous === "home" && key !== "home") {
    screenViews.home.classList.add("home-entered");
    for (const pack of byId("tray").children) pack.classList.remove("tray-new", "landed");
    shellHooks.cancelFacePreload();
  }
  if (key === "home" && previous !== "home") shellHooks.replayPackSpin();
  setCurrentScreen(key);
  document.body.dataset.screen = key;
  for (const [name, view] of Object.entries(screenViews)) view.hidden = name !== key;
  applyTabLayout(key);
  if (changes) {
    window.scrollTo(0, 0);
    mainScroller.scrollTop = tabScrollMemory[key] ?? 0;
  }
  if (key === "home") shellHooks.wakePackLoop();
  shellHooks.wakeMiniPacks();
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
  const progress = shellHooks.readProgress();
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
  const on = shellHooks.soundOn();
  const button = byId("soundButton");
  const label = on ? "关闭音效" : "开启音效";
  button.innerHTML = makeIcon(on ? "sound" : "mute");
  button.setAttribute("aria-label", label);
  button.setAttribute("title", label);
}

function toggleSound(): void {
  const on = !shellHooks.soundOn();
  shellHooks.setSoundOn(on);
  shellHooks.saveState();
  updateSoundButton();
  updateHomeCount();
  if (on) shellHooks.playSound("tick");
  else shellHooks.suspendAudio()?.catch(() => {});
}

function backFromResult(source: CardSource): void {
  if (source === "binder") shellHooks.openBinder();
  else shellHooks.backToHome();
}

/** The dock's tabs, the result screen's back button and the sound button. */
export function installNavigation(): void {
  byId("homeButton").addEventListener("click", () => {
    if (openingBusy || shellHooks.chestsCollecting() || currentScreen === "home") return;
    shellHooks.playSound("nav");
    shellHooks.backToHome();
  });
  byId("binderButton").addEventListener("click", () => {
    if (openingBusy || shellHooks.chestsCollecting() || currentScreen === "binder") return;
    shellHooks.playSound("nav");
    shellHooks.openBinder();
  });
  // Trophies and the market decide themselves whether they open (and play "nav").
  byId("trophyButton").addEventListener("click", () => shellHooks.openTrophyScreen());
  byId("marketButton").addEventListener("click", () => shellHooks.openMarketScreen());
  byId("resultBack").addEventListener("click", () => {
    shellHooks.playSound("nav");
    backFromResult(shownCardSource);
  });
  byId("soundButton").addEventListener("click", toggleSound);
}
