import assert from "node:assert/strict";
import { test } from "node:test";
import { languageModuleSource } from "./language-data.mjs";

/** Runs a generated module's source and gives its exports. */
function run(source: string, names: string[]): Record<string, unknown> {
  return new Function(`${source.replaceAll("export const", "const")}; return { ${names.join(", ")} };`)();
}

test("each language's data is kept as text and parsed once, on first read, into the same values", () => {
  const tricky = "it's \\ “引号” \u2028 $1 {}";
  const languageData = {
    en: { core: ["Vess", tricky], pats: { lv: "Lv $1" } },
    es: { core: ["Vess", "Colección"], pats: {}, layers: { home: ["Inicio"] } },
  };
  const source = languageModuleSource({ languageData, fullLanguageFiles: [{ code: "en" }], title: "Vessaryn" });
  assert.doesNotMatch(source, /JSON\.parse\('\[/, "no language is parsed while the module loads");
  const module = run(source, ["languageData", "fullLanguageFiles", "title"]);
  const data = module.languageData as Record<string, unknown>;
  assert.deepEqual(Object.keys(data), ["en", "es"]);
  assert.equal("es" in data, true);
  assert.deepEqual(data.en, languageData.en);
  assert.equal(data.en, data.en, "parsed once: every read gives the same object");
  assert.deepEqual({ ...data }, languageData);
  assert.deepEqual(module.fullLanguageFiles, [{ code: "en" }]);
  assert.equal(module.title, "Vessaryn");
});

test("a resource that is not plain data is refused, not bundled half right", () => {
  assert.throws(() => languageModuleSource({ languageData: { en: { at: new Map() } } }), /en is not plain JSON/);
  assert.throws(() => languageModuleSource({ languageData: { en: {} }, build: () => 1 }), /not plain JSON/);
  assert.throws(() => languageModuleSource({ traditional: {} }), /no languageData/);
});
