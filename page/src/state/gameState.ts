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
import { ageLimit, type CardKey, cardAgeOf, cardKeyColon, cardNumberOf, isCanonicalCardKey } from "./cardKey";
import { type CardStore, wishIdCountLimit } from "./cardStore";
import {
  type CardWishMap,
  type CollectionProxy,
  cardStoreOf,
  isCardWishMap,
  isCollection,
  wishMapFor,
} from "./collection";
import { firstUnits, ListRepair, takeRepaired } from "./ownedLists";
import { type LocalSaveStore, localSave, progressSchemaKey } from "./persistence";
import { type RepairCard, repairServices } from "./repairServices";
import { toCollection } from "./saveCodec";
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

/**
 * What the player has not yet been shown of their progress: kept with the
 * stored progress on this device, so that a window closed in the middle of an
 * opening or before a level-up was announced is made good at the next start.
 * Never carried by a save file (`deviceOnlyMembers`).
 */
export interface UnseenRecord {
  /** The highest level whose level-up the player has been shown; at most the stored level. */
  level: number;
  /** The cards of the pack opened last whose entrance the player has not reached, in the pack's order. */
  cards: CardKey[];
}

/** Members of the game state that stay on this device: save files neither write nor accept them. */
export const deviceOnlyMembers: ReadonlySet<string> = new Set(["unseen"]);

/** The storyline record (stored in the field `drama`) is the draw's own; the state only carries it. */
export type StoredStoryline = { queue: CardKey[] } & Record<string, unknown>;

export type GameState = {
  keys: CollectionProxy;
  favorites: CardKey[];
  wishHistory: number[];
  cardWishes: CardWishMap;
  pending: PendingDraw | null;
  draws: number;
  sound: boolean;
  guideSeen: boolean;
  drama: StoredStoryline | null;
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
  unseen: UnseenRecord;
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
  const colon = cardKeyColon(value);
  if (colon < 0) return false;
  const key = value as string;
  if (colon > 12 || key.length - colon - 1 > 4) return false;
  const number = cardNumberOf(key);
  const age = cardAgeOf(key);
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
function get(value: unknown, name: string): unknown {
  return typeof value === "object" && value !== null && Object.hasOwn(value, name)
    ? (value as Record<string, unknown>)[name]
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
  return repairServices.storyline.validFamousKeys(value);
}

function normalizeStoryline(saved?: unknown): StoredStoryline {
  return repairServices.storyline.normalizeStoryline(saved) as StoredStoryline;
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
    drama: normalizeStoryline(),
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
    level: { lv: 1, charge: 0 },
    parked: {},
    unseen: { level: 1, cards: [] },
  } as LoadedState;
}

function repairCounters(stored: unknown, limit: number): Record<string, number> {
  const out: Record<string, number> = {};
  let kept = 0;
  for (const [key, value] of membersOf(stored)) {
    if (kept >= 80) break;
    if (key.length < 12 && isSafeIntIn(value, 0, limit - 1)) {
      defineMember(out, key, value);
      kept++;
    }
  }
  return out;
}

/** A stored count (draws, chests): a safe integer from 0, else 0. */
function repairCount(stored: unknown): number {
  return isSafeIntIn(stored, 0) ? stored : 0;
}

function repairPity(stored: unknown, cap: number, ownsCards: boolean): PityState {
  if (isObject(stored) && !get(stored, "off")) {
    const storedBoost = get(stored, "boost");
    // An object could refuse conversion (members named valueOf or toString): it counts as no number.
    const boost = isObject(storedBoost) ? Number.NaN : Number(storedBoost);
    return { off: false, boost: Number.isNaN(boost) ? 0 : Math.max(0, Math.min(cap, boost)) };
  }
  return { off: stored !== undefined && stored ? true : ownsCards, boost: 0 };
}

function repairDraw(stored: unknown): PendingDraw | null {
  const cards = get(stored, "cards");
  if (!Array.isArray(cards) || (cards.length !== 1 && cards.length !== 5) || !cards.every(isCardKey)) return null;
  const draw = { cards: [cards[0] as CardKey], queue: validFamousKeys(get(stored, "queue")) } as PendingDraw;
  const name = get(stored, "name");
  if (typeof name === "string") draw.name = firstUnits(name, 20);
  draw.wishId = jsonClone(get(stored, "wishId"));
  const pack = get(stored, "pack");
  draw.pack = isPackKey(pack) ? pack : defaultPackKey;
  const rest = get(stored, "rest");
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

/** The parked draws: at most `parkedLimit`, each under a pack key, in their stored order. */
function repairParked(stored: unknown): Record<string, PendingDraw> {
  const parked: Record<string, PendingDraw> = {};
  let parkedCount = 0;
  for (const [key, value] of membersOf(stored)) {
    if (parkedCount >= parkedLimit) break;
    if (!isPackKey(key)) continue;
    const draw = repairDraw(value);
    if (draw === null) continue;
    defineMember(parked, key, draw);
    parkedCount++;
  }
  return parked;
}

/**
 * A pending draw stored by an older form (not the database) is judged again:
 * its card takes its stored wish away from the recent ones, a one-card pack
 * has no rest, and a lone card too dull for the storyline goes back to the storyline
 * queue (with its own key when it is famous) instead of staying pending.
 * May change `drama.queue`; returns the draw, or null when it was given up.
 */
function rejudgeOlderPendingDraw(draw: PendingDraw, wishHistory: number[], drama: StoredStoryline): PendingDraw | null {
  const services = repairServices;
  const cards = services.cards;
  const drawn = draw.cards[0]!;
  const card: RepairCard = cards.avoidRecentWish(
    cards.applyStoredWish(cards.cardFromKey(drawn), draw.wishId as number | undefined),
    new Set(wishHistory),
  );
  draw.wishId = card.wishId;
  if (draw.rest === undefined && packCountOf(draw.pack) <= 1) draw.rest = [];
  if (
    !isFamousPack(draw.pack) &&
    services.storyline.cardInterest(card) < services.storyline.storylineRequirement(drama) &&
    (draw.rest === undefined || draw.rest.length === 0)
  ) {
    const queue = [...drama.queue, ...draw.queue];
    if (famousByNumber.has(cardNumberOf(drawn))) queue.push(drawn);
    drama.queue = uniqueInOrder(queue);
    return null;
  }
  return draw;
}

function repairMarket(stored: unknown): MarketRecord | null {
  const offers = get(stored, "offers");
  if (!Array.isArray(offers) || offers.length !== 6 || !offers.every(isPackKey)) return null;
  const slot = get(stored, "slot");
  const claimed = get(stored, "claimed");
  const baseAt = get(stored, "baseAt");
  const market = stored as Record<string, unknown>;
  return {
    slot: typeof slot === "string" ? firstUnits(slot, 24) : "",
    offers: [...offers],
    claimed: Array.isArray(claimed) ? claimed.filter((i) => isSafeIntIn(i, 0, 5)) : [],
    goldClaimLevel: repairServices.progression.readGoldClaimLevel(market),
    baseAt: typeof baseAt === "number" && Number.isFinite(baseAt) ? baseAt : 0,
  };
}

function repairTrophy(stored: unknown): TrophyState | null {
  if (!isObject(stored)) return null;
  const counts = get(stored, "n");
  const trophy = {
    seen: repairCounters(get(stored, "seen"), 20),
    n: isObject(counts) ? repairCounters(counts, 1e9) : null,
  } as TrophyState;
  // The older counters come along whenever `n` is not kept (not only when it is
  // missing), so that a repaired record repairs to itself.
  if (trophy.n === null) {
    const legacyCount = (name: string) => {
      const value = get(stored, name);
      return isSafeIntIn(value, 0) ? value : 0;
    };
    trophy.legacy = {
      market: legacyCount("market"),
      gifts: legacyCount("gifts"),
      ads: legacyCount("ads"),
      streak: legacyCount("streak"),
    };
  }
  const kinds = get(stored, "kinds");
  trophy.kinds = Array.isArray(kinds)
    ? kinds.filter((kind): kind is string => typeof kind === "string" && hasPackId(kind)).slice(0, 200)
    : [];
  const day = get(stored, "day");
  trophy.day = typeof day === "string" ? firstUnits(day, 12) : "";
  return trophy;
}

function repairLevel(stored: unknown): LevelState {
  const lv = get(stored, "lv");
  const charge = get(stored, "charge");
  if (!isSafeIntIn(lv, 1) || !isSafeIntIn(charge, 0, 9)) return { lv: 1, charge: 0 };
  // The colours of the bar's lit cells, kept once a card has lit one; a level without them shows its cells as N.
  const storedTints = get(stored, "tints");
  if (!Array.isArray(storedTints)) return { lv, charge };
  const tints = storedTints.slice(0, charge).map((tint) => {
    const value = Number(typeof tint === "object" && tint !== null ? Number.NaN : tint) | 0;
    return Math.max(0, Math.min(4, value));
  });
  return { lv, charge, tints };
}

/**
 * What was not yet shown: a seen level from 1 up to the stored level (a save
 * without one has seen its level), and owned cards, each once, at most a
 * pack's worth.
 */
function repairUnseen(stored: unknown, level: LevelState, owned: Ownership): UnseenRecord {
  const seen = get(stored, "level");
  const cards = get(stored, "cards");
  const kept = Array.isArray(cards)
    ? uniqueInOrder(cards.filter((key): key is CardKey => isCanonicalCardKey(key) && owned.lists.isOwned(key)))
    : [];
  return { level: isSafeIntIn(seen, 1, level.lv) ? seen : level.lv, cards: kept.slice(0, 10) };
}

/** The stored keys: a collection as it is, else the canonical card keys of a list, each once, in order. */
function repairKeys(stored: unknown): CollectionProxy | CardKey[] {
  if (isCollection(stored)) return stored;
  if (Array.isArray(stored)) {
    return uniqueInOrder(stored.filter((key): key is CardKey => isCanonicalCardKey(key) && isCardKey(key)));
  }
  return [];
}

/** What the lists beside the collection are repaired against. */
interface Ownership {
  readonly lists: ListRepair;
  /** The collection's store; a stored save's pages come already repaired against it. */
  readonly store: CardStore | undefined;
}

function ownershipOf(keys: CollectionProxy | CardKey[]): Ownership {
  // A collection answers through its store's index (not its list view): a million cards' favourites and names ask it.
  const store = cardStoreOf(keys);
  return { lists: new ListRepair(store ?? new Set<string>(keys)), store };
}

/** A list of owned cards: taken as it is when its pages were repaired against this store, else repaired whole. */
function repairOwnedList(
  stored: unknown,
  owned: Ownership,
  repair: (entries: unknown[], out: CardKey[]) => void,
): CardKey[] {
  const repaired = takeRepaired<CardKey[]>(stored, owned.store);
  if (repaired !== undefined) return repaired;
  const out: CardKey[] = [];
  if (Array.isArray(stored)) repair(stored, out);
  return out;
}

/** The favourites: owned, each once, in order. */
function repairFavorites(stored: unknown, owned: Ownership): CardKey[] {
  return repairOwnedList(stored, owned, (entries, out) => owned.lists.favorites(entries, out));
}

/** The gifted cards: owned, in order. */
function repairGifted(stored: unknown, owned: Ownership): CardKey[] {
  return repairOwnedList(stored, owned, (entries, out) => owned.lists.gifted(entries, out));
}

function repairNames(stored: unknown, owned: Ownership): Record<CardKey, string> {
  const repaired = takeRepaired<Record<CardKey, string>>(stored, owned.store);
  if (repaired !== undefined) return repaired;
  const out: Record<CardKey, string> = {};
  owned.lists.namesOf(stored, out);
  return out;
}

/** The wishes of owned cards: a wish map as it is, else each owned key's wish id from 1 below the limit. */
function repairCardWishes(stored: unknown, owned: Ownership): CardWishMap | Record<CardKey, number> {
  if (isCardWishMap(stored)) return stored;
  const wishes: Record<CardKey, number> = {};
  for (const [key, id] of membersOf(stored)) {
    if (owned.lists.isOwned(key) && isWishIdBelowLimit(id, 1)) setMember(wishes, key, id);
  }
  return wishes;
}

/**
 * The wish ids of the latest cards: the stored list's last entries (an id
 * out of range reads 0), or, when none is stored, the wishes of the last
 * collected cards.
 */
function repairWishHistory(
  stored: unknown,
  keys: CollectionProxy | CardKey[],
  cardWishes: CardWishMap | Record<CardKey, number>,
): number[] {
  if (Array.isArray(stored)) {
    return stored.slice(-wishHistoryLength).map((id) => (isWishIdBelowLimit(id, 0) ? id : 0));
  }
  const cards = repairServices.cards;
  const history: number[] = [];
  for (let i = Math.max(0, keys.length - wishHistoryLength); i < keys.length; i++) {
    const key = keys[i]!;
    history.push(cards.applyStoredWish(cards.cardFromKey(key), cardWishes[key]).wishId || 0);
  }
  return history;
}

/** The packs held: pack keys with a count from 1; the basic pack's ten come back unless the save marks them limited. */
function repairPacks(stored: unknown, baseLimited: unknown): Record<string, number> {
  const packs: Record<string, number> = {};
  for (const [key, count] of membersOf(stored)) {
    if (isPackKey(key) && isInteger(count) && count >= 1) defineMember(packs, key, count);
  }
  if (baseLimited !== true) packs[defaultPackKey] = 10;
  return packs;
}

/** The current pack: a held pack, else the first held one, else the basic pack. */
function repairCurrentPack(stored: unknown, packs: Record<string, number>): string {
  return isPackKey(stored) && Object.hasOwn(packs, stored) ? stored : (Object.keys(packs)[0] ?? defaultPackKey);
}

/** The free offers used: at most 20 short texts. */
function repairFreeUsed(stored: unknown): string[] {
  return Array.isArray(stored)
    ? stored.filter((id): id is string => typeof id === "string" && id.length < 20).slice(0, 20)
    : [];
}

function repairGiftDay(stored: unknown): GiftDayCount | null {
  const day = get(stored, "day");
  const count = get(stored, "count");
  return typeof day === "string" && isInteger(count) ? { day: firstUnits(day, 12), count: Math.max(0, count) } : null;
}

/**
 * The draws since the last top-tier card: a stored count (or -1, none yet);
 * without one, -1 when the collection holds a top-tier card not gifted, else 0.
 */
function repairUrPity(stored: unknown, keys: CollectionProxy | CardKey[], gifted: CardKey[]): number {
  if (stored === -1 || isSafeIntIn(stored, 0, 500)) return stored as number;
  const giftedSet = new Set(gifted);
  for (let i = 0; i < keys.length; i++) {
    const key = keys[i]!;
    if (!giftedSet.has(key) && repairServices.cards.cardFromKey(key).tier === 4) return -1;
  }
  return 0;
}

/** The repaired record of a stored value (an object or anything else), in the state's field order. */
function repairStored(stored: unknown, fromDatabase: boolean): LoadedState {
  const keys = repairKeys(get(stored, "keys"));
  const owned = ownershipOf(keys);
  const favorites = repairFavorites(get(stored, "favorites"), owned);
  const cardWishes = repairCardWishes(get(stored, "cardWishes"), owned);
  const wishHistory = repairWishHistory(get(stored, "wishHistory"), keys, cardWishes);
  const drama = normalizeStoryline(get(stored, "drama"));
  const packs = repairPacks(get(stored, "packs"), get(stored, "baseLimited"));
  const currentPack = repairCurrentPack(get(stored, "currentPack"), packs);
  const market = repairMarket(get(stored, "market"));
  const trophy = repairTrophy(get(stored, "trophy"));
  const level = repairLevel(get(stored, "level"));
  const freeUsed = repairFreeUsed(get(stored, "freeUsed"));
  const giftDay = repairGiftDay(get(stored, "giftDay"));
  const pastLives = repairNames(get(stored, "pastLives"), owned);
  const nameOverrides = repairNames(get(stored, "nameOverrides"), owned);
  const gifted = repairGifted(get(stored, "gifted"), owned);
  const urPity = repairUrPity(get(stored, "urPity"), keys, gifted);
  let pending = repairDraw(get(stored, "pending"));
  const parked = repairParked(get(stored, "parked"));
  if (pending !== null && !fromDatabase) pending = rejudgeOlderPendingDraw(pending, wishHistory, drama);
  // A returning player is one whose stored value was a record.
  storageFlags.hadStoredState = isPlainObject(stored);
  const ownsCards = keys.length > 0;
  return {
    keys,
    favorites,
    wishHistory,
    cardWishes,
    pending,
    draws: repairCount(get(stored, "draws")),
    sound: get(stored, "sound") !== false,
    guideSeen: get(stored, "guideSeen") === true,
    drama,
    packs,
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
    chests: repairCount(get(stored, "chests")),
    pity: repairPity(get(stored, "pity"), 0.8, ownsCards),
    pitySR: repairPity(get(stored, "pitySR"), 0.5, ownsCards),
    urPity,
    unseen: repairUnseen(get(stored, "unseen"), level, owned),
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
 * its keys into the collection and its wishes into the wish map. When the repair of a stored state gave up,
 * writing stops for this page so the defaults never replace what is stored.
 */
export function startGameState(save: LocalSaveStore = localSave): GameState {
  const outcome = loadStateWithOutcome(() => save.loadedSave(), save.hasRevision());
  if (outcome.failed) save.holdBackWrites();
  const state = outcome.state;
  state.keys = toCollection(state.keys);
  state.cardWishes = wishMapFor(state.keys, state.cardWishes);
  if (!state.level) state.level = { lv: 1, charge: 0 };
  // A new player's level has no cell colours yet: the bar and the level rule read a list from the start.
  if (!Array.isArray(state.level.tints)) state.level.tints = [];
  gameState = state as GameState;
  return gameState;
}

/** The last start-up step: persistence is ready and writes at once when start-up changed the state. */
export function finishGameStartup(): void {
  localSave.finishStartup(gameState);
}
