// The authored name sources by culture key.

import { japan } from "./japan";
import { korea } from "./korea";
import { nileLate } from "./nileLate";
import { russian } from "./russian";
import type { NameSource } from "./source";
import { vietnam } from "./vietnam";
import { west } from "./west";
import { westAncient } from "./westAncient";

export const authoredNameSources: Readonly<Record<string, NameSource>> = {
  japan,
  korea,
  nileLate,
  russian,
  vietnam,
  west,
  westAncient,
};
