// The pending draws: the current pack's cards are drawn (the first, and the
// rest pre-drawn) and stored in the game state before anything is shown, so
// a pack's cards never change once drawn: they are opened, parked with their
// pack when the player switches, or dropped only by the name sheet and the
// first-pack rule. The actions here end in the session step; the helpers
// without it are the steps of larger actions. No DOM.

import { packOfKey } from "../draw/catalogue";
import {
  currentNamePack,
  currentStoryline,
  drawPack,
  keepName,
  namesakeCard,
  pendingCard,
  prerollRest,
  readPendingCard,
  setPendingCard,
  setTypedName,
  typedName,
} from "../draw/packDraw";
import { pastLifeCard } from "../draw/themedPacks";
import type { CardRecord } from "../people/types";
import { cardKeyOf } from "../state/cardKey";
import { defaultPackKey, type GameState, gameState, type PendingDraw, parkedLimit } from "../state/gameState";
import { endAction } from "./session";

/**
 * Puts the pending draw aside under its pack. The parked draws stay within
 * the limit that loading and importing a save apply: parking one more drops
 * the oldest, never the current pack's (which is about to be restored).
 */
export function parkPending(state: GameState = gameState): void {
  const draw = state.pending;
  if (!pendingCard || !draw) return;
  const key = draw.pack || defaultPackKey;
  state.parked ??= {};
  const parked = state.parked;
  // The newest park goes last, so a draw parked again is no longer the oldest.
  if (Object.hasOwn(parked, key)) delete parked[key];
  // The current pack's parked draw is about to be restored: never the one to go.
  const held = Object.keys(parked).filter((pack) => pack !== state.currentPack);
  const over = Object.keys(parked).length + 1 - parkedLimit;
  for (let i = 0; i < over && i < held.length; i++) delete parked[held[i]!];
  parked[key] = draw;
  setPendingCard(null);
  state.pending = null;
}

function storeNameDraw(state: GameState, card: CardRecord): void {
  setPendingCard(keepName(card));
  state.pending = {
    cards: [cardKeyOf(card)],
    queue: [...currentStoryline().queue],
    wishId: card.wishId,
    pack: state.currentPack,
    name: typedName,
    rest: [],
  };
}

/**
 * Makes sure the current pack has its pending draw: parks another pack's,
 * restores this pack's, or draws. True when the state changed. A step of
 * the actions below: it neither saves nor checks.
 */
export function preparePendingDraw(state: GameState = gameState): boolean {
  const current = state.currentPack;
  let changed = false;
  if (pendingCard && (state.pending?.pack || defaultPackKey) !== current) {
    parkPending(state);
    changed = true;
  }
  if (pendingCard) return changed;
  const parked = state.parked;
  if (parked && Object.hasOwn(parked, current)) {
    const draw = parked[current]!;
    delete parked[current];
    state.pending = draw;
    setPendingCard(readPendingCard());
    if (draw.name !== undefined) setTypedName(draw.name);
    return true;
  }
  const namePack = currentNamePack();
  if (namePack === "past") storeNameDraw(state, pastLifeCard(typedName));
  else if (namePack === "namesake") storeNameDraw(state, namesakeCard(typedName));
  else {
    const drawn = drawPack(current);
    setPendingCard(drawn.person);
    const draw: PendingDraw = {
      cards: [cardKeyOf(drawn.person)],
      queue: drawn.queue,
      wishId: drawn.person.wishId,
      pack: current,
    };
    state.pending = draw;
    draw.rest = prerollRest(drawn.person, drawn.queue, current);
  }
  return true;
}

/** The current pack's cards drawn and stored before the tear shows anything; saved when anything changed. */
export function drawPendingPack(): void {
  if (preparePendingDraw()) endAction({ homeLine: true });
}

/** The name-sheet confirm: a non-empty name replaces the typed name and drops the pending draw (not parked). */
export function confirmTypedName(text: string): boolean {
  const name = text.trim();
  if (name === "") return false;
  setTypedName(name);
  setPendingCard(null);
  gameState.pending = null;
  endAction({});
  return true;
}

/**
 * A new player's first pack gives a plain card: a pack drawn before any was
 * opened whose card is above N (and is not a famous pack) is drawn again, once.
 */
export function redrawFirstPack(): void {
  const state = gameState;
  if (state.draws !== 0 || state.keys.length !== 0) return;
  const card = pendingCard;
  if (!card || card.tier <= 0 || packOfKey(state.currentPack).famous) return;
  setPendingCard(null);
  state.pending = null;
  preparePendingDraw(state);
  endAction({ homeLine: true });
}
