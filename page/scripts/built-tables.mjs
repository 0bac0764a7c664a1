// An esbuild plugin that fills in tables the page would otherwise build at
// every start: a module `src/<area>/data/built<Name>.ts` that exports null in
// the sources is bundled as the finished table instead, computed here by the
// area's own store function and written as a JSON.parse text. The page then
// only makes its maps from that data; tests and tools, which import the
// sources as they are, build the tables at run time, and a test of each area
// checks that both forms are the same. A module whose export is a function
// (that returns null in the sources) gets a function that parses the table at
// its first call, as data-as-json.mjs bundles such exports.
import { dirname, join } from "node:path";
import * as esbuild from "esbuild";
import { jsonModuleSource } from "./data-as-json.mjs";

const root = join(dirname(new URL(import.meta.url).pathname), "..");

/**
 * Each filled-in module: its file, its export, the module and function that make the stored form, and whether
 * the export is a function giving the table (`atFirstCall`: parsed at the first call, not with the script).
 */
const builtTables = [
  {
    file: "src/people/data/builtNameTables.ts",
    name: "builtNameTables",
    from: "src/people/nameTables.ts",
    make: "storeNameTables",
    atFirstCall: true,
  },
  {
    file: "src/people/data/builtBirthCurve.ts",
    name: "builtBirthCurve",
    from: "src/people/epochs.ts",
    make: "storeBirthCurve",
  },
  {
    file: "src/people/data/builtWishIdCount.ts",
    name: "builtWishIdCount",
    from: "src/people/wishes.ts",
    make: "storeWishIdCount",
  },
];

/** Runs `make` of module `from` (bundled for Node) and gives its result. */
async function computeTable(from, make) {
  const built = await esbuild.build({
    entryPoints: [join(root, from)],
    bundle: true,
    format: "cjs",
    platform: "neutral",
    write: false,
    logLevel: "silent",
  });
  const module = { exports: {} };
  new Function("module", "exports", built.outputFiles[0].text)(module, module.exports);
  return module.exports[make]();
}

export const builtTablesPlugin = {
  name: "built-tables",
  setup(build) {
    for (const table of builtTables) {
      const path = join(root, table.file);
      build.onLoad({ filter: new RegExp(`${table.file.replace(/[./]/g, "[\\\\/.]")}$`) }, async (args) => {
        if (args.path !== path) return undefined;
        const stored = await computeTable(table.from, table.make);
        const source = jsonModuleSource({ [table.name]: table.atFirstCall ? () => stored : stored });
        if (source === null) throw new Error(`${table.file}: the stored table is not plain JSON data`);
        return { contents: source, loader: "js", resolveDir: dirname(path) };
      });
    }
  },
};
