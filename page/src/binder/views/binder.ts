// The binder screen: the owned cards twenty to a page, newest first or
// sorted by an attribute or the lifespan, optionally only favourites and only
// one tier. The listing comes from BinderPager; the sort control carries its
// own labels in every language.

import { playSound } from "../../audio/recipes";
import { binderTileMarkup } from "../../card/cardMarkup";
import type { CardView } from "../../card/cardText";
import { shownCardRecord } from "../../card/views/cardView";
import { currentLanguage } from "../../i18n/records";
import { translate } from "../../i18n/translate";
import { formatCount } from "../../lib/format";
import { nextTask } from "../../lib/slices";
import { byId, focusQuietly } from "../../lib/views/dom";
import type { BasePerson } from "../../people/types";
import { drawPortrait, type PortraitCanvas } from "../../portrait/views/portraits";
import {
  binderPage,
  binderTierFilter,
  currentScreen,
  favoritesOnly,
  setBinderView,
  shownCardSource,
  transferHoldsPage,
} from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { mainScroller, showScreen, tabScrollMemory } from "../../shell/views/screens";
import { cardKeyOf } from "../../state/cardKey";
import { cardWithOverrides, gameState } from "../../state/gameState";
import { localSave } from "../../state/persistence";
import { attributeNames } from "../../state/ranks";
import {
  BinderPager,
  BinderSortRows,
  binderPageSize,
  type KeyList,
  type PagerEnvironment,
  sliceMs,
} from "../binderPager";
import { binderSortEntry, binderSortEntryOfPerson } from "../binderSortEntry";
import { binderSortLabels } from "../sortLabels";
import { storeSortRows, type WarmEnvironment, type WarmReport, warmSortRows } from "../sortRowStore";

/** The collection's sort rows, made on the binder's first use. */
let sortRows: BinderSortRows | null = null;

function rows(): BinderSortRows {
  sortRows ??= new BinderSortRows(binderSortEntry);
  return sortRows;
}

/** True while the stored sort rows are being read in. */
let rowsArriving = false;

const pagerEnvironment: PagerEnvironment = {
  now: () => performance.now(),
  later: nextTask,
  binderShown: () => document.body.dataset.screen === "binder",
  rowsArriving: () => {
    // A listing that needs rows before the warm-up's start reads the stored ones now.
    startWarmupNow?.();
    return rowsArriving;
  },
};

/** Set by tools that test or measure the binder's own build of the rows: the warm-up waits. */
let warmupHeld = false;

/** Holds the sort rows' warm-up (true) until released (false). */
export function holdSortRowWarmup(held: boolean): void {
  warmupHeld = held;
}

/** While it answers true, an import's sheet shows and its rows are made or stored: the warm-up waits. */
let importSheetLive: (() => boolean) | null = null;

/** Whether the warm-up must wait: an export or import has the processor and the database to itself. */
function warmupWaits(): boolean {
  return localSave.importRunning || transferHoldsPage() || importSheetLive?.() === true || warmupHeld;
}

/** A pause that also waits out a running export or import. */
function pauseOutsideTransfer(run: () => void, ms: number): void {
  window.setTimeout(function wait() {
    if (warmupWaits()) window.setTimeout(wait, 250);
    else run();
  }, ms);
}

const rowStoreEnvironment = (): WarmEnvironment => ({
  now: () => performance.now(),
  later: pauseOutsideTransfer,
  next: nextTask,
  indexedDB: () => (typeof indexedDB === "undefined" ? undefined : indexedDB),
});

/** Starts the waiting warm-up at once (a listing needs the rows); null once it has started. */
let startWarmupNow: (() => void) | null = null;

/** How long after start-up the warm-up begins by itself. */
let warmupDelayMs = 2000;

/** Sets that delay, before start-up; for tools that test the binder's own asking for the rows. */
export function setSortRowWarmupDelay(ms: number): void {
  warmupDelayMs = ms;
}

/** The session's warm-up of the sort rows, once started: its report, or null when it failed. */
export let sortRowWarmup: Promise<WarmReport | null> | null = null;

/**
 * From a few seconds after start-up, the sort rows of the whole collection
 * are read from their store and the missing ones built in short slices, so
 * that the first sort or tier filter of a session finds them ready.
 */
export function startSortRowWarmup(delayMs = warmupDelayMs): void {
  const keys = gameState.keys;
  let finish: (report: WarmReport | null) => void = () => {};
  sortRowWarmup = new Promise((resolve) => {
    finish = resolve;
  });
  let started = false;
  const warm = () => {
    if (started) return;
    started = true;
    startWarmupNow = null;
    // Until the store is open the rows count as arriving: a listing waits rather than builds them.
    rowsArriving = true;
    warmSortRows(
      keys,
      rows(),
      binderSortEntry,
      rowStoreEnvironment(),
      () => gameState.keys === keys,
      (on) => {
        rowsArriving = on;
      },
    ).then(finish, (error: unknown) => {
      rowsArriving = false;
      console.error("Binder sort rows:", error);
      finish(null);
    });
  };
  startWarmupNow = () => {
    if (!warmupWaits()) warm();
  };
  pauseOutsideTransfer(warm, delayMs);
}

/** The sort rows of an imported collection: made while its sheet shows, stored when it replaces the progress. */
export interface ImportedRows {
  /**
   * Finishes the rows (calling `waiting` first when some are still to be
   * made) and stores them for the reloaded page; resolves when done or given
   * up. Never fails: the rows are a cache, and the page makes them anew.
   */
  store(waiting: () => void): Promise<void>;
}

/**
 * Sort rows made by an import's check, by the collection it checked. Kept
 * only as long as that collection lives: the rows of a refused save go with
 * it, and the rows are stored only once the import replaces the progress.
 */
const checkedRows = new WeakMap<KeyList, BinderSortRows>();

/**
 * The sink for the sort rows of a collection an import's check walks: the
 * check builds every card's person, and its row costs the rest of the card
 * (the attributes and the tier) on top.
 */
export function checkedCardRows(keys: KeyList): { add(index: number, person: BasePerson, age: number): void } {
  const target = new BinderSortRows(binderSortEntry);
  target.reserve(keys.length);
  checkedRows.set(keys, target);
  return {
    add(index, person, age) {
      if (index === target.count) target.push(keys, binderSortEntryOfPerson(person, age));
    },
  };
}

/**
 * Finishes the sort rows of `keys`, an import's checked collection, in short
 * slices while `live()` holds (its sheet shows): the check made them as it
 * went, so normally nothing is left. The warm-up of the collection on the
 * page waits meanwhile: it would only be replaced.
 */
export function prepareImportedRows(keys: KeyList, live: () => boolean): ImportedRows {
  const target = checkedRows.get(keys) ?? new BinderSortRows(binderSortEntry);
  checkedRows.delete(keys);
  importSheetLive = live;
  // Each slice stops after 12 ms; the page runs between them.
  const finished = new Promise<boolean>((resolve) => {
    const slice = () => {
      if (!live()) return resolve(false);
      const start = performance.now();
      if (target.extend(keys, () => performance.now() - start > sliceMs)) resolve(true);
      else nextTask(slice);
    };
    nextTask(slice);
  });
  return {
    async store(waiting) {
      try {
        if (!target.covers(keys)) waiting();
        if (await finished) await storeSortRows(keys, target, rowStoreEnvironment(), live);
      } catch (error) {
        console.error("Binder sort rows of the import:", error);
      }
    },
  };
}

/** The sort index of the select: −1 newest first, 0..5 an attribute, 6 the lifespan. */
function sortIndex(): number {
  const value = Number((byId<HTMLSelectElement>("binderSort").value || "0").trim());
  return Number.isInteger(value) && value >= 0 && value <= 7 ? value - 1 : -1;
}

/** How many cards the listing last written shows under its filters. */
let listedCount = 0;

/**
 * "已收录 N 张卡 · M 张已收藏"; while the favourites tab or a tier filter narrows the listing, "K / N 张卡 · M 张已收藏"
 * says how many of the whole collection it shows.
 */
export function updateBinderCount(): void {
  const head = favoritesOnly || binderTierFilter !== null ? formatCount(listedCount) + " / " : "已收录 ";
  byId("binderCount").textContent =
    head + formatCount(gameState.keys.length) + " 张卡 · " + formatCount(gameState.favorites.length) + " 张已收藏";
}

const chevronLeft =
  '<svg viewBox="0 0 16 16" aria-hidden="true"><path d="M10 3 5 8l5 5" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/></svg>';
const chevronRight =
  '<svg viewBox="0 0 16 16" aria-hidden="true"><path d="m6 3 5 5-5 5" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/></svg>';

/** Counts renders: a page whose cards are still being made stops once a newer render starts. */
let renderRun = 0;

/** Draws the binder from the current state. */
export function renderBinder(): void {
  drawBinder(false);
}

/**
 * Draws the binder. A listing that was built in slices is drawn from a task
 * of its own, and its page's cards are made in slices as well (the first
 * page of a sort holds its highest-ranked people, whose cards cost
 * milliseconds each); "正在整理图鉴…" stays until the page is drawn whole.
 */
function drawBinder(sliced: boolean): void {
  const run = ++renderRun;
  const favourites = new Set(gameState.favorites);
  const list = byId("binderList");
  const pager = byId("binderPager");
  const result = BinderPager(
    gameState.keys,
    favoritesOnly ? favourites : null,
    binderTierFilter,
    sortIndex(),
    rows(),
    () => nextTask(() => drawBinder(true)),
    pagerEnvironment,
  );
  if (!result) {
    list.textContent = "正在整理图鉴…";
    pager.hidden = true;
    return;
  }
  const page = Math.min(binderPage, Math.max(1, Math.ceil(result.length / binderPageSize)) - 1);
  const keys = result.length === 0 ? [] : result.page(page * binderPageSize, binderPageSize);
  const cards: CardView[] = [];
  const build = () => {
    if (run !== renderRun) return;
    const start = performance.now();
    while (cards.length < keys.length) {
      cards.push(cardWithOverrides(keys[cards.length]!) as unknown as CardView);
      if (sliced && cards.length < keys.length && performance.now() - start > sliceMs) return nextTask(build);
    }
    writeBinder(result.length, page, keys, cards, favourites);
  };
  build();
}

/** Writes the controls' states, the pager and the page's tiles. */
function writeBinder(
  length: number,
  page: number,
  keys: readonly string[],
  cards: readonly CardView[],
  favourites: ReadonlySet<string>,
): void {
  const list = byId("binderList");
  const pager = byId("binderPager");
  const filter = byId("tierFilter");
  if (!reducedMotionQuery.matches) riseInEasing();
  filter.classList.toggle("active", binderTierFilter !== null);
  for (const button of filter.querySelectorAll<HTMLElement>("[data-tier]")) {
    button.setAttribute("aria-pressed", String(Number(button.dataset.tier) === binderTierFilter));
  }
  byId("allTab").setAttribute("aria-pressed", String(!favoritesOnly));
  byId("favoritesTab").setAttribute("aria-pressed", String(favoritesOnly));
  listedCount = length;
  updateBinderCount();
  const pages = Math.max(1, Math.ceil(length / binderPageSize));
  setBinderView({ page });
  pager.hidden = pages === 1;
  pager.innerHTML =
    '<button type="button" data-page="-1" aria-label="上一页">' +
    chevronLeft +
    "</button><span><b>" +
    (page + 1) +
    "</b> / " +
    pages +
    '</span><button type="button" data-page="1" aria-label="下一页">' +
    chevronRight +
    "</button>";
  pager.querySelector<HTMLButtonElement>('[data-page="-1"]')!.disabled = page === 0;
  pager.querySelector<HTMLButtonElement>('[data-page="1"]')!.disabled = page === pages - 1;
  if (length === 0) {
    list.innerHTML = '<p class="empty">' + (favoritesOnly ? "暂无收藏" : "暂无卡片") + "</p>";
    riseIn(list);
    return;
  }
  list.innerHTML = cards
    .map((card, u) => binderTileMarkup(card, keys[u]!, u, favourites.has(keys[u]!), currentLanguage, sortIndex()))
    .join("");
  riseIn(list);
  const canvases = [...list.querySelectorAll<PortraitCanvas>(".thumb canvas")];
  drawTilePortraits(canvases.map((canvas, u) => [canvas, cards[u]!] as const));
  keepBuildingRows();
}

/** The page's easing curve (`--ease` of the root), read once. */
let riseInEase: string | null = null;

/**
 * Read from the root and only once: the computed style of the list, read
 * after its new tiles were written, made the browser style all twenty tiles
 * inside the task that wrote them.
 */
function riseInEasing(): string {
  riseInEase ??= getComputedStyle(document.documentElement).getPropertyValue("--ease").trim() || "ease";
  return riseInEase;
}

const riseInFrames: Keyframe[] = [
  { opacity: 0, transform: "translateY(12px)" },
  { opacity: 1, transform: "none" },
];

/** Tiles whose rise starts in one animation frame, besides those already due. */
const risesPerFrame = 2;

/** Counts pages: the rise of an older page stops starting its tiles' animations. */
let riseRun = 0;

/**
 * The entry of a new page: each tile rises in 35 ms after the one before it
 * (`--i`, at most 12 steps). Started from script rather than as a CSS
 * animation of the tiles: a page of twenty tiles whose CSS animations start
 * took several times longer to style than the same tiles without them, the
 * longest task of showing a page. Starting an animation is what costs (about
 * as much as styling a whole tile without one), so the first tile starts in
 * the task that writes the page and the others a few an animation frame,
 * each ahead of its turn; until its animation starts, a tile waits hidden
 * where its rise begins (the list's `data-rising`). Every animation is given
 * the first one's start time, so each tile rises exactly `--i` × 35 ms after
 * the page appeared, as if all had started together. Without motion the
 * tiles simply appear.
 */
function riseIn(list: HTMLElement): void {
  const run = ++riseRun;
  const tiles = [...list.children] as HTMLElement[];
  if (reducedMotionQuery.matches || tiles.length === 0 || typeof tiles[0]!.animate !== "function") {
    list.removeAttribute("data-rising");
    return;
  }
  const ease = riseInEasing();
  const rise = (tile: HTMLElement): Animation => {
    const step = Number(tile.style.getPropertyValue("--i")) || 0;
    return tile.animate(riseInFrames, { duration: 400, delay: step * 35, easing: ease, fill: "both" });
  };
  list.setAttribute("data-rising", "");
  const first = rise(tiles[0]!);
  let next = 1;
  const frame = () => {
    // A newer page, or this one's tiles were replaced (a listing still being built shows its notice).
    if (run !== riseRun || !tiles[0]!.isConnected) return;
    const start = first.startTime;
    // Motion turned off meanwhile: the tiles not yet started simply appear.
    if (reducedMotionQuery.matches || start === null) {
      list.removeAttribute("data-rising");
      return;
    }
    const now = Number(document.timeline.currentTime ?? start);
    let started = 0;
    while (next < tiles.length) {
      const tile = tiles[next]!;
      const due = Number(start) + (Number(tile.style.getPropertyValue("--i")) || 0) * 35 <= now + 20;
      if (!due && started >= risesPerFrame) break;
      rise(tile).startTime = start;
      next++;
      started++;
    }
    if (next < tiles.length) requestAnimationFrame(frame);
    // Every tile's own animation now holds it at its start until its turn.
    else list.removeAttribute("data-rising");
  };
  // A first animation that never starts (cancelled) must not leave the others hidden.
  const showAll = () => {
    if (run === riseRun) list.removeAttribute("data-rising");
  };
  if (tiles.length > 1) first.ready.then(() => requestAnimationFrame(frame), showAll);
  else list.removeAttribute("data-rising");
}

let portraitRun = 0;

/**
 * Draws the tiles' portraits, each in its own task: making a scene is the
 * costly part of a page, and twenty in one task would hold the page for
 * hundreds of milliseconds. A newer page stops the drawing of an older one.
 */
function drawTilePortraits(queue: readonly (readonly [PortraitCanvas, CardView])[]): void {
  const run = ++portraitRun;
  let next = 0;
  const step = () => {
    if (run !== portraitRun) return;
    const start = performance.now();
    while (next < queue.length) {
      const [canvas, card] = queue[next++]!;
      if (canvas.isConnected) drawPortrait(canvas, card);
      if (performance.now() - start > 4) break;
    }
    if (next < queue.length) window.setTimeout(step, 0);
  };
  window.setTimeout(step, 0);
}

let rowTimer = 0;

/**
 * While the binder shows, the sort rows of cards not yet covered are made in
 * slices between other work, so a later sort or tier filter finds them ready.
 */
function keepBuildingRows(): void {
  if (rowTimer !== 0) return;
  const keys = gameState.keys;
  if (rows().covers(keys)) return;
  // Stored rows are read, not built: the warm-up starts now, and building waits while they arrive.
  startWarmupNow?.();
  rowTimer = window.setTimeout(
    () => {
      rowTimer = 0;
      if (currentScreen !== "binder") return;
      if (rowsArriving) return keepBuildingRows();
      const start = performance.now();
      if (!rows().extend(keys, () => performance.now() - start > 12)) keepBuildingRows();
    },
    rowsArriving ? 100 : 0,
  );
}

/** Shows the binder. */
export function openBinder(): void {
  // Back from a card of the binder, the keyboard goes on from the tile it was opened from.
  const openedTile = currentScreen === "result" && shownCardSource === "binder" ? shownCardRecord : null;
  renderBinder();
  showScreen("binder");
  if (openedTile) {
    const key = cardKeyOf(openedTile);
    const tile = [...byId("binderList").querySelectorAll<HTMLElement>("[data-person]")].find(
      (button) => button.dataset.person === key,
    );
    focusQuietly(tile ?? null);
  }
  keepBuildingRows();
}

/** Back to the listing's top, also for the next visit. */
export function scrollToTop(): void {
  mainScroller.scrollTop = 0;
  tabScrollMemory.binder = 0;
}

/** Sets the sort control's labels for the current language, keeping the chosen sort. */
export function relabelBinderSort(): void {
  const select = byId<HTMLSelectElement>("binderSort");
  const value = select.value || "0";
  const row = binderSortLabels[currentLanguage] ?? binderSortLabels.zh!;
  select.setAttribute("aria-label", row[0]!);
  select.setAttribute("title", row[1]!);
  // The six attributes are named as the card names them, so a sort always
  // reads the same word as the score it orders by.
  const labels = [row[2], ...attributeNames.map((name) => translate(name)), row[3]];
  const options = labels.map((label, i) => new Option(label, String(i)));
  select.replaceChildren(...options);
  select.value = value;
}

/**
 * The controls' "tick", played from a task of its own that follows the
 * control's render: starting its tones costs the click's task about as much
 * as drawing a page does.
 */
export function tick(): void {
  nextTask(() => playSound("tick"));
}

/** The collection's sort rows are made anew on first use (the start-up). */
export function resetSortRows(): void {
  sortRows = null;
  rowTimer = 0;
}
