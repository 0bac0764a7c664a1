// Builds data/figures/stored.ts from the authored figure files
// data/figures/figures-*.tsv (groups in name order). Deterministic: the same
// files give the same output.
//
//   npx tsx scripts/build-figures.ts            refuse on any problem
//   npx tsx scripts/build-figures.ts --partial  write what is there (while files are incomplete)

import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { authoredProfileSources } from "../data/figures/authored/profiles";
import { addedFamousRows } from "../src/figures/numbers";
import {
  buildTables,
  mergeFigures,
  parseFigureFile,
  type RawFigure,
  renderStoredModule,
  shortfalls,
} from "../src/figures/tableBuilder";
import { initBirthEpochs } from "../src/people/epochs";

const partial = process.argv.includes("--partial");
const folder = fileURLToPath(new URL("../data/figures/", import.meta.url));

const files = readdirSync(folder)
  .filter((name) => /^figures-[A-Z]\.tsv$/.test(name))
  .sort();
const groups: RawFigure[][] = [];
const problems: string[] = [];
for (const file of files) {
  const group = file.slice("figures-".length, -".tsv".length);
  const parsed = parseFigureFile(readFileSync(join(folder, file), "utf8"), group);
  groups.push(parsed.figures);
  problems.push(...parsed.problems);
  console.log(`${file}: ${parsed.figures.length} rows, ${parsed.problems.length} problems`);
}

const merged = mergeFigures(groups);
initBirthEpochs();
// The last card's talent rows are its authored talents; their ranks are taken.
const lastName = addedFamousRows[1]![16];
const tables = buildTables(merged.figures, authoredProfileSources[lastName]?.[2] ?? []);
const short = shortfalls(merged.figures);

for (const line of [...problems, ...merged.notes, ...tables.notes]) console.log(line);
if (short.length > 0) console.log("short of the targets:\n  " + short.join("\n  "));
console.log(`${tables.rows.length} figures`);

if (!partial && (problems.length > 0 || short.length > 0 || tables.rows.length !== 2000)) {
  console.error("not written: the files have problems or do not hold the full table (use --partial)");
  process.exit(1);
}
writeFileSync(join(folder, "stored.ts"), renderStoredModule(tables));
console.log("wrote data/figures/stored.ts");
