// The level bar, a flight, the level-up dialog, the odds sheet and a chest
// flight inside the desktop shell: the level probe's start-up on the game's
// page, then the scene named in `window.levelShellShot`, reported to the
// shell once it is on screen (desktop/tests/pictures.sh).
import "./levelProbe";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
  levelShellShot?: string;
  kindredLevels?: {
    setLevel(lv: number, charge: number, tints: number[], chests?: number): void;
    award(tiers: number[]): void;
    runFlights(): void;
  };
}

const page = window as ShellReport;
const report = (text: string) => page.webkit?.messageHandlers?.testReport?.postMessage(text);
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

// Warnings (a recovery, a fallback) are reported too, for the person reading the run.
const warn = console.warn.bind(console);
console.warn = (...args: unknown[]) => {
  report("warning=" + args.map(String).join(" "));
  warn(...args);
};

const shot = page.levelShellShot ?? "bar";
let frames = 0;
const count = () => {
  frames++;
  requestAnimationFrame(count);
};
requestAnimationFrame(count);
const started = performance.now();
const shown = (after: number) =>
  setTimeout(
    () =>
      requestAnimationFrame(() =>
        requestAnimationFrame(() => {
          report(`frames=${frames} in ${Math.round(performance.now() - started)} ms`);
          report("shown=" + shot);
        }),
      ),
    after,
  );

const watch = new MutationObserver(() => {
  if (!document.documentElement.dataset.levelsReady) return;
  watch.disconnect();
  const levels = page.kindredLevels!;
  levels.setLevel(6, 7, [0, 1, 3, 2, 4, 1, 0], shot === "chest" ? 2 : 0);
  if (shot === "bar") shown(800);
  else if (shot === "flight") {
    levels.award([3, 1, 2]);
    levels.runFlights();
    shown(650);
  } else if (shot === "dialog") {
    levels.award([4]);
    levels.runFlights();
    const wait = setInterval(() => {
      if (document.getElementById("levelDialog")!.hidden) return;
      clearInterval(wait);
      shown(900);
    }, 50);
  } else if (shot === "odds") {
    document.getElementById("levelInfo")!.click();
    shown(800);
  } else if (shot === "chest") {
    setTimeout(() => {
      document.getElementById("levelChest")!.click();
      shown(450);
    }, 600);
  }
});
watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-levels-ready"] });
