// Importing a save: the checked progress of a save file replaces the stored
// progress in one write, and the page then starts again from it. The running
// game state is not touched: the trophies are checked by that start, not
// here, and nothing of the replaced progress is saved after it.

import { replaceSave, type SavableState } from "../state/persistence";
import type { TrophySummary } from "../state/trophySummary";

/** A checked save file's parts that the stored save takes. */
export interface CheckedImport {
  readonly data: SavableState;
  readonly prefs: Record<string, string>;
  readonly trophy?: TrophySummary;
}

/** Replaces the stored progress with the imported one; the caller reloads the page after it succeeds. */
export function commitImport(save: CheckedImport): Promise<void> {
  return replaceSave(save.data, save.prefs, save.trophy);
}
