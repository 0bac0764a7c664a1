// Every historical figure checked as a finished card, at birth and at its
// greatest age: the rules a card screen and the draws rely on.

import assert from "node:assert/strict";
import { test } from "node:test";
import { fixedTargetFigureNames } from "../../data/figures/authored/cardFacts";
import { famousRows, lastCardNumber, numberOfOriginalName, specialFamousNumber } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { initModel } from "../model";
import { cardAtAge } from "./card";
import { fameTier } from "./historical";
import { personWithOverrides } from "./person";
import type { CardRecord } from "./types";

initModel();

const bands = [null, [104, 118], [121, 138], [141, 158], [161, 174]] as const;

function cardProblems(card: CardRecord, fixed: ReadonlySet<number>): string[] {
  const out: string[] = [];
  const f = fameTier(card.id);
  if (fixed.has(card.id)) {
    if (card.tier !== 4) out.push(`fixed figure tier ${card.tier}`);
  } else {
    if (card.tier !== f) out.push(`tier ${card.tier} for fame tier ${f}`);
    const [lo, hi] = bands[f]!;
    if (card.score < lo || card.score > hi) out.push(`score ${card.score} outside ${lo}..${hi}`);
  }
  if (card.nation === "") out.push("no nation");
  if (card.role === "") out.push("no role");
  if (card.year !== card.birth + Math.floor((card.month + card.age) / 12)) out.push(`year ${card.year}`);
  if (card.remaining < 1) out.push(`remaining ${card.remaining}`);
  if (card.attributes.length !== 6) out.push(`${card.attributes.length} attributes`);
  for (const a of card.attributes) {
    if (!Number.isInteger(a.rank) || a.rank < 1 || a.rank > 1e11) out.push(`${a.name} rank ${a.rank}`);
    if (!Number.isInteger(a.score) || a.score < 0) out.push(`${a.name} score ${a.score}`);
    if (a.scoreRank !== a.rank) out.push(`${a.name} score rank`);
    if (!a.basis) out.push(`${a.name} without basis`);
    if (a.source !== null && !a.source?.startsWith("https://")) out.push(`${a.name} source ${a.source}`);
  }
  for (let k = 1; k < card.tags.length; k++) {
    if (card.tags[k]!.rank < card.tags[k - 1]!.rank) out.push("tags out of rank order");
  }
  if (card.age >= 72 && !card.wish) out.push("no wish");
  if (card.age < 72 && card.wishId !== 0) out.push("a wish before six years");
  return out;
}

test("every figure in play is a sound card at birth and at its greatest age", () => {
  const fixed = new Set([specialFamousNumber, lastCardNumber, ...fixedTargetFigureNames.map(numberOfOriginalName)]);
  const problems: string[] = [];
  for (const row of famousRows) {
    const person = personWithOverrides(row[FamousColumn.id]);
    for (const age of [0, person.maxAge]) {
      for (const problem of cardProblems(cardAtAge(person, age), fixed as Set<number>)) {
        problems.push(`${row[FamousColumn.name]} (${row[FamousColumn.id]}) at ${age} months: ${problem}`);
      }
    }
  }
  assert.deepEqual(problems.slice(0, 20), [], `${problems.length} problems`);
});
