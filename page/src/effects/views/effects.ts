// The effects layer: short-lived sparks, expanding rings, rising motes and
// colour waves on one canvas over the whole window, and the full-window
// colour flash. One animation-frame loop draws everything and runs only
// while something is alive; other parts hook per-frame callbacks into it and
// draw on the same canvas. The canvas is hidden whenever the loop is idle,
// so an idle page spends no frames here.

import { rgbaOf } from "../../lib/views/canvas";
import { isTouchDevice } from "../../lib/views/device";
import { pixelRatioBudget, ribbonColours } from "../../packart/views/tierColours";
import { rarityTiers } from "../../state/rarity";

/** The canvas operations the layer uses (a 2D canvas context provides them all). */
export type FxContext = Pick<
  CanvasRenderingContext2D,
  | "setTransform"
  | "scale"
  | "clearRect"
  | "beginPath"
  | "closePath"
  | "moveTo"
  | "lineTo"
  | "quadraticCurveTo"
  | "arc"
  | "fill"
  | "stroke"
  | "createLinearGradient"
  | "globalAlpha"
  | "globalCompositeOperation"
  | "fillStyle"
  | "strokeStyle"
  | "lineWidth"
>;

export interface FxCanvas {
  width: number;
  height: number;
  hidden: boolean;
  getContext(kind: "2d"): FxContext | null;
}

export interface FlashElement {
  readonly offsetWidth: number;
  readonly classList: { add(name: string): void; remove(name: string): void };
  setAttribute(name: "class", value: string): void;
}

/** What the layer reads of the page; the page start-up passes it to `initEffects`. */
export interface EffectsEnvironment {
  canvas: FxCanvas | null;
  flash: FlashElement | null;
  /** Touch devices get smaller pools, 40 % fewer burst particles and at most one frame per 30 ms. */
  touch: boolean;
  reducedMotion(): boolean;
  pageHidden(): boolean;
  /** High-resolution time in milliseconds, on the clock of the frame timestamps. */
  now(): number;
  requestFrame(callback: (time: number) => void): number;
  cancelFrame(id: number): void;
  viewport(): { width: number; height: number };
  pixelRatio(): number;
  random(): number;
  /** The progression's recovery after a frame callback failed. */
  resetLevelVisuals(): void;
  /** Empties the pack's ribbon pieces and marks its ribbon canvas clean (the pack art's state). */
  resetRibbonState(): void;
  ribbonCanvas(): FxCanvas | null;
}

export interface Particle {
  x: number;
  y: number;
  vx: number;
  vy: number;
  /** Seconds; negative while the particle waits for its delay. */
  age: number;
  life: number;
  size: number;
  gravity: number;
  drag: number;
  color: string;
  spin: number;
  star: boolean;
  owner: unknown;
}

export interface Ring {
  x: number;
  y: number;
  color: string;
  radius: number;
  span: number;
  age: number;
  owner: unknown;
}

export interface Mote {
  x: number;
  y: number;
  r: number;
  vy: number;
  amp: number;
  freq: number;
  phase: number;
  age: number;
  life: number;
  color: string;
}

export interface Wave {
  colors: readonly string[];
  duration: number;
  thick: number;
  amp: number;
  alpha: number;
  age: number;
  phase: number;
}

/** Called once a frame with the clamped step in seconds; returning exactly false removes it. */
export type FrameCallback = (step: number) => unknown;

/** Ring, mote and reveal colours by tier 0..4. */
export const tierPalettes: readonly (readonly string[])[] = Object.freeze([
  Object.freeze(["#a9b6cc", "#c9d3e3", "#8e9bb3"]),
  Object.freeze(["#2f7bff", "#6fb0ff", "#1d5fe0"]),
  Object.freeze(["#8b4dff", "#b98cff", "#ff6fd0", "#6a35e0"]),
  Object.freeze(["#ff9f0a", "#ffc93c", "#ff7a1a", "#ffd978"]),
  Object.freeze(["#ff3d7f", "#ff9f0a", "#ffd60a", "#22d39a", "#2f9bff", "#a855f7"]),
]);

/** Sparkle and burst colours: the pack ribbons' own lists. */
export const sparkPalettes = ribbonColours;

const caps = {
  particles: [600, 240],
  rings: [32, 12],
  motes: [130, 55],
  waves: [4, 2],
} as const;

export const particles: Particle[] = [];
export const rings: Ring[] = [];
export const motes: Mote[] = [];
export const waves: Wave[] = [];
export const frameCallbacks: FrameCallback[] = [];

export let fxCanvas: FxCanvas | null = null;
export let fxContext: FxContext | null = null;
export let flashOverlay: FlashElement | null = null;
export let fxScale = 1;
export let effectsRunning = false;
export let effectsFrameId = 0;
let lastEffectsTime = 0;

/** Stamped on every particle and ring created while it is set. */
export let effectOwner: unknown = null;

/** Sets the owner for the spawns that follow and returns the previous one, for the caller to restore. */
export function setEffectOwner(owner: unknown): unknown {
  const previous = effectOwner;
  effectOwner = owner;
  return previous;
}

function noop(): void {}

/** The resets the layer asks of the level bar and the pack above it: missing until `initEffects` is given them. */
function notConnected(): never {
  throw new Error("EffectsEnvironment is not connected: initEffects() has not been called");
}

let env: EffectsEnvironment = {
  canvas: null,
  flash: null,
  touch: false,
  reducedMotion: () => true,
  pageHidden: () => true,
  now: () => 0,
  requestFrame: () => 0,
  cancelFrame: noop,
  viewport: () => ({ width: 1, height: 1 }),
  pixelRatio: () => 1,
  random: Math.random,
  resetLevelVisuals: notConnected,
  resetRibbonState: notConnected,
  ribbonCanvas: () => null,
};

/** The layer draws nothing rather than break the page when one of its elements is absent. */
function optionalElement<T>(id: string): T | null {
  return document.getElementById(id) as unknown as T | null;
}

/**
 * Connects the layer to the page: the canvas `fx`, the element `flash`, the
 * touch check, the pixel-ratio budget and the browser's clock and frames,
 * unless given. Called after the touch check; empties the pools.
 */
export function initEffects(
  given: Partial<EffectsEnvironment> & Pick<EffectsEnvironment, "resetLevelVisuals" | "resetRibbonState">,
): void {
  const motion = given.reducedMotion ? null : matchMedia("(prefers-reduced-motion: reduce)");
  env = {
    canvas: given.canvas === undefined ? optionalElement<FxCanvas>("fx") : given.canvas,
    flash: given.flash === undefined ? optionalElement<FlashElement>("flash") : given.flash,
    touch: given.touch ?? isTouchDevice,
    reducedMotion: given.reducedMotion ?? (() => motion!.matches),
    pageHidden: given.pageHidden ?? (() => document.visibilityState === "hidden"),
    now: given.now ?? (() => performance.now()),
    requestFrame: given.requestFrame ?? ((callback) => requestAnimationFrame(callback)),
    cancelFrame: given.cancelFrame ?? ((id) => cancelAnimationFrame(id)),
    viewport: given.viewport ?? (() => ({ width: innerWidth, height: innerHeight })),
    pixelRatio: given.pixelRatio ?? pixelRatioBudget,
    random: given.random ?? Math.random,
    resetLevelVisuals: given.resetLevelVisuals,
    resetRibbonState: given.resetRibbonState,
    ribbonCanvas: given.ribbonCanvas ?? (() => optionalElement<FxCanvas>("ribbons")),
  };
  fxCanvas = env.canvas;
  fxContext = fxCanvas?.getContext("2d") ?? null;
  fxBlank = false;
  flashOverlay = env.flash;
  fxScale = 1;
  particles.length = 0;
  rings.length = 0;
  motes.length = 0;
  waves.length = 0;
  frameCallbacks.length = 0;
  effectsRunning = false;
  effectsFrameId = 0;
  effectOwner = null;
}

function cap(pool: keyof typeof caps): number {
  return caps[pool][env.touch ? 1 : 0];
}

/** Drops the oldest entries beyond the cap. */
function trim<T>(pool: T[], limit: number): void {
  if (pool.length > limit) pool.splice(0, pool.length - limit);
}

function within(range: readonly [number, number]): number {
  return range[0] + (range[1] - range[0]) * env.random();
}

function pick<T>(list: readonly T[]): T {
  return list[Math.floor(env.random() * list.length)]!;
}

export function easeInOutCubic(t: number): number {
  return t < 0.5 ? 4 * t * t * t : 1 - (2 - 2 * t) ** 3 / 2;
}

// --- Spawning ---

export interface BurstOptions {
  colors: readonly string[];
  angle?: number;
  spread?: number;
  speed?: readonly [number, number];
  life?: readonly [number, number];
  size?: readonly [number, number];
  gravity?: number;
  drag?: number;
  delay?: number;
  jitter?: number;
}

/** A burst of particles from one point; none under reduced motion or while the page is hidden. */
export function burstParticles(x: number, y: number, count: number, options: BurstOptions): void {
  if (env.reducedMotion() || env.pageHidden()) return;
  const n = env.touch ? Math.ceil(0.6 * count) : count;
  const angle = options.angle ?? -Math.PI / 2;
  const spread = options.spread ?? Math.PI;
  const speed = options.speed ?? [80, 400];
  const life = options.life ?? [0.5, 1.2];
  const size = options.size ?? [1.5, 4];
  const gravity = options.gravity ?? 420;
  const drag = options.drag ?? 2;
  const delay = options.delay ?? 0;
  const jitter = options.jitter ?? 0;
  for (let i = 0; i < n; i++) {
    const direction = angle + (env.random() - 0.5) * spread;
    const s = within(speed);
    particles.push({
      x: x + (env.random() - 0.5) * jitter,
      y: y + (env.random() - 0.5) * 0.3 * jitter,
      vx: s * Math.cos(direction),
      vy: s * Math.sin(direction),
      age: -delay - 0.08 * env.random(),
      life: within(life),
      size: within(size),
      gravity,
      drag,
      color: pick(options.colors),
      spin: 2 * Math.PI * env.random(),
      star: env.random() < 0.22,
      owner: effectOwner,
    });
  }
  trim(particles, cap("particles"));
  startEffectsLoop();
}

/** One expanding ring; none under reduced motion. */
export function spawnRing(x: number, y: number, color: string, radius: number, span: number, delay = 0): void {
  if (env.reducedMotion()) return;
  rings.push({ x, y, color, radius, span, age: -delay, owner: effectOwner });
  trim(rings, cap("rings"));
  startEffectsLoop();
}

/** `count` rings from one point, each 7 % smaller and `step` seconds later than the one before. */
export function spawnRingSeries(
  x: number,
  y: number,
  colors: readonly string[],
  count: number,
  radius: number,
  span = 1.6,
  step = 0.28,
): void {
  for (let k = 0; k < count; k++) {
    spawnRing(x, y, colors[k % colors.length]!, radius * (1 - 0.07 * k), span, k * step);
  }
}

export interface MoteOptions {
  colors: readonly string[];
  spreadX?: number;
  spreadY?: number;
  size?: readonly [number, number];
  rise?: readonly [number, number];
  life?: readonly [number, number];
  /** Seconds over which the motes' starts are spread. */
  window?: number;
}

/** Motes rising and swaying around a point; none under reduced motion. */
export function spawnMotes(x: number, y: number, count: number, options: MoteOptions): void {
  if (env.reducedMotion()) return;
  const spreadX = options.spreadX ?? 60;
  const spreadY = options.spreadY ?? 16;
  const window = options.window ?? 0.8;
  for (let i = 0; i < count; i++) {
    motes.push({
      x: x + (env.random() - 0.5) * 2 * spreadX,
      y: y + (env.random() - 0.5) * 2 * spreadY,
      r: within(options.size ?? [3, 10]),
      vy: -within(options.rise ?? [30, 90]),
      amp: 3 + 9 * env.random(),
      freq: 0.8 + 1.4 * env.random(),
      phase: 2 * Math.PI * env.random(),
      age: -env.random() * window,
      life: within(options.life ?? [1.8, 3.2]),
      color: pick(options.colors),
    });
  }
  trim(motes, cap("motes"));
  startEffectsLoop();
}

export interface WaveOptions {
  duration?: number;
  thick?: number;
  amp?: number;
  alpha?: number;
  delay?: number;
}

/** One colour band sweeping up the screen; none under reduced motion. */
export function spawnWave(colors: readonly string[], options: WaveOptions = {}): void {
  if (env.reducedMotion()) return;
  waves.push({
    colors,
    duration: options.duration ?? 1.4,
    thick: options.thick ?? 0.5,
    amp: options.amp ?? 16,
    alpha: options.alpha ?? 0.8,
    age: -(options.delay ?? 0),
    phase: 2 * Math.PI * env.random(),
  });
  trim(waves, cap("waves"));
  startEffectsLoop();
}

/** Slow sparkles drifting upwards in the tier's spark colours. */
export function spawnSparkles(x: number, y: number, tier: number, count: number, jitter: number): void {
  burstParticles(x, y, count, {
    colors: sparkPalettes[tier]!,
    spread: 2 * Math.PI,
    speed: [20, 140],
    life: [1.4, 3],
    size: [1.4, 3.8],
    gravity: -34,
    drag: 1.4,
    jitter,
  });
}

/** Plays the full-window colour flash of a tier (not subject to reduced motion). */
export function flashTier(tier: number): void {
  const flash = flashOverlay;
  if (!flash) return;
  flash.setAttribute("class", "flash " + rarityTiers[tier]!.key);
  void flash.offsetWidth; // apply the class before "go" so that the animation restarts
  flash.classList.add("go");
}

/** The burst at the top of a pack that opens; `tier` is the best tier of the pack. SSR opens without a flash. */
export function showPackBurst(rect: { x: number; y: number; width: number; height: number }, tier: number): void {
  try {
    const cx = rect.x + 0.5 * rect.width;
    const cy = rect.y + 0.14 * rect.height;
    if (tier !== 3) flashTier(tier);
    const { width, height } = env.viewport();
    const radius = Math.max(width, height) * (0.3 + 0.08 * tier);
    spawnRingSeries(cx, cy, tierPalettes[tier]!, 2 + Math.min(tier, 2), radius, 1.4, 0.22);
    burstParticles(cx, cy, 30 + 22 * tier, {
      colors: sparkPalettes[tier]!,
      angle: -Math.PI / 2,
      spread: 2.2,
      speed: [90, 420 + 60 * tier],
      life: [0.8, 1.6 + 0.2 * tier],
      size: [1.2, 3.4],
      gravity: -40,
      drag: 2.2,
      jitter: 0.6 * rect.width,
    });
  } catch (error) {
    console.warn("Pack burst interrupted", error);
  }
}

// --- The canvas ---

/** Sizes the canvas to the window at the budgeted pixel ratio; a size is assigned only when it changes. */
export function resizeFxCanvas(): void {
  const canvas = fxCanvas;
  if (!canvas) return;
  fxScale = env.pixelRatio();
  const { width, height } = env.viewport();
  const w = Math.max(1, Math.round(width * fxScale));
  const h = Math.max(1, Math.round(height * fxScale));
  if (canvas.width !== w || canvas.height !== h) fxBlank = true;
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
}

/**
 * True while the canvas holds nothing and its context has its first state: a new canvas, and one cleared or
 * resized since it was last drawn on. Clearing it then is skipped: the first call on a canvas never drawn makes
 * its whole-window bitmap (tens of milliseconds), which a page being hidden or left would pay for nothing.
 */
let fxBlank = true;

export function clearFxCanvas(): void {
  const g = fxContext;
  if (!g || !fxCanvas || fxBlank) return;
  fxBlank = true;
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.globalAlpha = 1;
  g.globalCompositeOperation = "source-over";
  g.clearRect(0, 0, fxCanvas.width, fxCanvas.height);
}

/** One spark: a disc, or a four-point star whose tips lie 2.2 r from the centre. Nothing for non-finite input. */
export function drawSpark(x: number, y: number, r: number, color: string, alpha: number, star: boolean): void {
  const g = fxContext;
  if (!g) return;
  if (!Number.isFinite(x) || !Number.isFinite(y) || !Number.isFinite(r) || !Number.isFinite(alpha)) return;
  if (r <= 0 || alpha <= 0) return;
  fxBlank = false;
  g.globalAlpha = Math.min(1, alpha);
  g.fillStyle = color;
  g.beginPath();
  if (star) {
    const tip = 2.2 * r;
    g.moveTo(x, y - tip);
    g.quadraticCurveTo(x, y, x + tip, y);
    g.quadraticCurveTo(x, y, x, y + tip);
    g.quadraticCurveTo(x, y, x - tip, y);
    g.quadraticCurveTo(x, y, x, y - tip);
  } else {
    g.arc(x, y, r, 0, 2 * Math.PI);
  }
  g.fill();
}

// --- The loop ---

/** Starts the loop unless it runs: sizes and shows the canvas and asks for a frame. */
export function startEffectsLoop(): void {
  if (effectsRunning) return;
  effectsRunning = true;
  lastEffectsTime = env.now();
  resizeFxCanvas();
  if (fxCanvas) fxCanvas.hidden = false;
  effectsFrameId = env.requestFrame(effectsFrame);
}

/** Restarts a loop marked running whose frame was lost (the page is shown again). */
export function restartEffectsLoop(): void {
  if (effectsRunning && effectsFrameId === 0) {
    effectsRunning = false;
    startEffectsLoop();
  }
}

function drawWave(g: FxContext, wave: Wave, w: number, h: number, tau: number): void {
  const p = easeInOutCubic(wave.age / wave.duration);
  const band = wave.thick * h;
  const amp = wave.amp;
  const y0 = h + 2 * amp - p * (h + band + 4 * amp);
  const colors = wave.colors;
  const n = colors.length;
  const gradient = g.createLinearGradient(0, y0, 0, y0 + band);
  gradient.addColorStop(0, rgbaOf(colors[0]!, 0));
  for (let i = 0; i < n; i++) gradient.addColorStop(0.2 + (0.6 * i) / Math.max(1, n - 1), colors[i]!);
  gradient.addColorStop(1, rgbaOf(colors[n - 1]!, 0));
  g.globalAlpha = wave.alpha;
  g.fillStyle = gradient;
  g.beginPath();
  const phase = wave.phase;
  for (let x = 0; x <= w + 8; x += 8) {
    const y =
      y0 + amp * Math.sin(0.012 * x + 2.2 * tau + phase) + 0.45 * amp * Math.sin(0.031 * x - 3.1 * tau + 2 * phase);
    if (x === 0) g.moveTo(x, y);
    else g.lineTo(x, y);
  }
  for (let x = Math.ceil((w + 8) / 8) * 8; x >= 0; x -= 8) {
    const y =
      y0 + band + amp * Math.sin(0.014 * x - 2 * tau + phase + 1.3) + 0.4 * amp * Math.sin(0.027 * x + 2.6 * tau);
    g.lineTo(x, y);
  }
  g.closePath();
  g.fill();
}

function drawRing(g: FxContext, ring: Ring): void {
  const s = ring.age / ring.span;
  g.globalAlpha = 0.5 * (1 - s) ** 1.5;
  g.strokeStyle = ring.color;
  g.lineWidth = 1.2;
  g.beginPath();
  g.arc(ring.x, ring.y, ring.radius * (1 - (1 - s) ** 4), 0, 2 * Math.PI);
  g.stroke();
}

function drawMote(mote: Mote): void {
  const s = mote.age / mote.life;
  const x = mote.x + mote.amp * Math.sin(mote.age * mote.freq * Math.PI + mote.phase);
  const y = mote.y + mote.vy * mote.age;
  const fade = s > 0.86 ? (s - 0.86) / 0.14 : 0;
  const c = mote.r * Math.min(1, 3 * mote.age) * (1 + 0.45 * fade);
  const opacity = (s < 0.12 ? s / 0.12 : 1) * (1 - fade);
  if (c > 0.2) drawSpark(x, y, Math.min(c, 4.2), mote.color, 0.9 * opacity, mote.r > 7.5);
}

function moveAndDrawParticle(p: Particle, step: number): void {
  const damping = Math.exp(-p.drag * step);
  p.vx *= damping;
  p.vy = p.vy * damping + p.gravity * step;
  p.x += p.vx * step;
  p.y += p.vy * step;
  const l = p.age / p.life;
  const opacity = (l < 0.15 ? l / 0.15 : (1 - l) ** 1.3) * (0.8 + 0.2 * Math.sin(9 * p.age + p.spin));
  drawSpark(p.x, p.y, p.size * (1.15 - 0.45 * l), p.color, opacity, p.star);
}

/** Ages every entry by `elapsed`, drops those whose age reached `lifeOf`, and draws the started ones, in order. */
function advance<T extends { age: number }>(
  pool: T[],
  elapsed: number,
  lifeOf: (entry: T) => number,
  draw: (entry: T) => void,
): void {
  let kept = 0;
  for (let i = 0; i < pool.length; i++) {
    const entry = pool[i]!;
    entry.age += elapsed;
    if (entry.age >= lifeOf(entry)) continue;
    pool[kept++] = entry;
    if (entry.age >= 0) draw(entry);
  }
  pool.length = kept;
}

function runFrameCallbacks(step: number): void {
  // Callbacks added meanwhile run from the next frame on.
  for (const callback of frameCallbacks.slice()) {
    let keep: boolean;
    try {
      keep = callback(step) !== false;
    } catch (error) {
      keep = false;
      console.warn("Effect interrupted", error);
      try {
        env.resetLevelVisuals();
      } catch {
        // The recovery reports its own failures.
      }
    }
    if (!keep) {
      const at = frameCallbacks.indexOf(callback);
      if (at >= 0) frameCallbacks.splice(at, 1);
    }
  }
}

/** One frame of the loop at the animation-frame timestamp `time` (ms). */
export function effectsFrame(time: number): void {
  effectsFrameId = 0;
  if (env.touch && time - lastEffectsTime < 30 && !env.pageHidden()) {
    effectsFrameId = env.requestFrame(effectsFrame);
    return;
  }
  // Ages advance by the whole time since the last frame so that effects end on
  // time on slow frames; motion and callbacks advance by at most 50 ms.
  const elapsed = Math.max(0, (time - lastEffectsTime) / 1000);
  const step = Math.min(0.05, elapsed);
  lastEffectsTime = time;
  try {
    const { width, height } = env.viewport();
    const tau = time / 1000;
    clearFxCanvas();
    fxBlank = false;
    const g = fxContext;
    g?.scale(fxScale, fxScale);
    advance(
      waves,
      elapsed,
      (wave) => wave.duration,
      (wave) => {
        if (g) drawWave(g, wave, width, height, tau);
      },
    );
    advance(
      rings,
      elapsed,
      (ring) => ring.span,
      (ring) => {
        if (g) drawRing(g, ring);
      },
    );
    advance(motes, elapsed, (mote) => mote.life, drawMote);
    advance(
      particles,
      elapsed,
      (particle) => particle.life,
      (particle) => moveAndDrawParticle(particle, step),
    );
  } catch (error) {
    // A broken entry would fail every frame: drop what is on screen and go on.
    console.warn("Effect interrupted", error);
    particles.length = 0;
    rings.length = 0;
    motes.length = 0;
    waves.length = 0;
  }
  runFrameCallbacks(step);
  if (fxContext) fxContext.globalAlpha = 1;
  if (particles.length || rings.length || motes.length || waves.length || frameCallbacks.length) {
    effectsFrameId = env.requestFrame(effectsFrame);
  } else {
    effectsRunning = false;
    clearFxCanvas();
    if (fxCanvas) fxCanvas.hidden = true;
  }
}

/** Empties the pools, clears the canvas and ends the flash; the loop stops only when no frame callback remains. */
export function clearEffects(): void {
  particles.length = 0;
  rings.length = 0;
  motes.length = 0;
  waves.length = 0;
  clearFxCanvas();
  flashOverlay?.classList.remove("go");
  if (frameCallbacks.length > 0) return;
  if (effectsFrameId !== 0) env.cancelFrame(effectsFrameId);
  effectsFrameId = 0;
  effectsRunning = false;
  if (fxCanvas) fxCanvas.hidden = true;
}

/** Empties the pack's ribbon confetti and shrinks its canvas to 1 × 1. */
export function clearRibbons(): void {
  env.resetRibbonState();
  const canvas = env.ribbonCanvas();
  if (!canvas) return;
  const g = canvas.getContext("2d");
  if (g) {
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.clearRect(0, 0, canvas.width, canvas.height);
  }
  canvas.width = 1;
  canvas.height = 1;
}
