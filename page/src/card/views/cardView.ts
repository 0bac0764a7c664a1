// The result card: `showCard` renders a card record into `personCard`,
// fits its text, tilts it under a hovering pointer and presents it as its
// source asks (held for the reveal, flipped in for a batch, or lit at once).
// It is the only way a card reaches the result screen, from a pack, the
// binder or a gift; what the pack's opening shows around it comes through
// the card stage's connection (`stage.ts`).

import { playSound } from "../../audio/recipes";
import { pendingCard } from "../../draw/packDraw";
import { burstParticles, sparkPalettes } from "../../effects/views/effects";
import { currentLanguage } from "../../i18n/records";
import { translateDom } from "../../i18n/views/page";
import { clamp } from "../../lib/numbers";
import { whenIdle } from "../../lib/slices";
import { largestFittingStep, type TextMeasure } from "../../lib/textFit";
import { isTouchDevice } from "../../lib/views/device";
import { byId, drawsFlat3d, focusQuietly } from "../../lib/views/dom";
import { cardFromKey } from "../../people/card";
import { drawPortrait, type PortraitCanvas, sceneFor } from "../../portrait/views/portraits";
import { batchActive, type CardSource, currentScreen, setShownCard } from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { cardStageElement, personCardElement, showScreen, updateHomeCount } from "../../shell/views/screens";
import { cardKeyOf } from "../../state/cardKey";
import { gameState, hasNameOverride } from "../../state/gameState";
import { releaseTrophyBanners } from "../../trophies/trophyCheck";
import { cardMarkup } from "../cardMarkup";
import { buildUrMoteMarkup, type CardView, tierKey } from "../cardText";
import { refreshFavoriteButton } from "./favourites";
import { followFlatTurns } from "./flatTurns";
import { type RevealTracker, resetReveal, revealByTier } from "./reveal";
import { type CardStageNeeds, cardStage, connectCardStage, remainingCards } from "./stage";

/** The card shown on the result screen, with its full record (the shell keeps only its number). */
export let shownCardRecord: CardView | null = null;

let urMoteMarkup = "";
let tiltRestTimer = 0;
/** The card's layout size when its text was last fitted; a resize to that same size needs no new fit. */
let fittedSize = "";

function cardLayoutSize(): string {
  return personCardElement.offsetWidth + "x" + personCardElement.offsetHeight;
}

function ctaRow(): HTMLElement {
  return byId("resultView").querySelector<HTMLElement>(".cta-row")!;
}

/**
 * The result card's warm-up while the home screen idles: "waiting" to be
 * queued, "queued" for an idle callback, "over" once run or no longer
 * wanted (a pack was tapped, whose first card comes sooner than it would help).
 */
let cardWarmup: "waiting" | "queued" | "over" = "waiting";
/** The card laid out by the warm-up when no pack's card is drawn yet: any card serves. */
const warmupCardKey = "1:360";
/** The warm-up card's width, about the result card's: its text wraps and is measured as on the result screen. */
const warmupCardWidth = 340;

/** Writes `card`'s markup into `element` in the page's language: the result card's, and the warm-up's like it. */
function writeCardMarkup(element: HTMLElement, card: CardView, held: boolean): void {
  element.innerHTML = cardMarkup(card, {
    held,
    language: currentLanguage,
    nameOverrides: gameState.nameOverrides,
    urMotes: urMoteMarkup,
  });
  if (currentLanguage !== "zh") translateDom(element);
}

/**
 * Lays out a card once, out of sight, while the home screen idles after
 * start-up: the first card shown on a page met its rules, fonts and code for
 * the first time in its own task, some 30 ms more than a later card's.
 * Runs once, in one idle callback; a tap on the pack before it calls it off.
 */
export function warmResultCardWhenIdle(): void {
  if (cardWarmup !== "waiting") return;
  cardWarmup = "queued";
  whenIdle(() => {
    if (cardWarmup === "queued") warmResultCard();
  });
}

function warmResultCard(): void {
  cardWarmup = "over";
  if (shownCardRecord || currentScreen !== "home") return;
  const stage = document.createElement("div");
  try {
    const card = pendingCard ?? cardFromKey(warmupCardKey);
    const tk = tierKey(card.tier);
    stage.className = "card-stage lit " + tk;
    stage.setAttribute("aria-hidden", "true");
    stage.inert = true;
    stage.style.cssText =
      "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;contain:strict;" +
      `width:${warmupCardWidth}px;height:${2 * warmupCardWidth}px`;
    const sample = document.createElement("div");
    sample.className = "card rarity-frame " + tk;
    writeCardMarkup(sample, card, false);
    stage.append(sample);
    document.body.append(stage);
    sceneFor(card);
    // Style and layout of the card, read here so that they run now.
    void sample.offsetHeight;
  } catch (error) {
    console.warn("Card warm-up interrupted", error);
  } finally {
    stage.remove();
  }
}

/** Calls off the idle warm-up: a pack's card is about to show, sooner than the warm-up would help. */
export function cancelCardWarmup(): void {
  cardWarmup = "over";
}

/** Renders `card` on the result screen and presents it; `reveal` asks for its tier's entrance. */
export function showCard(
  card: CardView,
  source: CardSource,
  reveal = false,
  tracker: RevealTracker | null = null,
): void {
  shownCardRecord = card;
  setShownCard(card, source);
  const key = cardKeyOf(card);
  const pastLine = byId("pastLine");
  const pastName = Object.hasOwn(gameState.pastLives, key) ? gameState.pastLives[key] : undefined;
  if (typeof pastName === "string") {
    pastLine.textContent = pastName + "的前世是：";
    pastLine.hidden = false;
  } else {
    pastLine.textContent = "";
    pastLine.hidden = true;
  }
  resetReveal();
  const batch = source === "batch";
  const quick = batch && card.tier < 3;
  const held = reveal && !quick && !reducedMotionQuery.matches;
  const tk = tierKey(card.tier);
  cardStageElement.className = "card-stage " + tk + (held ? "" : " lit") + (quick ? " batch-rarity" : "");
  personCardElement.className = "card rarity-frame " + tk + (held ? " hold" : "") + (quick ? " batch-flip" : "");
  cardStage.needs.setStage(source, held, card.tier);
  writeCardMarkup(personCardElement, card, held);
  const canvas = personCardElement.querySelector<PortraitCanvas>(".portrait canvas");
  if (canvas) drawPortrait(canvas, card);
  byId("resultBackLabel").textContent = source === "binder" ? "返回图鉴" : source === "gift" ? "返回" : "返回开包";
  const batchRunning = batchActive;
  ctaRow().hidden = source === "binder" || source === "gift" || batchRunning;
  personCardElement.inert = batchRunning;
  byId<HTMLButtonElement>("favoriteButton").disabled = batchRunning;
  byId("shareRow").hidden = !(source === "binder" && !hasNameOverride(key));
  refreshFavoriteButton();
  updateHomeCount();
  showScreen("result");
  fitCardText();
  // A keyboard player's Enter goes where the pack goes on (the next card, the next pack); a card without that way
  // on (from the binder, a gift) is read from its name.
  if (!batchRunning) focusQuietly(byId(ctaRow().hidden ? "personName" : "againButton"));
  scatterTwinkles();
  ctaRow().classList.toggle("waiting", held);
  // A held card is shown where its entrance lets the player go on; any other at once.
  const shown = () => cardStage.needs.entranceShown(card, source);
  if (held) revealByTier(card, source, tracker, shown);
  else if (batch && tracker) {
    if (quick) batchSideSparks(card.tier);
    playSound("reveal", card.tier, tracker);
    tracker.soundsScheduled();
    tracker.visualDone(true);
  } else if (quick) batchSideSparks(card.tier);
  else if (source === "home" && remainingCards.length === 0) releaseTrophyBanners();
  if (!held) shown();
}

/** The scale steps the fitting can choose, by whole step 16..24 (16 held at the 0.66 floor), 25 the full size. */
export function fontScaleOf(step: number): number {
  return Math.max(0.66, step / 25);
}

/** Shrinks the card's text in steps until the record fits the card; grows the card when even 0.66 does not fit. */
export function fitCardText(): void {
  personCardElement.classList.remove("needs-content-height");
  const content = personCardElement.querySelector<HTMLElement>(".record-content");
  if (!content || content.clientHeight === 0) return;
  fittedSize = cardLayoutSize();
  const measure = (): TextMeasure => {
    const last = content.lastElementChild as HTMLElement | null;
    if (!last) return { fits: true, ratio: 1 };
    const padding = Number.parseFloat(getComputedStyle(content).paddingBottom) || 0;
    const room = content.clientHeight - padding + 2;
    const need = last.offsetTop + last.offsetHeight;
    return { fits: need <= room, ratio: room / need };
  };
  personCardElement.style.removeProperty("--card-font-scale");
  personCardElement.classList.add("measuring-text");
  const full = measure();
  if (full.fits) {
    personCardElement.classList.remove("measuring-text");
    return;
  }
  const found = largestFittingStep(full, (step) => {
    personCardElement.style.setProperty("--card-font-scale", fontScaleOf(step).toFixed(2));
    return measure();
  });
  personCardElement.style.setProperty("--card-font-scale", fontScaleOf(found.step).toFixed(2));
  if (!found.fits) personCardElement.classList.add("needs-content-height");
  personCardElement.classList.remove("measuring-text");
}

/** Places the SSR card's twinkles at fresh random spots. */
export function scatterTwinkles(): void {
  for (const star of personCardElement.querySelectorAll<HTMLElement>(".twinkles i")) {
    star.style.left = (6 + 88 * Math.random()).toFixed(1) + "%";
    star.style.top = (4 + 92 * Math.random()).toFixed(1) + "%";
    star.style.setProperty("--s", (9 + 13 * Math.random()).toFixed(1) + "px");
    star.style.setProperty("--d", (1.5 + 1.9 * Math.random()).toFixed(2) + "s");
    star.style.setProperty("--delay", (-3 * Math.random()).toFixed(2) + "s");
  }
}

/** The side sparks of a quick batch card of tier R or SR. */
export function batchSideSparks(tier: number): void {
  if (tier === 0 || reducedMotionQuery.matches) return;
  const rect = personCardElement.getBoundingClientRect();
  const y = rect.top + rect.height / 2;
  const count = tier === 2 ? 14 : 6;
  for (const [x, angle] of [
    [rect.left, Math.PI],
    [rect.right, 0],
  ] as const) {
    burstParticles(x, y, count, {
      colors: sparkPalettes[tier]!,
      angle,
      spread: 1.8,
      speed: [25, 105],
      life: [0.21, 0.34],
      size: [1.4, 3.2],
      gravity: -28,
      drag: 2.2,
      jitter: rect.width / 2,
    });
  }
}

function tiltCard(event: PointerEvent): void {
  if (
    isTouchDevice ||
    reducedMotionQuery.matches ||
    currentScreen !== "result" ||
    event.buttons !== 0 ||
    cardStageElement.classList.contains("advancing")
  ) {
    return;
  }
  const rect = personCardElement.getBoundingClientRect();
  if (rect.width === 0 || rect.height === 0) return;
  const u = clamp((event.clientX - rect.left) / rect.width, 0, 1);
  const v = clamp((event.clientY - rect.top) / rect.height, 0, 1);
  clearTimeout(tiltRestTimer);
  tiltRestTimer = 0;
  personCardElement.classList.remove("rest");
  personCardElement.classList.add("tilting");
  personCardElement.style.setProperty("--ry", ((u - 0.5) * 13).toFixed(2) + "deg");
  personCardElement.style.setProperty("--rx", ((0.5 - v) * 8).toFixed(2) + "deg");
  personCardElement.style.setProperty("--mx", (120 - 150 * u).toFixed(1) + "%");
}

function releaseTilt(): void {
  if (!personCardElement.classList.contains("tilting")) return;
  personCardElement.classList.remove("tilting");
  personCardElement.classList.add("rest");
  for (const name of ["--rx", "--ry", "--mx"]) personCardElement.style.removeProperty(name);
  clearTimeout(tiltRestTimer);
  tiltRestTimer = window.setTimeout(() => {
    tiltRestTimer = 0;
    personCardElement.classList.remove("rest");
  }, 460);
}

/** The card's tilt, its text fitting on resize and font loading; `stage` is what the pack's opening shows around it. */
export function installCardView(stage: CardStageNeeds): void {
  connectCardStage(stage);
  urMoteMarkup = buildUrMoteMarkup();
  cardWarmup = "waiting";
  tiltRestTimer = 0;
  shownCardRecord = null;
  if (drawsFlat3d()) followFlatTurns(personCardElement);
  personCardElement.addEventListener("pointermove", tiltCard);
  for (const type of ["pointerleave", "pointerup", "pointercancel"])
    personCardElement.addEventListener(type, releaseTilt);
  // A card shown on the result screen was fitted as it showed; the observer's
  // report of that same size (from the hidden screen's zero) fits it again
  // for nothing, a handful of layouts in the first frames of every card.
  fittedSize = "";
  if (typeof ResizeObserver === "function") {
    new ResizeObserver(() => {
      if (cardLayoutSize() !== fittedSize) fitCardText();
    }).observe(personCardElement);
  } else window.addEventListener("resize", () => fitCardText());
  document.fonts?.addEventListener("loadingdone", () => fitCardText());
}
