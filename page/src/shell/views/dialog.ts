// The one generic dialog that shows every sheet of the game, and the click
// routing of the result card. A sheet that opens while another shows
// replaces it in place; the sheets' buttons are reached by listeners on the
// dialog that look for their own data attribute, so a sheet's markup can be
// swapped at any time without rebinding.

import { playSound } from "../../audio/recipes";
import { connection } from "../../lib/connection";
import { Markup } from "../../lib/html";
import { byId, focusQuietly } from "../../lib/views/dom";
import { batchActive } from "../uiState";
import { dialogElement, personCardElement, returnFocus } from "./screens";

let dialogOutsideHandler: (() => void) | null = null;
let dialogReturnFocus: Element | null = null;

/** Resets the dialog's state for a fresh start. */
export function initDialog(): void {
  dialogOutsideHandler = null;
  dialogReturnFocus = null;
}

/**
 * Shows a sheet: `title` is plain text; the body is Markup (escaped values
 * only, see html.ts) or DOM nodes. `onOutside` runs instead of closing on a
 * backdrop click or Escape (once).
 */
export function openDialog(
  title: string,
  body: Markup | Node,
  onOutside: (() => void) | null = null,
  titleContext?: string,
): void {
  dialogOutsideHandler = onOutside;
  const heading = byId("dialogTitle");
  // Where the title means something else than the same text elsewhere (a talent named like a role).
  if (titleContext) heading.dataset.i18nContext = titleContext;
  else delete heading.dataset.i18nContext;
  heading.textContent = title;
  const holder = byId("dialogBody");
  if (body instanceof Markup) holder.innerHTML = body.text;
  else holder.replaceChildren(body);
  if (!dialogElement.open) {
    dialogReturnFocus = document.activeElement;
    dialogElement.showModal();
    focusQuietly(heading);
    playSound("sheet");
  }
  dialogElement.scrollTop = 0;
}

/**
 * Closes the sheet and gives focus back in the same step (to the control that opened it, else the screen's main
 * control), so that nothing the page does next, nor a key pressed at once, finds the focus on the closed sheet.
 */
export function closeDialog(): void {
  if (!dialogElement.open) return;
  dialogElement.close();
  const opener = dialogReturnFocus;
  dialogReturnFocus = null;
  returnFocus(opener);
}

function takeOutsideHandler(): (() => void) | null {
  const handler = dialogOutsideHandler;
  dialogOutsideHandler = null;
  return handler;
}

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** True when the point lies outside the box (the dialog's backdrop). */
export function outsideBox(box: Box, x: number, y: number): boolean {
  return x < box.left || x > box.right || y < box.top || y > box.bottom;
}

/**
 * The index of the button a click means, among candidate boxes in document
 * order: the smallest whose box grown by `grow` px holds the point (the first
 * on equal areas), or -1. Small chips stay easy to hit near their edges.
 */
export function nearestSmallestBox(boxes: readonly Box[], x: number, y: number, grow = 3): number {
  let best = -1;
  let bestArea = Number.POSITIVE_INFINITY;
  boxes.forEach((box, index) => {
    if (x < box.left - grow || x > box.right + grow || y < box.top - grow || y > box.bottom + grow) return;
    const area = (box.right - box.left) * (box.bottom - box.top);
    if (area < bestArea) {
      best = index;
      bestArea = area;
    }
  });
  return best;
}

/** The element of the result card that a click means. */
export function cardClickTarget(event: MouseEvent): Element | null {
  const target = event.target instanceof Element ? event.target : null;
  if (target?.closest("button")) return target;
  const buttons = [...personCardElement.querySelectorAll("button")];
  const index = nearestSmallestBox(
    buttons.map((button) => button.getBoundingClientRect()),
    event.clientX,
    event.clientY,
  );
  return index >= 0 ? (buttons[index] ?? target) : target;
}

/** The card's detail sheets that the dialog's clicks open; connected by `installDialogListeners`. */
export interface CardDetailNeeds {
  showAllTalents(): void;
  showLifespanRank(): void;
  /** `back` reopens the sheet the talent was picked from; null when none. */
  showTalent(index: number, back: (() => void) | null): void;
  showAttributeRank(index: number): void;
}

const detailNeeds = connection<CardDetailNeeds>("CardDetailNeeds", "installDialogListeners");

function routeCardClick(event: MouseEvent): void {
  if (batchActive) return;
  const target = cardClickTarget(event);
  if (!target) return;
  if (target.closest("[data-more-tags]")) {
    detailNeeds.needs.showAllTalents();
    return;
  }
  if (target.closest("[data-life-rank]")) {
    detailNeeds.needs.showLifespanRank();
    return;
  }
  const ability = target.closest<HTMLElement>("[data-ability]");
  if (ability) detailNeeds.needs.showTalent(Number(ability.dataset.ability), null);
  const attribute = target.closest<HTMLElement>("[data-attribute]");
  if (attribute) detailNeeds.needs.showAttributeRank(Number(attribute.dataset.attribute));
}

/** The dialog's backdrop, Escape, close and talent listeners, and the card's click routing. */
export function installDialogListeners(needs: CardDetailNeeds): void {
  detailNeeds.connect(needs);
  dialogElement.addEventListener("click", (event) => {
    if (event.target !== dialogElement) return;
    if (!outsideBox(dialogElement.getBoundingClientRect(), event.clientX, event.clientY)) return;
    const handler = takeOutsideHandler();
    if (handler) handler();
    else closeDialog();
  });
  dialogElement.addEventListener("click", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    const ability = target?.closest<HTMLElement>("[data-ability]");
    if (!ability || !byId("dialogBody").contains(ability)) return;
    const fromList = ability.closest(".all-tags") !== null;
    detailNeeds.needs.showTalent(
      Number(ability.dataset.ability),
      fromList ? () => detailNeeds.needs.showAllTalents() : null,
    );
  });
  // Escape: the sheet's handler, or the close. The close is made here rather than left to the browser, whose own
  // close leaves the focus on the closed sheet's title until the "close" event a task later. That path does not
  // prevent the cancel: a prevented cancel uses up the page's user activation, which a later sheet's handler needs
  // to keep its sheet open on Escape.
  dialogElement.addEventListener("cancel", (event) => {
    const handler = takeOutsideHandler();
    if (!handler) {
      closeDialog();
      return;
    }
    event.preventDefault();
    handler();
  });
  // A close made without closeDialog: focus goes back once the browser reports it, unless a sheet has opened
  // since or the focus has already moved on.
  dialogElement.addEventListener("close", () => {
    if (dialogElement.open) return;
    const opener = dialogReturnFocus;
    dialogReturnFocus = null;
    const focused = document.activeElement;
    if (focused === null || focused === document.body || dialogElement.contains(focused)) returnFocus(opener);
  });
  personCardElement.addEventListener("click", routeCardClick);
}
