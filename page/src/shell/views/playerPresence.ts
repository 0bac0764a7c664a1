// Tells the presence state (`lib/presence.ts`) what the player does: each
// pointer move or press, key, touch or wheel over the page, and the window's
// focus. A minute without input counts only while a screen with endless
// motion shows (home, result, binder, market) and the game is not playing
// something out for the player (an opening, the batch of packs, chests
// flying to the tray).

import { initPresence, noteFocus, noteInput } from "../../lib/presence";
import { batchActive, chestsCollecting, currentScreen, openingBusy, type ScreenKey } from "../uiState";

const screensThatRest: ReadonlySet<ScreenKey> = new Set(["home", "result", "binder", "market"]);

/** The player's input that counts as presence. */
export const presenceInputs = ["pointermove", "pointerdown", "keydown", "touchstart", "wheel"] as const;

/** Starts the presence state on the page's clock and listens for the player. */
export function installPlayerPresence(): void {
  initPresence(
    {
      now: () => performance.now(),
      setTimer: (callback, ms) => window.setTimeout(callback, ms),
      clearTimer: (id) => window.clearTimeout(id),
      untouchedCounts: () => screensThatRest.has(currentScreen) && !openingBusy && !batchActive && !chestsCollecting,
    },
    document.hasFocus(),
  );
  for (const type of presenceInputs) window.addEventListener(type, noteInput, { capture: true, passive: true });
  // The window's own focus, not an element's (those do not reach a listener on the window outside its capture).
  window.addEventListener("focus", (event) => {
    if (event.target === window) noteFocus(true);
  });
  window.addEventListener("blur", (event) => {
    if (event.target === window) noteFocus(false);
  });
}
