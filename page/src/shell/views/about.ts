// The About sheet (version, the save buttons that the save transfer wires,
// the way to claim a gift, the privacy page, the author's credits) and the
// author sheet with the maker's three outside links.

import { playSound } from "../../audio/recipes";
import { translate } from "../../i18n/translate";
import { html, Markup } from "../../lib/html";
import { byId, focusQuietly, inDesktopShell } from "../../lib/views/dom";
import { gameVersion } from "../../state/version";
import { linkValue, type MakerLink, makerLinks, makerName } from "../maker";
import { openDialog } from "./dialog";
import { makeIcon } from "./icons";

/** The edition shown in the version line of the desktop shell; a browser shows the version alone. */
export const editionLabel = "桌面版";

/** The accept list of the save picker before the save transfer narrows it. */
export const savePickerAccept = ".json,.cards,application/json,application/octet-stream";

/** The markup of one row of About: its icon, its label and an optional chevron. */
export function aboutNavItem(icon: string, label: string, chevron = false): Markup {
  const mark = chevron ? html`<span class="about-chevron" aria-hidden="true">›</span>` : html``;
  return html`<span class="about-nav-icon">${Markup.fixed(makeIcon(icon))}</span><span>${label}</span>${mark}`;
}

export function aboutMarkup(name: string = makerName, desktop: boolean = inDesktopShell()): Markup {
  const edition = desktop ? html` · ${editionLabel}` : html``;
  return Markup.join([
    html`<div class="lumen-about">`,
    html`<p class="about-version">Vessaryn${edition} <span>${gameVersion}</span></p>`,
    html`<div class="about-group">`,
    html`<button id="saveExport" class="about-nav" type="button">${aboutNavItem("saveOut", "导出存档")}</button>`,
    html`<button id="saveImport" class="about-nav" type="button">${aboutNavItem("saveIn", "导入存档")}</button>`,
    html`</div>`,
    html`<input id="savePicker" type="file" accept="${savePickerAccept}" hidden>`,
    html`<p id="saveTransferStatus" class="about-status" role="status"></p>`,
    // A friend's gift can be claimed from the first start, before the home screen shows its gift entry.
    html`<div class="about-group">`,
    html`<button id="aboutGift" class="about-nav" type="button">${aboutNavItem("gift", "领取礼物", true)}</button>`,
    html`</div>`,
    html`<nav class="about-group" aria-label="关于">`,
    html`<a class="about-nav" href="privacy.html">${aboutNavItem("shield", "隐私政策", true)}</a>`,
    html`<button id="aboutAuthor" class="about-nav" type="button">${aboutNavItem("author", "原作者 · " + name, true)}</button>`,
    html`</nav></div>`,
  ]);
}

export function authorMarkup(name: string = makerName, links: readonly MakerLink[] = makerLinks): Markup {
  const rows = links.map((link) =>
    Markup.join([
      html`<a class="about-nav" href="${link.url}" target="_blank" rel="noopener noreferrer">`,
      html`<span>${link.label}</span><span class="profile-value">${linkValue(link.url)}</span></a>`,
    ]),
  );
  return Markup.join([
    html`<div class="lumen-about"><p class="about-version">${name}</p>`,
    html`<div class="about-group about-profiles">${Markup.join(rows)}</div>`,
    html`<button id="aboutReturn" class="about-back" type="button">`,
    html`${Markup.fixed(makeIcon("back"))}<span>返回关于</span></button></div>`,
  ]);
}

/** Opens About; a backdrop click or Escape closes it. */
export function showAbout(): void {
  openDialog("关于", aboutMarkup());
  byId("aboutAuthor").addEventListener("click", showAuthorSheet);
}

/** Back from the author sheet: About again, fully wired, with the focus on the author row. */
function backToAbout(): void {
  byId("aboutButton").click();
  focusQuietly(document.getElementById("aboutAuthor"));
}

/** Opens the author's credits in place of About; the way out leads back to About. */
export function showAuthorSheet(): void {
  openDialog("原作者", authorMarkup(), backToAbout);
  byId("aboutReturn").addEventListener("click", backToAbout);
  focusQuietly(byId("dialogTitle"));
}

/** The About button's icon and its label in the current language. */
export function updateAboutButton(): void {
  const button = byId("aboutButton");
  button.innerHTML = makeIcon("info");
  button.setAttribute("aria-label", translate("关于"));
}

export function installAboutButton(): void {
  byId("aboutButton").addEventListener("click", () => {
    playSound("nav");
    showAbout();
  });
}
