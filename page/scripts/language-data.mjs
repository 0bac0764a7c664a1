// An esbuild plugin for the translation resource (data/i18n/index.ts): each
// full language's data goes into the bundle as one JSON text that is parsed
// the first time the language is read, not at every start. The page builds
// only the languages it shows (src/i18n/tables.ts), so a language nobody
// picks costs its text's place in the script and nothing more. The other
// exports go in as data-as-json makes them. The translators' files stay as
// they are; this runs on their values at build time.
//
// `languageDataPlugin({ index })` reads the languages from another module of
// the same exports instead (the start-up benchmark registers stand-in
// languages that way; the shipped page never does).
import { dirname, join, resolve } from "node:path";
import { evaluateModule, isPlainJson, jsonModuleSource, singleQuoted } from "./data-as-json.mjs";

const root = resolve(dirname(new URL(import.meta.url).pathname), "..");
const indexPath = join(root, "data/i18n/index.ts");

/** The module source: `languageData` with one getter per language that parses its text once, the rest as data. */
export function languageModuleSource(exports) {
  const { languageData, ...rest } = exports;
  if (!languageData || typeof languageData !== "object") throw new Error("data/i18n: no languageData export");
  const lines = [];
  const others = jsonModuleSource(rest);
  if (others === null) throw new Error("data/i18n: an export besides languageData is not plain JSON data");
  lines.push(others.trimEnd());
  const texts = Object.entries(languageData).map(([code, data]) => {
    if (!isPlainJson(data)) throw new Error(`data/i18n: ${code} is not plain JSON data`);
    return `${JSON.stringify(code)}: ${singleQuoted(JSON.stringify(data))}`;
  });
  lines.push(
    `const texts = {\n${texts.join(",\n")}\n};`,
    "export const languageData = {};",
    "for (const code of Object.keys(texts)) {",
    "  let data;",
    "  Object.defineProperty(languageData, code, {",
    "    enumerable: true,",
    "    get() {",
    "      if (data === undefined) {",
    "        data = JSON.parse(texts[code]);",
    "        texts[code] = undefined;",
    "      }",
    "      return data;",
    "    },",
    "  });",
    "}",
  );
  return `${lines.join("\n")}\n`;
}

export function languageDataPlugin(options = {}) {
  const source = options.index ? resolve(options.index) : indexPath;
  return {
    name: "language-data",
    setup(build) {
      build.onLoad({ filter: /[\\/]data[\\/]i18n[\\/]index\.ts$/ }, async (args) => {
        if (args.path !== indexPath) return undefined;
        const contents = languageModuleSource(await evaluateModule(source));
        return { contents, loader: "js", resolveDir: dirname(indexPath), watchFiles: [source] };
      });
    },
  };
}
