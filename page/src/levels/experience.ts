// The player's level twice over: the stored level in the game state, which
// changes the moment experience is earned and drives the draws, and the shown
// level of the home screen's bar, which lags behind while experience is still
// flying to the bar. This module holds the rule that adds experience to the
// stored level (the game's actions write its result), the award records that
// say how far the shown level lags, and the rule that derives the shown level
// from the two. It has no DOM: the bar, the flights and the trophies build on it.

import { gameState, type LevelState } from "../state/gameState";
import { cellsPerLevel, tierExperience } from "../state/levels";

/** Where an award's flight rises from: the binder entry for cards, the trophy entry for trophy steps. */
export type ExpSource = "pack" | "dock";

/**
 * One award of experience, already added to the stored level, perhaps not
 * yet visible on the bar. The flights add their own fields to it.
 */
export interface ExpTag {
  tier: number;
  from: ExpSource;
  /** A name, " exp+", then the cells: "UR卡 exp+16", "奖杯 exp+4". */
  label: string;
  /** Counted into the shown level at once; its flight then lights no cells. */
  credited?: boolean;
  /** Cells of this award already lit on the shown bar. */
  filled?: number;
}

/** Each tier's name in experience tags, N to UR. */
export const expTierNames: readonly string[] = Object.freeze(["普通卡", "稀有卡", "超稀有卡", "SSR卡", "UR卡"]);

/** The cells a card (or trophy cup) of a tier is worth; none for a tier outside the table. */
export function tierCells(tier: number): number {
  return (Number.isInteger(tier) && tierExperience[tier]) || 0;
}

export function makeExpTag(tier: number, from: ExpSource, name?: string): ExpTag {
  return { tier, from, label: `${name ?? expTierNames[tier] ?? ""} exp+${tierCells(tier)}` };
}

/**
 * The pending awards, in the order the shown level takes them back: card tags
 * not yet flying, the card flight run in the air, trophy awards not yet
 * flying, trophy awards flying. The flights and trophies change these lists
 * in place (never reassign them), so every reader sees one set.
 */
export const cardExpQueue: ExpTag[] = [];
export const cardFlightsInAir: ExpTag[] = [];
export const trophyExpQueue: ExpTag[] = [];
export const trophyFlights: ExpTag[] = [];

/**
 * Set when a trophy award raised the stored level: the next start of the
 * trophy flights credits every pending award at once and shows the level-up.
 */
export const trophyAwards = { levelRise: false };

/** The level the bar shows; never saved. Its charge may rest at 10 until the next shown cell rolls it over. */
export const displayLevel: { lv: number; charge: number; tints: number[] } = { lv: 1, charge: 0, tints: [] };

/** The stored level after an award, and the chests its level-ups grant. */
export interface ExperienceGain {
  readonly level: LevelState & { tints: number[] };
  /** Level chests earned: one per level completed. */
  readonly chests: number;
}

/**
 * The stored level after the cells of these tiers, added in order: each
 * level completed grants one chest, and the charge never rests at 10. A
 * pure rule: the game's actions write its result into the game state (the
 * only writers of the stored level after start-up) and save it.
 */
export function experienceAfter(level: Readonly<LevelState>, tiers: readonly number[]): ExperienceGain {
  let lv = level.lv;
  let charge = level.charge;
  let tints = Array.isArray(level.tints) ? [...level.tints] : [];
  let chests = 0;
  const levelUp = () => {
    charge = 0;
    lv += 1;
    tints = [];
    chests += 1;
  };
  for (const tier of tiers) {
    const cells = tierCells(tier);
    for (let i = 0; i < cells; i++) {
      if (charge >= cellsPerLevel) levelUp();
      charge += 1;
      tints.push(tier);
    }
    if (charge >= cellsPerLevel) levelUp();
  }
  return { level: { lv, charge, tints }, chests };
}

/**
 * The shown level: the stored level with every pending award not yet
 * credited taken back, newest first, cell by cell. Stepping back over a
 * level shows that level's cells as tier N; the result never goes below
 * level 1 with an empty bar.
 */
export function shownLevelOf(
  stored: LevelState,
  pending: readonly ExpTag[],
): { lv: number; charge: number; tints: number[] } {
  let lv = stored.lv;
  let charge = stored.charge;
  const tints = Array.isArray(stored.tints) ? stored.tints.slice(0, charge) : [];
  while (tints.length < charge) tints.push(0);
  for (const award of [...pending].reverse()) {
    if (award.credited) continue;
    let unseen = Math.max(0, tierCells(award.tier) - (award.filled ?? 0));
    while (unseen > 0) {
      if (charge === 0) {
        if (lv <= 1) break;
        lv -= 1;
        charge = cellsPerLevel;
        tints.length = 0;
        for (let i = 0; i < cellsPerLevel; i++) tints.push(0);
      }
      charge -= 1;
      tints.pop();
      unseen -= 1;
    }
  }
  return { lv, charge, tints };
}

/** Sets `displayLevel` from the stored level and the four lists of pending awards. */
export function recomputeDisplayLevel(): void {
  const pending = [...cardExpQueue, ...cardFlightsInAir, ...trophyExpQueue, ...trophyFlights];
  const shown = shownLevelOf(gameState.level, pending);
  displayLevel.lv = shown.lv;
  displayLevel.charge = shown.charge;
  displayLevel.tints = shown.tints;
}
