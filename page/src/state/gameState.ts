// The game state: the one progress record of the page, its loading and
// repair, and the call that asks for it to be stored.
//
// A stored state is repaired, never refused: every field keeps what is valid,
// drops what is not and fills what is missing, and no stored value (however
// malformed) makes the repair throw. The field order of a repaired state is
// part of the stored and exported forms.

import { excludedNumbers, famousByNumber } from "../figures/lookup";
import { isValidCardNumber } from "../figures/numbers";
import { defineMember, isInteger, isPlainObject, isSafeIntIn, jsonClone, membersOf, setMember } from "../lib/values";
import { ageLimit, type CardKey, isCanonicalCardKey } from "./cardKey";
import { type CardStore, wishIdCountLimit } from "./cardStore";
import {
  type CardWishMap,
  type CollectionProxy,
  cardStoreOf,
  isCardWishMap,
  isCollection,
  toCollection,
  wishMapFor,
} from "./collection";
import { writeLevelWeights } from "./levels";
import { firstUnits, ListRepair, takeRepaired } from "./ownedLists";
import { type LocalSaveStore, localSave, progressSchemaKey } from "./persistence";
import { type RepairCard, repairServices } from "./repairServices";
import { storageFlags } from "./storageFlags";

export { progressSchemaKey };

/** The one-card basic pack: the fallback pack everywhere. */
export const defaultPackKey = "base:1";
/** Wish ids of the most recently collected cards kept in `wishHistory`. */
export const wishHistoryLength = 99;
/** Parked draws kept at most. */
export const parkedLimit = 80;

export interface PityState {
  off: boolean;
  boost: number;
}

export interface LevelState {
  lv: number;
  charge: number;
  tints?: number[];
}

export interface PendingRestCard {
  key: CardKey;
  wishId: unknown;
  queue: CardKey[];
  tier: number;
}

export interface PendingDraw {
  cards: CardKey[];
  queue: CardKey[];
  name?: string;
  wishId: unknown;
  pack: string;
  rest?: PendingRestCard[];
}

export interface MarketRecord {
  slot: string;
  offers: string[];
  claimed: number[];
  goldClaimLevel: number;
  baseAt: number;
}

export interface TrophyState {
  seen: Record<string, number>;
  n: Record<string, number> | null;
  legacy?: { market: number; gifts: number; ads: number; streak: number };
  kinds: string[];
  day: string;
}

export interface GiftDayCount {
  day: string;
  count: number;
}

/** The drama record is the draw's own; the state only carries it. */
export type DramaState = { queue: CardKey[] } & Record<string, unknown>;

export type GameState = {
  keys: CollectionProxy;
  favorites: CardKey[];
  wishHistory: number[];
  cardWishes: CardWishMap;
  pending: PendingDraw | null;
  draws: number;
  sound: boolean;
  guideSeen: boolean;
  drama: DramaState | null;
  packs: Record<string, number>;
  currentPack: string;
  market: MarketRecord | null;
  gifted: CardKey[];
  pastLives: Record<CardKey, string>;
  nameOverrides: Record<CardKey, string>;
  freeUsed: string[];
  giftDay: GiftDayCount | null;
  trophy: TrophyState | null;
  level: LevelState;
  parked: Record<string, PendingDraw>;
  baseLimited: true;
  chests: number;
  pity: PityState;
  pitySR: PityState;
  urPity: number;
};

/** A state as `loadState` returns it: the collection may still be a plain list until start-up converts it. */
export type LoadedState = Omit<GameState, "keys" | "cardWishes"> & {
  keys: CollectionProxy | CardKey[];
  cardWishes: CardWishMap | Record<CardKey, number>;
};

// ---------------------------------------------------------------------------
// Keys

/**
 * True for digits (1 to 12) ":" digits (1 to 4) whose number is a valid card
 * number that is not excluded and whose age is below 1,464. Leading zeros
 * pass; the stored key list adds the canonical test.
 */
export function isCardKey(value: unknown): value is CardKey {
  if (typeof value !== "string") return false;
  const colon = value.indexOf(":");
  const numberDigits = colon;
  const ageDigits = value.length - colon - 1;
  if (colon < 1 || numberDigits > 12 || ageDigits < 1 || ageDigits > 4) return false;
  for (let i = 0; i < value.length; i++) {
    const code = value.charCodeAt(i);
    if (i !== colon && (code < 48 || code > 57)) return false;
  }
  const number = Number(value.slice(0, colon));
  const age = Number(value.slice(colon + 1));
  return isValidCardNumber(number) && !excludedNumbers.has(number) && age < ageLimit;
}

function hasPackId(id: string): boolean {
  return repairServices.packs.hasPackId(id);
}

function isFamousPack(key: string): boolean {
  return Boolean(repairServices.packs.packOfKey(key).famous);
}

function packCountOf(key: string): number {
  return repairServices.packs.packCountOf(key);
}

/**
 * True for a text whose pack id the catalogue holds: a famous pack exactly as
 * its id and ":1"; any other pack with a count (between the first and a
 * second ":") that reads as 1, 3, 5 or 10.
 */
export function isPackKey(value: unknown): value is string {
  if (typeof value !== "string") return false;
  const colon = value.indexOf(":");
  if (colon < 0) return false;
  const id = value.slice(0, colon);
  if (!hasPackId(id)) return false;
  if (isFamousPack(value)) return value === id + ":1";
  const count = Number(value.slice(colon + 1).split(":")[0]);
  return count === 1 || count === 3 || count === 5 || count === 10;
}

// ---------------------------------------------------------------------------
// The repair

/** An own member of a stored value, or undefined. */
function get(x: unknown, name: string): unknown {
  return typeof x === "object" && x !== null && Object.hasOwn(x, name)
    ? (x as Record<string, unknown>)[name]
    : undefined;
}

function isObject(x: unknown): x is object {
  return typeof x === "object" && x !== null;
}

function isWishIdBelowLimit(x: unknown, min: number): x is number {
  return isInteger(x) && x >= min && x < wishIdCountLimit() && x <= 65535;
}

function uniqueInOrder<T>(items: Iterable<T>): T[] {
  return [...new Set(items)];
}

function validFamousKeys(value: unknown): CardKey[] {
  return repairServices.drama.validFamousKeys(value);
}

function normalizeDrama(saved?: unknown): DramaState {
  return repairServices.drama.normalizeDrama(saved) as DramaState;
}

function numberOfKey(key: CardKey): number {
  return Number(key.slice(0, key.indexOf(":")));
}

/** The new player's state, in its own field order. */
export function defaultGameState(): LoadedState {
  return {
    keys: [],
    favorites: [],
    pending: null,
    draws: 0,
    sound: true,
    guideSeen: false,
    wishHistory: [],
    cardWishes: {},
    drama: normalizeDrama(),
    packs: { [defaultPackKey]: 10 },
    baseLimited: true,
    chests: 0,
    pity: { off: false, boost: 0 },
    pitySR: { off: false, boost: 0 },
    urPity: 0,
    currentPack: defaultPackKey,
    market: null,
    gifted: [],
    pastLives: {},
    nameOverrides: {},
    freeUsed: [],
    giftDay: null,
    trophy: null,
    level: { lv: 1, charge: 0, tints: [] },
    parked: {},
  } as LoadedState;
}

function repairCounters(x: unknown, limit: number): Record<string, number> {
  const out: Record<string, number> = {};
  let kept = 0;
  for (const [key, value] of membersOf(x)) {
    if (kept >= 80) break;
    if (key.length < 12 && isSafeIntIn(value, 0, limit - 1)) {
      defineMember(out, key, value);
      kept++;
    }
  }
  return out;
}

function repairPity(x: unknown, cap: number, ownsCards: boolean): PityState {
  if (isObject(x) && !get(x, "off")) {
    const stored = get(x, "boost");
    // An object could refuse conversion (members named valueOf or toString): it counts as no number.
    const boost = isObject(stored) ? Number.NaN : Number(stored);
    return { off: false, boost: Number.isNaN(boost) ? 0 : Math.max(0, Math.min(cap, boost)) };
  }
  return { off: x !== undefined && x ? true : ownsCards, boost: 0 };
}

function repairDraw(x: unknown): PendingDraw | null {
  const cards = get(x, "cards");
  if (!Array.isArray(cards) || (cards.length !== 1 && cards.length !== 5) || !cards.every(isCardKey)) return null;
  const draw = { cards: [cards[0] as CardKey], queue: validFamousKeys(get(x, "queue")) } as PendingDraw;
  const name = get(x, "name");
  if (typeof name === "string") draw.name = firstUnits(name, 20);
  draw.wishId = jsonClone(get(x, "wishId"));
  const pack = get(x, "pack");
  draw.pack = isPackKey(pack) ? pack : defaultPackKey;
  const rest = get(x, "rest");
  if (
    Array.isArray(rest) &&
    rest.length < 10 &&
    rest.every((entry) => isObject(entry) && isCardKey(get(entry, "key")) && isSafeIntIn(get(entry, "tier"), 0, 4))
  ) {
    draw.rest = rest.map((entry) => ({
      key: get(entry, "key") as CardKey,
      wishId: jsonClone(get(entry, "wishId")),
      queue: validFamousKeys(get(entry, "queue")),
      tier: get(entry, "tier") as number,
    }));
  }
  return draw;
}

function repairMarket(x: unknown): MarketRecord | null {
  const offers = get(x, "offers");
  if (!Array.isArray(offers) || offers.length !== 6 || !offers.every(isPackKey)) return null;
  const slot = get(x, "slot");
  const claimed = get(x, "claimed");
  const baseAt = get(x, "baseAt");
  const market = x as Record<string, unknown>;
  return {
    slot: typeof slot === "string" ? firstUnits(slot, 24) : "",
    offers: [...offers],
    claimed: Array.isArray(claimed) ? claimed.filter((i) => isSafeIntIn(i, 0, 5)) : [],
    goldClaimLevel: repairServices.progression.readGoldClaimLevel(market),
    baseAt: typeof baseAt === "number" && Number.isFinite(baseAt) ? baseAt : 0,
  };
}

function repairTrophy(x: unknown): TrophyState | null {
  if (!isObject(x)) return null;
  const n = get(x, "n");
  const trophy = {
    seen: repairCounters(get(x, "seen"), 20),
    n: isObject(n) ? repairCounters(n, 1e9) : null,
  } as TrophyState;
  // The older counters come along whenever `n` is not kept (not only when it is
  // missing), so that a repaired record repairs to itself.
  if (trophy.n === null) {
    const legacyCount = (name: string) => {
      const value = get(x, name);
      return isSafeIntIn(value, 0) ? value : 0;
    };
    trophy.legacy = {
      market: legacyCount("market"),
      gifts: legacyCount("gifts"),
      ads: legacyCount("ads"),
      streak: legacyCount("streak"),
    };
  }
  const kinds = get(x, "kinds");
  trophy.kinds = Array.isArray(kinds)
    ? kinds.filter((kind): kind is string => typeof kind === "string" && hasPackId(kind)).slice(0, 200)
    : [];
  const day = get(x, "day");
  trophy.day = typeof day === "string" ? firstUnits(day, 12) : "";
  return trophy;
}

function repairLevel(x: unknown): LevelState {
  const lv = get(x, "lv");
  const charge = get(x, "charge");
  if (!isSafeIntIn(lv, 1) || !isSafeIntIn(charge, 0, 9)) return { lv: 1, charge: 0, tints: [] };
  const stored = get(x, "tints");
  const tints = Array.isArray(stored)
    ? stored.slice(0, charge).map((tint) => {
        const value = Number(typeof tint === "object" && tint !== null ? Number.NaN : tint) | 0;
        return Math.max(0, Math.min(4, value));
      })
    : [];
  return { lv, charge, tints };
}

function repairNames(x: unknown, lists: ListRepair, store: CardStore | undefined): Record<CardKey, string> {
  const repaired = takeRepaired<Record<CardKey, string>>(x, store);
  if (repaired !== undefined) return repaired;
  const out: Record<CardKey, string> = {};
  lists.namesOf(x, out);
  return out;
}

/** The repaired record of a stored value S (an object or anything else). */
function repairStored(S: unknown, fromDatabase: boolean): LoadedState {
  const services = repairServices;
  // 4. keys
  const storedKeys = get(S, "keys");
  let K: CollectionProxy | CardKey[];
  if (isCollection(storedKeys)) K = storedKeys;
  else if (Array.isArray(storedKeys)) {
    K = uniqueInOrder(storedKeys.filter((key): key is CardKey => isCanonicalCardKey(key) && isCardKey(key)));
  } else K = [];
  // 5. ownership
  // A collection answers through its store's index (not its list view): a million cards' favourites and names ask it.
  const store = cardStoreOf(K);
  const lists = new ListRepair(store ?? new Set<string>(K));
  const isOwned = (key: unknown): boolean => lists.isOwned(key);
  // The lists beside the collection: a stored save's pages come already repaired against this store.
  const ownedList = (stored: unknown, repair: (entries: unknown[], out: CardKey[]) => void): CardKey[] => {
    const repaired = takeRepaired<CardKey[]>(stored, store);
    if (repaired !== undefined) return repaired;
    const out: CardKey[] = [];
    if (Array.isArray(stored)) repair(stored, out);
    return out;
  };
  // 6. favourites: owned, each once, in order
  const favorites = ownedList(get(S, "favorites"), (entries, out) => lists.favorites(entries, out));
  // 7. card wishes
  const storedWishes = get(S, "cardWishes");
  let W: CardWishMap | Record<CardKey, number>;
  if (isCardWishMap(storedWishes)) W = storedWishes;
  else {
    W = {};
    for (const [key, id] of membersOf(storedWishes)) {
      if (isOwned(key) && isWishIdBelowLimit(id, 1)) setMember(W, key, id);
    }
  }
  // 8. wish history
  const storedHistory = get(S, "wishHistory");
  let H: number[];
  if (Array.isArray(storedHistory)) {
    H = storedHistory.slice(-wishHistoryLength).map((id) => (isWishIdBelowLimit(id, 0) ? id : 0));
  } else {
    const cards = services.cards;
    H = [];
    for (let i = Math.max(0, K.length - wishHistoryLength); i < K.length; i++) {
      const key = K[i]!;
      H.push(cards.applyStoredWish(cards.cardFromKey(key), W[key]).wishId || 0);
    }
  }
  // 9. drama
  const D = normalizeDrama(get(S, "drama"));
  // 10. packs
  const P: Record<string, number> = {};
  for (const [key, count] of membersOf(get(S, "packs"))) {
    if (isPackKey(key) && isInteger(count) && count >= 1) defineMember(P, key, count);
  }
  if (get(S, "baseLimited") !== true) P[defaultPackKey] = 10;
  // 11. current pack
  const storedCurrent = get(S, "currentPack");
  const currentPack =
    isPackKey(storedCurrent) && Object.hasOwn(P, storedCurrent) ? storedCurrent : (Object.keys(P)[0] ?? defaultPackKey);
  // 12. market
  const market = repairMarket(get(S, "market"));
  // 13. trophy
  const trophy = repairTrophy(get(S, "trophy"));
  // 14. level
  const level = repairLevel(get(S, "level"));
  // 15. free offers used
  const storedFree = get(S, "freeUsed");
  const freeUsed = Array.isArray(storedFree)
    ? storedFree.filter((id): id is string => typeof id === "string" && id.length < 20).slice(0, 20)
    : [];
  // 16. gift day
  const storedGiftDay = get(S, "giftDay");
  const giftDayText = get(storedGiftDay, "day");
  const giftDayCount = get(storedGiftDay, "count");
  const giftDay =
    typeof giftDayText === "string" && isInteger(giftDayCount)
      ? { day: firstUnits(giftDayText, 12), count: Math.max(0, giftDayCount) }
      : null;
  // 17. typed names
  const pastLives = repairNames(get(S, "pastLives"), lists, store);
  const nameOverrides = repairNames(get(S, "nameOverrides"), lists, store);
  // 18. gifts
  const gifted = ownedList(get(S, "gifted"), (entries, out) => lists.gifted(entries, out));
  // 19. UR pity
  const storedUrPity = get(S, "urPity");
  let urPity = 0;
  if (storedUrPity === -1 || isSafeIntIn(storedUrPity, 0, 500)) urPity = storedUrPity as number;
  else {
    const giftedSet = new Set(gifted);
    for (let i = 0; i < K.length; i++) {
      const key = K[i]!;
      if (!giftedSet.has(key) && services.cards.cardFromKey(key).tier === 4) {
        urPity = -1;
        break;
      }
    }
  }
  // 20. pending and parked draws
  let A = repairDraw(get(S, "pending"));
  const parked: Record<string, PendingDraw> = {};
  let parkedCount = 0;
  for (const [key, value] of membersOf(get(S, "parked"))) {
    if (parkedCount >= parkedLimit) break;
    if (!isPackKey(key)) continue;
    const draw = repairDraw(value);
    if (draw === null) continue;
    defineMember(parked, key, draw);
    parkedCount++;
  }
  // 21. a pending draw from an older form is judged again
  if (A !== null && !fromDatabase) {
    const cards = services.cards;
    const drawn = A.cards[0]!;
    const card: RepairCard = cards.avoidRecentWish(
      cards.applyStoredWish(cards.cardFromKey(drawn), A.wishId as number | undefined),
      new Set(H),
    );
    A.wishId = card.wishId;
    if (A.rest === undefined && packCountOf(A.pack) <= 1) A.rest = [];
    if (
      !isFamousPack(A.pack) &&
      services.drama.cardInterest(card) < services.drama.dramaRequirement(D) &&
      (A.rest === undefined || A.rest.length === 0)
    ) {
      const queue = [...D.queue, ...A.queue];
      if (famousByNumber.has(numberOfKey(drawn))) queue.push(drawn);
      D.queue = uniqueInOrder(queue);
      A = null;
    }
  }
  // 22. a returning player
  storageFlags.hadStoredState = isPlainObject(S);
  // 23. the record in field order
  const storedDraws = get(S, "draws");
  const storedChests = get(S, "chests");
  const ownsCards = K.length > 0;
  return {
    keys: K,
    favorites,
    wishHistory: H,
    cardWishes: W,
    pending: A,
    draws: isSafeIntIn(storedDraws, 0) ? storedDraws : 0,
    sound: get(S, "sound") !== false,
    guideSeen: get(S, "guideSeen") === true,
    drama: D,
    packs: P,
    currentPack,
    market,
    gifted,
    pastLives,
    nameOverrides,
    freeUsed,
    giftDay,
    trophy,
    level,
    parked,
    baseLimited: true,
    chests: isSafeIntIn(storedChests, 0) ? storedChests : 0,
    pity: repairPity(get(S, "pity"), 0.8, ownsCards),
    pitySR: repairPity(get(S, "pitySR"), 0.5, ownsCards),
    urPity,
  };
}

/** The outcome of a load: the state, and whether it fell back to the defaults because of an error. */
export interface LoadOutcome {
  state: LoadedState;
  failed: boolean;
}

/** loadState with its outcome: start-up needs to know whether the repair gave up. */
export function loadStateWithOutcome(read: () => unknown, fromDatabase = false): LoadOutcome {
  const defaults = defaultGameState();
  try {
    const stored = read();
    if (!stored) return { state: defaults, failed: false };
    return { state: repairStored(stored, fromDatabase), failed: false };
  } catch (error) {
    console.error("The stored game state could not be repaired", error);
    storageFlags.storageFailed = true;
    return { state: defaults, failed: true };
  }
}

/** The repaired game state from what `read` yields; never fails (an error gives the defaults and sets storageFailed). */
export function loadState(read: () => unknown, fromDatabase = false): LoadedState {
  return loadStateWithOutcome(read, fromDatabase).state;
}

// ---------------------------------------------------------------------------
// The live state

/** The page's one game state, built once at start-up. */
export let gameState: GameState;

/** Asks for the game state to be stored; never fails (a failure shows as storageFailed). */
export function saveState(): void {
  try {
    localSave.requestSave(gameState);
  } catch (error) {
    console.error("Save request failed", error);
    storageFlags.storageFailed = true;
  }
}

/** Rewrites the shared tier weights for the stored level. */
export function applyLevelWeights(): void {
  writeLevelWeights(gameState.level.lv);
}

/** The typed namesake name of an owned card exists (even an empty one). */
export function hasNameOverride(key: CardKey): boolean {
  return Object.hasOwn(gameState.nameOverrides, key);
}

/** The card of a key as the player owns it: its stored wish applied and its typed name shown. */
export function cardWithOverrides<C extends RepairCard & { name: string }>(key: CardKey): C {
  const cards = repairServices.cards;
  const card = cards.applyStoredWish(cards.cardFromKey(key), gameState.cardWishes[key]) as C;
  const name = Object.hasOwn(gameState.nameOverrides, key) ? gameState.nameOverrides[key] : undefined;
  return typeof name === "string" && name !== "" ? { ...card, name } : card;
}

/**
 * The start-up lines after the wait: load and repair the stored state, turn
 * its keys into the collection and its wishes into the wish map, and set the
 * tier weights for its level. When the repair of a stored state gave up,
 * writing stops for this page so the defaults never replace what is stored.
 */
export function startGameState(save: LocalSaveStore = localSave): GameState {
  const outcome = loadStateWithOutcome(() => save.loadedSave(), save.hasRevision());
  if (outcome.failed) save.holdBackWrites();
  const state = outcome.state;
  state.keys = toCollection(state.keys);
  state.cardWishes = wishMapFor(state.keys, state.cardWishes);
  if (!state.level) state.level = { lv: 1, charge: 0, tints: [] };
  gameState = state as GameState;
  applyLevelWeights();
  return gameState;
}

/** The last start-up step: persistence is ready and writes at once when start-up changed the state. */
export function finishGameStartup(): void {
  localSave.finishStartup(gameState);
}
