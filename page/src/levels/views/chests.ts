// The level chests: the chest button beside the level bar with its badge,
// and the tap that opens the chests. Every pack is rolled, counted and saved
// at the tap; only then do the packs fly, one every 500 ms, from the chest
// to their tray slot or onto the big pack: as turning 3D packs on one shared
// WebGL layer, or as flat pictures where WebGL is missing. While they fly
// the page swallows input; landing, a cancel or the watchdog ends that.

import { playSound } from "../../audio/recipes";
import {
  burstParticles,
  flashOverlay,
  particles,
  rings,
  setEffectOwner,
  sparkPalettes,
  spawnRingSeries,
  tierPalettes,
} from "../../effects/views/effects";
import { motionTime } from "../../lib/presence";
import { byId } from "../../lib/views/dom";
import { bigPackPose, layerViewport, miniPackPose, type PackPose, swapShadow } from "../../packart/geometry";
import { packGlobeSpin } from "../../packart/views/faces";
import { packFaceCanvases, packImageUrl } from "../../packart/views/faceTextures";
import { bigPack } from "../../packart/views/homePack";
import { findMiniPack } from "../../packart/views/miniPacks";
import { homeInputs } from "../../packart/views/packEnvironment";
import { bindFaces, drawPackPass, uploadTexture } from "../../packart/views/renderer";
import { connectChestLayers, createPackLayer, type PackLayer } from "../../packart/views/swap";
import {
  chestsCollecting,
  currentScreen,
  openingBusy,
  reservedPacks,
  setChestsCollectingFlag,
} from "../../shell/uiState";
import { reducedMotionQuery } from "../../shell/views/motion";
import { dialogElement } from "../../shell/views/screens";
import { gameState } from "../../state/gameState";
import {
  availableChests,
  chestFlightMs,
  chestLaunchGapMs,
  chestsForTap,
  chestTierOf,
  formatPackCount,
} from "../chestRules";
import { displayLevel } from "../experience";
import { progressionNeeds } from "../needs";
import { levelDialogShown } from "./levelDialog";

interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** A pack flying from the chest. */
export interface ChestFlight {
  key: string;
  /** The effect tier: 0 for the base pack and normal shelf, up to 3 for gold. */
  tier: number;
  halo: HTMLElement | null;
  img: HTMLImageElement | null;
  tex: [WebGLTexture, WebGLTexture] | null;
  start: number;
  from: Box;
  mid: Box;
  side: number;
  peak: boolean;
}

export const chestFlightState: {
  /** null before the first try and after a lost context; false when no layer can be had. */
  layer: PackLayer | null | false;
  flights: ChestFlight[];
  raf: number;
  queue: { key: string; earliest: number }[];
  timer: number;
  nextAt: number;
} = { layer: null, flights: [], raf: 0, queue: [], timer: 0, nextAt: 0 };

/** Packs rolled by the last tap and not launched yet; they still count on the badge. */
let chestsQueued = 0;
let shownChestCount: number | null = null;
let chestButton: HTMLElement | null = null;
let chestBadgeElement: HTMLElement | null = null;
let lidTimer = 0;
let gotTimer = 0;
let watchdogTimer = 0;

/** Margin of the watchdog beyond the flights' own time, for slow frames. */
const watchdogGraceMs = 2000;

function now(): number {
  return performance.now();
}

export function chestsAvailable(): number {
  return availableChests(gameState.chests || 0, gameState.level.lv, displayLevel.lv);
}

/** Redraws the chest button and its badge: chests available plus packs still waiting to launch. */
export function updateChestBadge(): void {
  const button = chestButton;
  const badge = chestBadgeElement;
  if (!button || !badge) return;
  const count = chestsAvailable() + chestsQueued;
  if (count === shownChestCount) return;
  button.classList.toggle("has", count > 0);
  badge.hidden = count === 0;
  badge.textContent = String(count);
  if (shownChestCount !== null && count > shownChestCount) {
    button.classList.remove("got");
    void button.offsetWidth;
    button.classList.add("got");
    window.clearTimeout(gotTimer);
    gotTimer = window.setTimeout(() => button.classList.remove("got"), 620);
  }
  shownChestCount = count;
  // The empty pile's line names the chest while one waits, the market otherwise.
  progressionNeeds.needs.refreshPileLine();
}

/**
 * Switches the collecting state (and the page's input cover). Switched on
 * for `launches` packs, a watchdog ends it should the flights outlive their
 * own time (500 ms apart, 1,700 ms each) by more than a short margin.
 */
export function setChestsCollecting(on: boolean, launches = 0): void {
  setChestsCollectingFlag(on);
  document.body.classList.toggle("chest-collecting", on);
  if (on) chestButton?.setAttribute("aria-busy", "true");
  else chestButton?.removeAttribute("aria-busy");
  window.clearTimeout(watchdogTimer);
  watchdogTimer = 0;
  if (on && launches > 0) {
    const due = chestLaunchGapMs * (launches - 1) + chestFlightMs + watchdogGraceMs;
    watchdogTimer = window.setTimeout(() => {
      watchdogTimer = 0;
      if (!chestsCollecting) return;
      console.warn("Chest flights overran: every pack lands at once");
      cancelChestFlights();
    }, due);
  }
}

function reserve(key: string, delta: number): void {
  const next = Math.max(0, (reservedPacks.get(key) ?? 0) + delta);
  if (next === 0) reservedPacks.delete(key);
  else reservedPacks.set(key, next);
}

/** The tray slot of a pack key, if the tray shows one. */
function traySlot(key: string): HTMLElement | null {
  return document.querySelector<HTMLElement>(`#tray [data-pack="${CSS.escape(key)}"]`);
}

/** Opens every available chest (at most a tap's share): all packs are stored before any flies. */
export function openChests(): void {
  if (chestsCollecting || currentScreen !== "home" || openingBusy) return;
  if (homeInputs.tearDragging() || homeInputs.traySwapBusy() || dialogElement.open || levelDialogShown()) return;
  const n = chestsForTap(chestsAvailable());
  if (n === 0) return;
  setChestsCollecting(true, n);
  chestsQueued = n;
  const earliest = now();
  try {
    // The game's action stores the packs and saves; the views it tells hold them back until they land.
    const keys = progressionNeeds.needs.openChests(n);
    chestsQueued = keys.length;
    for (const key of keys) chestFlightState.queue.push({ key, earliest });
    updateChestBadge();
    pumpChestQueue();
  } catch (error) {
    console.warn("Chest batch interrupted", error);
    cancelChestFlights();
  }
}

/**
 * New packs are owned: those still `arriving` from a chest are held back
 * from the pile and the tray until they land; the home screen then shows
 * the current pack and its count (the pile's line among them).
 */
export function showArrivingPacks(arriving: readonly string[]): void {
  for (const key of arriving) reserve(key, 1);
  if (currentScreen === "home" && bigPack.packKey !== gameState.currentPack) progressionNeeds.needs.syncCurrentPack();
  else progressionNeeds.needs.updatePileCount();
}

/** Launches the next queued pack when due, 500 ms after the one before. */
function pumpChestQueue(): void {
  const state = chestFlightState;
  if (state.timer !== 0 || state.queue.length === 0) return;
  const head = state.queue[0]!;
  const due = Math.max(head.earliest, state.nextAt);
  const wait = due - now();
  if (wait > 0) {
    state.timer = window.setTimeout(() => {
      state.timer = 0;
      pumpChestQueue();
    }, Math.ceil(wait));
    return;
  }
  state.queue.shift();
  chestsQueued = Math.max(0, chestsQueued - 1);
  try {
    updateChestBadge();
    launchChestFlight(head.key);
  } catch (error) {
    console.warn("Chest launch interrupted", error);
    cancelChestFlights();
    return;
  }
  state.nextAt = now() + chestLaunchGapMs;
  pumpChestQueue();
  finishChestsIfIdle();
}

function withOwner(owner: unknown, spawn: () => void): void {
  const previous = setEffectOwner(owner);
  try {
    spawn();
  } finally {
    setEffectOwner(previous);
  }
}

function boxOf(element: Element): Box {
  const r = element.getBoundingClientRect();
  return { x: r.left, y: r.top, w: r.width, h: r.height };
}

function chestLayer(): PackLayer | null {
  const state = chestFlightState;
  if (state.layer === null) {
    try {
      state.layer = createPackLayer(true) ?? false;
    } catch (error) {
      console.warn("Chest layer unavailable", error);
      state.layer = false;
    }
  }
  return state.layer || null;
}

function flatPicture(flight: ChestFlight): HTMLImageElement {
  const img = document.createElement("img");
  img.className = "chest-flight";
  img.alt = "";
  img.src = packImageUrl(flight.key);
  document.body.append(img);
  return img;
}

function launchChestFlight(key: string): void {
  if (currentScreen !== "home") {
    reserve(key, -1);
    progressionNeeds.needs.renderTray();
    progressionNeeds.needs.updatePileCount();
    finishChestsIfIdle();
    return;
  }
  const t = chestTierOf(key);
  const chest = boxOf(byId("levelChest"));
  const from: Box = { x: chest.x + chest.w / 2 - 11, y: chest.y + 2, w: 22, h: 29 };
  const button = byId("levelChest");
  button.classList.remove("pop");
  void button.offsetWidth;
  button.classList.add("pop");
  window.clearTimeout(lidTimer);
  lidTimer = window.setTimeout(() => button.classList.remove("pop"), 500);
  playSound("claim");
  const flight: ChestFlight = {
    key,
    tier: t,
    halo: null,
    img: null,
    tex: null,
    start: now(),
    from,
    mid: from,
    side: 1,
    peak: false,
  };
  withOwner(flight, () => {
    const cx = chest.x + chest.w / 2;
    const cy = chest.y + 0.4 * chest.h;
    burstParticles(cx, cy, 20 + 14 * t, {
      colors: sparkPalettes[t]!,
      angle: -Math.PI / 2,
      spread: 1.6,
      speed: [60, 240 + 60 * t],
      life: [0.5, 1.1],
      size: [1.2, 3.2],
      gravity: 260,
      drag: 1.8,
    });
    if (t >= 1) spawnRingSeries(cx, chest.y + chest.h / 2, tierPalettes[t]!, t, 30 + 12 * t, 0.6, 0.1);
  });
  if (key !== gameState.currentPack && !traySlot(key)) progressionNeeds.needs.renderTray();
  if (reducedMotionQuery.matches) {
    disposeFlight(flight);
    landChestPack(key, chestTarget(key, motionTime(now()) / 1000), t);
    finishChestsIfIdle();
    return;
  }
  const layer = chestLayer();
  if (layer) {
    sizeLayer(layer);
    layer.canvas.style.filter = swapShadow(1);
    layer.canvas.hidden = false;
  } else {
    flight.img = flatPicture(flight);
  }
  const l = chestFlightState.flights.length;
  const u = Math.min(170, innerWidth * 0.44);
  flight.mid = {
    x: innerWidth / 2 - u / 2 + ((l % 3) - 1) * u * 0.35,
    y: from.y + from.h + 18 + (l % 2) * 12,
    w: u,
    h: u / 0.75,
  };
  flight.side = l % 2 === 1 ? -1 : 1;
  if (t >= 1) {
    const halo = document.createElement("i");
    halo.className = "chest-halo t" + t;
    document.body.append(halo);
    flight.halo = halo;
  }
  flight.start = now();
  chestFlightState.flights.push(flight);
  if (chestFlightState.raf === 0) chestFlightState.raf = requestAnimationFrame(chestFrame);
}

function sizeLayer(layer: PackLayer): void {
  const ratio = Math.min(2, devicePixelRatio || 1);
  const width = Math.round(innerWidth * ratio);
  const height = Math.round(innerHeight * ratio);
  if (layer.canvas.width !== width) layer.canvas.width = width;
  if (layer.canvas.height !== height) layer.canvas.height = height;
}

interface ChestTarget {
  box: Box;
  pose: PackPose;
  slot: HTMLElement | null;
  big: boolean;
}

/** Where a pack lands: its tray slot's canvas, or the big pack. Looked up every frame: the tray may move. */
function chestTarget(key: string, seconds: number): ChestTarget {
  if (key !== gameState.currentPack) {
    const slot = traySlot(key);
    const canvas = slot?.querySelector("canvas");
    if (slot && canvas) {
      const item = findMiniPack(canvas);
      return {
        box: boxOf(canvas),
        pose: miniPackPose(seconds, item ?? { phase: 0, roll: 0 }, 0),
        slot,
        big: false,
      };
    }
  }
  const pack = document.getElementById("pack3d");
  let box = pack ? boxOf(pack) : { x: innerWidth / 2, y: innerHeight / 2, w: 0, h: 0 };
  if (box.w === 0 || box.h === 0) {
    // The big pack is a still picture (no WebGL): aim at its place.
    const wrap = document.getElementById("packWrap");
    if (wrap) box = boxOf(wrap);
  }
  return { box, pose: bigPackPose(seconds), slot: null, big: true };
}

const easeOutCubic = (x: number) => 1 - (1 - x) ** 3;
const easeInOutCubic = (x: number) => (x < 0.5 ? 4 * x * x * x : 1 - (-2 * x + 2) ** 3 / 2);

function releaseTextures(flight: ChestFlight): void {
  const layer = chestFlightState.layer;
  if (!flight.tex) return;
  if (layer) {
    const gl = layer.gl;
    bindFaces(layer.renderer, null, null);
    gl.deleteTexture(flight.tex[0]);
    gl.deleteTexture(flight.tex[1]);
  }
  flight.tex = null;
}

function disposeFlight(flight: ChestFlight): void {
  releaseTextures(flight);
  flight.halo?.remove();
  flight.halo = null;
  flight.img?.remove();
  flight.img = null;
  dropOwned(particles, flight);
  dropOwned(rings, flight);
}

function dropOwned<T extends { owner: unknown }>(pool: T[], owner: unknown): void {
  let kept = 0;
  for (const entry of pool) if (entry.owner !== owner) pool[kept++] = entry;
  pool.length = kept;
}

function chestBurst(x: number, y: number, t: number, strong: boolean): void {
  const colors = sparkPalettes[t]!;
  if (t === 0) {
    burstParticles(x, y, strong ? 18 : 14, {
      colors,
      spread: 2 * Math.PI,
      speed: [30, 150],
      life: [0.4, 0.9],
      size: [1, 2.6],
      gravity: 120,
      drag: 2,
    });
    return;
  }
  const f = strong ? 1 : 0.7;
  burstParticles(x, y, Math.round((30 + 28 * t) * f), {
    colors,
    spread: 2 * Math.PI,
    speed: [60, 220 + 90 * t],
    life: [0.6, 1.1 + 0.25 * t],
    size: [1.2, 3 + 0.5 * t],
    gravity: 60,
    drag: 1.8,
  });
  spawnRingSeries(x, y, tierPalettes[t]!, 1 + t, (70 + 40 * t) * f, 1 + 0.15 * t, 0.12);
  if (t >= 3) {
    burstParticles(x, y, Math.round(40 * f), {
      colors: ["#fff6d0", "#ffe9a6", "#ffffff"],
      spread: 2 * Math.PI,
      speed: [160, 420],
      life: [0.4, 0.8],
      size: [0.8, 2],
      gravity: 0,
      drag: 2.6,
    });
  }
}

function landChestPack(key: string, target: ChestTarget, t: number): void {
  reserve(key, -1);
  if (target.slot) {
    const count = target.slot.querySelector(".tray-count");
    if (count) count.textContent = formatPackCount(gameState.packs[key], reservedPacks.get(key));
    target.slot.style.visibility = "";
    target.slot.classList.remove("landed");
    void target.slot.offsetWidth;
    target.slot.classList.add("landed");
    // The chest that gave it is gone: the empty pile's line no longer names it.
    progressionNeeds.needs.refreshPileLine();
  } else if (bigPack.packKey !== gameState.currentPack) {
    progressionNeeds.needs.syncCurrentPack();
  } else {
    progressionNeeds.needs.updatePileCount();
  }
  chestBurst(target.box.x + target.box.w / 2, target.box.y + target.box.h / 2, t, target.big);
  playSound("flip");
}

function drawChestPack(layer: PackLayer, box: Box, aspect: number, pose: PackPose, flight: ChestFlight): void {
  const gl = layer.gl;
  const s = layer.canvas.width / innerWidth;
  if (!flight.tex) {
    const front = gl.createTexture();
    const back = gl.createTexture();
    if (!front || !back) {
      if (front) gl.deleteTexture(front);
      if (back) gl.deleteTexture(back);
      throw new Error("Chest texture unavailable");
    }
    flight.tex = [front, back];
    const [frontFace, backFace] = packFaceCanvases(flight.key);
    gl.activeTexture(gl.TEXTURE0);
    uploadTexture(gl, front, frontFace);
    gl.activeTexture(gl.TEXTURE1);
    uploadTexture(gl, back, backFace);
    gl.activeTexture(gl.TEXTURE0);
  }
  bindFaces(layer.renderer, flight.tex[0], flight.tex[1]);
  gl.clear(gl.DEPTH_BUFFER_BIT);
  const [x, y, w, h] = layerViewport({ x: box.x, y: box.y, width: box.w, height: box.h }, s, layer.canvas.height);
  gl.viewport(x, y, w, h);
  drawPackPass(layer.renderer, pose, { aspect, spin: packGlobeSpin(flight.key) });
}

/** One frame of every flight. */
function chestFrame(): void {
  const state = chestFlightState;
  state.raf = 0;
  try {
    const layer = state.layer || null;
    if (document.visibilityState === "hidden" || currentScreen !== "home" || layer?.gl.isContextLost()) {
      cancelChestFlights();
      return;
    }
    const T = now();
    if (layer) {
      layer.gl.viewport(0, 0, layer.canvas.width, layer.canvas.height);
      layer.gl.clear(layer.gl.COLOR_BUFFER_BIT | layer.gl.DEPTH_BUFFER_BIT);
    }
    for (const flight of state.flights.slice()) {
      const p = Math.max(0, Math.min(1, (T - flight.start) / chestFlightMs));
      // The big pack's pose on its own clock, so that a pack lands where the big one stands.
      const target = chestTarget(flight.key, motionTime(T) / 1000);
      const t = flight.tier;
      if (p >= 1) {
        state.flights.splice(state.flights.indexOf(flight), 1);
        disposeFlight(flight);
        withOwner(null, () => landChestPack(flight.key, target, t));
        continue;
      }
      let box: Box;
      let aspect = 0.75;
      if (p < 0.32) {
        const e = easeOutCubic(p / 0.32);
        box = {
          x: flight.from.x + (flight.mid.x - flight.from.x) * e,
          y: flight.from.y + (flight.mid.y - flight.from.y) * e,
          w: flight.from.w + (flight.mid.w - flight.from.w) * e,
          h: flight.from.h + (flight.mid.h - flight.from.h) * e,
        };
      } else if (p < 0.5) {
        box = { ...flight.mid, y: flight.mid.y - Math.sin(((p - 0.32) / 0.18) * Math.PI) * 6 };
        if (!flight.peak) {
          flight.peak = true;
          if (t >= 1) {
            withOwner(flight, () => chestBurst(box.x + box.w / 2, box.y + box.h / 2, t, true));
            playSound("reveal", Math.min(4, t + 1));
            if (t >= 3 && flashOverlay) {
              flashOverlay.setAttribute("class", "flash SSR");
              void flashOverlay.offsetWidth;
              flashOverlay.classList.add("go");
            }
          }
        }
      } else {
        const m = easeInOutCubic((p - 0.5) / 0.5);
        const to = target.box;
        const sway = Math.sin(Math.PI * m) * Math.min(70, innerWidth * 0.15) * flight.side;
        box = {
          x: flight.mid.x + (to.x - flight.mid.x) * m + sway,
          y: flight.mid.y + (to.y - flight.mid.y) * m,
          w: flight.mid.w + (to.w - flight.mid.w) * m,
          h: flight.mid.h + (to.h - flight.mid.h) * m,
        };
        aspect = 0.75 + (to.h > 0 ? to.w / to.h - 0.75 : 0) * m;
      }
      const q = Math.max(0, (p - 0.5) / 0.5);
      if (flight.halo) {
        const grow = p < 0.5 ? Math.min(1, p / 0.3) : 1 - 0.55 * q;
        const side = box.w * (1.9 + 0.25 * t) * grow;
        flight.halo.style.width = side + "px";
        flight.halo.style.height = side + "px";
        flight.halo.style.transform = `translate(${box.x + box.w / 2 - side / 2}px,${box.y + box.h / 2 - side / 2}px)`;
      }
      if (!flight.img && layer) {
        const pose = target.pose;
        try {
          drawChestPack(
            layer,
            box,
            aspect,
            {
              yaw: pose.yaw * p + 3 * 2 * Math.PI * easeOutCubic(p),
              pitch: pose.pitch * q,
              roll: pose.roll * q,
              scale: 1.32 + (pose.scale - 1.32) * q,
              time: pose.time,
            },
            flight,
          );
        } catch (error) {
          console.warn("Chest pack drawn flat", error);
          releaseTextures(flight);
          flight.img = flatPicture(flight);
        }
      }
      if (flight.img) {
        const img = flight.img;
        img.style.width = box.w + "px";
        img.style.height = box.h + "px";
        const spin = 0.82 + 0.18 * Math.abs(Math.cos(2 * Math.PI * easeOutCubic(p)));
        img.style.transform = `translate(${box.x}px,${box.y}px) scaleX(${spin}) rotate(${Math.sin(p * Math.PI) * 10 * flight.side}deg)`;
      }
      if (t >= 1 && Math.random() < 0.35 + 0.2 * t) {
        withOwner(flight, () =>
          burstParticles(box.x + box.w / 2, box.y + box.h / 2, 1 + t, {
            colors: sparkPalettes[t]!,
            spread: 2 * Math.PI,
            speed: [10, 60],
            life: [0.4, 0.9],
            size: [1, 2.4 + 0.4 * t],
            gravity: -20,
            drag: 2,
            jitter: 0.3 * box.w,
          }),
        );
      }
    }
    if (layer) {
      if (state.flights.length > 0) layer.canvas.hidden = false;
      else hideLayer(layer);
    }
    if (state.flights.length > 0) state.raf = requestAnimationFrame(chestFrame);
    else finishChestsIfIdle();
  } catch (error) {
    console.warn("Chest animation interrupted", error);
    cancelChestFlights();
  }
}

function hideLayer(layer: PackLayer): void {
  layer.canvas.hidden = true;
  layer.canvas.width = 1;
  layer.canvas.height = 1;
}

/** Ends the collecting state once nothing flies or waits. */
function finishChestsIfIdle(): void {
  const state = chestFlightState;
  if (state.flights.length > 0 || state.queue.length > 0 || state.timer !== 0) return;
  state.nextAt = 0;
  chestsQueued = 0;
  if (chestsCollecting) {
    setChestsCollecting(false);
    updateChestBadge();
  }
}

/**
 * Stops every flight and launch; every pack counts as arrived at once (they
 * were stored at the tap). Nothing happens when no chest is being collected.
 */
export function cancelChestFlights(): void {
  const state = chestFlightState;
  if (!chestsCollecting && state.flights.length === 0 && state.queue.length === 0) return;
  if (state.raf !== 0) cancelAnimationFrame(state.raf);
  state.raf = 0;
  window.clearTimeout(state.timer);
  state.timer = 0;
  state.nextAt = 0;
  for (const flight of state.flights) disposeFlight(flight);
  state.flights.length = 0;
  state.queue.length = 0;
  if (state.layer) hideLayer(state.layer);
  window.clearTimeout(lidTimer);
  lidTimer = 0;
  chestButton?.classList.remove("pop");
  reservedPacks.clear();
  chestsQueued = 0;
  setChestsCollecting(false);
  progressionNeeds.needs.renderTray();
  progressionNeeds.needs.updatePileCount();
  updateChestBadge();
}

/** The pack faces carry translated text: every flight uploads its faces again at its next frame. */
export function releaseChestTextures(): void {
  for (const flight of chestFlightState.flights) releaseTextures(flight);
}

/** The chest block of the start-up: the button, its badge and the first drawing. */
export function initChests(): void {
  chestButton = byId("levelChest");
  chestBadgeElement = byId("chestBadge");
  shownChestCount = null;
  chestsQueued = 0;
  setChestsCollectingFlag(false);
  chestFlightState.layer = null;
  chestFlightState.flights.length = 0;
  chestFlightState.queue.length = 0;
  chestFlightState.raf = 0;
  chestFlightState.timer = 0;
  chestFlightState.nextAt = 0;
  connectChestLayers({
    cancelFlights: cancelChestFlights,
    lost: () => {
      chestFlightState.layer = null;
    },
  });
  chestButton.addEventListener("click", openChests);
  updateChestBadge();
}
