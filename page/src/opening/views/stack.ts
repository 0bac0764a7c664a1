// The card stack of a multi-card pack on the result screen: the face-down
// sheets of the cards still to come, the card-back picture they share, the
// footer (k / n, dots, "下一张" or "下一包"), the next-card step with its
// fling, the sideways swipe that triggers it, and the Escape that leaves the card.

import { playSound } from "../../audio/recipes";
import type { CardView } from "../../card/cardText";
import { cancelCardWarmup } from "../../card/views/cardView";
import { type CardStageNeeds, openedPackSize, remainingCards, takeNextCard } from "../../card/views/stage";
import { pendingCard } from "../../draw/packDraw";
import { cardEntranceShown } from "../../game/unseen";
import { levelDialogShown } from "../../levels/views/levelDialog";
import { bitmapHeaders } from "../../lib/bitmap";
import { connection } from "../../lib/connection";
import { finishSteps, nextTask, whenIdle } from "../../lib/slices";
import { byId } from "../../lib/views/dom";
import { cardBackHeight, cardBackSteps, cardBackWidth } from "../../packart/views/cardBack";
import { sceneFor } from "../../portrait/views/portraits";
import {
  batchActive,
  type CardSource,
  chestsCollecting,
  currentScreen,
  openingBusy,
  shownCardSource,
} from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { cardStageElement, dialogElement, leaveResultScreen, personCardElement } from "../../shell/views/screens";
import { cardKeyOf } from "../../state/cardKey";

let cardBackArtStarted = false;

/** Stack sheet offsets for a pack of `size` cards: [x, y] in px, unrounded. */
export function stackSteps(size: number): [number, number] {
  return [Math.min(8, 28 / (size - 1)), Math.min(12, 40 / (size - 1))];
}

/** Lays out the stack for a pack of `size` cards (0 or 1: no stack); `pending` while the card waits face down. */
export function renderCardStack(size: number, pending = false): void {
  const stacked = size > 1;
  const sheets = stacked ? remainingCards.length : 0;
  cardStageElement.classList.toggle("with-stack", stacked);
  cardStageElement.classList.toggle("stack-pending", stacked && pending);
  const stack = byId("cardStack");
  if (!stacked) {
    cardStageElement.style.removeProperty("--stack-overhang");
    stack.replaceChildren();
    return;
  }
  prepareCardBackArt();
  const [x, y] = stackSteps(size);
  cardStageElement.style.setProperty("--stack-step-x", x + "px");
  cardStageElement.style.setProperty("--stack-step-y", y + "px");
  cardStageElement.style.setProperty("--stack-overhang", sheets * y + "px");
  const children: HTMLElement[] = [];
  for (let depth = sheets; depth >= 1; depth--) {
    const sheet = document.createElement("div");
    sheet.className = "stack-sheet";
    sheet.style.setProperty("--stack-depth", String(depth));
    children.push(sheet);
  }
  stack.replaceChildren(...children);
}

/** The card back being made ahead: its steps left, the last giving the picture's URL; null when none is under way. */
let cardBackPainting: Generator<void, string> | null = null;
/** Counts the chains of queued steps: only the latest goes on (a tap turns idle steps into a step per task). */
let cardBackChain = 0;

function startCardBackArt(): void {
  if (cardBackArtStarted) return;
  cardBackArtStarted = true;
  const canvas = document.createElement("canvas");
  canvas.width = cardBackWidth;
  canvas.height = cardBackHeight;
  cardBackPainting = cardBackArtSteps(canvas);
}

/** Queues the next step of the card back under way: in the page's next task, or when the page is next idle. */
function queueCardBackStep(idle: boolean): void {
  const chain = ++cardBackChain;
  const run = () => {
    if (chain === cardBackChain) stepCardBackArt(false, idle);
  };
  if (idle) whenIdle(run);
  else nextTask(run);
}

/** Makes one step of the card back under way (or all that are left); the picture goes to the stylesheet after the last. */
function stepCardBackArt(all: boolean, idle = false): void {
  const steps = cardBackPainting;
  if (!steps) return;
  let url: string;
  try {
    if (all) {
      cardBackChain++;
      url = finishSteps(steps);
    } else {
      const step = steps.next();
      if (!step.done) {
        queueCardBackStep(idle);
        return;
      }
      url = step.value;
    }
  } catch {
    // Painted again when a card next needs it.
    cardBackPainting = null;
    cardBackArtStarted = false;
    return;
  }
  cardBackPainting = null;
  cardStageElement.style.setProperty("--card-back-art", 'url("' + url + '")');
}

/**
 * The card back painted a step at a time, then its pixels read back and made
 * the object URL of an uncompressed bitmap, a step each. WebKit records a
 * canvas's drawing and draws it at the next read, so each painting step reads
 * a pixel to draw its own part then. The canvas's own PNG (`toBlob`), which
 * WebKit encodes on the page's thread, took some 0.4 s in the desktop shell
 * for this picture, with the drawing left until then: it stopped the home
 * screen's motion once at every start. The bitmap is the same pixels
 * (`lib/bitmap.ts`).
 */
function* cardBackArtSteps(canvas: HTMLCanvasElement): Generator<void, string> {
  const context = canvas.getContext("2d");
  if (!context) throw new Error("the card back's canvas has no 2D context");
  for (const _step of cardBackSteps(canvas)) {
    context.getImageData(0, 0, 1, 1);
    yield;
  }
  context.getImageData(0, 0, 1, 1);
  yield;
  const { width, height } = canvas;
  const pixels = context.getImageData(0, 0, width, height).data;
  yield;
  return URL.createObjectURL(new Blob([bitmapHeaders(width, height), pixels], { type: "image/bmp" }));
}

/**
 * Starts painting the card-back picture while the home screen idles after
 * start-up, a step per idle callback: its first fill allocates a canvas of
 * 16 MB, some 50 ms in Chromium, and the steps together take some 150 ms,
 * which no pack's opening should wait for. Does nothing once the picture is
 * started; a tap before the last step paints the rest a step per task.
 */
export function paintCardBackArtWhenIdle(): void {
  if (cardBackArtStarted) return;
  startCardBackArt();
  queueCardBackStep(true);
}

/**
 * Paints the card-back picture a step per task of the page, for a pack about
 * to open: painted at once when its first card shows, the picture made the
 * first card's task of the first opening some hundred milliseconds longer.
 * Goes on from where the idle painting stands; does nothing once the picture
 * is done.
 */
export function paintCardBackArtAhead(): void {
  if (!cardBackArtStarted) startCardBackArt();
  if (cardBackPainting) queueCardBackStep(false);
}

/** Paints the card-back picture once per page (what is left of it, when painting ahead) and hands it to the stylesheet as one image URL. */
export function prepareCardBackArt(): void {
  startCardBackArt();
  stepCardBackArt(true);
}

/** The footer of the result screen for a card of `source`. */
export function renderResultFooter(source: CardSource): void {
  byId("resultBack").style.visibility = source === "home" || source === "batch" ? "hidden" : "visible";
  const progress = source === "home" && openedPackSize > 1;
  const again = byId("againButton");
  again.classList.toggle("pack-progress", progress);
  const line = byId("resultProgress");
  line.hidden = !progress;
  const label = byId("againLabel");
  const dots = byId("againDots");
  if (progress) {
    const n = openedPackSize;
    const k = n - remainingCards.length;
    line.textContent = k + " / " + n;
    label.textContent = remainingCards.length > 0 ? "下一张" : "下一包";
    const items: HTMLElement[] = [];
    for (let i = 0; i < n; i++) {
      const dot = document.createElement("i");
      dot.className = i < k ? "on" : "";
      items.push(dot);
    }
    dots.replaceChildren(...items);
  } else {
    label.textContent = source === "batch" ? "返回开包" : "下一包";
    dots.replaceChildren();
  }
}

/**
 * Gets the pack's first card ready between the tasks of the tear, for a pack
 * whose cards are drawn and about to open: the card back is painted a step
 * per task, and the card's portrait scene is composed in the page's next
 * task (5 to 20 ms that the first card's own task then finds done). The
 * card's idle warm-up is called off: the card comes sooner than it would help.
 */
export function prepareFirstCardAhead(): void {
  cancelCardWarmup();
  paintCardBackArtAhead();
  const card = pendingCard;
  if (!card) return;
  nextTask(() => {
    try {
      sceneFor(card);
    } catch {
      // The portrait's own drawing meets the same fault and reports it.
    }
  });
}

/** What the pack's opening shows around the result card: its stack, the card back and the footer's way on. */
export const packCardStage: CardStageNeeds = {
  setStage(source, held, tier) {
    renderCardStack(source === "home" && openedPackSize > 1 ? openedPackSize : 0, held);
    if (held && tier > 0) prepareCardBackArt();
    renderResultFooter(source);
  },
  entranceShown(card, source) {
    // A pack's card reached on screen is no longer one a closed window would leave unseen.
    if (source === "home" || source === "batch") cardEntranceShown(cardKeyOf(card));
  },
};

function ctaWaiting(): boolean {
  return byId("resultView").querySelector(".cta-row")?.classList.contains("waiting") ?? false;
}

/** The next card may be asked for now. */
export function canAdvance(): boolean {
  return (
    currentScreen === "result" &&
    shownCardSource !== "binder" &&
    !batchActive &&
    !dialogElement.open &&
    !ctaWaiting() &&
    !cardStageElement.classList.contains("advancing")
  );
}

/** Removes the swipe's offsets; `reset` lets the card spring back. */
export function resetSwipe(reset = false): void {
  personCardElement.classList.toggle("swipe-reset", reset);
  personCardElement.classList.remove("swiping");
  for (const name of ["--swipe-x", "--swipe-y", "--swipe-angle"]) personCardElement.style.removeProperty(name);
}

async function fling(direction: number): Promise<void> {
  if (reducedMotionQuery.matches || typeof personCardElement.animate !== "function") return;
  const width = personCardElement.getBoundingClientRect().width;
  const d = (direction * (innerWidth + width)) / 2;
  const animation = personCardElement.animate(
    [
      { transform: getComputedStyle(personCardElement).transform, opacity: 1 },
      { transform: "translate3d(" + d + "px, 16px, 0) rotate(" + direction * 13 + "deg)", opacity: 0 },
    ],
    { duration: 220, easing: "cubic-bezier(.18,.65,.37,1)", fill: "forwards" },
  );
  try {
    await animation.finished;
  } catch {
    // A cancelled fling counts as finished.
  } finally {
    animation.cancel();
  }
}

/** Shows the pack's next card, or goes home after its last; −1 flies the card to the left. */
export async function nextCard(direction = -1): Promise<void> {
  if (!canAdvance()) return;
  if (remainingCards.length === 0 && shownCardSource !== "home") {
    playSound("tick");
    stackNeeds.needs.backToHome();
    return;
  }
  cardStageElement.classList.add("advancing");
  playSound(remainingCards.length > 0 ? "flip" : "tick");
  try {
    await fling(direction);
  } catch (error) {
    console.warn("Card fling interrupted", error);
  } finally {
    resetSwipe();
    cardStageElement.classList.remove("advancing");
    if (currentScreen === "result") {
      const next = takeNextCard();
      if (next) stackNeeds.needs.showNextCard(next);
      else stackNeeds.needs.backToHome();
    }
  }
}

interface Swipe {
  pointer: number;
  x: number;
  y: number;
  horizontal: boolean;
}

let swipe: Swipe | null = null;
let swallowUntil = 0;

function onPointerDown(event: PointerEvent): void {
  if (!event.isPrimary || event.button !== 0 || !canAdvance()) return;
  swallowUntil = 0;
  resetSwipe();
  swipe = { pointer: event.pointerId, x: event.clientX, y: event.clientY, horizontal: false };
}

function onPointerMove(event: PointerEvent): void {
  if (!swipe || event.pointerId !== swipe.pointer) return;
  const dx = event.clientX - swipe.x;
  const dy = event.clientY - swipe.y;
  if (!swipe.horizontal) {
    if (Math.max(Math.abs(dx), Math.abs(dy)) < 9) return;
    if (Math.abs(dx) <= 1.25 * Math.abs(dy)) {
      swipe = null;
      return;
    }
    swipe.horizontal = true;
    if (event.pointerType === "mouse") {
      try {
        byId("resultView").setPointerCapture(event.pointerId);
      } catch {
        // The pointer may already be gone.
      }
    }
  }
  if (reducedMotionQuery.matches) return;
  personCardElement.classList.add("swiping");
  personCardElement.style.setProperty("--swipe-x", dx + "px");
  personCardElement.style.setProperty("--swipe-y", 0.25 * dy + "px");
  personCardElement.style.setProperty("--swipe-angle", Math.min(12, Math.max(-12, 0.075 * dx)) + "deg");
}

function onPointerEnd(event: PointerEvent): void {
  if (!swipe || event.pointerId !== swipe.pointer) return;
  const { horizontal } = swipe;
  const dx = event.clientX - swipe.x;
  const dy = event.clientY - swipe.y;
  swipe = null;
  const fling = event.type === "pointerup" && Math.abs(dx) > 1.5 * Math.abs(dy);
  if (horizontal || (fling && Math.abs(dx) > 50)) swallowUntil = performance.now() + 400;
  if (fling && Math.abs(dx) > 50 && canAdvance()) void nextCard(Math.sign(dx));
  else resetSwipe(horizontal);
}

/**
 * Escape on the result screen leaves it as its back button does: a binder card for the binder, a gift for home.
 * A pack's card goes home only once the pack is shown through (its last card, lit): cards still in the stack or in
 * their reveal are never skipped by it. Escape with a sheet open is the sheet's, and the level-up dialog's its own;
 * this listener runs in the capture phase, ahead of theirs, so it sees them still open.
 */
function onResultEscape(event: KeyboardEvent): void {
  if (event.key !== "Escape" || event.isComposing || currentScreen !== "result") return;
  if (dialogElement.open || levelDialogShown() || openingBusy || chestsCollecting || batchActive) return;
  const packCard = shownCardSource === "home" || shownCardSource === "batch";
  if (packCard && (remainingCards.length > 0 || !canAdvance())) return;
  leaveResultScreen();
}

/** What the card stack asks of the result view above it: the next card of the pack, and the way home after the last. */
export interface StackNeeds {
  showNextCard(card: CardView): void;
  backToHome(): void;
}

const stackNeeds = connection<StackNeeds>("StackNeeds", "connectCardStack");

export function connectCardStack(needs: StackNeeds): void {
  stackNeeds.connect(needs);
}

/** The next-card button and the swipe on the result view. */
export function installCardStack(needs: StackNeeds): void {
  connectCardStack(needs);
  cardBackArtStarted = false;
  cardBackPainting = null;
  cardBackChain++;
  swipe = null;
  swallowUntil = 0;
  const view = byId("resultView");
  byId("againButton").addEventListener("click", () => void nextCard(-1));
  view.addEventListener("pointerdown", onPointerDown, { passive: true });
  window.addEventListener("pointermove", onPointerMove, { passive: true });
  window.addEventListener("pointerup", onPointerEnd, { passive: true });
  window.addEventListener("pointercancel", onPointerEnd, { passive: true });
  view.addEventListener("lostpointercapture", (event) => onPointerEnd(event), { passive: true });
  // A drag over the card can leave its text selected, and a swipe that starts on the selection would drag the
  // text: the browser takes the pointer for the drag and the swipe never ends. The card's text stays selectable.
  view.addEventListener("dragstart", (event) => event.preventDefault());
  document.addEventListener("keydown", onResultEscape, { capture: true });
  view.addEventListener(
    "click",
    (event) => {
      if (event.detail === 0 || performance.now() >= swallowUntil) return;
      event.preventDefault();
      event.stopImmediatePropagation();
    },
    { capture: true },
  );
}
