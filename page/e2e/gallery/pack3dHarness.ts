// A test page of the three-dimensional pack: the home stage with the big pack
// and its ribbons, a tray of mini packs and the swap layers, on a clock that
// moves only when the test moves it. The browser test and the desktop shell's
// test drive it through `window.pack3d`; not part of the game.

import { initPackCatalogue } from "../../src/draw/catalogue";
import { setCurrentLanguage } from "../../src/i18n/records";
import { finishSteps } from "../../src/lib/slices";
import { initTouchDevice } from "../../src/lib/views/device";
import { initModel } from "../../src/model";
import { bigPackPose, packHalfHeight, poseMatrix } from "../../src/packart/geometry";
import { packGlobeSpin } from "../../src/packart/views/faces";
import { drawFacePair, faceTagRect, packFaceCanvases } from "../../src/packart/views/faceTextures";
import {
  bigPack,
  hidePackFallback,
  initHomePack,
  initPack3d,
  markPackFacesStale,
  renderPackFrame,
  replayPackSpin,
  ribbonBursts,
  showPackFallback,
  tierGlow,
  uploadPackFaces,
  wakePackLoop,
} from "../../src/packart/views/homePack";
import {
  findMiniPack,
  initMiniPacks,
  miniPacks,
  registerMiniPack,
  wakeMiniPacks,
} from "../../src/packart/views/miniPacks";
import { connectHomePack, setPackArtEnvironment } from "../../src/packart/views/packEnvironment";
import {
  drawPackPass,
  loseContext,
  type PackRenderer,
  packContext,
  packRendererSteps,
  uploadTexture,
} from "../../src/packart/views/renderer";
import { animatePackSwap, ensureSwapLayers, swapLayers } from "../../src/packart/views/swap";
import { compile, silhouette } from "./packProbes";

let clock = 0;
let frames: ((time: number) => void)[] = [];
let home = true;
let hidden = false;
let tear = 0;
let dragging = false;
let tier = 0;
let canvasFailures = 0;
let canvasesBeforeFailure = 0;
let bigLoser: WEBGL_lose_context | null = null;

function markup(): void {
  document.body.innerHTML = `
<main class="harness">
  <section id="homeView" class="home">
    <div id="stage" class="stage">
      <canvas id="ribbons" aria-hidden="true"></canvas>
      <div class="halo"></div>
      <div class="orbit"></div>
      <div class="orbit second"><i class="orbit-dot"></i></div>
      <div class="pile">
        <div class="pack-shadow"></div>
        <div id="packWrap" class="pack-wrap has-interacted">
          <canvas id="packShade" class="pack-shade" aria-hidden="true" hidden></canvas>
          <canvas id="pack3d" aria-hidden="true"></canvas>
          <button id="pouch" class="pouch" type="button"><span class="mouth"></span><i class="hint"></i></button>
        </div>
      </div>
    </div>
    <div id="minis" class="mini-row"></div>
  </section>
</main>`;
}

/** Runs every pending frame at `time` ms; the clock stands there until the next call. */
function frame(time: number): number {
  clock = time;
  const due = frames;
  frames = [];
  for (const callback of due) callback(time);
  return frames.length;
}

/**
 * The big pack drawn at `time` (ms), then the alpha of its canvas along nine
 * rows from 30 % to 70 % of its height, each from the outside of the left
 * edge to the outside of the right one (read back before the frame is shown).
 */
function edgeRows(time: number): number[][] {
  renderPackFrame(time);
  const gl = bigPack.gl!;
  const width = gl.drawingBufferWidth;
  const pixels = new Uint8Array(width * 4);
  return [0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7].map((at) => {
    gl.readPixels(0, Math.round(at * gl.drawingBufferHeight), width, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    const alpha = Array.from({ length: width }, (_, x) => pixels[4 * x + 3]!);
    const first = alpha.findIndex((value) => value > 0);
    const last = alpha.length - 1 - [...alpha].reverse().findIndex((value) => value > 0);
    return alpha.slice(Math.max(0, first - 1), last + 2);
  });
}

function status(pack = bigPack) {
  return {
    ok: pack.ok,
    fallback: Boolean(pack.fallback && !pack.fallback.hidden && pack.fallback.src.startsWith("data:image/png")),
    canvasVisible: pack.canvas?.style.visibility !== "hidden",
    pieces: ribbonBursts.length,
    spin: pack.spin,
    face: pack.face,
    pending: frames.length,
  };
}

function addTray(keys: string[]): void {
  const tray = document.getElementById("minis")!;
  keys.forEach((key, i) => {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "mini-pack";
    button.style.setProperty("--i", String(i));
    const canvas = document.createElement("canvas");

    canvas.dataset.mini = key;
    canvas.style.width = "84px";
    canvas.style.height = "112px";
    button.append(canvas);
    tray.append(button);
    registerMiniPack(canvas, key, 1.7 * i, i % 2 ? 0.07 : -0.07);
  });
  // Packs out of view wait for the visibility observer; an earlier screenshot may have scrolled the tray away.
  tray.scrollIntoView({ block: "nearest" });
}

/** Runs mini passes until none is pending; returns how many renders each pass made. */
function drainMinis(): number[] {
  const passes: number[] = [];
  let drawn = 0;
  // The home loop shares the frames; a mini pass is pending while `raf` is set.
  for (let i = 0; i < 100 && miniPacks.raf !== 0; i++) {
    frame(clock + 16);
    const now = [...miniPacks.items].filter((item) => item.drawnAt > 0).length;
    passes.push(now - drawn);
    drawn = now;
  }
  return passes;
}

interface SwapRun {
  result: boolean;
  starts: number;
  ends: number;
}

let lastSwap: SwapRun | null = null;

/** Starts a swap of the big pack with the first tray pack; the test runs its frames. */
function startSwap(outKey: string, inKey: string, trayCanvasOverride?: Element): SwapRun {
  const trayCanvas = trayCanvasOverride ?? document.querySelector<HTMLCanvasElement>("#minis canvas")!;
  const box = trayCanvas.getBoundingClientRect();
  const run: SwapRun = { result: false, starts: 0, ends: 0 };
  const stage = document.getElementById("stage")!;
  const item = findMiniPack(trayCanvas) ?? { phase: 0, roll: 0 };
  run.result = animatePackSwap({
    outKey,
    inKey,
    bigCanvas: bigPack.canvas!,
    trayCanvas,
    trayRect: { x: box.left, y: box.top, width: box.width, height: box.height },
    fromMini: item,
    toMini: item,
    onStart: () => {
      run.starts++;
      stage.classList.add("swapping");
    },
    onEnd: () => {
      run.ends++;
      stage.classList.remove("swapping");
    },
  });
  lastSwap = run;
  return run;
}

/** Draws pose [yaw, pitch, roll, tornTo] of a pack whose faces are bound, as the big pack's loop would. */
function drawPose(renderer: PackRenderer, canvas: HTMLCanvasElement, key: string, [yaw, pitch, roll, tornTo]: Pose) {
  const gl = renderer.gl;
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  const settings = {
    aspect: canvas.width / canvas.height,
    spin: packGlobeSpin(key),
    tear: tornTo,
    kappa: 0.55 + 1.25 * tornTo,
    glow: [...tierGlow[3]!].map((c) => c * Math.min(1, 3 * tornTo)) as [number, number, number],
  };
  const pose = { yaw, pitch, roll, scale: 1, time: 1.5 };
  drawPackPass(renderer, pose, { ...settings, pass: 0 });
  if (tornTo > 0) drawPackPass(renderer, pose, { ...settings, pass: 1 });
}

type Pose = [number, number, number, number];

/** A renderer on a fresh canvas of size × 1.3 size device pixels, with the relief table or without. */
function poseRenderer(size: number, relief: boolean): { canvas: HTMLCanvasElement; renderer: PackRenderer } {
  const canvas = document.createElement("canvas");
  canvas.width = size;
  canvas.height = Math.round(size * 1.3);
  const gl = packContext(canvas, true)!;
  return { canvas, renderer: finishSteps(packRendererSteps(gl, 44, 72, relief)) };
}

function bindPackFaces(renderer: PackRenderer, key: string, textures: (WebGLTexture | null)[]): void {
  const gl = renderer.gl;
  const [front, back] = drawFacePair(key, 1024);
  gl.activeTexture(gl.TEXTURE0);
  uploadTexture(gl, textures[0]!, front);
  gl.activeTexture(gl.TEXTURE1);
  uploadTexture(gl, textures[1]!, back);
  gl.activeTexture(gl.TEXTURE0);
  gl.bindTexture(gl.TEXTURE_2D, textures[0]!);
}

function poseGallery(keys: string[], poses: Pose[], size = 220): void {
  const { canvas, renderer } = poseRenderer(size * 2, true);
  const gl = renderer.gl;
  const textures = [gl.createTexture(), gl.createTexture()];
  const box = document.createElement("div");
  box.className = "pose-gallery";
  for (const key of keys) {
    bindPackFaces(renderer, key, textures);
    for (const pose of poses) {
      drawPose(renderer, canvas, key, pose);
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      copy.style.width = size + "px";
      copy.getContext("2d")!.drawImage(canvas, 0, 0);
      box.append(copy);
    }
  }
  loseContext(gl);
  document.body.append(box);
}

/**
 * Each pack at each pose drawn by a renderer with the relief table and by one
 * that computes the normal in every fragment: per pose, the largest and the
 * mean difference of a channel between the two pictures (0..255). `baked`
 * says whether the context could hold the table.
 */
function reliefAgreement(
  keys: string[],
  poses: Pose[],
  size: number,
): { baked: boolean; rows: { key: string; pose: number; max: number; mean: number }[] } {
  const baked = poseRenderer(size, true);
  const computed = poseRenderer(size, false);
  const rows: { key: string; pose: number; max: number; mean: number }[] = [];
  const read = ({ canvas, renderer }: { canvas: HTMLCanvasElement; renderer: PackRenderer }) => {
    const pixels = new Uint8Array(canvas.width * canvas.height * 4);
    renderer.gl.readPixels(0, 0, canvas.width, canvas.height, renderer.gl.RGBA, renderer.gl.UNSIGNED_BYTE, pixels);
    return pixels;
  };
  const bakedTextures = [baked.renderer.gl.createTexture(), baked.renderer.gl.createTexture()];
  const computedTextures = [computed.renderer.gl.createTexture(), computed.renderer.gl.createTexture()];
  for (const key of keys) {
    bindPackFaces(baked.renderer, key, bakedTextures);
    bindPackFaces(computed.renderer, key, computedTextures);
    poses.forEach((pose, index) => {
      drawPose(baked.renderer, baked.canvas, key, pose);
      drawPose(computed.renderer, computed.canvas, key, pose);
      const a = read(baked);
      const b = read(computed);
      let max = 0;
      let sum = 0;
      for (let i = 0; i < a.length; i++) {
        const d = Math.abs(a[i]! - b[i]!);
        if (d > max) max = d;
        sum += d;
      }
      rows.push({ key, pose: index, max, mean: sum / a.length });
    });
  }
  const result = { baked: baked.renderer.relief !== null, rows };
  loseContext(baked.renderer.gl);
  loseContext(computed.renderer.gl);
  return result;
}

/** Runs a whole swap and copies both layers at five moments into one strip under the stage. */
function swapStrip(outKey: string, inKey: string): SwapRun {
  const run = startSwap(outKey, inKey);
  const layers = ensureSwapLayers();
  if (!run.result || !layers) return run;
  const moments = [0, 190, 380, 570, 740];
  const start = clock;
  const strip = document.createElement("canvas");
  const scale = 0.5;
  const width = Math.round(layers[0].canvas.width * scale);
  const height = Math.round(layers[0].canvas.height * scale);
  strip.width = width * moments.length;
  strip.height = height;
  strip.className = "swap-strip";
  const g = strip.getContext("2d")!;
  g.fillStyle = "#efe6d6";
  g.fillRect(0, 0, strip.width, strip.height);
  moments.forEach((at, i) => {
    frame(start + at);
    // Right after the frame the layers still hold what it drew.
    for (const layer of layers) g.drawImage(layer.canvas, i * width, 0, width, height);
    g.strokeStyle = "#b9a98f";
    g.strokeRect(i * width + 0.5, 0.5, width - 1, height - 1);
  });
  frame(start + 800);
  document.body.append(strip);
  return run;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? 0;
}

/** Waits until the GL work submitted so far is done (software GL rasterises on the processor). */
function finishGl(gl: WebGLRenderingContext): void {
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
}

/**
 * Figures of the home loop and the mini renderer, in ms a frame: the script's
 * own time (the call returns) and the time until the GL work is done, each
 * beside its floor (a frame that only clears the same canvas), and how many
 * frames draw while nothing moves.
 */
function bench(rounds = 40): Record<string, number> {
  const gl = bigPack.gl!;
  const out: Record<string, number> = {};
  // Script time over a batch (the page clock may be coarse), the time until done frame by frame.
  const timeFrames = (name: string, step: number, count: number, withFinish: boolean) => {
    if (!withFinish) {
      const start = performance.now();
      for (let i = 0; i < count; i++) frame(clock + step);
      out[name] = (performance.now() - start) / count;
      finishGl(gl);
      return;
    }
    const times: number[] = [];
    for (let i = 0; i < count; i++) {
      const start = performance.now();
      frame(clock + step);
      finishGl(gl);
      times.push(performance.now() - start);
    }
    out[name] = median(times);
  };
  const clearFrame = () => {
    gl.viewport(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  };
  const floor = (withFinish: boolean) => {
    if (!withFinish) {
      const start = performance.now();
      for (let i = 0; i < rounds; i++) clearFrame();
      const each = (performance.now() - start) / rounds;
      finishGl(gl);
      return each;
    }
    const times: number[] = [];
    for (let i = 0; i < rounds; i++) {
      const start = performance.now();
      clearFrame();
      finishGl(gl);
      times.push(performance.now() - start);
    }
    return median(times);
  };
  tear = 0;
  dragging = false;
  frame(clock + 1000);
  timeFrames("home idle frame, script", 40, rounds, false);
  timeFrames("home idle frame, done", 40, rounds, true);
  tear = 0.5;
  dragging = true;
  timeFrames("home torn frame (two passes, ribbons), script", 16, rounds, false);
  timeFrames("home torn frame (two passes, ribbons), done", 16, rounds, true);
  tear = 0;
  dragging = false;
  ribbonBursts.length = 0;
  frame(clock + 2000);
  out["floor: clear-only frame, script"] = floor(false);
  out["floor: clear-only frame, done"] = floor(true);
  // Nothing moves: off the home screen, the page hidden, and under reduced motion once settled.
  const drawsOver = (ms: number) => {
    const before = bigPack.drawn;
    let draws = 0;
    const end = clock + ms;
    for (let t = clock + 16; t <= end; t += 16) {
      frame(t);
      if (bigPack.drawn !== before) draws++;
    }
    return draws;
  };
  home = false;
  wakePackLoop();
  out["frames drawn in 2 s off the home screen"] = drawsOver(2000);
  home = true;
  hidden = true;
  wakePackLoop();
  out["frames drawn in 2 s with the page hidden"] = drawsOver(2000);
  hidden = false;
  return out;
}

/**
 * The mini renderer: a new pack (faces painted and uploaded), a known pack at
 * a new width, a still; each the passes until the pack is drawn, in all and
 * the longest of them.
 */
function benchMinis(keys: string[]): Record<string, number> {
  const row = document.getElementById("minis")!;
  const timed = (body: () => void) => {
    const start = performance.now();
    body();
    return performance.now() - start;
  };
  /** Passes until the canvas is drawn at its width: their time in all and the longest. */
  const untilDrawn = (canvas: HTMLCanvasElement): [number, number] => {
    let total = 0;
    let longest = 0;
    for (let i = 0; i < 50; i++) {
      const pass = timed(() => {
        wakeMiniPacks();
        frame(clock + 16);
      });
      total += pass;
      longest = Math.max(longest, pass);
      if (findMiniPack(canvas)?.drawnAt === Math.round(2 * canvas.clientWidth)) break;
    }
    return [total, longest];
  };
  const figures: Record<string, number[]> = {};
  const note = (name: string, [total, longest]: [number, number]) => {
    for (const [figure, value] of [
      [name, total],
      [name + ", its longest pass", longest],
    ] as const) {
      figures[figure] = [...(figures[figure] ?? []), value];
    }
  };
  // The home loop sleeps meanwhile, so the frames time the mini packs alone.
  home = false;
  for (const key of keys) {
    addTray([key]);
    const canvas = row.lastElementChild!.querySelector("canvas")!;
    const item = findMiniPack(canvas)!;
    note("mini: new pack (faces painted, uploaded, rendered)", untilDrawn(canvas));
    // The same pack at another width: its textures are cached, the render is not.
    canvas.style.width = "85px";
    note("mini: known pack at a new width (rendered)", untilDrawn(canvas));
    canvas.style.width = "84px";
    item.drawnAt = 0;
    note("mini: still from the cache", untilDrawn(canvas));
  }
  home = true;
  return Object.fromEntries(Object.entries(figures).map(([name, values]) => [name, median(values)]));
}

let modelBuilt = false;

/** Shows the faces' texts in another language (the model's tables, translations among them, built at the first call). */
function useLanguage(code: string): void {
  if (!modelBuilt) initModel();
  modelBuilt = true;
  setCurrentLanguage(code);
  markPackFacesStale();
}

/** The pillow's height at (u, v), as the vertex shader lifts the front sheet. */
function pillow(u: number, v: number): number {
  const x = Math.abs(2 * u - 1);
  const f = Math.max(1 - x * x * x, 0) ** 0.7;
  const smooth = (a: number, b: number, t: number) => {
    const k = Math.min(1, Math.max(0, (t - a) / (b - a)));
    return k * k * (3 - 2 * k);
  };
  const g = smooth(0.085, 0.22, v) * (1 - smooth(0.78, 0.915, v));
  return 0.17 * f * g + 0.004;
}

/** What `tagContrast` finds at one time. */
interface TagReading {
  time: number;
  /** Per column band of the text, left to right: its ground's luminance less its ink's, 0..1 as drawn. */
  contrast: number[];
  /** The ground's and the ink's luminance in the same bands. */
  ground: number[];
  ink: number[];
  /** The tag's plate on the page, CSS pixels: left, top, width, height. */
  box: [number, number, number, number];
}

/**
 * Reads the big pack's count tag as drawn at each time (ms, rising; the
 * pack idle, its spin settled in idle frames before the first): the text's ink extent is found on the front face
 * inside the tag's plate, cut into `bands` columns, and each band's texels
 * are carried through the pose to the drawing buffer, where the light
 * (90th percentile) and dark (10th) luminance of the pixels they land on
 * are its ground and ink.
 */
function tagContrast(times: number[], bands = 4): TagReading[] {
  const gl = bigPack.gl!;
  const canvas = bigPack.canvas!;
  const face = packFaceCanvases(bigPack.packKey)[0];
  const [u0, v0, u1, v1] = faceTagRect(face);
  const size = face.width;
  const left = Math.ceil(u0 * size);
  const top = Math.ceil(v0 * size);
  const plate = face
    .getContext("2d")!
    .getImageData(left, top, Math.floor(u1 * size) - left, Math.floor(v1 * size) - top);
  const luminance = (data: Uint8ClampedArray | Uint8Array, i: number) =>
    (0.2126 * data[i]! + 0.7152 * data[i + 1]! + 0.0722 * data[i + 2]!) / 255;
  // The ink: the plate's dark texels.
  const ink = [Infinity, -Infinity, Infinity, -Infinity];
  for (let y = 0; y < plate.height; y++) {
    for (let x = 0; x < plate.width; x++) {
      if (luminance(plate.data, 4 * (y * plate.width + x)) > 0.5) continue;
      ink[0] = Math.min(ink[0]!, x);
      ink[1] = Math.max(ink[1]!, x);
      ink[2] = Math.min(ink[2]!, y);
      ink[3] = Math.max(ink[3]!, y);
    }
  }
  if (ink[0] === Infinity) throw new Error("no ink on the count tag");
  const readings: TagReading[] = [];
  // The spin-in settles over the four seconds before the first time (a frame steps it by at most 50 ms).
  for (let t = times[0]! - 4000; t < times[0]!; t += 40) {
    wakePackLoop();
    frame(t);
  }
  // Sized to its box by the frames.
  const W = canvas.width;
  const H = canvas.height;
  const pixels = new Uint8Array(W * H * 4);
  const css = canvas.getBoundingClientRect();
  for (const time of times) {
    // The idle loop sleeps on a timer between two steps of the decorations: woken, it draws at `time`.
    wakePackLoop();
    frame(time);
    if (bigPack.drawn !== time || bigPack.spin !== 0 || bigPack.face !== 0)
      throw new Error(`no idle frame at ${time}: drawn ${bigPack.drawn}, spin ${bigPack.spin}, face ${bigPack.face}`);
    gl.readPixels(0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    const pose = bigPackPose(time / 1000);
    const m = poseMatrix(pose.yaw, pose.pitch, pose.roll);
    /** Where the front's point (u, v) lands: column, and row from the top. */
    const project = (u: number, v: number): [number, number] => {
      const p = [2 * u - 1, (1 - 2 * v) * packHalfHeight, pillow(u, v)] as const;
      const q = [0, 1, 2].map((r) => m[r]! * p[0] + m[3 + r]! * p[1] + m[6 + r]! * p[2]);
      const w = 9 - q[2]!;
      const x = (4.333 * q[0]!) / (W / H) / w;
      const y = (4.333 * q[1]!) / w;
      return [((x + 1) / 2) * W, (1 - (y + 1) / 2) * H];
    };
    const reading: TagReading = { time, contrast: [], ground: [], ink: [], box: [0, 0, 0, 0] };
    const bandWidth = (ink[1]! - ink[0]! + 1) / bands;
    for (let b = 0; b < bands; b++) {
      const values: number[] = [];
      for (let y = ink[2]!; y <= ink[3]!; y += 1) {
        for (let x = ink[0]! + b * bandWidth; x < ink[0]! + (b + 1) * bandWidth; x += 1) {
          const [col, row] = project((left + x + 0.5) / size, (top + y + 0.5) / size);
          const i = 4 * ((H - 1 - Math.floor(row)) * W + Math.floor(col));
          values.push(luminance(pixels, i));
        }
      }
      values.sort((a, c) => a - c);
      const dark = values[Math.floor(0.1 * values.length)]!;
      const light = values[Math.floor(0.9 * values.length)]!;
      reading.ink.push(dark);
      reading.ground.push(light);
      reading.contrast.push(light - dark);
    }
    const corners = [project(u0, v0), project(u1, v0), project(u0, v1), project(u1, v1)];
    const xs = corners.map(([x]) => css.left + (x * css.width) / W);
    const ys = corners.map(([, y]) => css.top + (y * css.height) / H);
    reading.box = [
      Math.min(...xs),
      Math.min(...ys),
      Math.max(...xs) - Math.min(...xs),
      Math.max(...ys) - Math.min(...ys),
    ];
    readings.push(reading);
  }
  return readings;
}

async function setup(options: { key?: string; reduced?: boolean } = {}): Promise<boolean> {
  markup();
  initPackCatalogue();
  initTouchDevice();
  await document.fonts.load("750 16px Kindred", "Vessaryn");
  setPackArtEnvironment({
    now: () => clock,
    requestFrame: (callback) => {
      frames.push(callback);
      return frames.length;
    },
    cancelFrame: () => {},
    pageHidden: () => hidden,
    reducedMotion: () => options.reduced ?? false,
    onHomeScreen: () => home,
    createCanvas: () => {
      if (canvasesBeforeFailure > 0) canvasesBeforeFailure--;
      else if (canvasFailures > 0) {
        canvasFailures--;
        throw new Error("no canvas for this test");
      }
      return document.createElement("canvas");
    },
  });
  connectHomePack({
    tearProgress: () => tear,
    tearDragging: () => dragging,
    traySwapBusy: () => false,
    dialogOpen: () => false,
    pendingTopTier: () => tier,
  });
  initHomePack();
  initMiniPacks();
  bigPack.packKey = options.key ?? "base:1";
  const ok = initPack3d();
  if (!ok) showPackFallback();
  wakePackLoop();
  return ok;
}

Object.assign(window, {
  pack3d: {
    setup,
    frame,
    status: () => status(),
    useLanguage,
    tagContrast,
    setEmpty: (on: boolean) => document.getElementById("stage")!.classList.toggle("no-packs", on),
    compile,
    silhouette,
    setTear: (progress: number, drag: boolean, best = 0) => {
      tear = progress;
      dragging = drag;
      tier = best;
      bigPack.glow = [...tierGlow[best]!];
      wakePackLoop();
    },
    open: (at: number) => {
      bigPack.flyStart = at;
      document.getElementById("stage")!.classList.add("opening");
      wakePackLoop();
    },
    closeOpening: () => {
      bigPack.flyStart = 0;
      tear = 0;
      dragging = false;
      document.getElementById("stage")!.classList.remove("opening");
    },
    setPack: (key: string) => {
      bigPack.packKey = key;
      uploadPackFaces();
      wakePackLoop();
    },
    replaySpin: () => {
      replayPackSpin();
      wakePackLoop();
    },
    setHome: (on: boolean) => {
      home = on;
    },
    setHidden: (on: boolean) => {
      hidden = on;
    },
    /** The canvas after the next `skip` ones cannot be made. */
    failCanvasAfter: (skip: number) => {
      canvasesBeforeFailure = skip;
      canvasFailures = 1;
    },
    pending: () => frames.length,
    loseBig: () => {
      // A lost context no longer hands out its extensions: keep this one to restore it.
      bigLoser = bigPack.gl!.getExtension("WEBGL_lose_context");
      bigLoser!.loseContext();
    },
    restoreBig: () => bigLoser!.restoreContext(),
    hideFallback: hidePackFallback,
    addTray,
    drainMinis,
    wakeMinis: wakeMiniPacks,
    miniState: () => ({ ok: miniPacks.ok, items: [...miniPacks.items].map((item) => [item.drawnAt, item.fallback]) }),
    startSwap,
    swapStrip,
    bench,
    benchMinis,
    poseGallery,
    edgeRows,
    reliefAgreement,
    swapState: () => ({ busy: swapLayers.busy, run: lastSwap, layers: swapLayers.layers === false ? "none" : "ok" }),
    loseSwapLayer: () => {
      const layers = ensureSwapLayers();
      layers?.[0].gl.getExtension("WEBGL_lose_context")?.loseContext();
    },
    /** The pose matrix of the big pack's idle pose (for a sanity check against the page's float math). */
    idleMatrix: (t: number) => {
      const pose = bigPackPose(t);
      return [...poseMatrix(pose.yaw, pose.pitch, pose.roll)];
    },
  },
});
document.documentElement.dataset.harness = "1";
