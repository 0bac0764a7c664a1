// Probe for the save-transfer test of the desktop shell (and its benchmark):
// imports the save the open dialog is answered with through the About sheet,
// confirms it, and after the reload exports the progress through the save
// dialog. Reports each step as "name=value", with its time and the longest
// gap between timer ticks while it ran (the longest main-thread task, to
// about 4 ms), from the click on the transfer's button in the About sheet
// once the sheet is shown; its phase survives the reload in sessionStorage.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const until = async (test, what, seconds = 540) => {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
      const value = test();
      if (value) return value;
      await new Promise((done) => setTimeout(done, 20));
    }
    throw new Error("gave up waiting for " + what);
  };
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
  // Two frames after the About sheet opened: it has been laid out and drawn.
  const sheetShown = () =>
    new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0))));
  const status = () => document.getElementById("saveTransferStatus")?.textContent ?? "";
  const finished = () => /[。]$/.test(status()) && !status().startsWith("正在");
  try {
    await until(() => document.documentElement.dataset.kindredReady === "true", "the page to be ready");
    const phase = sessionStorage.getItem("transfer-probe");
    if (phase === null) {
      // The sheet is opened and drawn first: its opening is the player's click before the transfer's.
      document.getElementById("aboutButton").click();
      await sheetShown();
      report("import-start");
      const started = performance.now();
      const stop = gapMonitor();
      document.getElementById("saveImport").click();
      const replace = await until(() => document.getElementById("saveReplace") || (finished() && status()), "the import sheet");
      if (typeof replace === "string") throw new Error("import refused: " + replace);
      report("import-ms=" + Math.round(performance.now() - started));
      report("import-longest-gap-ms=" + stop());
      report("incoming=" + document.getElementById("saveIncoming").textContent);
      sessionStorage.setItem("transfer-probe", String(Date.now()));
      const stopCommit = gapMonitor();
      window.addEventListener("pagehide", () => report("commit-longest-gap-ms=" + stopCommit()));
      replace.click();
      return;
    }
    report("commit-ms=" + (Date.now() - Number(phase)));
    report("home=" + document.getElementById("homeCount").textContent);
    document.getElementById("aboutButton").click();
    await sheetShown();
    report("export-start");
    const started = performance.now();
    const stop = gapMonitor();
    document.getElementById("saveExport").click();
    await until(finished, "the export");
    report("export-ms=" + Math.round(performance.now() - started));
    report("export-longest-gap-ms=" + stop());
    report("export=" + status());
    report("done");
  } catch (error) {
    report("error=" + error);
    report("done");
  }
})();
