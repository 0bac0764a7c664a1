// A test build of the page script: the same start-up, with the areas that
// have not landed yet stood in by recorders, and a handle on window for the
// browser tests. Served in place of game.min.js by buildProbeDist.
import { audioContext } from "../src/audio/engine";
import { observeSounds } from "../src/audio/recipes";
import { typedName } from "../src/draw/packDraw";
import { clearEffects, particles, showPackBurst } from "../src/effects/views/effects";
import { translations } from "../src/i18n/records";
import { recomputeDisplayLevel } from "../src/levels/experience";
import { setChestsCollecting } from "../src/levels/views/chests";
import { renderLevelBar } from "../src/levels/views/levelBar";
import { Markup } from "../src/lib/html";
import { paperTextures } from "../src/lib/views/canvas";
import { askTypedName } from "../src/opening/views/nameSheet";
import { sceneCacheCapacity } from "../src/portrait/views/portraits";
import { currentScreen, type ScreenKey } from "../src/shell/uiState";
import { openDialog } from "../src/shell/views/dialog";
import { connectScreens, type ProgressView, showScreen } from "../src/shell/views/screens";
import { observeStartup, runStartup, screenNeeds } from "../src/startup";
import { gameState } from "../src/state/gameState";

interface ProbeConfig {
  progress?: ProgressView;
}

const config: ProbeConfig = (window as { kindredProbeConfig?: ProbeConfig }).kindredProbeConfig ?? {};
const trace: string[] = [];
const sounds: string[] = [];
let progress: ProgressView = config.progress ?? { draws: 0, owned: 0, storageFailed: false };

// The start-up connects the home line to the live state with the screens; the
// probe's own progress takes over at the next step, before the home line is drawn.
let screensConnected = false;
let progressTakenOver = false;
observeStartup((step) => {
  trace.push(step.name);
  if (screensConnected && !progressTakenOver) {
    connectScreens({ ...screenNeeds, readProgress: () => progress });
    progressTakenOver = true;
  }
  if (step.name === "navigation and dialog listeners") screensConnected = true;
});

Object.assign(window, {
  kindredProbe: {
    trace,
    sounds,
    showScreen: (key: ScreenKey) => showScreen(key),
    // Test sheets: fixed markup written by the browser tests.
    openDialog: (title: string, body: string, onOutside?: (() => void) | null) =>
      openDialog(title, Markup.fixed(body), onOutside ?? null),
    currentScreen: () => currentScreen,
    /** The name sheet for a pack key made current, as the pack opening asks it; what it stored. */
    askTypedName: (packKey: string) => {
      gameState.currentPack = packKey;
      return askTypedName();
    },
    typedName: () => typedName,
    pendingDraw: () => gameState.pending,
    /** The chests' collecting state (and its input cover), as a tap on the chest sets it. */
    setChestsCollecting: (on: boolean) => setChestsCollecting(on),
    /** A stored level (and the shown one with it): the market entry shows from level 2. */
    setLevel: (lv: number) => {
      gameState.level = { lv, charge: 0, tints: [] };
      recomputeDisplayLevel();
      renderLevelBar();
    },
    setProgress: (next: ProgressView) => {
      progress = next;
    },
    /** The paper and desk grains drawn afresh, to compare with the ones the start-up put on the page. */
    freshGrains: () => paperTextures([1, 0.55]),
    /** True while the language's wish sentences wait for their first lookup. */
    wishesWaiting: (code: string) => translations.get(code)?.pendingWishes !== undefined,
    /** The sound engine's context: "none" before any gesture unlocked it. */
    audioState: () => audioContext?.state ?? "none",
    /** What the touch check sized: the portrait scene cache and a top-tier pack burst's particles. */
    touchSized: () => {
      showPackBurst({ x: 100, y: 100, width: 200, height: 300 }, 4);
      const burst = particles.length;
      clearEffects();
      return { sceneCache: sceneCacheCapacity(), burst };
    },
  },
});

// Sounds are recorded on their way to the sound engine, which registers
// itself during the start-up; the recorder goes in as soon as it has ended,
// before any input can arrive.
void runStartup().then(() => {
  observeSounds((name) => sounds.push(name));
});
