// The level bar of the home screen: the shown level's number and its ten
// cells, lit in the colour of the card that filled them; the dock entries
// that unlock with the shown level; and the level-up effects.

import { playSound } from "../../audio/recipes";
import { burstParticles, spawnRing } from "../../effects/views/effects";
import { byId } from "../../lib/views/dom";
import { fitEntryLabels } from "../../shell/views/fit";
import { gameState } from "../../state/gameState";
import { cellsPerLevel } from "../../state/levels";
import { displayLevel } from "../experience";
import { progressionNeeds } from "../needs";

/** The inline background of a lit cell by tier N..SSR; a UR cell takes the class "ur" instead. */
export const cellTints: readonly string[] = Object.freeze([
  "linear-gradient(180deg,#e6ebf3,#aab4c6)",
  "linear-gradient(180deg,#8cc0ff,#2f6fe0)",
  "linear-gradient(180deg,#c9a3ff,#7a3fe0)",
  "linear-gradient(180deg,#ffd27a,#f08a12)",
]);

/** The dock entries that unlock with the shown level, in the order they are checked. */
export const entryUnlockLevels: readonly (readonly [string, number])[] = Object.freeze([
  Object.freeze(["marketButton", 2] as const),
  Object.freeze(["giftButton", 3] as const),
]);

const highlightMs = 1000;

let cells: HTMLElement[] = [];
let levelWritten: number | null = null;
let unlocksChecked = false;
const cellTintTimers = new Map<HTMLElement, number>();
let chestBadge: () => void = () => {};

/** The cells of the bar, left to right (empty before the bar's start-up). */
export function levelCells(): readonly HTMLElement[] {
  return cells;
}

export function tintCell(cell: HTMLElement, tier: number): void {
  cell.classList.toggle("ur", tier === 4);
  cell.style.background = tier >= 0 && tier <= 3 ? cellTints[tier]! : "";
}

export function resetCell(cell: HTMLElement): void {
  const timer = cellTintTimers.get(cell);
  if (timer !== undefined) window.clearTimeout(timer);
  cellTintTimers.delete(cell);
  cell.style.background = "";
  cell.classList.remove("tint", "ur");
}

/** Shows the market from shown level 2 and the gift entry from 3; a later unlock pops in once. */
export function updateEntryUnlocks(): void {
  let changed = false;
  for (const [id, level] of entryUnlockLevels) {
    const entry = document.getElementById(id);
    if (!entry) continue;
    const unlocked = displayLevel.lv >= level;
    if (entry.hidden === unlocked) {
      changed = true;
      if (unlocked && unlocksChecked) entry.classList.add("unlock");
      entry.hidden = !unlocked;
    }
  }
  if (!unlocksChecked || changed) {
    const entries = document.querySelector<HTMLElement>("#sharedDock .home-entries");
    const market = document.getElementById("marketButton");
    if (entries) entries.style.gridTemplateColumns = `repeat(${market && !market.hidden ? 4 : 3}, 1fr)`;
    requestAnimationFrame(() => fitEntryLabels());
  }
  unlocksChecked = true;
}

/** Redraws the level row from the shown level, then the unlocks, the chest badge and the batch button. */
export function renderLevelBar(): void {
  if (cells.length === 0) return;
  updateEntryUnlocks();
  chestBadge();
  progressionNeeds.needs.updateBatchButton();
  if (displayLevel.lv !== levelWritten) {
    byId("levelNum").textContent = displayLevel.lv + " 级";
    levelWritten = displayLevel.lv;
  }
  cells.forEach((cell, i) => {
    const on = i < displayLevel.charge;
    cell.classList.toggle("on", on);
    if (cellTintTimers.has(cell)) return;
    cell.classList.remove("tint");
    if (on) tintCell(cell, displayLevel.tints[i] ?? 0);
    else {
      cell.style.background = "";
      cell.classList.remove("ur");
    }
  });
}

/** The shown level rolls over to the next level with an empty bar. */
export function rollShownLevel(): void {
  displayLevel.charge = 0;
  displayLevel.tints = [];
  displayLevel.lv += 1;
  for (const cell of cells) resetCell(cell);
}

/** Lights the next cell of the shown bar in a tier's colour, rolling a full bar over first. */
export function fillNextCell(tier: number): void {
  if (cells.length === 0) return;
  if (displayLevel.charge >= cellsPerLevel) {
    rollShownLevel();
    renderLevelBar();
    celebrateLevelUp();
  }
  const cell = cells[Math.min(cellsPerLevel - 1, displayLevel.charge)]!;
  displayLevel.charge += 1;
  displayLevel.tints.push(tier);
  resetCell(cell);
  cell.classList.add("on", "tint");
  tintCell(cell, tier);
  cell.classList.remove("pop");
  void cell.offsetWidth; // restart the pop
  cell.classList.add("pop");
  cellTintTimers.set(
    cell,
    window.setTimeout(() => {
      cellTintTimers.delete(cell);
      cell.classList.remove("tint");
    }, highlightMs),
  );
}

/** The window point at the centre of cell `index` of the bar. */
export function cellCentre(index: number): { x: number; y: number } {
  const cell = cells[Math.max(0, Math.min(cellsPerLevel - 1, index))];
  if (!cell) return { x: 0, y: 0 };
  const box = cell.getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
}

const levelUpColours = ["#ffe9a6", "#f6c84e", "#ffffff", "#8fe07a", "#35b04f"];

/** The level-up effects for the shown level: the row's bounce, the sound, the bar's eruption, rings and the splash. */
export function celebrateLevelUp(): void {
  const row = byId("levelRow");
  row.classList.remove("up");
  void row.offsetWidth;
  row.classList.add("up");
  playSound("levelUp");
  const bar = byId("levelBar").getBoundingClientRect();
  const cy = bar.top + bar.height / 2;
  for (let i = 0; i < cellsPerLevel; i++) {
    burstParticles(bar.left + (bar.width * (i + 0.5)) / cellsPerLevel, cy, 7, {
      colors: levelUpColours,
      angle: -Math.PI / 2,
      spread: 1.2 * Math.PI,
      speed: [90, 360],
      life: [0.6, 1.3],
      size: [1.6, 4],
      gravity: 380,
      drag: 1.6,
      delay: 0.018 * i,
    });
  }
  const cx = bar.left + bar.width / 2;
  spawnRing(cx, cy, "#f6c84e", 0.75 * bar.width, 0.8);
  spawnRing(cx, cy, "#8fe07a", 1.1 * bar.width, 1, 0.08);
  const num = byId("levelNum").getBoundingClientRect();
  spawnRing(num.left + num.width / 2, num.top + num.height / 2, "#ffe9a6", 60, 0.7, 0.05);
  const splash = byId("levelSplash");
  splash.textContent = displayLevel.lv + " 级";
  splash.classList.remove("go");
  void splash.offsetWidth;
  splash.classList.add("go");
}

/**
 * The level block of the start-up: the ten cells, the shown level as a copy
 * of the stored one (its own list of tints), and the first drawing.
 * `badge` redraws the chest badge (the chest block passes it once it is set up).
 */
export function initLevelBar(): void {
  const bar = byId("levelBar");
  cells = [];
  for (const timer of cellTintTimers.values()) window.clearTimeout(timer);
  cellTintTimers.clear();
  levelWritten = null;
  unlocksChecked = false;
  chestBadge = () => {};
  const made: HTMLElement[] = [];
  for (let i = 0; i < cellsPerLevel; i++) made.push(document.createElement("i"));
  bar.replaceChildren(...made);
  cells = made;
  const level = gameState.level;
  displayLevel.lv = level.lv;
  displayLevel.charge = level.charge;
  displayLevel.tints = level.tints?.slice() ?? [];
  renderLevelBar();
}

/** The chest block connects its badge to every redraw of the bar. */
export function connectChestBadge(badge: () => void): void {
  chestBadge = badge;
}
