// The art on the back of every card: the base pack's star nebula framed
// twice, with a blue glow and the lit globe in the middle. The card view
// paints it once, on a 1440 × 2880 canvas, into "--card-back-art", in steps
// while a pack opens or at once when a card needs it first.

import { finishSteps } from "../../lib/slices";
import { defaultGlobeLongitude, drawGlobeImage, earthTexturePixels, globeImage } from "../../portrait/views/earth";
import { nebulaBackgroundSteps } from "./backgrounds";

/** The size the card view renders the card back at. */
export const cardBackWidth = 1440;
export const cardBackHeight = 2880;

/** Paints the card-back art over the whole canvas. */
export function drawCardBack(canvas: CardBackCanvas): void {
  finishSteps(cardBackSteps(canvas));
}

type CardBackCanvas = {
  width: number;
  height: number;
  getContext(kind: "2d"): CanvasRenderingContext2D | null;
};

/**
 * The same painting in parts (the nebula's fills and stars, frames and glow,
 * the globe's pixels, the globe drawn), each at most some tens of
 * milliseconds on a full-size canvas, so that the card view can paint it
 * between other tasks.
 */
export function* cardBackSteps(canvas: CardBackCanvas): Generator<void, void> {
  const context = canvas.getContext("2d");
  if (!context) return;
  const w = canvas.width;
  const h = canvas.height;
  const u = w / 100;
  yield* nebulaBackgroundSteps(context, w, h, 13);
  yield;
  context.strokeStyle = "rgba(225,232,255,.85)";
  context.lineWidth = 1.1 * u;
  context.strokeRect(5 * u, 5 * u, w - 10 * u, h - 10 * u);
  context.strokeStyle = "rgba(205,215,255,.35)";
  context.lineWidth = 0.35 * u;
  context.strokeRect(7.4 * u, 7.4 * u, w - 14.8 * u, h - 14.8 * u);
  const glow = context.createRadialGradient(w / 2, h / 2, 0.2 * w, w / 2, h / 2, 0.38 * w);
  glow.addColorStop(0, "rgba(120,190,255,.6)");
  glow.addColorStop(1, "rgba(120,190,255,0)");
  context.fillStyle = glow;
  context.fillRect(0, 0, w, h);
  yield;
  const r = 0.26 * w;
  const globe = globeImage(earthTexturePixels(), r, defaultGlobeLongitude);
  yield;
  drawGlobeImage(context, w / 2, h / 2, r, globe);
}
