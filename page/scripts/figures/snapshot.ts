// One line per figure in play as the game builds it: card number, name, birth
// month, life, culture, short title, occupation, fame place and tier, talent
// tags and attribute tags. A committed copy of these lines
// (data/figures/snapshot.txt, written by scripts/snapshot-figures.ts) guards
// the figures' cards against unintended change.

import { famousRows } from "../../src/figures/lookup";
import { FamousColumn } from "../../src/figures/numbers";
import { authoredProfileOf } from "../../src/figures/profiles";
import { famousOwnWishes } from "../../src/figures/wishes";
import { fameIndexOf, fameTier, type TalentTag } from "../../src/people/historical";
import { basePerson } from "../../src/people/person";

const tags = (list: readonly TalentTag[] | null) =>
  list === null ? "-" : list.map((t) => `${t.i}:${t.rank}:${t.fromAge ?? ""}`).join(",");

/** The snapshot lines; the model must be initialised. */
export function figureSnapshotLines(): string[] {
  return famousRows.map((row) => {
    const p = basePerson(row[FamousColumn.id]);
    const h = p.historical!;
    return [
      p.id,
      p.name,
      p.birthMonth,
      p.life,
      p.profile,
      h.title,
      h.occupation,
      fameIndexOf(p.id),
      fameTier(p.id),
      authoredProfileOf(p.id) ? "profile" : "-",
      famousOwnWishes.has(String(p.id)) ? "own" : "-",
      tags(h.tags),
      tags(h.attributeTags),
    ].join("\t");
  });
}
