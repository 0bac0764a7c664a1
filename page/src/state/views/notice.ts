// The store's notice banner at the foot of the page, and the root element's
// ready mark: what the page's persistence shows of itself, connected to it
// by the start-up (`connectStorageViews`).

import { type StorageState, storageFolderLabel, storageProblemTexts } from "../problemTexts";

const noticeStyle =
  "position:fixed;z-index:99999;bottom:6rem;left:5%;right:5%;background:#422;color:white;padding:.7rem;border-radius:.5rem;text-align:center";

/**
 * The notice banner: created on first use at the end of the body; its text is
 * set as text, never as markup. With `trouble`, the sentence of its kind
 * follows, and the data folder's path, which is never translated.
 */
export function showNoticeBanner(text: string, trouble?: StorageState): void {
  if (typeof document === "undefined" || document.body === null) return;
  let banner = document.getElementById("kindredPersistenceNotice");
  if (banner === null) {
    banner = document.createElement("div");
    banner.id = "kindredPersistenceNotice";
    banner.setAttribute("role", "alert");
    banner.setAttribute("style", noticeStyle);
    document.body.append(banner);
  }
  banner.textContent = text;
  if (trouble !== undefined && trouble.problem !== "" && text !== "") {
    const reason = document.createElement("span");
    reason.textContent = storageProblemTexts[trouble.problem];
    // The folder on a line of its own, after its label.
    const label = document.createElement("div");
    label.textContent = storageFolderLabel;
    const folder = document.createElement("span");
    folder.setAttribute("translate", "no");
    folder.dir = "ltr";
    // A long path breaks anywhere rather than run out of a narrow window.
    folder.style.overflowWrap = "anywhere";
    folder.textContent = trouble.folder;
    label.append(folder);
    banner.append(" ", reason, label);
  }
  banner.hidden = text === "";
}

/** Marks the root element ready (`data-kindred-ready`): the store saves from here on. */
export function markPageReady(): void {
  if (typeof document !== "undefined") document.documentElement.dataset.kindredReady = "true";
}
