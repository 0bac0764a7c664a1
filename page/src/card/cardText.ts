// The card's text pieces: the markup and text forms that the result card,
// its detail sheets, the binder tiles and the share picture have in common.
// No DOM: every function returns text, and every piece of card data in it
// (name, place, era, role, wish) goes through escapeHtml.

import { famousByNumber } from "../figures/lookup";
import { FamousColumn } from "../figures/numbers";
import { talentTable } from "../figures/talents";
import { ordinaryCardCount } from "../lib/cardCount";
import { escapeHtml } from "../lib/html";
import { seededRandom } from "../lib/random";
import { yearLabel } from "../people/epochs";
import { toJapaneseKanji } from "../people/kanjiForms";
import type { AttributeEntry, CardRecord, TalentTag } from "../people/types";
import { rarityTiers } from "../state/rarity";

export { escapeHtml };

/** The card fields the text forms read. A living figure's lifespan is not given (null). */
export type CardView = Omit<CardRecord, "life" | "remaining"> & { life: number | null; remaining: number | null };

/** The tier key ("N" … "UR") of a tier index; a value outside 0..4 is clamped. */
export function tierKey(tier: number): string {
  const index = Math.min(4, Math.max(0, Math.trunc(tier) || 0));
  return rarityTiers[index]!.key;
}

/** The card's lifespan in months, or null when it is not given. */
export function lifeOf(card: { life: number | null }): number | null {
  return typeof card.life === "number" && Number.isFinite(card.life) ? card.life : null;
}

function monthsText(months: number, yearWord: string): string {
  const m = Math.max(0, Math.floor(months));
  if (m < 12) return "<strong>" + m + "</strong>个月";
  const rest = m % 12;
  return "<strong>" + Math.floor(m / 12) + "</strong>" + yearWord + (rest === 0 ? "" : rest + "个月");
}

/** An age: months below a year, else whole years "岁" and the months left over. */
export function ageText(months: number): string {
  return monthsText(months, "岁");
}

/** A span of time, as ageText with "年". */
export function durationText(months: number): string {
  return monthsText(months, "年");
}

/** The share of all people a rank beats, with exactly two decimals. */
export function beatenPercent(rank: number): string {
  return (((ordinaryCardCount - rank) * 100) / ordinaryCardCount).toFixed(2);
}

/** "出生于" and the nation, or the place when the card has no nation. */
export function birthplaceHtml(card: Pick<CardView, "nation" | "place">): string {
  return "<bdi>出生于" + escapeHtml(card.nation || card.place || "") + "</bdi>";
}

/** The birth year, and for a figure with a recorded month the month and day. */
export function birthDateText(card: Pick<CardView, "birth" | "historical">): string {
  let text = yearLabel(card.birth);
  const h = card.historical;
  if (h && h.birthDetail > 0) {
    text += h.birthDetail + "月";
    if (h.birthDay > 0) text += h.birthDay + "日";
  }
  return text;
}

/** The small tier chip; nothing for tier N. */
export function tierBadge(tier: number): string {
  if (tier <= 0) return "";
  const key = tierKey(tier);
  return '<span class="rarity ' + key + '">' + key + "</span>";
}

/**
 * The grade button of a binder tile: the tier and `shown` (the score, or the value the binder is sorted by), opening
 * the card's rank sheet; its label names the tier and score, which the sheet ranks.
 */
export function cardGradeButton(
  card: Pick<CardView, "tier" | "score">,
  key: string,
  shown = String(card.score),
): string {
  const tk = tierKey(card.tier);
  return (
    '<button type="button" class="rarity card-grade ' +
    tk +
    '" data-score-rank="' +
    escapeHtml(key) +
    '" aria-label="' +
    escapeHtml(tk + " " + card.score + "，查看卡片排名") +
    '">' +
    tk +
    "<strong>" +
    escapeHtml(shown) +
    "</strong></button>"
  );
}

/** One talent tag of a card as a button. */
export function talentTagButton(tag: Pick<TalentTag, "i" | "tier">): string {
  const name = talentTable[tag.i]?.name ?? "";
  const tk = tierKey(tag.tier);
  return (
    '<button type="button" class="ability-tag ' +
    tk +
    '" data-ability="' +
    tag.i +
    '"><b>' +
    tk +
    '</b><span data-i18n-context="talent">' +
    name +
    "</span></button>"
  );
}

/** How many talent tags a card shows: three in the CJK languages, two in the others (longer words). */
export function cardTagCount(language: string): number {
  return language === "zh" || language === "zh-Hant" || language === "ja" || language === "ko" ? 3 : 2;
}

const japanOrderCountries = new Set(["CN", "JP", "KR", "KP", "TW", "HK", "MO"]);

/**
 * The name to show for a card in `language`. A generated name shows as it is
 * written (a Japanese one family name first, in every language); East Asian
 * figures show in Japanese in the Japanese forms of their characters; other languages
 * show a figure under its name in Latin script.
 */
export function displayName(
  card: Pick<CardView, "id" | "age" | "name" | "profile" | "historical">,
  language: string,
): string {
  const historical = card.historical;
  if (language === "ja" && historical && japanOrderCountries.has(historical.country)) return toJapaneseKanji(card.name);
  if (!language.startsWith("zh") && historical) {
    const ownScriptName = famousByNumber.get(card.id)?.[FamousColumn.originalName];
    return typeof ownScriptName === "string" && ownScriptName !== "" ? ownScriptName : card.name;
  }
  return card.name;
}

// ---------------------------------------------------------------------------
// The six-attribute radar

/** Axis k shows this attribute index: 体质, 智力, 幸福 on the right, 名气 at the bottom, 运气, 相貌 on the left. */
export const radarAxisAttributes: readonly number[] = [0, 1, 2, 3, 5, 4];

const half = Math.sqrt(3) / 2;
/** Unit direction of each axis, clockwise from the top (SVG y grows downwards). */
export const radarDirections: readonly (readonly [number, number])[] = [
  [0, -1],
  [half, -0.5],
  [half, 0.5],
  [0, 1],
  [-half, 0.5],
  [-half, -0.5],
];

/** Where each axis's label button sits, in percent of the radar box. */
export const radarLabelPositions: readonly (readonly [number, number])[] = [
  [50, 5.5],
  [87, 31],
  [87, 69],
  [50, 94.5],
  [13, 69],
  [13, 31],
];

const radarOuter = 58;

/**
 * The radius of a score. While no score passes 100 the 100 ring is the outer
 * edge; once one does, 100 sits at 45 and 100..180 fill the band to the edge.
 */
export function radarRadius(value: number, maxScore: number): number {
  const inner = maxScore > 100 ? 45 : radarOuter;
  if (value <= 100) return (inner * Math.max(0, value)) / 100;
  return inner + (radarOuter - inner) * Math.min(1, (value - 100) / 80);
}

/** The point of axis k at radius r, as "x,y" with two decimals. */
export function radarPoint(axis: number, r: number): string {
  const [dx, dy] = radarDirections[axis]!;
  return (120 + dx * r).toFixed(2) + "," + (80 + dy * r).toFixed(2);
}

function polygon(radii: readonly number[]): string {
  return radii.map((r, k) => radarPoint(k, r)).join(" ");
}

/** The radar chart of six attributes and its six label buttons. */
export function attributeRadar(attributes: readonly AttributeEntry[]): string {
  const axes = radarAxisAttributes.map((index) => attributes[index]!);
  const maxScore = Math.max(...axes.map((a) => a.score));
  let svg = "";
  for (const v of [25, 50, 75, 100]) {
    const cls = v === 100 ? "radar-grid radar-limit" : "radar-grid";
    svg += '<polygon class="' + cls + '" points="' + polygon(axes.map(() => radarRadius(v, maxScore))) + '"/>';
  }
  axes.forEach((a, k) => {
    const end = radarPoint(k, radarRadius(Math.max(100, a.score), maxScore)).split(",");
    svg += '<line class="radar-axis" x1="120.00" y1="80.00" x2="' + end[0] + '" y2="' + end[1] + '"/>';
  });
  svg += '<polygon class="radar-shape" points="' + polygon(axes.map((a) => radarRadius(a.score, maxScore))) + '"/>';
  axes.forEach((a, k) => {
    const [x, y] = radarPoint(k, radarRadius(a.score, maxScore)).split(",");
    const r = a.tier > 0 ? "3.4" : "2.4";
    svg += '<circle class="radar-dot ' + tierKey(a.tier) + '" cx="' + x + '" cy="' + y + '" r="' + r + '"/>';
  });
  let labels = "";
  axes.forEach((a, k) => {
    const index = radarAxisAttributes[k]!;
    const [lx, ly] = radarLabelPositions[k]!;
    const tk = tierKey(a.tier);
    const grade = a.tier > 0 ? "，" + tk + "级" : "";
    const aria = a.name + "，" + a.score + " 分" + grade + "，超越了 " + beatenPercent(a.rank) + "% 的人类，查看排名";
    labels +=
      '<button type="button" class="radar-label ' +
      tk +
      '" data-attribute="' +
      index +
      '" style="--label-x:' +
      lx +
      "%;--label-y:" +
      ly +
      '%" aria-label="' +
      escapeHtml(aria) +
      '"><span>' +
      escapeHtml(a.name) +
      '</span><span class="radar-readout"><b>' +
      a.score +
      "</b>" +
      tierBadge(a.tier) +
      "</span></button>";
  });
  return (
    '<div class="attributes"><div class="radar" role="group" aria-label="六项属性雷达图"><svg viewBox="0 0 240 160" aria-hidden="true">' +
    svg +
    "</svg>" +
    labels +
    "</div></div>"
  );
}

// ---------------------------------------------------------------------------
// Rank panels (the detail sheets)

/** A rank panel: the tier's head line above N, the main figure and the small line. */
export function rankPanel(tier: number, main: string, small: string): string {
  const head =
    tier > 0
      ? '<div class="rank-head">' + tierBadge(tier) + "<span>全人类排名" + rarityTiers[tier]!.rank + "</span></div>"
      : "";
  return (
    '<div class="rank-panel ' +
    tierKey(tier) +
    '">' +
    head +
    "<strong>" +
    main +
    "</strong><small>" +
    small +
    "</small></div>"
  );
}

/** The place of a standing: 1 + the people above it, rounded half up. */
export function standingPlace(above: number): number {
  return 1 + Math.floor(above + 0.5);
}

// ---------------------------------------------------------------------------
// UR motes

/** The 16 rising motes of a UR card; the same on every run (fixed seeds). */
export function buildUrMoteMarkup(): string {
  let markup = "";
  for (let i = 0; i < 16; i++) {
    const r = seededRandom(77 + i, 81);
    const cls = r() < 0.35 ? "star" : "";
    const x = (4 + 92 * r()).toFixed(1);
    const d = (5 + 5 * r()).toFixed(2);
    const t = (-10 * r()).toFixed(2);
    const s = (0.6 + 0.9 * r()).toFixed(2);
    const h = Math.floor(360 * r());
    const w = ((r() - 0.5) * 24).toFixed(1);
    markup +=
      '<i class="' +
      cls +
      '" style="--x:' +
      x +
      "%;--d:" +
      d +
      "s;--t:" +
      t +
      "s;--s:" +
      s +
      ";--h:" +
      h +
      "deg;--w:" +
      w +
      'px"></i>';
  }
  return markup;
}
