// The page shell's listeners of the language switch ("langchange"), in the
// order they must run: the About button's label, the redraw of everything
// that carries translated text, then the title and dock label fitting once
// the new texts are laid out.

import { updateAboutButton } from "./about";
import { fitEntryLabels, fitTitle } from "./fit";
import { shellHooks } from "./hooks";
import { currentScreen } from "./uiState";

/** Redraws every picture that holds translated text, and the shown screen. */
export function rerenderForLanguage(): void {
  shellHooks.dropTranslatedPictures();
  shellHooks.releaseChestTextures();
  try {
    shellHooks.uploadPackFaces();
    shellHooks.wakePackLoop();
  } catch {
    // A face that cannot be drawn now is drawn at the next upload.
  }
  shellHooks.wakeMiniPacks();
  shellHooks.renderHomeParts();
  if (currentScreen !== "home") shellHooks.renderScreen(currentScreen);
}

export function installLanguageListeners(): void {
  document.addEventListener("langchange", updateAboutButton);
  document.addEventListener("langchange", rerenderForLanguage);
  document.addEventListener("langchange", () => requestAnimationFrame(fitTitle));
  document.addEventListener("langchange", () => requestAnimationFrame(fitEntryLabels));
}
