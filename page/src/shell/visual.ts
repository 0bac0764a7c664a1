// The visual part of the start-up: the font of the pack faces, the effects
// canvas, the wake-ups of the pack loop and the first drawing of the sound
// button and the home line.

import { paperTexture } from "../portrait/canvas";
import { markEnd, markStart } from "../startupMarks";
import { byId } from "./dom";
import { shellHooks } from "./hooks";
import { packWrapElement, stageElement, updateHomeCount, updateSoundButton } from "./screens";

/** The bold face the pack faces are drawn with; the faces are drawn again once it is there. */
export const packFaceFont = "750 16px Kindred";

export function visualStartup(): void {
  markStart("visual: pack face font");
  if (document.fonts) {
    document.fonts.load(packFaceFont, "Vessaryn").then(
      () => shellHooks.packFaceFontLoaded(),
      () => {},
    );
  }
  markEnd("visual: pack face font");
  // The paper grain of cards and records, and the coarser one of the desk.
  markStart("visual: paper grain");
  const root = document.documentElement.style;
  root.setProperty("--paper-tex", `url("${paperTexture(1)}")`);
  root.setProperty("--desk-tex", `url("${paperTexture(0.55)}")`);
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
