// The effects layer's and the sound engine's own work, run by hand in Node
// (V8) and in JavaScriptCore (bench/page/run.sh bundles this file and runs it
// in both): one effects frame with every pool full (600 particles, 32 rings,
// 130 motes, 4 waves) drawing into a context that discards its calls, and the
// scheduling of "urDrop" against a recording stand-in of the audio context.
// The same work with a real canvas and audio context is sound_effects.mts.

import type { FxCanvas } from "../../page/src/effects/views/effects";
import { fakeAudio } from "../../page/test-support/fakeAudio";
import { FakeCanvas, FakeContext } from "../../page/test-support/fakeCanvas";
import { effectsFrameCost, urDropCost } from "./sound_effects_work";

declare const print: ((line: string) => void) | undefined;
const write = typeof print === "function" ? print : (line: string) => console.log(line);
const engine = typeof print === "function" ? "jsc" : "node";

const frame = effectsFrameCost({
  canvas: new FakeCanvas(new FakeContext(false)) as unknown as FxCanvas,
  flash: null,
  width: 900,
  height: 820,
  pixelRatio: () => 1,
});
write(`${engine} effects frame, full pools, drawing calls discarded: ${(frame * 1000).toFixed(0)} µs`);
const audio = fakeAudio();
const drop = urDropCost(() => audio.constructor);
write(`${engine} schedule urDrop, recording stand-in: ${(drop * 1000).toFixed(0)} µs`);
