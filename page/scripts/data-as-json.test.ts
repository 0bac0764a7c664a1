import assert from "node:assert/strict";
import { test } from "node:test";
import { isPlainJson, jsonModuleSource } from "./data-as-json.mjs";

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
