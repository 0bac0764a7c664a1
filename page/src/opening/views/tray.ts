// The tray of owned packs under the big pack: one small swaying 3D pack per
// owned kind other than the current one, with its count. Choosing one swaps
// it with the current pack (the state changes at the click, the animation
// follows); a card already drawn for the old pack is parked with it. The
// tray also keeps the current pack valid when its last pack is used, and
// says where new packs come from once none is left.

import { playSound } from "../../audio/recipes";
import { packLabel } from "../../draw/catalogue";
import {
  chooseOwnedPack,
  currentPackOwned as currentOwned,
  ownedPackKeys as ownedKeysOf,
  switchPack,
} from "../../game/packs";
import { chestsAvailable } from "../../levels/views/chests";
import { connection } from "../../lib/connection";
import { bigPack, preloadPackFaces, uploadPackFaces, wakePackLoop } from "../../packart/views/homePack";
import { findMiniPack, registerMiniPack, unregisterMiniPack, wakeMiniPacks } from "../../packart/views/miniPacks";
import { animatePackSwap, swapLayers } from "../../packart/views/swap";
import { openingBusy, reservedPacks } from "../../shell/uiState";
import { gameState } from "../../state/gameState";
import { tearDrag, tearEnv, tearProgress } from "./tear";

/** A tray pack is being swapped with the current pack; tearing, chests and the batch wait. */
export let traySwapBusy = false;

/** Owned packs of `key` that are not still flying from a chest. */
/** What the tray asks of the batch opening above it: the batch button follows the pile. */
export interface TrayNeeds {
  updateBatchButton(): void;
}

const trayNeeds = connection<TrayNeeds>("TrayNeeds", "connectTray");

export function connectTray(needs: TrayNeeds): void {
  trayNeeds.connect(needs);
}

export function availablePackCount(key: string): number {
  const owned = Object.hasOwn(gameState.packs, key) ? gameState.packs[key]! : 0;
  return Math.max(0, owned - (reservedPacks.get(key) ?? 0));
}

/** What the empty pile says (its line and the big pack's name), by what gives packs now: a chest, else the market. */
export const noPacksTexts = Object.freeze({
  chest: "卡包用完了，打开宝箱可获得新卡包",
  market: "卡包用完了，去市场领取新卡包",
});

/** The big pack's accessible name while it can be opened. */
export const pouchLabel = "点击开包，或向右拖动封口";

function noPacksText(): string {
  return chestsAvailable() > 0 ? noPacksTexts.chest : noPacksTexts.market;
}

/** The empty pile's line and the pack's name for the current pack's count, as what gives packs changes. */
export function refreshPileLine(): void {
  updateEmptyPile(availablePackCount(gameState.currentPack) < 1);
}

/** The Chinese source last written into the empty pile's line and the pack's name (the page shows them translated). */
let shownPileText = "";

/** The empty pile's line and the big pack's accessible name. */
function updateEmptyPile(empty: boolean): void {
  const text = empty ? noPacksText() : pouchLabel;
  if (text === shownPileText) return;
  shownPileText = text;
  const hint = tearEnv.element("noPacksHint");
  if (hint) {
    hint.hidden = !empty;
    hint.textContent = empty ? text : "";
  }
  tearEnv.pouch?.setAttribute("aria-label", text);
}

/** A tap on the empty pile: its line and what gives packs (the chest, else the market's entry) call for a look. */
export function nudgeEmptyPile(): void {
  shownPileText = "";
  updateEmptyPile(true);
  const source = tearEnv.element(chestsAvailable() > 0 ? "levelChest" : "marketButton");
  for (const element of [tearEnv.element("noPacksHint"), source]) {
    if (!element) continue;
    element.classList.remove("beckon");
    void element.offsetWidth;
    element.classList.add("beckon");
    element.addEventListener("animationend", endBeckon);
  }
  playSound("flip");
}

/** The beckon's end: the element's own animation (the chest's wobble) comes back. */
function endBeckon(event: AnimationEvent): void {
  if (event.animationName !== "hint-shake" && event.animationName !== "source-beckon") return;
  const element = event.currentTarget as HTMLElement;
  element.classList.remove("beckon");
  element.removeEventListener("animationend", endBeckon);
}

export function formatPackCount(key: string): string {
  return "×" + String(availablePackCount(key));
}

/** Keys with a count above 0, in the order they were added, the basic pack first. */
export function ownedPackKeys(): string[] {
  return ownedKeysOf(gameState);
}

/** The current pack is owned (packs still flying from a chest count). */
export function currentPackOwned(): boolean {
  return currentOwned(gameState);
}

function makeTrayButton(key: string): HTMLButtonElement {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "tray-pack tray-new";
  button.setAttribute("role", "listitem");
  button.dataset.pack = key;
  button.setAttribute("aria-label", packLabel(key));
  const art = document.createElement("span");
  art.className = "tray-art";
  const canvas = document.createElement("canvas");
  canvas.dataset.mini = key;
  canvas.setAttribute("aria-hidden", "true");
  art.append(canvas);
  const count = document.createElement("b");
  count.className = "tray-count";
  button.append(art, count);
  button.addEventListener("animationend", (event) => {
    if (event.target !== button) return;
    if (event.animationName === "tray-pack-in") button.classList.remove("tray-new");
    else if (event.animationName === "tray-landed") button.classList.remove("landed");
  });
  return button;
}

/** Rebuilds the tray from the state; buttons are kept by pack key, so their minis and entries survive. */
export function renderTray(): void {
  const tray = tearEnv.element("tray");
  const wrap = tearEnv.element("trayWrap");
  if (!tray || !wrap) return;
  const keys = ownedPackKeys().filter((key) => key !== gameState.currentPack);
  wrap.hidden = false;
  wrap.classList.toggle("tray-none", keys.length === 0);
  const existing = new Map<string, HTMLButtonElement>();
  for (const child of [...tray.children]) {
    const button = child as HTMLButtonElement;
    const key = button.dataset.pack ?? "";
    if (keys.includes(key) && !existing.has(key)) existing.set(key, button);
    else {
      unregisterMiniPack(button.querySelector("canvas"));
      button.remove();
    }
  }
  let created = false;
  keys.forEach((key, r) => {
    let button = existing.get(key);
    if (!button) {
      button = makeTrayButton(key);
      created = true;
    }
    if (tray.children[r] !== button) tray.insertBefore(button, tray.children[r] ?? null);
    if (!existing.has(key)) {
      const canvas = button.querySelector("canvas")!;
      registerMiniPack(canvas, key, 1.7 * r, r % 2 === 1 ? 0.07 : -0.07);
      existing.set(key, button);
    }
    const index = String(r);
    if (button.style.getPropertyValue("--i") !== index) button.style.setProperty("--i", index);
    const count = button.querySelector<HTMLElement>(".tray-count")!;
    const text = formatPackCount(key);
    if (count.textContent !== text) count.textContent = text;
    const visibility = availablePackCount(key) === 0 ? "hidden" : "";
    if (button.style.visibility !== visibility) button.style.visibility = visibility;
  });
  if (created) preloadPackFaces(ownedPackKeys());
  updatePileCount();
  wakeMiniPacks();
}

/** The current pack's count beside the big pack, the empty state and the batch button. */
export function updatePileCount(): void {
  const n = availablePackCount(gameState.currentPack);
  const pile = tearEnv.element("pileCount");
  if (pile) {
    pile.hidden = false;
    const text = "×" + String(n);
    if (pile.textContent !== text) pile.textContent = text;
  }
  tearEnv.stage?.classList.toggle("no-packs", n < 1);
  updateEmptyPile(n < 1);
  trayNeeds.needs.updateBatchButton();
}

/** Makes sure the current pack is owned, shows it on the big pack and rebuilds the tray. */
export function syncCurrentPack(): void {
  chooseOwnedPack();
  if (bigPack.packKey !== gameState.currentPack) {
    bigPack.packKey = gameState.currentPack;
    uploadPackFaces();
    wakePackLoop();
  }
  renderTray();
}

/** The tray pack under a click: the swap. */
export function trayChoice(event: Event): void {
  const target = event.target instanceof Element ? event.target : null;
  const button = target?.closest<HTMLElement>("[data-pack]");
  if (!button || traySwapBusy || openingBusy || tearDrag || tearProgress > 0) return;
  const incoming = button.dataset.pack!;
  const outgoing = gameState.currentPack;
  const canvas = button.querySelector<HTMLCanvasElement>("canvas");
  traySwapBusy = true;
  playSound("flip");
  const stage = tearEnv.stage;
  let finished = false;
  const finish = () => {
    if (finished) return;
    finished = true;
    stage?.classList.remove("swapping");
    if (canvas) canvas.style.visibility = "";
    traySwapBusy = false;
  };
  try {
    const mini = canvas ? findMiniPack(canvas) : undefined;
    const fromMini = { phase: mini?.phase ?? 0, roll: mini?.roll ?? 0 };
    const box = canvas?.getBoundingClientRect();
    const rect = { x: box?.left ?? 0, y: box?.top ?? 0, width: box?.width ?? 0, height: box?.height ?? 0 };
    // The game's action: the new current pack, the old pack's card parked with it, one save.
    switchPack(incoming);
    // The chosen button now stands for the pack that left the big place.
    button.dataset.pack = outgoing;
    if (canvas) canvas.dataset.mini = outgoing;
    const count = button.querySelector(".tray-count");
    if (count) count.textContent = formatPackCount(outgoing);
    button.setAttribute("aria-label", packLabel(outgoing));
    if (mini) {
      mini.key = outgoing;
      mini.drawnAt = 0;
      wakeMiniPacks();
    }
    bigPack.packKey = incoming;
    uploadPackFaces();
    wakePackLoop();
    updatePileCount();
    let animated = false;
    if (!tearEnv.reducedMotion() && bigPack.ok && bigPack.canvas && canvas) {
      animated = animatePackSwap({
        outKey: outgoing,
        inKey: incoming,
        bigCanvas: bigPack.canvas,
        trayCanvas: canvas,
        trayRect: rect,
        fromMini,
        toMini: mini ?? fromMini,
        onStart: () => {
          stage?.classList.add("swapping");
          canvas.style.visibility = "hidden";
        },
        onEnd: finish,
      });
    }
    if (!animated) finish();
  } catch (error) {
    console.warn("Pack selection interrupted", error);
    swapLayers.finish?.();
    finish();
    try {
      syncCurrentPack();
    } catch {
      // The view is synchronised again at the next return home.
    }
  }
}

/** Mouse-drag scrolling of a horizontal list (touch scrolls natively); a drag never clicks. */
export function enableDragScroll(list: HTMLElement): void {
  let drag: { id: number; x: number; y: number; scroll: number; active: boolean } | null = null;
  let dragged = false;
  const end = () => {
    drag = null;
    list.classList.remove("mouse-scrolling");
  };
  list.addEventListener("pointerdown", (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    dragged = false;
    if (event.pointerType === "mouse" && list.scrollWidth > list.clientWidth) {
      drag = { id: event.pointerId, x: event.clientX, y: event.clientY, scroll: list.scrollLeft, active: false };
    }
  });
  window.addEventListener("pointermove", (event) => {
    if (!drag || event.pointerId !== drag.id) return;
    if ((event.buttons & 1) === 0) {
      end();
      return;
    }
    const dx = event.clientX - drag.x;
    const dy = event.clientY - drag.y;
    if (!drag.active) {
      if (Math.max(Math.abs(dx), Math.abs(dy)) < 6) return;
      if (Math.abs(dx) <= Math.abs(dy)) {
        end();
        return;
      }
      drag.active = true;
      dragged = true;
      try {
        list.setPointerCapture(event.pointerId);
      } catch {
        // The pointer may already be gone.
      }
      list.classList.add("mouse-scrolling");
    }
    list.scrollLeft = drag.scroll - dx;
  });
  const endFor = (event: PointerEvent) => {
    if (drag && event.pointerId === drag.id) end();
  };
  window.addEventListener("pointerup", endFor);
  window.addEventListener("pointercancel", endFor);
  list.addEventListener("lostpointercapture", endFor);
  window.addEventListener("blur", end);
  list.addEventListener(
    "click",
    (event) => {
      if (!dragged || event.detail === 0) return;
      dragged = false;
      event.preventDefault();
      event.stopImmediatePropagation();
    },
    { capture: true },
  );
}
