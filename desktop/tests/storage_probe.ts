// Probe for the shell's end-to-end test: reports where the page runs, whether
// the content security policy holds, and writes (first run) or reads back
// (second run) a value in local storage and IndexedDB.
import {
  frames,
  gameReady,
  nextTask,
  openDatabase,
  report,
  requested,
  runProbe,
  until,
  windowEvent,
} from "./probe_lib";

const page = window as { inlineRan?: boolean };
const policies: string[] = [];
document.addEventListener("securitypolicyviolation", (event) => policies.push(event.originalPolicy));
const headerPolicy = () => policies.some((text) => text.includes("frame-src 'none'"));

runProbe(async () => {
  report("origin=" + location.origin);
  report("url=" + location.href);
  report("secure=" + window.isSecureContext);
  report("viewport=" + innerWidth + "x" + innerHeight);
  report("idle=" + (typeof requestIdleCallback === "function"));
  // Under Xvfb the GL is Mesa's software renderer: the page is painted without composed layers, and told so.
  report("flat3d=" + document.documentElement.hasAttribute("data-flat3d"));

  const script = document.createElement("script");
  script.textContent = "window.inlineRan = true;";
  document.body.append(script);
  // The header's policy reports the refused script; a script that ran means the policy failed.
  await until(() => page.inlineRan === true || headerPolicy(), "the inline script to run or be refused");
  report("inline=" + (page.inlineRan === true));
  report("headerPolicy=" + headerPolicy());

  const db = await openDatabase("e2e-probe", "values");
  const store = (mode: IDBTransactionMode) => db.transaction("values", mode).objectStore("values");
  const stored = localStorage.getItem("e2e-probe");
  if (stored === null) {
    localStorage.setItem("e2e-probe", "kept-" + Date.now());
    await requested(store("readwrite").put("idb-kept", "key"));
    // The test looks at the window once this is reported: the game is ready and painted.
    await gameReady();
    await frames();
    report("stored=" + localStorage.getItem("e2e-probe"));
    // The window stays up while the test looks at it; its second start of
    // the program, handed over to this copy, ends the run (a second start on
    // a loaded machine takes its time).
    await windowEvent("kindredtest-activated", 100);
  } else {
    report("restored-local=" + stored);
    report("restored-idb=" + (await requested(store("readonly").get("key"))));
    // The view never leaves our origin, whether by script or by a new window.
    report("popup=" + (window.open("https://example.org/") === null ? "refused" : "opened"));
    // WebKit refuses a local file itself, without asking the shell; the web
    // address after it is refused by the shell, which tells the probe. Had
    // either navigation gone through, this page would be gone. The second
    // navigation is set in a task of its own, after the first has been taken up.
    const refused = windowEvent("kindredtest-refused");
    location.href = "file:///etc/hostname";
    await nextTask();
    location.href = "https://example.org/elsewhere";
    await refused;
    report("stayed=" + location.href);
  }
  db.close();
  report("done");
});
