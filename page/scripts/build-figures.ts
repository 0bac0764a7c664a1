// Builds data/figures/stored.ts from the authored figure files
// data/figures/figures-*.tsv (groups in name order) with the corrections of
// data/figures/corrections-*.tsv applied. Deterministic: the same files give
// the same output.
//
//   npx tsx scripts/build-figures.ts            refuse on any problem
//   npx tsx scripts/build-figures.ts --partial  write what is there (while files are incomplete)

import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { authoredProfileSources } from "../data/figures/authored/profiles";
import { addedFamousRows } from "../src/figures/numbers";
import { initBirthEpochs } from "../src/people/epochs";
import {
  applyCorrections,
  buildTables,
  mergeFigures,
  parseFigureFile,
  type RawFigure,
  renderStoredModule,
  shortfalls,
} from "./figures/tableBuilder";

const partial = process.argv.includes("--partial");
const folder = fileURLToPath(new URL("../data/figures/", import.meta.url));

const names = readdirSync(folder).sort();
const texts = new Map<string, string>();
for (const file of names.filter((name) => /^figures-[A-Z]\.tsv$/.test(name))) {
  texts.set(file.slice("figures-".length, -".tsv".length), readFileSync(join(folder, file), "utf8"));
}
// Corrections found after a group finished its file: corrections-*.tsv, in name order.
const problems: string[] = [];
let corrected = texts;
for (const file of names.filter((name) => /^corrections-.*\.tsv$/.test(name))) {
  const result = applyCorrections(corrected, readFileSync(join(folder, file), "utf8"));
  corrected = result.files;
  problems.push(...result.problems.map((p) => `${file}: ${p}`));
  console.log(`${file} applied`);
}
const groups: RawFigure[][] = [];
for (const [group, text] of corrected) {
  const parsed = parseFigureFile(text, group);
  groups.push(parsed.figures);
  problems.push(...parsed.problems);
  console.log(`figures-${group}.tsv: ${parsed.figures.length} rows, ${parsed.problems.length} problems`);
}

const merged = mergeFigures(groups);
initBirthEpochs();
// The last card's talent rows are its authored talents; their ranks are taken.
const lastName = addedFamousRows[1]![16];
const tables = buildTables(merged.figures, authoredProfileSources[lastName]?.[2] ?? []);
const short = shortfalls(merged.figures);

for (const line of [...problems, ...merged.notes, ...tables.notes]) console.log(line);
if (short.length > 0)
  console.log("counts that differ from the planned category, region and living counts:\n  " + short.join("\n  "));
console.log(`${tables.rows.length} figures`);

if (!partial && (problems.length > 0 || short.length > 0 || tables.rows.length !== 2000)) {
  console.error("not written: the files have problems or do not hold the full table (use --partial)");
  process.exit(1);
}
writeFileSync(join(folder, "stored.ts"), renderStoredModule(tables));
console.log("wrote data/figures/stored.ts");
