// Runs the page's tests with Node's test runner: every *.test.ts below the
// given folders (default: src and scripts), leaving out any path given with a leading "!".
// Extra arguments after "--" go to node --test,
// e.g. `node scripts/run-tests.mjs src/state -- --test-name-pattern=wish`.
//
// Unit tests are bundled first with esbuild, one module per test file and the
// code they share in common chunks, and run as plain JavaScript: each file
// still runs in a process of its own, but no process loads a TypeScript
// loader or transforms the page's large data modules again (under tsx that
// was most of a unit file's time). Failures point into the TypeScript sources
// through the bundle's source maps. With --tsx, or for the browser files
// (e2e/, whose functions go to the page as text), the files run under tsx.
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { dirname, extname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const args = process.argv.slice(2);
const split = args.indexOf("--");
const own = split >= 0 ? args.slice(0, split) : args;
const underTsx = own.includes("--tsx");
const given = own.filter((arg) => arg && arg !== "--tsx");
const roots = given.filter((path) => !path.startsWith("!"));
const left = new Set(given.filter((path) => path.startsWith("!")).map((path) => resolve(path.slice(1))));
const extra = split >= 0 ? args.slice(split + 1) : [];
const pageDir = resolve(dirname(fileURLToPath(import.meta.url)), "..");

function collect(path, found) {
  const stat = statSync(path);
  if (stat.isFile()) {
    if (path.endsWith(".test.ts")) found.push(path);
    return;
  }
  for (const name of readdirSync(path).sort()) {
    if (name === "node_modules") continue;
    collect(join(path, name), found);
  }
}

const files = [];
for (const root of roots.length ? roots : ["src", "scripts"]) collect(resolve(root), files);
for (let i = files.length - 1; i >= 0; i--) if (left.has(files[i])) files.splice(i, 1);
if (files.length === 0) {
  console.error("no test files under " + (roots.join(", ") || "src, scripts"));
  process.exit(1);
}

function runNode(nodeArgs) {
  const result = spawnSync(process.execPath, nodeArgs, { stdio: "inherit" });
  return result.status ?? 1;
}

const browserDir = join(pageDir, "e2e") + sep;
const direct = underTsx ? files : files.filter((file) => file.startsWith(browserDir));
const bundled = underTsx ? [] : files.filter((file) => !file.startsWith(browserDir));
let status = 0;
if (direct.length) status = runNode(["--import", "tsx", "--test", ...extra, ...direct]);
if (bundled.length) status = Math.max(status, await runBundled(bundled));
process.exit(status);

/**
 * Bundles `testFiles` into a folder of their own inside page/node_modules (so
 * that the packages left outside the bundle resolve from there, and two runs
 * at once do not share it), runs them, and removes the folder.
 */
async function runBundled(testFiles) {
  const esbuild = await import("esbuild");
  const cacheDir = join(pageDir, "node_modules", ".cache");
  mkdirSync(cacheDir, { recursive: true });
  const outDir = mkdtempSync(join(cacheDir, "unit-tests-"));
  try {
    // A module's own place stays what it was in the sources: its import.meta
    // names the source file, so paths made from it (data files, fixtures, the
    // scripts' roots) still point into the tree.
    const sourcePlaces = {
      name: "source-places",
      setup(build) {
        build.onLoad({ filter: /\.(ts|mts|mjs|js)$/ }, (loaded) => {
          if (loaded.path.includes(`${sep}node_modules${sep}`)) return undefined;
          const text = readFileSync(loaded.path, "utf8");
          if (!text.includes("import.meta")) return undefined;
          const contents = text
            .replaceAll("import.meta.url", JSON.stringify(pathToFileURL(loaded.path).href))
            .replaceAll("import.meta.dirname", JSON.stringify(dirname(loaded.path)))
            .replaceAll("import.meta.filename", JSON.stringify(loaded.path));
          return {
            contents,
            loader: extname(loaded.path).endsWith("ts") ? "ts" : "js",
            resolveDir: dirname(loaded.path),
          };
        });
      },
    };
    // The common folder of every file, so test files outside page/ (the shell's bridge tests) keep their places.
    let base = dirname(testFiles[0]);
    for (const file of [...testFiles, pageDir]) while (relative(base, file).startsWith("..")) base = dirname(base);
    await esbuild.build({
      entryPoints: testFiles,
      outdir: outDir,
      outbase: base,
      outExtension: { ".js": ".mjs" },
      bundle: true,
      splitting: true,
      format: "esm",
      platform: "node",
      target: "node20",
      packages: "external",
      sourcemap: "linked",
      tsconfig: join(pageDir, "tsconfig.json"),
      plugins: [sourcePlaces],
      logLevel: "warning",
    });
    const outputs = testFiles.map((file) => join(outDir, relative(base, file)).replace(/\.ts$/, ".mjs"));
    return runNode(["--enable-source-maps", "--test", ...extra, ...outputs]);
  } finally {
    rmSync(outDir, { recursive: true, force: true });
  }
}
