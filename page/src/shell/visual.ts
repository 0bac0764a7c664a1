// The visual part of the start-up: the font of the pack faces, the effects
// canvas, the wake-ups of the pack loop and the first drawing of the sound
// button and the home line.

import { packOfKey } from "../draw/catalogue";
import { initialLanguage } from "../i18n/page";
import { currentLanguage } from "../i18n/records";
import { translate } from "../i18n/translate";
import { paperTextures } from "../portrait/canvas";
import { markEnd, markStart } from "../startupMarks";
import { gameState } from "../state/gameState";
import { byId } from "./dom";
import { gameFontFamily } from "./gameFont";
import { shellHooks } from "./hooks";
import { packWrapElement, stageElement, updateHomeCount, updateSoundButton } from "./screens";

/** The bold face the pack faces are drawn with in a language; the faces are drawn again once it is there. */
export function packFaceFont(language: string): string {
  return "750 16px " + gameFontFamily(language);
}

/**
 * What the home pack's face first draws, in the language the page starts in:
 * the game's name and the pack's name. The font is split by script, and
 * loading it for this text loads the bold faces of exactly the scripts the
 * face shows (Chinese characters, kana or Hangul beside Latin).
 */
export function packFaceSample(language: string): string {
  return "Vessaryn" + translate(packOfKey(gameState.currentPack).name, language);
}

export function visualStartup(): void {
  markStart("visual: pack face font");
  if (document.fonts) {
    const language = initialLanguage();
    document.fonts.load(packFaceFont(language), packFaceSample(language)).then(
      () => shellHooks.packFaceFontLoaded(),
      () => {},
    );
    // A face that arrives later (another script after a language switch, a
    // tray pack of other letters) has the pack faces drawn again in it.
    document.fonts.addEventListener("loadingdone", () => shellHooks.packFaceFontLoaded());
    // A switch to a language whose faces are not there yet (Japanese names a family of its own) loads them.
    document.addEventListener("langchange", () => {
      const font = packFaceFont(currentLanguage);
      const sample = packFaceSample(currentLanguage);
      if (!document.fonts.check(font, sample)) document.fonts.load(font, sample).catch(() => {});
    });
  }
  markEnd("visual: pack face font");
  // The paper grain of cards and records, and the coarser one of the desk.
  markStart("visual: paper grain");
  const root = document.documentElement.style;
  const [paper, desk] = paperTextures([1, 0.55]);
  root.setProperty("--paper-tex", `url("${paper}")`);
  root.setProperty("--desk-tex", `url("${desk}")`);
  markEnd("visual: paper grain");
  shellHooks.resizeFxCanvas();
  byId("fx").hidden = true;
  window.addEventListener("resize", () => {
    shellHooks.resizeFxCanvas();
    shellHooks.wakePackLoop();
  });
  stageElement.addEventListener("pointerdown", () => shellHooks.wakePackLoop(), { capture: true });
  stageElement.addEventListener("pointerenter", () => shellHooks.wakePackLoop());
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") shellHooks.wakePackLoop();
  });
  packWrapElement.classList.toggle("has-interacted", shellHooks.guideSeen());
  updateSoundButton();
  updateHomeCount();
}
