// Valid game states for the save-transfer tests and benchmarks: a seeded
// progress of any size in the loader's own form, made the page's live state,
// and helpers that read a save back into comparable data.

import { famousByNumber } from "../src/figures/lookup";
import { displayLevel } from "../src/levels/experience";
import { seededRandom } from "../src/lib/random";
import { cardFromKey } from "../src/people/card";
import { lifespanOf } from "../src/people/person";
import { wishById } from "../src/people/wishes";
import { isCanonicalCardKey } from "../src/state/cardKey";
import { deviceOnlyMembers, type GameState, isCardKey, startGameState } from "../src/state/gameState";
import type { LocalSaveStore } from "../src/state/persistence";
import { currentTrophyProgress, trophySummaryHolder, useSummaryHolder } from "../src/trophies/trophyCheck";
import { normaliseTrophyState } from "../src/trophies/trophyState";

/** Keys at age 0 of the first historical figures in play (for storyline queues). */
export function figureKeys(count: number): string[] {
  return [...famousByNumber.keys()].slice(0, count).map((number) => number + ":0");
}

/** `count` distinct valid card keys in a seeded order, each at an age within its person's lifespan (as play makes them). */
export function validCardKeys(count: number, seed = 1): string[] {
  const random = seededRandom(seed);
  const keys: string[] = [];
  const seen = new Set<string>();
  let number = 1_000_000 + Math.floor(random() * 1e9);
  while (keys.length < count) {
    number += 1 + Math.floor(random() * 5000);
    const age = Math.floor(random() * (Math.min(lifespanOf(number), 1463) + 1));
    const key = number + ":" + age;
    if (!isCanonicalCardKey(key) || !isCardKey(key) || seen.has(key)) continue;
    seen.add(key);
    keys.push(key);
  }
  return keys;
}

/** The share of a progress's cards in each list beside the collection. */
export interface ListShares {
  favorites: number;
  gifted: number;
  nameOverrides: number;
  pastLives: number;
}

const defaultListShares: ListShares = { favorites: 0.05, gifted: 0.02, nameOverrides: 0.01, pastLives: 0.01 };

function drawOf(pack: string, cardKeys: string[], wishId: number): Record<string, unknown> {
  return {
    cards: [cardKeys[0]],
    queue: [],
    wishId,
    pack,
    rest: cardKeys.slice(1).map((key, i) => ({ key, wishId: i, queue: [], tier: cardFromKey(key).tier })),
  };
}

/**
 * A stored progress of `count` cards in the loader's form, with wishes,
 * favourites, gifts, typed names (markup characters and a character beyond
 * the BMP among them), a pending five-card draw, a parked draw, a market, a
 * trophy record and a level. `shares` sets the share of the cards in each
 * of the four lists beside the collection (a benchmark's large lists).
 */
export function storedProgress(count: number, seed = 1, shares: Partial<ListShares> = {}): Record<string, unknown> {
  const share = { ...defaultListShares, ...shares };
  const random = seededRandom(seed, 7);
  const keys = validCardKeys(count, seed);
  const pick = (share: number) => keys.filter(() => random() < share);
  const cardWishes: Record<string, number> = {};
  for (const key of pick(0.3)) cardWishes[key] = 1 + Math.floor(random() * Math.min(65534, wishById.length - 1));
  const names = ["<b>阿</b>&", "𠀀𠀁名", "", 'Ann "Q" O\'Neil', "李白"];
  const nameMap = (share: number) => {
    const map: Record<string, string> = {};
    for (const key of pick(share)) map[key] = names[Math.floor(random() * names.length)]!;
    return map;
  };
  const drawKeys = validCardKeys(6, seed + 1000);
  const queue = figureKeys(2);
  return {
    keys,
    favorites: pick(share.favorites),
    wishHistory: Array.from({ length: 40 }, () => Math.floor(random() * wishById.length)),
    cardWishes,
    pending: { ...drawOf("base:5", drawKeys.slice(0, 5), 3), queue },
    draws: 1234 + count,
    sound: false,
    guideSeen: true,
    drama: { queue },
    packs: { "base:1": 3, "base:5": 1, "europe:1": 2 },
    currentPack: "base:5",
    market: {
      slot: "2026-12-13",
      offers: ["base:1", "europe:1", "rare:1", "asia:3", "gold:1", "past:1"],
      claimed: [0, 2],
      goldClaimLevel: 10,
      baseAt: 1765584000000,
    },
    gifted: pick(share.gifted),
    pastLives: nameMap(share.pastLives),
    nameOverrides: nameMap(share.nameOverrides),
    freeUsed: ["past"],
    giftDay: { day: "2026-12-13", count: 2 },
    trophy: { seen: { pack: 3 }, n: { pack: 12 }, kinds: ["base", "europe"], day: "2026-12-13" },
    level: { lv: 7, charge: 3, tints: [0, 1, 4] },
    parked: { "europe:1": drawOf("europe:1", drawKeys.slice(5, 6), 0) },
    baseLimited: true,
    chests: 2,
    pity: { off: false, boost: 0.25 },
    pitySR: { off: true, boost: 0 },
    urPity: 3,
  };
}

/**
 * `storedProgress` as play leaves it: every trophy step that its collection,
 * counters and level reach is recorded as seen, as the game's check records
 * each step when it is reached. A game started from it awards nothing, so the
 * progress a save of it holds is the progress the game then has (a progress
 * with cards but no trophies seen would earn them all, and levels with them,
 * at its first start). Makes it the live game state on the way.
 */
export function playedProgress(count: number, seed = 1, shares: Partial<ListShares> = {}): Record<string, unknown> {
  const stored = storedProgress(count, seed, shares);
  const state = startWith(structuredClone(stored));
  state.trophy = normaliseTrophyState(state.trophy);
  const holder = trophySummaryHolder();
  useSummaryHolder({ cachedTrophySummary: undefined });
  const shownLevel = displayLevel.lv;
  displayLevel.lv = state.level.lv;
  try {
    const seen = { ...(stored.trophy as { seen: Record<string, number> }).seen };
    for (const entry of currentTrophyProgress()) {
      if (entry.reached > (seen[entry.track.id] ?? 0)) seen[entry.track.id] = entry.reached;
    }
    stored.trophy = { ...(stored.trophy as object), seen };
  } finally {
    useSummaryHolder(holder);
    displayLevel.lv = shownLevel;
  }
  return stored;
}

/** Makes a stored progress the page's live game state, as the start-up would. */
export function startWith(stored: unknown): GameState {
  const save = {
    loadedSave: () => stored,
    hasRevision: () => true,
    holdBackWrites: () => {
      throw new Error("the test progress could not be repaired");
    },
  } as unknown as LocalSaveStore;
  return startGameState(save);
}

/** The data of a progress in a comparable form: member order ignored, the collection and wishes as lists. */
export function progressImage(progress: Record<string, unknown>): Record<string, unknown> {
  const image: Record<string, unknown> = {};
  for (const name of Object.keys(progress).sort()) {
    // What stays on the device is no part of the progress a file carries.
    if (deviceOnlyMembers.has(name)) continue;
    const value = progress[name];
    if (name === "keys") image.keys = [...(value as Iterable<string>)];
    else if (name === "cardWishes") image.cardWishes = Object.entries(value as object).sort();
    else if (name === "nameOverrides" || name === "pastLives") image[name] = Object.entries(value as object).sort();
    else image[name] = JSON.parse(JSON.stringify(value));
  }
  return image;
}

/**
 * A progress image without the market's shelf of the quarter hour (slot,
 * offers, claims): a game started from a save draws a new shelf when the
 * save's quarter hour has passed, and keeps the rest of the market.
 */
export function withoutShelf(image: Record<string, unknown>): Record<string, unknown> {
  if (image.market === null || typeof image.market !== "object") return image;
  const { slot: _slot, offers: _offers, claimed: _claimed, ...market } = image.market as Record<string, unknown>;
  return { ...image, market };
}
