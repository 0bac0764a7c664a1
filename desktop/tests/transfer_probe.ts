// Probe for the save-transfer test of the desktop shell (and its benchmark):
// imports the save the open dialog is answered with through the About sheet,
// confirms it, and after the reload exports the progress through the save
// dialog. Reports each step as "name=value", with its time and the longest
// gap between timer ticks while it ran (the longest main-thread task, to
// about 4 ms), from the click on the transfer's button in the About sheet
// once the sheet is shown; its phase survives the reload in sessionStorage.
import { frames, gameReady, nextTask, report, runProbe, type Truthy, until } from "./probe_lib";

// A million cards on a loaded machine: the benchmark's largest save takes minutes.
const transferSeconds = 540;
// Chained zero-delay timers; a gap between two ticks is a task that held the thread.
const gapMonitor = () => {
  let last = performance.now();
  let longest = 0;
  let running = true;
  const tick = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    if (running) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
  return () => {
    running = false;
    return Math.round(longest);
  };
};
// Two frames after the About sheet opened and a task after them: it has been laid out and drawn.
const sheetShown = async () => {
  await frames();
  await nextTask();
};
const element = (id: string) => document.getElementById(id)!;
const status = () => document.getElementById("saveTransferStatus")?.textContent ?? "";
const finished = () => /[。]$/.test(status()) && !status().startsWith("正在");

/**
 * One step of the transfer from the About sheet, timed from the click on its button until `end` holds; reports
 * "STEP-start", "STEP-ms" and "STEP-longest-gap-ms".
 */
const timedStep = async <T>(step: string, button: string, end: () => T, what: string): Promise<Truthy<T>> => {
  // The sheet is opened and drawn first: its opening is the player's click before the transfer's.
  element("aboutButton").click();
  await sheetShown();
  report(step + "-start");
  const started = performance.now();
  const stop = gapMonitor();
  element(button).click();
  const value = await until(end, what, transferSeconds);
  report(step + "-ms=" + Math.round(performance.now() - started));
  report(step + "-longest-gap-ms=" + stop());
  return value;
};
// The import's confirmation sheet, once it is shown; a status that ends the import without it is a refusal.
const replaceButton = () => {
  const replace = document.getElementById("saveReplace");
  if (!replace && finished()) throw new Error("import refused: " + status());
  return replace;
};

runProbe(async () => {
  await gameReady(transferSeconds);
  const phase = sessionStorage.getItem("transfer-probe");
  if (phase === null) {
    const replace = await timedStep("import", "saveImport", replaceButton, "the import sheet");
    report("incoming=" + element("saveIncoming").textContent);
    sessionStorage.setItem("transfer-probe", String(Date.now()));
    const stopCommit = gapMonitor();
    window.addEventListener("pagehide", () => report("commit-longest-gap-ms=" + stopCommit()));
    replace.click();
    return;
  }
  report("commit-ms=" + (Date.now() - Number(phase)));
  report("home=" + element("homeCount").textContent);
  await timedStep("export", "saveExport", finished, "the export");
  report("export=" + status());
  report("done");
});
