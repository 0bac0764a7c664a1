import assert from "node:assert/strict";
import { test } from "node:test";
import * as esbuild from "esbuild";
import { builtTablesPlugin } from "../../scripts/built-tables.mjs";

// The model as the page bundles it (the built tables filled in), run in a fresh copy for each start.
const entry = `
import { initModel, initStartupModel, languageTableSources } from "./src/model.ts";
import { wishIdCountLimit } from "./src/state/cardStore.ts";
import * as wishes from "./src/people/wishes.ts";

function registry() {
  const id = (record) => record?.id ?? null;
  return JSON.stringify({
    digest: wishes.wishDigest(),
    byId: wishes.wishById,
    pools: [...wishes.wishPools].map(([name, list]) => [name, list.map(id)]),
    common: [...wishes.commonWishes],
    stages: [...wishes.famousStageWishes],
    ranges: [...wishes.famousStagePoolRanges],
    court: wishes.courtWish,
    special: wishes.specialStageWishes.map(id),
    templates: wishes.wishTemplates,
  });
}

export function eager() {
  initModel();
  return { limit: wishIdCountLimit(), sources: JSON.stringify(languageTableSources()), registry: registry() };
}

export function atStartup() {
  initStartupModel();
  const before = { registered: wishes.wishById.length, limit: wishIdCountLimit() };
  const sources = JSON.stringify(languageTableSources());
  // A stored wish applied to a card is the first use: the registry is built then.
  wishes.applyStoredWish({ id: 5, age: 400, year: 1900, wishKind: "health", wishId: 1 }, 2);
  return { before, sources, limit: wishIdCountLimit(), registry: registry() };
}
`;

async function freshModel(): Promise<{ eager: () => Model; atStartup: () => StartupModel }> {
  const built = await esbuild.build({
    stdin: { contents: entry, resolveDir: new URL("../..", import.meta.url).pathname, loader: "js" },
    bundle: true,
    format: "cjs",
    platform: "neutral",
    write: false,
    logLevel: "silent",
    plugins: [builtTablesPlugin],
  });
  const module = { exports: {} as { eager: () => Model; atStartup: () => StartupModel } };
  new Function("module", "exports", built.outputFiles[0]!.text)(module, module.exports);
  return module.exports;
}

interface Model {
  limit: number;
  sources: string;
  registry: string;
}
interface StartupModel extends Model {
  before: { registered: number; limit: number };
}

test("the start-up leaves the wish registry for its first use, which builds it as initModel() does", async () => {
  const eager = (await freshModel()).eager();
  const startup = (await freshModel()).atStartup();
  assert.equal(startup.before.registered, 0, "no wish is registered at start-up");
  assert.equal(startup.before.limit, eager.limit, "stored wish ids are checked against the built count");
  assert.ok(eager.limit > 6000);
  assert.equal(startup.sources, eager.sources, "the language tables get the same templates and court wish");
  assert.equal(startup.limit, eager.limit);
  assert.equal(startup.registry, eager.registry);
});
