// The game's model without a page: every start-up step that needs no DOM, in
// start-up order. The page's start-up runs these same steps; tests, benchmarks
// and offline tools call initModel() to get the model headless. Each step is
// idempotent, and initModel() itself runs its steps only once.

import { initPackCatalogue } from "./draw/catalogue";
import { initFigureTalentsAndWishes } from "./figures/init";
import { loadFigureTables } from "./figures/lookup";
import { initTraditional } from "./i18n/traditional";
import { initBirthEpochs } from "./people/epochs";
import { initNameTables } from "./people/nameTables";
import { initSpecialNames } from "./people/person";
import { prepareLevelTables } from "./state/levels";
import { prepareRarityTables } from "./state/rarity";

type ModelStep = { name: string; run: () => void };

// Steps are added here, in start-up order, as the model's areas land.
const modelSteps: ModelStep[] = [
  { name: "person name tables", run: initNameTables },
  // The figure table with its card numbers restored, before anything reads one.
  { name: "historical figure table", run: loadFigureTables },
  // The core tables: rarity tiers, attribute rank maps (built with their
  // module), the exact high-score ranks and the level-weight curve.
  {
    name: "rarity and level tables",
    run: () => {
      prepareRarityTables();
      prepareLevelTables();
    },
  },
  { name: "figure talents, profiles and wishes", run: initFigureTalentsAndWishes },
  {
    name: "birth epochs and fixed names",
    run: () => {
      initBirthEpochs();
      initSpecialNames();
    },
  },
  { name: "traditional converter", run: initTraditional },
  // The pack catalogue holds the shared tierWeights array that the level tables rewrite.
  { name: "pack catalogue", run: initPackCatalogue },
];

let initialised = false;

export function initModel(): void {
  if (initialised) return;
  for (const step of modelSteps) step.run();
  initialised = true;
}

/** Names of the model steps in the order initModel() runs them. */
export function modelStepNames(): string[] {
  return modelSteps.map((step) => step.name);
}
