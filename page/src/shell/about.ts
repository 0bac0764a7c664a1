// The About sheet (version, the save buttons that the save transfer wires,
// the privacy page, the author's credits) and the author sheet with the
// maker's three outside links.

import { gameVersion } from "../state/version";
import { openDialog } from "./dialog";
import { byId, focusQuietly } from "./dom";
import { shellHooks } from "./hooks";
import { escapeHtml } from "./html";
import { makeIcon } from "./icons";
import { linkValue, makerLinks, makerName } from "./maker";

/** The edition shown in the version line. */
export const editionLabel = "桌面版";

/** The accept list of the save picker before the save transfer narrows it. */
export const savePickerAccept = ".json,.cards,application/json,application/octet-stream";

/** The markup of one row of About: its icon, its label and an optional chevron. */
export function aboutNavItem(icon: string, label: string, chevron = false): string {
  return (
    '<span class="about-nav-icon">' +
    makeIcon(icon) +
    "</span><span>" +
    label +
    "</span>" +
    (chevron ? '<span class="about-chevron" aria-hidden="true">›</span>' : "")
  );
}

export function aboutMarkup(): string {
  return (
    '<div class="lumen-about">' +
    '<p class="about-version">Vessaryn · ' +
    editionLabel +
    " <span>" +
    escapeHtml(gameVersion) +
    "</span></p>" +
    '<div class="about-group">' +
    '<button id="saveExport" class="about-nav" type="button">' +
    aboutNavItem("saveOut", "导出存档") +
    "</button>" +
    '<button id="saveImport" class="about-nav" type="button">' +
    aboutNavItem("saveIn", "导入存档") +
    "</button>" +
    "</div>" +
    '<input id="savePicker" type="file" accept="' +
    savePickerAccept +
    '" hidden>' +
    '<p id="saveTransferStatus" class="about-status" role="status"></p>' +
    '<nav class="about-group" aria-label="关于">' +
    '<a class="about-nav" href="privacy.html">' +
    aboutNavItem("shield", "隐私政策", true) +
    "</a>" +
    '<button id="aboutAuthor" class="about-nav" type="button">' +
    aboutNavItem("author", "原作者 · " + escapeHtml(makerName), true) +
    "</button>" +
    "</nav>" +
    "</div>"
  );
}

export function authorMarkup(): string {
  const rows = makerLinks
    .map(
      (link) =>
        '<a class="about-nav" href="' +
        escapeHtml(link.url) +
        '" target="_blank" rel="noopener noreferrer"><span>' +
        escapeHtml(link.label) +
        '</span><span class="profile-value">' +
        escapeHtml(linkValue(link.url)) +
        "</span></a>",
    )
    .join("");
  return (
    '<div class="lumen-about">' +
    '<p class="about-version">' +
    escapeHtml(makerName) +
    "</p>" +
    '<div class="about-group about-profiles">' +
    rows +
    "</div>" +
    '<button id="aboutReturn" class="about-back" type="button">' +
    makeIcon("back") +
    "<span>返回关于</span></button>" +
    "</div>"
  );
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
  button.setAttribute("aria-label", shellHooks.translate("关于"));
}

export function installAboutButton(): void {
  byId("aboutButton").addEventListener("click", () => {
    shellHooks.playSound("nav");
    showAbout();
  });
}
