// The work that the sound and effects benchmarks measure, shared by the run in
// Node and JavaScriptCore (sound_effects_bench.ts) and the Chromium page
// (sound_effects.mts): one effects frame with every pool full, and the
// scheduling of the densest sound, the UR drop.

import { ensureAudio, initSound } from "../../page/src/audio/engine";
import {
  burstParticles,
  type EffectsEnvironment,
  effectsFrame,
  initEffects,
  motes,
  particles,
  rings,
  spawnMotes,
  spawnRing,
  spawnWave,
  tierPalettes,
  waves,
} from "../../page/src/effects/views/effects";
import { playSound } from "../../page/src/audio/recipes";

declare const monotonicNow: (() => number) | undefined;
const now = typeof monotonicNow === "function" ? monotonicNow : () => performance.now();

/** Milliseconds per call: the best of `runs` batches of `reps` calls. */
export function best(runs: number, reps: number, work: () => void, before: () => void = () => {}): number {
  let fastest = Number.POSITIVE_INFINITY;
  for (let run = 0; run < runs; run++) {
    let total = 0;
    for (let rep = 0; rep < reps; rep++) {
      before();
      const start = now();
      work();
      total += now() - start;
    }
    fastest = Math.min(fastest, total / reps);
  }
  return fastest;
}

/** Fills every pool to its desktop cap with effects that outlive the benchmark, mid-screen. */
function fillPools(width: number, height: number): void {
  const long: [number, number] = [1e6, 1e6];
  burstParticles(width / 2, height / 2, 600, {
    colors: tierPalettes[4]!,
    spread: 2 * Math.PI,
    speed: [20, 60],
    life: long,
    gravity: 0,
    drag: 0.5,
    jitter: width / 2,
  });
  for (let k = 0; k < 32; k++) spawnRing(width / 2, height / 2, tierPalettes[3]![k % 4]!, 60 + 10 * k, 1e6);
  spawnMotes(width / 2, height * 0.7, 130, { colors: tierPalettes[2]!, spreadX: width / 3, life: long, window: 0 });
  for (let k = 0; k < 4; k++) spawnWave(tierPalettes[k]!, { duration: 1e6 });
}

/**
 * One effects frame at a time with full pools: the loop's own frames are not
 * requested (the benchmark calls the frame itself). `flush` runs after each
 * frame inside the timing (a canvas read that makes the browser paint).
 */
export function effectsFrameCost(
  environment: Partial<EffectsEnvironment> & { width: number; height: number },
  flush: () => void = () => {},
): number {
  let clock = 0;
  initEffects({
    // No level bar or pack here: nothing of theirs to reset.
    resetLevelVisuals: () => {},
    resetRibbonState: () => {},
    ...environment,
    touch: false,
    reducedMotion: () => false,
    pageHidden: () => false,
    now: () => clock,
    requestFrame: () => 1,
    cancelFrame: () => {},
    viewport: () => ({ width: environment.width, height: environment.height }),
  });
  fillPools(environment.width, environment.height);
  if (particles.length !== 600 || rings.length !== 32 || motes.length !== 130 || waves.length !== 4) {
    throw new Error("pools not full");
  }
  return best(5, 60, () => {
    clock += 1000 / 60;
    effectsFrame(clock);
    flush();
  });
}

/**
 * Scheduling of "urDrop" on a context built beforehand (outside the timing);
 * `fresh` gives a new context for every call so that the voice limiter starts
 * empty each time.
 */
export function urDropCost(audioConstructor: () => new () => AudioContext): number {
  return best(
    5,
    20,
    () => playSound("urDrop"),
    () => {
      initSound({
        soundOn: () => true,
        pageHidden: () => false,
        audioConstructor,
        appleTouchDevice: false,
      });
      if (!ensureAudio()) throw new Error("no audio context");
    },
  );
}
