// The trophy screen and the trophy banner. The screen lists every track with
// its cup, steps, goal and progress, unfinished tracks first; the banner drops
// in at the top of the page for each newly reached step, one at a time.
// Everything placed here is fixed text of the track table (translated by the
// page as it changes) and numbers.

import { playSound } from "../../audio/recipes";
import { runTrophyExpFlights } from "../../levels/views/flights";
import { formatCount } from "../../lib/format";
import { byId } from "../../lib/views/dom";
import { batchActive, chestsCollecting, currentScreen, openingBusy, shownCardSource } from "../../shell/uiState";
import { showScreen } from "../../shell/views/screens";
import { cupSvg } from "../cups";
import { trophyNeeds } from "../needs";
import { connectTrophyViews, currentTrophyProgress, trophiesReady, trophyBannerQueue } from "../trophyCheck";
import { listedStepCount, stepCup, type TrophyProgress } from "../trophyTracks";

/** How long a banner stays in, and how long it takes to leave. */
export const bannerShowMs = 2600;
export const bannerLeaveMs = 420;

/** Shown on the trophy screen while the statistics of a large collection are still being counted. */
export const countingText = "正在统计收藏……";

/** The screen's order: unfinished first, then the closest to their next step, then the most steps; ties keep table order. */
export function trophyScreenOrder(list: readonly TrophyProgress[]): TrophyProgress[] {
  return list
    .map((entry, index) => ({ entry, index }))
    .sort(
      (a, b) =>
        Number(a.entry.done) - Number(b.entry.done) ||
        b.entry.ratio - a.entry.ratio ||
        b.entry.reached - a.entry.reached ||
        a.index - b.index,
    )
    .map(({ entry }) => entry);
}

/** The header's count: steps reached of the steps listed. */
export function trophyCountMarkup(list: readonly TrophyProgress[]): string {
  let reached = 0;
  for (const entry of list) reached += entry.reached;
  return `<b>${reached}</b> / ${listedStepCount(list)}`;
}

function rowMarkup(entry: TrophyProgress, position: number): string {
  const { track, reached, done } = entry;
  const classes = "trophy-row" + (done ? " done" : "") + (reached === 0 ? " none" : "");
  let pips = "";
  for (let i = 0; i < track.steps.length; i++) pips += i < reached ? '<i class="on"></i>' : "<i></i>";
  const cup = cupSvg(reached === 0 ? 0 : stepCup(track, reached - 1));
  const bar = done ? "" : `<div class="t-bar"><i style="width:${Math.round(entry.ratio * 100)}%"></i></div>`;
  const num = done
    ? ""
    : `<span class="t-num">${formatCount(Math.min(entry.value, entry.target))}/${formatCount(entry.target)}</span>`;
  return (
    `<div class="${classes}" style="--i:${Math.min(position, 14)}">${cup}` +
    `<div class="t-main"><div class="t-head"><b>${track.name}</b><span class="t-pips">${pips}</span></div>` +
    `<div class="t-goal">${track.goal(entry.target)}</div>${bar}</div>${num}</div>`
  );
}

/** The rows of the list, in screen order. */
export function trophyListMarkup(list: readonly TrophyProgress[]): string {
  return trophyScreenOrder(list).map(rowMarkup).join("");
}

/** Fills the trophy screen from a progress list (a fresh one by default; a note while the statistics are counted). */
export function renderTrophies(list?: readonly TrophyProgress[] | null): void {
  const count = byId("trophyCount");
  const target = byId("trophyList");
  const shown = list ?? (trophiesReady() ? currentTrophyProgress() : null);
  if (shown === null) {
    count.innerHTML = "";
    target.innerHTML = `<p class="trophy-wait">${countingText}</p>`;
    return;
  }
  count.innerHTML = trophyCountMarkup(shown);
  target.innerHTML = trophyListMarkup(shown);
}

let bannerBusy = false;

/** Shows the next waiting banner unless one is showing or a batch opening (or its card) is on screen. */
export function showNextTrophyBanner(): void {
  if (bannerBusy || trophyBannerQueue.length === 0 || batchActive) return;
  if (currentScreen === "result" && shownCardSource === "batch") return;
  const { track, level } = trophyBannerQueue.shift()!;
  bannerBusy = true;
  const banner = byId("trophyBanner");
  banner.innerHTML =
    cupSvg(stepCup(track, level)) +
    `<span class="tb-text"><b>${track.name}</b><i>${track.goal(track.steps[level]?.[0] ?? 0)}</i></span>`;
  banner.hidden = false;
  // Read the width so the slide starts from the hidden position.
  void banner.offsetWidth;
  banner.classList.add("in");
  playSound("fav");
  window.setTimeout(() => {
    banner.classList.remove("in");
    window.setTimeout(() => {
      banner.hidden = true;
      bannerBusy = false;
      showNextTrophyBanner();
    }, bannerLeaveMs);
  }, bannerShowMs);
}

/** The trophy entry and the banner: the trophy screen, unless something else holds the page. */
export function openTrophyScreen(): void {
  if (openingBusy || batchActive || chestsCollecting || currentScreen === "trophy") return;
  playSound("nav");
  showScreen("trophy");
  // The screen shows the level bar's level: a step it reaches is awarded now. A check draws the screen itself.
  if (trophyNeeds.needs.shownLevelMoved() === null) renderTrophies(null);
}

/** The banner's click and the check's calls into this view. */
export function installTrophyView(): void {
  byId("trophyBanner").addEventListener("click", () => {
    if (openingBusy || trophyNeeds.needs.packCardsLeft()) return;
    openTrophyScreen();
  });
  connectTrophyViews({
    showNextBanner: showNextTrophyBanner,
    render: (list) => {
      if (currentScreen === "trophy") renderTrophies(list);
    },
    flyExperience: runTrophyExpFlights,
  });
}
