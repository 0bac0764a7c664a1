// Full-window pack layers: the two of a tray swap, in which the big pack and
// the chosen tray pack trade places in a 760 ms flight (each making one full
// turn along a sideways arc), and the chest flights' own layer. Layers are
// made on first use, kept at 1 × 1 pixels between swaps, and dropped when
// their context is lost.

import { connection } from "../../lib/connection";
import { motionTime } from "../../lib/presence";
import {
  bigMesh,
  bigPackPose,
  blendPose,
  blendRect,
  easeInOutCubic,
  layerViewport,
  type MiniPhase,
  miniPackPose,
  type PackPose,
  type Rect,
  swapShadow,
} from "../geometry";
import { packGlobeSpin } from "./faces";
import { packFaceCanvases } from "./faceTextures";
import { packEnv } from "./packEnvironment";
import {
  bindFaces,
  drawPackPass,
  loseContext,
  type PackRenderer,
  packContext,
  setupPackRenderer,
  uploadTexture,
} from "./renderer";

export interface PackLayer {
  canvas: HTMLCanvasElement;
  gl: WebGLRenderingContext;
  renderer: PackRenderer;
  /** Front and back face textures. */
  tex: [WebGLTexture | null, WebGLTexture | null];
  /** The pack whose faces are loaded; null = none. */
  key: string | null;
}

export interface SwapLayers {
  /** null before the first use, false when layers cannot be had. */
  layers: [PackLayer, PackLayer] | null | false;
  busy: boolean;
  /** Ends the running swap at once (running its `onEnd`); null when none runs. */
  finish: (() => void) | null;
}

export const swapLayers: SwapLayers = { layers: null, busy: false, finish: null };

/** What a chest layer's lost context asks of the progression, which owns the chest flights. */
export interface ChestLayerNeeds {
  /** The chest flights stop (their layer is gone). */
  cancelFlights(): void;
  /** The progression forgets its chest layer. */
  lost(): void;
}

const chestLayers = connection<ChestLayerNeeds>("ChestLayerNeeds", "connectChestLayers");

export function connectChestLayers(needs: ChestLayerNeeds): void {
  chestLayers.connect(needs);
}

export const swapDuration = 760;

function dropLayer(layer: PackLayer): void {
  layer.canvas.remove();
  loseContext(layer.gl);
}

/**
 * A hidden full-window canvas of class "swap-layer" with a pack renderer,
 * or null without WebGL. A failed set-up removes the canvas, releases the
 * context and throws.
 */
export function createPackLayer(forChest = false): PackLayer | null {
  const canvas = packEnv.createCanvas();
  canvas.className = "swap-layer";
  canvas.hidden = true;
  document.body.append(canvas);
  const gl = packContext(canvas);
  if (!gl) {
    canvas.remove();
    return null;
  }
  let layer: PackLayer;
  try {
    const renderer = setupPackRenderer(gl, bigMesh.columns, bigMesh.rows);
    layer = { canvas, gl, renderer, tex: [gl.createTexture(), gl.createTexture()], key: null };
  } catch (error) {
    canvas.remove();
    loseContext(gl);
    throw error;
  }
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    if (forChest) {
      chestLayers.needs.cancelFlights();
      canvas.remove();
      chestLayers.needs.lost();
      return;
    }
    const layers = swapLayers.layers;
    if (layers && layers.indexOf(layer) >= 0) {
      swapLayers.finish?.();
      swapLayers.layers = null;
      for (const each of layers) each.canvas.remove();
    }
  });
  return layer;
}

/** The two swap layers, made on first use; null once they cannot be had (for the life of the page). */
export function ensureSwapLayers(): [PackLayer, PackLayer] | null {
  if (swapLayers.layers === null) {
    const made: PackLayer[] = [];
    try {
      for (let i = 0; i < 2; i++) {
        const layer = createPackLayer(false);
        if (!layer) break;
        made.push(layer);
      }
    } catch (error) {
      console.warn("Pack layer interrupted", error);
    }
    if (made.length === 2) swapLayers.layers = [made[0]!, made[1]!];
    else {
      for (const layer of made) dropLayer(layer);
      swapLayers.layers = false;
    }
  }
  return swapLayers.layers || null;
}

/** Loads a pack's faces into a layer unless they are there already. */
export function loadLayerFaces(layer: PackLayer, key: string): void {
  if (layer.key === key) return;
  const [front, back] = packFaceCanvases(key);
  const gl = layer.gl;
  gl.activeTexture(gl.TEXTURE0);
  uploadTexture(gl, layer.tex[0], front);
  gl.activeTexture(gl.TEXTURE1);
  uploadTexture(gl, layer.tex[1], back);
  gl.activeTexture(gl.TEXTURE0);
  layer.key = key;
}

/** A language change: the layers load their faces anew at the next swap. */
export function forgetLayerFaces(): void {
  if (swapLayers.layers) for (const layer of swapLayers.layers) layer.key = null;
}

/**
 * Draws one pack on a layer inside a window rectangle: the whole canvas is
 * cleared, then the viewport narrows to the rectangle (y flipped).
 */
export function drawLayerPack(layer: PackLayer, rect: Rect, aspect: number, pose: PackPose, key: string): void {
  const { gl, canvas } = layer;
  const ratio = canvas.width / packEnv.viewport().width;
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  const [x, y, w, h] = layerViewport(rect, ratio, canvas.height);
  gl.viewport(x, y, w, h);
  bindFaces(layer.renderer, layer.tex[0], layer.tex[1]);
  drawPackPass(layer.renderer, pose, { aspect, spin: packGlobeSpin(key) });
}

export interface PackSwap {
  /** The pack leaving the big place, and the one arriving there. */
  outKey: string;
  inKey: string;
  /** #pack3d. */
  bigCanvas: Element;
  /** The tray canvas that will show `outKey`. */
  trayCanvas: Element;
  /** That canvas's rectangle when the player chose, where `inKey` starts. */
  trayRect: Rect;
  /** Phase and roll the chosen pack had in the tray. */
  fromMini: MiniPhase;
  /** The tray item that receives `outKey`. */
  toMini: MiniPhase;
  onStart(): void;
  onEnd(): void;
}

/** The window rectangle of an element, in the blend's terms. */
function rectOf(element: Element): Rect {
  const box = element.getBoundingClientRect();
  return { x: box.left, y: box.top, width: box.width, height: box.height };
}

/**
 * Flies the big pack into the tray slot and the tray pack into the big
 * place. True: the flight runs (`onStart` at its first drawn frame, `onEnd`
 * once when it ends, early too). False: no layers (nothing ran), or the
 * faces failed to load (the swap was finished at once, which ran `onEnd`).
 */
export function animatePackSwap(swap: PackSwap): boolean {
  const layers = ensureSwapLayers();
  if (!layers) return false;
  const [out, into] = layers;
  swapLayers.busy = true;
  const finish = () => {
    if (!swapLayers.busy || swapLayers.finish !== finish) return;
    swapLayers.busy = false;
    swapLayers.finish = null;
    for (const layer of layers) {
      layer.canvas.hidden = true;
      layer.canvas.style.filter = "";
      layer.canvas.width = 1;
      layer.canvas.height = 1;
    }
    swap.onEnd();
  };
  swapLayers.finish = finish;
  try {
    loadLayerFaces(out, swap.outKey);
    loadLayerFaces(into, swap.inKey);
  } catch (error) {
    console.warn("Pack swap interrupted", error);
    finish();
    return false;
  }
  const view = packEnv.viewport();
  const r = Math.min(2, view.ratio);
  const width = Math.round(view.width * r);
  const height = Math.round(view.height * r);
  for (const layer of layers) {
    if (layer.canvas.width !== width || layer.canvas.height !== height) {
      layer.canvas.width = width;
      layer.canvas.height = height;
    }
  }
  const start = packEnv.now();
  let started = false;
  const frame = (time: number) => {
    if (swapLayers.finish !== finish) return;
    try {
      if (!packEnv.onHomeScreen() || packEnv.pageHidden() || out.gl.isContextLost() || into.gl.isContextLost()) {
        finish();
        return;
      }
      const progress = Math.min(1, (packEnv.now() - start) / swapDuration);
      const g = easeInOutCubic(progress);
      // On the motion clock, as the big pack is drawn: the out pack leaves from the very pose it stands in.
      const seconds = motionTime(time) / 1000;
      const big = rectOf(swap.bigCanvas);
      const k = big.width / big.height;
      const slot = rectOf(swap.trayCanvas);
      const hover = swap.trayCanvas.matches(":hover") ? 1 : 0;
      const arc = Math.min(90, 0.18 * packEnv.viewport().width);
      drawLayerPack(
        out,
        blendRect(big, slot, g, -arc),
        k + (0.75 - k) * g,
        blendPose(bigPackPose(seconds), miniPackPose(seconds, swap.toMini, hover), g, -1),
        swap.outKey,
      );
      out.canvas.style.filter = swapShadow(g);
      drawLayerPack(
        into,
        blendRect(swap.trayRect, big, g, arc),
        0.75 + (k - 0.75) * g,
        blendPose(miniPackPose(seconds, swap.fromMini, 0), bigPackPose(seconds), g, 1),
        swap.inKey,
      );
      into.canvas.style.filter = swapShadow(1 - g);
      if (!started) {
        started = true;
        for (const layer of layers) layer.canvas.hidden = false;
        swap.onStart();
      }
      if (progress < 1) packEnv.requestFrame(frame);
      else finish();
    } catch (error) {
      console.warn("Pack swap interrupted", error);
      finish();
    }
  };
  packEnv.requestFrame(frame);
  return true;
}

/** Ends the running swap at once, if one runs. */
export function finishSwap(): void {
  swapLayers.finish?.();
}
