// Bundles one TypeScript entry into a single classic script (IIFE) for a bare
// engine: the golden run and the benchmarks, in Node and in JavaScriptCore.
// Usage: node scripts/bundle-script.mjs ENTRY.ts OUT.js
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { builtTablesPlugin } from "./built-tables.mjs";
import { dataAsJson } from "./data-as-json.mjs";
import { languageDataPlugin } from "./language-data.mjs";

const [entry, out] = process.argv.slice(2);
if (!entry || !out) {
  console.error("usage: node scripts/bundle-script.mjs ENTRY.ts OUT.js");
  process.exit(2);
}
await esbuild.build({
  entryPoints: [resolve(entry)],
  outfile: resolve(out),
  bundle: true,
  format: "iife",
  target: ["es2022", "safari16"],
  charset: "utf8",
  logLevel: "warning",
  // The page's tsconfig for every file, so the script begins with "use strict" as the game script does,
  // also for an entry outside page/ (the benchmarks'), which would otherwise find no tsconfig and run sloppy.
  tsconfig: join(dirname(fileURLToPath(import.meta.url)), "../tsconfig.json"),
  // The data tables in the form the page ships them, so the golden run checks that form; a bare engine
  // fetches no files, so every language's text stays in the script.
  plugins: [languageDataPlugin({ allInScript: true }), builtTablesPlugin, dataAsJson],
});
