// Golden values of the historical figures: the talent rank maps, the card
// number scramble and a sample of figures as persons, with their fame tiers and
// talent tags. Every engine must print exactly the same lines.

import { fameOrder, famousRows, restoreCardNumber } from "../src/figures/lookup";
import { FamousColumn } from "../src/figures/numbers";
import { talentTable } from "../src/figures/talents";
import { initModel } from "../src/model";
import { fameIndexOf, fameTier, simplifyTitle } from "../src/people/historical";
import { basePerson } from "../src/people/person";

const tagText = (tags: readonly { i: number; rank: number; tier: number }[] | null) =>
  tags === null ? "-" : tags.map((t) => `${t.i}:${t.rank}:${t.tier}`).join(",");

export function figureLines(): string[] {
  initModel();
  const lines: string[] = [];
  talentTable.forEach((t, i) => {
    lines.push(`talent ${i} ${t.seed} ${t.multiplier} ${t.offset}`);
  });
  for (const x of [0, 1, 4294967295, 4294967296, 137438953471, 88202537867, 100000000001]) {
    lines.push(`restore ${x} ${restoreCardNumber(x)}`);
  }
  // Every 25th figure in play and the two added ones, as the person generator builds them.
  const sample = famousRows.filter((_, k) => k % 25 === 0 || k >= famousRows.length - 2);
  for (const row of sample) {
    const p = basePerson(row[FamousColumn.id]);
    const h = p.historical!;
    lines.push(
      [
        `figure ${p.id}`,
        p.birthMonth,
        p.life,
        p.maxAge,
        p.profile,
        h.title,
        simplifyTitle(row[FamousColumn.title]),
        fameIndexOf(p.id),
        fameTier(p.id),
        tagText(h.tags),
        tagText(h.attributeTags),
      ].join(" "),
    );
  }
  lines.push(`fame order ${fameOrder.length} ${fameOrder.slice(0, 5).join(",")}`);
  return lines;
}
