// The translation resource with every full language present: the languages
// that have no data yet are registered with the Spanish values under their
// own codes, so that start-up and the first switch can be measured with all
// sixteen records before the translations land. For benchmarks only:
//   cd page && node scripts/build.mjs --out DIR --language-index ../bench/page/standInLanguages.ts
import { fullLanguageFiles as shipped, languageData as shippedData, traditional } from "../../page/data/i18n/index";
import type { LanguageData } from "../../page/data/i18n/types";
import { fullLanguageOrder } from "../../page/src/i18n/tables";

const standIn = shippedData.es!;

export const languageData: Readonly<Record<string, LanguageData>> = Object.fromEntries(
  fullLanguageOrder.map((code) => [code, shippedData[code] ?? standIn]),
);

export const fullLanguageFiles: readonly { code: string; file: string; title: string }[] = fullLanguageOrder.map(
  (code) => shipped.find((entry) => entry.code === code) ?? { code, file: `${code}.ts`, title: `${code} (Spanish stand-in)` },
);

export { traditional };
