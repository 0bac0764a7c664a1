// The three-dimensional pack inside the desktop shell (WebKitGTK): injected
// into the game's page by the test shell, it reports whether the pack
// program compiles and links, the read-back silhouette, and whether the
// game's own big pack runs on WebGL once the page is ready. Each report is
// one "name=value" line.

import { initPackCatalogue } from "../../src/draw/catalogue";
import { setPackArtEnvironment } from "../../src/packart/views/packEnvironment";
import { compile, silhouette } from "./packProbes";

interface ShellReport {
  webkit?: { messageHandlers?: { testReport?: { postMessage(text: string): void } } };
}

const report = (text: string) => (window as ShellReport).webkit?.messageHandlers?.testReport?.postMessage(text);

window.addEventListener("error", (event) => report("error=" + event.message));

function bigPackStarted(): boolean {
  return performance.getEntriesByName("vessaryn:3D pack renderer end").length > 0;
}

const started = performance.now();
/** Gives up on the big pack within the shell script's own limit of 240 s, which a busy machine may need most of. */
const bigPackPatience = 200_000;
const poll = window.setInterval(() => {
  if (!bigPackStarted()) {
    if (performance.now() - started > bigPackPatience) {
      window.clearInterval(poll);
      report("bigpack=never started");
    }
    return;
  }
  window.clearInterval(poll);
  const mark = (name: string) => performance.getEntriesByName("vessaryn:" + name)[0]?.startTime ?? Number.NaN;
  report("rendererMs=" + (mark("3D pack renderer end") - mark("3D pack renderer")).toFixed(1));
  report("connectionsMs=" + (mark("pack art connections end") - mark("pack art connections")).toFixed(2));
  // This script is bundled apart from the game's: its own copies of the tables and the pack art's connection.
  initPackCatalogue();
  setPackArtEnvironment();
  const result = compile();
  report("renderer=" + result.renderer);
  report("highp=" + result.highp);
  report("compile=" + (result.ok ? "ok" : "failed " + result.error));
  if (result.ok) {
    const cases: [string, { tear: number; pass: number; kappa?: number; fly?: number }][] = [
      ["whole", { tear: 0, pass: 0 }],
      ["half", { tear: 0.5, pass: 0 }],
      ["strip", { tear: 1, pass: 1, kappa: 0.0001 }],
    ];
    for (const [name, options] of cases) {
      const alpha = silhouette(options);
      report(
        "silhouette-" +
          name +
          "=" +
          ["centre", "cornerBottomLeft", "cornerTopRight", "stripLeft", "stripRight", "bodyMiddle"]
            .map((point) => alpha[point])
            .join(","),
      );
    }
  }
  report("fallback=" + String(document.querySelector(".pack-fallback") !== null));
  // Sixty frames of the home loop; the test takes its picture and closes the window.
  let frames = 60;
  const next = () => (--frames > 0 ? requestAnimationFrame(next) : report("looped=1"));
  requestAnimationFrame(next);
}, 100);
