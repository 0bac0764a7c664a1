// The small three-dimensional packs of the tray and the market. They are
// not animated in WebGL: one shared offscreen renderer draws each pack once
// as a still into the item's own 2D canvas, and the stylesheet sways the
// canvas. Stills are cached, renders are rationed per frame, and canvases
// that are hidden, off screen or not laid out wait until they can be seen.

import { lruGet, lruPut } from "../../lib/lru";
import { finishSteps } from "../../lib/slices";
import { miniMesh, miniPackPose, miniSwayDelay } from "../geometry";
import { packGlobeSpin } from "./faces";
import { drawFaceTexture, miniFaceTextureSize, packImageUrl } from "./faceTextures";
import { inTouchHold, packEnv, touchHoldUntil } from "./packEnvironment";
import { bindFaces, drawPackPass, type PackRenderer, packContext, packRendererSteps, uploadTexture } from "./renderer";

export interface MiniPackItem {
  /** The 2D canvas in the page; its `data-mini` attribute holds the pack key. */
  canvas: HTMLCanvasElement;
  ctx: CanvasRenderingContext2D | null;
  key: string;
  phase: number;
  roll: number;
  /** Canvas width (device pixels) at which it was last drawn; 0 = must be drawn. */
  drawnAt: number;
  /** It shows the still picture instead of a render. */
  fallback: boolean;
}

export interface MiniPackRegistry {
  ok: boolean;
  tried: boolean;
  items: Set<MiniPackItem>;
  /** PackKey → [front, back] 512 × 512 textures of the shared renderer. */
  tex: Map<string, [WebGLTexture | null, WebGLTexture | null]>;
  raf: number;
  W: number;
  H: number;
  canvas: HTMLCanvasElement | null;
  gl: WebGLRenderingContext | null;
  renderer: PackRenderer | null;
  retry: number;
  /** The renderer's set-up under way, a step a frame (null when none). */
  setup: Generator<void, void> | null;
  /** One pack's face textures under way, a face a frame (null when none). */
  faces: { key: string; steps: Generator<void, [WebGLTexture | null, WebGLTexture | null]> } | null;
  /** One item's render under way, a part of the mesh a step (null when none). */
  render: { item: MiniPackItem; steps: Generator<void, void> } | null;
  /** A 1 × 1 canvas into which a part of a render is read, so that it is drawn then (see `renderMiniPackSteps`). */
  probe: HTMLCanvasElement | null;
}

export const miniPacks: MiniPackRegistry = {
  ok: false,
  tried: false,
  items: new Set(),
  tex: new Map(),
  raf: 0,
  W: 300,
  H: 400,
  canvas: null,
  gl: null,
  renderer: null,
  retry: 0,
  setup: null,
  faces: null,
  render: null,
  probe: null,
};

/** "key|phase|width" → a finished render at that width. */
export const miniStillCache = new Map<string, HTMLCanvasElement>();

/** Canvas → the last visibility its observer reported (none yet counts as visible). */
const miniVisibility = new WeakMap<Element, boolean>();

export interface MiniObserver {
  observe(target: Element): void;
  unobserve(target: Element): void;
}

let miniObserver: MiniObserver | null = null;
let miniHoldTimer = 0;
/** The frame of the set-up ahead of first use (`prepareMiniPacks`), or 0 when none is pending. */
let prepareFrame = 0;
const recoverBound = new WeakSet<object>();

export function miniTextureCapacity(): number {
  return packEnv.touch ? 8 : 16;
}

export function miniStillCapacity(): number {
  return packEnv.touch ? 24 : 48;
}

export function miniRenderBudget(): number {
  return packEnv.touch ? 1 : 2;
}

/**
 * Starts the registry empty and connects its visibility observer: the page's
 * intersection observer by default, none where the page has none (then
 * unseen canvases are retried every 400 ms).
 */
export function initMiniPacks(
  observer: ((report: (target: Element, visible: boolean) => void) => MiniObserver) | null = browserObserver(),
): void {
  for (const item of miniPacks.items) miniObserver?.unobserve(item.canvas);
  miniPacks.items.clear();
  miniPacks.tex.clear();
  miniPacks.ok = false;
  miniPacks.tried = false;
  miniPacks.canvas = null;
  miniPacks.gl = null;
  miniPacks.renderer = null;
  miniPacks.setup = null;
  miniPacks.faces = null;
  miniPacks.render = null;
  miniPacks.probe = null;
  if (miniPacks.raf) packEnv.cancelFrame(miniPacks.raf);
  miniPacks.raf = 0;
  if (miniPacks.retry) packEnv.clearTimer(miniPacks.retry);
  miniPacks.retry = 0;
  if (miniHoldTimer) packEnv.clearTimer(miniHoldTimer);
  miniHoldTimer = 0;
  if (prepareFrame) packEnv.cancelFrame(prepareFrame);
  prepareFrame = 0;
  miniStillCache.clear();
  miniObserver = observer
    ? observer((target, visible) => {
        miniVisibility.set(target, visible);
        if (visible) wakeMiniPacks();
      })
    : null;
}

function browserObserver(): ((report: (target: Element, visible: boolean) => void) => MiniObserver) | null {
  if (typeof IntersectionObserver !== "function") return null;
  return (report) =>
    new IntersectionObserver((entries) => {
      for (const entry of entries) report(entry.target, entry.isIntersecting);
    });
}

/** Wakes the mini packs when the page is shown again and when the window is resized. */
export function installMiniPackListeners(): void {
  document.addEventListener("visibilitychange", wakeMiniPacks);
  window.addEventListener("resize", wakeMiniPacks);
}

/** Shows a small swaying 3D view of the pack in `canvas`. */
export function registerMiniPack(canvas: HTMLCanvasElement, key: string, phase = 0, roll = 0): void {
  miniPacks.items.add({ canvas, ctx: canvas.getContext("2d"), key, phase, roll, drawnAt: 0, fallback: false });
  miniObserver?.observe(canvas);
  canvas.classList.add("mini-sway");
  canvas.style.setProperty("--ph", miniSwayDelay(phase));
  if (miniPacks.raf === 0) requestMiniFrame();
}

export function unregisterMiniPack(canvas: HTMLCanvasElement | null | undefined): void {
  if (!canvas) return;
  const item = findMiniPack(canvas);
  if (!item) return;
  miniPacks.items.delete(item);
  miniObserver?.unobserve(canvas);
}

/** The item of a canvas (the tray and the chest flights read its phase and roll). */
export function findMiniPack(canvas: Element): MiniPackItem | undefined {
  for (const item of miniPacks.items) if (item.canvas === canvas) return item;
  return undefined;
}

function requestMiniFrame(): void {
  miniPacks.raf = packEnv.requestFrame(miniFrame) || -1;
}

/** Requests one pass when items exist, none is pending and the page is visible. */
export function wakeMiniPacks(): void {
  if (miniPacks.items.size === 0 || miniPacks.raf !== 0 || packEnv.pageHidden()) return;
  requestMiniFrame();
}

/** For the language switch: every texture and still goes, every item is drawn anew. */
export function dropMiniPictures(): void {
  const gl = miniPacks.gl;
  if (gl) for (const [front, back] of miniPacks.tex.values()) deleteTextures(gl, front, back);
  miniPacks.tex.clear();
  miniPacks.faces = null;
  miniPacks.render = null;
  miniStillCache.clear();
  for (const item of miniPacks.items) item.drawnAt = 0;
  wakeMiniPacks();
}

function deleteTextures(gl: WebGLRenderingContext, front: WebGLTexture | null, back: WebGLTexture | null): void {
  gl.deleteTexture(front);
  gl.deleteTexture(back);
}

/** Sets up the shared offscreen renderer (on the first render, and again after a restored context). */
export function initMiniRenderer(): void {
  finishSteps(miniRendererSteps());
}

/**
 * The shared renderer's set-up in steps, one a frame (the context, then
 * `packRendererSteps`): the first tray packs wait for it, the page's frames
 * do not. `miniPacks.ok` turns true with the last step.
 */
function* miniRendererSteps(): Generator<void, void> {
  miniPacks.tried = true;
  miniPacks.ok = false;
  const canvas = miniPacks.canvas ?? packEnv.createCanvas();
  miniPacks.canvas = canvas;
  canvas.width = miniPacks.W;
  canvas.height = miniPacks.H;
  let gl: WebGLRenderingContext | null = null;
  try {
    gl = packContext(canvas, true);
    if (!gl) return;
    bindMiniRecovery(canvas);
    yield;
    const renderer = yield* packRendererSteps(gl, miniMesh.columns, miniMesh.rows, false);
    if (gl.isContextLost()) return;
    miniPacks.renderer = renderer;
    miniPacks.gl = gl;
    miniPacks.ok = true;
  } catch (error) {
    console.warn("Mini pack renderer interrupted", error);
  }
}

/**
 * Sets up the shared renderer and the face textures of `keys` before any item needs them, a step a frame: the
 * same steps a pass of the items would take (a dozen frames of set-up, then four a pack), taken while the page
 * idles, so that a screen opened later draws those packs at once. A frame in which a pass of the items is pending
 * is left to that pass, which takes the same steps further; ends by itself once everything is ready, or where
 * WebGL is missing or lost, so it leaves no work behind.
 */
export function prepareMiniPacks(keys: readonly string[]): void {
  if (prepareFrame) packEnv.cancelFrame(prepareFrame);
  const step = (): void => {
    prepareFrame = 0;
    let more = true;
    if (miniPacks.raf === 0) {
      try {
        more = prepareStep(keys);
      } catch (error) {
        console.warn("Mini pack set-up interrupted", error);
        miniPacks.faces = null;
        more = false;
      }
    }
    if (more) prepareFrame = packEnv.requestFrame(step);
  };
  prepareFrame = packEnv.requestFrame(step);
}

/** One step of `prepareMiniPacks`; false once nothing is left to do. */
function prepareStep(keys: readonly string[]): boolean {
  if (!miniPacks.tried) miniPacks.setup = miniRendererSteps();
  if (miniPacks.setup !== null) {
    if (miniPacks.setup.next().done === true) miniPacks.setup = null;
    return miniPacks.setup !== null || miniPacks.ok;
  }
  const gl = miniPacks.gl;
  if (!miniPacks.ok || gl === null || gl.isContextLost()) return false;
  const key = keys.find((k) => !miniPacks.tex.has(k));
  if (key === undefined) return false;
  miniFacesReady(key);
  return true;
}

function bindMiniRecovery(canvas: HTMLCanvasElement): void {
  if (recoverBound.has(canvas)) return;
  recoverBound.add(canvas);
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    miniPacks.ok = false;
    miniPacks.tex.clear();
    miniPacks.faces = null;
    miniPacks.render = null;
  });
  canvas.addEventListener("webglcontextrestored", () => {
    miniPacks.tried = false;
    miniPacks.ok = false;
    miniPacks.tex.clear();
    miniPacks.setup = null;
    miniPacks.faces = null;
    miniPacks.render = null;
    initMiniRenderer();
    if (!miniPacks.ok) return;
    for (const item of miniPacks.items) if (item.fallback || !item.drawnAt) item.drawnAt = 0;
    wakeMiniPacks();
  });
}

/**
 * The 512 × 512 face textures of a pack in the shared renderer, in steps:
 * the front drawn, then uploaded, then the back drawn and uploaded; they
 * join the textures with the last step.
 */
function* miniFaceTextureSteps(key: string): Generator<void, [WebGLTexture | null, WebGLTexture | null]> {
  const gl = miniPacks.gl!;
  const pair: [WebGLTexture | null, WebGLTexture | null] = [gl.createTexture(), gl.createTexture()];
  for (const [i, back] of [false, true].entries()) {
    if (i > 0) yield;
    const face = packEnv.createCanvas();
    face.width = miniFaceTextureSize;
    face.height = miniFaceTextureSize;
    drawFaceTexture(face, back, key);
    yield;
    gl.activeTexture(gl.TEXTURE0);
    uploadTexture(gl, pair[i]!, face);
  }
  return lruPut(miniPacks.tex, key, pair, miniTextureCapacity(), ([front, back]) => deleteTextures(gl, front, back));
}

/**
 * Takes a pack's textures one step further (a face a frame); true once this
 * pack's are ready. One pack's are under way at a time, finished first
 * whichever item asks.
 */
function miniFacesReady(key: string): boolean {
  if (lruGet(miniPacks.tex, key)) return true;
  miniPacks.faces ??= { key, steps: miniFaceTextureSteps(key) };
  if (miniPacks.faces.steps.next().done === true) miniPacks.faces = null;
  return miniPacks.tex.has(key);
}

function stillKey(item: MiniPackItem, width: number): string {
  return item.key + "|" + String(item.phase) + "|" + String(width);
}

/** Sizes the item's canvas to `w` device pixels wide (twice its CSS size) when it differs. */
function sizeItemCanvas(item: MiniPackItem, w: number): void {
  if (item.canvas.width !== w) {
    item.canvas.width = w;
    item.canvas.height = Math.round(2 * item.canvas.clientHeight);
  }
}

/** Bands of rows that a render in steps draws, a step each. */
export const miniRenderParts = 4;

/**
 * Renders an item once, at its phase's fixed pose, and keeps the still, in
 * steps: the whole mesh is drawn into one of `miniRenderParts` bands of rows
 * at a time (a scissor; every pixel gets all its triangles in their order
 * within its band, so the picture is the same as the whole), each band read
 * into a 1 × 1 canvas before its step ends. Where the page's 2D canvases are not on the GPU, the browser
 * draws WebGL's work only when it is read: the one copy of a whole render
 * into the item drew all of it in one task, a long one on software GL. Read
 * a band at a time, each task draws a band. The item's canvas changes only
 * with the last step.
 */
function* renderMiniPackSteps(item: MiniPackItem, ms: number): Generator<void, void> {
  const renderer = miniPacks.renderer!;
  const gl = renderer.gl;
  const s = ms / 1000;
  const [front, back] = lruGet(miniPacks.tex, item.key) ?? finishSteps(miniFaceTextureSteps(item.key));
  const hover = item.canvas.matches(":hover") ? 1 : 0;
  const pose = miniPackPose(s, item, hover);
  if (packEnv.reducedMotion()) {
    pose.yaw = 0;
    pose.pitch = 0;
  }
  const settings = { aspect: 0.75, spin: packGlobeSpin(item.key) };
  const parts = miniRenderParts;
  const { W, H } = miniPacks;
  for (let part = 0; part < parts; part++) {
    if (part > 0) {
      readPart();
      yield;
      if (gl.isContextLost()) throw new Error("context lost during a render");
    }
    // Another pack's faces may have been uploaded between two steps: the faces are bound again each step.
    bindFaces(renderer, front, back);
    gl.viewport(0, 0, W, H);
    if (part === 0) gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    const bottom = Math.round((part * H) / parts);
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(0, bottom, W, Math.round(((part + 1) * H) / parts) - bottom);
    drawPackPass(renderer, pose, settings);
    gl.disable(gl.SCISSOR_TEST);
  }
  sizeItemCanvas(item, Math.round(2 * item.canvas.clientWidth));
  const context = item.ctx;
  if (!context) return;
  context.clearRect(0, 0, item.canvas.width, item.canvas.height);
  context.drawImage(miniPacks.canvas!, 0, 0, item.canvas.width, item.canvas.height);
  const still = packEnv.createCanvas();
  still.width = item.canvas.width;
  still.height = item.canvas.height;
  still.getContext("2d")?.drawImage(item.canvas, 0, 0);
  lruPut(miniStillCache, stillKey(item, item.canvas.width), still, miniStillCapacity());
}

/** Reads one pixel of the shared renderer's canvas: the browser draws what was drawn on it so far. */
function readPart(): void {
  if (miniPacks.probe === null) {
    miniPacks.probe = packEnv.createCanvas();
    miniPacks.probe.width = 1;
    miniPacks.probe.height = 1;
  }
  miniPacks.probe.getContext("2d")?.drawImage(miniPacks.canvas!, 0, 0, 1, 1, 0, 0, 1, 1);
}

/**
 * Takes an item's render further, as many steps as `steps` allows; true
 * once it is done. One render is under way at a time (they share the
 * renderer's canvas).
 */
function renderMiniPackFurther(item: MiniPackItem, steps: number): boolean {
  miniPacks.render ??= { item, steps: renderMiniPackSteps(item, (1.3 * item.phase + 0.6) * 1000) };
  const render = miniPacks.render;
  try {
    for (let step = 0; step < steps; step++) {
      if (render.steps.next().done === true) {
        miniPacks.render = null;
        return true;
      }
    }
  } catch (error) {
    miniPacks.render = null;
    throw error;
  }
  return false;
}

function hiddenByPage(canvas: HTMLCanvasElement): boolean {
  return canvas.hidden || canvas.closest("[hidden]") !== null;
}

function showFallback(item: MiniPackItem, w: number): void {
  item.fallback = true;
  const key = item.key;
  let url: string;
  try {
    url = packImageUrl(key);
  } catch (error) {
    console.warn("Mini pack picture interrupted", error);
    return;
  }
  packEnv.loadImage(url, (image) => {
    const canvas = item.canvas;
    if (!canvas.isConnected || item.key !== key || canvas.dataset.mini !== key || !item.fallback) return;
    sizeItemCanvas(item, w);
    const context = item.ctx;
    if (!context) return;
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, canvas.width * 0.1, canvas.height * 0.05, canvas.width * 0.8, canvas.height * 0.9);
  });
}

/**
 * Whether a canvas shows in the window: as its observer last reported, or, before any report (a canvas just
 * made, as the market makes all of its own when it opens), by where it lies against the window.
 */
function inView(canvas: HTMLCanvasElement): boolean {
  const reported = miniVisibility.get(canvas);
  if (reported !== undefined) return reported;
  const box = canvas.getBoundingClientRect();
  const { width, height } = packEnv.viewport();
  return box.bottom > 0 && box.top < height && box.right > 0 && box.left < width;
}

/**
 * The items in the order a pass takes them: those in view first, then the rest, each part in the order they
 * came. A pass draws few new packs, and the render and the face textures under way hold the others back until
 * they end: begun for a pack out of view, they would keep the ones in view blank for frames.
 */
function drawingOrder(): MiniPackItem[] {
  const items = [...miniPacks.items];
  const waiting = items.filter(
    (item) => item.canvas.isConnected && item.drawnAt !== Math.round(2 * item.canvas.clientWidth),
  );
  if (waiting.length === 0) return items;
  const seen = new Set(waiting.filter((item) => inView(item.canvas)));
  return [...items.filter((item) => seen.has(item)), ...items.filter((item) => !seen.has(item))];
}

/** One pass over the items, on an animation frame. */
export function miniFrame(): void {
  miniPacks.raf = 0;
  let renders = 0;
  let unseen = false;
  let overBudget = false;
  // A render under way whose item is not taken further in this pass (gone, hidden, drawn otherwise) is dropped
  // after it, so that it never holds the others back; its item starts again when it is drawn.
  let renderTaken = false;
  for (const item of drawingOrder()) {
    const canvas = item.canvas;
    if (!canvas.isConnected) {
      miniPacks.items.delete(item);
      miniObserver?.unobserve(canvas);
      continue;
    }
    if (hiddenByPage(canvas)) continue;
    if (miniVisibility.get(canvas) === false) {
      unseen = true;
      continue;
    }
    const w = Math.round(2 * canvas.clientWidth);
    if (item.drawnAt === w && w !== 0) continue;
    if (!canvas.offsetParent || w === 0) {
      unseen = true;
      continue;
    }
    if (inTouchHold()) {
      if (miniHoldTimer) packEnv.clearTimer(miniHoldTimer);
      miniHoldTimer = packEnv.setTimer(
        () => {
          miniHoldTimer = 0;
          wakeMiniPacks();
        },
        touchHoldUntil - packEnv.now() + 1,
      );
      continue;
    }
    const still = lruGet(miniStillCache, stillKey(item, w));
    if (still) {
      sizeItemCanvas(item, w);
      item.ctx?.clearRect(0, 0, canvas.width, canvas.height);
      item.ctx?.drawImage(still, 0, 0);
      item.fallback = false;
    } else if (miniPacks.render !== null && miniPacks.render.item !== item) {
      // One render is under way at a time (they share the renderer's canvas): this item waits for it.
      overBudget = true;
      continue;
    } else if (renders >= miniRenderBudget()) {
      overBudget = true;
      continue;
    } else {
      renders++;
      // The renderer's set-up and each new pack's faces take a step a frame; the item waits for them.
      if (!miniPacks.tried) miniPacks.setup = miniRendererSteps();
      if (miniPacks.setup !== null) {
        if (miniPacks.setup.next().done === true) miniPacks.setup = null;
        if (miniPacks.setup !== null || miniPacks.ok) {
          overBudget = true;
          renders = miniRenderBudget();
          continue;
        }
      }
      const usable = miniPacks.ok && miniPacks.gl !== null && !miniPacks.gl.isContextLost();
      if (usable && !lruGet(miniPacks.tex, item.key)) {
        try {
          miniFacesReady(item.key);
          // A face is a frame's work: the item is drawn in a frame after its last.
          overBudget = true;
          renders = miniRenderBudget();
          continue;
        } catch (error) {
          console.warn("Mini pack interrupted", error);
          miniPacks.faces = null;
        }
      }
      let rendered = false;
      if (usable) {
        try {
          renderTaken = true;
          // A part of the mesh counts as a render of the frame's budget; this pass has taken one already.
          const steps = Math.max(1, miniRenderBudget() - renders + 1);
          renders = miniRenderBudget();
          if (!renderMiniPackFurther(item, steps)) {
            overBudget = true;
            continue;
          }
          item.fallback = false;
          rendered = true;
        } catch (error) {
          console.warn("Mini pack interrupted", error);
        }
      }
      if (!rendered) showFallback(item, w);
    }
    item.drawnAt = w;
  }
  if (!renderTaken) miniPacks.render = null;
  if (overBudget) wakeMiniPacks();
  if (unseen && !miniObserver && !packEnv.pageHidden()) {
    if (miniPacks.retry) packEnv.clearTimer(miniPacks.retry);
    miniPacks.retry = packEnv.setTimer(() => {
      miniPacks.retry = 0;
      wakeMiniPacks();
    }, 400);
  }
}
