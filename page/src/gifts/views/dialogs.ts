// The share and gift dialogs. Sharing shows a card's share picture and gift
// code with a button to save the picture and one to copy the code; it takes
// nothing from the giver. The gift dialog takes a pasted code or a picture
// from the player's photos, previews the card it carries and, on
// confirmation, adds it to the collection (at most three claims a local day).
// Both are bodies of the page's one generic dialog; their buttons are found
// by their data attributes, so a body can be replaced at any time.

import { playSound } from "../../audio/recipes";
import { showCard, shownCardRecord } from "../../card/views/cardView";
import { setOpenedPack } from "../../card/views/stage";
import { html } from "../../lib/html";
import { decodePng } from "../../lib/png";
import { byId, inDesktopShell } from "../../lib/views/dom";
import { closeDialog, openDialog } from "../../shell/views/dialog";
import { dialogElement } from "../../shell/views/screens";
import { cardKeyOf } from "../../state/cardKey";
import { cardWithOverrides, gameState, hasNameOverride } from "../../state/gameState";
import { checkGiftCode, giftFreeToday, giftQuotaText, giftTexts, isGiftedCard, todayGiftRecord } from "../claims";
import { giftCodec } from "../codec";
import { giftNeeds } from "../needs";
import { drawSharePicture, pictureName, whenPictureFontReady } from "./picture";
import { readCodeFromPicture, readCodeFromPixels } from "./reader";

/** The gift in the preview: its key, wish and canonical grouped code. */
export interface PendingGift {
  key: string;
  wish: number;
  code: string;
}

/** The downloads object of an optional host bridge. */
export interface DownloadsBridge {
  save(options: { filename: string; data: Blob | string }): Promise<unknown>;
}

/** The file name of a saved share picture: the game's name and the card's number. */
export function pictureFileName(cardNumber: number): string {
  return "vessaryn-" + String(cardNumber) + ".png";
}
/** A picture file larger than this is refused before it is decoded (a photo is a few megabytes). */
export const largestPictureFile = 40 * 1024 * 1024;

export const shareTexts = Object.freeze({
  title: "分享",
  giftedOnly: "只能分享自己打开卡包获得的卡片",
  codeFailed: "这张卡无法生成分享代码",
  lead: "让其他人也拥有这张卡！",
  save: "保存图片",
  copy: "复制代码",
  note: "分享不会使你失去这张卡，其他人可以在首页的礼物入口或「关于」中领取",
  copied: "已复制",
  copyFailed: "复制失败",
  longPress: "长按图片保存",
  savedTo: "图片已保存到",
});

export const giftDialogTexts = Object.freeze({
  title: "礼物",
  lead: "领取其他人分享给你的卡！",
  placeholder: "粘贴代码",
  photo: "从相册导入",
  claim: "领取",
  confirm: "确认领取",
});

export let pendingGift: PendingGift | null = null;
export let lastSharePicture: HTMLCanvasElement | null = null;
/** The file name the last share picture is saved under. */
let lastPictureFile = pictureFileName(0);
export let downloadsBridge: DownloadsBridge | null = null;

const shareIcon =
  '<svg viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" aria-hidden="true">' +
  '<rect x="8.5" y="3.5" width="11" height="15" rx="2"/><path d="M5.5 7.5v11a2 2 0 0 0 2 2h8"/></svg>';

function setMessage(text: string): void {
  const message = document.getElementById("giftMessage");
  if (message) message.textContent = text;
}

/** The quota test: true while a gift is free today; otherwise says so in the message line. */
function quotaAllows(): boolean {
  if (giftFreeToday(todayGiftRecord(gameState))) return true;
  setMessage(giftTexts.limit);
  return false;
}

function refreshQuotaLine(): void {
  const line = document.getElementById("giftQuota");
  if (line) line.textContent = giftQuotaText(todayGiftRecord(gameState));
}

// ---------------------------------------------------------------------------
// Share

/** The share button's click: the share dialog of the shown card. */
export function shareShownCard(): void {
  const card = shownCardRecord;
  if (!card) return;
  const key = cardKeyOf(card);
  if (hasNameOverride(key)) return;
  if (isGiftedCard(gameState, key)) {
    openDialog(shareTexts.title, html`<p class="share-sub">${shareTexts.giftedOnly}</p>`);
    return;
  }
  let code: string;
  try {
    code = giftCodec.encode(card.id, card.age, gameState.cardWishes[key] ?? 0);
  } catch (error) {
    // A card the code cannot carry: the dialog says so rather than leave the button silent.
    console.error("Share interrupted", error);
    openDialog(shareTexts.title, html`<p class="share-sub">${shareTexts.codeFailed}</p>`);
    return;
  }
  const name = byId("personName").textContent ?? card.name;
  whenPictureFontReady(name, () => {
    const picture = drawSharePicture(card, code, name);
    lastSharePicture = picture;
    lastPictureFile = pictureFileName(card.id);
    openDialog(
      shareTexts.title,
      html`<p class="share-sub">${shareTexts.lead}</p><img class="share-picture" alt="" src="${picture.toDataURL("image/png")}"><p class="share-code">${code}</p><div class="share-actions"><button type="button" class="claim" data-share="save">${shareTexts.save}</button><button type="button" class="claim" data-share="copy" data-code="${code}">${shareTexts.copy}</button></div><p class="share-note">${shareTexts.note}</p>`,
    );
  });
  giftNeeds.needs.countShare();
}

/** True when the text reached the clipboard: the asynchronous clipboard first, the copy command second. */
export async function copyText(text: string): Promise<boolean> {
  try {
    if (navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch {
    // The copy command below is the second way.
  }
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("readonly", "");
  area.style.cssText = "position:fixed;opacity:0";
  dialogElement.append(area);
  let copied = false;
  try {
    area.select();
    copied = document.execCommand("copy");
  } catch {
    copied = false;
  }
  area.remove();
  return copied;
}

/** True for a failure that means the player declined (a code, name or message with declin, cancel or abort). */
export function isDeclined(error: unknown): boolean {
  const fields = error as { code?: unknown; name?: unknown; message?: unknown } | null;
  const text =
    fields?.code !== undefined && fields.code !== null && fields.code !== ""
      ? fields.code
      : fields?.name
        ? fields.name
        : (fields?.message ?? error);
  return /declin|cancel|abort/i.test(String(text));
}

async function saveBlob(canvas: HTMLCanvasElement, blob: Blob, button: HTMLElement, fileName: string): Promise<void> {
  const bridge = downloadsBridge;
  if (bridge) {
    for (const data of [() => blob, () => canvas.toDataURL("image/png")]) {
      try {
        await bridge.save({ filename: fileName, data: data() });
        return;
      } catch (error) {
        if (isDeclined(error)) return;
      }
    }
  }
  const file = new File([blob], fileName, { type: "image/png" });
  if (typeof navigator.share === "function" && navigator.canShare?.({ files: [file] })) {
    try {
      await navigator.share({ files: [file] });
      return;
    } catch (error) {
      if ((error as { name?: unknown } | null)?.name === "AbortError") return;
    }
  }
  if (bridge || window.top !== window) {
    button.textContent = shareTexts.longPress;
    return;
  }
  try {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    dialogElement.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(url), 4000);
    // A browser keeps the download under this name in its download folder; the
    // shell says the folder and the name it chose itself once the file is written.
    if (!inDesktopShell()) sayPictureSaved(fileName);
  } catch {
    button.textContent = shareTexts.longPress;
  }
}

/** Saves the canvas under `fileName` by the first way that works; returns at once. */
export function savePicture(canvas: HTMLCanvasElement, button: HTMLElement, fileName: string): void {
  canvas.toBlob((blob) => {
    if (!blob) {
      button.textContent = shareTexts.longPress;
      return;
    }
    saveBlob(canvas, blob, button, fileName).catch((error) => {
      console.warn("Picture saving interrupted", error);
      button.textContent = shareTexts.longPress;
    });
  }, "image/png");
}

/** Keeps the downloads object of a host bridge, where the page has one. */
export function probeHostBridge(): void {
  downloadsBridge = null;
  try {
    const host = (globalThis as { claude?: { use?: (name: string) => Promise<unknown> } }).claude;
    if (typeof host?.use !== "function") return;
    Promise.resolve(host.use("downloads")).then(
      (downloads) => {
        downloadsBridge = (downloads as DownloadsBridge | null) ?? null;
      },
      () => {},
    );
  } catch {
    downloadsBridge = null;
  }
}

// ---------------------------------------------------------------------------
// Gifts

/** Opens the gift dialog with an empty code field. */
export function openGiftDialog(): void {
  pendingGift = null;
  openDialog(
    giftDialogTexts.title,
    html`<p class="gift-lead">${giftDialogTexts.lead}</p><textarea class="gift-input" id="giftInput" rows="2" autocomplete="off" autocapitalize="characters" spellcheck="false" placeholder="${giftDialogTexts.placeholder}"></textarea><div class="share-actions"><button type="button" class="claim" data-gift="photo">${giftDialogTexts.photo}</button><button type="button" class="claim" data-gift="claim">${giftDialogTexts.claim}</button></div><p class="gift-quota" id="giftQuota">${giftQuotaText(todayGiftRecord(gameState))}</p><p class="gift-message" id="giftMessage" role="status"></p><input type="file" id="giftFile" accept="image/*" hidden>`,
  );
}

/** Checks a code and, when it is good, shows its card as the preview. */
export function previewGift(text: string): void {
  refreshQuotaLine();
  if (!quotaAllows()) return;
  const checked = checkGiftCode(text, gameState);
  if (typeof checked === "string") {
    setMessage(checked);
    return;
  }
  const gift = { key: checked.key, wish: checked.wish, code: checked.code };
  pendingGift = gift;
  whenPictureFontReady(pictureName(checked.card), () => {
    // A later preview has taken this one's place meanwhile.
    if (pendingGift !== gift) return;
    const picture = drawSharePicture(checked.card, checked.code);
    playSound("flip");
    openDialog(
      giftDialogTexts.title,
      html`<img class="share-picture" alt="" src="${picture.toDataURL("image/png")}"><div class="share-actions"><button type="button" class="claim" data-gift="confirm">${giftDialogTexts.confirm}</button></div><p class="gift-quota">${giftQuotaText(todayGiftRecord(gameState))}</p><p class="gift-message" id="giftMessage" role="status"></p>`,
    );
  });
}

/** Claims the previewed card (the game's action) and shows it with its tier's entrance. */
export function claimGift(button: HTMLButtonElement): void {
  const gift = pendingGift;
  if (!gift || button.disabled) return;
  button.disabled = true;
  const result = giftNeeds.needs.claimGift(gift.key, gift.wish);
  if (!result.claimed && result.why === "limit") {
    setMessage(giftTexts.limit);
    return;
  }
  pendingGift = null;
  if (!result.claimed) {
    setMessage(giftTexts.owned);
    return;
  }
  closeDialog();
  setOpenedPack(0, []);
  showCard(cardWithOverrides(gift.key), "gift", true);
}

/** Previews the code a read picture carried, or says it was not recognized, while the dialog still holds `input`. */
function answerPicture(input: HTMLInputElement, code: string | null): void {
  if (!dialogElement.open || !dialogElement.contains(input)) return;
  if (code) previewGift(code);
  else setMessage(giftTexts.unreadable);
}

/** Reads a picture file through the engine's image decoder (a photo, or a PNG this page does not read itself). */
function readPictureImage(input: HTMLInputElement, file: File): void {
  const url = URL.createObjectURL(file);
  const image = new Image();
  image.onload = () => {
    URL.revokeObjectURL(url);
    answerPicture(input, readCodeFromPicture(image));
  };
  image.onerror = () => {
    URL.revokeObjectURL(url);
    answerPicture(input, null);
  };
  image.src = url;
}

/**
 * Reads a chosen picture file and previews the code it carries. A PNG (the
 * saved share picture, or a viewer's copy of it) is read from its own bytes,
 * so every engine sees the pixels the file holds; anything else, and a PNG
 * whose pixels carry no code, goes through the engine's image decoder.
 */
function readPictureFile(input: HTMLInputElement): void {
  const file = input.files?.[0];
  if (!file) return;
  // Cleared at once, so that choosing the same file again reads it again.
  input.value = "";
  if (file.size > largestPictureFile) {
    setMessage(giftTexts.unreadable);
    return;
  }
  file
    .arrayBuffer()
    .then((bytes) => decodePng(new Uint8Array(bytes)))
    .then(
      (pixels) => {
        // Where the file's own pixels carry no code, the engine's decoding has its try as well.
        const code = pixels ? readCodeFromPixels(pixels) : null;
        if (code) answerPicture(input, code);
        else readPictureImage(input, file);
      },
      () => readPictureImage(input, file),
    );
}

function onDialogClick(event: MouseEvent): void {
  const target = event.target instanceof Element ? event.target : null;
  // About's gift row: the way to claim for a player whose home screen does not show the gift entry yet.
  if (target?.closest("#aboutGift")) {
    playSound("nav");
    openGiftDialog();
    return;
  }
  const share = target?.closest<HTMLButtonElement>("[data-share]");
  if (share) {
    if (share.dataset.share === "copy") {
      void copyText(share.dataset.code ?? "").then((copied) => {
        share.textContent = copied ? shareTexts.copied : shareTexts.copyFailed;
      });
    } else if (share.dataset.share === "save" && lastSharePicture) {
      savePicture(lastSharePicture, share, lastPictureFile);
    }
    return;
  }
  const gift = target?.closest<HTMLButtonElement>("[data-gift]");
  if (!gift) return;
  switch (gift.dataset.gift) {
    case "claim":
      previewGift(document.querySelector<HTMLTextAreaElement>("#giftInput")?.value ?? "");
      break;
    case "photo":
      refreshQuotaLine();
      if (quotaAllows()) document.querySelector<HTMLInputElement>("#giftFile")?.click();
      break;
    case "confirm":
      claimGift(gift);
      break;
  }
}

function onDialogChange(event: Event): void {
  const target = event.target;
  if (target instanceof HTMLInputElement && target.id === "giftFile") readPictureFile(target);
}

/** The share button's icon, label and click. */
export function installShareButton(): void {
  lastSharePicture = null;
  const shareButton = byId("shareButton");
  shareButton.innerHTML = shareIcon + "<span>分享</span>";
  shareButton.addEventListener("click", shareShownCard);
}

/**
 * Says under the share dialog's buttons where the picture was saved: the
 * path or file name as it is, untranslated. Each save replaces the line, so
 * a second copy says its own name.
 */
function sayPictureSaved(file: string): void {
  const actions = dialogElement.querySelector('[data-share="save"]')?.closest(".share-actions");
  if (!actions) return;
  let line = dialogElement.querySelector(".share-saved");
  if (!line) {
    line = document.createElement("p");
    line.className = "share-saved";
    line.setAttribute("role", "status");
    actions.after(line);
  }
  const label = document.createElement("span");
  label.textContent = shareTexts.savedTo;
  const path = document.createElement("span");
  path.className = "share-path";
  path.setAttribute("translate", "no");
  path.textContent = file;
  line.replaceChildren(label, " ", path);
}

/**
 * The desktop shell's word that a picture was saved (the window event
 * "kindredshell-saved", detail {file}): the open share dialog says where.
 */
export function showSavedPicture(event: Event): void {
  const file = (event as CustomEvent<{ file?: unknown } | null>).detail?.file;
  if (typeof file === "string") sayPictureSaved(file);
}

/** The gift entry's click and the two listeners of both dialogs (and About's gift row) on the generic dialog. */
export function installGiftListeners(): void {
  pendingGift = null;
  window.addEventListener("kindredshell-saved", showSavedPicture);
  byId("giftButton").addEventListener("click", () => {
    playSound("nav");
    openGiftDialog();
  });
  dialogElement.addEventListener("click", onDialogClick);
  dialogElement.addEventListener("change", onDialogChange);
}
