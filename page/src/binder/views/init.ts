// The binder's start-up step: the tier buttons, the sort control's labels in
// every language, the tabs, sort and pager controls, the tiles' hearts and
// cards, and the grade button's rank sheet.

import { playSound } from "../../audio/recipes";
import type { CardView } from "../../card/cardText";
import { showCard } from "../../card/views/cardView";
import { setFavoriteButton, showCardRank, toggleFavorite } from "../../card/views/favourites";
import { byId, focusQuietly } from "../../lib/views/dom";
import { binderPage, binderTierFilter, favoritesOnly, setBinderView } from "../../shell/uiState";
import { cardWithOverrides, gameState } from "../../state/gameState";
import { rarityTiers } from "../../state/rarity";
import { relabelBinderSort, renderBinder, resetSortRows, scrollToTop, tick, updateBinderCount } from "./binder";

export function initBinder(): void {
  resetSortRows();
  const filter = byId("tierFilter");
  filter.innerHTML = rarityTiers
    .map(
      (tier, i) =>
        '<button type="button" class="rarity ' +
        tier.key +
        '" data-tier="' +
        i +
        '" aria-pressed="false">' +
        tier.key +
        "</button>",
    )
    .join("");
  document.addEventListener("langchange", relabelBinderSort);
  byId("allTab").addEventListener("click", () => {
    tick();
    setBinderView({ favoritesOnly: false, page: 0 });
    renderBinder();
  });
  byId("favoritesTab").addEventListener("click", () => {
    tick();
    setBinderView({ favoritesOnly: true, page: 0 });
    renderBinder();
  });
  filter.addEventListener("click", (event) => {
    const button = (event.target as Element | null)?.closest<HTMLElement>("[data-tier]");
    if (!button) return;
    tick();
    const tier = Number(button.dataset.tier);
    setBinderView({ tierFilter: binderTierFilter === tier ? null : tier, page: 0 });
    renderBinder();
  });
  const select = byId<HTMLSelectElement>("binderSort");
  select.addEventListener("change", () => {
    tick();
    setBinderView({ page: 0 });
    select.toggleAttribute("data-sorted", select.value !== "0");
    // Scrolled first, while the layout is still the drawn one: after the new
    // tiles the scroll would force their whole layout inside this task.
    scrollToTop();
    renderBinder();
  });
  byId("binderPager").addEventListener("click", (event) => {
    const button = (event.target as Element | null)?.closest<HTMLButtonElement>("[data-page]");
    if (!button || button.disabled) return;
    tick();
    setBinderView({ page: binderPage + Number(button.dataset.page) });
    scrollToTop();
    renderBinder();
  });
  const list = byId("binderList");
  list.addEventListener("click", (event) => {
    const target = event.target as Element | null;
    const heart = target?.closest<HTMLElement>("[data-favorite]");
    if (heart) {
      const key = heart.dataset.favorite!;
      const on = toggleFavorite(key, heart);
      if (favoritesOnly && !on) {
        renderBinder();
        focusQuietly(byId("favoritesTab"));
      } else {
        setFavoriteButton(heart, on);
        updateBinderCount();
      }
      return;
    }
    const open = target?.closest<HTMLElement>("[data-person]");
    if (open) {
      playSound("flip");
      showCard(cardWithOverrides(open.dataset.person!) as unknown as CardView, "binder");
    }
  });
  // The grade button of a tile opens the card's rank sheet, for a card the player owns.
  byId("binderView").addEventListener("click", (event) => {
    if (!(event.target instanceof Element)) return;
    const key = event.target.closest<HTMLElement>("[data-score-rank]")?.getAttribute("data-score-rank");
    if (!key) return;
    let owned = false;
    try {
      owned = gameState.keys.includes(key);
    } catch {
      owned = false;
    }
    if (owned) showCardRank(cardWithOverrides(key) as unknown as CardView);
  });
}
