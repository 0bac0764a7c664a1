// Golden values of the wishes: a digest of the whole registry (ids are a
// stored format), the wish that people of every epoch draw at several ages
// with several attribute profiles, figures' wishes, and the swap of recent
// wishes. Every engine must print exactly the same lines.

import { famousRows } from "../src/figures/lookup";
import { FamousColumn } from "../src/figures/numbers";
import { initModel } from "../src/model";
import { birthEpochs } from "../src/people/epochs";
import { personWithOverrides } from "../src/people/person";
import { avoidRecentWish, chooseWish, wishById, wishDigest } from "../src/people/wishes";

const profiles = [
  [50, 50, 50, 50, 50, 50],
  [10, 20, 90, 90, 50, 10],
  [35, 85, 30, 20, 50, 80],
].map((scores) => scores.map((score) => ({ score })));

const ages = [72, 150, 200, 400, 800];

export function wishLines(): string[] {
  initModel();
  const lines: string[] = [`registry ${wishById.length} ${wishDigest()}`];
  let before = 0;
  for (const { last } of birthEpochs()) {
    for (let i = 0; i < 6; i++) {
      const n = before + 1 + Math.floor(((last - before - 1) * i) / 5);
      const p = personWithOverrides(n);
      const ids = ages.flatMap((age) =>
        profiles.map((scores) => chooseWish(p, age, p.birth + Math.floor((p.month + age) / 12), scores)?.id ?? 0),
      );
      const age = 400;
      const year = p.birth + Math.floor((p.month + age) / 12);
      const wish = chooseWish(p, age, year, profiles[0]!);
      let swapped = 0;
      if (wish) {
        const card = { id: n, age, year, wish: wish.text, wishKind: wish.kind, wishId: wish.id };
        swapped = avoidRecentWish(card, new Set([wish.id])).wishId;
      }
      lines.push(`wish ${n} ${ids.join(",")} swap ${swapped}`);
    }
    before = last;
  }
  // Every 40th figure in play at four ages: group, own and figure wishes.
  famousRows.forEach((row, k) => {
    if (k % 40 !== 0) return;
    const p = personWithOverrides(row[FamousColumn.id]);
    const shown = [100, 250, 500, 700].map((wanted) => {
      const age = Math.min(wanted, p.maxAge);
      const wish = chooseWish(p, age, p.birth + Math.floor((p.month + age) / 12), profiles[0]!);
      return wish ? `${wish.id}:${wish.text}` : "-";
    });
    lines.push(`figure wish ${p.id} ${shown.join(" | ")}`);
  });
  return lines;
}
