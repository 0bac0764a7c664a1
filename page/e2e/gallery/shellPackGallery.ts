// The pack-art gallery inside the desktop shell: injected into the game's page
// by the test shell, it shows the gallery section chosen in
// `window.packGallerySection` in place of the page and reports to the shell
// when it is drawn. It waits until the game has started and settled (ready,
// its fonts loaded and the fits of the next frame done). The game's own
// elements stay, hidden: the game's work after start-up (the level bar's and
// the market's, the notes' checks) still finds them on a slow machine.

import { canvasFilterWorks } from "../../src/portrait/views/earth";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
}

const report = (text: string) => (window as ShellReport).webkit?.messageHandlers?.testReport?.postMessage(text);

function showGallery(): void {
  window.addEventListener("error", (event) => report("error=" + event.message));
  for (const child of document.body.children) (child as HTMLElement).style.setProperty("display", "none", "important");
  Object.assign(document.body.style, { background: "#201c2a", color: "#d8d0c0", margin: "0", padding: "8px" });
  const probe = document.createElement("canvas").getContext("2d")!;
  report("filter=" + canvasFilterWorks(probe));

  const watch = new MutationObserver(() => {
    const state = document.documentElement.dataset.galleryReady;
    if (!state) return;
    watch.disconnect();
    for (const box of document.querySelectorAll<HTMLElement>(".grid")) {
      Object.assign(box.style, { display: "flex", flexWrap: "wrap", gap: "6px" });
    }
    // Each figure as wide as its picture, its caption cut to fit.
    for (const box of document.querySelectorAll<HTMLElement>("figure")) {
      const width = box.querySelector("canvas")?.style.width ?? "";
      Object.assign(box.style, { margin: "0", width });
    }
    for (const caption of document.querySelectorAll<HTMLElement>("figcaption")) {
      Object.assign(caption.style, { font: "9px monospace", whiteSpace: "nowrap", overflow: "hidden" });
    }
    // Two frames: the styles above are laid out and painted before the shell takes its picture.
    requestAnimationFrame(() => requestAnimationFrame(() => report("gallery=" + state)));
  });
  watch.observe(document.documentElement, { attributes: true, attributeFilter: ["data-gallery-ready"] });
  import("./packGallery");
}

function whenSettled(): void {
  void document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(showGallery)));
}

if (document.documentElement.dataset.kindredReady === "true") {
  whenSettled();
} else {
  const ready = new MutationObserver(() => {
    if (document.documentElement.dataset.kindredReady !== "true") return;
    ready.disconnect();
    whenSettled();
  });
  ready.observe(document.documentElement, { attributes: true, attributeFilter: ["data-kindred-ready"] });
}
