import assert from "node:assert/strict";
import { test } from "node:test";
import * as esbuild from "esbuild";
import { builtTablesPlugin } from "../scripts/built-tables.mjs";
import { dataAsJson } from "../scripts/data-as-json.mjs";

// The model as the page bundles it (built tables filled in, the talent rows packed), in a fresh copy per start:
// the tables that the page's start-up leaves to their first use come out as initModel() makes them.
const entry = `
import { initModel, initStartupModel } from "./src/model.ts";
import { famousTalentRows, famousTalentRowsOf } from "./src/figures/famousTalents.ts";
import { famousRows, lastCardNumber } from "./src/figures/lookup.ts";
import { historicalPerson } from "./src/people/historical.ts";
import { nameTables, storeNameTables } from "./src/people/nameTables.ts";
import { basePerson } from "./src/people/person.ts";

const people = () => JSON.stringify(famousRows.filter((_, i) => i % 97 === 0 || i >= famousRows.length - 2).map(historicalPerson));
// Ordinary people of many cultures and eras, whose names come from the name tables.
const ordinary = () => JSON.stringify([1, 7, 1234, 99_999, 5_000_000, 123_456_789, 2_000_000_001].map((n) => basePerson(n, true)));

export function eager() {
  initModel();
  const names = JSON.stringify(storeNameTables(nameTables()));
  return { size: famousTalentRows.size, rows: JSON.stringify([...famousTalentRows]), people: people(), ordinary: ordinary(), names };
}

export function atStartup() {
  const beforeStep = famousTalentRowsOf(lastCardNumber);
  initStartupModel();
  const afterStartup = famousTalentRows.size;
  const built = people();
  const ordinaryPeople = ordinary();
  const names = JSON.stringify(storeNameTables(nameTables()));
  return { beforeStep, afterStartup, size: famousTalentRows.size, rows: JSON.stringify([...famousTalentRows]), people: built, ordinary: ordinaryPeople, names };
}
`;

interface Model {
  size: number;
  rows: string;
  people: string;
  ordinary: string;
  names: string;
}
interface StartupModel extends Model {
  beforeStep: unknown;
  afterStartup: number;
}

async function freshModel(): Promise<{ eager: () => Model; atStartup: () => StartupModel }> {
  const built = await esbuild.build({
    stdin: { contents: entry, resolveDir: new URL("..", import.meta.url).pathname, loader: "js" },
    bundle: true,
    format: "cjs",
    platform: "neutral",
    write: false,
    logLevel: "silent",
    plugins: [builtTablesPlugin, dataAsJson],
  });
  const module = { exports: {} as { eager: () => Model; atStartup: () => StartupModel } };
  new Function("module", "exports", built.outputFiles[0]!.text)(module, module.exports);
  return module.exports;
}

test("the talent rows and name tables made at their first use after the start-up are initModel()'s", async () => {
  const eager = (await freshModel()).eager();
  const startup = (await freshModel()).atStartup();
  assert.equal(startup.beforeStep, undefined, "a lookup before the figures' step finds nothing");
  assert.equal(startup.afterStartup, 0, "... and makes no table without the authored profiles");
  assert.ok(eager.size > 1900);
  assert.equal(startup.size, eager.size);
  assert.equal(startup.rows, eager.rows, "the packed rows and the authored profile's, in the same order");
  assert.equal(startup.people, eager.people, "the figures built from them are the same");
  assert.equal(startup.names, eager.names, "the name tables made at the first person");
  assert.equal(startup.ordinary, eager.ordinary, "ordinary people, named from them, are the same");
});
