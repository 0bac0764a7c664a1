// Benchmarks of the person generator, run by hand in Node and in
// JavaScriptCore (bench/page/run.sh bundles this file and runs it in
// both). Prints one line per figure; nothing here is a test.

import { toTraditional } from "../../page/src/people/traditional";
import { initModel } from "../../page/src/model";
import { localizedNameCache, romanizedCultures, romanizedNames } from "../../page/src/people/nameMemory";
import { pickUniform, seededRandom } from "../../page/src/lib/random";
import { cultureNames } from "../../page/src/people/nameTables";
import { composeName } from "../../page/src/people/names";
import { basePerson } from "../../page/src/people/person";
import { localizedName } from "../../page/src/people/romanize";
import { engine, measure as measureOps, now, write } from "./timing";

let sink = 0;

/** `measureOps` in microseconds per operation, at most 1e8 operations a round. */
function measure(name: string, body: (n: number) => void): void {
  measureOps(name, body, { unit: "µs", maxOps: 1e8 });
}

function forget(): void {
  for (const name of romanizedCultures.keys()) romanizedNames.delete(name);
  romanizedCultures.clear();
  localizedNameCache.clear();
}

initModel();

// Card numbers spread over all of history, so every epoch and culture is met.
const stride = 7919333;
let cursor = 1;
function nextNumber(): number {
  cursor = (cursor + stride) % 100000000000;
  return cursor + 1;
}

measure("basePerson quiet (no romanisation)", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += basePerson(nextNumber(), true).life;
  sink += acc;
});

measure("basePerson remembering new names (romanisation each call)", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) {
    if ((i & 16383) === 0) forget();
    acc += basePerson(nextNumber()).life;
  }
  sink += acc;
});

// The same numbers again: the names are already remembered.
measure("basePerson with names already remembered", (n) => {
  forget();
  const numbers: number[] = [];
  for (let i = 0; i < 4096; i++) numbers.push(nextNumber());
  for (const number of numbers) basePerson(number);
  let acc = 0;
  for (let i = 0; i < n; i++) acc += basePerson(numbers[i & 4095]!).life;
  sink += acc;
});

measure("localizedName ko/ar/ru, cached after the first", (n) => {
  forget();
  const names: string[] = [];
  for (let i = 0; names.length < 1024; i++) {
    const p = basePerson(nextNumber());
    if (p.profile === "korea" || p.profile === "west" || p.profile === "russian") names.push(p.name);
  }
  let acc = 0;
  for (let i = 0; i < n; i++) acc += (localizedName(names[i & 1023]!, i & 1 ? "ko" : "ar") ?? "").length;
  sink += acc;
});

measure("toTraditional of a new sentence", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += toTraditional("他在村里干活，头发很长，后来出生于黄河流域" + i).length;
  sink += acc;
});

// The name builder alone over the cultures and birth years of 4,096 cards, and
// its floor in the same run: the same two draws picking from the full lists,
// with no year. The ratio is the cost of names fitting their years.
{
  const inputs = [] as { key: string; place: string; female: boolean; birth: number; n: number }[];
  for (let i = 0; i < 4096; i++) {
    const p = basePerson(nextNumber(), true);
    inputs.push({ key: p.profile, place: p.place, female: p.female, birth: p.birth, n: p.id });
  }
  const lists = cultureNames();
  const compose = (count: number) => {
    let acc = 0;
    for (let i = 0; i < count; i++) {
      const c = inputs[i & 4095]!;
      acc += composeName(c, c.female, c.birth, seededRandom(c.n, 7), c.n).length;
    }
    sink += acc;
  };
  const floor = (count: number) => {
    let acc = 0;
    for (let i = 0; i < count; i++) {
      const c = inputs[i & 4095]!;
      const main = seededRandom(c.n, 7);
      const [male, female, family] = lists[c.key]!;
      acc += (pickUniform(c.female ? female : male, main) + "·" + pickUniform(family, main)).length;
    }
    sink += acc;
  };
  /** The least time per call in ns over rounds that alternate the two bodies. */
  const best = [Infinity, Infinity];
  const count = 40000;
  for (let round = 0; round < 9; round++) {
    for (const [i, body] of [compose, floor].entries()) {
      const start = now();
      body(count);
      best[i] = Math.min(best[i]!, ((now() - start) * 1e6) / count);
    }
  }
  write(`${engine} composeName: ${best[0]!.toFixed(1)} ns/op; floor (two picks from the full lists): ${best[1]!.toFixed(1)} ns/op; ratio ${(best[0]! / best[1]!).toFixed(2)}`);
}

write(`${engine} (sink ${sink > 0 ? "ok" : "empty"})`);
