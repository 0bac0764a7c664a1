import { writeFileSync } from "node:fs";
import { test } from "node:test";
import { famousRows } from "../figures/lookup";
import { buildLanguageTables } from "../i18n/tables";
import { translate } from "../i18n/translate";
import { initModel, languageTableSources } from "../model";
import { cardAtAge } from "../people/card";
import { personWithOverrides } from "../people/person";
import type { CardRecord } from "../people/types";

initModel();
buildLanguageTables(languageTableSources());

function mix(n: number): number {
  let h = Math.imul(n ^ (n >>> 16), 0x45d9f3b) >>> 0;
  h = Math.imul(h ^ (h >>> 16), 0x45d9f3b) >>> 0;
  return (h ^ (h >>> 16)) >>> 0;
}

test("sample", () => {
  const cards: CardRecord[] = [];
  // 170 ordinary cards spread over the range, weighted to show every era: 10 per epoch block of the card numbers.
  const bounds = [1, 6684310890, 7652392010, 46812740597, 69437806920, 80313287349, 83012103077, 86454819705, 88922469787, 91806999106, 96967355861, 98127906268, 99566069862, 100000000000];
  for (let k = 0; k < 13; k++) {
    const lo = bounds[k]!;
    const hi = bounds[k + 1]!;
    const count = k === 2 || k === 3 ? 24 : k < 2 ? 6 : 13;
    for (let i = 0; i < count; i++) {
      const n = lo + Math.floor(((hi - lo) * (i + 0.5)) / count) + (mix(i + 31 * k) % 1000);
      const person = personWithOverrides(n, false);
      cards.push(cardAtAge(person, mix(n) % (person.maxAge + 1)));
    }
  }
  // 30 figures, Korean and Israeli ones and office holders among them.
  const names = ["Yu Seong-ryong", "Sejong the Great", "Golda Meir", "Oliver Cromwell", "Pericles", "Patrick Henry", "Yitzhak Rabin", "Taejo of Goryeo", "Kim Il-sung", "David Ben-Gurion"];
  const figureRows = famousRows.filter((row, i) => names.includes(row[16]) || i % 100 === 7);
  for (const row of figureRows.slice(0, 30)) {
    const person = personWithOverrides(row[0], false);
    cards.push(cardAtAge(person, Math.floor(0.55 * person.maxAge)));
  }
  const head = ["card", "year", "region", "culture", "sex", "age_years", "nation_zh", "nation_en", "era_zh", "era_en", "role_zh", "role_en", "title_zh", "title_en", "wish_zh", "wish_en", "nation_ja", "era_ja", "nation_ru", "era_ru", "nation_ar", "era_ar", "nation_es", "era_es"];
  const lines = [head.join("\t")];
  const role = (card: CardRecord, lang: string) => {
    const line = translate(`${card.female ? "女" : "男"} · ${card.role}`, lang);
    return line.slice(line.lastIndexOf(lang === "ja" ? "／" : " · ") + (lang === "ja" ? 1 : 3));
  };
  for (const c of cards) {
    const title = c.historical ? c.historical.title : "";
    lines.push(
      [
        c.id,
        c.year,
        c.region + " / " + translate(c.region, "en"),
        c.profile,
        c.female ? "F" : "M",
        Math.floor(c.age / 12),
        c.nation,
        translate(c.nation, "en"),
        c.era,
        translate(c.era, "en"),
        c.role,
        role(c, "en"),
        title,
        title ? translate(title, "en") : "",
        c.wish ?? "",
        c.wish ? translate(c.wish, "en") : "",
        translate(c.nation, "ja"),
        translate(c.era, "ja"),
        translate(c.nation, "ru"),
        translate(c.era, "ru"),
        translate(c.nation, "ar"),
        translate(c.era, "ar"),
        translate(c.nation, "es"),
        translate(c.era, "es"),
      ].join("\t"),
    );
  }
  writeFileSync("/work/briefs/sample-people.tsv", lines.join("\n") + "\n");
  console.log(lines.length - 1, "cards");
});
