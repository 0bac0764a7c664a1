// Benchmarks of the draw's interest score, the inverse of the designated hash
// and the curated pools' loader, run in Node and in JavaScriptCore
// (bench/page/run.sh bundles this file and runs it in both). Prints figures;
// nothing here is a test.
//
// None of these runs at start-up: the inverse of the hash multiplier is made
// at the first inversion and the pools are split at their first use, so the
// cold figures below are what the first pack pays, each beside its floor.

import { curatedPools } from "../../page/src/draw/curatedPools";
import { curatedPoolLists } from "../../page/src/draw/data/curatedPools";
import { modInverse, numberOfHiddenRank } from "../../page/src/draw/hiddenRank";
import { cardInterest } from "../../page/src/draw/interest";
import { initModel } from "../../page/src/model";
import { cardAtAge } from "../../page/src/people/card";
import { personWithOverrides } from "../../page/src/people/person";
import type { CardRecord } from "../../page/src/people/types";
import { mulAddMod } from "../../page/src/state/exact";
import { designatedHashMultiplier } from "../../page/src/state/ranks";
import { engine, measure, now, write } from "./timing";

initModel();

// The pools' first use, cold: splitting the 330 list texts into frozen key
// lists. Floor: the same texts split into plain arrays, without the table.
const loadStart = now();
const pools = curatedPools();
const load = now() - loadStart;
const floorStart = now();
let floorKeys = 0;
for (const text of curatedPoolLists) floorKeys += text === "" ? 0 : text.split(" ").length;
const floor = now() - floorStart;
const keys = pools.flat(3).length;
if (keys !== floorKeys) throw new Error("the loader and its floor disagree");
write(
  `${engine} curated pools first use (${keys} keys): ${load.toFixed(3)} ms, ` +
    `floor (split the same texts) ${floor.toFixed(3)} ms, ratio ${(load / floor).toFixed(1)}`,
);

// The inverse of the hash multiplier, once per page at the first inversion.
const inverseStart = now();
const inverse = modInverse(designatedHashMultiplier);
write(`${engine} modInverse of the hash multiplier, cold: ${((now() - inverseStart) * 1000).toFixed(1)} µs`);
measure("modInverse of the hash multiplier", (n) => {
  for (let i = 0; i < n; i++) modInverse(designatedHashMultiplier);
});

// One inversion beside its floor, the exact multiply-and-reduce it is made of.
let sink = 0;
measure("numberOfHiddenRank", (n) => {
  for (let i = 0; i < n; i++) sink += numberOfHiddenRank((i * 7_919_011) % 1e11);
});
measure("floor: mulAddMod", (n) => {
  for (let i = 0; i < n; i++) sink += mulAddMod(inverse, (i * 7_919_011) % 1e11, 0);
});

// The score of a card, which the draw pays for every candidate, beside the
// card build every candidate pays first.
const cards: CardRecord[] = [];
for (let i = 1; i <= 2000; i++) {
  const person = personWithOverrides(i * 49_999_991);
  cards.push(cardAtAge(person, Math.floor(person.maxAge / 2)));
}
measure(
  "cardInterest",
  (n) => {
    for (let i = 0; i < n; i++) sink += cardInterest(cards[i % cards.length]!);
  },
  { firstOps: 20_000 },
);
const buildStart = now();
for (const card of cards) cardAtAge(card, card.age);
const perBuild = ((now() - buildStart) * 1000) / cards.length;
write(`${engine} floor: cardAtAge of the same cards: ${perBuild.toFixed(3)} µs/op (${cards.length} ops)`);
if (sink === 0.5) write("");
