// The binder's listing of a 1,000,000-card collection, in Node and in
// JavaScriptCore (bench/page/run.sh). Prints figures; nothing here is a test.
//
// - The sort rows: what one card's row costs (the card builder's tier, scores
//   and lifespan, measured on 5,000 cards beside the whole card of the same
//   keys), and so what rows for the whole collection cost once.
// - With the rows made: a sorted listing, a tier-filtered listing and a
//   favourites listing of the million cards, each built in 12 ms slices as the
//   page builds it, with its slice count, its longest slice, and a page read
//   from it; beside the floor of one plain pass over a million collection
//   indexes reading their sort values.
// The rows of the whole collection get synthetic values here (the card
// builder would take most of a minute); the listing's work does not depend on
// which values the rows hold, only on how many groups they make, and the
// synthetic values spread like attribute scores (0..189).

import { initModel } from "../../page/src/model";
import { cardFromKey } from "../../page/src/people/card";
import { binderSortEntry } from "../../page/src/binder/binderSortEntry";
import {
  BinderPager,
  BinderSortRows,
  dropBinderPageCache,
  type PagerEnvironment,
  type SortEntry,
} from "../../page/src/binder/binderPager";
import { toCollection } from "../../page/src/state/saveCodec";
import { seedHash } from "../../page/src/lib/random";
import { engine, now, write } from "./timing";

initModel();
const size = 1_000_000;
const list: string[] = [];
for (let i = 0; i < size; i++) list.push(`${1000 + i * 7919}:${i % 240}`);
const keys = toCollection(list);

// One row from the card builder, after a warm-up of the builder's lazy tables,
// beside its floor: the whole card of the same keys, which a row once cost.
let sink = 0;
for (const key of list.slice(0, 2000)) sink += binderSortEntry(key).tier + cardFromKey(key).tier;
const sample = list.slice(2000, 7000);
let rowMs = 0;
let cardMs = 0;
for (let part = 0; part < sample.length; part += 500) {
  const keysOfPart = sample.slice(part, part + 500);
  let t = now();
  for (const key of keysOfPart) sink += cardFromKey(key).tier;
  cardMs += now() - t;
  t = now();
  for (const key of keysOfPart) sink += binderSortEntry(key).values[0]!;
  rowMs += now() - t;
}
const perRow = rowMs / sample.length;
write(
  `${engine} binder sort row from the card builder: ${(perRow * 1000).toFixed(1)} µs/card (${(rowMs / cardMs).toFixed(2)}x the whole card, ${((cardMs / sample.length) * 1000).toFixed(1)} µs); rows for ${size.toLocaleString("en")} cards once: ${((perRow * size) / 1000).toFixed(1)} s, made in 12 ms slices while the binder shows`,
);

// Rows with synthetic values, as the row store holds them.
const synthetic = (key: string): SortEntry => {
  const h = seedHash(Number(key.slice(0, key.indexOf(":"))));
  const values = [0, 1, 2, 3, 4, 5].map((k) => (h >>> (k * 4)) % 190);
  return { tier: h % 1000 < 3 ? 3 : h % 100 < 2 ? 2 : h % 10 < 2 ? 1 : 0, values: [...values, 300 + (h % 1100)] };
};
const rows = new BinderSortRows(synthetic);
const fillStart = now();
rows.extend(keys, () => false);
write(`${engine} binder sort rows filled (synthetic values): ${(now() - fillStart).toFixed(0)} ms for ${size.toLocaleString("en")} cards`);

// The floor: one pass over every index reading a sort value.
const floorStart = now();
for (let c = size - 1; c >= 0; c--) sink += rows.value(c, 1);
const floor = now() - floorStart;
write(`${engine} floor: one pass over ${size.toLocaleString("en")} indexes reading a sort value: ${floor.toFixed(1)} ms`);

/** Builds a listing to its end the way the page does (0 ms timers between slices), timing each slice. */
function listing(name: string, favourites: Set<string> | null, tier: number | null, sort: number): void {
  dropBinderPageCache();
  const queue: (() => void)[] = [];
  const env: PagerEnvironment = { now, later: (run) => queue.push(run), binderShown: () => true };
  const slices: number[] = [];
  const start = now();
  let t = now();
  let result = BinderPager(keys, favourites, tier, sort, rows, () => {}, env);
  slices.push(now() - t);
  while (queue.length) {
    t = now();
    queue.shift()!();
    slices.push(now() - t);
  }
  result ??= BinderPager(keys, favourites, tier, sort, rows, () => {}, env);
  const total = now() - start;
  const pageStart = now();
  const page = result!.page(Math.floor(result!.length / 2), 20);
  const pageMs = now() - pageStart;
  sink += page.length;
  write(
    `${engine} binder ${name}: ${total.toFixed(0)} ms in ${slices.length} slices (longest ${Math.max(...slices).toFixed(1)} ms), ${result!.length.toLocaleString("en")} listed, a middle page ${pageMs.toFixed(2)} ms; listing / floor ${(total / floor).toFixed(1)}`,
  );
}

listing("sorted by 智力", null, null, 1);
listing("sorted by lifespan", null, null, 6);
listing("tier SR only", null, 2, -1);
listing("tier R sorted by 体质", null, 1, 0);
const favourites = new Set(list.filter((_, i) => i % 97 === 0));
listing(`favourites only (${favourites.size.toLocaleString("en")})`, favourites, null, -1);
write(`${engine} (checksum ${sink % 10})`);
