// Probe for the stored-progress test of the desktop shell. The mode comes from
// a one-line probe injected before this one (window.persistenceMode):
//   toggle  - turn the sound off through the page's own button and wait until it is stored
//   inspect - report what the page loaded and what the database holds
//   prep    - store a large collection in the older database form and remove the current
//             database, so that the next start migrates it in one large write
//   crash   - report "ready" the moment the page marks itself ready (the test kills it then)
//   close   - close the window the moment the page marks itself ready, while its first write runs
import {
  gameReady,
  openDatabase,
  report,
  requested,
  runProbe,
  saveDatabase,
  saveHeadKey,
  storedHead,
  storedSave,
  until,
} from "./probe_lib";

const { persistenceMode: mode, persistenceKeys } = window as unknown as {
  persistenceMode: "toggle" | "inspect" | "prep" | "crash" | "close";
  persistenceKeys: number;
};

runProbe(async () => {
  await gameReady();
  if (mode === "crash" || mode === "close") {
    report("ready");
    if (mode === "close") return report("done");
    // Tells the log whether the migration's write committed before the kill.
    await until(storedHead, "the migration's write");
    report("written");
    return;
  }
  if (mode === "toggle") {
    await until(storedHead, "the first write");
    document.getElementById("soundButton")!.click();
    await until(async () => (await storedHead())?.raw.sound === false, "the stored sound switch");
    report("sound-stored=false");
  } else if (mode === "prep") {
    const keys = Array.from({ length: persistenceKeys }, (_, i) => i + 1 + ":0");
    const legacy = await openDatabase("kindred-vault-pixel-2-kindred", "state");
    await new Promise((done, fail) => {
      const tx = legacy.transaction("state", "readwrite");
      tx.objectStore("state").put({ version: 1, raw: { keys, draws: 5 } }, saveHeadKey);
      tx.oncomplete = done;
      tx.onabort = () => fail(tx.error);
    });
    legacy.close();
    await requested(indexedDB.deleteDatabase(saveDatabase));
    report("prepared=" + keys.length);
  } else if (mode === "inspect") {
    const notice = document.getElementById("kindredPersistenceNotice");
    report("notice=" + (notice && !notice.hidden ? notice.textContent : "none"));
    report("home=" + document.getElementById("homeCount")!.textContent);
    report("sound-label=" + document.getElementById("soundButton")!.getAttribute("aria-label"));
    const { head, chunks } = await until(async () => {
      const read = await storedSave();
      return read.head ? { head: read.head, chunks: read.chunks } : undefined;
    }, "a stored head");
    const bytes = chunks.reduce((sum, chunk) => sum + chunk.byteLength, 0);
    report("stored=" + head.keyCount + " keys in " + chunks.length + " chunks, " + bytes / 6 + " keys of bytes");
  }
  report("done");
});
