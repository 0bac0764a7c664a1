// The trophies inside the desktop shell: the trophy probe's start-up on the
// game's page, then the picture named in `window.trophyShellShot` ("new": a
// new player's trophy screen, "fifty": the screen after fifty packs,
// "banner": the first banner after fifty packs), reported to the shell once
// it is drawn (desktop/tests/pictures.sh).
import "./trophyProbe";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
  trophyShellShot?: string;
  kindredTrophies?: { openPacks(count: number): number; openScreen(): void };
}

const page = window as ShellReport;
const report = (text: string) => page.webkit?.messageHandlers?.testReport?.postMessage(text);
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

const shot = page.trophyShellShot ?? "new";
const watch = new MutationObserver(() => {
  if (!document.documentElement.dataset.trophiesReady) return;
  watch.disconnect();
  const trophies = page.kindredTrophies!;
  if (shot !== "new") trophies.openPacks(50);
  if (shot !== "banner") trophies.openScreen();
  // The banner's slide and the rows' entrance take under a second.
  setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => report("shown=" + shot))), 900);
});
watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-trophies-ready"] });
