// One line per figure in play as the game builds it: card number, name, birth
// month, life, culture, short title, occupation, fame place and tier, talent
// tags and attribute tags. A committed copy of these lines
// (data/figures/snapshot.txt, written by scripts/snapshot-figures.ts) guards
// the figures' cards against unintended change.

import { fameIndexOf, fameTier, type TalentTag } from "../people/historical";
import { basePerson } from "../people/person";
import { famousRows } from "./lookup";
import { authoredProfileOf } from "./profiles";
import { famousOwnWishes } from "./wishes";

const tags = (list: readonly TalentTag[] | null) =>
  list === null ? "-" : list.map((t) => `${t.i}:${t.rank}:${t.fromAge ?? ""}`).join(",");

/** The snapshot lines; the model must be initialised. */
export function figureSnapshotLines(): string[] {
  return famousRows.map((row) => {
    const p = basePerson(row[0]);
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
