// Benchmarks of the card builder, run by hand in Node and in JavaScriptCore
// (bench/page/run.sh bundles this file and runs it in both). Prints figures;
// nothing here is a test.
//
// - The card builder's start-up (role lists, talents by year, attribute
//   tables), cold, once, beside its floor: the same number of map entries.
// - cardFromKey per call for ordinary, designated and historical cards, as the
//   median of batches, beside the floor of building the person alone; and
//   where an ordinary card's time goes.

import { FamousColumn } from "../../page/src/figures/numbers";
import { initFigureTalentsAndWishes } from "../../page/src/figures/init";
import { famousRows, loadFigureTables, numberOfOriginalName } from "../../page/src/figures/lookup";
import { talentTable } from "../../page/src/figures/talents";
import { initModel } from "../../page/src/model";
import { fitnessAndThinking, generatedAttributes } from "../../page/src/people/attributes";
import { cardFromKey, generatedInputs, initCardModel } from "../../page/src/people/card";
import { initBirthEpochs } from "../../page/src/people/epochs";
import { initNameTables } from "../../page/src/people/nameTables";
import { nationAndEra } from "../../page/src/people/nations";
import { basePerson, initSpecialNames, personWithOverrides } from "../../page/src/people/person";
import { ordinaryTalentTags } from "../../page/src/people/talentTags";
import { chooseWish, initWishes } from "../../page/src/people/wishes";
import { prepareLevelTables } from "../../page/src/state/levels";
import { designatedTier } from "../../page/src/state/ranks";
import { prepareRarityTables } from "../../page/src/state/rarity";
import { engine, now, write } from "./timing";

// Everything the card builder stands on, before the clock starts.
initNameTables();
loadFigureTables();
prepareRarityTables();
prepareLevelTables();
initFigureTalentsAndWishes();
initBirthEpochs();
initSpecialNames();
initWishes();

// Start-up: the card builder's step of the model, cold, as at every start of the game.
const startupStart = now();
initCardModel();
const startup = now() - startupStart;
const floorStart = now();
const floorMap = new Map<number, number[]>();
for (let i = 0; i < talentTable.length * 4; i++) floorMap.set(i, [i, i + 1]);
const floor = now() - floorStart;
write(
  `${engine} card builder start-up (cold): ${startup.toFixed(3)} ms, floor (${floorMap.size} map entries) ${floor.toFixed(3)} ms`,
);
initModel();
const firstStart = now();
const firstCard = cardFromKey("2:400");
write(`${engine} first card after start-up (fills the lazy lists): ${(now() - firstStart).toFixed(3)} ms`);

let sink = firstCard.score;
const stride = 7919333;
let cursor = 12345;
function nextNumber(): number {
  cursor = (cursor + stride) % 100000000000;
  return cursor + 1;
}

/** Median over batches of the time per call, in µs. */
function median(name: string, keys: readonly string[], body: (key: string) => number, batch = 50): number {
  for (const key of keys.slice(0, Math.min(keys.length, 2000))) sink += body(key);
  const times: number[] = [];
  for (let start = 0; start + batch <= keys.length; start += batch) {
    const t = now();
    for (let i = start; i < start + batch; i++) sink += body(keys[i]!);
    times.push(((now() - t) * 1000) / batch);
  }
  times.sort((a, b) => a - b);
  const mid = times[Math.floor(times.length / 2)]!;
  write(`${engine} ${name}: median ${mid.toFixed(2)} µs/call (${times.length} batches of ${batch})`);
  return mid;
}

// Ordinary: generated, not designated, at ages over the whole life.
const ordinary: string[] = [];
while (ordinary.length < 20000) {
  const n = nextNumber();
  if (designatedTier(n - 1) !== 0) continue;
  ordinary.push(`${n}:${(n >>> 3) % 900}`);
}
const floorTime = median("floor: personWithOverrides of the same numbers", ordinary, (key) => {
  return personWithOverrides(Number(key.slice(0, key.indexOf(":")))).life;
});
const ordinaryTime = median("cardFromKey ordinary", ordinary, (key) => cardFromKey(key).score);
write(`${engine} cardFromKey ordinary / floor: ${(ordinaryTime / floorTime).toFixed(1)}`);

// Where an ordinary card's time goes.
const people = ordinary.slice(0, 5000).map((key) => {
  const [n, a] = key.split(":").map(Number) as [number, number];
  const person = basePerson(n, true);
  return { person, age: Math.min(a, person.maxAge) };
});
const part = (name: string, body: (p: (typeof people)[number]) => number) => {
  const keys = people.map((_, k) => String(k));
  median(`  part: ${name}`, keys, (k) => body(people[Number(k)]!));
};
part("base ranks and the fitness curves", ({ person }) => fitnessAndThinking(person).fitness);
part("talent tags of the year", ({ person, age }) => ordinaryTalentTags(person, age, person.birth + age / 12).length);
part("role, town, tags and base ranks", ({ person, age }) => generatedInputs(person, age).tags.length);
part("... and the six attributes", ({ person, age }) => {
  const inputs = generatedInputs(person, age);
  return generatedAttributes(person, age, inputs).entries[0]!.rank;
});
part("wish", ({ person, age }) => chooseWish(person, age, person.birth + 30, [50, 50, 50, 50, 50, 50].map((score) => ({ score })))?.id ?? 0);
part("nation and era", ({ person }) => nationAndEra(person)[0].length);

// Designated numbers after their planted ranks are cached (a draw revisits them), and their first search.
const designated: string[] = [];
while (designated.length < 2000) {
  const n = nextNumber();
  if (designatedTier(n - 1) !== 0) designated.push(`${n}:${(n >>> 3) % 900}`);
}
const searchStart = now();
for (const key of designated.slice(0, 200)) sink += cardFromKey(key).score;
write(`${engine} cardFromKey designated, first call with its search: ${(((now() - searchStart) * 1000) / 200).toFixed(1)} µs/call`);
median("cardFromKey designated, planted ranks cached", designated.slice(0, 200).concat(designated.slice(0, 200)), (key) => cardFromKey(key).score);

// Historical figures at ages over their lives.
const historical: string[] = [];
for (let k = 0; historical.length < 4000; k++) {
  const row = famousRows[(k * 37) % famousRows.length]!;
  historical.push(`${row[FamousColumn.id]}:${(k * 13) % 700}`);
}
median("cardFromKey historical", historical, (key) => cardFromKey(key).score);
median("cardFromKey historical with a hand-made profile", Array(2000).fill(`${numberOfOriginalName("Isaac Newton")}:400`), (key) => cardFromKey(key).score);

write(`${engine} (sink ${sink > 0 ? "ok" : "empty"})`);
