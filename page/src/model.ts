// The game's model without a page: every start-up step that needs no DOM, in
// start-up order. The page's start-up runs these same steps; tests, benchmarks
// and offline tools call initModel() to get the model headless. Each step is
// idempotent, and initModel() itself runs its steps only once.

import { courtRoleTimeline } from "../data/figures/authored/cardFacts";
import { initPackCatalogue } from "./draw/catalogue";
import { initCardDraw } from "./draw/init";
import { initFigureTalentsAndWishes, initFigureTalentsAndWishesAtStartup } from "./figures/init";
import { loadFigureTables } from "./figures/lookup";
import { initLanguageTables, type TableSources } from "./i18n/tables";
import type { SlicePacer } from "./lib/slices";
import { initMarketRules } from "./market/rules";
import { initCardModel } from "./people/card";
import { courtWishText } from "./people/data/wishPhrases";
import { initBirthEpochs } from "./people/epochs";
import { initNameTables } from "./people/nameTables";
import { initSpecialNames } from "./people/person";
import { deferWishes, initWishes, wishTemplates } from "./people/wishes";
import { markEnd, markStart } from "./startupMarks";
import { prepareLevelTables } from "./state/levels";
import { prepareRarityTables } from "./state/rarity";

/** A step; `atStartup`, where given, runs instead in the page's start-up (the rest is left for first use). */
type ModelStep = { name: string; run: () => void; atStartup?: () => void };

// Steps are added here, in start-up order, as the model's areas land.
const modelSteps: ModelStep[] = [
  // The page's start-up leaves the name tables to their first use (`nameTables()` makes them whenever it is
  // first called): a first start generates no name before ready.
  { name: "person name tables", run: initNameTables, atStartup: () => {} },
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
  // The page's start-up leaves the figures' talent rows to their first lookup (no screen of it reads one).
  {
    name: "figure talents, profiles and wishes",
    run: initFigureTalentsAndWishes,
    atStartup: initFigureTalentsAndWishesAtStartup,
  },
  {
    name: "birth epochs and fixed names",
    run: () => {
      initBirthEpochs();
      initSpecialNames();
    },
  },
  // Every wish registered once, in the fixed order of the stored wish ids. The page's start-up lists only the
  // templates that the language tables expand; the registry is built when a wish is first chosen or read.
  { name: "wish registry", run: initWishes, atStartup: deferWishes },
  // Roles, talents by year, attribute tables and the card builder behind the
  // rank model's planted-rank search; after the talents and the birth epochs.
  { name: "card builder", run: initCardModel },
  // The pack catalogue: every kind of pack, its groups and its own tier weights where it has them.
  { name: "pack catalogue", run: initPackCatalogue },
  // The draw's rules for the game state's repair, before any state is loaded.
  // (The famous index is built at its first use, not here: see draw/famousIndex.ts.)
  { name: "card draw", run: initCardDraw },
  // The market's rule for stored market records, before any state is loaded.
  { name: "market rules", run: initMarketRules },
  // The language tables, with the Traditional converter built in their order;
  // after the wish registry, whose templates each language expands.
  {
    name: "language tables",
    run: () => initLanguageTables(languageTableSources()),
    // The wish sentences at their first lookup: the first screen shows no wish.
    atStartup: () => initLanguageTables(languageTableSources(), { wishesAtFirstUse: true }),
  },
];

/** What the language tables take from the other areas: the wish templates, the court wish and its titles. */
export function languageTableSources(): TableSources {
  return {
    wishTemplates,
    // The court wish's record holds this text (registered as it is).
    courtWish: courtWishText,
    courtTitles: courtRoleTimeline.map(([, title]) => title),
  };
}

/** How many steps have run: they run once each, in order, whichever entry runs them. */
let stepsRun = 0;

/** Runs the next step not yet run; false once every step has run. */
function runNextStep(startup: boolean): boolean {
  const step = modelSteps[stepsRun];
  if (step === undefined) return false;
  markStart(`model: ${step.name}`);
  (startup ? (step.atStartup ?? step.run) : step.run)();
  markEnd(`model: ${step.name}`);
  stepsRun++;
  return true;
}

/** Builds every table of the model. */
export function initModel(): void {
  while (runNextStep(false));
}

/** The page's start-up: builds what the first screen and the stored state need; the rest is built at first use. */
export function initStartupModel(): void {
  while (runNextStep(true));
}

/**
 * The start-up's model steps in slices: the page gives the event loop a turn
 * first (the script's evaluation ends its own task) and then whenever a slice
 * has run its time, between two steps, so that no one task holds the page
 * long. The steps, their order and what they build are those of
 * `initStartupModel`.
 */
export async function initStartupModelInSlices(pacer: SlicePacer): Promise<void> {
  await pacer.pause();
  while (runNextStep(true)) if (pacer.due()) await pacer.pause();
}

/** Names of the model steps in the order initModel() runs them. */
export function modelStepNames(): string[] {
  return modelSteps.map((step) => step.name);
}
