// The Chromium side of the sound and effects benchmark, bundled onto a blank page.
import { type FxCanvas, fxContext } from "../../page/src/effects/views/effects";
import { effectsFrameCost, urDropCost } from "./sound_effects_work";

function effects(flush: boolean): number {
  const canvas = document.createElement("canvas");
  document.body.append(canvas);
  const cost = effectsFrameCost(
    { canvas: canvas as unknown as FxCanvas, flash: null, width: innerWidth, height: innerHeight, pixelRatio: () => 1 },
    flush ? () => (fxContext as unknown as CanvasRenderingContext2D).getImageData(0, 0, 1, 1) : undefined,
  );
  canvas.remove();
  return cost;
}

function urDrop(): number {
  class Offline extends OfflineAudioContext {
    constructor() {
      super(2, 44100 * 10, 44100);
    }
  }
  return urDropCost(() => Offline as unknown as new () => AudioContext);
}

Object.assign(window, { soundEffectsBench: { effects, urDrop } });
