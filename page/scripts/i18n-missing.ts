// Lists the keys a full language has no value for, once scripts/i18n-keys.ts
// has lined its file up with new keys (a new or changed Chinese text gets an
// empty value there). Prints "key<TAB>English" lines, ready to be translated
// in place and handed back with `npx tsx scripts/i18n-keys.ts --fill es=file.tsv`.
//
//   npx tsx scripts/i18n-missing.ts es            every list of Spanish
//   npx tsx scripts/i18n-missing.ts es > es.tsv   the same, as a file to fill

import { languageData } from "../data/i18n/index";
import * as keys from "../data/i18n/keys";
import type { LanguageData } from "../data/i18n/types";

/** [list name, key, English value] for every key of `code` whose value is missing or empty. */
export function missingValues(code: string, data: LanguageData, english: LanguageData): [string, string, string][] {
  const lists: [string, readonly string[], readonly string[], readonly string[]][] = [
    ["core", keys.coreKeys, data.core, english.core],
    ["supplement", keys.supplementKeys, data.supplement, english.supplement],
    ["wishMap", keys.wishMapKeys, data.wishMap, english.wishMap],
  ];
  if (code !== "en") lists.push(["famousWishes", keys.famousWishKeys, data.famousWishes, []]);
  const out: [string, string, string][] = [];
  for (const [name, keyList, values, englishValues] of lists) {
    keyList.forEach((key, i) => {
      if (!values[i]) out.push([name, key, englishValues[i] ?? ""]);
    });
  }
  return out;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const code = process.argv[2];
  const data = code ? languageData[code] : undefined;
  if (!code || !data) {
    console.error(`usage: npx tsx scripts/i18n-missing.ts <code>; codes: ${Object.keys(languageData).join(" ")}`);
    process.exit(2);
  }
  const missing = missingValues(code, data, languageData.en!);
  for (const [list, key, english] of missing) console.log(`# ${list}: ${english}\n${key}\t`);
  console.error(`${code}: ${missing.length} keys without a value`);
}
