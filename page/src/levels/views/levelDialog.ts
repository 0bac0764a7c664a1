// The level-up dialog, which announces a rise of the shown level with the
// old and the new chance of every rarity tier, and the odds sheet behind the
// small info button beside the level number. The dialog opens only on an
// idle home screen; a rise seen elsewhere waits in `levelUpFrom`.

import { playSound } from "../../audio/recipes";
import { currentLanguage } from "../../i18n/records";
import { formatPercent } from "../../i18n/translate";
import { html, Markup } from "../../lib/html";
import { byId, focusQuietly } from "../../lib/views/dom";
import { homeInputs } from "../../packart/views/packEnvironment";
import { currentScreen, openingBusy } from "../../shell/uiState";
import { openDialog } from "../../shell/views/dialog";
import { returnFocus } from "../../shell/views/screens";
import { gameState } from "../../state/gameState";
import { tierWeights } from "../../state/levels";
import { rarityTiers } from "../../state/rarity";
import { displayLevel } from "../experience";
import { progressionNeeds } from "../needs";
import { oddsChange, oddsPercent } from "../odds";

/**
 * The shown level the next dialog compares from, or null. Set before a rise
 * is shown (only when null); the dialog consumes it on an idle home screen.
 */
export let levelUpFrom: number | null = null;

/** The levels the open dialog shows; null while it is closed. */
let levelDialogFrom: number | null = null;
let levelDialogTo: number | null = null;
/** What had focus when the dialog opened: it gets it back when the dialog closes. */
let levelReturnFocus: Element | null = null;

export function setLevelUpFrom(level: number | null): void {
  levelUpFrom = level;
}

function dialogElement(): HTMLElement {
  return byId("levelDialog");
}

/** The level-up dialog is on screen (the chests, the batch and the fast tap wait). */
export function levelDialogShown(): boolean {
  return !dialogElement().hidden;
}

const bigArrow = Markup.fixed(
  '<svg class="lu-arrow" viewBox="0 0 40 16" aria-hidden="true"><path d="M2 8h30M26 2l8 6-8 6" fill="none" stroke="currentColor" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/></svg>',
);
const smallArrow = Markup.fixed(
  '<svg class="lu-mini-arrow" viewBox="0 0 16 10" aria-hidden="true"><path d="M1 5h11M9 1.500l4 3.500-4 3.500" fill="none" stroke="currentColor" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/></svg>',
);

/** A tier's chance as the interface language writes a percentage ("76,6338 %"); "<0.0001%" keeps its sign. */
function shownOdds(weights: readonly number[], tier: number): Markup {
  const text = oddsPercent(weights, tier);
  const match = /^(&lt;)?(\d+\.\d+)%$/.exec(text);
  return Markup.fixed(match ? (match[1] ?? "") + formatPercent(match[2]!, currentLanguage) : text);
}

/** The dialog's content for a rise from `from` to `to`. */
export function levelDialogMarkup(from: number, to: number): Markup {
  const before = tierWeights(from);
  const after = tierWeights(to);
  const rows = rarityTiers.map((tier, i) => {
    const change = oddsChange(before, after, i);
    return html`<div class="lu-row ${change}" style="--i:${i}"><span class="rarity ${tier.key}">${tier.key}</span><span class="lu-a">${shownOdds(before, i)}</span>${smallArrow}<b class="lu-b">${shownOdds(after, i)}</b></div>`;
  });
  return html`<div class="lu-rays" aria-hidden="true"></div><p class="lu-title">升级</p><div class="lu-levels"><span class="lu-old">${from}</span>${bigArrow}<span class="lu-new">${to}</span><i>级</i></div><div class="lu-rows">${Markup.join(rows)}</div><button type="button" class="lu-ok" id="levelDialogOk">太棒了！</button>`;
}

/**
 * Shows the dialog for a rise from `levelUpFrom` to the shown level, or
 * refills the open dialog up to the shown level (keeping its old level).
 * Waits while the home screen is not idle.
 */
export function levelUpDialog(): void {
  if (currentScreen !== "home" || openingBusy || homeInputs.tearDragging()) return;
  const element = dialogElement();
  const open = !element.hidden && levelDialogFrom !== null;
  const from = open ? levelDialogFrom : levelUpFrom;
  const to = displayLevel.lv;
  levelUpFrom = null;
  if (from === null || !(to > from)) return;
  if (open && levelDialogTo === to) return;
  levelDialogFrom = from;
  levelDialogTo = to;
  byId("levelDialogBody").innerHTML = levelDialogMarkup(from, to).text;
  // Announced: a later start does not show this rise again.
  progressionNeeds.needs.levelUpAnnounced(to);
  if (!open) {
    levelReturnFocus = document.activeElement;
    element.hidden = false;
    void element.offsetWidth; // lay out the hidden state first so that the fade-in runs
    element.classList.add("in");
    playSound("levelParty");
  }
  focusQuietly(document.getElementById("levelDialogOk"));
}

/** Closes the dialog. */
export function closeLevelDialog(): void {
  const element = dialogElement();
  playSound("nav");
  levelDialogFrom = null;
  levelDialogTo = null;
  element.classList.remove("in");
  element.hidden = true;
  const opener = levelReturnFocus;
  levelReturnFocus = null;
  returnFocus(opener);
}

/** The odds sheet: the chance of each tier at the stored level (already raised while experience flies). */
export function openOddsSheet(): void {
  const weights = tierWeights(gameState.level.lv);
  playSound("nav");
  const rows = rarityTiers.map(
    (tier, i) =>
      html`<div class="odds-row"><span class="rarity ${tier.key}">${tier.key}</span><b>${shownOdds(weights, i)}</b></div>`,
  );
  openDialog(
    "抽卡几率",
    html`<p class="odds-sub">升级后提升</p><div class="odds">${Markup.join(rows)}</div><p class="odds-note">注意：清理浏览器记录可能会导致游戏进度丢失！</p>`,
  );
}

/**
 * The dialog closes on its OK button, on the dimmed area and on Escape, as every sheet does; clicks on the panel's
 * content do nothing.
 */
export function installLevelDialog(): void {
  levelUpFrom = null;
  levelDialogFrom = null;
  levelDialogTo = null;
  levelReturnFocus = null;
  const element = dialogElement();
  const body = byId("levelDialogBody");
  element.addEventListener("click", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    if (target && body.contains(target) && !target.closest("#levelDialogOk")) return;
    closeLevelDialog();
  });
  byId("levelInfo").addEventListener("click", openOddsSheet);
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || !levelDialogShown()) return;
    event.preventDefault();
    closeLevelDialog();
  });
}
