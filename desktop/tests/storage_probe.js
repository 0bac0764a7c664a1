// Probe for the shell's end-to-end test: reports where the page runs, whether
// the content security policy holds, and writes (first run) or reads back
// (second run) a value in local storage and IndexedDB.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const policies = [];
  document.addEventListener("securitypolicyviolation", (event) => policies.push(event.originalPolicy));
  try {
    report("origin=" + location.origin);
    report("url=" + location.href);
    report("secure=" + window.isSecureContext);
    report("viewport=" + innerWidth + "x" + innerHeight);
    report("idle=" + (typeof requestIdleCallback === "function"));

    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true;";
    document.body.append(script);
    await new Promise((done) => setTimeout(done, 100));
    report("inline=" + (window.inlineRan === true));
    report("headerPolicy=" + policies.some((text) => text.includes("frame-src 'none'")));

    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open("e2e-probe", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("values");
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const idb = (mode, action) =>
      new Promise((resolve, reject) => {
        const request = action(db.transaction("values", mode).objectStore("values"));
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    const stored = localStorage.getItem("e2e-probe");
    if (stored === null) {
      localStorage.setItem("e2e-probe", "kept-" + Date.now());
      await idb("readwrite", (store) => store.put("idb-kept", "key"));
      report("stored=" + localStorage.getItem("e2e-probe"));
    } else {
      report("restored-local=" + stored);
      report("restored-idb=" + (await idb("readonly", (store) => store.get("key"))));
      // The view never leaves our origin, whether by script or by a new window.
      report("popup=" + (window.open("https://example.org/") === null ? "refused" : "opened"));
      location.href = "file:///etc/hostname";
      await new Promise((done) => setTimeout(done, 700));
      report("stayed=" + location.href);
    }
    db.close();
    // Leave the window up a moment so the test can look at it. On the first run the
    // test also starts a second copy, which must find this one still running: on a
    // busy machine that copy needs several seconds to reach its lock check.
    await new Promise((done) => setTimeout(done, stored === null ? 10000 : 2500));
    report("done");
  } catch (error) {
    report("error=" + error);
    report("done");
  }
})();
