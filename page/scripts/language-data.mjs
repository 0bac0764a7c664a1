// An esbuild plugin for the translation resource (data/i18n/index.ts). English,
// every language's fallback, goes into the bundle as one JSON text that is
// parsed the first time it is read. Every other full language goes into a
// file of its own beside the script (`lang-<code>.json`), which the page
// fetches the first time the language is wanted (src/i18n/languageFiles.ts):
// a language nobody picks costs the script nothing, neither its text nor its
// parse. The other exports go in as data-as-json makes them. The translators'
// files stay as they are; this runs on their values at build time.
//
// data/i18n/files.ts, which in the sources names no file (Node imports every
// language directly), is replaced in the bundle by the table of the files
// written and the hand-over of a fetched language's data.
//
// `languageDataPlugin({ index })` reads the languages from another module of
// the same exports instead (the start-up benchmark registers stand-in
// languages that way; the shipped page never does). `onFiles` receives the
// language files of each build, for the build script to write. With
// `allInScript` every language stays in the script, each as its own text
// (scripts for a bare engine, the golden run and the benchmarks, which fetch
// nothing).
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { evaluateModule, isPlainJson, jsonModuleSource, singleQuoted } from "./data-as-json.mjs";

const root = resolve(dirname(new URL(import.meta.url).pathname), "..");
const indexPath = join(root, "data/i18n/index.ts");
const filesPath = join(root, "data/i18n/files.ts");

/** The languages whose data stays inside the script: English, the fallback of every other. */
export const scriptLanguages = Object.freeze(["en"]);

/** The file a language's data is served in, beside the script. */
export function languageFileName(code) {
  return `lang-${code.toLowerCase()}.json`;
}

/**
 * The language files the shipped page has, read from the `code:` entries of
 * the index's `fullLanguageFiles` the way page/CMakeLists.txt reads them for
 * the shell's list of embedded files; the build checks that it wrote exactly
 * these.
 */
export function listedLanguageFiles(indexText = readFileSync(indexPath, "utf8")) {
  const codes = [...indexText.matchAll(/\{\s*code:\s*"([a-zA-Z-]+)"/g)].map((match) => match[1]);
  return codes.filter((code) => !scriptLanguages.includes(code)).map(languageFileName);
}

function checkedLanguages(exports) {
  const { languageData } = exports;
  if (!languageData || typeof languageData !== "object") throw new Error("data/i18n: no languageData export");
  for (const [code, data] of Object.entries(languageData)) {
    if (!isPlainJson(data)) throw new Error(`data/i18n: ${code} is not plain JSON data`);
    if (!/^[a-zA-Z-]+$/.test(code)) throw new Error(`data/i18n: "${code}" is not a language code`);
  }
  return languageData;
}

/**
 * The module source: `languageData` with one getter per language (a language
 * of the script parses its text once; any other gives its fetched data, or
 * undefined until it is handed over), `languageFiles` and
 * `provideLanguageData`, and the rest as data.
 */
export function languageModuleSource(exports, { allInScript = false } = {}) {
  const languageData = checkedLanguages(exports);
  const { languageData: _, ...rest } = exports;
  const others = jsonModuleSource(rest);
  if (others === null) throw new Error("data/i18n: an export besides languageData is not plain JSON data");
  const codes = Object.keys(languageData);
  const inScript = codes.filter((code) => allInScript || scriptLanguages.includes(code));
  const apart = codes.filter((code) => !inScript.includes(code));
  const texts = inScript.map((code) => `${JSON.stringify(code)}: ${singleQuoted(JSON.stringify(languageData[code]))}`);
  const files = apart.map((code) => `${JSON.stringify(code)}: ${JSON.stringify(languageFileName(code))}`);
  return `${[
    others.trimEnd(),
    `const texts = {\n${texts.join(",\n")}\n};`,
    `export const languageFiles = {\n${files.join(",\n")}\n};`,
    "const fetched = {};",
    "export const languageData = {};",
    `for (const code of ${JSON.stringify(codes)}) {`,
    "  let data;",
    "  Object.defineProperty(languageData, code, {",
    "    enumerable: true,",
    "    get() {",
    "      if (!Object.hasOwn(texts, code)) return fetched[code];",
    "      if (data === undefined) {",
    "        data = JSON.parse(texts[code]);",
    "        texts[code] = undefined;",
    "      }",
    "      return data;",
    "    },",
    "  });",
    "}",
    "export function provideLanguageData(code, data) {",
    "  if (!Object.hasOwn(languageFiles, code)) return false;",
    "  fetched[code] = data;",
    "  return true;",
    "}",
  ].join("\n")}\n`;
}

/** The files of the languages kept apart: [{ code, name, text }], the text being the language's data as JSON. */
export function languageFileTexts(exports) {
  const languageData = checkedLanguages(exports);
  return Object.entries(languageData)
    .filter(([code]) => !scriptLanguages.includes(code))
    .map(([code, data]) => ({ code, name: languageFileName(code), text: `${JSON.stringify(data)}\n` }));
}

export function languageDataPlugin(options = {}) {
  const source = options.index ? resolve(options.index) : indexPath;
  return {
    name: "language-data",
    setup(build) {
      build.onLoad({ filter: /[\\/]data[\\/]i18n[\\/]index\.ts$/ }, async (args) => {
        if (args.path !== indexPath) return undefined;
        const exports = await evaluateModule(source);
        if (!options.allInScript) options.onFiles?.(languageFileTexts(exports));
        const contents = languageModuleSource(exports, { allInScript: options.allInScript });
        return { contents, loader: "js", resolveDir: dirname(indexPath), watchFiles: [source] };
      });
      build.onLoad({ filter: /[\\/]data[\\/]i18n[\\/]files\.ts$/ }, (args) => {
        if (args.path !== filesPath) return undefined;
        return {
          contents: 'export { languageFiles, provideLanguageData } from "./index.ts";\n',
          loader: "js",
          resolveDir: dirname(filesPath),
        };
      });
    },
  };
}
