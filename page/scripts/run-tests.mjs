// Runs the page's tests with Node's test runner: every *.test.ts below the
// given folders (default: src and scripts), leaving out any path given with a leading "!".
// Extra arguments after "--" go to node --test,
// e.g. `node scripts/run-tests.mjs src/state -- --test-name-pattern=wish`.
import { spawnSync } from "node:child_process";
import { readdirSync, statSync } from "node:fs";
import { join, resolve } from "node:path";

const args = process.argv.slice(2);
const split = args.indexOf("--");
const given = (split >= 0 ? args.slice(0, split) : args).filter(Boolean);
const roots = given.filter((path) => !path.startsWith("!"));
const left = new Set(given.filter((path) => path.startsWith("!")).map((path) => resolve(path.slice(1))));
const extra = split >= 0 ? args.slice(split + 1) : [];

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
const result = spawnSync(process.execPath, ["--import", "tsx", "--test", ...extra, ...files], { stdio: "inherit" });
process.exit(result.status ?? 1);
