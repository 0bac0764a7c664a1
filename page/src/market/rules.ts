// The market's rules, without a page: the fifteen-minute slot a shelf
// belongs to, the draw of a shelf of six packs, the free famous pack that
// opens at every tenth stored level, the free basic packs every five
// minutes, the count of open claims, and the claims themselves. Each claim
// changes the state it is given; the game's market actions run them and end
// in the session step (one save, one trophy check); the view only shows what
// happened.
//
// Every reader of the market record goes through the game's `currentMarket`,
// which draws a new shelf (`restockMarket`) the first time the market is
// read in a new slot (never ahead of time), so the record is always the
// shelf of the current slot.

import { defaultPackKey } from "../draw/catalogue";
import { random, type UnitSource } from "../draw/chance";
import { shelfNames, shelfPackCount, shelfPacks, shelfWeights } from "../draw/shelves";
import { pickUniform, pickWeighted } from "../lib/random";
import { isSafeIntIn } from "../lib/values";
import { type GameState, gameState, type MarketRecord } from "../state/gameState";
import { registerProgressionRepair } from "../state/repairServices";

/** A shelf stands for a quarter of an hour of UTC time. */
export const marketSlotMs = 900_000;
/** The free basic packs: this many per claim, then this wait. */
export const freeBaseCount = 5;
export const freeBaseWaitMs = 300_000;
/** The free famous pack, opened again at every tenth stored level. */
export const freeFamousKey = "goldFamous:1";
/** The number of offers on a shelf. */
export const shelfSize = 6;

/** The index of the slot holding the time `ms` (milliseconds since the epoch). */
export function marketSlotIndex(ms: number): number {
  return Math.floor(ms / marketSlotMs);
}

/** The stored key of that slot: "15m#" and the index in decimal. */
export function marketSlotKey(ms: number): string {
  return "15m#" + marketSlotIndex(ms);
}

/** The first moment of the slot after the one holding `ms`. */
export function nextSlotStart(ms: number): number {
  return (marketSlotIndex(ms) + 1) * marketSlotMs;
}

const weightedShelves = (): (readonly [number, string])[] => shelfNames.map((shelf, i) => [shelfWeights[i]!, shelf]);

/**
 * Six pack keys for a new shelf: each time a shelf by its weight, then one of
 * its packs not offered yet (any of them once all are), then its count. Six
 * different packs, unless the two-pack "gold" shelf came up three times.
 */
export function drawMarketOffers(source: UnitSource = random): string[] {
  const pairs = weightedShelves();
  const chosen = new Set<string>();
  const offers: string[] = [];
  for (let i = 0; i < shelfSize; i++) {
    const shelf = pickWeighted(pairs, source);
    const ids = shelfPacks(shelf);
    const fresh = ids.filter((id) => !chosen.has(id));
    const id = pickUniform(fresh.length > 0 ? fresh : ids, source);
    chosen.add(id);
    offers.push(id + ":" + shelfPackCount(shelf, id, source));
  }
  return offers;
}

/**
 * Makes the state's market record that of the slot of `now`: created on first
 * use, restocked when its slot is not the slot of `now` or it does not hold a
 * full shelf. The famous pack's threshold and the basic packs' wait carry
 * over. True when the record changed (it then needs saving).
 */
export function restockMarket(state: Pick<GameState, "market">, now: number): boolean {
  let market = state.market;
  let changed = false;
  if (!market) {
    market = { slot: "", offers: [], claimed: [], goldClaimLevel: 0, baseAt: 0 };
    state.market = market;
    changed = true;
  }
  const slot = marketSlotKey(now);
  if (market.slot !== slot || market.offers.length !== shelfSize) {
    market.slot = slot;
    market.offers = drawMarketOffers();
    market.claimed = [];
    changed = true;
  }
  return changed;
}

/**
 * The stored threshold of the last famous claim: `goldClaimLevel` when it is
 * a safe integer ≥ 0, else ten per claim of the older `goldClaims` count, else
 * 0. An older count so large that ten times it is no longer exact is not a
 * count at all (the next load could not read it back), and reads as 0 too.
 */
export function readGoldClaimLevel(stored: Readonly<Record<string, unknown>>): number {
  const level = stored.goldClaimLevel;
  if (isSafeIntIn(level, 0)) return level;
  const claims = stored.goldClaims;
  return isSafeIntIn(claims, 0, Math.floor(Number.MAX_SAFE_INTEGER / 10)) ? claims * 10 : 0;
}

/** Model step: the state loader reads stored market records by the market's rule. */
export function initMarketRules(): void {
  registerProgressionRepair({ readGoldClaimLevel });
}

/** The stored level at which the famous pack opens next: the multiple of 10 above the last claim. */
export function goldClaimThreshold(market: MarketRecord): number {
  return (Math.floor(market.goldClaimLevel / 10) + 1) * 10;
}

/** The famous pack waits while the stored level is below its threshold. */
export function isGoldLocked(market: MarketRecord, level: number = gameState.level.lv): boolean {
  return level < goldClaimThreshold(market);
}

/** Milliseconds until the free basic packs can be claimed again; 0 when they can be now. */
export function freeBaseWait(market: MarketRecord, now: number = Date.now()): number {
  return Math.max(0, market.baseAt + freeBaseWaitMs - now);
}

/** The shelf offers already claimed, each counted once however often a stored list repeats it. */
export function claimedOfferCount(market: MarketRecord): number {
  let count = 0;
  for (let k = 0; k < market.offers.length; k++) if (market.claimed.includes(k)) count++;
  return count;
}

/** The claims open now: the famous pack, the basic packs and the unclaimed shelf offers. */
export function openClaimCount(market: MarketRecord, now: number = Date.now(), level: number = gameState.level.lv) {
  const famous = isGoldLocked(market, level) ? 0 : 1;
  const base = freeBaseWait(market, now) > 0 ? 0 : 1;
  return famous + base + market.offers.length - claimedOfferCount(market);
}

/** A span of whole seconds as hours, minutes and seconds: "00:14:59". */
export function formatMarketClock(seconds: number): string {
  const s = Math.max(0, Math.floor(seconds));
  const two = (n: number) => String(n).padStart(2, "0");
  return two(Math.floor(s / 3600)) + ":" + two(Math.floor((s % 3600) / 60)) + ":" + two(s % 60);
}

type ClaimState = Pick<GameState, "packs" | "freeUsed" | "level">;

function addPacks(state: ClaimState, key: string, count: number): void {
  const packs = state.packs;
  packs[key] = (Object.hasOwn(packs, key) ? packs[key]! : 0) + count;
}

/** Claims the famous pack when it is open; its threshold (not the level) becomes the last claim. */
export function claimFreeFamous(state: ClaimState, market: MarketRecord): boolean {
  if (isGoldLocked(market, state.level.lv)) return false;
  market.goldClaimLevel = goldClaimThreshold(market);
  addPacks(state, freeFamousKey, 1);
  return true;
}

/** Claims the five basic packs unless they are still waiting; the wait starts again at `now`. */
export function claimFreeBase(state: ClaimState, market: MarketRecord, now: number): boolean {
  if (freeBaseWait(market, now) > 0) return false;
  market.baseAt = now;
  addPacks(state, defaultPackKey, freeBaseCount);
  return true;
}

/** The packs whose first claim at the market the game state keeps (`freeUsed`). */
const rememberedIds: ReadonlySet<string> = new Set(["past", "namesake"]);

/** Claims shelf offer `k` once; the offer's key, or null when there is no such open offer. */
export function claimShelfOffer(state: ClaimState, market: MarketRecord, k: number): string | null {
  const key = market.offers[k];
  if (!Number.isInteger(k) || key === undefined || market.claimed.includes(k)) return null;
  market.claimed.push(k);
  const id = key.split(":", 1)[0]!;
  if (rememberedIds.has(id) && !state.freeUsed.includes(id)) state.freeUsed.push(id);
  addPacks(state, key, 1);
  return key;
}
