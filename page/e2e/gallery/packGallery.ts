// A page of pack art for people to look at: the front and back of every pack
// of the catalogue, the 44 figures large, the earth map, globes and the card
// back. Built and served by the pack-art browser test; not part of the game.

import { initPackCatalogue, packCatalogue } from "../../src/draw/catalogue";
import { gradientBackground, shadeHex } from "../../src/packart/views/backgrounds";
import { drawCardBack } from "../../src/packart/views/cardBack";
import { drawNationEmblem, emblemColours } from "../../src/packart/views/emblems";
import { drawPackFace, packDescriptor } from "../../src/packart/views/faces";
import { drawGlobe, earthTexture } from "../../src/portrait/views/earth";

function section(title: string): HTMLElement {
  const heading = document.createElement("h2");
  heading.textContent = title;
  const grid = document.createElement("div");
  grid.className = "grid";
  document.body.append(heading, grid);
  return grid;
}

function figure(grid: HTMLElement, canvas: HTMLCanvasElement, label: string): void {
  const box = document.createElement("figure");
  const caption = document.createElement("figcaption");
  caption.textContent = label;
  box.append(canvas, caption);
  grid.append(box);
}

function canvasOf(width: number, height: number): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

function packKeyOf(id: string): string {
  const record = packCatalogue.get(id)!;
  if (record.famous) return id + ":1";
  return id + (id === "mega" ? ":10" : ":1");
}

/**
 * Which part to show: "packs", "emblems" or "earth", optionally with the first
 * entry and a count ("packs:20:20"); all of it when nothing is chosen. The
 * desktop shell's run sets `window.packGallerySection`, a browser the "only"
 * query parameter.
 */
function chosenSection(): { only: string | null; from: number; count: number } {
  const chosen =
    (window as { packGallerySection?: string }).packGallerySection ?? new URLSearchParams(location.search).get("only");
  if (!chosen) return { only: null, from: 0, count: Infinity };
  const [only, from, count] = chosen.split(":");
  return { only: only!, from: Number(from ?? 0), count: count === undefined ? Infinity : Number(count) };
}

/** Shows every canvas at this fraction of its size (the shell's window is small). */
function shrinkCanvases(scale: number): void {
  for (const canvas of document.querySelectorAll("canvas")) {
    canvas.style.width = canvas.width * scale + "px";
  }
}

/** The share of `canvas`'s pixels that differ from those of `context`'s canvas (of the same size). */
function changedShare(canvas: HTMLCanvasElement, context: CanvasRenderingContext2D): number {
  const drawn = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
  const plain = context.getImageData(0, 0, canvas.width, canvas.height).data;
  let changed = 0;
  for (let i = 0; i < drawn.length; i += 4) {
    if (drawn[i] !== plain[i] || drawn[i + 1] !== plain[i + 1] || drawn[i + 2] !== plain[i + 2]) changed++;
  }
  return changed / (canvas.width * canvas.height);
}

async function main(): Promise<void> {
  initPackCatalogue();
  const { only, from, count } = chosenSection();
  const within = (index: number) => index >= from && index < from + count;
  try {
    await document.fonts.load("750 16px Kindred");
  } catch {
    // The platform face is fine for a look.
  }
  if (!only || only === "packs") {
    const grid = section("packs: front and back");
    [...packCatalogue.keys()].forEach((id, index) => {
      if (!within(index)) return;
      const key = packKeyOf(id);
      for (const back of [false, true]) {
        const canvas = canvasOf(312, 450);
        drawPackFace(canvas, back, true, key);
        figure(grid, canvas, key + (back ? " back" : " front") + " · " + packDescriptor(key).family);
      }
    });
  }
  if (!only || only === "emblems") {
    const grid = section("emblems");
    for (const base of Object.keys(emblemColours).filter((_, index) => within(index))) {
      for (const foil of [null, "blue"] as const) {
        const ground = (canvas: HTMLCanvasElement) => {
          const context = canvas.getContext("2d")!;
          context.setTransform(3, 0, 0, 3, 0, -30);
          gradientBackground(
            context,
            104,
            150,
            emblemColours[base]!.ground,
            shadeHex(emblemColours[base]!.ground, -0.32),
          );
          return context;
        };
        const canvas = canvasOf(312, 312);
        drawNationEmblem(ground(canvas), { base, foil });
        // The share of pixels the emblem changed on its ground, for the browser test.
        canvas.dataset.drawn = String(changedShare(canvas, ground(canvasOf(312, 312))));
        figure(grid, canvas, base + (foil ? " medallion" : ""));
      }
    }
  }
  if (!only || only === "earth") {
    const grid = section("earth");
    const map = earthTexture() as unknown as HTMLCanvasElement;
    map.style.width = "1024px";
    figure(grid, map, "earth map 1024 × 512");
    for (const [longitude, radius] of [
      [1.9, 120],
      [1.9 + Math.PI * 2, 120],
      [0, 120],
      [-1.5, 120],
      [3.5, 60],
      [1.9, 0.6],
    ] as const) {
      const canvas = canvasOf(260, 260);
      const context = canvas.getContext("2d")!;
      context.fillStyle = "#0e1136";
      context.fillRect(0, 0, 260, 260);
      drawGlobe(context, 130, 130, radius, longitude);
      figure(grid, canvas, "globe r " + radius + " at " + longitude.toFixed(2));
    }
    const back = canvasOf(1440, 2880);
    drawCardBack(back);
    back.style.width = "360px";
    figure(grid, back, "card back 1440 × 2880");
  }
  const scale = (window as { packGalleryScale?: number }).packGalleryScale;
  if (scale) shrinkCanvases(scale);
  document.documentElement.dataset.galleryReady = "1";
}

main().catch((error: unknown) => {
  document.body.append(String(error));
  document.documentElement.dataset.galleryReady = "error";
  throw error;
});
