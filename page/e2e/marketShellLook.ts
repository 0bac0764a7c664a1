// The market inside the desktop shell: the market probe's start-up on the
// game's page, then the market in the state named in `window.marketShellShot`,
// reported to the shell once it is drawn (desktop/tests/pictures.sh).
import "./marketProbe";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
  marketShellShot?: string;
  kindredMarket?: { setLevel(lv: number): void };
}

const page = window as ShellReport;
const report = (text: string) => page.webkit?.messageHandlers?.testReport?.postMessage(text);
window.addEventListener("error", (event) => {
  if (!String(event.message).includes("test build runs instead")) report("error=" + event.message);
});

const shot = page.marketShellShot ?? "fresh";
const click = (selector: string) => document.querySelector<HTMLElement>(selector)?.click();

const watch = new MutationObserver(() => {
  if (!document.documentElement.dataset.marketReady) return;
  watch.disconnect();
  if (shot === "famous-open") page.kindredMarket!.setLevel(12);
  click("#marketButton");
  if (shot === "claimed") {
    click("[data-base]");
    click('[data-claim="1"]');
    click('[data-claim="4"]');
  }
  // The mini packs and the claims' 520 ms settle well within two seconds.
  setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => report("shown=" + shot))), 2000);
});
watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-market-ready"] });
