// What a closed window kept from the player, told at the next start: the
// cards of the pack being opened whose entrance never came (filed in the
// binder already, since a pack is stored whole before it is shown) in a
// sheet that names them, and then the level-up not yet announced, in its own
// dialog. Each is told once: the game's actions strike it off as it is shown.

import type { CardView } from "../../card/cardText";
import { displayName, tierKey } from "../../card/cardText";
import { takeUnseenCards, unannouncedLevelUp } from "../../game/unseen";
import { currentLanguage } from "../../i18n/records";
import { levelUpDialog, setLevelUpFrom } from "../../levels/views/levelDialog";
import { html, Markup } from "../../lib/html";
import { closeDialog, openDialog } from "../../shell/views/dialog";
import { dialogElement } from "../../shell/views/screens";
import type { CardKey } from "../../state/cardKey";
import { cardWithOverrides } from "../../state/gameState";

/** The sheet's words. */
export const unseenTexts = {
  title: "未翻开的卡片",
  lead: "上次开包时窗口关闭了。这些卡片还没翻开，已收入图鉴：",
  ok: "知道了",
} as const;

/** The sheet's body: one row per card (tier, name, birthplace), the card data escaped. */
export function unseenCardsMarkup(keys: readonly CardKey[], language: string): Markup {
  const rows = keys.map((key) => {
    const card = cardWithOverrides(key) as unknown as CardView;
    const tier = tierKey(card.tier);
    return html`<li class="unseen-card" data-unseen-key="${key}"><span class="rarity ${tier}">${tier}</span><bdi>${displayName(card, language)}</bdi><small><bdi>出生于${card.nation || card.place || ""}</bdi></small></li>`;
  });
  return html`<p class="gift-lead">${unseenTexts.lead}</p><ul class="unseen-cards">${Markup.join(rows)}</ul><div class="share-actions"><button type="button" class="claim" data-unseen-ok>${unseenTexts.ok}</button></div>`;
}

/**
 * At start-up, once the page is ready: the sheet of the cards left unseen,
 * then, when it closes (or at once when there were none), the level-up the
 * player has not been shown.
 */
export function tellWhatWasMissed(): void {
  const from = unannouncedLevelUp();
  const announceLevel = (): void => {
    if (from === null) return;
    setLevelUpFrom(from);
    levelUpDialog();
  };
  const keys = takeUnseenCards();
  if (keys.length === 0) {
    announceLevel();
    return;
  }
  openDialog(unseenTexts.title, unseenCardsMarkup(keys, currentLanguage));
  const ok = dialogElement.querySelector<HTMLButtonElement>("[data-unseen-ok]");
  ok?.addEventListener("click", () => closeDialog());
  dialogElement.addEventListener("close", announceLevel, { once: true });
}
