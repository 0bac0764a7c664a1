// Probe injected at document start, before the page's own scripts: reports
// what the current database held when this start began, before the page's
// start-up could write anything itself:
//   stored-at-start=<key count> keys      or      stored-at-start=nothing
// It opens the database only when it exists, so that it never creates it.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const name = "kindred-vault-pixel-2-compact";
  try {
    const names = (await indexedDB.databases()).map((info) => info.name);
    if (!names.includes(name)) return report("stored-at-start=nothing");
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open(name);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    try {
      if (!db.objectStoreNames.contains("state")) return report("stored-at-start=nothing");
      const head = await new Promise((resolve, reject) => {
        const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      report("stored-at-start=" + (head ? head.keyCount + " keys" : "nothing"));
    } finally {
      db.close();
    }
  } catch (error) {
    report("stored-at-start=error " + error);
  }
})();
