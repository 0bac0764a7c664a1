// Cost of the language tables and of translation lookups, in Node (V8) and in
// JavaScriptCore (bench/page/run.sh runs it in both). The build of all
// tables is the start-up's share of localisation; its floor is copying the
// same number of entries into maps. Lookups are shown beside a plain map
// lookup of the same texts. Figures only; nothing here is a test.

import { languageData } from "../../page/data/i18n/index";
import { coreKeys } from "../../page/data/i18n/keys";
import type { LanguageData } from "../../page/data/i18n/types";
import { initModel, languageTableSources } from "../../page/src/model";
import { translations } from "../../page/src/i18n/records";
import { buildLanguageTables, fullLanguageOrder } from "../../page/src/i18n/tables";
import { translate } from "../../page/src/i18n/translate";
import { languageData as standInLanguages } from "./standInLanguages";
import { engine, measure, now, write as writeLine } from "./timing";

const write = (line: string) => writeLine(`${engine} ${line}`);

function best(runs: number, work: () => void): number {
  let fastest = Number.POSITIVE_INFINITY;
  for (let k = 0; k < runs; k++) {
    const start = now();
    work();
    fastest = Math.min(fastest, now() - start);
  }
  return fastest;
}

// The first build runs inside the model's start-up, as on a page load.
const startModel = now();
initModel();
write(`model start-up with the language tables, first run: ${(now() - startModel).toFixed(2)} ms`);
// The tables' own first build, from the start-up marks where the engine keeps them (not in bare JavaScriptCore).
const tableMarks = globalThis.performance
  ?.getEntriesByType?.("mark")
  .filter((mark) => mark.name.startsWith("vessaryn:model: language tables"));
if (tableMarks?.length === 2) {
  write(`language tables, first build at start-up: ${(tableMarks[1]!.startTime - tableMarks[0]!.startTime).toFixed(2)} ms`);
}

// Start-up builds English and Traditional Chinese and sets every other full
// language aside until its first use. To measure with all sixteen records
// before their translations exist, the languages without data are registered
// with the Spanish values under their own codes (the stand-ins of the page
// build's benchmarks, bench/page/standInLanguages.ts).
const data = languageData as Record<string, LanguageData>;
for (const code of fullLanguageOrder) if (!(code in data)) data[code] = standInLanguages[code]!;
const lazyMs = best(10, () => buildLanguageTables(languageTableSources()));
const eagerMs = best(5, () => buildLanguageTables(languageTableSources(), { eager: true }));
const entries = [...translations.values()].reduce((sum, record) => sum + record.words.size + record.pats.size, 0);
const firstBuild: number[] = [];
for (let k = 0; k < 10; k++) {
  buildLanguageTables(languageTableSources());
  const start = now();
  translations.get("ja");
  firstBuild.push(now() - start);
}
write(
  `language tables at start-up (en and zh-Hant built, ${fullLanguageOrder.length - 1} languages at first use): ` +
    `${lazyMs.toFixed(2)} ms; all ${translations.size} records at once: ${eagerMs.toFixed(2)} ms; ` +
    `one language's first build: ${Math.min(...firstBuild).toFixed(2)} ms`,
);
// Rebuilt as the eager build makes them, for the floor below (the same entries copied into maps).
const buildMs = eagerMs;
const values = coreKeys.map((key) => translate(key, "en"));
const floorKeys = Array.from({ length: entries }, (_, i) => coreKeys[i % coreKeys.length]! + (i >= coreKeys.length ? i : ""));
const floorMs = best(10, () => {
  const words = new Map<string, string>();
  for (let i = 0; i < entries; i++) words.set(floorKeys[i]!, values[i % values.length]!);
});
write(
  `language tables (${translations.size} records, ${entries} entries): ${buildMs.toFixed(2)} ms, ` +
    `floor (the same entries copied into maps) ${floorMs.toFixed(2)} ms, ratio ${(buildMs / floorMs).toFixed(1)}`,
);

const exact = coreKeys.filter((key) => key.length > 1);
const patterned = ["1,234张", "出生于黄河流域", "公元前12年3月5日出生", "稀有日本包", "升到 12 级", "图鉴 · 市场"];
const misses = ["这句话没有译文", "某某的前世是：", "张三"];
const plain = new Map(exact.map((key) => [key, key]));
let sink = 0;
measure("map lookup of a core text (floor)", (n) => {
  for (let i = 0; i < n; i++) sink += plain.get(exact[i % exact.length]!)!.length;
});
measure("translate, exact text (en)", (n) => {
  for (let i = 0; i < n; i++) sink += translate(exact[i % exact.length]!, "en").length;
});
measure("translate, exact text (zh-Hant)", (n) => {
  for (let i = 0; i < n; i++) sink += translate(exact[i % exact.length]!, "zh-Hant").length;
});
measure("translate, through the patterns (en)", (n) => {
  for (let i = 0; i < n; i++) sink += translate(patterned[i % patterned.length]!, "en").length;
});
measure("translate, no translation anywhere (ja, English fallback)", (n) => {
  for (let i = 0; i < n; i++) sink += translate(misses[i % misses.length]!, "ja").length;
});
if (sink === 42) write("");
