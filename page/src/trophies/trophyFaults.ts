// Faults of the trophy statistics, made visible: a card that cannot be built
// and a track whose number cannot be read. The game goes on around them (the
// card is counted with the neutral facts, so the summary's sums still hold
// and it passes its checks; the track counts as 0), but the player's trophy
// progress is then short of what it should be. So each fault is told once on
// the console, with the card key or track id and what went wrong, and the
// player sees the storage notice that the trophy statistics are incomplete.

import { localSave, showStorageNotice } from "../state/persistence";
import { trophySummaryMessage } from "../state/trophySummary";

/** Card keys told on the console at most: a builder broken for every card names a few, not the whole collection. */
export const listedCardFaults = 20;

const toldCards = new Set<string>();
const toldTracks = new Set<string>();

function showTrophyNotice(): void {
  // A notice of the storage itself (a failed read or write) says more and is never covered.
  if (localSave.noticeText === "") showStorageNotice(trophySummaryMessage);
}

/** A card of the collection that cannot be built, counted with the neutral facts. */
export function reportUnbuiltCard(key: string, error: unknown): void {
  if (toldCards.has(key) || toldCards.size > listedCardFaults) return;
  toldCards.add(key);
  if (toldCards.size > listedCardFaults) {
    console.error("More cards cannot be built; they are counted the same way and not listed");
  } else {
    console.error(`Card ${key} cannot be built; the trophy statistics count it as an ordinary card`, error);
  }
  showTrophyNotice();
}

/** A track whose number threw or was no finite number; it counts as 0. */
export function reportUnreadTrack(id: string, problem: unknown): void {
  if (toldTracks.has(id)) return;
  toldTracks.add(id);
  console.error(`Trophy track ${id} cannot be read; it counts as 0`, problem);
  showTrophyNotice();
}

/** Forgets the faults told so far (each test starts a page of its own). */
export function forgetTrophyFaults(): void {
  toldCards.clear();
  toldTracks.clear();
}
