// The page's layering, checked: every area of page/src (a folder, or a file at
// its top) and page/data stands on one floor, and an import may only run to
// its own floor or one below. An area's views (the files under its `views`
// folder) are an area of their own, with a floor of their own above the
// area's rules; a rules file (an area's file outside `views`, or a data file)
// that uses the document, its elements, canvases, WebGL, the frame clock or a
// stylesheet is refused, so the rules stay runnable in Node. Also refused: a
// circle of files, and a circle of areas (two areas on one floor that import
// each other). Tests are left out: they may reach anything they test.
//
// Run: node scripts/layers.mjs   (prints each fault and exits 1 when there is one)

import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";

/**
 * The floors from the ground up. An area imports only areas on its own floor
 * or below; a lower area that must reach up takes a typed interface at its
 * init, which startup.ts hands over.
 */
export const pageFloors = [
  // Generic helpers, and the lists the build and the start-up marks share.
  ["lib", "dataFileList.ts", "startupMarks.ts"],
  // The generic helpers that reach the page: element lookup, canvases, the touch check.
  ["lib/views"],
  // Authored data outside the sources; the sound engine; fetching the data files.
  ["data", "audio", "dataFiles.ts"],
  // The historical figures and their lookups.
  ["figures"],
  // The player's state and its storage; the pixel portraits; the store's notice, the portraits' canvases.
  ["state", "portrait"],
  ["state/views", "portrait/views"],
  // The person and the card; the page's first script.
  ["people", "early.ts"],
  // The page's texts in every language, and the observer that keeps the page in one.
  ["i18n"],
  ["i18n/views"],
  // The page frame.
  ["shell"],
  ["shell/views"],
  // The card draw.
  ["draw"],
  // The pack faces and 3D packs; the full-window effects.
  ["packart"],
  ["packart/views"],
  ["effects/views"],
  // The rules of the card as shown, the levels, the trophies, the market and the gifts.
  ["card", "levels"],
  ["trophies"],
  ["market"],
  ["gifts"],
  // The views of the card, the levels, the market, the trophies and the gifts: they reach the game's actions
  // only through their area's connection, which the start-up makes.
  ["card/views", "levels/views", "market/views", "trophies/views", "gifts/views"],
  // The game's actions: the only writers of the game state.
  ["game"],
  // The views of a pack's opening and the collection, which call the actions; the headless model.
  ["opening", "opening/views", "model.ts"],
  ["binder", "binder/views"],
  // Save export and import.
  ["transfer", "transfer/views"],
  // The start-up in its fixed order, and the entry that runs it.
  ["startup.ts"],
  ["main.ts"],
];

const sourceExtensions = [".ts", ".mts", ".tsx"];

/**
 * The area of a file below the page folder: "data", a folder of src, the views
 * folder of one ("market/views"), or a file at src's top; null outside them.
 * An area's views are an area of their own: they can stand above the game's
 * actions while the area's rules stand below them.
 */
export function areaOf(pageDir, file) {
  const path = relative(pageDir, file).split(sep);
  if (path[0] === "data") return "data";
  if (path[0] !== "src" || path.length < 2) return null;
  if (path.length > 3 && path[2] === "views") return `${path[1]}/views`;
  return path[1];
}

/** Whether a file holds rules: a data file, or an area's file outside its views folder (src's top files are the page's start). */
export function isRulesFile(pageDir, file) {
  const path = relative(pageDir, file).split(sep);
  if (path[0] === "data") return true;
  return path[0] === "src" && path.length > 2 && path[2] !== "views";
}

/** The browser's page: the document and window, their elements and events, canvases, WebGL and the frame clock. */
const domGlobals = new Set([
  "document",
  "window",
  "Element",
  "Node",
  "NodeFilter",
  "Image",
  "ImageData",
  "Path2D",
  "DOMRect",
  "CanvasRenderingContext2D",
  "OffscreenCanvas",
  "requestAnimationFrame",
  "cancelAnimationFrame",
  "getComputedStyle",
  "matchMedia",
  "MutationObserver",
  "ResizeObserver",
  "IntersectionObserver",
  "PointerEvent",
  "MouseEvent",
  "KeyboardEvent",
  "TouchEvent",
  "AnimationEvent",
]);
const domPatterns = [/^HTML\w*Element$/, /^SVG\w*Element$/, /^WebGL\w+$/];

/** Whether an identifier stands for a global: not a property's name, nor the name a declaration gives. */
function readsGlobal(node) {
  const parent = node.parent;
  if (
    (ts.isPropertyAccessExpression(parent) || ts.isQualifiedName(parent)) &&
    (parent.name === node || parent.right === node)
  ) {
    return false;
  }
  if (ts.isShorthandPropertyAssignment(parent)) return true;
  if ("name" in parent && parent.name === node) return false;
  return !(ts.isImportSpecifier(parent) || ts.isExportSpecifier(parent) || ts.isImportClause(parent));
}

/** The page's DOM that a source names (each name once, in order of first use), and its stylesheet imports. */
export function domUses(file, text = readFileSync(file, "utf8")) {
  const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true);
  const found = new Set();
  const visit = (node) => {
    if (ts.isIdentifier(node) && readsGlobal(node)) {
      const name = node.text;
      if (domGlobals.has(name) || domPatterns.some((pattern) => pattern.test(name))) found.add(name);
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  for (const { fileName } of ts.preProcessFile(text, true, true).importedFiles) {
    if (fileName.endsWith(".css")) found.add(fileName);
  }
  return [...found];
}

function isSource(name) {
  return sourceExtensions.some((ext) => name.endsWith(ext)) && !name.endsWith(".d.ts") && !/\.test\.[a-z]+$/.test(name);
}

/** Every source file (tests left out) below the given folders. */
export function sourceFiles(folders) {
  const found = [];
  const walk = (path) => {
    for (const entry of readdirSync(path, { withFileTypes: true })) {
      const full = join(path, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (isSource(entry.name)) found.push(full);
    }
  };
  for (const folder of folders) walk(folder);
  return found.sort();
}

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

/** The file a relative specifier names, or null (a package, or a file not found). */
function resolveImport(from, specifier) {
  if (!specifier.startsWith(".")) return null;
  const base = resolve(dirname(from), specifier);
  const candidates = [
    base,
    ...sourceExtensions.map((ext) => base + ext),
    ...sourceExtensions.map((ext) => join(base, "index" + ext)),
  ];
  return candidates.find(isFile) ?? null;
}

/** The files a source imports, re-exports or loads with import("..."), resolved; type-only imports count too. */
export function importsOf(file, text = readFileSync(file, "utf8")) {
  const { importedFiles } = ts.preProcessFile(text, true, true);
  const files = new Set();
  for (const { fileName } of importedFiles) {
    const target = resolveImport(file, fileName);
    if (target !== null) files.add(target);
  }
  return [...files];
}

/** The strongly connected groups of more than one node in a graph given as a map from node to its targets. */
function circles(graph) {
  let next = 0;
  const index = new Map();
  const low = new Map();
  const stack = [];
  const onStack = new Set();
  const found = [];
  const visit = (node) => {
    index.set(node, next);
    low.set(node, next);
    next++;
    stack.push(node);
    onStack.add(node);
    for (const target of graph.get(node) ?? []) {
      if (!index.has(target)) {
        visit(target);
        low.set(node, Math.min(low.get(node), low.get(target)));
      } else if (onStack.has(target)) {
        low.set(node, Math.min(low.get(node), index.get(target)));
      }
    }
    if (low.get(node) === index.get(node)) {
      const group = [];
      let member;
      do {
        member = stack.pop();
        onStack.delete(member);
        group.push(member);
      } while (member !== node);
      if (group.length > 1) found.push(group.sort());
    }
  };
  for (const node of [...graph.keys()].sort()) if (!index.has(node)) visit(node);
  return found;
}

/**
 * The faults of a page folder's imports against the floors: an area on no
 * floor, an import up to a higher floor, a circle of areas, a circle of files.
 * Each fault is one line of text; none means the layering holds.
 */
export function layerFaults(pageDir, floors = pageFloors) {
  const floorOf = new Map();
  floors.forEach((row, level) => {
    for (const area of row) floorOf.set(area, level);
  });
  const folders = ["src", "data"].map((name) => join(pageDir, name)).filter(isFolder);
  const files = sourceFiles(folders);
  const faults = [];
  const unplaced = new Set();
  const fileGraph = new Map();
  const areaGraph = new Map();
  const name = (file) => relative(pageDir, file).split(sep).join("/");
  for (const file of files) {
    if (isRulesFile(pageDir, file)) {
      const uses = domUses(file);
      if (uses.length > 0) {
        faults.push(
          `${name(file)} is a rules file but uses the page (${uses.join(", ")}): move it, or that part, into views/`,
        );
      }
    }
    const from = areaOf(pageDir, file);
    if (!floorOf.has(from)) unplaced.add(from);
    const targets = importsOf(file).filter((target) => areaOf(pageDir, target) !== null && isSource(target));
    fileGraph.set(name(file), targets.map(name));
    for (const target of targets) {
      const to = areaOf(pageDir, target);
      if (!floorOf.has(to)) unplaced.add(to);
      if (to === from) continue;
      if (!areaGraph.has(from)) areaGraph.set(from, new Set());
      areaGraph.get(from).add(to);
      if (floorOf.has(from) && floorOf.has(to) && floorOf.get(to) > floorOf.get(from)) {
        faults.push(
          `${name(file)} imports ${name(target)}: ${from} (floor ${floorOf.get(from) + 1}) must not import ${to} (floor ${floorOf.get(to) + 1})`,
        );
      }
    }
  }
  for (const area of [...unplaced].sort()) faults.push(`${area} stands on no floor: give it one in the floor table`);
  for (const group of circles(areaGraph)) faults.push(`areas import each other in a circle: ${group.join(", ")}`);
  for (const group of circles(fileGraph)) faults.push(`files import each other in a circle: ${group.join(", ")}`);
  return faults;
}

function isFolder(path) {
  try {
    return statSync(path).isDirectory();
  } catch {
    return false;
  }
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const pageDir = resolve(dirname(fileURLToPath(import.meta.url)), "..");
  const faults = layerFaults(pageDir);
  for (const fault of faults) console.error(fault);
  if (faults.length > 0) process.exit(1);
  console.log(`the page's imports keep to its ${pageFloors.length} floors, without circles`);
}
