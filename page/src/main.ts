// The page script's entry: runs the start-up once.
import { runStartup } from "./startup";

void runStartup();
