// A test build of the page script: the same start-up, with the areas that
// have not landed yet stood in by recorders, and a handle on window for the
// browser tests. Served in place of game.min.js by buildProbeDist.
import { openDialog } from "../src/shell/dialog";
import { type ProgressView, registerShellHooks, shellHooks } from "../src/shell/hooks";
import { showScreen } from "../src/shell/screens";
import { currentScreen, type ScreenKey } from "../src/shell/uiState";
import { observeStartup, runStartup } from "../src/startup";

interface ProbeConfig {
  progress?: ProgressView;
}

const config: ProbeConfig = (window as { kindredProbeConfig?: ProbeConfig }).kindredProbeConfig ?? {};
const trace: string[] = [];
const sounds: string[] = [];
let chests = false;
let progress: ProgressView = config.progress ?? { draws: 0, owned: 0, storageFailed: false };

registerShellHooks({
  readProgress: () => progress,
  chestsCollecting: () => chests,
  backToHome: () => showScreen("home"),
  openBinder: () => showScreen("binder"),
  openMarketScreen: () => showScreen("market"),
  openTrophyScreen: () => showScreen("trophy"),
});

observeStartup((step) => {
  trace.push(step.name);
});

Object.assign(window, {
  kindredProbe: {
    trace,
    sounds,
    showScreen: (key: ScreenKey) => showScreen(key),
    openDialog,
    currentScreen: () => currentScreen,
    setChestsCollecting: (on: boolean) => {
      chests = on;
    },
    setProgress: (next: ProgressView) => {
      progress = next;
    },
  },
});

// Sounds are recorded on their way to the sound engine, which registers
// itself during the start-up; the recorder goes in as soon as it has ended,
// before any input can arrive.
void runStartup().then(() => {
  const play = shellHooks.playSound;
  registerShellHooks({
    playSound: (name, arg) => {
      sounds.push(name);
      play(name, arg);
    },
  });
});
