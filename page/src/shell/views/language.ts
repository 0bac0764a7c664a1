// The language button and sheet, and the page shell's listeners of the
// language switch ("langchange") in the order they must run: the About
// button's label, the redraw of everything that carries translated text,
// then the title and dock label fitting once the new texts are laid out.

import { playSound } from "../../audio/recipes";
import { languageAvailable, languageLoadFailedText, loadLanguage } from "../../i18n/languageFiles";
import { languageIcon, languageList, nativeName } from "../../i18n/languages";
import { currentLanguage } from "../../i18n/records";
import { setLanguage } from "../../i18n/views/page";
import { connection } from "../../lib/connection";
import { escapeHtml, html, Markup } from "../../lib/html";
import { byId } from "../../lib/views/dom";
import { currentScreen, type ScreenKey } from "../uiState";
import { updateAboutButton } from "./about";
import { closeDialog, openDialog } from "./dialog";
import { fitEntryLabels, fitTitle } from "./fit";
import { dialogElement } from "./screens";

/**
 * Redraws every picture that holds translated text, and the shown screen.
 * The big pack's two faces (the switch's largest cost by far) are only marked:
 * the pack's own loop draws them on its next frame, or when the home screen
 * is next shown, so the switch itself stays short.
 */
/** What the language switch redraws in the areas above the page frame; connected by `installLanguageListeners`. */
export interface LanguageSwitchNeeds {
  /** Drops every picture that carries translated text (faces, minis, swap layers). */
  dropTranslatedPictures(): void;
  releaseChestTextures(): void;
  /** The big pack's faces carry another language's text: drawn anew when the pack is next shown. */
  markPackFacesStale(): void;
  wakeMiniPacks(): void;
  /** Redraws the tray and the level bar. */
  renderHomeParts(): void;
  /** Redraws the shown market, trophy, binder or result screen. */
  renderScreen(screen: ScreenKey): void;
}

const languageNeeds = connection<LanguageSwitchNeeds>("LanguageSwitchNeeds", "installLanguageListeners");

export function rerenderForLanguage(): void {
  languageNeeds.needs.dropTranslatedPictures();
  languageNeeds.needs.releaseChestTextures();
  languageNeeds.needs.markPackFacesStale();
  languageNeeds.needs.wakeMiniPacks();
  languageNeeds.needs.renderHomeParts();
  if (currentScreen !== "home") languageNeeds.needs.renderScreen(currentScreen);
}

/** The language button: its icon and the current language's own name. */
export function updateLanguageButton(): void {
  byId("langButton").innerHTML =
    languageIcon + '<span translate="no">' + escapeHtml(nativeName(currentLanguage)) + "</span>";
}

/**
 * The sheet's markup: one button per language, in menu order, each named in
 * its own language, and below them the line that says when a picked
 * language could not be loaded (in the page's language, so outside the list).
 */
export function languageSheetMarkup(current: string): Markup {
  const items = languageList.map(
    ([code, name]) =>
      html`<button type="button" class="lang-item${code === current ? " on" : ""}" data-lang="${code}" lang="${code}">${name}</button>`,
  );
  return html`<div class="lang-list" translate="no">${Markup.join(items)}</div><p class="lang-status" id="langStatus" role="status" hidden></p>`;
}

/** The latest pick; an older pick whose file arrives late does nothing. */
let pickRun = 0;

/**
 * A pick in the sheet: a language whose data is here switches at once; one
 * whose file is still to fetch is shown as pending until it arrives, then
 * the sheet closes and the page switches, whole. A file that cannot be
 * loaded keeps the present language and the sheet says so. A pick made
 * while another is pending replaces it; a sheet closed meanwhile ends it.
 */
export async function pickLanguage(code: string, item: HTMLElement): Promise<void> {
  const run = ++pickRun;
  const list = item.closest(".lang-list");
  const status = document.getElementById("langStatus");
  for (const other of list?.querySelectorAll(".lang-item.pending") ?? []) other.classList.remove("pending");
  if (status) status.hidden = true;
  if (!languageAvailable(code)) {
    item.classList.add("pending");
    list?.setAttribute("aria-busy", "true");
    try {
      await loadLanguage(code);
    } catch (error) {
      if (run !== pickRun) return;
      console.warn("Language file not loaded: " + code, error);
      item.classList.remove("pending");
      list?.removeAttribute("aria-busy");
      if (status) {
        status.textContent = languageLoadFailedText;
        status.hidden = false;
      }
      return;
    }
    if (run !== pickRun) return;
    item.classList.remove("pending");
    list?.removeAttribute("aria-busy");
    if (!dialogElement.open || !item.isConnected) return;
  }
  closeDialog();
  setLanguage(code);
}

export function showLanguageSheet(): void {
  openDialog("语言", languageSheetMarkup(currentLanguage));
}

/** The language button opens the sheet; a pick closes it and switches, stored. */
export function installLanguageButton(): void {
  byId("langButton").addEventListener("click", () => {
    playSound("nav");
    showLanguageSheet();
  });
  dialogElement.addEventListener("click", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    const item = target?.closest<HTMLElement>("[data-lang]");
    if (!item || !byId("dialogBody").contains(item)) return;
    const code = item.dataset.lang;
    if (!code) return;
    playSound("tick");
    void pickLanguage(code, item);
  });
}

export function installLanguageListeners(needs: LanguageSwitchNeeds): void {
  languageNeeds.connect(needs);
  document.addEventListener("langchange", updateLanguageButton);
  document.addEventListener("langchange", updateAboutButton);
  document.addEventListener("langchange", rerenderForLanguage);
  document.addEventListener("langchange", () => requestAnimationFrame(fitTitle));
  document.addEventListener("langchange", () => requestAnimationFrame(fitEntryLabels));
}
