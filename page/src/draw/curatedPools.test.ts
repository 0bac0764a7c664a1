// The curated pools against the real person generator: every key of every
// list must still name a card of its list's tier and region group with at
// least its band's interest, because the draw serves pool keys without testing
// them again. A change of the generator that breaks a key fails here; the pools
// are then rebuilt with scripts/build-curated-pools.ts.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { initModel } from "../model";
import { cardFromKey } from "../people/card";
import { personWithOverrides, specialCards } from "../people/person";
import { isCanonicalCardKey } from "../state/cardKey";
import { isCardKey } from "../state/gameState";
import { designatedTier } from "../state/ranks";
import { regionGroupOf } from "./catalogue";
import { curatedPools, poolBandCapacities } from "./curatedPools";
import { cardInterest, interestBands } from "./interest";

initModel();

const pools = curatedPools();
const numberOf = (key: string) => Number(key.slice(0, key.indexOf(":")));
const ageOf = (key: string) => Number(key.slice(key.indexOf(":") + 1));

interface Entry {
  key: string;
  tier: number;
  group: number;
  band: number;
}
const entries: Entry[] = pools.flatMap((groups, tier) =>
  groups.flatMap((bands, group) => bands.flatMap((list, band) => list.map((key) => ({ key, tier, group, band })))),
);
const sizes = pools.map((groups) => groups.map((bands) => bands.map((list) => list.length)));
const sum = (values: number[]) => values.reduce((a, b) => a + b, 0);

describe("curated pools: the table", () => {
  test("has 5 tiers of 11 groups of 6 bands, no list above its band's capacity", () => {
    assert.equal(pools.length, 5);
    for (const groups of pools) {
      assert.equal(groups.length, 11);
      for (const bands of groups) {
        assert.equal(bands.length, 6);
        for (const [band, list] of bands.entries()) assert.ok(list.length <= poolBandCapacities[band]!);
      }
    }
  });

  test("holds 7,069 entries, per tier and band as planned", () => {
    const perTierAndBand = sizes.map((groups) => [0, 1, 2, 3, 4, 5].map((band) => sum(groups.map((g) => g[band]!))));
    assert.deepEqual(perTierAndBand, [
      [660, 440, 330, 264, 220, 198],
      [660, 440, 330, 264, 220, 198],
      [648, 421, 313, 244, 202, 177],
      [471, 175, 94, 49, 31, 16],
      [3, 1, 0, 0, 0, 0],
    ]);
    assert.equal(entries.length, 7069);
  });

  test("N and R are full; SR misses keys only in Oceania and in East Asia's band 5", () => {
    const full = [60, 40, 30, 24, 20, 18];
    for (const tier of [0, 1]) for (const group of sizes[tier]!) assert.deepEqual(group, full);
    sizes[2]!.forEach((group, index) => {
      const expected = index === 9 ? [48, 21, 13, 4, 2, 1] : index === 4 ? [60, 40, 30, 24, 20, 14] : full;
      assert.deepEqual(group, expected, `SR group ${index}`);
    });
  });

  test("SSR is fullest in South Asia, emptiest in Oceania, with 11 empty lists; UR holds four keys", () => {
    assert.deepEqual(sizes[3]![2], [60, 40, 20, 14, 10, 6]);
    assert.deepEqual(sizes[3]![9], [6, 4, 2, 1, 0, 0]);
    assert.equal(sizes[3]!.flat().filter((size) => size === 0).length, 11);
    const urPlaces = entries.filter((e) => e.tier === 4).map((e) => `${e.group}/${e.band}`);
    assert.deepEqual(urPlaces.sort(), ["1/0", "1/1", "7/0", "8/0"]);
  });

  test("6,644 distinct keys: a key repeats only in adjacent bands of its own tier and group", () => {
    const bandsOfKey = new Map<string, Entry[]>();
    for (const entry of entries) bandsOfKey.set(entry.key, [...(bandsOfKey.get(entry.key) ?? []), entry]);
    assert.equal(bandsOfKey.size, 6644);
    let multiBand = 0;
    for (const [key, places] of bandsOfKey) {
      const bands = places.map((place) => place.band);
      assert.equal(new Set(places.map((place) => `${place.tier}/${place.group}`)).size, 1, `${key} in two lists`);
      assert.equal(new Set(bands).size, bands.length, `${key} twice in one list`);
      assert.equal(Math.max(...bands) - Math.min(...bands), bands.length - 1, `${key} in bands ${bands}`);
      if (bands.length > 1) multiBand++;
    }
    assert.equal(multiBand, 236);
  });

  test("keys are canonical and valid, and no card number stands with two ages", () => {
    const keyOfNumber = new Map<number, string>();
    for (const { key } of entries) {
      assert.ok(isCanonicalCardKey(key) && isCardKey(key), key);
      const other = keyOfNumber.get(numberOf(key));
      assert.ok(other === undefined || other === key, `${other} and ${key}`);
      keyOfNumber.set(numberOf(key), key);
    }
  });

  test("22 entries are designated numbers (19 SSR, 3 UR); the rest reach their tier by their own ranks", () => {
    assert.equal(entries.filter((e) => designatedTier(numberOf(e.key) - 1) > 0).length, 22);
  });
});

describe("curated pools: every key under the person generator", () => {
  test("names a generated person whose card has the list's tier, group and least interest", () => {
    const checked = new Map<string, { tier: number; group: number; interest: number }>();
    const faults: string[] = [];
    for (const { key, tier, group, band } of entries) {
      let facts = checked.get(key);
      if (!facts) {
        const n = numberOf(key);
        const person = personWithOverrides(n);
        if (person.historical || specialCards.has(n)) faults.push(`${key}: not a generated person`);
        if (ageOf(key) > person.maxAge) faults.push(`${key}: beyond the greatest age ${person.maxAge}`);
        const card = cardFromKey(key);
        facts = { tier: card.tier, group: regionGroupOf(card), interest: cardInterest(card) };
        checked.set(key, facts);
      }
      if (facts.tier !== tier) faults.push(`${key}: tier ${facts.tier} in a list of tier ${tier}`);
      if (facts.group !== group) faults.push(`${key}: group ${facts.group} in a list of group ${group}`);
      if (facts.interest < interestBands[band]!) faults.push(`${key}: interest ${facts.interest} in band ${band}`);
    }
    assert.deepEqual(faults, []);
  });
});
