// The market screen: the free famous pack, the free basic packs and the
// shelf of six offers, each with its swaying mini pack; the clock that shows
// when the shelf and the basic packs come back; the claim buttons; and the
// count badge on the dock's market button.
//
// Everything is built with DOM calls and text: an offer's pack key (which a
// stored save supplies) only ever becomes an attribute value, and names are
// the catalogue's own texts, translated by the page observer as they arrive.

import { playSound } from "../../audio/recipes";
import { defaultPackKey, packOfKey } from "../../draw/catalogue";
import { shelfOfKey, shelfSparkleTier } from "../../draw/shelves";
import { spawnSparkles } from "../../effects/views/effects";
import { byId } from "../../lib/views/dom";
import { prepareMiniPacks, registerMiniPack, unregisterMiniPack } from "../../packart/views/miniPacks";
import { endTouchHold } from "../../packart/views/packEnvironment";
import { chestsCollecting, currentScreen, openingBusy } from "../../shell/uiState";
import { showScreen } from "../../shell/views/screens";
import type { MarketRecord } from "../../state/gameState";
import { marketNeeds } from "../needs";
import {
  formatMarketClock,
  freeBaseCount,
  freeBaseWait,
  freeFamousKey,
  goldClaimThreshold,
  isGoldLocked,
  nextSlotStart,
  openClaimCount,
} from "../rules";

/** How long a claimed offer shows its claim before it settles. */
const claimSettleMs = 520;
/** Sparkles rising from a claimed pack. */
const claimSparkles = 26;

let marketClockTimer = 0;

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className = "",
  text?: string,
): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

/** The picture of an offer: a canvas the mini-pack renderer draws the pack into. */
function offerPack(key: string): { pack: HTMLDivElement; canvas: HTMLCanvasElement } {
  const pack = element("div", "offer-pack");
  const canvas = element("canvas");
  canvas.dataset.mini = key;
  canvas.setAttribute("aria-hidden", "true");
  pack.append(canvas);
  return { pack, canvas };
}

function claimButton(attribute: string, value: string): HTMLButtonElement {
  const button = element("button", "claim");
  button.type = "button";
  button.setAttribute(attribute, value);
  return button;
}

/** An open free offer's label: "免费领取" with a small "1" badge. */
function labelFree(button: HTMLButtonElement): void {
  const badge = element("i", "entry-badge", "1");
  badge.setAttribute("aria-hidden", "true");
  button.replaceChildren("免费领取", badge);
}

function labelTaken(button: HTMLButtonElement): void {
  button.textContent = "已领取";
}

/** The threshold line of the famous pack: "20级可免费领取". */
function famousThresholdText(market: MarketRecord): string {
  return goldClaimThreshold(market) + "级可免费领取";
}

/** A time line of the clock: a word, then the time in bold ("货架重置 00:14:59"). */
function setClockLine(line: HTMLElement, words: string, seconds: number): void {
  line.replaceChildren(words + " ", element("b", "", formatMarketClock(seconds)));
}

function unregisterCanvases(root: ParentNode): void {
  for (const canvas of root.querySelectorAll("canvas")) unregisterMiniPack(canvas);
}

function renderFamousOffer(market: MarketRecord): void {
  const locked = isGoldLocked(market);
  const offer = element("div", "offer free famous-offer" + (locked ? " locked" : ""));
  const { pack, canvas } = offerPack(freeFamousKey);
  const side = element("div", "free-side");
  const timer = element("p", "market-timer free-timer", famousThresholdText(market));
  timer.id = "freeTimer";
  const button = claimButton("data-free", "");
  button.disabled = locked;
  labelFree(button);
  side.append(element("div", "offer-name", packOfKey(freeFamousKey).name), timer, button);
  offer.append(pack, side);
  byId("marketFree").replaceChildren(offer);
  registerMiniPack(canvas, freeFamousKey, 0.4, -0.05);
}

/** The free basic packs, placed right after the famous pack; drawn again whenever their wait starts or ends. */
export function renderBaseOffer(): void {
  const wait = freeBaseWait(marketNeeds.needs.currentMarket());
  let offer = document.getElementById("baseOffer");
  if (!offer) {
    offer = element("div");
    offer.id = "baseOffer";
    byId("marketFree").after(offer);
  }
  unregisterCanvases(offer);
  offer.className = "offer free base" + (wait > 0 ? " taken" : "");
  const { pack, canvas } = offerPack(defaultPackKey);
  const side = element("div", "free-side");
  const name = element("div", "offer-name", packOfKey(defaultPackKey).name);
  name.append(element("span", "", " ×" + freeBaseCount));
  const timer = element("p", "market-timer free-timer", wait > 0 ? "" : "\u00a0");
  timer.id = "baseTimer";
  const button = claimButton("data-base", "");
  if (wait > 0) {
    button.disabled = true;
    labelTaken(button);
  } else {
    labelFree(button);
  }
  side.append(name, timer, button);
  offer.replaceChildren(pack, side);
  registerMiniPack(canvas, defaultPackKey, 1.1, 0.05);
}

function shelfOffer(
  market: MarketRecord,
  key: string,
  k: number,
): { offer: HTMLDivElement; canvas: HTMLCanvasElement } {
  const record = packOfKey(key);
  const taken = market.claimed.includes(k);
  const offer = element(
    "div",
    "offer shelf-" + shelfOfKey(key) + (record.famous ? " famous-offer" : "") + (taken ? " taken" : ""),
  );
  offer.style.setProperty("--i", String(k));
  const { pack, canvas } = offerPack(key);
  const button = claimButton("data-claim", String(k));
  if (taken) {
    button.disabled = true;
    labelTaken(button);
  } else {
    button.textContent = "领取";
  }
  offer.append(pack, element("div", "offer-name", record.name), button);
  return { offer, canvas };
}

/** Builds the whole market screen from the record (the current slot's, by default). */
export function renderMarket(market: MarketRecord = marketNeeds.needs.currentMarket()): void {
  const free = byId("marketFree");
  const grid = byId("marketGrid");
  unregisterCanvases(free);
  unregisterCanvases(grid);
  renderFamousOffer(market);
  renderBaseOffer();
  grid.dataset.slot = market.slot;
  const offers = market.offers.map((key, k) => shelfOffer(market, key, k));
  grid.replaceChildren(...offers.map((o) => o.offer));
  for (const [k, { canvas }] of offers.entries()) {
    registerMiniPack(canvas, market.offers[k]!, k * 1.3, k % 2 === 1 ? 0.06 : -0.06);
  }
  tickMarketClock();
  updateMarketBadge();
}

/** Once a second on the market screen: a new slot redraws the screen; otherwise the two timers count down. */
export function tickMarketClock(): void {
  const now = Date.now();
  const market = marketNeeds.needs.currentMarket(now);
  if (byId("marketGrid").dataset.slot !== market.slot) {
    renderMarket(market);
    return;
  }
  setClockLine(byId("marketTimer"), "货架重置", Math.ceil((nextSlotStart(now) - now) / 1000));
  const wait = freeBaseWait(market, now);
  const base = document.getElementById("baseOffer");
  if (base && base.classList.contains("taken") !== wait > 0) renderBaseOffer();
  else if (wait > 0) {
    const timer = document.getElementById("baseTimer");
    if (timer) setClockLine(timer, "重置", Math.ceil(wait / 1000));
  }
}

/** The dock button's count of open claims; the button nudges while there are any. */
export function updateMarketBadge(): void {
  const count = openClaimCount(marketNeeds.needs.currentMarket());
  const button = byId("marketButton");
  let badge = button.querySelector<HTMLElement>("i.entry-badge");
  if (!badge) {
    const icon = button.querySelector(".entry-icon");
    if (!icon) return;
    badge = element("i", "entry-badge");
    icon.append(badge);
  }
  badge.textContent = String(count);
  badge.hidden = count === 0;
  button.classList.toggle("nudge", count > 0);
}

/** The claim's look: the offer swells and sparkles of the tier rise from its pack. */
function claimEffect(button: HTMLElement, tier: number): HTMLElement | null {
  const offer = button.closest<HTMLElement>(".offer");
  if (!offer) return null;
  offer.classList.add("claiming");
  const pack = offer.querySelector(".offer-pack");
  if (pack) {
    const box = pack.getBoundingClientRect();
    spawnSparkles(box.left + box.width / 2, box.top + box.height / 2, tier, claimSparkles, 0.4 * box.width);
  }
  return offer;
}

function onFamousClaim(button: HTMLButtonElement, market: MarketRecord): void {
  if (!marketNeeds.needs.claimFamousPack(market)) return;
  playSound("claim");
  const offer = claimEffect(button, 3);
  button.disabled = true;
  const timer = document.getElementById("freeTimer");
  if (timer) timer.textContent = famousThresholdText(market);
  window.setTimeout(() => {
    offer?.classList.remove("claiming");
    const locked = isGoldLocked(marketNeeds.needs.currentMarket());
    offer?.classList.toggle("locked", locked);
    button.disabled = locked;
  }, claimSettleMs);
}

function onBaseClaim(button: HTMLButtonElement, market: MarketRecord): void {
  if (!marketNeeds.needs.claimBasePacks(market)) return;
  playSound("claim");
  const offer = claimEffect(button, 0);
  button.disabled = true;
  labelTaken(button);
  window.setTimeout(() => {
    offer?.classList.add("taken");
    tickMarketClock();
  }, claimSettleMs);
}

function onShelfClaim(button: HTMLButtonElement, market: MarketRecord): void {
  // An offer of a slot that has passed is never claimed: the screen shows the new shelf instead.
  if (byId("marketGrid").dataset.slot !== market.slot) {
    renderMarket(market);
    return;
  }
  const key = marketNeeds.needs.claimOffer(market, Number(button.dataset.claim));
  if (key === null) return;
  playSound("claim");
  const offer = claimEffect(button, shelfSparkleTier(shelfOfKey(key)));
  button.disabled = true;
  labelTaken(button);
  window.setTimeout(() => offer?.classList.add("taken"), claimSettleMs);
}

/** A claim button of the market screen was clicked. */
export function onMarketClick(event: Event): void {
  const target = event.target instanceof Element ? event.target : null;
  const button = target?.closest<HTMLButtonElement>("[data-claim],[data-free],[data-base]");
  if (!button || button.disabled) return;
  const market = marketNeeds.needs.currentMarket();
  if (button.hasAttribute("data-free")) onFamousClaim(button, market);
  else if (button.hasAttribute("data-base")) onBaseClaim(button, market);
  else onShelfClaim(button, market);
}

/** The market button: shows the market and runs its clock while it stays shown. */
export function openMarketScreen(): void {
  if (openingBusy || chestsCollecting || currentScreen === "market") return;
  playSound("nav");
  renderMarket();
  showScreen("market");
  // The tap on the market button held the mini packs (160 ms, ten frames); the packs are this screen's content.
  endTouchHold();
  window.clearInterval(marketClockTimer);
  const timer = window.setInterval(() => {
    if (currentScreen === "market") tickMarketClock();
    else window.clearInterval(timer);
  }, 1000);
  marketClockTimer = timer;
}

/**
 * The mini packs' renderer and the faces of the two packs every visit shows at the top (the free famous pack and
 * the free basic packs), made while the home screen idles: the market then draws them from its second frame on,
 * where the renderer's set-up and their faces took about 16 frames.
 */
export function prepareMarketPictures(): void {
  prepareMiniPacks([freeFamousKey, defaultPackKey]);
}
