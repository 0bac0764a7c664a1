// Frozen person data: saves hold only card numbers, so any change to the
// tables, the name lists or the order of draws changes players' cards. This
// hash over a fixed spread of card numbers must only change on purpose.
import assert from "node:assert/strict";
import { test } from "node:test";
import { initModel } from "../model";
import { birthEpochs } from "./epochs";
import { romanizedNames } from "./nameMemory";
import { personWithOverrides } from "./person";
import { localizedName } from "./romanize";

initModel();

function fnv1a(text: string, hash: number): number {
  let h = hash;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h;
}

test("base persons of 1,300 card numbers across every epoch are unchanged", () => {
  let hash = 2166136261;
  let before = 0;
  const cultures = new Set<string>();
  for (const { last } of birthEpochs()) {
    for (let i = 0; i < 100; i++) {
      const n = before + 1 + Math.floor(((last - before - 1) * i) / 99);
      const p = personWithOverrides(n);
      cultures.add(p.profile);
      const forms = [romanizedNames.get(p.name), localizedName(p.name, "ko"), localizedName(p.name, "ar")];
      hash = fnv1a(JSON.stringify([p, ...forms]), hash);
    }
    before = last;
  }
  assert.equal(cultures.size, 37, "the sample reaches every culture");
  assert.equal(hash.toString(16), "e5240d5f");
});
