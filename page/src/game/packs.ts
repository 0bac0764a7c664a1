// The player's owned packs as the actions and the views read them: which
// packs are owned, in the tray's order, and the rule that the current pack
// is always an owned one when any is. No DOM.

import { defaultPackKey, type GameState, gameState } from "../state/gameState";
import { parkPending } from "./drawing";
import { endAction } from "./session";

/** Keys with a count above 0, in the order they were added, the basic pack first. */
export function ownedPackKeys(state: Pick<GameState, "packs">): string[] {
  const keys = Object.keys(state.packs).filter((key) => state.packs[key]! > 0);
  const base = keys.indexOf(defaultPackKey);
  if (base > 0) {
    keys.splice(base, 1);
    keys.unshift(defaultPackKey);
  }
  return keys;
}

/** The current pack is owned (packs still flying from a chest count). */
export function currentPackOwned(state: Pick<GameState, "packs" | "currentPack">): boolean {
  const key = state.currentPack;
  return Object.hasOwn(state.packs, key) && state.packs[key]! > 0;
}

/**
 * Makes an unowned current pack the first owned one (the basic pack when
 * none is owned); true when the current pack changed. Does not save.
 */
export function settleCurrentPack(state: Pick<GameState, "packs" | "currentPack">): boolean {
  if (currentPackOwned(state)) return false;
  const next = ownedPackKeys(state)[0] ?? defaultPackKey;
  if (next === state.currentPack) return false;
  state.currentPack = next;
  return true;
}

/** Adds `count` packs of a key. */
export function addPacks(state: Pick<GameState, "packs">, key: string, count: number): void {
  const packs = state.packs;
  packs[key] = (Object.hasOwn(packs, key) ? packs[key]! : 0) + count;
}

/** The current pack is made an owned one when it is not (saved when it changed); true when it changed. */
export function chooseOwnedPack(): boolean {
  if (!settleCurrentPack(gameState)) return false;
  endAction({});
  return true;
}

/**
 * The tray swap: `incoming` becomes the current pack, and the card drawn for
 * the pack that leaves waits with it until it is opened. One save for both:
 * a save between them would store the new pack with the old pack's card.
 */
export function switchPack(incoming: string): void {
  gameState.currentPack = incoming;
  parkPending(gameState);
  endAction({});
}
