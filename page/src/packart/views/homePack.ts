// The big pack of the home screen and its ribbons: one animation-frame loop
// (the home loop) draws the pack on #pack3d and the ribbons and confetti of
// the tear on #ribbons. It runs only while the home screen is shown and the
// page is visible, draws idle frames once per 40 ms step of the decorations'
// grid (`lib/decorSteps.ts`), sleeping on a timer between two, and under reduced
// motion stops by itself once nothing moves; `wakePackLoop` starts it again.
// The sway and the light run on the motion clock (`lib/presence.ts`): while
// the player is elsewhere they slow to a still pose and the loop stops once
// it has drawn it (a spin-in or an easing under way finishes first); the
// player's return wakes it, and the pack goes on from where it stood.
// The tear and the opening (another area) drive it through `bigPack` and
// the readers of `connectHomePack`.

import { inNewDecorStep, untilNextDecorStep } from "../../lib/decorSteps";
import { motionStill, motionTime, onPresenceWake } from "../../lib/presence";
import { finishSteps } from "../../lib/slices";
import { chestsCollecting, openingBusy } from "../../shell/uiState";
import { bigMesh, bigRestMesh, type PackPose } from "../geometry";
import { shadeHomography, shadePixels, shadeTransform } from "../packShade";
import { packGlobeSpin } from "./faces";
import {
  faceCanvasCache,
  faceCanvasesCurrent,
  faceRowsSince,
  faceVersion,
  packFaceCanvases,
  packFaceCanvasSteps,
  packImageCache,
  packImageUrl,
} from "./faceTextures";
import { homeInputs, inTouchHold, packEnv, runStepsInTasks } from "./packEnvironment";
import {
  bindFaces,
  drawPackPass,
  type PackRenderer,
  packContext,
  packRendererSteps,
  uploadTexture,
  uploadTextureRows,
} from "./renderer";
import { ribbonColours } from "./tierColours";

export type Rgb = [number, number, number];

/** The colour of the pack's lit inside by the pending card's best tier (N, R, SR, SSR, UR). */
export const tierGlow: readonly Readonly<Rgb>[] = Object.freeze([
  [0.72, 0.78, 0.9],
  [0.25, 0.5, 1],
  [0.6, 0.35, 1],
  [1, 0.62, 0.15],
  [1, 0.55, 0.8],
]);

export interface BigPack {
  /** The pack shown; the tray sets it, then calls `uploadPackFaces` and `wakePackLoop`. */
  packKey: string;
  /** The WebGL renderer is set up and its context is not lost. */
  ok: boolean;
  gl: WebGLRenderingContext | null;
  canvas: HTMLCanvasElement | null;
  renderer: PackRenderer | null;
  /** Front, back and earth textures. */
  tex: (WebGLTexture | null)[];
  count: number;
  /** 0..1: how far the pack has turned square to the player. */
  face: number;
  /** 0..1: the entrance spin, decaying to 0. */
  spin: number;
  /** 0..1: the fly-off of the torn strip. */
  fly: number;
  /** When the pack opened (ms on the frame clock), 0 when not flying; set and cleared by the opening. */
  flyStart: number;
  /** The colour of the pack's inside while torn. */
  glow: Rgb;
  last: number;
  raf: number;
  drawn: number;
  /** The ribbon canvas still holds a picture that must be cleared. */
  mouthDirty: boolean;
  /** The faces carry text of another language: drawn anew before the pack is next shown. */
  facesStale: boolean;
  fallback: HTMLImageElement | null;
}

function freshBigPack(): BigPack {
  return {
    packKey: "base:1",
    ok: false,
    gl: null,
    canvas: null,
    renderer: null,
    tex: [],
    count: 0,
    face: 0,
    spin: 1,
    fly: 0,
    flyStart: 0,
    glow: [0.5, 0.55, 0.8],
    last: 0,
    raf: 0,
    drawn: 0,
    mouthDirty: false,
    facesStale: false,
    fallback: null,
  };
}

export const bigPack: BigPack = freshBigPack();

/** One confetti piece of the ribbons, in CSS pixels of the ribbon canvas. */
export interface RibbonPiece {
  x: number;
  y: number;
  vx: number;
  vy: number;
  age: number;
  life: number;
  size: number;
  color: string;
  star: boolean;
}

export const ribbonBursts: RibbonPiece[] = [];

/** The page elements of the home pack. */
export interface HomePackElements {
  canvas: HTMLCanvasElement | null;
  /** The pack's shadow at rest (`packShade.ts`), under the canvas in the pack's wrap. */
  shade: HTMLCanvasElement | null;
  ribbons: HTMLCanvasElement | null;
  stage: HTMLElement | null;
  pouch: HTMLElement | null;
}

let elements: HomePackElements = { canvas: null, shade: null, ribbons: null, stage: null, pouch: null };
let preloadTimer = 0;
let lastRibbonTime = 0;
let burstThrownFor = 0;
const recoverBound = new WeakSet<object>();

/** Connects the home pack to its elements and starts from the initial state (a page load, or a test). */
export function initHomePack(given: Partial<HomePackElements> = {}): void {
  const find = <T extends HTMLElement>(id: string) => document.getElementById(id) as T | null;
  elements = {
    canvas: given.canvas === undefined ? find<HTMLCanvasElement>("pack3d") : given.canvas,
    shade: given.shade === undefined ? find<HTMLCanvasElement>("packShade") : given.shade,
    ribbons: given.ribbons === undefined ? find<HTMLCanvasElement>("ribbons") : given.ribbons,
    stage: given.stage === undefined ? find("stage") : given.stage,
    pouch: given.pouch === undefined ? find("pouch") : given.pouch,
  };
  Object.assign(bigPack, freshBigPack());
  bigPack.canvas = elements.canvas;
  ribbonBursts.length = 0;
  if (preloadTimer) packEnv.clearTimer(preloadTimer);
  preloadTimer = 0;
  if (stepTimer) packEnv.clearTimer(stepTimer);
  stepTimer = 0;
  lastRibbonTime = 0;
  burstThrownFor = 0;
  shadeState.transform = "";
  shadeState.size = "";
  onPresenceWake(wakePackLoop);
}

/** The effects layer's ribbon reset: no pieces, nothing left to clear. */
export function resetRibbonState(): void {
  ribbonBursts.length = 0;
  bigPack.mouthDirty = false;
}

function contextUsable(): boolean {
  return bigPack.ok && bigPack.gl !== null && !bigPack.gl.isContextLost();
}

/**
 * Sets up the renderer on #pack3d and loads the current pack's faces; false
 * when WebGL is missing or the set-up failed (the caller shows the picture).
 */
export function initPack3d(): boolean {
  return finishSteps(pack3dSteps()) === true;
}

/** Counts the set-ups begun: one begun later (a restored context) makes an earlier one in steps stop. */
let setupRun = 0;

/**
 * `initPack3d` one step per task of the page (`runStepsInTasks`): the
 * context, the program and the earth (`packRendererSteps`), each face drawn
 * in its steps, each face uploaded; `done` gets what `initPack3d` returns.
 * The pack stays unshown (`bigPack.ok` false) until the last step, and
 * is then drawn from its next frame as it would have been at once.
 */
export function startPack3dInSteps(done: (ok: boolean) => void): void {
  const run = setupRun + 1;
  settingUp = true;
  runStepsInTasks(pack3dSteps(), (result) => {
    settingUp = false;
    // A set-up begun since (a restored context) has made the pack anew: its outcome is the one to report.
    done(run === setupRun ? result === true : bigPack.ok);
  });
}

/** A set-up in steps is under way (the preloader waits for it: it draws the current pack's faces itself). */
let settingUp = false;

/** The set-up's steps; true when the pack is ready, false when WebGL is missing or failed. */
function* pack3dSteps(): Generator<void, boolean> {
  const run = ++setupRun;
  bigPack.ok = false;
  const canvas = elements.canvas;
  if (!canvas) return false;
  try {
    const gl = packContext(canvas, false, false);
    if (!gl) return false;
    if (!recoverBound.has(canvas)) {
      recoverBound.add(canvas);
      canvas.addEventListener("webglcontextlost", (event) => {
        event.preventDefault();
        bigPack.ok = false;
        showPackFallback();
      });
      canvas.addEventListener("webglcontextrestored", () => {
        if (initPack3d()) {
          hidePackFallback();
          wakePackLoop();
        }
      });
    }
    yield;
    // Each step ends here once another set-up began or the context was lost (its listener shows the picture).
    const renderer = yield* packRendererSteps(gl, bigMesh.columns, bigMesh.rows, true, bigRestMesh);
    if (run !== setupRun || gl.isContextLost()) return false;
    const textures = [gl.createTexture(), gl.createTexture()];
    const key = bigPack.packKey;
    let faces: [HTMLCanvasElement, HTMLCanvasElement];
    for (;;) {
      const redraws = fontRedraws;
      faces = yield* packFaceCanvasSteps(key);
      if (redraws === fontRedraws) break;
      // The display font arrived while they were drawn: drawn again in it.
      faceCanvasCache.delete(key);
    }
    const [front, back] = faces;
    yield;
    if (run !== setupRun || gl.isContextLost()) return false;
    gl.activeTexture(gl.TEXTURE0);
    loadFaceTexture(gl, textures[0] ?? null, front);
    yield;
    if (run !== setupRun || gl.isContextLost()) return false;
    gl.activeTexture(gl.TEXTURE1);
    loadFaceTexture(gl, textures[1] ?? null, back);
    gl.activeTexture(gl.TEXTURE0);
    bigPack.gl = gl;
    bigPack.canvas = canvas;
    bigPack.renderer = renderer;
    bigPack.tex = [textures[0] ?? null, textures[1] ?? null, renderer.earth];
    bigPack.count = renderer.count;
    bigPack.ok = true;
    // The faces as the pack now wants them: nothing more when the pack, its language and its font stayed the same.
    uploadPackFaces();
    return true;
  } catch (error) {
    console.warn("Pack renderer interrupted", error);
    if (run === setupRun) bigPack.ok = false;
    return false;
  }
}

/** Which face canvas, at which of its drawings, each of the big pack's textures holds. */
const textureFaces = new WeakMap<WebGLTexture, { canvas: HTMLCanvasElement; version: number }>();

/**
 * Brings a face texture up to its canvas: nothing when it holds this very
 * drawing already, the changed rows when it holds the one before (a language
 * change redraws only the bands of the texts), else the whole face. A canvas
 * that is not a kept face (version 0) is always uploaded whole.
 */
function loadFaceTexture(gl: WebGLRenderingContext, texture: WebGLTexture | null, canvas: HTMLCanvasElement): void {
  const held = texture ? textureFaces.get(texture) : undefined;
  const version = faceVersion(canvas);
  const rows = held?.canvas === canvas && version !== 0 ? faceRowsSince(canvas, held.version) : null;
  if (rows === null) uploadTexture(gl, texture, canvas);
  else if (rows.length > 0) uploadTextureRows(gl, texture, canvas, rows);
  if (texture) textureFaces.set(texture, { canvas, version });
}

/** Loads the current pack's faces into the big pack, or refreshes the picture that stands in for it. */
export function uploadPackFaces(): void {
  bigPack.facesStale = false;
  try {
    if (contextUsable()) {
      const gl = bigPack.gl!;
      const [front, back] = packFaceCanvases(bigPack.packKey);
      gl.activeTexture(gl.TEXTURE0);
      loadFaceTexture(gl, bigPack.tex[0] ?? null, front);
      gl.activeTexture(gl.TEXTURE1);
      loadFaceTexture(gl, bigPack.tex[1] ?? null, back);
      gl.activeTexture(gl.TEXTURE0);
    } else if (bigPack.fallback) {
      bigPack.fallback.src = packImageUrl(bigPack.packKey);
    }
  } catch (error) {
    console.warn("Pack faces interrupted", error);
  }
}

/** Shows the current pack's front as a picture in place of the canvas. */
export function showPackFallback(): void {
  const canvas = elements.canvas;
  if (!canvas) return;
  if (!bigPack.fallback) {
    const image = document.createElement("img");
    image.className = "pack-fallback";
    image.alt = "";
    canvas.after(image);
    bigPack.fallback = image;
  }
  try {
    bigPack.fallback.src = packImageUrl(bigPack.packKey);
  } catch (error) {
    console.warn("Pack picture interrupted", error);
  }
  bigPack.fallback.hidden = false;
  canvas.style.visibility = "hidden";
  placeShade(null);
}

export function hidePackFallback(): void {
  bigPack.fallback?.remove();
  bigPack.fallback = null;
  if (elements.canvas) elements.canvas.style.visibility = "";
}

/**
 * The language changed: the faces take the new texts when the pack is next
 * shown (the home loop's next frame), not inside the switch; only the bands
 * of their texts are drawn and uploaded again. Off the home screen or on a
 * hidden page that waits until the player comes back.
 */
export function markPackFacesStale(): void {
  bigPack.facesStale = true;
  wakePackLoop();
}

/** Starts the home loop unless a frame is pending. */
export function wakePackLoop(): void {
  if (bigPack.raf !== 0) return;
  bigPack.raf = packEnv.requestFrame(homeFrame) || -1;
}

/** Entering the home screen from another: the pack spins in again and nothing is flying. */
export function replayPackSpin(): void {
  bigPack.spin = 1;
  bigPack.flyStart = 0;
}

function stageHas(name: string): boolean {
  return elements.stage?.classList.contains(name) ?? false;
}

/** The pose and uniforms of the big pack at frame time `t`; advances face, spin and fly. */
export interface HomeFrameState {
  pose: PackPose;
  tear: number;
  fly: number;
}

/** Steps the big pack's animation to `t` (ms) and returns what to draw. */
export function stepBigPack(t: number): HomeFrameState {
  // The sway and the light follow the motion clock; the spin-in and the turn to the player, the page clock.
  const s = motionTime(t) / 1000;
  const dt = Math.min(0.05, Math.max(0, (t - bigPack.last) / 1000));
  bigPack.last = t;
  const reduced = packEnv.reducedMotion();
  const tear = homeInputs.tearProgress();
  const target = homeInputs.tearDragging() || tear > 0 || openingBusy ? 1 : 0;
  const k = reduced ? 1 : 1 - Math.exp(-11 * dt);
  bigPack.face += (target - bigPack.face) * k;
  bigPack.spin *= reduced ? 0 : Math.exp(-3.4 * dt);
  if (bigPack.spin < 0.001) bigPack.spin = 0;
  const w = 1 - bigPack.face;
  const sway = reduced ? 0 : 1;
  const pose: PackPose = {
    yaw: sway * w * 0.44 * Math.sin(0.85 * s) - 6.2 * bigPack.spin * bigPack.spin,
    pitch: sway * w * (0.09 * Math.sin(0.6 * s + 1) - 0.05),
    roll: -0.07 * w,
    scale: 1 - 0.45 * bigPack.spin,
    time: s,
  };
  bigPack.fly = bigPack.flyStart ? Math.min(1, Math.max(0, (t - bigPack.flyStart) / 430) ** 1.4) : 0;
  return { pose, tear, fly: bigPack.fly };
}

/** Sizes a canvas to its CSS box at up to twice the device ratio; the ratio, or 0 when the box is empty. */
function fitCanvas(canvas: HTMLCanvasElement): number {
  const ratio = Math.min(packEnv.viewport().ratio, 2);
  const w = Math.round(canvas.clientWidth * ratio);
  const h = Math.round(canvas.clientHeight * ratio);
  if (w === 0 || h === 0) return 0;
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  return ratio;
}

/** What the shadow at rest shows: its transform and the size its picture was painted for ("" for none). */
const shadeState = { transform: "", size: "" };

/**
 * The big pack's shadow for a frame drawn at `pose`: at rest the still
 * picture under the pack (repainted only when the wrap's size or the ratio
 * changes, moved by its transform); with `pose` null (the pack torn,
 * opening, or not drawn) the canvas casts its own drop shadow instead
 * (`.cast`), which also follows the strip and the opening's flight.
 */
function placeShade(pose: PackPose | null): void {
  const shade = elements.shade;
  const canvas = elements.canvas;
  if (!canvas) return;
  const wrap = canvas.offsetParent as HTMLElement | null;
  const cast = pose === null || shade === null || wrap === null;
  canvas.classList.toggle("cast", cast);
  if (!shade) return;
  if (cast || wrap === null) {
    shade.hidden = true;
    return;
  }
  const ratio = Math.min(packEnv.viewport().ratio, 2);
  const size = `${wrap.clientWidth}x${wrap.clientHeight}@${ratio}`;
  if (size !== shadeState.size) {
    const pixels = shadePixels(wrap.clientWidth, wrap.clientHeight, ratio);
    const context = shade.getContext("2d");
    if (!pixels || !context) return;
    shade.width = pixels.width;
    shade.height = pixels.height;
    context.putImageData(new ImageData(pixels.data, pixels.width, pixels.height), 0, 0);
    shadeState.size = size;
  }
  const transform = shadeTransform(
    shadeHomography(pose, {
      left: canvas.offsetLeft,
      top: canvas.offsetTop,
      width: canvas.clientWidth,
      height: canvas.clientHeight,
      wrapWidth: wrap.clientWidth,
      wrapHeight: wrap.clientHeight,
    }),
  );
  if (transform !== shadeState.transform) {
    shade.style.transform = transform;
    shadeState.transform = transform;
  }
  shade.hidden = false;
}

/** Draws one frame of the big pack at `t` (ms). */
export function renderPackFrame(t: number): void {
  const canvas = bigPack.canvas;
  const renderer = bigPack.renderer;
  if (!canvas || !renderer || !fitCanvas(canvas)) return;
  const { pose, tear, fly } = stepBigPack(t);
  const gl = renderer.gl;
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  bindFaces(renderer, bigPack.tex[0] ?? null, bigPack.tex[1] ?? null);
  const lit = Math.min(1, 3 * tear);
  const settings = {
    aspect: canvas.width / canvas.height,
    spin: packGlobeSpin(bigPack.packKey),
    tear,
    kappa: 0.55 + 1.25 * tear,
    glow: [bigPack.glow[0] * lit, bigPack.glow[1] * lit, bigPack.glow[2] * lit] as const,
  };
  drawPackPass(renderer, pose, { ...settings, pass: 0, fly: 0, alpha: 1, atRest: tear === 0 });
  if (tear > 0 && fly < 1) drawPackPass(renderer, pose, { ...settings, pass: 1, fly, alpha: 1 - fly });
  placeShade(tear === 0 && fly === 0 && !stageHas("opening") ? pose : null);
}

/** Adds the pieces of one frame: `count` new ones along the mouth. */
function throwPieces(count: number, a: number, b: number, y0: number, colours: readonly string[], flying: boolean) {
  const random = packEnv.random;
  const [spread, base, range] = flying ? [2.2, 260, 620] : [1, 70, 170];
  for (let i = 0; i < count; i++) {
    const angle = -Math.PI / 2 + (random() - 0.5) * spread;
    const speed = base + random() * range;
    ribbonBursts.push({
      x: a + random() * (b - a),
      y: y0,
      vx: Math.cos(angle) * speed,
      vy: Math.sin(angle) * speed,
      age: 0,
      life: 0.5 + 0.9 * random(),
      size: 1.2 + 3.4 * random(),
      color: colours[Math.floor(random() * colours.length)] ?? colours[0]!,
      star: random() < 0.22,
    });
  }
}

export function ribbonPieceCap(): number {
  return packEnv.touch ? 110 : 230;
}

/** Draws the ribbons, the glow over the mouth and the confetti of the tear at `t` (ms). */
export function drawRibbons(t: number): void {
  const canvas = elements.ribbons;
  const pouch = elements.pouch;
  if (!canvas) return;
  const context = canvas.getContext("2d");
  if (!context) return;
  const ratio = Math.min(packEnv.viewport().ratio, 2);
  const cssWidth = canvas.clientWidth;
  const cssHeight = canvas.clientHeight;
  const w = Math.round(cssWidth * ratio);
  const h = Math.round(cssHeight * ratio);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.globalAlpha = 1;
  context.clearRect(0, 0, cssWidth, cssHeight);
  const dt = Math.min(0.05, Math.max(0, (t - lastRibbonTime) / 1000));
  lastRibbonTime = t;
  const tear = homeInputs.tearProgress();
  if (packEnv.reducedMotion() || (tear === 0 && ribbonBursts.length === 0)) return;

  const canvasBox = canvas.getBoundingClientRect();
  const box = pouch?.getBoundingClientRect() ?? canvasBox;
  const px = box.left - canvasBox.left;
  const py = box.top - canvasBox.top;
  const tier = Math.min(4, Math.max(0, Math.trunc(homeInputs.pendingTopTier())));
  const colours = ribbonColours[tier]!;
  const flying = bigPack.flyStart !== 0;
  const m = flying ? Math.min(1, Math.max(0, (t - bigPack.flyStart) / 420)) : 0;
  const c = 1 - (1 - m) ** 3;
  const a = px + 0.04 * box.width;
  const b = px + Math.max(0.1, 0.97 * tear) * box.width;
  const y0 = py + 0.135 * box.height;
  const mouth = b - a;

  if (tear > 0) {
    const g = Math.min(1, 3 * tear) * (1 - 0.5 * m);
    for (let i = 0; i < 11; i++) {
      const along = (i + 0.5) / 11;
      const footX = a + mouth * along;
      const colour = colours[i % colours.length]!;
      const angle = -Math.PI / 2 + (along - 0.5) * (0.55 + 1.5 * c) + 0.07 * Math.sin(0.0014 * t + 2.1 * i);
      const length =
        box.height * (0.3 + 0.55 * tear) * (1 + 0.25 * Math.sin(0.003 * t + 1.7 * i)) +
        0.9 * c * packEnv.viewport().height;
      const hf = (0.6 * mouth) / 11;
      const ht = hf + length * (0.07 + 0.05 * c);
      const dx = Math.cos(angle);
      const dy = Math.sin(angle);
      // Across the direction.
      const nx = -dy;
      const ny = dx;
      const tipX = footX + dx * length;
      const tipY = y0 + dy * length;
      const gradient = context.createLinearGradient(footX, y0, tipX, tipY);
      gradient.addColorStop(0, rgba(colour, 0.62 * g));
      gradient.addColorStop(0.35, rgba(colour, 0.3 * g));
      gradient.addColorStop(1, rgba(colour, 0));
      context.fillStyle = gradient;
      context.beginPath();
      context.moveTo(footX - nx * hf, y0 - ny * hf);
      context.lineTo(footX + nx * hf, y0 + ny * hf);
      context.lineTo(tipX + nx * ht, tipY + ny * ht);
      context.lineTo(tipX - nx * ht, tipY - ny * ht);
      context.closePath();
      context.fill();
    }
    const cx = (a + b) / 2;
    const glow = context.createRadialGradient(cx, y0, 0, cx, y0, 0.7 * mouth + 20);
    glow.addColorStop(0, "rgba(255,255,255," + String(0.9 * g) + ")");
    glow.addColorStop(0.3, rgba(colours[0]!, 0.5 * g));
    glow.addColorStop(1, rgba(colours[0]!, 0));
    context.fillStyle = glow;
    context.fillRect(a - 60, y0 - 70, mouth + 120, 110);

    const busy = homeInputs.tearDragging() || openingBusy;
    let n = dt * (30 + 90 * tear) * (busy ? 1 : 0.4);
    if (flying && burstThrownFor !== bigPack.flyStart) {
      burstThrownFor = bigPack.flyStart;
      n += 110;
    }
    const whole = Math.floor(n);
    throwPieces(whole + (packEnv.random() < n - whole ? 1 : 0), a, b, y0, colours, flying);
  }

  let alive = 0;
  for (const piece of ribbonBursts) {
    piece.age += dt;
    if (piece.age < piece.life) ribbonBursts[alive++] = piece;
  }
  ribbonBursts.length = alive;
  const cap = ribbonPieceCap();
  if (ribbonBursts.length > cap) ribbonBursts.splice(0, ribbonBursts.length - cap);
  const drag = Math.exp(-1.6 * dt);
  for (const piece of ribbonBursts) {
    piece.vx *= drag;
    piece.vy = piece.vy * drag + 60 * dt;
    piece.x += piece.vx * dt;
    piece.y += piece.vy * dt;
    const k = piece.age / piece.life;
    context.globalAlpha = Math.max(0, Math.min(1, k < 0.15 ? k / 0.15 : 1 - (k - 0.15) / 0.85));
    const r = piece.size * (1.2 - 0.5 * k);
    context.fillStyle = piece.color;
    context.beginPath();
    if (piece.star) {
      const { x, y } = piece;
      const reach = 2.4 * r;
      context.moveTo(x, y - reach);
      context.quadraticCurveTo(x, y, x + reach, y);
      context.quadraticCurveTo(x, y, x, y + reach);
      context.quadraticCurveTo(x, y, x - reach, y);
      context.quadraticCurveTo(x, y, x, y - reach);
    } else {
      context.arc(piece.x, piece.y, r, 0, Math.PI * 2);
    }
    context.fill();
  }
  context.globalAlpha = 1;
}

function rgba(colour: string, alpha: number): string {
  const n = Number.parseInt(colour.slice(1), 16);
  return `rgba(${(n >> 16) & 255},${(n >> 8) & 255},${n & 255},${alpha})`;
}

/** The timer that looks again whether a save transfer still holds the home loop (0: none). */
let transferHoldTimer = 0;

/** The timer that wakes the idle home loop for the next step of the decorations' grid (0: none). */
let stepTimer = 0;

function sleepUntilNextStep(): void {
  if (stepTimer !== 0) return;
  stepTimer = packEnv.setTimer(() => {
    stepTimer = 0;
    wakePackLoop();
  }, untilNextDecorStep(packEnv.now()));
}

/** The home loop: one frame of the big pack and the ribbons; renews itself while there is reason to. */
export function homeFrame(t: number): void {
  bigPack.raf = 0;
  if (!packEnv.onHomeScreen() || packEnv.pageHidden()) return;
  if (packEnv.transferHolds()) {
    // Asked again four times a second; the pack is drawn again once the transfer lets go.
    if (stepTimer !== 0) packEnv.clearTimer(stepTimer);
    stepTimer = 0;
    if (transferHoldTimer === 0) {
      transferHoldTimer = packEnv.setTimer(() => {
        transferHoldTimer = 0;
        wakePackLoop();
      }, 250);
    }
    return;
  }
  try {
    if (bigPack.facesStale) uploadPackFaces();
    const tear = homeInputs.tearProgress();
    const swapping = stageHas("swapping");
    const idle =
      tear === 0 && !homeInputs.tearDragging() && ribbonBursts.length === 0 && !stageHas("opening") && !swapping;
    if (idle && !inNewDecorStep(t, bigPack.drawn)) {
      // Idle: the next frame is the one that begins the next step; until then the loop sleeps on a timer.
      sleepUntilNextStep();
      return;
    }
    bigPack.drawn = t;
    if (contextUsable() && !swapping) renderPackFrame(t);
    if (tear > 0 || ribbonBursts.length > 0 || bigPack.mouthDirty) {
      drawRibbons(t);
      bigPack.mouthDirty = tear > 0 || ribbonBursts.length > 0;
    }
    const still = tear === 0 && ribbonBursts.length === 0 && !(bigPack.face > 0.01 && bigPack.face < 0.99);
    // The player is elsewhere and this frame drew the pose the motion rests in: nothing more until they return.
    // (Without a drawn pack, as with the picture in its place, no spin-in is under way.)
    const resting = idle && still && (bigPack.spin === 0 || !contextUsable()) && motionStill(t);
    if (!(packEnv.reducedMotion() && still) && !resting) wakePackLoop();
  } catch (error) {
    // The loop sleeps until the next wake rather than fail every frame.
    console.warn("Pack frame interrupted", error);
  }
}

/** Stops the face preloader. */
export function cancelFacePreload(): void {
  if (preloadTimer) packEnv.clearTimer(preloadTimer);
  preloadTimer = 0;
}

/**
 * Warms the face cache for the current pack and the first three other owned
 * packs, one pack at a time while the home screen is idle.
 */
export function preloadPackFaces(ownedKeys: readonly string[]): void {
  cancelFacePreload();
  if (packEnv.pageHidden()) return;
  const list = [bigPack.packKey, ...ownedKeys.filter((key) => key !== bigPack.packKey)].slice(0, 4);
  let drawing: Generator<void, unknown> | null = null;
  const step = () => {
    preloadTimer = 0;
    if (packEnv.pageHidden() || !packEnv.onHomeScreen()) return;
    if (
      settingUp ||
      openingBusy ||
      homeInputs.tearDragging() ||
      homeInputs.traySwapBusy() ||
      chestsCollecting ||
      homeInputs.dialogOpen() ||
      inTouchHold()
    ) {
      preloadTimer = packEnv.setTimer(step, 300);
      return;
    }
    // One step of one pack's faces at a time (see packFaceCanvasSteps), so that no task of it is long.
    if (drawing === null) {
      const missing = list.find((key) => !faceCanvasesCurrent(key));
      if (missing === undefined) return;
      drawing = packFaceCanvasSteps(missing);
    }
    let finished: boolean;
    try {
      finished = drawing.next().done === true;
    } catch (error) {
      console.warn("Pack face preload interrupted", error);
      return;
    }
    if (finished) drawing = null;
    preloadTimer = packEnv.setTimer(step, finished ? 220 : 0);
  };
  preloadTimer = packEnv.setTimer(step, 1000);
}

/** Counts the redraws for the display font, which a set-up in steps watches while it draws its faces. */
let fontRedraws = 0;

/** The display font has arrived: the current pack's faces (or picture) are drawn anew in it. */
export function redrawPackFacesInFont(): void {
  fontRedraws++;
  faceCanvasCache.delete(bigPack.packKey);
  packImageCache.delete(bigPack.packKey);
  uploadPackFaces();
  wakePackLoop();
}
