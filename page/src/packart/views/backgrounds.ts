// The grounds of the pack faces: the star nebula (the base pack, and the card
// back), the three foils, the two-colour gradient of the nation and era packs
// and the patterned grounds of the past-life and namesake packs. Each fills
// the whole face. Random layers come from fixed seeded streams, so a ground
// drawn with the same seed is the same picture every time.

import { seededRandom } from "../../lib/random";
import { finishSteps } from "../../lib/slices";
import { fullTurn, hexToRgb, rgbaOf } from "../../lib/views/canvas";

export type FoilName = "blue" | "purple" | "gold";

export interface FoilPalette {
  /** Six colours of the diagonal gradient, in order. */
  readonly colours: readonly string[];
  /** The deep colour of bands, frames and text on the foil. */
  readonly deep: string;
}

export const foilPalettes: Readonly<Record<FoilName, FoilPalette>> = Object.freeze({
  blue: Object.freeze({
    colours: Object.freeze(["#bfe0ff", "#5b93f0", "#1f4db8", "#7fb4ff", "#cfe8ff", "#3f73d8"]),
    deep: "#0f2a6e",
  }),
  purple: Object.freeze({
    colours: Object.freeze(["#e2c8ff", "#9a63ee", "#4a1ba6", "#b488fa", "#ecd8ff", "#7038d0"]),
    deep: "#2a0d5e",
  }),
  gold: Object.freeze({
    colours: Object.freeze(["#ffe9a0", "#eab53a", "#a66a08", "#f2cc5e", "#ffefb8", "#c98a18"]),
    deep: "#4a2c05",
  }),
});

const nebulaSalt = 5743299;
const foilSalt = 20976;

const nebulaStops = ["#2a2f74", "#1a1c52", "#0e1136"] as const;

/** The five colour clouds of the nebula: centre (fractions of w and h), radius (fraction of w), colour, alpha. */
const nebulaClouds: readonly (readonly [number, number, number, string, number])[] = [
  [0.18, 0.22, 0.6, "#7b52d6", 0.45],
  [0.88, 0.72, 0.62, "#2f7fc0", 0.38],
  [0.62, 0.12, 0.42, "#c25aa6", 0.24],
  [0.22, 0.88, 0.5, "#3a4fd0", 0.32],
  [0.8, 0.35, 0.3, "#5ad0d0", 0.14],
];

const stripeColours = ["#ff7ad0", "#7ad8ff", "#fff3a0", "#9dffd0", "#c9a0ff"] as const;

/**
 * The colour with every channel moved towards black (f < 0, by the factor
 * 1 + f) or towards white (f of 0 or more, by the fraction f of the distance), as
 * "rgb(r,g,b)".
 */
export function shadeHex(colour: string, f: number): string {
  const channels = hexToRgb(colour).map((c) => Math.round(f < 0 ? c * (1 + f) : c + (255 - c) * f));
  return "rgb(" + channels.join(",") + ")";
}

/** A four-point star of arm length a at (x, y): four inward-curving arms; filled. */
export function fourPointSparkle(context: CanvasRenderingContext2D, x: number, y: number, a: number): void {
  context.beginPath();
  context.moveTo(x, y - a);
  context.quadraticCurveTo(x, y, x + a, y);
  context.quadraticCurveTo(x, y, x, y + a);
  context.quadraticCurveTo(x, y, x - a, y);
  context.quadraticCurveTo(x, y, x, y - a);
  context.fill();
}

function disc(context: CanvasRenderingContext2D, x: number, y: number, r: number): void {
  context.beginPath();
  context.arc(x, y, r, 0, fullTurn);
  context.fill();
}

/** Fills (0, 0, w, h) with the star nebula; every size scales with u = w / 104. */
export function nebulaBackground(context: CanvasRenderingContext2D, w: number, h: number, seed: number): void {
  finishSteps(nebulaBackgroundSteps(context, w, h, seed));
}

/** The same nebula in parts: a step after each fill of the whole area (about 4 million pixels each on the card back). */
export function* nebulaBackgroundSteps(
  context: CanvasRenderingContext2D,
  w: number,
  h: number,
  seed: number,
): Generator<void, void> {
  const u = w / 104;
  const g = seededRandom(seed, nebulaSalt);
  const ground = context.createLinearGradient(0, 0, 0.6 * w, h);
  nebulaStops.forEach((colour, index) => {
    ground.addColorStop(index / 2, colour);
  });
  context.fillStyle = ground;
  context.fillRect(0, 0, w, h);
  yield;
  for (const [cx, cy, r, colour, alpha] of nebulaClouds) {
    const cloud = context.createRadialGradient(cx * w, cy * h, 0, cx * w, cy * h, r * w);
    cloud.addColorStop(0, rgbaOf(colour, alpha));
    cloud.addColorStop(1, rgbaOf(colour, 0));
    context.fillStyle = cloud;
    context.fillRect(0, 0, w, h);
    yield;
  }
  const stars = Math.round(104 * (h / u) * 0.034);
  for (let star = 0; star < stars; star++) {
    const bright = g() > 0.92;
    const alpha = 0.25 + g() * 0.75;
    const x = g() * w;
    const y = g() * h;
    const radius = bright ? (0.32 + g() * 0.3) * u : (0.1 + g() * 0.2) * u;
    context.fillStyle = "rgba(255,255,255," + String(alpha) + ")";
    disc(context, x, y, radius);
  }
  for (let sparkle = 0; sparkle < 7; sparkle++) {
    const x = g() * w;
    const y = g() * h;
    const k = (0.7 + g() * 1.3) * u;
    const glow = context.createRadialGradient(x, y, 0, x, y, 3 * k);
    glow.addColorStop(0, "rgba(200,215,255,.5)");
    glow.addColorStop(1, "rgba(200,215,255,0)");
    context.fillStyle = glow;
    context.fillRect(x - 3 * k, y - 3 * k, 6 * k, 6 * k);
    context.fillStyle = "#ffffff";
    fourPointSparkle(context, x, y, 2 * k);
  }
}

/** Fills the face with a foil: its gradient, soft-light rainbow stripes, pale sheen bands and sparkles. */
export function foilBackground(
  context: CanvasRenderingContext2D,
  w: number,
  h: number,
  foil: FoilName,
  seed: number,
): void {
  const palette = foilPalettes[foil];
  const g = seededRandom(seed, foilSalt);
  const ground = context.createLinearGradient(0, 0, w, h);
  palette.colours.forEach((colour, index) => {
    ground.addColorStop(index / 5, colour);
  });
  context.fillStyle = ground;
  context.fillRect(0, 0, w, h);

  context.save();
  context.globalCompositeOperation = "soft-light";
  for (let i = 0; i < 14; i++) {
    const x0 = -h + (i * (w + h)) / 13;
    const c = 3 + g() * 7;
    context.fillStyle = rgbaOf(stripeColours[i % 5]!, 0.5);
    context.beginPath();
    context.moveTo(x0, 0);
    context.lineTo(x0 + c, 0);
    context.lineTo(x0 + c + 0.6 * h, h);
    context.lineTo(x0 + 0.6 * h, h);
    context.closePath();
    context.fill();
  }
  context.restore();

  context.save();
  // x' = x + .6y: the bands lean like the stripes.
  context.transform(1, 0, 0.6, 1, 0, 0);
  for (let i = 0; i < 5; i++) {
    const m = -0.4 * h + (i * (w + h)) / 4;
    const left = m - 0.3 * h;
    const sheen = context.createLinearGradient(left, 0, left + 16, 0);
    sheen.addColorStop(0, "rgba(255,255,255,0)");
    sheen.addColorStop(0.5, "rgba(255,255,255,.32)");
    sheen.addColorStop(1, "rgba(255,255,255,0)");
    context.fillStyle = sheen;
    context.fillRect(left, 0, 16, h);
  }
  context.restore();

  context.fillStyle = "rgba(255,255,255,.95)";
  for (let sparkle = 0; sparkle < 26; sparkle++) {
    const x = g() * w;
    const y = g() * h;
    const k = 0.5 + g() * 1.1;
    fourPointSparkle(context, x, y, 2 * k);
  }
}

/** Fills the face with a two-colour diagonal ground under a soft vignette. */
export function gradientBackground(
  context: CanvasRenderingContext2D,
  w: number,
  h: number,
  top: string,
  bottom: string,
): void {
  const ground = context.createLinearGradient(0, 0, 0.3 * w, h);
  ground.addColorStop(0, top);
  ground.addColorStop(1, bottom);
  context.fillStyle = ground;
  context.fillRect(0, 0, w, h);
  const vignette = context.createRadialGradient(w / 2, 0.42 * h, 10, w / 2, 0.42 * h, 0.7 * h);
  vignette.addColorStop(0, "rgba(255,255,255,.14)");
  vignette.addColorStop(1, "rgba(0,0,0,.22)");
  context.fillStyle = vignette;
  context.fillRect(0, 0, w, h);
}

function pastGround(context: CanvasRenderingContext2D, w: number, h: number): void {
  const ground = context.createLinearGradient(0, 0, 0, h);
  ground.addColorStop(0, "#16324f");
  ground.addColorStop(0.55, "#1d4b5e");
  ground.addColorStop(1, "#0c1c30");
  context.fillStyle = ground;
  context.fillRect(0, 0, w, h);
  context.lineWidth = 0.32;
  const rings: readonly (readonly [number, string])[] = [
    [8, "rgba(150,230,235,0.16)"],
    [5.6, "rgba(150,230,235,0.125)"],
    [3.2, "rgba(150,230,235,0.09)"],
  ];
  for (let row = 0; -8 + 4 * row < h + 8; row++) {
    const y = -8 + 4 * row;
    for (let x = -8 + (row % 2 === 1 ? 8 : 0); x < w + 8; x += 16) {
      for (const [radius, colour] of rings) {
        context.strokeStyle = colour;
        context.beginPath();
        context.arc(x, y, radius, Math.PI, fullTurn);
        context.stroke();
      }
    }
  }
  const glow = context.createRadialGradient(52, 64, 4, 52, 64, 48);
  glow.addColorStop(0, "rgba(190,240,250,.32)");
  glow.addColorStop(1, "rgba(190,240,250,0)");
  context.fillStyle = glow;
  context.fillRect(0, 0, w, h);
}

function namesakeGround(context: CanvasRenderingContext2D, w: number, h: number): void {
  const ground = context.createLinearGradient(0, 0, 0.5 * w, h);
  ground.addColorStop(0, "#7a1f3d");
  ground.addColorStop(0.5, "#9c2a48");
  ground.addColorStop(1, "#4a0f24");
  context.fillStyle = ground;
  context.fillRect(0, 0, w, h);
  context.strokeStyle = "rgba(255,205,215,.13)";
  context.lineWidth = 0.3;
  context.beginPath();
  for (let x0 = -h; x0 < w + h; x0 += 9) {
    context.moveTo(x0, 0);
    context.lineTo(x0 + h, h);
    context.moveTo(x0 + h, 0);
    context.lineTo(x0, h);
  }
  context.stroke();
  for (let y = 0; y < h + 9; y += 9) {
    const shift = (y / 9) % 2 === 1 ? 4.5 : 0;
    for (let x = shift; x < w + 9; x += 9) {
      context.fillStyle = "rgba(255,215,190,.22)";
      for (let q = 0; q < 4; q++) {
        const angle = (q * Math.PI) / 2;
        context.beginPath();
        context.ellipse(x + 1.1 * Math.cos(angle), y + 1.1 * Math.sin(angle), 0.9, 0.55, angle, 0, fullTurn);
        context.fill();
      }
      context.fillStyle = "rgba(255,230,160,.5)";
      disc(context, x, y, 0.35);
    }
  }
  const glow = context.createRadialGradient(52, 64, 4, 52, 64, 46);
  glow.addColorStop(0, "rgba(255,200,170,.3)");
  glow.addColorStop(1, "rgba(255,200,170,0)");
  context.fillStyle = glow;
  context.fillRect(0, 0, w, h);
}

/** The ground of the past-life pack for "past", of the namesake pack for any other id. */
export function symbolBackground(context: CanvasRenderingContext2D, w: number, h: number, packId: string): void {
  if (packId === "past") pastGround(context, w, h);
  else namesakeGround(context, w, h);
}
