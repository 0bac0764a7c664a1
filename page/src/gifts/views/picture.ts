// The share picture: a 600 × 800 image of one card that carries its gift
// code twice, as text for people and as a 12 × 12 grid of black and white
// cells for the game (reader.ts reads it back from a saved picture or a
// photo). The grid's data area sits inside a black ring one cell wide, inside
// a white quiet zone one cell wide.

import { type CardView, displayName } from "../../card/cardText";
import { currentLanguage } from "../../i18n/records";
import { cardPartSeparator, translate } from "../../i18n/translate";
import type { PortraitCard } from "../../portrait/card";
import { sceneHeight, sceneWidth } from "../../portrait/painter";
import { composeScene } from "../../portrait/scene";
import { drawSceneFrame, type PortraitCanvas } from "../../portrait/views/portraits";
import { canvasFontFamilies, gameFontFamily } from "../../shell/views/gameFont";
import { rarityTiers } from "../../state/rarity";
import { giftCodec } from "../codec";

export const pictureWidth = 600;
export const pictureHeight = 800;

/** The grid's data area (top-left corner), the side of one cell and the cells per row and column. */
export const codeGrid = Object.freeze({ x: 186, y: 470, cell: 19, n: 12 });

interface TierLook {
  /** Gradient stops from the top left. */
  stops: readonly string[];
  frame: string;
}

/** The picture's colours by tier, N to UR. */
export const tierLooks: readonly TierLook[] = Object.freeze([
  { stops: ["#eef1f6", "#c7cfdc"], frame: "#5d6678" },
  { stops: ["#8cc4ff", "#2f6fe0"], frame: "#163f99" },
  { stops: ["#d2b0ff", "#7a3fe0"], frame: "#3f1a8f" },
  { stops: ["#ffe08a", "#f39a1c"], frame: "#9a4e05" },
  { stops: ["#ff4f8b", "#ffa02e", "#ffe03a", "#3ddc97", "#38a8ff", "#a35cff", "#ff4f8b"], frame: "#2a1450" },
]);

// The game's own font comes first: it carries every Chinese character the game
// writes, so names never fall back to boxes where the system lacks CJK fonts.
// A picture in Japanese names the Japanese faces first.
const systemFamilies = 'system-ui,-apple-system,"PingFang SC","Noto Sans CJK SC",sans-serif';
export const codeFont = "700 21px ui-monospace,Menlo,Consolas,monospace";

/** A text font of the picture in a language: weight and size in the picture's family list. */
export function pictureFont(weight: number, size: number, language = currentLanguage): string {
  return `${weight} ${size}px ${canvasFontFamilies(language)},${systemFamilies}`;
}

/**
 * Runs `draw` once the game font's faces for the name are there: at once when
 * they are (the card's own heading has loaded them), else when they arrive.
 * Only the language's first family is asked for, so a page in Japanese never
 * loads the Chinese faces for this.
 */
export function whenPictureFontReady(name: string, draw: () => void): void {
  const fonts = typeof document === "undefined" ? undefined : document.fonts;
  const font = "800 40px " + gameFontFamily(currentLanguage);
  if (!fonts || fonts.check(font, name)) {
    draw();
    return;
  }
  fonts.load(font, name).then(draw, draw);
}

/**
 * Which of the grid's 144 cells are black, in cell order (row by row from the
 * top, left to right): cells 0..124 hold the code's bits, most significant
 * first; of the rest the odd-numbered cells are black.
 */
export function gridCells(code: string): boolean[] {
  const bits = giftCodec.bits(code);
  const cells: boolean[] = [];
  for (let k = 0; k < codeGrid.n * codeGrid.n; k++) cells.push(k < bits.length ? bits[k] === 1 : k % 2 === 1);
  return cells;
}

type Canvas2D = CanvasRenderingContext2D;

/** What the picture shows of a card: its portrait, name, tier and score. */
export type PictureCard = PortraitCard &
  Pick<CardView, "id" | "age" | "name" | "profile" | "historical" | "tier" | "score">;

function paintBackground(g: Canvas2D, tier: number): void {
  const look = tierLooks[tier]!;
  const gradient =
    tier === 4 ? g.createLinearGradient(0, 0, pictureWidth, pictureHeight) : g.createLinearGradient(0, 0, 240, 800);
  look.stops.forEach((stop, i) => {
    gradient.addColorStop(i / (look.stops.length - 1), stop);
  });
  g.fillStyle = gradient;
  g.fillRect(0, 0, pictureWidth, pictureHeight);
  if (tier > 0) {
    g.fillStyle = tier === 4 ? "rgba(255,255,255,0.28)" : "rgba(255,255,255,0.18)";
    for (let s = -3; s <= 7; s++) {
      g.beginPath();
      g.moveTo(120 * s, 0);
      g.lineTo(120 * s + 46, 0);
      g.lineTo(120 * s - 214, 800);
      g.lineTo(120 * s - 260, 800);
      g.closePath();
      g.fill();
    }
  }
  g.fillStyle = look.frame;
  g.fillRect(0, 0, pictureWidth, 14);
  g.fillRect(0, 786, pictureWidth, 14);
}

function paintPortrait(g: Canvas2D, card: PictureCard, frame: string): void {
  g.fillStyle = "#ffffff";
  g.fillRect(40, 36, 520, 280);
  const scratch = document.createElement("canvas") as PortraitCanvas;
  scratch.width = sceneWidth;
  scratch.height = sceneHeight;
  drawSceneFrame(scratch, composeScene(card), 0);
  g.imageSmoothingEnabled = false;
  g.drawImage(scratch, 48, 44, sceneWidth * 6, sceneHeight * 6);
  g.imageSmoothingEnabled = true;
  g.strokeStyle = frame;
  g.lineWidth = 4;
  g.strokeRect(46, 42, 508, 268);
}

function paintGrid(g: Canvas2D, code: string): void {
  const { x, y, cell, n } = codeGrid;
  g.fillStyle = "#ffffff";
  g.fillRect(x - 2 * cell, y - 2 * cell, (n + 4) * cell, (n + 4) * cell);
  g.fillStyle = "#000000";
  g.fillRect(x - cell, y - cell, (n + 2) * cell, (n + 2) * cell);
  g.fillStyle = "#ffffff";
  g.fillRect(x, y, n * cell, n * cell);
  g.fillStyle = "#000000";
  gridCells(code).forEach((black, k) => {
    if (black) g.fillRect(x + cell * (k % n), y + cell * Math.floor(k / n), cell, cell);
  });
}

/** The name a picture shows when given none: the card's display name in the current language. */
export function pictureName(card: PictureCard): string {
  return translate(displayName(card, currentLanguage));
}

/**
 * A new 600 × 800 canvas with the picture of the card and its grouped code.
 * `name` defaults to the card's display name in the current language.
 */
export function drawSharePicture(card: PictureCard, code: string, name?: string): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  canvas.width = pictureWidth;
  canvas.height = pictureHeight;
  const g = canvas.getContext("2d")!;
  const tier = Math.max(0, Math.min(4, card.tier));
  const look = tierLooks[tier]!;
  const ink = tier === 0 ? "#231c3a" : "#ffffff";
  paintBackground(g, tier);
  paintPortrait(g, card, look.frame);

  g.textAlign = "center";
  g.textBaseline = "middle";
  g.fillStyle = ink;
  if (tier > 0) {
    g.shadowColor = "#00000055";
    g.shadowBlur = 6;
    g.shadowOffsetY = 2;
  }
  g.font = pictureFont(800, 40);
  g.fillText(name ?? pictureName(card), 300, 358, 500);
  g.font = pictureFont(900, 30);
  g.fillText(rarityTiers[tier]!.key + cardPartSeparator() + card.score, 300, 408);
  g.shadowColor = "transparent";
  g.shadowBlur = 0;
  g.shadowOffsetY = 0;

  paintGrid(g, code);
  g.fillStyle = ink;
  g.font = codeFont;
  g.fillText(code, 300, 748);
  return canvas;
}
