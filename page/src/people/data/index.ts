// The authored name sources by culture key.

import { africa } from "./africa";
import { americaEarly } from "./americaEarly";
import { andes } from "./andes";
import { brazil } from "./brazil";
import { british } from "./british";
import { eastafrica } from "./eastafrica";
import { egypt } from "./egypt";
import { europe } from "./europe";
import { filipino } from "./filipino";
import { french } from "./french";
import { iberian } from "./iberian";
import { india } from "./india";
import { indoModern } from "./indoModern";
import { iran } from "./iran";
import { italian } from "./italian";
import { japan } from "./japan";
import { korea } from "./korea";
import { mediterranean } from "./mediterranean";
import { nileLate } from "./nileLate";
import { north } from "./north";
import { ocean } from "./ocean";
import { persian } from "./persian";
import { russian } from "./russian";
import type { NameSource } from "./source";
import { southasiaMuslim } from "./southasiaMuslim";
import { southeast } from "./southeast";
import { spanish } from "./spanish";
import { swahili } from "./swahili";
import { tamil } from "./tamil";
import { thai } from "./thai";
import { turkish } from "./turkish";
import { vietnam } from "./vietnam";
import { west } from "./west";
import { westAncient } from "./westAncient";

export const authoredNameSources: Readonly<Record<string, NameSource>> = {
  africa,
  americaEarly,
  andes,
  brazil,
  british,
  eastafrica,
  egypt,
  europe,
  filipino,
  french,
  iberian,
  india,
  indoModern,
  iran,
  italian,
  japan,
  korea,
  mediterranean,
  nileLate,
  north,
  ocean,
  persian,
  russian,
  southasiaMuslim,
  southeast,
  spanish,
  swahili,
  tamil,
  thai,
  turkish,
  vietnam,
  west,
  westAncient,
};
