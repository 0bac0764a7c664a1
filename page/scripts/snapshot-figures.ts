// Writes data/figures/snapshot.txt: the figures' cards as the game builds them
// now. Run after an intended change of the figure data; the snapshot test then
// holds the figures to it.

import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { initModel } from "../src/model";
import { figureSnapshotLines } from "./figures/snapshot";

initModel();
const lines = figureSnapshotLines();
writeFileSync(fileURLToPath(new URL("../data/figures/snapshot.txt", import.meta.url)), lines.join("\n") + "\n");
console.log(`wrote ${lines.length} figures to data/figures/snapshot.txt`);
