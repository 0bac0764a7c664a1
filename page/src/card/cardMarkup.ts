// The markup of the large result card and of a binder tile, built as one
// text each. Card data is escaped; the game's own table texts are not.

import { cardPartSeparator, nameDirection, translate } from "../i18n/translate";
import { escapeHtml } from "../lib/html";
import { yearLabel } from "../people/epochs";
import { formatSerial } from "../shell/format";
import { makeIcon } from "../shell/views/icons";
import { longevityMilestones } from "../state/rarity";
import {
  ageText,
  attributeRadar,
  birthDateText,
  birthplaceHtml,
  type CardView,
  cardGradeButton,
  cardTagCount,
  displayName,
  durationText,
  lifeOf,
  talentTagButton,
  tierBadge,
  tierKey,
} from "./cardText";

export interface CardMarkupOptions {
  /** The card waits face down for its reveal. */
  held: boolean;
  language: string;
  nameOverrides: Readonly<Record<string, string>>;
  /** The motes of a UR card (made once per page). */
  urMotes: string;
}

/** The talent row: the first tags the language shows, and "查看更多" with the number not shown when there are more. */
export function talentRow(card: Pick<CardView, "tags">, language: string): string {
  const shown = cardTagCount(language);
  let row = card.tags.slice(0, shown).map(talentTagButton).join("");
  if (card.tags.length > shown) {
    row +=
      '<button type="button" class="ability-more" data-more-tags>查看更多<b>' +
      (card.tags.length - shown) +
      "</b></button>";
  }
  return row;
}

/**
 * The direction attribute of a card's name: the direction the name reads in once the page has put it in the
 * language, so that it takes neither the page's (a Latin name on an Arabic page would be cut at its first letters)
 * nor only its first letter's (an Arabic byname after a Latin given name).
 */
function nameDir(card: CardView, language: string): string {
  return ' dir="' + nameDirection(translate(displayName(card, language), language)) + '"';
}

/** The content of the result card. */
export function cardMarkup(card: CardView, options: CardMarkupOptions): string {
  const tk = tierKey(card.tier);
  const life = lifeOf(card);
  const c = longevityMilestones(life);
  const lifeKey = c > 0 ? " " + tierKey(c) : "";
  let html =
    '<div class="card-body"><i class="edge" style="--z:-1px"></i><i class="edge" style="--z:-2px"></i><i class="edge" style="--z:-3px"></i>';
  if (options.held && card.tier > 0) html += '<div class="card-back" aria-hidden="true"></div>';
  html += '<div class="card-inner">';
  if (options.held && card.tier === 4) html += '<div class="foil-skin" aria-hidden="true"><i></i></div>';
  if (card.tier === 3) html += '<div class="twinkles" aria-hidden="true">' + "<i></i>".repeat(11) + "</div>";
  if (card.tier === 4) html += '<div class="ur-motes" aria-hidden="true">' + options.urMotes + "</div>";
  html +=
    '<div class="portrait"><canvas width="672" height="352" aria-hidden="true"></canvas><div class="portrait-meta">' +
    formatSerial(card) +
    "</div></div>";
  html += '<div class="record"><div class="record-content">';
  html +=
    '<div class="name-row"><span class="rarity name-grade ' +
    tk +
    '">' +
    tk +
    '</span><h2 id="personName" tabindex="-1"' +
    nameDir(card, options.language) +
    ">" +
    escapeHtml(displayName(card, options.language)) +
    '</h2><span class="card-score" aria-label="' +
    escapeHtml(card.score + " 分") +
    '">' +
    card.score +
    "</span></div>";
  // The first line's parts are elements of their own, joined by the language's mark; the second is
  // one Chinese text (year, sex, role) that the translation reads whole and joins the same way.
  const separator = escapeHtml(cardPartSeparator(options.language));
  html += '<p class="origin"><span>' + birthDateText(card) + "出生</span>" + separator + birthplaceHtml(card);
  if (card.era) html += separator + "<span>" + escapeHtml(card.era) + "</span>";
  html += "<br>" + yearLabel(card.year) + " · " + (card.female ? "女" : "男");
  if (card.role) html += " · " + escapeHtml(card.role);
  html += "</p>";
  html += '<dl class="life"><div><dt>抽到时</dt><dd>' + ageText(card.age) + "</dd></div>";
  html +=
    "<div><dt>还能活</dt><dd>" +
    (life === null ? "—" : durationText(card.remaining ?? life - card.age)) +
    "</dd></div>";
  html +=
    '<div class="life-span' +
    (c > 0 ? " rare-life" + lifeKey : "") +
    '"><dt><button type="button" class="life-rank-trigger" data-life-rank aria-label="一生寿命，查看寿命排名">一生寿命' +
    tierBadge(c) +
    "</button></dt><dd>" +
    (life === null ? "未详" : ageText(life)) +
    "</dd></div></dl>";
  if (life !== null && life > 0) {
    const share = (100 * card.age) / life;
    html +=
      '<div class="life-line' +
      lifeKey +
      '" role="progressbar" aria-label="' +
      "已度过的寿命" +
      '" aria-valuenow="' +
      Math.round(share) +
      '"><i style="width:' +
      share.toFixed(2) +
      '%"></i></div>';
  }
  if (card.wish) html += '<p class="wish"><b>此时的愿望</b>「' + escapeHtml(card.wish) + "」</p>";
  html += attributeRadar(card.attributes);
  html += '<div class="tags-heading"><strong>天赋</strong></div>';
  if (card.tags.length === 0) html += '<p class="no-rare">无</p>';
  else {
    const two = cardTagCount(options.language) === 2 ? " two" : "";
    html += '<div class="tag-row' + two + '">' + talentRow(card, options.language) + "</div>";
  }
  html += "</div></div></div></div>";
  return html;
}

/** The age of a binder tile: whole years from a year on, else months. */
export function tileAge(months: number): string {
  return months >= 12 ? Math.floor(months / 12) + "岁" : Math.max(0, Math.floor(months)) + "个月";
}

/**
 * The value a tile's grade shows: the rarity score, or under a sort by attribute `sorted` (0..5) that attribute's
 * score, or under the sort by lifespan (6) the lifespan in whole years.
 */
export function tileGradeValue(card: Pick<CardView, "score" | "attributes" | "life">, sorted: number): string {
  if (sorted >= 0 && sorted < 6) return String(card.attributes[sorted]?.score ?? card.score);
  if (sorted === 6) {
    const life = lifeOf(card);
    return life === null ? "—" : String(Math.floor(life / 12));
  }
  return String(card.score);
}

/**
 * One binder tile at position `u` of its page; `sorted` is the listing's sort (−1 newest first). The name reads in
 * its own direction, so a name too long for its tile loses its end: on a right-to-left page a Latin name keeps its
 * first letters and an Arabic one still reads from the right.
 */
export function binderTileMarkup(
  card: CardView,
  key: string,
  u: number,
  favourite: boolean,
  language: string,
  sorted = -1,
): string {
  const tk = tierKey(card.tier);
  const k = escapeHtml(key);
  const label = favourite ? "取消收藏" : "收藏档案";
  return (
    '<article class="binder-card rarity-frame ' +
    tk +
    '" style="--i:' +
    Math.min(u, 12) +
    '"><button type="button" class="binder-open" data-person="' +
    k +
    '"><span class="thumb"><canvas width="336" height="176" aria-hidden="true"></canvas></span><span class="binder-meta"><strong' +
    nameDir(card, language) +
    ">" +
    escapeHtml(displayName(card, language)) +
    "</strong><small>" +
    birthplaceHtml(card) +
    escapeHtml(cardPartSeparator(language)) +
    "<span>" +
    tileAge(card.age) +
    '</span></small></span></button><div class="portrait-meta binder-portrait-meta">' +
    formatSerial(card) +
    cardGradeButton(card, key, tileGradeValue(card, sorted)) +
    '</div><button type="button" class="binder-favorite favorite" data-favorite="' +
    k +
    '" aria-pressed="' +
    favourite +
    '" aria-label="' +
    label +
    '" title="' +
    label +
    '">' +
    makeIcon("heart") +
    "</button></article>"
  );
}
