// The pack draw and the pending draws. `drawPack` turns a pack key into a
// card; `preparePending` fixes the current pack's cards (the first drawn, the
// rest pre-drawn) and stores them in the game state before anything is
// shown, so a pack's cards never change once drawn: they are opened, parked
// with their pack when the player switches, or dropped only by the name sheet
// and the first-pack rule. `collectCard` is the one way a drawn card joins
// the progress.

import { connection } from "../lib/connection";
import { jsonClone } from "../lib/values";
import { type CardRecord, cardAtAge, cardFromKey } from "../people/card";
import { personWithOverrides, specialCards } from "../people/person";
import { rememberRomanized } from "../people/romanize";
import { applyStoredWish, avoidRecentWish, pushWishHistory, wishHistoryLength } from "../people/wishes";
import { type CardKey, cardKeyOf, cardNumberOf } from "../state/cardKey";
import {
  defaultPackKey,
  gameState,
  type PendingDraw,
  type PendingRestCard,
  parkedLimit,
  saveState,
} from "../state/gameState";
import { tierWeights } from "../state/levels";
import { type DrawResult, drawCard, drawFamousPack, ownedKeySet } from "./cardDraw";
import { type PackRecord, packCountOf, packIdOf, packOfKey } from "./catalogue";
import { random } from "./chance";
import { applyCardToLevel, applyPity, applyUrPity, levelSnapshot } from "./pity";
import { type StorylineState, updateStoryline } from "./storyline";
import { pastLifeCard, searchFilteredPack, searchNamesake } from "./themedPacks";

/** The two name packs, whose card follows from the name the player types. */
export type NamePackId = "past" | "namesake";

/** The special UR cards that a drawn UR sometimes turns into, in this order. */
export const urSwapNumbers: readonly number[] = Object.freeze([1635859085, 4469487301]);
const urSwapChance = 0.05;
const firstPackTries = 12;

/** The card of the pending draw's first key, or null; always set and cleared together with `gameState.pending`. */
export let pendingCard: CardRecord | null = null;
/** The name typed on the name sheet; "" when none. */
export let typedName = "";
/** While `prerollRest` runs: each collected key's stored wish before it (undefined for none). */
export let prerollWishJournal: Map<CardKey, number | undefined> | null = null;

/** What the draw asks of the page's views above it. */
export interface DrawViews {
  /** Redraws the home line after a new pending draw. */
  updateHomeCount(): void;
}

const drawViews = connection<DrawViews>("DrawViews", "connectDrawViews");

/** The page connects the home line that a new pending draw updates; a draw prepared before it throws. */
export function connectDrawViews(views: DrawViews): void {
  drawViews.connect(views);
}

/** Sets the pending card (the opening screens clear and restore it). */
export function setPendingCard(card: CardRecord | null): void {
  pendingCard = card;
}

/** Sets the typed name (the opening empties it once the name is stored with its card). */
export function setTypedName(name: string): void {
  typedName = name;
}

/** The card of the pending draw's first key with the draw's wish applied, or null; changes nothing. */
export function readPendingCard(): CardRecord | null {
  const draw = gameState.pending;
  const key = draw?.cards[0];
  if (!draw || key === undefined) return null;
  return applyStoredWish(cardFromKey(key), draw.wishId as number);
}

/** Start-up, after the state is loaded: the pending card and the typed name from the stored draw. */
export function initPendingDraw(): void {
  pendingCard = readPendingCard();
  typedName = gameState.pending?.name ?? "";
}

/** "past", "namesake" or null: the current pack when it is one of the name packs. */
export function currentNamePack(): NamePackId | null {
  const id = packIdOf(gameState.currentPack);
  return id === "past" || id === "namesake" ? id : null;
}

/** The best tier among the pending card and the pre-drawn rest; 0 when nothing is pending. */
export function pendingTopTier(): number {
  let best = pendingCard?.tier ?? 0;
  for (const entry of gameState.pending?.rest ?? []) best = Math.max(best, entry.tier || 0);
  return best;
}

function currentStoryline(): StorylineState {
  return gameState.drama as unknown as StorylineState;
}

/** The names of the persons of the last 99 collected keys (stored typed names play no part). */
function recentNames(): Set<string> {
  const keys = gameState.keys;
  const names = new Set<string>();
  for (let i = Math.max(0, keys.length - wishHistoryLength); i < keys.length; i++) {
    const key = keys[i]!;
    names.add(personWithOverrides(cardNumberOf(key), true).name);
  }
  return names;
}

function specialCardOf(n: number): CardRecord {
  return cardAtAge(personWithOverrides(n), specialCards.get(n)!.age);
}

/** The card of a filter pack, or the base pack's card when its searches find none. */
export function filteredPackCard(
  pack: PackRecord,
  weights: readonly number[],
  level: number,
  urPityChanged: boolean,
): CardRecord {
  return searchFilteredPack(pack, weights, urPityChanged) ?? drawPack(defaultPackKey, currentStoryline(), level).person;
}

/** The namesake pack's card for a name, or the base pack's card when its search finds none. */
export function namesakeCard(name: string): CardRecord {
  return searchNamesake(name) ?? drawPack(defaultPackKey).person;
}

/**
 * The draw builds its candidates without remembering their names' Latin
 * forms (thousands of them would flush the bounded name memory); the card it
 * keeps has its name remembered, as every shown card's is.
 */
function keepName(card: CardRecord): CardRecord {
  if (!card.historical) rememberRomanized(card.name, card.profile);
  return card;
}

/**
 * One card of a pack with the queue that goes with it. Reads the collection,
 * `draws`, `wishHistory` and the pity counters; changes nothing.
 */
export function drawPack(
  packKey: string,
  storyline: StorylineState = currentStoryline(),
  level: number = gameState.level.lv,
): DrawResult {
  const result = drawFromPack(packKey, storyline, level);
  keepName(result.person);
  return result;
}

function drawFromPack(packKey: string, storyline: StorylineState, level: number): DrawResult {
  const record = packOfKey(packKey);
  if (record.famous) {
    const card = drawFamousPack(record) ?? drawPack(defaultPackKey, storyline, level).person;
    return { person: card, queue: [...storyline.queue] };
  }
  const pityWeights = applyPity(record.weights ?? tierWeights);
  const weights = applyUrPity(pityWeights, level);
  const urPityChanged = weights !== pityWeights;
  if (record.filter) {
    const card = filteredPackCard(record, weights, level, urPityChanged);
    return { person: avoidRecentWish(card, new Set(gameState.wishHistory)), queue: [...storyline.queue] };
  }
  const names = recentNames();
  const groups = record.groups ?? null;
  let result: DrawResult | null = null;
  if (gameState.draws === 0 && gameState.keys.length === 0) {
    for (let attempt = 0; attempt < firstPackTries && result === null; attempt++) {
      const first = drawCard(storyline, gameState.wishHistory, [1, 0, 0, 0, 0], names, ownedKeySet([]), groups);
      if (first.person.tier === 0) result = first;
    }
  }
  result ??= drawCard(
    storyline,
    gameState.wishHistory,
    weights,
    names,
    ownedKeySet(gameState.keys),
    groups,
    urPityChanged,
  );
  if (result.person.tier === 4 && random() < urSwapChance) {
    const candidates = urSwapNumbers.map(specialCardOf).filter((card) => !gameState.keys.includes(cardKeyOf(card)));
    if (candidates.length > 0) {
      result = { person: candidates[Math.floor(random() * candidates.length)]!, queue: result.queue };
    }
  }
  return result;
}

/** Adds a drawn card to the progress: the collection, the wish history, its stored wish and the storyline. */
export function collectCard(card: CardRecord, queue: readonly CardKey[]): void {
  const key = cardKeyOf(card);
  const wishes = gameState.cardWishes;
  if (!gameState.keys.includes(key)) gameState.keys.push(key);
  gameState.wishHistory = pushWishHistory(gameState.wishHistory, card.wishId);
  if (prerollWishJournal && !prerollWishJournal.has(key)) {
    prerollWishJournal.set(key, Object.hasOwn(wishes, key) ? wishes[key] : undefined);
  }
  if (card.wishId && card.wishId !== cardFromKey(key).wishId) wishes[key] = card.wishId;
  else delete wishes[key];
  gameState.drama = updateStoryline(currentStoryline(), card, queue, random) as unknown as typeof gameState.drama;
}

/**
 * Pre-draws the further cards of a pack exactly as the opening would draw
 * them (the earlier cards already collected, the storyline, wish history and
 * UR pity advanced card by card), then puts the game state back as it was,
 * also when a draw throws.
 */
export function prerollRest(first: CardRecord, queue: readonly CardKey[], packKey: string): PendingRestCard[] {
  const count = packCountOf(packKey);
  if (count <= 1) return [];
  const keys = gameState.keys;
  const length = keys.length;
  const history = [...gameState.wishHistory];
  const drama = jsonClone(gameState.drama);
  const urPity = gameState.urPity;
  const journal = new Map<CardKey, number | undefined>();
  prerollWishJournal = journal;
  const rest: PendingRestCard[] = [];
  const snapshot = levelSnapshot();
  try {
    collectCard(first, queue);
    applyCardToLevel(snapshot, first.tier);
    for (let i = 1; i < count; i++) {
      const drawn = drawPack(packKey, currentStoryline(), snapshot.lv);
      const card = avoidRecentWish(drawn.person, new Set(gameState.wishHistory));
      collectCard(card, drawn.queue);
      applyCardToLevel(snapshot, card.tier);
      rest.push({ key: cardKeyOf(card), wishId: card.wishId, queue: drawn.queue, tier: card.tier });
    }
  } finally {
    keys.length = length;
    const wishes = gameState.cardWishes;
    for (const [key, wishId] of journal) {
      if (wishId === undefined) delete wishes[key];
      else wishes[key] = wishId;
    }
    prerollWishJournal = null;
    gameState.wishHistory = history;
    gameState.drama = drama;
    gameState.urPity = urPity;
  }
  return rest;
}

/**
 * Puts the pending draw aside under its pack. The parked draws stay within
 * the limit that loading and importing a save apply: parking one more drops
 * the oldest, never the current pack's (which is about to be restored).
 * Does not save; its callers do.
 */
export function parkPending(): void {
  const draw = gameState.pending;
  if (!pendingCard || !draw) return;
  const key = draw.pack || defaultPackKey;
  gameState.parked ??= {};
  const parked = gameState.parked;
  // The newest park goes last, so a draw parked again is no longer the oldest.
  if (Object.hasOwn(parked, key)) delete parked[key];
  // The current pack's parked draw is about to be restored: never the one to go.
  const held = Object.keys(parked).filter((pack) => pack !== gameState.currentPack);
  const over = Object.keys(parked).length + 1 - parkedLimit;
  for (let i = 0; i < over && i < held.length; i++) delete parked[held[i]!];
  parked[key] = draw;
  pendingCard = null;
  gameState.pending = null;
}

function storeNameDraw(card: CardRecord): void {
  pendingCard = keepName(card);
  gameState.pending = {
    cards: [cardKeyOf(card)],
    queue: [...currentStoryline().queue],
    wishId: card.wishId,
    pack: gameState.currentPack,
    name: typedName,
    rest: [],
  };
}

/** Makes sure the current pack has its pending draw: parks another pack's, restores this pack's, or draws. */
export function preparePending(): void {
  const current = gameState.currentPack;
  if (pendingCard && (gameState.pending?.pack || defaultPackKey) !== current) parkPending();
  if (pendingCard) return;
  const parked = gameState.parked;
  if (parked && Object.hasOwn(parked, current)) {
    const draw = parked[current]!;
    delete parked[current];
    gameState.pending = draw;
    pendingCard = readPendingCard();
    if (draw.name !== undefined) typedName = draw.name;
    finishPrepare();
    return;
  }
  const namePack = currentNamePack();
  if (namePack === "past") storeNameDraw(pastLifeCard(typedName));
  else if (namePack === "namesake") storeNameDraw(namesakeCard(typedName));
  else {
    const drawn = drawPack(current);
    pendingCard = drawn.person;
    const draw: PendingDraw = {
      cards: [cardKeyOf(drawn.person)],
      queue: drawn.queue,
      wishId: drawn.person.wishId,
      pack: current,
    };
    gameState.pending = draw;
    draw.rest = prerollRest(drawn.person, drawn.queue, current);
  }
  finishPrepare();
}

function finishPrepare(): void {
  saveState();
  drawViews.needs.updateHomeCount();
}

/** The name-sheet confirm: a non-empty name replaces the typed name and drops the pending draw (not parked). */
export function confirmTypedName(text: string): boolean {
  const name = text.trim();
  if (name === "") return false;
  typedName = name;
  pendingCard = null;
  gameState.pending = null;
  return true;
}
