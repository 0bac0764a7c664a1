// Benchmarks of portrait composition and frame drawing, run by hand in Node
// (V8) and in JavaScriptCore (bench/page/run.sh bundles this file and runs it
// in both); the redraw loop in Chromium is portrait_loop.mts. Prints one line per figure; nothing here is a test.

import { makePainter, makeSceneBuffer } from "../../page/src/portrait/painter";
import { composeScene, type PixelScene } from "../../page/src/portrait/scene";
import { allCultures, cultureCard, numberWithSky } from "../../page/src/portrait/testCards";

declare const print: ((line: string) => void) | undefined;
declare const monotonicNow: (() => number) | undefined;

const write = typeof print === "function" ? print : (line: string) => console.log(line);
const now = typeof monotonicNow === "function" ? monotonicNow : () => performance.now();
const engine = typeof print === "function" ? "jsc" : "node";
let sink = 0;

/** Runs body(n) with growing n until it takes 300 ms; reports µs per operation. */
function measure(name: string, body: (n: number) => void): void {
  let n = 10;
  for (;;) {
    const start = now();
    body(n);
    const ms = now() - start;
    if (ms >= 300 || n >= 1e7) {
      write(`${engine} ${name}: ${((ms * 1000) / n).toFixed(1)} µs/op (${n} ops)`);
      return;
    }
    n *= ms < 30 ? 10 : 2;
  }
}

// One card per culture by day and one by night, as different as the game's cards.
const cards = allCultures.flatMap((culture, index) => [
  cultureCard(culture, { id: numberWithSky(1000 * index + 1, false), ageYears: 20 + index }),
  cultureCard(culture, { id: numberWithSky(1000 * index + 500, true), ageYears: 8 + index * 2 }),
]);

measure("composeScene (54 cards of every culture, day and night)", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += composeScene(cards[i % cards.length]!).base[4000]!;
  sink += acc;
});

const scenes: PixelScene[] = cards.map(composeScene);
const frame = makeSceneBuffer();
const painter = makePainter(frame);
measure("one frame of drawSceneFrame without the canvas put (copy + painters)", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) {
    const scene = scenes[i % scenes.length]!;
    frame.set(scene.base);
    const t = i * 0.11 + scene.phase;
    for (const paint of scene.anim) paint(painter, t);
    acc += frame[i % 14784]!;
  }
  sink += acc;
});

write(`${engine} sink ${sink > 0 ? "ok" : "zero"}`);
