// The name sheet of the past-life and namesake packs: it asks for the name
// that the pack's card follows from. It opens in the page's generic dialog;
// the typed name is read from the input's value and never placed into
// markup, so whatever a player types stays text.

import { currentNamePack, type NamePackId, pendingCard, typedName } from "../../draw/packDraw";
import { confirmTypedName } from "../../game/drawing";
import { html } from "../../lib/html";
import { byId } from "../../lib/views/dom";
import { closeDialog, openDialog } from "../../shell/views/dialog";
import { dialogElement } from "../../shell/views/screens";
import { gameState } from "../../state/gameState";

/** The sheet title and lead line of each name pack. */
export const namePackTexts: Readonly<Record<NamePackId, { title: string; lead: string }>> = Object.freeze({
  past: { title: "前世回忆包", lead: "测一测你的前世是谁" },
  namesake: { title: "同名之缘包", lead: "随机找到一个历史上和你同名同姓的人" },
});

/** The longest name the sheet takes (the stored draw keeps at most this many). */
export const typedNameLimit = 20;

/**
 * Opens the name sheet when the current pack is a name pack that still needs
 * a name; true when it opened (the tap or press that asked ends there).
 */
export function askTypedName(): boolean {
  const pack = currentNamePack();
  if (pack === null) return false;
  if (pendingCard && gameState.pending?.name) return false;
  if (typedName !== "" && !pendingCard) return false;
  const texts = namePackTexts[pack];
  openDialog(
    texts.title,
    html`<p class="gift-lead">${texts.lead}</p><input class="gift-input" id="pastInput" type="text" maxlength="20" autocomplete="off" placeholder="你的名字"><div class="share-actions"><button type="button" class="claim" data-past>确定</button></div>`,
  );
  // The sheet asks for one thing: the caret waits in its field.
  byId<HTMLInputElement>("pastInput").focus({ preventScroll: true });
  return true;
}

function confirmSheet(): void {
  const input = byId<HTMLInputElement>("pastInput");
  if (confirmTypedName(input.value.slice(0, typedNameLimit))) closeDialog();
}

/** The sheet's confirm: a click on its button, or Enter in its input. Installed once at start-up. */
export function installNameSheet(): void {
  dialogElement.addEventListener("click", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    if (target?.closest("[data-past]")) confirmSheet();
  });
  dialogElement.addEventListener("keydown", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    if (event.key === "Enter" && !event.isComposing && target?.id === "pastInput") {
      event.preventDefault();
      confirmSheet();
    }
  });
}
