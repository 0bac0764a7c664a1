// Probe injected at document start, before the page's own scripts: reports
// what the current database held when this start began, before the page's
// start-up could write anything itself:
//   stored-at-start=<key count> keys      or      stored-at-start=nothing
// Its read never creates the database.
import { report, storedHead } from "./probe_lib";

storedHead().then(
  (head) => report("stored-at-start=" + (head ? head.keyCount + " keys" : "nothing")),
  (error: unknown) => report("stored-at-start=error " + error),
);
