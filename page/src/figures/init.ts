// Start-up of the figures' talent, profile and wish tables, in their fixed
// order, after the figure table itself is loaded.

import { allowLaterFamousTalentRows, initFamousTalentRows } from "./famousTalents";
import { initAuthoredProfiles } from "./profiles";
import { initTalentTable } from "./talents";
import { initFamousWishes } from "./wishes";

/** Talents, authored profiles, famous wishes and the figures' talent rows; idempotent. */
export function initFigureTalentsAndWishes(): void {
  initFigureTalentsAndWishesAtStartup();
  initFamousTalentRows();
}

/** The page's start-up form: the same, but the talent rows are made at their first lookup. */
export function initFigureTalentsAndWishesAtStartup(): void {
  initTalentTable();
  initAuthoredProfiles();
  initFamousWishes();
  allowLaterFamousTalentRows();
}
