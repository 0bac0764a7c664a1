// Frozen cards: saves hold only card keys and wish ids, so a change of any
// card changes players' collections. The golden run prints these same cards in
// both engines; this hash over their JSON must only change on purpose, with
// the golden reference rewritten in the same change.
import assert from "node:assert/strict";
import { test } from "node:test";
import { cardLines } from "../../golden/cards";

function fnv1a(text: string, hash: number): number {
  let h = hash;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h;
}

test("about 2,000 cards over every epoch, tier, designated number, figure and special card are unchanged", () => {
  const lines = cardLines();
  const tiers = new Set(lines.map((line) => (JSON.parse(line.slice(line.indexOf("\t") + 1)) as { tier: number }).tier));
  assert.deepEqual([...tiers].sort(), [0, 1, 2, 3, 4], "the sample reaches every tier");
  assert.equal(lines.length, 2211);
  let hash = 2166136261;
  for (const line of lines) hash = fnv1a(line + "\n", hash);
  assert.equal(hash.toString(16), "b661ec87");
});
