// The page script's entry: runs the start-up once.
import { afterStartup, runStartup } from "./startup";
import { markStart } from "./startupMarks";

// The bundle's first statement marks "script start"; this marks the end of
// evaluating every module's top level.
markStart("modules evaluated");
void runStartup().then((ready) => {
  if (ready) afterStartup();
});
