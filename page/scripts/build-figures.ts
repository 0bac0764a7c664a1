// Builds data/figures/stored.ts from the authored figure files
// data/figures/figures-*.tsv (groups in name order) with the corrections of
// data/figures/corrections-*.tsv applied (scripts/figures/storedBuild.ts).
// Deterministic: the same files give the same output.
//
//   npx tsx scripts/build-figures.ts            refuse on any problem
//   npx tsx scripts/build-figures.ts --partial  write what is there (while files are incomplete)

import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { buildStoredFigures, figuresFolder } from "./figures/storedBuild";

const partial = process.argv.includes("--partial");
const build = buildStoredFigures();
for (const line of [...build.log, ...build.problems, ...build.notes]) console.log(line);
if (build.shortfalls.length > 0)
  console.log(
    "counts that differ from the planned category, region and living counts:\n  " + build.shortfalls.join("\n  "),
  );
console.log(`${build.figureCount} figures`);

if (!partial && (build.problems.length > 0 || build.shortfalls.length > 0 || build.figureCount !== 2000)) {
  console.error("not written: the files have problems or do not hold the full table (use --partial)");
  process.exit(1);
}
writeFileSync(join(figuresFolder, "stored.ts"), build.text);
console.log("wrote data/figures/stored.ts");
