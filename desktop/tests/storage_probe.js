// Probe for the shell's end-to-end test: reports where the page runs, whether
// the content security policy holds, and writes (first run) or reads back
// (second run) a value in local storage and IndexedDB.
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const policies = [];
  document.addEventListener("securitypolicyviolation", (event) => policies.push(event.originalPolicy));
  // Resolves when the window event arrives; rejects after a generous deadline
  // (a second start of the program on a loaded machine takes its time).
  const windowEvent = (name) =>
    new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error("no " + name + " within 100 s")), 100000);
      window.addEventListener(name, () => resolve(clearTimeout(timer)), { once: true });
    });
  // Resolves once check() holds, looking again every 20 ms, or when 10 s have passed.
  const until = async (check) => {
    for (let waited = 0; !check() && waited < 10000; waited += 20) await new Promise((done) => setTimeout(done, 20));
  };
  try {
    report("origin=" + location.origin);
    report("url=" + location.href);
    report("secure=" + window.isSecureContext);
    report("viewport=" + innerWidth + "x" + innerHeight);
    report("idle=" + (typeof requestIdleCallback === "function"));

    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true;";
    document.body.append(script);
    // The header's policy reports the refused script; a script that ran means the policy failed.
    await until(() => window.inlineRan === true || policies.some((text) => text.includes("frame-src 'none'")));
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
      // The test looks at the window once this is reported: the game is ready and painted.
      await until(() => document.documentElement.dataset.kindredReady === "true");
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      report("stored=" + localStorage.getItem("e2e-probe"));
      // The window stays up while the test looks at it; its second start of
      // the program, handed over to this copy, ends the run.
      await windowEvent("kindredtest-activated");
    } else {
      report("restored-local=" + stored);
      report("restored-idb=" + (await idb("readonly", (store) => store.get("key"))));
      // The view never leaves our origin, whether by script or by a new window.
      report("popup=" + (window.open("https://example.org/") === null ? "refused" : "opened"));
      // WebKit refuses a local file itself, without asking the shell; the web
      // address after it is refused by the shell, which tells the probe. Had
      // either navigation gone through, this page would be gone.
      const refused = windowEvent("kindredtest-refused");
      location.href = "file:///etc/hostname";
      await new Promise((done) => setTimeout(done, 0));
      location.href = "https://example.org/elsewhere";
      await refused;
      report("stayed=" + location.href);
    }
    db.close();
    report("done");
  } catch (error) {
    report("error=" + error);
    report("done");
  }
})();
