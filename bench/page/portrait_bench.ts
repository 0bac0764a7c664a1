// Benchmarks of portrait composition and frame drawing, run by hand in Node
// (V8) and in JavaScriptCore (bench/page/run.sh bundles this file and runs it
// in both); the redraw loop in Chromium is portrait_loop.mts. Prints one line per figure; nothing here is a test.

import { makePainter, makeSceneBuffer } from "../../page/src/portrait/painter";
import { composeScene, type PixelScene } from "../../page/src/portrait/scene";
import { allCultures, cultureCard, numberWithSky } from "../../page/test-support/testCards";
import { engine, measure as measureOps, write } from "./timing";

let sink = 0;

/** `measureOps` in microseconds per operation to one decimal, from 10 operations up to 1e7 a round. */
function measure(name: string, body: (n: number) => void): void {
  measureOps(name, body, { unit: "µs", digits: 1, firstOps: 10, maxOps: 1e7 });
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
