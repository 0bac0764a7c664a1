// Benchmarks of the numeric core, run by hand in Node and in JavaScriptCore
// (bench/page/run.sh bundles this file and runs it in both). Prints one line
// per figure; nothing here is a test.

import { setWishIdCount } from "../../page/src/state/cardStore";
import { cardStoreOf, collectionFromPages } from "../../page/src/state/collection";
import { encodeCompactKeys } from "../../page/src/state/saveCodec";
import { mulAddMod, mulAddModBig } from "../../page/src/state/exact";
import * as portable from "../../page/src/lib/portableMath";
import { seededRandom } from "../../page/src/lib/random";
import { engine, measure, now, write } from "./timing";

// Results flow into sink so that no loop is optimised away; each loop sums
// into a local first (a module-level double would be boxed on every store).
let sink = 0;

measure("seededRandom create + 1 draw", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += seededRandom(i * 7919 + 1, 608135816)();
  sink += acc;
});
measure("seededRandom draw", (n) => {
  const next = seededRandom(42, 1);
  let acc = 0;
  for (let i = 0; i < n; i++) acc += next();
  sink += acc;
});

const multiplier = 90348921669;
const offset = 11083666724;
measure("affine rank, limbs", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += mulAddMod(multiplier, i * 48271 + 99_000_000_000, offset);
  sink += acc;
});
measure("affine rank, BigInt", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += mulAddModBig(multiplier, i * 48271 + 99_000_000_000, offset);
  sink += acc;
});

measure("portable log", (n) => {
  let acc = 0;
  for (let i = 1; i <= n; i++) acc += portable.log(i * 1.37);
  sink += acc;
});
measure("Math.log", (n) => {
  let acc = 0;
  for (let i = 1; i <= n; i++) acc += Math.log(i * 1.37);
  sink += acc;
});
measure("portable exp", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += portable.exp((i % 1000) * 0.01);
  sink += acc;
});
measure("Math.exp", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += Math.exp((i % 1000) * 0.01);
  sink += acc;
});
measure("portable pow(10, y)", (n) => {
  let acc = 0;
  for (let i = 0; i < n; i++) acc += portable.pow(10, (i % 1000) * 0.01);
  sink += acc;
});

// A store of 1,000,000 random cards.
const count = 1_000_000;
const random = seededRandom(2026, 12);
const keys: string[] = [];
const seen = new Set<string>();
while (keys.length < count) {
  const key = `${1 + Math.floor(random() * 1e11)}:${Math.floor(random() * 1464)}`;
  if (!seen.has(key)) {
    seen.add(key);
    keys.push(key);
  }
}
const misses = keys.map((key) => {
  const [number, age] = key.split(":");
  return `${number}:${(Number(age) + 1) % 1464}`;
});

const gc = (globalThis as { gc?: () => void }).gc;
const heapNow = () => {
  if (typeof process === "undefined") return Number.NaN;
  gc?.();
  const usage = process.memoryUsage();
  return usage.heapUsed + usage.arrayBuffers;
};
const before = heapNow();
setWishIdCount(1);
const collection = collectionFromPages([]);
let start = now();
for (const key of keys) collection.push(key);
let ms = now() - start;
write(`${engine} push to a growing store: ${((ms * 1e6) / count).toFixed(0)} ns/card (${count} cards)`);
const after = heapNow();

start = now();
let found = 0;
for (const key of keys) if (collection.includes(key)) found++;
ms = now() - start;
write(`${engine} includes, owned keys: ${((ms * 1e6) / count).toFixed(0)} ns/lookup (${found} found)`);
start = now();
found = 0;
for (const key of misses) if (collection.includes(key)) found++;
ms = now() - start;
write(`${engine} includes, keys not owned: ${((ms * 1e6) / count).toFixed(0)} ns/lookup (${found} found)`);

start = now();
let length = 0;
for (let i = 0; i < count; i++) length += collection[i]!.length;
ms = now() - start;
write(`${engine} element read (key text built): ${((ms * 1e6) / count).toFixed(0)} ns/read`);

start = now();
const text = encodeCompactKeys(collection);
ms = now() - start;
write(`${engine} compact encoding of ${count} cards: ${ms.toFixed(0)} ms (${text.length} characters)`);

// Memory held by the store's typed arrays, the same on every engine.
const store = cardStoreOf(collection)!;
let pageBytes = 0;
for (const page of store.pages) pageBytes += page.byteLength;
let positionBytes = 0;
for (const bucket of store.buckets.values()) positionBytes += bucket.positions.byteLength;
write(
  `${engine} store arrays: pages ${(pageBytes / count).toFixed(2)} B/card, bucket positions ${(positionBytes / count).toFixed(2)} B/card, ${store.buckets.size} buckets`,
);
if (!Number.isNaN(before)) {
  write(
    `${engine} heap growth while filling the store: ${((after - before) / count).toFixed(1)} B/card${gc ? "" : " (run node with --expose-gc for a steadier figure)"}`,
  );
}
write(`${engine} (checksum ${sink > 0 ? "ok" : "?"} ${length})`);
