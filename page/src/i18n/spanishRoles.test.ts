import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { languageData } from "../../data/i18n/index";
import * as keys from "../../data/i18n/keys";
import { figureRoleLine } from "../../test-support/figureCards";
import { initModel } from "../model";
import { translate } from "./translate";

before(() => initModel());

/** The role part of a figure's Spanish card line in the given year of its life ("Mujer · Filósofa"). */
const figureLine = (storedName: string, year: number): string => translate(figureRoleLine(storedName, year), "es");

describe("Spanish roles on women's and men's cards", () => {
  test("figures carry their title in their own gender", () => {
    const cases: [string, number, string][] = [
      ["Hypatia", 400, "Mujer · Filósofa"],
      ["Thales of Miletus", -580, "Hombre · Filósofo"],
      ["Marie Curie", 1900, "Mujer · Física"],
      ["Wu Zetian", 700, "Mujer · Emperatriz"],
      ["Qin Shi Huang", -215, "Hombre · Emperador"],
      ["Maria Theresa", 1750, "Mujer · Archiduquesa"],
      ["Margaret Thatcher", 1980, "Mujer · Primera ministra"],
      ["Anna Pavlova", 1910, "Mujer · Bailarina de ballet"],
      ["Rudolf Nureyev", 1970, "Hombre · Bailarín de ballet"],
      ["Hatshepsut", -1470, "Mujer · Faraón"],
    ];
    for (const [name, year, expected] of cases) assert.equal(figureLine(name, year), expected, name);
  });

  test("a feminine form never names a thing, a waitress or the masculine again", () => {
    const es = languageData.es!;
    const core = new Map(keys.coreKeys.map((key, i) => [key, es.core[i]]));
    // Feminines of roles that Spanish readers take for a road, a bin, a rice cooker, a quarry,
    // a printer, a garage, a digger, calm weather, tile works, brickworks or an adobe mould.
    const thing =
      /^(Carretera|Papelera|Arrocera|Cantera|Impresora|Cochera|Excavadora|Serena|Tejera|Ladrillera|Adobera)\b|^Moza\b/;
    for (const [key, value] of Object.entries(es.feminine ?? {})) {
      assert.doesNotMatch(value, thing, key);
      assert.notEqual(value, core.get(key), `${key}: the feminine repeats the core`);
    }
  });
});
