// Experience flights: every award becomes a floating tag ("UR卡 exp+16") and
// a swarm of sparks that flies from the dock to the next empty cell of the
// level bar, lighting cell after cell as it lands. Card experience rises
// from the binder entry in a staged flight (burst, gather round the tag,
// hold, depart one by one); trophy experience flies straight from the trophy
// entry. Flights run only on the home screen; elsewhere, and under reduced
// motion, the experience is shown at once. The stored level never waits for
// any of this: it changed when the experience was earned.

import { playSound } from "../../audio/recipes";
import {
  burstParticles,
  drawSpark,
  easeInOutCubic,
  frameCallbacks,
  startEffectsLoop,
} from "../../effects/views/effects";
import { mixHex } from "../../lib/views/canvas";
import { isTouchDevice } from "../../lib/views/device";
import { homeInputs } from "../../packart/views/packEnvironment";
import { batchActive, currentScreen, openingBusy, shownCardSource } from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { gameState } from "../../state/gameState";
import { cellsPerLevel } from "../../state/levels";
import {
  cardExpQueue,
  cardFlightsInAir,
  displayLevel,
  type ExpTag,
  recomputeDisplayLevel,
  tierCells,
  trophyAwards,
  trophyExpQueue,
  trophyFlights,
} from "../experience";
import { progressionNeeds } from "../needs";
import {
  celebrateLevelUp,
  cellCentre,
  fillNextCell,
  levelCells,
  renderLevelBar,
  resetCell,
  rollShownLevel,
} from "./levelBar";
import { levelDialogShown, levelUpDialog, levelUpFrom, setLevelUpFrom } from "./levelDialog";

/** The stages of a card flight, in seconds. */
export const expFlightTimings = Object.freeze({
  burst: 0.42,
  gather: 0.34,
  hold: 0.26,
  depart: 0.42,
  fly: 0.5,
  gap: 0.5,
});
const drainAt = expFlightTimings.burst + expFlightTimings.gather + expFlightTimings.hold;
/** How long after the last tag is done a run finishes, and the wait before a mid-flight level-up, in ms. */
const finishDelayMs = 1050;
const levelUpDelayMs = 250;
const tagOutMs = 460;
const trophyTagMs = 1440;
const trophyRetryMs = 80;

const baseColours: readonly (readonly string[])[] = [
  ["#9aa6ba"],
  ["#2f7bff"],
  ["#8b4dff"],
  ["#ff9412"],
  ["#ff3d7f", "#ff9f0a", "#f5c400", "#18c98f", "#2f9bff", "#a855f7"],
];

/** Six shades of each base colour of a tier: half and a quarter to white, itself twice, 18 % and 34 % to black. */
export const expParticleColours: readonly (readonly string[])[] = Object.freeze(
  baseColours.map((bases) =>
    Object.freeze(
      bases.flatMap((c) => [
        mixHex(c, "#ffffff", 0.5),
        mixHex(c, "#ffffff", 0.25),
        c,
        c,
        mixHex(c, "#000000", 0.18),
        mixHex(c, "#000000", 0.34),
      ]),
    ),
  ),
);

interface Point {
  x: number;
  y: number;
}

interface Spark {
  sx: number;
  sy: number;
  vx: number;
  vy: number;
  reach: number;
  spin: number;
  phase: number;
  orbit: number;
  size: number;
  color: string;
  star: boolean;
  leave: number;
  bend: number;
  trail: Point[];
  done: boolean;
  fx?: number;
  fy?: number;
}

/** An award in flight: the award's own fields and the flight's. */
export interface FlyingTag extends ExpTag {
  start: number;
  parts: Spark[] | null;
  count: number;
  arrived: number;
  done: boolean;
  el: HTMLElement | null;
  stack: HTMLElement[] | null;
  gx: number;
  gy: number;
  gw: number;
}

/** A window box measured when a tag or a flight starts. */
export interface Anchor {
  x: number;
  y: number;
  width: number;
  height: number;
  top: number;
}

let cardFlightsRunning = false;
let cardFlightRun = 0;
let runClock = 0;
let lastFrameAt = 0;
let levelUpTimer: number | null = null;
let trophyFlightsRunning = false;
let trophyFlightRetry = 0;
/** Floating tag elements on screen, newest first. */
const expTagStack: HTMLElement[] = [];
const trophyTags: { tag: FlyingTag; timer: number }[] = [];

const random = Math.random;
const between = (a: number, b: number) => a + (b - a) * random();

function now(): number {
  return performance.now();
}

// --- Floating tags ---

/** The box of the entry an award flies from: the binder entry for cards, the trophy entry otherwise. */
export function expAnchor(from: string): Anchor {
  const element = document.getElementById(from === "pack" ? "binderButton" : "trophyButton");
  const box = element?.getBoundingClientRect();
  if (!box) return { x: innerWidth / 2, y: innerHeight, width: 0, height: 0, top: innerHeight };
  return {
    x: box.left + box.width / 2,
    y: box.top + box.height / 2,
    width: box.width,
    height: box.height,
    top: box.top,
  };
}

function restackTags(): void {
  expTagStack.forEach((element, i) => {
    element.style.setProperty("--slot", String(i));
  });
}

/** Shows an award's floating tag above its entry, lifting the tags already there by one slot. */
export function showExpTag(tag: FlyingTag, anchor: Anchor): HTMLElement {
  const element = document.createElement("div");
  element.className = "exp-tag t" + tag.tier;
  const cut = tag.label.lastIndexOf(" ");
  const name = document.createElement("span");
  name.textContent = cut < 0 ? tag.label : tag.label.slice(0, cut);
  const amount = document.createElement("b");
  amount.textContent = cut < 0 ? "" : tag.label.slice(cut + 1);
  element.append(document.createElement("i"), name, amount);
  document.body.append(element);
  const half = element.offsetWidth / 2 + 8;
  element.style.left = Math.max(half, Math.min(innerWidth - half, anchor.x)) + "px";
  element.style.top = anchor.top - 8 + "px";
  expTagStack.unshift(element);
  restackTags();
  void element.offsetWidth; // lay out the start before "in" so that it moves in
  element.classList.add("in");
  tag.el = element;
  tag.stack = expTagStack;
  return element;
}

/** Takes a tag off the screen, at once or with its leaving animation; the others keep their slots. */
export function removeExpTag(tag: FlyingTag, atOnce: boolean): void {
  const element = tag.el;
  if (!element) return;
  tag.el = null;
  const at = expTagStack.indexOf(element);
  if (at >= 0) expTagStack.splice(at, 1);
  if (atOnce) {
    element.remove();
    return;
  }
  element.classList.add("out");
  window.setTimeout(() => element.remove(), tagOutMs);
}

function showTrophyTag(award: ExpTag, anchor: Anchor): void {
  const tag = flyingCopy(award, 0);
  const element = showExpTag(tag, anchor);
  element.classList.add("trophy-exp-tag");
  const entry = {
    tag,
    timer: window.setTimeout(() => {
      const at = trophyTags.indexOf(entry);
      if (at >= 0) trophyTags.splice(at, 1);
      removeExpTag(tag, false);
    }, trophyTagMs),
  };
  trophyTags.push(entry);
}

/** Removes the trophy tags at once (the home screen is left or the page is hidden). */
export function clearTrophyTags(): void {
  for (const entry of trophyTags) {
    window.clearTimeout(entry.timer);
    removeExpTag(entry.tag, true);
  }
  trophyTags.length = 0;
  for (const element of document.querySelectorAll(".trophy-exp-tag")) element.remove();
}

// --- Card runs ---

function flyingCopy(tag: ExpTag, start: number): FlyingTag {
  return {
    ...tag,
    start,
    parts: null,
    count: 0,
    arrived: 0,
    done: false,
    filled: tag.credited ? tierCells(tag.tier) : 0,
    el: null,
    stack: null,
    gx: 0,
    gy: 0,
    gw: 50,
  };
}

/** Moves every queued card tag into the run, spaced by the gap (closer when three or more wait). */
function pullQueued(): void {
  if (cardExpQueue.length === 0) return;
  const gap = cardExpQueue.length >= 3 ? 0.35 * expFlightTimings.gap : expFlightTimings.gap;
  while (cardExpQueue.length > 0) {
    const tag = cardExpQueue.shift()!;
    const previous = cardFlightsInAir.at(-1) as FlyingTag | undefined;
    const start = previous ? Math.max(runClock, previous.start + gap) : runClock;
    cardFlightsInAir.push(flyingCopy(tag, start));
  }
}

function sparkColour(tier: number): string {
  const colours = expParticleColours[tier] ?? expParticleColours[0]!;
  return colours[Math.floor(random() * colours.length)]!;
}

function sparkSize(tier: number): number {
  return between(1.8, 4.2) * (tier >= 3 ? 1.2 : 1);
}

function makeCardSparks(tag: FlyingTag, anchor: Anchor): Spark[] {
  const cells = tierCells(tag.tier);
  const n = Math.min(54, 18 + 2 * cells);
  const sparks: Spark[] = [];
  for (let i = 0; i < n; i++) {
    const angle = -Math.PI / 2 + (random() - 0.5) * 2.4;
    sparks.push({
      sx: anchor.x + (random() - 0.5) * 0.4 * anchor.width,
      sy: anchor.y,
      vx: Math.cos(angle),
      vy: Math.sin(angle),
      reach: between(40, 100),
      spin: (random() < 0.5 ? -1 : 1) * between(1.2, 2.6),
      phase: between(0, 2 * Math.PI),
      orbit: between(0.75, 1.3),
      size: sparkSize(tag.tier),
      color: sparkColour(tag.tier),
      star: i % 3 === 0,
      leave: drainAt + (expFlightTimings.depart * i) / n + random() * 0.05,
      bend: (random() - 0.5) * 120,
      trail: [],
      done: false,
    });
  }
  return sparks;
}

function smoothstep(x: number): number {
  return x * x * (3 - 2 * x);
}

/** A point on the departure curve from (fx, fy) to the target, bending sideways and up. */
function curvePoint(fx: number, fy: number, target: Point, bend: number, e: number): Point {
  const cx = (fx + target.x) / 2 + bend;
  const cy = Math.min(fy, target.y) - 60 - Math.abs(bend) * 0.3;
  const u = 1 - e;
  return {
    x: u * u * fx + 2 * u * e * cx + e * e * target.x,
    y: u * u * fy + 2 * u * e * cy + e * e * target.y,
  };
}

function drawTrail(spark: Spark, point: Point, size: number, alpha: number, headAlpha: number, keep: number): void {
  spark.trail.push(point);
  if (spark.trail.length > keep) spark.trail.shift();
  const n = spark.trail.length;
  for (let k = 0; k < n - 1; k++) {
    const p = spark.trail[k]!;
    const j = (k + 1) / n;
    drawSpark(p.x, p.y, size * j * 0.7, spark.color, alpha * j * 0.35, false);
  }
  drawSpark(point.x, point.y, size, spark.color, headAlpha, spark.star);
}

/** Moves and draws one card spark at age g; true when it has just landed. */
function stepCardSpark(spark: Spark, tag: FlyingTag, g: number, target: Point): boolean {
  const t = expFlightTimings;
  const z = Math.min(1, g / t.burst);
  const push = spark.reach * (1 - (1 - z) ** 3);
  const bx = spark.sx + spark.vx * push;
  const by = spark.sy + spark.vy * push;
  const turn = spark.phase + g * spark.spin * 2.2;
  const ox = tag.gx + Math.cos(turn) * tag.gw * spark.orbit;
  const oy = tag.gy + Math.sin(turn) * 14 * spark.orbit;
  let x = bx;
  let y = by;
  if (g > t.burst) {
    const s = smoothstep(Math.min(1, (g - t.burst) / t.gather));
    x = bx + (ox - bx) * s;
    y = by + (oy - by) * s;
  }
  let size = spark.size;
  let landed = false;
  if (g >= spark.leave) {
    if (spark.fx === undefined || spark.fy === undefined) {
      spark.fx = x;
      spark.fy = y;
    }
    const u = Math.min(1, (g - spark.leave) / t.fly);
    const e = easeInOutCubic(u);
    const p = curvePoint(spark.fx, spark.fy, target, spark.bend, e);
    x = p.x;
    y = p.y;
    size *= 1 - 0.5 * e;
    if (u >= 1) landed = true;
  }
  if (landed) {
    spark.done = true;
    return true;
  }
  const a = Math.min(1, g * 8);
  drawTrail(spark, { x, y }, size, a, a * (0.85 + 0.15 * Math.sin(runClock * 10 + spark.phase)), 5);
  return false;
}

/** The cell the sparks aim at: the next empty one, the first when the bar is full. */
function targetCellIndex(): number {
  return displayLevel.charge >= cellsPerLevel ? 0 : Math.min(cellsPerLevel - 1, displayLevel.charge);
}

/** Lights the cells an award's landed sparks have earned; `loud` with the rising note and a small burst. */
function lightDueCells(tag: FlyingTag, loud: boolean): void {
  const cells = tierCells(tag.tier);
  const due = Math.min(cells, Math.floor((tag.arrived / Math.max(1, tag.count)) * cells + 0.000001));
  while ((tag.filled ?? 0) < due) {
    tag.filled = (tag.filled ?? 0) + 1;
    fillNextCell(tag.tier);
    const index = Math.max(0, displayLevel.charge - 1);
    playSound("cell", index);
    if (loud) {
      const at = cellCentre(index);
      burstParticles(at.x, at.y, 6, {
        colors: expParticleColours[tag.tier] ?? expParticleColours[0]!,
        spread: 2 * Math.PI,
        speed: [40, 140],
        life: [0.25, 0.5],
        size: [1, 2.4],
        gravity: 40,
        drag: 3,
      });
    }
  }
}

function stepCardTag(tag: FlyingTag, target: Point): void {
  const g = Math.max(0, runClock - tag.start);
  if (!tag.parts) {
    const anchor = expAnchor(tag.from);
    tag.parts = makeCardSparks(tag, anchor);
    tag.count = tag.parts.length;
    showExpTag(tag, anchor);
  }
  if (tag.el) {
    const box = tag.el.getBoundingClientRect();
    tag.gx = box.left + box.width / 2;
    tag.gy = box.top + box.height / 2;
    tag.gw = 0.56 * box.width;
    if (g >= drainAt) tag.el.classList.add("drain");
  }
  let away = true;
  for (const spark of tag.parts) {
    if (spark.done) continue;
    if (stepCardSpark(spark, tag, g, target)) tag.arrived += 1;
    else if (g < spark.leave) away = false;
  }
  lightDueCells(tag, true);
  if (away) removeExpTag(tag, false);
  if (tag.arrived >= tag.count) {
    const cells = tierCells(tag.tier);
    while ((tag.filled ?? 0) < cells) {
      tag.filled = (tag.filled ?? 0) + 1;
      fillNextCell(tag.tier);
    }
    tag.done = true;
    removeExpTag(tag, false);
  }
}

function cancelLevelUpTimer(): void {
  if (levelUpTimer !== null) window.clearTimeout(levelUpTimer);
  levelUpTimer = null;
}

/** A bar filled in mid-flight rolls over a moment later, with the effects and the dialog. */
function scheduleMidFlightLevelUp(): void {
  if (displayLevel.charge < cellsPerLevel || gameState.level.lv <= displayLevel.lv || levelUpTimer !== null) return;
  levelUpTimer = window.setTimeout(() => {
    levelUpTimer = null;
    if (currentScreen !== "home" || displayLevel.charge < cellsPerLevel) return;
    rollShownLevel();
    renderLevelBar();
    celebrateLevelUp();
    if (levelUpFrom === null) setLevelUpFrom(displayLevel.lv - 1);
    announceRise();
  }, levelUpDelayMs);
}

/**
 * Opens (or refills) the level-up dialog; once it shows, a later rise compares from the level shown now. A dialog
 * that has to wait (a tap opened the pack, a drag holds the seal) keeps its rise's first level, and opens when the
 * home screen is idle again.
 */
function announceRise(): void {
  levelUpDialog();
  if (levelDialogShown()) setLevelUpFrom(displayLevel.lv);
}

function removeRunTags(): void {
  for (const tag of cardFlightsInAir as FlyingTag[]) removeExpTag(tag, true);
}

function cardRunStep(run: number): () => boolean {
  return () => {
    if (run !== cardFlightRun) return false;
    const at = now();
    runClock += Math.min(0.1, Math.max(0, (at - lastFrameAt) / 1000));
    lastFrameAt = at;
    pullQueued();
    if (currentScreen !== "home") {
      removeRunTags();
      cardFlightsInAir.length = 0;
      cardExpQueue.length = 0;
      cardFlightsRunning = false;
      recomputeDisplayLevel();
      renderLevelBar();
      progressionNeeds.needs.shownLevelMoved();
      return false;
    }
    const target = cellCentre(targetCellIndex());
    for (const tag of cardFlightsInAir as FlyingTag[]) {
      if (tag.done || runClock < tag.start) continue;
      stepCardTag(tag, target);
    }
    scheduleMidFlightLevelUp();
    const tags = cardFlightsInAir as FlyingTag[];
    if (tags.length > 0 && tags.every((tag) => tag.done) && cardExpQueue.length === 0) {
      window.setTimeout(() => finishCardRun(run), finishDelayMs);
      return false;
    }
    return true;
  };
}

function finishCardRun(run: number): void {
  if (run !== cardFlightRun) return;
  removeRunTags();
  cardFlightsInAir.length = 0;
  cardFlightsRunning = false;
  recomputeDisplayLevel();
  renderLevelBar();
  progressionNeeds.needs.shownLevelMoved();
  if (cardExpQueue.length > 0) runExpFlights();
  else levelUpDialog();
}

/**
 * Shows the queued card experience: 350 ms after every return home, and
 * again when tags were queued during a run. Starts the trophy flights first.
 */
export function runExpFlights(): void {
  if (batchActive || (currentScreen === "result" && shownCardSource === "batch")) return;
  runTrophyExpFlights();
  if (cardFlightsRunning || openingBusy) return;
  if (cardExpQueue.length === 0) {
    // A level-up still waiting for its dialog (flights cut short by leaving home).
    if (levelUpFrom !== null && !levelDialogShown()) levelUpDialog();
    return;
  }
  if (levelUpFrom === null) setLevelUpFrom(displayLevel.lv);
  if (reducedMotionQuery.matches || currentScreen !== "home") {
    cardExpQueue.length = 0;
    recomputeDisplayLevel();
    renderLevelBar();
    progressionNeeds.needs.shownLevelMoved();
    levelUpDialog();
    return;
  }
  cardFlightsRunning = true;
  cardFlightRun += 1;
  const run = cardFlightRun;
  cardFlightsInAir.length = 0;
  runClock = 0;
  lastFrameAt = now();
  pullQueued();
  frameCallbacks.push(cardRunStep(run));
  startEffectsLoop();
}

// --- Trophy flights ---

interface TrophySpark {
  sx: number;
  sy: number;
  leave: number;
  bend: number;
  size: number;
  color: string;
  star: boolean;
  trail: Point[];
  done: boolean;
}

type FlyingAward = ExpTag & { start: number; sparks: TrophySpark[]; count: number; arrived: number };

function trophyStep(): boolean {
  if (currentScreen !== "home") {
    trophyFlights.length = 0;
    trophyFlightsRunning = false;
    recomputeDisplayLevel();
    renderLevelBar();
    return false;
  }
  const target = cellCentre(targetCellIndex());
  const at = now();
  for (const award of [...trophyFlights] as FlyingAward[]) {
    const t = (at - award.start) / 1000;
    for (const spark of award.sparks) {
      if (spark.done || t < spark.leave) continue;
      const p = Math.min(1, (t - spark.leave) / 0.25);
      if (p >= 1) {
        spark.done = true;
        award.arrived += 1;
        continue;
      }
      const e = easeInOutCubic(p);
      const point = curvePoint(spark.sx, spark.sy, target, spark.bend, e);
      const head = Math.min(1, p * 8);
      drawTrail(spark as unknown as Spark, point, spark.size * (1 - 0.5 * e), 1, head, 4);
    }
    const cells = tierCells(award.tier);
    const due = Math.min(cells, Math.floor((award.arrived / Math.max(1, award.count)) * cells + 0.000001));
    while ((award.filled ?? 0) < due) {
      award.filled = (award.filled ?? 0) + 1;
      fillNextCell(award.tier);
      playSound("cell", Math.max(0, displayLevel.charge - 1));
    }
    if (award.arrived >= award.count) {
      const i = trophyFlights.indexOf(award);
      if (i >= 0) trophyFlights.splice(i, 1);
    }
  }
  if (trophyFlights.length > 0) return true;
  trophyFlightsRunning = false;
  const before = displayLevel.lv;
  recomputeDisplayLevel();
  renderLevelBar();
  if (displayLevel.lv > before) {
    if (levelUpFrom === null) setLevelUpFrom(before);
    celebrateLevelUp();
    levelUpDialog();
  }
  return false;
}

/**
 * A trophy award raised the stored level: every pending award counts as
 * shown at once, the bar jumps to the stored level and the rise is
 * celebrated and announced. The awards still fly but light no cells.
 */
export function creditTrophyLevelRise(): void {
  if (!trophyAwards.levelRise || currentScreen !== "home" || openingBusy || homeInputs.tearDragging()) return;
  trophyAwards.levelRise = false;
  const before = displayLevel.lv;
  for (const award of [...cardExpQueue, ...cardFlightsInAir, ...trophyExpQueue, ...trophyFlights]) {
    award.credited = true;
    award.filled = tierCells(award.tier);
  }
  cancelLevelUpTimer();
  for (const cell of levelCells()) resetCell(cell);
  recomputeDisplayLevel();
  renderLevelBar();
  if (displayLevel.lv > before) {
    setLevelUpFrom(levelUpFrom === null ? before : Math.min(levelUpFrom, before));
    celebrateLevelUp();
    announceRise();
  } else if (levelUpFrom !== null) {
    levelUpDialog();
  }
}

/** Shows the queued trophy experience on an idle home screen; waits out a tear gesture. */
export function runTrophyExpFlights(): void {
  if (currentScreen !== "home" || openingBusy || batchActive) return;
  if (trophyExpQueue.length === 0 && !trophyAwards.levelRise) return;
  if (homeInputs.tearDragging()) {
    if (trophyFlightRetry === 0) {
      trophyFlightRetry = window.setTimeout(() => {
        trophyFlightRetry = 0;
        runTrophyExpFlights();
      }, trophyRetryMs);
    }
    return;
  }
  if (trophyFlightRetry !== 0) window.clearTimeout(trophyFlightRetry);
  trophyFlightRetry = 0;
  creditTrophyLevelRise();
  if (trophyExpQueue.length === 0) return;
  const awards = trophyExpQueue.splice(0);
  if (reducedMotionQuery.matches) {
    const before = displayLevel.lv;
    recomputeDisplayLevel();
    renderLevelBar();
    if (displayLevel.lv > before) {
      if (levelUpFrom === null) setLevelUpFrom(before);
      celebrateLevelUp();
      levelUpDialog();
    }
    return;
  }
  const anchor = expAnchor("dock");
  const start = now();
  for (const award of awards) {
    const cells = tierCells(award.tier);
    const n = Math.min(isTouchDevice ? 28 : 54, 18 + 2 * cells);
    const sparks: TrophySpark[] = [];
    for (let i = 0; i < n; i++) {
      sparks.push({
        sx: anchor.x + (random() - 0.5) * 0.35 * anchor.width,
        sy: anchor.y + (random() - 0.5) * 8,
        leave: (0.5 * expFlightTimings.depart * i) / n,
        bend: (random() - 0.5) * 110,
        size: sparkSize(award.tier),
        color: sparkColour(award.tier),
        star: i % 3 === 0,
        trail: [],
        done: false,
      });
    }
    const flying = award as FlyingAward;
    flying.start = start;
    flying.sparks = sparks;
    flying.count = n;
    flying.arrived = 0;
    flying.filled = award.credited ? cells : 0;
    showTrophyTag(award, anchor);
    trophyFlights.push(flying);
  }
  if (!trophyFlightsRunning) {
    trophyFlightsRunning = true;
    frameCallbacks.push(trophyStep);
    startEffectsLoop();
  }
}

// --- Recovery and the return home ---

/**
 * After a failed frame: every flight and tag stops and the bar, the
 * trophies and the dialog are drawn from the stored level. Never throws.
 */
export function resetLevelVisuals(): void {
  try {
    clearTrophyTags();
    if (cardFlightsRunning || trophyFlightsRunning) {
      trophyFlights.length = 0;
      trophyFlightsRunning = false;
      const at = frameCallbacks.indexOf(trophyStep);
      if (at >= 0) frameCallbacks.splice(at, 1);
      cardFlightRun += 1;
      cardFlightsRunning = false;
      cardExpQueue.length = 0;
      cardFlightsInAir.length = 0;
      cancelLevelUpTimer();
      for (const element of expTagStack) element.remove();
      expTagStack.length = 0;
      for (const element of document.querySelectorAll(".exp-tag")) element.remove();
    }
  } catch (error) {
    console.warn("Level visual recovery interrupted", error);
  }
  for (const redraw of [
    recomputeDisplayLevel,
    renderLevelBar,
    () => progressionNeeds.needs.shownLevelMoved(),
    levelUpDialog,
  ]) {
    try {
      redraw();
    } catch (error) {
      console.warn("Level visual recovery interrupted", error);
    }
  }
}

/** The return home after a batch: the shown level catches up at once, and a rise is celebrated. */
export function catchUpShownLevel(): void {
  const before = displayLevel.lv;
  recomputeDisplayLevel();
  renderLevelBar();
  if (displayLevel.lv > before) {
    if (levelUpFrom === null) setLevelUpFrom(before);
    celebrateLevelUp();
  }
}

/** Back to the first-use state (the start-up; a reload starts from here). */
export function resetFlightState(): void {
  cardFlightsRunning = false;
  cardFlightRun += 1;
  runClock = 0;
  cancelLevelUpTimer();
  trophyFlightsRunning = false;
  if (trophyFlightRetry !== 0) window.clearTimeout(trophyFlightRetry);
  trophyFlightRetry = 0;
  expTagStack.length = 0;
  trophyTags.length = 0;
}
