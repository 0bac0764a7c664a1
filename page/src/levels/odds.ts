// The chance of each rarity tier as the level-up dialog and the odds sheet
// write it. No page: the dialog and the sheet build their markup from it.

/**
 * One tier's share of a weight list: 100 × weight / sum with exactly four
 * decimals and "%". A share above zero that would read 0.0000 is written as
 * markup for "less than 0.0001 %", so the rarest tier never looks impossible.
 */
export function oddsPercent(weights: readonly number[], tier: number): string {
  let sum = 0;
  for (const w of weights) sum += w;
  const weight = weights[tier] ?? 0;
  const share = sum > 0 ? (100 * weight) / sum : 0;
  const text = share.toFixed(4);
  if (share > 0 && text === "0.0000") return "&lt;0.0001%";
  return text + "%";
}

/** A tier's share as a number (0 when the weights sum to nothing). */
export function oddsShare(weights: readonly number[], tier: number): number {
  let sum = 0;
  for (const w of weights) sum += w;
  return sum > 0 ? (weights[tier] ?? 0) / sum : 0;
}

/** How a tier's row in the level-up dialog is marked: equal texts are "same" even when the shares differ. */
export function oddsChange(before: readonly number[], after: readonly number[], tier: number): "same" | "up" | "down" {
  if (oddsPercent(before, tier) === oddsPercent(after, tier)) return "same";
  return oddsShare(after, tier) > oddsShare(before, tier) ? "up" : "down";
}
