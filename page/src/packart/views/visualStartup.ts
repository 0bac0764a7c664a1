// The visual part of the start-up: the font of the pack faces, the effects
// canvas, the wake-ups of the pack loop and the first drawing of the sound
// button and the home line. It sits with the pack art because the face font's
// sample text is the current pack's name and its wake-ups are the pack's.

import { packOfKey } from "../../draw/catalogue";
import { currentLanguage } from "../../i18n/records";
import { translate } from "../../i18n/translate";
import { initialLanguage } from "../../i18n/views/page";
import { connection } from "../../lib/connection";
import { paperTextures } from "../../lib/views/canvas";
import { byId } from "../../lib/views/dom";
import { gameFontFamily } from "../../shell/views/gameFont";
import { packWrapElement, stageElement, updateHomeCount, updateSoundButton } from "../../shell/views/screens";
import { markEnd, markStart } from "../../startupMarks";
import { gameState } from "../../state/gameState";
import { wakePackLoop } from "./homePack";
import { packFaceFontLoaded } from "./packArt";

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

/** The paper grain and the desk grain as picture URLs, once drawn. */
let grain: readonly [string, string] | null = null;

/** The paper grain (strength 1) and the desk grain (0.55), drawn at the first call. */
function paperGrain(): readonly [string, string] {
  if (grain === null) {
    const [paper, desk] = paperTextures([1, 0.55]);
    grain = [paper!, desk!];
  }
  return grain;
}

/**
 * Draws the two grains ahead of the visual start-up, which puts them on the page. The start-up calls it in a task
 * of its own while the stored save is read: the page's thread mostly waits there for the database's answers, and
 * the same pictures drawn at the visual start-up came after the wait, before ready. The same pictures either way.
 */
export function preparePaperGrain(): void {
  if (grain !== null) return;
  markStart("paper grain ahead");
  paperGrain();
  markEnd("paper grain ahead");
}

/** What the visual start-up sizes in the areas above the pack art. */
export interface VisualNeeds {
  resizeFxCanvas(): void;
}

const visualNeeds = connection<VisualNeeds>("VisualNeeds", "visualStartup");

export function visualStartup(needs: VisualNeeds): void {
  visualNeeds.connect(needs);
  markStart("visual: pack face font");
  if (document.fonts) {
    const language = initialLanguage();
    document.fonts.load(packFaceFont(language), packFaceSample(language)).then(
      () => packFaceFontLoaded(),
      () => {},
    );
    // A face that arrives later (another script after a language switch, a
    // tray pack of other letters) has the pack faces drawn again in it.
    document.fonts.addEventListener("loadingdone", () => packFaceFontLoaded());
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
  const [paper, desk] = paperGrain();
  root.setProperty("--paper-tex", `url("${paper}")`);
  root.setProperty("--desk-tex", `url("${desk}")`);
  markEnd("visual: paper grain");
  visualNeeds.needs.resizeFxCanvas();
  byId("fx").hidden = true;
  window.addEventListener("resize", () => {
    visualNeeds.needs.resizeFxCanvas();
    wakePackLoop();
  });
  stageElement.addEventListener("pointerdown", () => wakePackLoop(), { capture: true });
  stageElement.addEventListener("pointerenter", () => wakePackLoop());
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") wakePackLoop();
  });
  packWrapElement.classList.toggle("has-interacted", gameState.guideSeen);
  updateSoundButton();
  updateHomeCount();
}
