// The favourite mark (the result screen's heart, the binder tiles' hearts and
// `gameState.favorites`) and the detail sheets of a card: its standing, its
// lifespan's, one attribute's, one talent and the list of all its talents.

import { playSound } from "../../audio/recipes";
import { famousLevelWeights } from "../../draw/famousIndex";
import { burstParticles } from "../../effects/views/effects";
import { talentTable } from "../../figures/talents";
import { currentLanguage } from "../../i18n/records";
import { ordinaryCardCount } from "../../lib/cardCount";
import { connection } from "../../lib/connection";
import { formatCount } from "../../lib/format";
import { Markup } from "../../lib/html";
import { byId } from "../../lib/views/dom";
import { lifespanRank, type RankCount, rankOfScore } from "../../people/rankStats";
import { batchActive, shownCard } from "../../shell/uiState";
import { openDialog } from "../../shell/views/dialog";
import { type CardKey, cardKeyOf } from "../../state/cardKey";
import { gameState } from "../../state/gameState";
import { longevityMilestones } from "../../state/rarity";
import {
  ageText,
  beatenPercent,
  type CardView,
  cardTagCount,
  lifeOf,
  rankPanel,
  standingPlace,
  talentTagButton,
} from "../cardText";

/** What the favourite mark takes from the game and the screens above it. */
export interface FavouriteNeeds {
  /** The game's action: marks or unmarks the card a favourite and saves; true when it is one now. */
  toggleFavourite(key: CardKey): boolean;
  /** The favourites changed: a listing cached by their count (the binder's) is stale. */
  favouritesChanged(): void;
}

const favouriteNeeds = connection<FavouriteNeeds>("FavouriteNeeds", "connectFavourites");

export function connectFavourites(needs: FavouriteNeeds): void {
  favouriteNeeds.connect(needs);
}

/** The shown card's full record: the shell's `shownCard` is the card view's record. */
function shown(): CardView | null {
  return shownCard as CardView | null;
}

/** The small line of a standing: its place and the total. */
export function standingText(standing: RankCount): string {
  return "第 " + formatCount(standingPlace(standing.above)) + " 名 / " + formatCount(standing.total) + " 人";
}

export function showRankDialog(title: string, tier: number, main: string, standing: RankCount): void {
  openDialog(title, Markup.fixed(rankPanel(tier, main, standingText(standing))));
}

/** Where a card score stands among all people, the historical figures counted at their scores. */
export function cardStanding(score: number): RankCount {
  return rankOfScore(score, famousLevelWeights());
}

/** The card's standing by score among all people. */
export function showCardRank(card: CardView | null): void {
  if (!card) return;
  showRankDialog("卡片排名", card.tier, card.score + " 分", cardStanding(card.score));
}

/** The standing of the card's lifespan. */
export function showLifespanRank(card: CardView | null = shown()): void {
  if (!card) return;
  const life = lifeOf(card);
  if (life === null) {
    openDialog("寿命排名", Markup.fixed("<p>暂无排名</p>"));
    return;
  }
  const main = ageText(life).replace(/<\/?strong>/g, "");
  showRankDialog("寿命排名", longevityMilestones(life), main, lifespanRank(life));
}

/** One attribute of the shown card. */
export function showAttributeRank(index: number): void {
  const attribute = shown()?.attributes[index];
  if (!attribute) return;
  const small = "第 " + formatCount(attribute.rank) + " 名 / " + formatCount(ordinaryCardCount) + " 人";
  const body =
    rankPanel(attribute.tier, attribute.score + " 分", small) +
    "<p>超越了 " +
    beatenPercent(attribute.rank) +
    "% 的人类。</p>";
  openDialog(attribute.name, Markup.fixed(body));
}

/** One talent of the shown card; `back` runs on the backdrop or Escape instead of closing. */
export function showTalent(index: number, back: (() => void) | null = null): void {
  const tag = shown()?.tags.find((t) => t.i === index);
  const talent = talentTable[index];
  if (!tag || !talent) return;
  let body = rankPanel(tag.tier, "第 " + formatCount(tag.rank) + " 名", formatCount(ordinaryCardCount) + " 人");
  if (tag.early) {
    body +=
      '<p data-i18n-context="talent"><b>生得太早</b>\u3000' +
      talent.name +
      "要到 " +
      talent.since +
      " 年前后才出现。</p>";
  }
  body += "<p>" + talent.description + "</p>";
  if (talent.examples) body += "<p><b>可体现于</b>\u3000" + talent.examples + "</p>";
  openDialog(talent.name, Markup.fixed(body), back, "talent");
}

/** Every talent of the shown card, each opening its own sheet. */
export function showAllTalents(): void {
  const card = shown();
  if (!card) return;
  const two = cardTagCount(currentLanguage) === 2 ? " two" : "";
  openDialog(
    "天赋",
    Markup.fixed('<div class="tag-row all-tags' + two + '">' + card.tags.map(talentTagButton).join("") + "</div>"),
  );
}

/** A heart button's pressed state and labels. */
export function setFavoriteButton(button: HTMLElement, on: boolean): void {
  const label = on ? "取消收藏" : "收藏档案";
  button.setAttribute("aria-pressed", String(on));
  button.setAttribute("aria-label", label);
  button.setAttribute("title", label);
}

/** The result screen's heart for the shown card. */
export function refreshFavoriteButton(): void {
  const card = shown();
  setFavoriteButton(byId("favoriteButton"), card !== null && gameState.favorites.includes(cardKeyOf(card)));
}

/** Marks or unmarks a card as a favourite (the game's action); true when it is one now. */
export function toggleFavorite(key: string, button: HTMLElement | null = null): boolean {
  const needs = favouriteNeeds.needs;
  needs.favouritesChanged();
  const added = needs.toggleFavourite(key as CardKey);
  if (added) {
    playSound("fav");
    if (button) {
      button.classList.remove("pop");
      void button.offsetWidth;
      button.classList.add("pop");
      const rect = button.getBoundingClientRect();
      burstParticles(rect.left + rect.width / 2, rect.top + rect.height / 2, 12, {
        colors: ["#ff8fb4", "#ffd0e0", "#ffffff"],
        spread: 2 * Math.PI,
        speed: [40, 170],
        life: [0.35, 0.75],
        size: [0.8, 1.8],
        gravity: 120,
        drag: 2.4,
      });
    }
  } else {
    playSound("unfav");
  }
  return added;
}

/** The result screen's heart; connects what a change of the favourites tells the screens above. */
export function installFavoriteButton(needs: FavouriteNeeds): void {
  connectFavourites(needs);
  const button = byId("favoriteButton");
  button.addEventListener("click", () => {
    const card = shown();
    if (!card || batchActive) return;
    toggleFavorite(cardKeyOf(card), button);
    refreshFavoriteButton();
  });
}
