// Numbers as each language of the game writes them: grouping, decimal mark and
// percent sign come from the engine's locale data, which differ between
// engines (Arabic digits by default in one, Western in another); the game asks
// for the same digits everywhere, and this section holds both engines to it.

import { languageList } from "../src/i18n/languages";
import { formatDecimal, formatNumber, formatPercent } from "../src/i18n/translate";

export function numberLines(): string[] {
  return languageList.map(
    ([code]) =>
      `${code} ${JSON.stringify([formatNumber(1234567, code), formatDecimal("99.50", code), formatPercent("76.6338", code)])}`,
  );
}
