// Probe for the shell's close: reports what an earlier start wrote as its page
// was hidden ("kept=nothing" or "kept=<length>"), then starts a large write the
// moment the page is hidden, as the close hides it. The window closes at once
// ("done"), so that write is the page's last.
import { openDatabase, report, requested, runProbe } from "./probe_lib";

runProbe(async () => {
  const db = await openDatabase("e2e-close", "values");
  const kept = await requested<string | undefined>(db.transaction("values").objectStore("values").get("on-hide"));
  report("kept=" + (kept === undefined ? "nothing" : kept.length));
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden")
      db.transaction("values", "readwrite")
        .objectStore("values")
        .put("x".repeat(8 << 20), "on-hide");
  });
  report("done");
});
