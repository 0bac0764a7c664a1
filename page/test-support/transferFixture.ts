// Save files for the shell's transfer test and the benchmarks, made by the
// game's own modules:
//   npx tsx test-support/transferFixture.ts write OUT.cards COUNT   a chunked save of COUNT cards
//   npx tsx test-support/transferFixture.ts same A.cards B.cards     exit 0 when both hold the same progress
import { readFileSync, writeFileSync } from "node:fs";
import { initModel } from "../src/model";
import { chunkedSaveRecords } from "../src/transfer/format";
import { readChunkedSave } from "../src/transfer/reader";
import { playedProgress, progressImage, startWith, withoutShelf } from "./transferStates";

async function progressOf(path: string): Promise<Record<string, unknown>> {
  const text = readFileSync(path, "utf8");
  if (!text.startsWith("VESSAROON3\n")) throw new Error(path + " is not a chunked save");
  const result = await readChunkedSave(text.slice(11), (async function* () {})(), () => {});
  return withoutShelf(progressImage(result.data));
}

initModel();
const [mode, first, second] = process.argv.slice(2);
if (mode === "write") {
  const state = startWith(playedProgress(Number(second), 16));
  writeFileSync(first!, [...chunkedSaveRecords(state, () => {})].join(""));
} else if (mode === "same") {
  // The check compares against the member set of a live game state; the
  // market's shelf of the quarter hour is redrawn by a game started from a
  // save whose quarter hour has passed, so it is left out.
  startWith(null);
  const [a, b] = [await progressOf(first!), await progressOf(second!)];
  const same = JSON.stringify(a) === JSON.stringify(b);
  console.log(same ? "same progress" : "different progress");
  process.exit(same ? 0 : 1);
} else {
  console.error("usage: transferFixture.ts write OUT COUNT | same A B");
  process.exit(2);
}
