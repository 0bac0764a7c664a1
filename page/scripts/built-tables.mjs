// An esbuild plugin that fills in tables the page would otherwise build at
// every start: a module `src/<area>/data/built<Name>.ts` that exports null in
// the sources is bundled as the finished table instead, computed here by the
// area's own store function and written as a JSON.parse text. The page then
// only makes its maps from that data; tests and tools, which import the
// sources as they are, build the tables at run time, and a test of each area
// checks that both forms are the same. A module whose export is a function
// (that returns null in the sources) gets a function that parses the table at
// its first call, as data-as-json.mjs bundles such exports.
//
// Such a table that the page reads only after its start-up can also leave the
// script: with `dataFile`, the page build (`builtTables({ onFiles })`) writes
// it as a page file of its own, which the page fetches once it is ready
// (src/dataFiles.ts); until the file is here the function gives null, and the
// area builds the table from its sources as tests and tools do. Every byte of
// the script is carried through the desktop shell's scheme and read by the
// engine before the script's first statement runs; the file costs the start
// nothing. The names of the files go into src/dataFileList.ts.
import { dirname, join } from "node:path";
import * as esbuild from "esbuild";
import { jsonModuleSource } from "./data-as-json.mjs";

const root = join(dirname(new URL(import.meta.url).pathname), "..");

/**
 * Each filled-in module: its file, its export, the module and function that make the stored form, and whether
 * the export is a function giving the table (`atFirstCall`: parsed at the first call, not with the script).
 */
const filledTables = [
  {
    file: "src/people/data/builtNameTables.ts",
    name: "builtNameTables",
    from: "src/people/nameTables.ts",
    make: "storeNameTables",
    atFirstCall: true,
    dataFile: "name-tables.json",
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

/** The names of the data files, in the order of the list. */
export function dataFileNames() {
  return filledTables.flatMap((table) => (table.dataFile ? [table.dataFile] : []));
}

const listModule = join(root, "src/dataFileList.ts");

/**
 * The plugin. With `onFiles`, the tables that name a data file go into their files, which `onFiles` receives as
 * [{ name, text }] once the bundle is built; without it every table stays in the script (scripts for a bare
 * engine, which fetch nothing).
 */
export function builtTables({ onFiles } = {}) {
  return {
    name: "built-tables",
    setup(build) {
      const written = new Map();
      if (onFiles) {
        build.onStart(() => written.clear());
        build.onLoad({ filter: /[\\/]dataFileList\.ts$/ }, (args) => {
          if (args.path !== listModule) return undefined;
          return { contents: `export const dataFileList = ${JSON.stringify(dataFileNames())};\n`, loader: "js" };
        });
        build.onEnd((result) => {
          if (result.errors.length > 0) return;
          const missing = dataFileNames().filter((name) => !written.has(name));
          if (missing.length > 0) throw new Error(`built tables: data files not made: ${missing.join(", ")}`);
          onFiles(dataFileNames().map((name) => ({ name, text: written.get(name) })));
        });
      }
      for (const table of filledTables) {
        const path = join(root, table.file);
        build.onLoad({ filter: new RegExp(`${table.file.replace(/[./]/g, "[\\\\/.]")}$`) }, async (args) => {
          if (args.path !== path) return undefined;
          const stored = await computeTable(table.from, table.make);
          const inFile = onFiles !== undefined && table.dataFile !== undefined;
          if (inFile && !table.atFirstCall)
            throw new Error(`${table.file}: a data file's table is read at its first call`);
          const files = inFile ? { [table.name]: table.dataFile } : {};
          const source = jsonModuleSource({ [table.name]: table.atFirstCall ? () => stored : stored }, {}, files);
          if (source === null) throw new Error(`${table.file}: the stored table is not plain JSON data`);
          if (inFile) written.set(table.dataFile, `${JSON.stringify(stored)}\n`);
          return { contents: source, loader: "js", resolveDir: dirname(path) };
        });
      }
    },
  };
}

/** Every table in the script. */
export const builtTablesPlugin = builtTables();
