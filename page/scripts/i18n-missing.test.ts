import assert from "node:assert/strict";
import { test } from "node:test";
import { languageData } from "../data/i18n/index";
import * as keys from "../data/i18n/keys";
import { missingValues } from "./i18n-missing";

test("lists the keys whose value is empty or absent, with the English beside them", () => {
  const en = languageData.en!;
  const es = languageData.es!;
  assert.deepEqual(missingValues("es", es, en), []);
  const gaps = {
    ...es,
    core: ["", ...es.core.slice(1)],
    wishMap: es.wishMap.slice(0, -1),
    famousWishes: es.famousWishes.map((value, i) => (i === 2 ? "" : value)),
  };
  assert.deepEqual(missingValues("es", gaps, en), [
    ["core", keys.coreKeys[0], en.core[0]],
    ["wishMap", keys.wishMapKeys.at(-1), en.wishMap.at(-1)],
    ["famousWishes", keys.famousWishKeys[2], ""],
  ]);
});
