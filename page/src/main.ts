// Page start-up. Every effect of start-up happens here, in order, through the
// explicit init functions of each area; importing a module has no effect.
import { initModel } from "./model";
import { environmentRows, readEnvironment } from "./shell/environment";

function showEnvironment(): void {
  const list = document.getElementById("bootReport");
  if (!list) return;
  for (const [label, value] of environmentRows(readEnvironment(window))) {
    const term = document.createElement("dt");
    term.textContent = label;
    const detail = document.createElement("dd");
    detail.textContent = value;
    list.append(term, detail);
  }
}

function start(): void {
  initModel();
  showEnvironment();
  document.documentElement.dataset.kindredReady = "1";
}

start();
