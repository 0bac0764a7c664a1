// What an import's check spends on each card, in Node and in JavaScriptCore
// (bench/page/run.sh): the card's person (which the check builds anyway for
// the age check), and the binder's sort row made from it (the rest of the
// card's tier, scores and lifespan), split into the parts of the card builder
// that make the row. Keys as the transfer benchmarks' saves hold them.
// Prints figures; nothing here is a test.

import { initModel } from "../../page/src/model";
import { generatedAttributes } from "../../page/src/people/attributes";
import { cardRankFactsAtAge, generatedInputs } from "../../page/src/people/card";
import { lifespanOf, personWithOverrides } from "../../page/src/people/person";
import type { BasePerson } from "../../page/src/people/types";
import { binderSortEntryOfPerson } from "../../page/src/binder/binderSortEntry";
import { combinedScore } from "../../page/src/state/ranks";
import { validCardKeys } from "../../page/test-support/transferStates";
import { engine, now, write } from "./timing";

initModel();
const size = Number((globalThis as { importRowsCards?: number }).importRowsCards ?? 20_000);
const warm = 4000;
const keys = validCardKeys(size + warm, 16);
const numbers = keys.map((key) => Number(key.slice(0, key.indexOf(":"))));
const ages = keys.map((key) => Number(key.slice(key.indexOf(":") + 1)));
let sink = 0;

// Warm-up: every part once over the first cards, so the figures are of optimised code.
for (let i = 0; i < warm; i++) {
  const person = personWithOverrides(numbers[i]!, true);
  sink += binderSortEntryOfPerson(person, ages[i]!).tier + lifespanOf(numbers[i]!);
}

const people: BasePerson[] = [];
/** The parts, each run over the measured cards; the person part first, as the others read its people. */
const parts: [string, (i: number) => number][] = [
  [
    "person",
    (i) => {
      const built = personWithOverrides(numbers[i]!, true);
      people[i] = built;
      return built.maxAge;
    },
  ],
  ["lifespan alone (the check without rows)", (i) => lifespanOf(numbers[i]!)],
  ["row inputs (year, role, talents, job)", (i) => generatedInputs(people[i]!, ages[i]!).year],
  [
    "row inputs and attributes",
    (i) => generatedAttributes(people[i]!, ages[i]!, generatedInputs(people[i]!, ages[i]!)).entries.length,
  ],
  [
    "row inputs, attributes and rarity value",
    (i) => {
      const p = people[i]!;
      const got = generatedInputs(p, ages[i]!);
      return combinedScore(generatedAttributes(p, ages[i]!, got).entries, got.tags, p.life, false);
    },
  ],
  ["row facts (tier, scores, life)", (i) => cardRankFactsAtAge(people[i]!, ages[i]!).tier],
  ["row as the check makes it", (i) => binderSortEntryOfPerson(people[i]!, ages[i]!).tier],
];
// Rounds go over every part in turn and each part keeps its best round, so
// that no part is measured while the engine still compiles the code the
// others share (JavaScriptCore compiles on threads of its own).
const best = parts.map(() => Infinity);
for (let round = 0; round < 5; round++) {
  parts.forEach(([, part], k) => {
    const start = now();
    for (let i = warm; i < keys.length; i++) sink += part(i);
    best[k] = Math.min(best[k]!, ((now() - start) * 1000) / size);
  });
}
const [person, lifespan, , , , , row] = best as [number, number, number, number, number, number, number];

const line = (name: string, us: number) =>
  write(`${engine} import check, ${name}: ${us.toFixed(2)} µs/card (${(us / person).toFixed(2)}x the person)`);
parts.forEach(([name], k) => line(name, best[k]!));
write(
  `${engine} import check of 1,000,000 cards at these rates: without rows ${lifespan.toFixed(1)} s, with rows ${(person + row).toFixed(1)} s (checksum ${sink % 10})`,
);
