// Probe for the save-transfer test of the desktop shell: imports the save the
// open dialog is answered with through the About sheet, confirms it, and after
// the reload exports the progress through the save dialog. Reports each step
// as "name=value"; its phase survives the reload in sessionStorage.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const until = async (test, what, seconds = 240) => {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
      const value = test();
      if (value) return value;
      await new Promise((done) => setTimeout(done, 20));
    }
    throw new Error("gave up waiting for " + what);
  };
  const status = () => document.getElementById("saveTransferStatus")?.textContent ?? "";
  try {
    await until(() => document.documentElement.dataset.kindredReady === "true", "the page to be ready");
    if (sessionStorage.getItem("transfer-probe") === null) {
      document.getElementById("aboutButton").click();
      const started = performance.now();
      document.getElementById("saveImport").click();
      const replace = await until(
        () => document.getElementById("saveReplace") || (/[。]$/.test(status()) && status()),
        "the import sheet",
      );
      if (typeof replace === "string") throw new Error("import refused: " + replace);
      report("import-ms=" + Math.round(performance.now() - started));
      report("incoming=" + document.getElementById("saveIncoming").textContent);
      sessionStorage.setItem("transfer-probe", "imported");
      replace.click();
      return;
    }
    report("home=" + document.getElementById("homeCount").textContent);
    document.getElementById("aboutButton").click();
    const started = performance.now();
    document.getElementById("saveExport").click();
    await until(() => status() === "存档已导出。" || (/[。]$/.test(status()) && !status().startsWith("正在")), "the export");
    report("export-ms=" + Math.round(performance.now() - started));
    report("export=" + status());
    report("done");
  } catch (error) {
    report("error=" + error);
    report("done");
  }
})();
