// The step that ends every game action: the action has written the game
// state; this step asks for its one save, runs the trophy check once, and
// tells the views what changed through the connection the page gives at
// start-up. An action never saves, checks or redraws by itself, so none of
// these steps can be forgotten or done twice. No DOM.

import { connection } from "../lib/connection";
import { saveState } from "../state/gameState";
import type { TrophyProgress } from "../trophies/trophyTracks";
import { checkTrophySteps } from "./trophies";

/** What an action changed that a view shows. */
export interface ActionChanges {
  /** The opened count of the home line. */
  readonly homeLine?: boolean;
  /** The owned packs (the pile, its hint and the tray); `arriving` still fly in from a chest. */
  readonly packs?: { readonly arriving: readonly string[] };
  /** The open claims of the market (its dock badge). */
  readonly market?: boolean;
  /** The stored level or the chests (the chest badge beside the level bar). */
  readonly level?: boolean;
}

/** What the views are told after an action; connected at start-up by the page, by a test's stand-ins in Node. */
export interface SessionViews {
  homeLineChanged(): void;
  packsChanged(arriving: readonly string[]): void;
  marketChanged(): void;
  levelChanged(): void;
}

const sessionViews = connection<SessionViews>("SessionViews", "connectSession");

export function connectSession(views: SessionViews): void {
  sessionViews.connect(views);
}

/** How the trophy check of a step shows its banners. */
export interface StepOptions {
  /**
   * False while the action's cards are still to be revealed: new banners
   * wait until the view lets them go (`releaseTrophyBanners`).
   */
  readonly bannersNow: boolean;
}

/** What the step found: the trophy progress after its check (null before the trophies are ready). */
export interface StepResult {
  readonly trophies: TrophyProgress[] | null;
}

/**
 * Ends an action: one save, one trophy check (which reads the level the bar
 * shows), then the views. A trophy step may add experience and chests, so
 * the level's view is told whenever the check ran.
 */
export function endAction(changes: ActionChanges, options: StepOptions = { bannersNow: true }): StepResult {
  const trophies = checkTrophySteps(false, options.bannersNow).list;
  saveState();
  const views = sessionViews.needs;
  if (changes.homeLine) views.homeLineChanged();
  if (changes.packs) views.packsChanged(changes.packs.arriving);
  if (changes.market) views.marketChanged();
  if (changes.level || trophies !== null) views.levelChanged();
  return { trophies };
}

/**
 * The level the bar shows has moved (experience landed, or a screen that
 * shows it opened): the one trophy track that reads what the player sees is
 * checked again, and only a newly reached step is saved.
 */
export function shownLevelMoved(): TrophyProgress[] | null {
  const check = checkTrophySteps();
  if (check.changed) {
    saveState();
    sessionViews.needs.levelChanged();
  }
  return check.list;
}
