// Probe for the stored-progress test of the desktop shell. The mode comes from
// a one-line probe injected before this one (window.persistenceMode):
//   toggle  - turn the sound off through the page's own button and wait until it is stored
//   inspect - report what the page loaded and what the database holds
//   prep    - store a large collection in the older database form and remove the current
//             database, so that the next start migrates it in one large write
//   crash   - report "ready" the moment the page marks itself ready (the test kills it then)
//   close   - close the window the moment the page marks itself ready, while its first write runs
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const mode = window.persistenceMode;
  const until = async (test, what) => {
    for (let i = 0; i < 3000; i++) {
      const value = await test();
      if (value) return value;
      await new Promise((done) => setTimeout(done, 10));
    }
    throw new Error("gave up waiting for " + what);
  };
  const ready = () => document.documentElement.dataset.kindredReady === "true";
  const open = (name) =>
    new Promise((resolve, reject) => {
      const request = indexedDB.open(name);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  const readAll = async () => {
    const db = await open("kindred-vault-pixel-2-compact");
    try {
      if (!db.objectStoreNames.contains("state")) return { head: undefined, chunks: [] };
      const tx = db.transaction(["state", "keyChunks"], "readonly");
      const head = tx.objectStore("state").get("kindred-vault-pixel-2");
      const chunks = tx.objectStore("keyChunks").getAll();
      await new Promise((done) => {
        tx.oncomplete = done;
      });
      return { head: head.result, chunks: chunks.result };
    } finally {
      db.close();
    }
  };
  try {
    if (mode === "crash" || mode === "close") {
      if (!ready()) {
        await new Promise((done) =>
          new MutationObserver((_, observer) => {
            if (ready()) {
              observer.disconnect();
              done();
            }
          }).observe(document.documentElement, { attributes: true }),
        );
      }
      report("ready");
      if (mode === "close") return report("done");
      // Tells the log whether the migration's write committed before the kill.
      const db = await open("kindred-vault-pixel-2-compact");
      for (;;) {
        const head = await new Promise((resolve) => {
          const request = db.transaction("state").objectStore("state").get("kindred-vault-pixel-2");
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => resolve(undefined);
        });
        if (head) break;
        await new Promise((done) => setTimeout(done, 5));
      }
      report("written");
      return;
    }
    await until(ready, "the ready marker");
    if (mode === "toggle") {
      await until(async () => (await readAll()).head, "the first write");
      document.getElementById("soundButton").click();
      await until(async () => (await readAll()).head?.raw.sound === false, "the stored sound switch");
      report("sound-stored=false");
    } else if (mode === "prep") {
      const keys = Array.from({ length: window.persistenceKeys }, (_, i) => i + 1 + ":0");
      const legacy = await new Promise((resolve, reject) => {
        const request = indexedDB.open("kindred-vault-pixel-2-kindred", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("state");
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      await new Promise((done, fail) => {
        const tx = legacy.transaction("state", "readwrite");
        tx.objectStore("state").put({ version: 1, raw: { keys, draws: 5 } }, "kindred-vault-pixel-2");
        tx.oncomplete = done;
        tx.onabort = () => fail(tx.error);
      });
      legacy.close();
      await new Promise((done, fail) => {
        const request = indexedDB.deleteDatabase("kindred-vault-pixel-2-compact");
        request.onsuccess = done;
        request.onerror = () => fail(request.error);
      });
      report("prepared=" + keys.length);
    } else if (mode === "inspect") {
      const notice = document.getElementById("kindredPersistenceNotice");
      report("notice=" + (notice && !notice.hidden ? notice.textContent : "none"));
      report("home=" + document.getElementById("homeCount").textContent);
      report("sound-label=" + document.getElementById("soundButton").getAttribute("aria-label"));
      const { head, chunks } = await until(async () => {
        const read = await readAll();
        return read.head ? read : undefined;
      }, "a stored head");
      const bytes = chunks.reduce((sum, chunk) => sum + chunk.byteLength, 0);
      report("stored=" + head.keyCount + " keys in " + chunks.length + " chunks, " + bytes / 6 + " keys of bytes");
    }
  } catch (error) {
    report("error=" + error);
  }
  report("done");
})();
