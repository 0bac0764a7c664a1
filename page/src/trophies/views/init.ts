// The trophies' start-up step: the trophy record in its one form, the view,
// the first-pack rule, and the first check once the collection's statistics
// are counted (`catchUpTrophyStats`).

import { recomputeDisplayLevel } from "../../levels/experience";
import { type TrophyNeeds, trophyNeeds } from "../needs";
import { setTrophiesReady } from "../trophyCheck";
import { catchUpTrophyStats, pageScheduler, type StatsScheduler } from "./trophies";
import { installTrophyView } from "./trophyScreen";

export function initTrophies(needs: TrophyNeeds, scheduler: StatsScheduler = pageScheduler): void {
  trophyNeeds.connect(needs);
  setTrophiesReady(false);
  const firstRun = needs.startTrophyRecord();
  installTrophyView();
  // The level track reads the shown level; at start-up it is the stored one.
  recomputeDisplayLevel();
  catchUpTrophyStats(firstRun, scheduler);
  needs.redrawFirstPack();
}
