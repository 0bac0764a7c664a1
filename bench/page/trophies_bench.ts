// The collection statistics behind the trophies for a 1,000,000-card
// collection, in Node and in JavaScriptCore (bench/page/run.sh). Prints
// figures; nothing here is a test.
//
// - The whole count, as the page runs it when no stored statistics exist: in
//   12 ms slices, with its total, its slice count and its longest slice,
//   beside the floor of building every card once with the card builder (the
//   count's own work is everything it adds to that).
// - A trophy check after one new card at that size (the statistics stored and
//   covering the rest), beside the floor of building that one card.

import { cardFromKey } from "../../page/src/people/card";
import { extendTrophySummary, type SummaryHolder } from "../../page/src/trophies/collectionStats";
import { statsSliceMs } from "../../page/src/trophies/views/trophies";
import { checkTrophies } from "../../page/src/game/trophies";
import { connectTrophyViews, setTrophiesReady, useSummaryHolder } from "../../page/src/trophies/trophyCheck";
import { normaliseTrophyState } from "../../page/src/trophies/trophyState";
import { gameState } from "../../page/src/state/gameState";
import { startDrawState } from "../../page/test-support/drawState";
import { engine, now, write } from "./timing";

startDrawState();
const size = 1_000_000;
const keys = gameState.keys;
for (let i = 0; i < size; i++) keys.push(`${1000 + i * 99_991}:${i % 900}`);

// Warm the builder's lazy tables.
let sink = 0;
for (let i = 0; i < 2000; i++) sink += cardFromKey(keys[i]!).tier;

const holder: SummaryHolder = { cachedTrophySummary: undefined };
const slices: number[] = [];
const start = now();
for (;;) {
  const sliceStart = now();
  const done = extendTrophySummary(holder, keys, () => now() - sliceStart >= statsSliceMs);
  slices.push(now() - sliceStart);
  if (done) break;
}
const total = now() - start;
const overFrame = slices.filter((ms) => ms > 16.7).length;

// The floor: every card built once, nothing counted.
const floorStart = now();
for (let i = 0; i < size; i++) sink += cardFromKey(keys[i]!).tier;
const floor = now() - floorStart;
write(
  `${engine} trophy statistics of ${size.toLocaleString("en")} cards in ${statsSliceMs} ms slices: ${(total / 1000).toFixed(1)} s in ${slices.length} slices, longest ${Math.max(...slices).toFixed(1)} ms, ${overFrame} over 16.7 ms; floor (each card built once) ${(floor / 1000).toFixed(1)} s, ratio ${(total / floor).toFixed(2)}`,
);

// A check after one new card, with the statistics covering the rest.
gameState.trophy = normaliseTrophyState(gameState.trophy);
gameState.draws = size;
useSummaryHolder(holder);
// No page: a check that awards a step shows, draws and flies nothing here.
connectTrophyViews({ showNextBanner: () => {}, render: () => {}, flyExperience: () => {} });
setTrophiesReady(true);
checkTrophies(true);
const rounds = 200;
let checkTime = 0;
let buildTime = 0;
for (let r = 0; r < rounds; r++) {
  const key = `${7 + r * 3_000_017}:${r % 700}`;
  const t = now();
  sink += cardFromKey(key).tier;
  buildTime += now() - t;
  keys.push(key);
  const c = now();
  checkTrophies();
  checkTime += now() - c;
}
write(
  `${engine} trophy check after one new card at ${size.toLocaleString("en")} cards: ${((checkTime / rounds) * 1000).toFixed(0)} µs; floor (building that card) ${((buildTime / rounds) * 1000).toFixed(0)} µs, ratio ${(checkTime / buildTime).toFixed(2)}`,
);
if (sink === -1) write("");
