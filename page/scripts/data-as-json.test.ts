import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import {
  dataAsJson,
  evaluateModule,
  firstUseModuleSource,
  firstUseModules,
  isPlainJson,
  jsonModuleSource,
} from "./data-as-json.mjs";

const pageRoot = join(dirname(fileURLToPath(import.meta.url)), "..");

test("only values that JSON gives back equal and unshared count as plain data", () => {
  const shared = [1, 2];
  const cases: [string, unknown, boolean][] = [
    ["numbers, texts, booleans and null", [1, -2.5, "伊姆霍特普", true, null], true],
    ["nested tables", { a: [[1, "x"], { b: null }] }, true],
    ["card-sized integers", [100_000_000_001, -31782], true],
    ["negative zero", [0, -0], false],
    ["not a finite number", [Number.NaN], false],
    ["undefined inside", [undefined], false],
    ["a hole in an array", new Array(3), false],
    ["a function", { f: () => 1 }, false],
    ["a Map", new Map([[1, 2]]), false],
    ["a frozen table", Object.freeze([1, 2]), false],
    ["an object used twice", [shared, shared], false],
    ["an array with an extra property", Object.assign([1], { extra: 2 }), false],
    ["a big integer", [1n], false],
  ];
  for (const [name, value, plain] of cases) assert.equal(isPlainJson(value), plain, name);
});

test("a data module's source gives back the same exports, large tables through JSON.parse", () => {
  const table = Array.from({ length: 200 }, (_, i) => [i * 7919, `名${i}`, i % 3 ? null : "it's \\ \u2028"]);
  const exports = { table, title: "Vessaryn", count: 3, small: [1, 2] };
  const source = jsonModuleSource(exports);
  assert.ok(source);
  assert.match(source, /export const table = JSON\.parse\('/);
  assert.match(source, /export const title = "Vessaryn";/);
  const module = new Function(
    `${source.replaceAll("export const", "const")}; return { table, title, count, small };`,
  )();
  assert.deepEqual(module, exports);
});

test("a function that gives one table is bundled as a function parsing its JSON at the first call", () => {
  const rows = Array.from({ length: 300 }, (_, i) => [i, `名${i}`]);
  const source = jsonModuleSource({ storedRows: () => rows, title: "Vessaryn" });
  assert.ok(source);
  assert.match(source, /export function storedRows\(\)/);
  let parses = 0;
  const counting = {
    parse: (text: string) => {
      parses++;
      return JSON.parse(text);
    },
  };
  const module = new Function(
    "JSON",
    `${source.replaceAll("export function", "function").replaceAll("export const", "const")}; return { storedRows, title };`,
  )(counting);
  assert.equal(parses, 0, "nothing is parsed while the module is evaluated");
  const first = module.storedRows();
  assert.deepEqual(first, rows);
  assert.equal(module.storedRows(), first, "every call gives the same table");
  assert.equal(parses, 1);
});

test("a module with any export that is not plain data is left as it is", () => {
  // Functions that take arguments, give a new table at each call or give no table are the module's own code.
  assert.equal(jsonModuleSource({ rows: (n: number) => [n] }), null);
  assert.equal(jsonModuleSource({ rows: () => 3 }), null);
  const map = new Map([[1, 2]]);
  assert.equal(jsonModuleSource({ rows: () => map }), null);
  assert.equal(jsonModuleSource({ table: [1, 2], build: () => [] }), null);
  assert.equal(jsonModuleSource({ first: [1], again: undefined }), null);
  // Two exports sharing one table would become two copies.
  const rows = [[1, 2]];
  assert.equal(jsonModuleSource({ rows, alias: rows }), null);
});

test("a table moved to a data file is parsed from its text at the first call, and is null before it arrives", () => {
  const rows = Array.from({ length: 300 }, (_, i) => [i, `名${i}`]);
  const source = jsonModuleSource({ storedRows: () => rows, title: "Vessaryn" }, {}, { storedRows: "rows.json" });
  assert.ok(source);
  assert.doesNotMatch(source, /名299/, "the table's text is not in the module");
  const texts = new Map<string, string>();
  const taken: string[] = [];
  const take = (name: string) => {
    taken.push(name);
    const text = texts.get(name);
    texts.delete(name);
    return text;
  };
  const body = source
    .replace(/^import .*$/gm, "")
    .replaceAll("export function", "function")
    .replaceAll("export const", "const")
    .replace(/\w+\$take\(/g, "take(");
  const module = new Function("take", `${body}; return { storedRows, title };`)(take);
  assert.equal(module.storedRows(), null);
  assert.equal(module.title, "Vessaryn");
  texts.set("rows.json", JSON.stringify(rows));
  const first = module.storedRows();
  assert.deepEqual(first, rows);
  assert.equal(module.storedRows(), first, "every call gives the same table");
  assert.deepEqual(taken, ["rows.json", "rows.json"], "taken until it has arrived, then kept");
});

/** Runs a module's source made by firstUseModuleSource, with a JSON whose parses are counted. */
function runFirstUse(source: string, name: string): { read: () => Record<string, unknown>; parses: () => number } {
  let parses = 0;
  const counting = {
    parse: (text: string) => {
      parses++;
      return JSON.parse(text);
    },
  };
  const read = new Function("JSON", `${source.replaceAll("export function", "function")}; return ${name};`)(counting);
  return { read, parses: () => parses };
}

test("a module read at first use is one JSON text, parsed at the first call, its Sets made again", () => {
  const names = { 陶工之子: ["son of the potter", "it's \\ \u2028"], 2: ["a key that is a number"] };
  const tables = { words: new Set(["考尔纳人", "达鲁格人"]), names, languages: ["ja", "ru"], limit: 3 };
  const source = firstUseModuleSource({ partForms: () => tables });
  const module = runFirstUse(source, "partForms");
  assert.equal(module.parses(), 0, "nothing is parsed while the module is evaluated");
  const first = module.read();
  assert.deepEqual(first, { ...tables });
  assert.ok(first.words instanceof Set);
  assert.deepEqual(Object.keys(first.names as object), Object.keys(names), "keys in the sources' order");
  assert.equal(module.read(), first, "every call gives the same object");
  assert.equal(module.parses(), 1);
});

test("a module read at first use that its text cannot carry exactly is refused while it is bundled", () => {
  const shared = ["a"];
  const same = { rows: [1] };
  const cases: [string, Record<string, unknown>, RegExp][] = [
    ["two exports", { a: () => same, b: () => same }, /one function/],
    ["a table for its export", { a: same }, /one function/],
    ["a function taking an argument", { a: (n: number) => [n] }, /one function/],
    ["a new table at every call", { a: () => ({ rows: [1] }) }, /same table/],
    ["a Map inside", { a: () => ({ map: new Map([[1, 2]]) }) }, /not plain JSON/],
    ["a Set holding tables", { a: () => ({ set: new Set([[1]]) }) }, /Set of tables/],
    ["one table under two names", { a: () => ({ one: shared, two: shared }) }, /not plain JSON/],
    ["negative zero", { a: () => ({ zero: -0 }) }, /not plain JSON/],
  ];
  for (const [name, exports, error] of cases) {
    const fixed = Object.fromEntries(
      Object.entries(exports).map(([key, value]) => {
        if (typeof value !== "function" || value.length !== 0) return [key, value];
        const table = name === "a new table at every call" ? null : value();
        return [key, table === null ? value : () => table];
      }),
    );
    assert.throws(() => firstUseModuleSource(fixed), error, name);
  }
});

/** A page module bundled for Node with the page build's data plugin, and its exports. */
async function bundledWithPlugin(entry: { path: string } | { contents: string }) {
  const built = await esbuild.build({
    ...("path" in entry
      ? { entryPoints: [entry.path] }
      : { stdin: { contents: entry.contents, resolveDir: pageRoot } }),
    bundle: true,
    format: "cjs",
    platform: "neutral",
    write: false,
    logLevel: "silent",
    plugins: [dataAsJson],
  });
  const module = { exports: {} as Record<string, unknown> };
  new Function("module", "exports", built.outputFiles[0]!.text)(module, module.exports);
  return { exports: module.exports, text: built.outputFiles[0]!.text };
}

/** A table as text with its Sets as lists, so that two tables compare in their keys' order too. */
const ordered = (table: unknown) => JSON.stringify(table, (_key, value) => (value instanceof Set ? [...value] : value));

test("every module read at first use gives, bundled, exactly the tables of its sources", async () => {
  for (const file of firstUseModules) {
    const path = join(pageRoot, file);
    const sources = (await evaluateModule(path)) ?? {};
    const [name, read] = Object.entries(sources)[0] as [string, () => Record<string, unknown>];
    const bundled = await bundledWithPlugin({ path });
    const table = (bundled.exports[name] as () => Record<string, unknown>)();
    assert.deepEqual(table, { ...read() }, file);
    assert.equal(ordered(table), ordered(read()), `${file}: in the same order`);
    assert.equal((bundled.exports[name] as () => unknown)(), table, `${file}: the same object at every call`);
    assert.match(bundled.text, new RegExp(`${name}\\$json = [\x60"']`), `${file}: carried as a JSON text`);
  }
});

test("a module read at first use and imported directly too fails the build", async () => {
  const both = [
    'import { namePeoples } from "./src/people/data/readNamePeoples";',
    'import { peopleShares } from "./src/people/data/namePeoples";',
    "export const rows = [namePeoples, peopleShares];",
  ].join("\n");
  await assert.rejects(bundledWithPlugin({ contents: both }), /namePeoples\.ts \(read through/);
  const once = 'import { namePeoples } from "./src/people/data/readNamePeoples";\nexport const rows = [namePeoples];';
  await bundledWithPlugin({ contents: once });
});
