// Writes src/people/data/curves.ts: the three percentile curves of the person
// generator, each 257 ascending raw scores where point k sits at percentile
// 100 × k / 256. Curves 0 and 1 are the quantiles of the raw physical and
// cognitive scores over uniformly drawn card numbers; curve 2 those of the raw
// fame score over uniformly drawn numbers at uniformly drawn ages. The
// sampling is seeded, so a run always writes the same file. Nine points of
// each curve are fixed by the game's balance; the sampled curve is bent
// linearly between them so that it passes through them exactly.
//
//   cd page && npx tsx scripts/sample-curves.ts [samples]

import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { excludedNumbers, famousByNumber } from "../src/figures/lookup";
import { seededRandom } from "../src/lib/random";
import { initModel } from "../src/model";
import { fitnessAndThinking, generatedPercentiles, rawBodyAndMind } from "../src/people/attributes";
import { generatedInputs } from "../src/people/card";
import { basePerson } from "../src/people/person";
import { designatedTier } from "../src/state/ranks";

/** The fixed points: index → value, per curve. */
const pinnedIndexes = [0, 1, 2, 64, 128, 192, 254, 255, 256];
const pinnedValues = [
  [-24.1196, -11.836, -9.6844, 21.7303, 46.7377, 71.887, 107.2153, 111.2304, 130.4475],
  [-22.733, -7.9134, -5.4596, 25.013, 49.8954, 75.0398, 105.6417, 107.9917, 119.7391],
  [-14.9164, -9.2888, -8.2983, 17.3826, 37.1557, 55.4252, 107.0727, 114.4006, 144.9653],
];

const samples = Number(process.argv[2] ?? 400000);

function quantiles(values: number[]): number[] {
  const sorted = Float64Array.from(values).sort();
  const points: number[] = [];
  for (let k = 0; k <= 256; k++) {
    const q = (k / 256) * (sorted.length - 1);
    const lo = Math.floor(q);
    const hi = Math.min(sorted.length - 1, lo + 1);
    points.push(sorted[lo]! + (sorted[hi]! - sorted[lo]!) * (q - lo));
  }
  return points;
}

/** Bends the sampled curve through the fixed points, linearly between neighbours, to 4 decimals. */
function pin(points: number[], curve: number): number[] {
  const values = pinnedValues[curve]!;
  const offsets = pinnedIndexes.map((k, j) => values[j]! - points[k]!);
  const out = points.map((v, k) => {
    let j = 0;
    while (pinnedIndexes[j + 1]! < k) j++;
    const a = pinnedIndexes[j]!;
    const b = pinnedIndexes[j + 1]!;
    const t = (k - a) / (b - a);
    return Math.round((v + offsets[j]! + (offsets[j + 1]! - offsets[j]!) * t) * 1e4) / 1e4;
  });
  for (let k = 1; k <= 256; k++) {
    if (!(out[k]! > out[k - 1]!)) throw new Error(`curve ${curve} not ascending at ${k}`);
  }
  console.log(`curve ${curve}: offsets at the fixed points`, offsets.map((d) => d.toFixed(3)).join(" "));
  return out;
}

initModel();
const draw = seededRandom(20261213, 257);
const numbers: number[] = [];
while (numbers.length < samples) {
  const n = 1 + Math.floor(draw() * 1e11);
  // Designated numbers carry planted ranks, which are searched with the curves themselves.
  if (designatedTier(n - 1) !== 0 || famousByNumber.has(n) || excludedNumbers.has(n)) continue;
  numbers.push(n);
}

const physical: number[] = [];
const cognitive: number[] = [];
for (const n of numbers) {
  const raw = rawBodyAndMind(basePerson(n, true));
  physical.push(raw.physical);
  cognitive.push(raw.cognitive);
}
const bodyCurve = pin(quantiles(physical), 0);
const mindCurve = pin(quantiles(cognitive), 1);

const fame: number[] = [];
for (const n of numbers) {
  const person = basePerson(n, true);
  const age = Math.floor(draw() * (person.maxAge + 1));
  const ft = fitnessAndThinking(person, [bodyCurve, mindCurve]);
  fame.push(generatedPercentiles(person, age, generatedInputs(person, age, ft)).fame.score);
}
const fameCurve = pin(quantiles(fame), 2);

const text = (points: number[]) => `  [\n${points.map((v) => `    ${v},`).join("\n")}\n  ],`;
writeFileSync(
  fileURLToPath(new URL("../src/people/data/curves.ts", import.meta.url)),
  `// The percentile curves of the person generator (written by scripts/sample-curves.ts
// from ${samples} seeded samples; do not edit by hand): point k of a curve is the
// raw score at percentile 100 × k / 256. Curve 0: physical, 1: cognitive, 2: fame.

export const percentileCurves: readonly (readonly number[])[] = [
${text(bodyCurve)}
${text(mindCurve)}
${text(fameCurve)}
];
`,
);
console.log("wrote src/people/data/curves.ts");
