// The page's first script, loaded in the head before the stylesheet: it only
// starts reading the stored save, so that the database opens while the game
// script is still being fetched and parsed. The game's start-up takes the
// read at its one wait (src/state/saveRead.ts).
import { beginEarlySaveRead } from "./state/saveRead";

beginEarlySaveRead();
