// Refuses exports that nothing uses: a declaration of page/src or page/data
// marked `export` whose name no other file of the repository names (the page,
// its tests, tools and benchmarks, the shell and its tests) and its own file
// never uses either. Such an export is dead code the bundle keeps; a test
// reset or accessor that no test calls is one too. A name used only in its
// own file, or only by tests, passes: the export may be what a test needs.
// Re-export lists (`export { a } from`) are not checked.
//
// "Uses" is a word match in the other files (comments count, so the check
// only ever errs towards keeping), and an identifier other than the
// declaration's own name in the declaring file. The exports are first found
// by their lines (a declaration at the start of a line, as the formatter
// writes one), and only a file with one found unused is parsed, so that the
// large data modules cost a word scan and no syntax tree.
//
// Run: node scripts/unused-exports.mjs   (prints each export and exits 1 when there is one)

import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

// TypeScript takes a second or more to load: it is loaded only for a file that has an export found unused.
let ts = null;

/** The folders, below the repository, whose declarations are checked. */
const exportFolders = ["page/src", "page/data"];
/** The folders, below the repository, where a use counts. */
const useFolders = [
  "page/src",
  "page/data",
  "page/e2e",
  "page/scripts",
  "page/golden",
  "page/test-support",
  "page/static",
  "bench",
  "desktop",
  "tools",
];

const readable = /\.(ts|mts|cts|tsx|js|mjs|cjs|c|cc|cpp|h|hpp|sh|html|txt|cmake)$/;
const checked = (name) => /\.(ts|mts|tsx)$/.test(name) && !name.endsWith(".d.ts") && !/\.test\.[a-z]+$/.test(name);

function filesBelow(folder) {
  const found = [];
  const walk = (path) => {
    let entries;
    try {
      entries = readdirSync(path, { withFileTypes: true });
    } catch {
      return;
    }
    for (const entry of entries) {
      if (entry.name === "node_modules" || entry.name.startsWith(".")) continue;
      const full = join(path, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (readable.test(entry.name)) found.push(full);
    }
  };
  walk(folder);
  return found;
}

/**
 * The names a source declares with `export` (functions, classes, variables,
 * types, interfaces, enums), as its top-level lines begin: a quick first look
 * that the syntax tree confirms for a name found unused.
 */
function exportLines(text) {
  const names = [];
  for (const match of text.matchAll(exportLine)) names.push(match[1]);
  return names;
}
const exportLine =
  /^export (?:declare )?(?:async )?(?:function\*?|const|let|var|class|abstract class|interface|type|enum) ([A-Za-z_$][\w$]*)/gm;

/** The names the syntax tree of a source declares with `export`, and the tree. */
function exportedNames(file, text) {
  ts ??= createRequire(import.meta.url)("typescript");
  const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true);
  const names = new Set();
  for (const statement of source.statements) {
    const modifiers = ts.canHaveModifiers(statement) ? (ts.getModifiers(statement) ?? []) : [];
    if (!modifiers.some((m) => m.kind === ts.SyntaxKind.ExportKeyword)) continue;
    if (ts.isVariableStatement(statement)) {
      for (const { name } of statement.declarationList.declarations) if (ts.isIdentifier(name)) names.add(name.text);
    } else if (statement.name && ts.isIdentifier(statement.name)) {
      names.add(statement.name.text);
    }
  }
  return { source, names };
}

/** How many identifiers of a source are the name (its declaration included). */
function identifierCount(source, name) {
  let count = 0;
  const visit = (node) => {
    if (ts.isIdentifier(node) && node.text === name) count++;
    ts.forEachChild(node, visit);
  };
  visit(source);
  return count;
}

const wordsOf = (text) => new Set(text.match(/[A-Za-z_$][\w$]*/g));

/** Each export used nowhere, as one line of text; none means every export is used. */
export function unusedExports(repoDir, folders = { exportFolders, useFolders }) {
  const files = [...new Set(folders.useFolders.flatMap((folder) => filesBelow(join(repoDir, folder))))].sort();
  const texts = new Map(files.map((file) => [file, readFileSync(file, "utf8")]));
  const words = new Map([...texts].map(([file, text]) => [file, wordsOf(text)]));
  const exporting = folders.exportFolders.map((folder) => join(repoDir, folder) + sep);
  const faults = [];
  for (const file of files) {
    if (!exporting.some((folder) => file.startsWith(folder)) || !checked(file)) continue;
    let tree = null;
    for (const name of exportLines(texts.get(file))) {
      let used = false;
      for (const [other, set] of words) {
        if (other !== file && set.has(name)) {
          used = true;
          break;
        }
      }
      if (used) continue;
      tree ??= exportedNames(file, texts.get(file));
      if (!tree.names.has(name) || identifierCount(tree.source, name) > 1) continue;
      const path = relative(repoDir, file).split(sep).join("/");
      faults.push(
        `${path}: ${name} is exported but used nowhere: remove it, or the code that should use it is missing`,
      );
    }
  }
  return faults;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const repoDir = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
  const faults = unusedExports(repoDir);
  for (const fault of faults) console.error(fault);
  if (faults.length > 0) process.exit(1);
  console.log("every export of the page is used");
}
