// Benchmarks of the wish registry, run by hand in Node and in JavaScriptCore
// (bench/page/run.sh bundles this file and runs it in both). Prints figures;
// nothing here is a test.
//
// The registry is built once per start of the game, cold, so its figure is a
// single cold build in a fresh engine, set beside its floor in the same run:
// putting the same 6,532 finished sentences into a new map and id list.

import { initFigureTalentsAndWishes } from "../../page/src/figures/init";
import { loadFigureTables } from "../../page/src/figures/lookup";
import { initModel } from "../../page/src/model";
import { initBirthEpochs } from "../../page/src/people/epochs";
import { initNameTables } from "../../page/src/people/nameTables";
import { basePerson, initSpecialNames } from "../../page/src/people/person";
import { chooseWish, initWishes, wishById } from "../../page/src/people/wishes";
import { prepareLevelTables } from "../../page/src/state/levels";
import { prepareRarityTables } from "../../page/src/state/rarity";
import { engine, measure, now, write } from "./timing";

// Everything the registry stands on, before the clock starts.
initNameTables();
loadFigureTables();
prepareRarityTables();
prepareLevelTables();
initFigureTalentsAndWishes();
initBirthEpochs();
initSpecialNames();

const start = now();
initWishes();
const build = now() - start;
initModel();

const floorStart = now();
const texts = new Map<string, { text: string; id: number }>();
const byId: ({ text: string; id: number } | null)[] = [null];
for (let id = 1; id < wishById.length; id++) {
	const text = `${wishById[id]!.text}`;
	const record = { text, id };
	texts.set(text, record);
	byId.push(record);
}
const floor = now() - floorStart;
write(
	`${engine} wish registry cold build (${wishById.length - 1} wishes): ${build.toFixed(2)} ms, ` +
		`floor (same texts into a map) ${floor.toFixed(2)} ms, ratio ${(build / floor).toFixed(1)}`,
);

// One wish of a generated card: the seeded stream and a handful of draws.
const scores = [50, 50, 50, 50, 50, 50].map((score) => ({ score }));
const people = Array.from({ length: 1024 }, (_, k) =>
	basePerson(1 + k * 97_654_321, true),
);
let sink = 0;
// Warm the engine first: a draw asks for hundreds of cards at once.
for (let i = 0; i < 200_000; i++) {
	const person = people[i & 1023]!;
	sink +=
		chooseWish(person, 300 + (i & 255), person.birth + 30, scores)?.id ?? 0;
}
measure("chooseWish of a generated adult", (n) => {
	let acc = 0;
	for (let i = 0; i < n; i++) {
		const person = people[i & 1023]!;
		acc +=
			chooseWish(person, 300 + (i & 255), person.birth + 30, scores)?.id ?? 0;
	}
	sink += acc;
});
if (sink === 0.5) write("");
