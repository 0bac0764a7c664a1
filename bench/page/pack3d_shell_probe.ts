// Runs the three-dimensional pack's benchmark inside the desktop shell's web
// view: the harness takes over the game's page (the game's stylesheet stays)
// and each figure is reported as one "figure=NAME|VALUE" line, then "done".

import "../../page/e2e/gallery/pack3dHarness";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
}
type Figures = Record<string, number>;
interface Harness {
  setup(): Promise<boolean>;
  bench(): Figures;
  benchMinis(keys: string[]): Figures;
}

const report = (text: string) => (window as ShellReport).webkit?.messageHandlers?.testReport?.postMessage(text);
// (The game's own listeners may complain about the page the harness replaced; that does not touch the figures.)

async function run(): Promise<void> {
  const harness = (window as unknown as { pack3d: Harness }).pack3d;
  if (!(await harness.setup())) {
    report("done=no WebGL");
    return;
  }
  const figures = {
    ...harness.bench(),
    ...harness.benchMinis(["base:1", "rare:1", "gold:1", "cn:1", "past:1", "goldFamous:1", "ancient:1"]),
  };
  for (const [name, value] of Object.entries(figures)) report("figure=" + name + "|" + String(value));
  report("done=1");
}

// After the game's own start-up, so that it does not run beside the figures.
const wait = window.setInterval(() => {
  if (document.documentElement.dataset.kindredReady !== "true") return;
  window.clearInterval(wait);
  run().catch((error: unknown) => report("done=failed " + String(error)));
}, 100);
