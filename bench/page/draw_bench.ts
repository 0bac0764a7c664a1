// Benchmarks of the card draw, run in Node and in JavaScriptCore (run.sh
// bundles this file and runs it in both). Prints figures; nothing here is a
// test.
//
// The whole pack is drawn synchronously inside one tap, so the figure that
// matters is `preparePending` for a pack key: the first card, the pre-drawn
// rest and the stored pending draw. Each key is prepared DRAW_BENCH_ROUNDS
// times (default 12) for a returning player (level 60, 2,000 cards owned)
// with a scripted random source, and the median, 99th percentile and maximum
// are printed, each beside its floor: building the pack's cards from their
// keys, the least a draw of that many cards could cost.

import { packCatalogue } from "../../page/src/draw/catalogue";
import { languageNameLists } from "../../page/src/draw/data/languageNames";
import { initNameLanguages, nameTokenLanguages } from "../../page/src/draw/nameLanguage";
import { replaceChance } from "../../page/src/draw/chance";
import { famousByTier, famousIndexBuilt } from "../../page/src/draw/famousIndex";
import { setPendingCard } from "../../page/src/draw/packDraw";
import { preparePendingDraw as preparePending } from "../../page/src/game/drawing";
import { cardFromKey, cardAtAge } from "../../page/src/people/card";
import { cardKeyOf } from "../../page/src/state/cardKey";
import { personWithOverrides } from "../../page/src/people/person";
import { gameState } from "../../page/src/state/gameState";
import { seededRandom } from "../../page/src/lib/random";
import { startDrawState } from "../../page/test-support/drawState";
import { engine, now, write } from "./timing";

declare const process: { env: Record<string, string | undefined> } | undefined;
const rounds = Number((typeof process !== "undefined" && process.env.DRAW_BENCH_ROUNDS) || 12);

replaceChance({ ordinary: seededRandom(2026, 1), secure: seededRandom(2026, 2) });
startDrawState();

// The name-language token table, built at the first namesake name, beside the floor of
// splitting the same lists into words.
const namesStart = now();
initNameLanguages(languageNameLists);
nameTokenLanguages();
const namesBuild = now() - namesStart;
const namesFloorStart = now();
let words = 0;
for (const list of Object.values(languageNameLists)) words += (list as string).split(" ").length;
const namesFloor = now() - namesFloorStart;
write(
  `${engine} name-language token table (first namesake name, ${words} names): ${namesBuild.toFixed(2)} ms, ` +
    `floor (splitting the lists) ${namesFloor.toFixed(2)} ms`,
);

// The famous index, built at its first use: one card per interval of every figure.
const indexStart = now();
famousByTier();
write(`${engine} famous index build (first use): ${(now() - indexStart).toFixed(1)} ms (built: ${famousIndexBuilt()})`);

// A returning player.
gameState.level = { lv: 60, charge: 3 };
gameState.draws = 400;
gameState.pity = { off: true, boost: 0 };
gameState.pitySR = { off: true, boost: 0 };
const owned = seededRandom(7, 7);
while (gameState.keys.length < 2000) {
  const person = personWithOverrides(1 + Math.floor(owned() * 99_999_999_999));
  const key = cardKeyOf(cardAtAge(person, Math.floor(owned() * (person.maxAge + 1))));
  if (!gameState.keys.includes(key)) gameState.keys.push(key);
}

function percentile(sorted: readonly number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)]!;
}

const keys: string[] = [];
for (const [id, record] of packCatalogue) {
  keys.push(`${id}:1`);
  if (!record.famous) keys.push(`${id}:10`);
}

// Warm the engine on a few packs first.
for (const key of ["base:10", "cn:10", "kid:10", "famous:1"]) {
  for (let i = 0; i < 3; i++) {
    setPendingCard(null);
    gameState.pending = null;
    gameState.currentPack = key;
    preparePending();
  }
}

const all10: number[] = [];
const all1: number[] = [];
const floors: number[] = [];
gameState.pending = null;
for (const key of keys) {
  const times: number[] = [];
  let floor = Number.POSITIVE_INFINITY;
  for (let i = 0; i < rounds; i++) {
    setPendingCard(null);
    gameState.pending = null;
    gameState.parked = {};
    gameState.currentPack = key;
    const start = now();
    preparePending();
    times.push(now() - start);
    const drawn = [gameState.pending!.cards[0]!, ...(gameState.pending!.rest ?? []).map((r) => r.key)];
    const floorStart = now();
    for (const drawnKey of drawn) cardFromKey(drawnKey);
    floor = Math.min(floor, now() - floorStart);
  }
  times.sort((a, b) => a - b);
  (key.endsWith(":10") ? all10 : all1).push(...times);
  floors.push(floor);
  const median = percentile(times, 0.5);
  write(
    `${engine} preparePending ${key}: median ${median.toFixed(1)} ms, p99 ${percentile(times, 0.99).toFixed(1)} ms, ` +
      `max ${times.at(-1)!.toFixed(1)} ms (${rounds} draws); floor ${floor.toFixed(2)} ms, ratio ${(median / floor).toFixed(0)}`,
  );
}
for (const [label, times] of [
  ["1-card", all1],
  ["10-card", all10],
] as const) {
  times.sort((a, b) => a - b);
  write(
    `${engine} preparePending, all ${label} packs: median ${percentile(times, 0.5).toFixed(1)} ms, ` +
      `p99 ${percentile(times, 0.99).toFixed(1)} ms, max ${times.at(-1)!.toFixed(1)} ms (${times.length} draws)`,
  );
}
