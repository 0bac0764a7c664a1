// Opening the level chests: each chest gives one pack, rolled by the chest's
// rule; all packs are counted at once and the session step saves them before
// any flies. The packs arrive on the home screen as they land, so the views
// are told which are still in the air. No DOM.

import { rollChestPack } from "../levels/chestRules";
import { gameState } from "../state/gameState";
import { addPacks, settleCurrentPack } from "./packs";
import { endAction } from "./session";

/** Opens up to `count` of the stored chests; the pack key each gave, in order. */
export function openChests(count: number): string[] {
  const state = gameState;
  const keys: string[] = [];
  const n = Math.min(count, state.chests || 0);
  for (let i = 0; i < n; i++) {
    const key = rollChestPack();
    state.chests -= 1;
    addPacks(state, key, 1);
    keys.push(key);
  }
  if (keys.length === 0) return keys;
  settleCurrentPack(state);
  endAction({ packs: { arriving: keys }, level: true });
  return keys;
}
