// The three-dimensional pack's start-up: connecting it to the browser, the
// touch hold and, once the page is ready, the
// WebGL renderer of the big pack (or its picture where WebGL is missing).

import { packImageCache } from "./faceTextures";
import { initHomePack, redrawPackFacesInFont, showPackFallback, startPack3dInSteps, wakePackLoop } from "./homePack";
import { dropMiniPictures, initMiniPacks, installMiniPackListeners } from "./miniPacks";
import { installTouchHold, setPackArtEnvironment } from "./packEnvironment";
import { forgetLayerFaces } from "./swap";

/**
 * Every picture that carries a translated pack name goes: the picture
 * cache, the mini packs' textures and stills, the swap layers' faces. The
 * kept big faces stay and take the new texts in their bands when next used
 * (the big pack's on its next frame, after the shell's following
 * `markPackFacesStale`).
 */
export function dropTranslatedPictures(): void {
  packImageCache.clear();
  dropMiniPictures();
  forgetLayerFaces();
}

let rendererStarted = false;

/**
 * Connects the pack art to the page (no WebGL yet): the environment, the
 * elements, the touch hold (before the chest input block, so that it sees
 * every press) and the mini-pack registry.
 */
export function initPackArt(): void {
  setPackArtEnvironment();
  installTouchHold();
  initHomePack();
  initMiniPacks();
  installMiniPackListeners();
  rendererStarted = false;
}

/** The display font of the pack faces has loaded: faces drawn before it are drawn again in it. */
export function packFaceFontLoaded(): void {
  // Before the renderer starts there are none.
  if (rendererStarted) redrawPackFacesInFont();
}

/**
 * The big pack's renderer, or its picture where WebGL is missing. Run after
 * the page reports ready: compiling the shaders and painting the first faces
 * is the pack art's largest single cost, and the pack's spin-in hides the
 * frame it arrives late. It is set up in steps, one per task of the page
 * (no one of them long), and shown from the frame after the last; `done`
 * runs then.
 */
export function startPackRenderer(done: () => void = () => {}): void {
  rendererStarted = true;
  startPack3dInSteps((ok) => {
    if (!ok) showPackFallback();
    wakePackLoop();
    done();
  });
}
