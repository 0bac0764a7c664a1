// Start-up cost of the historical figure tables: restoring the stored card
// numbers and building the lookups, then the talent, profile and wish tables,
// and the person of every figure in play. Run by hand in Node and in
// JavaScriptCore (bench/page/run.sh bundles this file and runs it in both);
// repeated figures are the best of several batches. Nothing here is a test.

import { FamousColumn } from "../../page/src/figures/numbers";
import {
  fameOrderAll,
  famousByNumber,
  famousRows,
  famousTable,
  loadFigureTables,
  restoreCardNumber,
} from "../../page/src/figures/lookup";
import { initFigureTalentsAndWishes } from "../../page/src/figures/init";
import { initModel } from "../../page/src/model";
import { basePerson } from "../../page/src/people/person";
import { storedFamousTable } from "../../page/data/figures/stored";
import { engine, now, write as writeLine } from "./timing";

const write = (line: string) => writeLine(`${engine} ${line}`);

/** Milliseconds per call: the best of `runs` batches of `reps` calls. */
function best(runs: number, work: () => void, reps = 1): number {
  let fastest = Number.POSITIVE_INFINITY;
  for (let k = 0; k < runs; k++) {
    const start = now();
    for (let r = 0; r < reps; r++) work();
    fastest = Math.min(fastest, (now() - start) / reps);
  }
  return fastest;
}

// The first (and only) run of each start-up step, as a page load runs it: the
// figure table with its numbers restored and its lookups, then the talent,
// profile and wish tables; then the rest of the model.
const startTable = now();
loadFigureTables();
const tableMs = now() - startTable;
const startTalents = now();
initFigureTalentsAndWishes();
const talentsMs = now() - startTalents;
const startRest = now();
initModel();
write(`figure table load (restore and lookups), first run: ${tableMs.toFixed(2)} ms`);
write(`talents, profiles, wishes and talent rows, first run: ${talentsMs.toFixed(2)} ms`);
write(`rest of the model start-up: ${(now() - startRest).toFixed(2)} ms`);

// The figure loading again on fresh copies, so that it can be repeated.
const restoreMs = best(5, () => {
  const rows = storedFamousTable().map((stored) => {
    const row: unknown[] = stored.slice();
    row[0] = restoreCardNumber(stored[FamousColumn.id]);
    return row;
  });
  const byNumber = new Map<number, unknown>();
  for (const row of rows) if (row[7] !== null) byNumber.set(row[0] as number, row);
  const inPlay = new Set(byNumber.keys());
  const order = fameOrderAll.filter((n) => inPlay.has(n));
  if (order.length === 0 && famousTable.length > 0) throw new Error("empty fame order");
}, 50);
write(`restore ${storedFamousTable().length} rows and build the lookups: ${restoreMs.toFixed(3)} ms`);

// Every person built asks whether its number is a figure: half the probes hit.
const probes = famousRows.flatMap((row) => [row[FamousColumn.id], row[FamousColumn.id] + 1]);
const lookups = 1_000_000;
const lookupMs = best(5, () => {
  let found = 0;
  for (let k = 0; k < lookups; k++) if (famousByNumber.has(probes[k % probes.length]!)) found++;
  if (found === 0) throw new Error("lookup");
});
write(`${lookups} figure lookups by card number: ${lookupMs.toFixed(2)} ms`);

const personsMs = best(5, () => {
  for (const row of famousRows) basePerson(row[FamousColumn.id]);
}, 10);
write(`persons of all ${famousRows.length} figures in play: ${personsMs.toFixed(2)} ms`);
