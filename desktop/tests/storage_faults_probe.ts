// Probe for the stored-progress faults test of the desktop shell. The mode
// comes from a one-line probe injected before this one (window.faultMode):
//   store    - turn the sound off and wait until the change is stored
//   inspect  - report the notice, the sound switch, what an export answers, and
//              keep the window up until a second start asks for it
//   first    - the same, without waiting for a second start
//   full     - once a second start asks (the test has filled the disk by then),
//              turn the sound back on, report the notice the failed write
//              shows, export to the file the save dialog is answered with,
//              and report the answer
import { gameReady, report, runProbe, storedHead, until, windowEvent } from "./probe_lib";

const { faultMode: mode } = window as unknown as { faultMode: "store" | "inspect" | "first" | "full" };
const notice = () => {
  const banner = document.getElementById("kindredPersistenceNotice");
  return banner && !banner.hidden ? (banner.textContent ?? "") : "";
};
/** The notice once it names the data folder (the shell's answer has come), else as it is after a while. */
async function noticeWithFolder(): Promise<string> {
  const named = () => (document.querySelector("#kindredPersistenceNotice [translate=no]") ? notice() : "");
  try {
    return await until(named, "a notice naming the data folder", 30);
  } catch {
    return until(notice, "a notice");
  }
}
const status = () => document.getElementById("saveTransferStatus")?.textContent ?? "";

/** Exports through the About sheet and returns the status it ends with. */
async function exportOnce(): Promise<string> {
  document.getElementById("aboutButton")!.click();
  await until(() => document.getElementById("saveExport"), "the About sheet");
  document.getElementById("saveExport")!.click();
  return until(() => (/[。.!]$/.test(status()) && !status().startsWith("正在") ? status() : ""), "the export's end");
}

runProbe(async () => {
  await gameReady();
  if (mode === "store") {
    await until(storedHead, "the first write");
    document.getElementById("soundButton")!.click();
    await until(async () => (await storedHead())?.raw.sound === false, "the stored sound switch");
    report("stored");
  } else if (mode === "inspect" || mode === "first") {
    report("sound-label=" + document.getElementById("soundButton")!.getAttribute("aria-label"));
    report("notice=" + (await noticeWithFolder()));
    report("export=" + (await exportOnce()));
    if (mode === "inspect") {
      await windowEvent("kindredtest-activated", 100);
      report("activated");
    }
  } else if (mode === "full") {
    report("ready");
    await windowEvent("kindredtest-activated", 100);
    document.getElementById("soundButton")!.click();
    report("notice=" + (await noticeWithFolder()));
    report("export=" + (await exportOnce()));
  }
  report("done");
});
