// Golden values of the card draw: the famous index (its intervals per tier,
// their weights and the UR share), the past-life card of typed names (the
// same card on every engine, names equal after NFKC giving the same card),
// and the name languages of the namesake pack.

import { languageNameLists } from "../src/draw/data/languageNames";
import { famousByTier, famousTierTotals, famousUrShare } from "../src/draw/famousIndex";
import { foldLatinName, initNameLanguages, nameLanguage, nameProfiles } from "../src/draw/nameLanguage";
import { pastLifeCard, pastLifeHash } from "../src/draw/themedPacks";
import { initModel } from "../src/model";
import { cardKeyOf } from "../src/state/cardKey";

const typedNames = [
  "Alice",
  "Ａｌｉｃｅ",
  "李白",
  "山田太郎",
  "김민준",
  "José Núñez",
  "Øyvind Łukasiewicz",
  "محمد",
  "🙂x",
  "",
];

const browser = { preferred: ["en-US"], interface: "en-US" };

export function drawLines(): string[] {
  initModel();
  initNameLanguages(languageNameLists);
  const lines: string[] = [];
  famousByTier().forEach((list, tier) => {
    let starts = 0;
    for (const [, entry] of list) starts = (starts * 31 + entry.start + entry.span + entry.identity.id) % 1_000_000_007;
    lines.push(`famous tier ${tier}: ${list.length} intervals, weight ${famousTierTotals()[tier]}, digest ${starts}`);
  });
  lines.push(`famous UR share ${famousUrShare()}`);
  for (const name of typedNames) {
    const card = pastLifeCard(name);
    lines.push(
      `past ${JSON.stringify(name)} ${pastLifeHash(name).join(" ")} ${cardKeyOf(card)} ${card.tier} ${card.name}`,
    );
  }
  for (const name of typedNames) {
    lines.push(
      `name ${JSON.stringify(name)} ${foldLatinName(name)} ${nameLanguage(name, browser)} ${nameProfiles(name, browser).join(",")}`,
    );
  }
  return lines;
}
