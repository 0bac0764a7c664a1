// Only the game's actions (this folder) and the state's own files write the
// game state. This test reads every page source with the TypeScript parser and
// lists each write to anything reached from `gameState` elsewhere: an
// assignment, an increment, a `delete`, a mutating method (`push`, `splice`,
// `sort`, a map's `set`...), `Object.assign` and its kin. "Reached" follows
// the import however it is named, property and index reads, locals bound to a
// reached value (`const s = gameState`, `const { level } = gameState`, the
// items of a loop over one), and the functions, the file's own or imported,
// that return one. It reads syntax, not types, and names, not scopes: a rule
// handed the state as an argument is not followed (the actions are the ones
// that hand it over), and a local that shadows an alias counts as the alias.

import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative, resolve, sep } from "node:path";
import { describe, test } from "node:test";
import ts from "typescript";

/** A write found: the file below the sources, its line, and the statement's text. */
interface StateWrite {
  readonly file: string;
  readonly line: number;
  readonly text: string;
}

const mutatingMethods = new Set([
  "push",
  "pop",
  "shift",
  "unshift",
  "splice",
  "sort",
  "reverse",
  "fill",
  "copyWithin",
  "set",
  "add",
  "delete",
  "clear",
]);

/** `Object.*` and `Reflect.*` calls that change their first argument. */
const mutatingStatics = new Set([
  "Object.assign",
  "Object.defineProperty",
  "Object.defineProperties",
  "Object.setPrototypeOf",
  "Object.freeze",
  "Reflect.set",
  "Reflect.deleteProperty",
  "Reflect.defineProperty",
]);

const assignmentOperators = new Set([
  ts.SyntaxKind.EqualsToken,
  ts.SyntaxKind.PlusEqualsToken,
  ts.SyntaxKind.MinusEqualsToken,
  ts.SyntaxKind.AsteriskEqualsToken,
  ts.SyntaxKind.AsteriskAsteriskEqualsToken,
  ts.SyntaxKind.SlashEqualsToken,
  ts.SyntaxKind.PercentEqualsToken,
  ts.SyntaxKind.LessThanLessThanEqualsToken,
  ts.SyntaxKind.GreaterThanGreaterThanEqualsToken,
  ts.SyntaxKind.GreaterThanGreaterThanGreaterThanEqualsToken,
  ts.SyntaxKind.AmpersandEqualsToken,
  ts.SyntaxKind.BarEqualsToken,
  ts.SyntaxKind.CaretEqualsToken,
  ts.SyntaxKind.BarBarEqualsToken,
  ts.SyntaxKind.AmpersandAmpersandEqualsToken,
  ts.SyntaxKind.QuestionQuestionEqualsToken,
]);

/** The expression under parentheses, `!`, `as`, `satisfies` and type assertions. */
function bare(node: ts.Expression): ts.Expression {
  let at = node;
  for (;;) {
    if (
      ts.isParenthesizedExpression(at) ||
      ts.isNonNullExpression(at) ||
      ts.isAsExpression(at) ||
      ts.isSatisfiesExpression(at) ||
      ts.isTypeAssertionExpression(at)
    )
      at = at.expression;
    else return at;
  }
}

/** The names a binding pattern (or a plain name) binds. */
function boundNames(name: ts.BindingName, into: string[] = []): string[] {
  if (ts.isIdentifier(name)) into.push(name.text);
  else for (const element of name.elements) if (!ts.isOmittedExpression(element)) boundNames(element.name, into);
  return into;
}

/** What one module does with the game state: its writes, and its functions that return a part of it. */
interface ModuleReach {
  readonly writes: Omit<StateWrite, "file">[];
  readonly getters: ReadonlySet<string>;
}

/** No module's functions return a part of the state (a module read on its own). */
const noGetters = (): ReadonlySet<string> => new Set();

/**
 * The writes to the game state in one module's text. `gettersOf` names the
 * functions of an imported module (by its import text) that return a part of
 * the state: their results count as reached here too.
 */
function moduleReach(
  text: string,
  fileName = "module.ts",
  gettersOf: (specifier: string) => ReadonlySet<string> = noGetters,
): ModuleReach {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true, ts.ScriptKind.TS);
  /** Local names of the state itself, and of modules whose `gameState` it is. */
  const roots = new Set<string>();
  const namespaces = new Set<string>();
  /** Locals bound to a reached value, and the functions (the file's own or imported) that return one. */
  const aliases = new Set<string>();
  const getters = new Set<string>();
  for (const statement of source.statements) {
    if (!ts.isImportDeclaration(statement) || !ts.isStringLiteral(statement.moduleSpecifier)) continue;
    const specifier = statement.moduleSpecifier.text;
    const bindings = statement.importClause?.namedBindings;
    if (!bindings) continue;
    const ofState = /(^|\/)gameState$/.test(specifier);
    if (ts.isNamespaceImport(bindings)) {
      if (ofState) namespaces.add(bindings.name.text);
      continue;
    }
    const imported = gettersOf(specifier);
    for (const element of bindings.elements) {
      const name = (element.propertyName ?? element.name).text;
      if (ofState && name === "gameState") roots.add(element.name.text);
      else if (imported.has(name)) getters.add(element.name.text);
    }
  }
  if (roots.size === 0 && namespaces.size === 0 && getters.size === 0) return { writes: [], getters };

  const reached = (node: ts.Expression): boolean => {
    const at = bare(node);
    if (ts.isIdentifier(at)) return roots.has(at.text) || aliases.has(at.text);
    if (ts.isPropertyAccessExpression(at)) {
      if (ts.isIdentifier(at.expression) && namespaces.has(at.expression.text)) return at.name.text === "gameState";
      return reached(at.expression);
    }
    if (ts.isElementAccessExpression(at)) return reached(at.expression);
    if (ts.isCallExpression(at)) return ts.isIdentifier(at.expression) && getters.has(at.expression.text);
    if (ts.isConditionalExpression(at)) return reached(at.whenTrue) || reached(at.whenFalse);
    if (ts.isBinaryExpression(at)) {
      const op = at.operatorToken.kind;
      if (op === ts.SyntaxKind.QuestionQuestionToken || op === ts.SyntaxKind.BarBarToken)
        return reached(at.left) || reached(at.right);
      if (op === ts.SyntaxKind.AmpersandAmpersandToken) return reached(at.right);
      if (assignmentOperators.has(op)) return reached(at.right) || reached(at.left);
    }
    return false;
  };

  const returnsReached = (body: ts.ConciseBody): boolean => {
    if (!ts.isBlock(body)) return reached(body);
    let found = false;
    const visit = (node: ts.Node): void => {
      if (found || ts.isFunctionLike(node)) return;
      if (ts.isReturnStatement(node) && node.expression && reached(node.expression)) found = true;
      else ts.forEachChild(node, visit);
    };
    ts.forEachChild(body, visit);
    return found;
  };

  // Bindings found so far may reach further ones (`const s = gameState; const l = s.level`): repeat until none is new.
  for (let grew = true; grew; ) {
    const before = aliases.size + getters.size;
    const visit = (node: ts.Node): void => {
      if (ts.isVariableDeclaration(node) && node.initializer) {
        const init = node.initializer;
        if ((ts.isArrowFunction(init) || ts.isFunctionExpression(init)) && ts.isIdentifier(node.name)) {
          if (returnsReached(init.body)) getters.add(node.name.text);
        } else if (reached(init)) for (const name of boundNames(node.name)) aliases.add(name);
      } else if (ts.isFunctionDeclaration(node) && node.name && node.body && returnsReached(node.body)) {
        getters.add(node.name.text);
      } else if (
        ts.isForOfStatement(node) &&
        ts.isVariableDeclarationList(node.initializer) &&
        reached(node.expression)
      ) {
        for (const declaration of node.initializer.declarations)
          for (const name of boundNames(declaration.name)) aliases.add(name);
      } else if (
        ts.isBinaryExpression(node) &&
        node.operatorToken.kind === ts.SyntaxKind.EqualsToken &&
        ts.isIdentifier(node.left) &&
        reached(node.right)
      ) {
        aliases.add(node.left.text);
      }
      ts.forEachChild(node, visit);
    };
    visit(source);
    grew = aliases.size + getters.size > before;
  }

  /** A write target: a member of a reached value, or the state's own name. */
  const written = (target: ts.Expression): boolean => {
    const at = bare(target);
    if (ts.isPropertyAccessExpression(at) || ts.isElementAccessExpression(at)) return reached(at.expression);
    if (ts.isIdentifier(at)) return roots.has(at.text);
    if (ts.isArrayLiteralExpression(at)) return at.elements.some((element) => written(element));
    if (ts.isObjectLiteralExpression(at))
      return at.properties.some(
        (p) =>
          (ts.isPropertyAssignment(p) && written(p.initializer)) ||
          (ts.isShorthandPropertyAssignment(p) && roots.has(p.name.text)),
      );
    if (ts.isSpreadElement(at)) return written(at.expression);
    return false;
  };

  const writes: Omit<StateWrite, "file">[] = [];
  const report = (node: ts.Node): void => {
    const line = source.getLineAndCharacterOfPosition(node.getStart(source)).line + 1;
    writes.push({ line, text: node.getText(source).replace(/\s+/g, " ").slice(0, 120) });
  };
  const isStep = (op: ts.SyntaxKind) => op === ts.SyntaxKind.PlusPlusToken || op === ts.SyntaxKind.MinusMinusToken;
  const visit = (node: ts.Node): void => {
    if (ts.isBinaryExpression(node) && assignmentOperators.has(node.operatorToken.kind) && written(node.left))
      report(node);
    else if ((ts.isPrefixUnaryExpression(node) || ts.isPostfixUnaryExpression(node)) && isStep(node.operator)) {
      if (written(node.operand)) report(node);
    } else if (ts.isDeleteExpression(node) && written(node.expression)) report(node);
    else if (ts.isCallExpression(node)) {
      const callee = bare(node.expression);
      if (ts.isPropertyAccessExpression(callee)) {
        const method = callee.name.text;
        const owner = callee.expression;
        if (mutatingMethods.has(method) && reached(owner)) report(node);
        else if (
          ts.isIdentifier(owner) &&
          mutatingStatics.has(`${owner.text}.${method}`) &&
          node.arguments[0] &&
          reached(node.arguments[0])
        )
          report(node);
      }
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return { writes, getters };
}

/** The writes to the game state in one module's text, read on its own. */
function stateWritesIn(text: string): Omit<StateWrite, "file">[] {
  return moduleReach(text).writes;
}

/** Every module of a source folder, tests left out. */
function sourceFiles(dir: string, found: string[] = []): string[] {
  for (const entry of readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) sourceFiles(path, found);
    else if (/\.(ts|mts|tsx)$/.test(entry.name) && !/\.test\.ts$/.test(entry.name) && !entry.name.endsWith(".d.ts"))
      found.push(path);
  }
  return found;
}

/** The writes to the game state in every module below `srcDir`, except those of the folders allowed to write. */
function stateWritesOutside(srcDir: string, allowed: readonly string[]): StateWrite[] {
  const texts = new Map(sourceFiles(srcDir).map((path) => [path, readFileSync(path, "utf8")]));
  // Each module's getters, found again until none is new: a getter may return another module's getter's result.
  let getters = new Map<string, ReadonlySet<string>>();
  let reach = new Map<string, ModuleReach>();
  for (let found = -1; ; ) {
    const known = getters;
    reach = new Map();
    for (const [path, text] of texts) {
      const gettersOf = (specifier: string) => {
        if (!specifier.startsWith(".")) return new Set<string>();
        const base = resolve(dirname(path), specifier);
        for (const candidate of [`${base}.ts`, `${base}.mts`, `${base}.tsx`, join(base, "index.ts")])
          if (known.has(candidate)) return known.get(candidate)!;
        return new Set<string>();
      };
      reach.set(path, moduleReach(text, path, gettersOf));
    }
    getters = new Map([...reach].map(([path, module]) => [path, module.getters]));
    const count = [...getters.values()].reduce((sum, names) => sum + names.size, 0);
    if (count === found) break;
    found = count;
  }
  const writes: StateWrite[] = [];
  for (const [path, module] of reach) {
    const file = relative(srcDir, path).split(sep).join("/");
    if (allowed.some((folder) => file.startsWith(`${folder}/`))) continue;
    for (const write of module.writes) writes.push({ file, ...write });
  }
  return writes;
}

const srcDir = join(import.meta.dirname, "..");

describe("who writes the game state", () => {
  test("no module outside the actions and the state's own files writes it", () => {
    const writes = stateWritesOutside(srcDir, ["game", "state"]);
    assert.deepEqual(
      writes.map((w) => `${w.file}:${w.line}: ${w.text}`),
      [],
      "writes to gameState outside game/ and state/",
    );
  });

  const header = 'import { gameState } from "../state/gameState";\n';
  // [what, module body, lines reported]
  const cases: [string, string, number[]][] = [
    ["a field set, raised and stepped", "gameState.draws = 1;\ngameState.draws += 1;\ngameState.chests++;", [2, 3, 4]],
    ["an index and a nested field", 'gameState.packs["base:1"] = 2;\ngameState.level.tints[0] = 1;', [2, 3]],
    ["a mutating method and a delete", 'gameState.keys.push("1:0");\ndelete gameState.packs.x;', [2, 3]],
    ["Object.assign on a part of it", "Object.assign(gameState.level, { lv: 2 });", [2]],
    ["through an alias and its alias", "const s = gameState;\nconst level = s.level;\nlevel.lv = 3;", [4]],
    ["through a destructured field", "const { level, favorites: f } = gameState;\nf.splice(0, 1);", [3]],
    ["through a fallback", "const parked = gameState.parked ?? {};\nparked.x = null;", [3]],
    ["through the items of a loop", "for (const p of gameState.favorites) p.x = 1;", [2]],
    ["through a getter of the file", "function rec() { return gameState.trophy!; }\nrec().seen.x = 1;", [3]],
    [
      "under another name or a namespace",
      'import { gameState as gs } from "../state/gameState";\nimport * as st from "../state/gameState";\ngs.sound = true;\nst.gameState.sound = false;',
      [3, 4],
    ],
    [
      "reads and copies write nothing",
      "const n = gameState.keys.length;\nconst sorted = [...gameState.favorites].sort();\nconst lv = gameState.level.lv;\nlet x = { ...gameState.level };\nx.lv = n + lv + sorted.length;\ngameState.keys.slice().reverse();",
      [],
    ],
  ];
  test("the walk finds each kind of write and no read", () => {
    for (const [what, body, lines] of cases) {
      const text = body.startsWith("import") ? body : header + body;
      const found = stateWritesIn(text).map((w) => w.line);
      assert.deepEqual(found, lines, what);
    }
  });

  test("a part of the state returned by another module's function is followed there", () => {
    const dir = mkdtempSync(join(tmpdir(), "state-writers-"));
    try {
      const files: Record<string, string> = {
        "state/gameState.ts": "export let gameState = { drama: { queue: [] as number[] } };",
        "draw/story.ts":
          'import { gameState } from "../state/gameState";\nexport function story() { return gameState.drama; }',
        "draw/again.ts": 'import { story as s } from "./story";\nexport const storyAgain = () => s();',
        "opening/view.ts":
          'import { storyAgain } from "../draw/again";\nimport { story } from "../draw/story";\nstory().queue.push(1);\nconst q = storyAgain().queue;\nq.length = 0;',
      };
      for (const [path, text] of Object.entries(files)) {
        mkdirSync(dirname(join(dir, path)), { recursive: true });
        writeFileSync(join(dir, path), text);
      }
      assert.deepEqual(
        stateWritesOutside(dir, ["state"]).map((w) => `${w.file}:${w.line}`),
        ["opening/view.ts:3", "opening/view.ts:5"],
      );
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test("a module that does not import the state writes nothing of it", () => {
    assert.deepEqual(stateWritesIn("const gameState = { draws: 0 };\ngameState.draws = 1;"), []);
  });
});
