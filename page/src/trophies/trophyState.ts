// The trophy record of the game state and the counters that pack openings,
// market claims, shares and gifts advance. Nothing here saves or checks: the
// callers do, once per step of theirs. No DOM.

import { packCountOf, packIdOf, packOfKey } from "../draw/catalogue";
import type { CardRecord } from "../people/types";
import { formatLocalDate } from "../shell/format";
import type { TrophyState } from "../state/gameState";

/** A trophy record after start-up: its counters always present. */
export type ReadyTrophyState = TrophyState & { n: Record<string, number> };

/**
 * The record in its one form for the life of the page: the loader's repaired
 * record (or none, for a new player) with its counters in `n`. A record of
 * the older form brings its counters from `legacy`.
 */
export function normaliseTrophyState(old: TrophyState | null | undefined): ReadyTrophyState {
  const record = old ?? ({} as Partial<TrophyState>);
  return {
    seen: record.seen ?? {},
    n: record.n ?? (record.legacy ? { ...record.legacy } : {}),
    kinds: record.kinds ?? [],
    day: record.day ?? "",
  };
}

/** A first run: no record, or one without counters (the older form). */
export function isFirstTrophyRun(old: TrophyState | null | undefined): boolean {
  return !old?.n;
}

/** A counter's value; a missing one reads 0. */
export function trophyCounter(record: TrophyState | null | undefined, name: string): number {
  const n = record?.n;
  if (!n || !Object.hasOwn(n, name)) return 0;
  const value = n[name];
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

function bump(n: Record<string, number>, name: string): number {
  const value = (Object.hasOwn(n, name) ? n[name]! : 0) + 1;
  n[name] = value;
  return value;
}

/** The local day before `now`, by the calendar (a day of 23 or 25 hours stays one day). */
function localYesterday(now: Date): string {
  const day = new Date(now.getTime());
  day.setDate(day.getDate() - 1);
  return formatLocalDate(day);
}

/** Counts today for the streak: once a day; the run goes on from yesterday or starts again at 1. */
export function updateStreak(record: TrophyState | null | undefined, now: Date = new Date()): void {
  const n = record?.n;
  if (!record || !n) return;
  const today = formatLocalDate(now);
  if (record.day === today) return;
  n.streak = record.day === localYesterday(now) ? trophyCounter(record, "streak") + 1 : 1;
  record.day = today;
}

/** Counts an opened pack: its kind, ten-card packs, shelves, two SR or better, runs of N and of R or better, the hour. */
export function recordPackTrophies(
  record: TrophyState | null | undefined,
  packKey: string,
  cards: readonly Pick<CardRecord, "tier">[],
  now: Date = new Date(),
): void {
  const n = record?.n;
  if (!record || !n) return;
  const id = packIdOf(packKey);
  if (!record.kinds.includes(id)) record.kinds.push(id);
  if (packCountOf(packKey) === 10) bump(n, "ten");
  const shelf = packOfKey(packKey).shelf;
  if (shelf === "gold") bump(n, "gold");
  else if (shelf === "blue" || shelf === "purple") bump(n, "blue");
  if (cards.filter((card) => card.tier >= 2).length >= 2) bump(n, "twin");
  if (cards.every((card) => card.tier === 0)) {
    n.dryMax = Math.max(trophyCounter(record, "dryMax"), bump(n, "dry"));
    n.hot = 0;
  } else {
    n.hotMax = Math.max(trophyCounter(record, "hotMax"), bump(n, "hot"));
    n.dry = 0;
  }
  const hour = now.getHours();
  if (hour < 5) bump(n, "night");
  else if (hour < 8) bump(n, "dawn");
}
