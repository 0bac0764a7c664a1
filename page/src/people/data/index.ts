// The authored name sources by culture key.

import { brazil } from "./brazil";
import { british } from "./british";
import { filipino } from "./filipino";
import { french } from "./french";
import { iberian } from "./iberian";
import { india } from "./india";
import { italian } from "./italian";
import { japan } from "./japan";
import { korea } from "./korea";
import { nileLate } from "./nileLate";
import { russian } from "./russian";
import type { NameSource } from "./source";
import { vietnam } from "./vietnam";
import { west } from "./west";
import { westAncient } from "./westAncient";

export const authoredNameSources: Readonly<Record<string, NameSource>> = {
  brazil,
  british,
  filipino,
  french,
  iberian,
  india,
  italian,
  japan,
  korea,
  nileLate,
  russian,
  vietnam,
  west,
  westAncient,
};
