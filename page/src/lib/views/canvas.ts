// Canvas and colour helpers that every view of the page shares: colour texts
// and their mixes, letter-spaced canvas text and the paper grain behind the
// page.

import { bitmapDataUrl, rgbaBitmap } from "../bitmap";
import { seededRandom } from "../random";

/** The end angle of full arcs and ellipses. */
export const fullTurn = Math.PI * 2;

/** The three channel integers of a "#rrggbb" colour text. */
export function hexToRgb(colour: string): [number, number, number] {
  return [
    Number.parseInt(colour.slice(1, 3), 16),
    Number.parseInt(colour.slice(3, 5), 16),
    Number.parseInt(colour.slice(5, 7), 16),
  ];
}

function hexByte(value: number): string {
  return value.toString(16).padStart(2, "0");
}

/**
 * The colour a fraction t of the way from a to b. Each channel is rounded
 * with halves going up (Math.round), so black and white meet at #808080.
 */
export function mixHex(a: string, b: string, t: number): string {
  const from = hexToRgb(a);
  const to = hexToRgb(b);
  let out = "#";
  for (let i = 0; i < 3; i++) {
    const x = from[i]!;
    out += hexByte(Math.round(x + (to[i]! - x) * t));
  }
  return out;
}

/** "rgba(r,g,b,alpha)" without spaces; the alpha in its shortest decimal form. */
export function rgbaOf(colour: string, alpha: number): string {
  const [r, g, b] = hexToRgb(colour);
  return "rgba(" + r + "," + g + "," + b + "," + String(alpha) + ")";
}

/** The part of a 2D context that letter-spaced text needs. */
export interface TextContext {
  textAlign: CanvasTextAlign;
  measureText(text: string): { width: number };
  fillText(text: string, x: number, y: number): void;
}

/**
 * Scripts whose letters join, reorder or stack (Arabic, Hebrew, the Indian
 * scripts, Thai, and any combining mark): drawn one code point at a time they
 * would fall apart, so such a text is drawn whole, without the letter gap.
 */
const shapedScript =
  /[\p{M}\p{Script=Arabic}\p{Script=Hebrew}\p{Script=Syriac}\p{Script=Thaana}\p{Script=Devanagari}\p{Script=Bengali}\p{Script=Tamil}\p{Script=Thai}\p{Script=Lao}\p{Script=Khmer}\p{Script=Myanmar}]/u;

/** True when the text may be drawn one code point at a time with gaps between them. */
export function spacesLetters(text: string): boolean {
  return !shapedScript.test(text);
}

/**
 * Draws the text one code point at a time with `gap` extra pixels between
 * neighbours, the whole run centred on x with its baseline at y; a text whose
 * letters must stay together (`spacesLetters`) is drawn whole, centred.
 */
export function fillSpacedText(context: TextContext, text: string, x: number, y: number, gap: number): void {
  if (!spacesLetters(text)) {
    context.textAlign = "center";
    context.fillText(text, x, y);
    return;
  }
  const characters = Array.from(text);
  if (characters.length === 0) return;
  const widths = characters.map((character) => context.measureText(character).width);
  let total = gap * (characters.length - 1);
  for (const width of widths) total += width;
  let position = x - total / 2;
  context.textAlign = "left";
  characters.forEach((character, index) => {
    context.fillText(character, position, y);
    position += widths[index]! + gap;
  });
}

/** The part of a canvas that the paper grain draws on. */
export interface GrainCanvas {
  width: number;
  height: number;
  getContext(kind: "2d"): GrainContext | null;
  toDataURL(type: string): string;
}

/** The 2D operations the paper grain uses. */
export interface GrainContext {
  lineCap: CanvasLineCap;
  strokeStyle: string | CanvasGradient | CanvasPattern;
  lineWidth: number;
  createImageData(width: number, height: number): ImageData;
  putImageData(data: ImageData, x: number, y: number): void;
  /** Present on every browser's canvas; without it the canvas's own `toDataURL` encodes the picture. */
  getImageData?(x: number, y: number, width: number, height: number): ImageData;
  beginPath(): void;
  moveTo(x: number, y: number): void;
  quadraticCurveTo(cx: number, cy: number, x: number, y: number): void;
  stroke(): void;
}

const paperSize = 180;
const paperSeed = 20261112;
const paperSalt = 24301;
const paperFibres = 220;

function documentCanvas(): GrainCanvas {
  return document.createElement("canvas") as unknown as GrainCanvas;
}

/**
 * A 180 × 180 paper grain as a data URL (an uncompressed bitmap; a PNG where the canvas cannot read its pixels
 * back): speckled pixels, then 220 short
 * curved fibres, all from one fixed stream so every call gives the same
 * picture. `strength` scales every alpha (1 for the paper, 0.55 for the desk).
 */
export function paperTexture(strength: number, makeCanvas: () => GrainCanvas = documentCanvas): string {
  return paperTextures([strength], makeCanvas)[0]!;
}

/**
 * The paper grain at each strength, each the picture `paperTexture` gives:
 * the strengths share the stream's draws, so it is drawn once for all of
 * them (the speckle loop is the costly part before the encoding).
 */
export function paperTextures(strengths: readonly number[], makeCanvas: () => GrainCanvas = documentCanvas): string[] {
  const canvases = strengths.map(() => makeCanvas());
  for (const canvas of canvases) {
    canvas.width = paperSize;
    canvas.height = paperSize;
  }
  const contexts = canvases.map((canvas) => canvas.getContext("2d"));
  const layers = strengths.flatMap((strength, i) => {
    const context = contexts[i];
    return context ? [{ strength, context, image: context.createImageData(paperSize, paperSize) }] : [];
  });
  const random = seededRandom(paperSeed, paperSalt);
  // Plain indexed loops: this runs once, before the engine has compiled it.
  const pixels = layers.map(({ image }) => image.data);
  const scales = layers.map(({ strength }) => strength);
  for (let i = 0; i < paperSize * paperSize; i++) {
    const grey = random() < 0.5 ? 70 : 255;
    const draw = random() * 22;
    const at = i * 4;
    for (let k = 0; k < pixels.length; k++) {
      const data = pixels[k]!;
      data[at] = grey;
      data[at + 1] = grey;
      data[at + 2] = grey;
      data[at + 3] = Math.floor(draw * scales[k]!);
    }
  }
  for (const { context, image } of layers) {
    context.putImageData(image, 0, 0);
    context.lineCap = "round";
  }
  const colours = layers.map(({ strength }) => ({
    dark: "rgba(90,70,40," + String(0.1 * strength) + ")",
    light: "rgba(255,255,255," + String(0.3 * strength) + ")",
  }));
  for (let fibre = 0; fibre < paperFibres; fibre++) {
    const x = random() * paperSize;
    const y = random() * paperSize;
    const angle = random() * fullTurn;
    const length = 3 + random() * 9;
    const dark = random() < 0.5;
    const lineWidth = 0.4 + random() * 0.5;
    const cx = x + Math.cos(angle) * length * 0.5 + random() * 2;
    const cy = y + Math.sin(angle) * length * 0.5 + random() * 2;
    layers.forEach(({ context }, i) => {
      context.strokeStyle = dark ? colours[i]!.dark : colours[i]!.light;
      context.lineWidth = lineWidth;
      context.beginPath();
      context.moveTo(x, y);
      context.quadraticCurveTo(cx, cy, x + Math.cos(angle) * length, y + Math.sin(angle) * length);
      context.stroke();
    });
  }
  // The pixels read back and stored as they are (src/lib/bitmap.ts): the canvas's own PNG compresses, which
  // took several times longer than the drawing, and decodes to the same pixels.
  return canvases.map((canvas, i) => {
    const context = contexts[i];
    if (typeof context?.getImageData !== "function") return canvas.toDataURL("image/png");
    return bitmapDataUrl(rgbaBitmap(paperSize, paperSize, context.getImageData(0, 0, paperSize, paperSize).data));
  });
}
