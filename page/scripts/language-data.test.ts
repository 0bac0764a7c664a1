import assert from "node:assert/strict";
import { test } from "node:test";
import * as indexExports from "../data/i18n/index";
import { languageFileTexts, languageModuleSource, listedLanguageFiles } from "./language-data.mjs";

/** Runs a generated module's source and gives its exports. */
function run(source: string, names: string[]): Record<string, unknown> {
  const body = source.replaceAll("export const", "const").replaceAll("export function", "function");
  return new Function(`${body}; return { ${names.join(", ")} };`)();
}

test("English stays in the script as text parsed once; every other language waits for its file", () => {
  const tricky = "it's \\ “引号” \u2028 $1 {}";
  const languageData = {
    en: { core: ["Vess", tricky], pats: { lv: "Lv $1" } },
    es: { core: ["Vess", "Colección"], pats: {}, layers: { home: ["Inicio"] } },
  };
  const exports = { languageData, fullLanguageFiles: [{ code: "en" }], title: "Vessaryn" };
  const source = languageModuleSource(exports);
  assert.doesNotMatch(source, /JSON\.parse\('\[/, "no language is parsed while the module loads");
  assert.doesNotMatch(source, /Colección/, "a language apart is not in the script");
  const module = run(source, ["languageData", "languageFiles", "provideLanguageData", "fullLanguageFiles", "title"]);
  const data = module.languageData as Record<string, unknown>;
  const provide = module.provideLanguageData as (code: string, data: unknown) => boolean;
  assert.deepEqual(Object.keys(data), ["en", "es"], "every language keeps its place");
  assert.deepEqual(data.en, languageData.en);
  assert.equal(data.en, data.en, "parsed once: every read gives the same object");
  assert.deepEqual(module.languageFiles, { es: "lang-es.json" });
  assert.equal(data.es, undefined, "no data before its file arrives");
  assert.equal(provide("en", {}), false, "English has no file to hand over");
  assert.equal(provide("es", JSON.parse(languageFileTexts(exports)[0]!.text)), true);
  assert.deepEqual({ ...data }, languageData, "the file carries the language's data exactly");
  provide("es", undefined);
  assert.equal(data.es, undefined, "taken back");
  assert.deepEqual(module.fullLanguageFiles, [{ code: "en" }]);
  assert.equal(module.title, "Vessaryn");
});

test("for a bare engine every language stays in the script and nothing waits for a file", () => {
  const languageData = { en: { core: ["Vess"] }, es: { core: ["Colección"] } };
  const source = languageModuleSource({ languageData }, { allInScript: true });
  const module = run(source, ["languageData", "languageFiles"]);
  assert.deepEqual({ ...(module.languageData as object) }, languageData);
  assert.deepEqual(module.languageFiles, {});
});

test("the listed language files are the index's full languages but English", () => {
  const index = `export const fullLanguageFiles = [
  { code: "en", file: "en.ts", title: "English" },
  { code: "ja", file: "ja.ts", title: "Japanese" },
  {code:"zh-Hant", file: "x.ts", title: "x" },
];`;
  assert.deepEqual(listedLanguageFiles(index), ["lang-ja.json", "lang-zh-hant.json"]);
  assert.deepEqual(
    listedLanguageFiles(),
    languageFileTexts(indexExports).map((file) => file.name),
    "the index's list and its data name the same languages",
  );
});

test("a resource that is not plain data is refused, not bundled half right", () => {
  assert.throws(() => languageModuleSource({ languageData: { en: { at: new Map() } } }), /en is not plain JSON/);
  assert.throws(() => languageModuleSource({ languageData: { en: {} }, build: () => 1 }), /not plain JSON/);
  assert.throws(() => languageModuleSource({ traditional: {} }), /no languageData/);
});
