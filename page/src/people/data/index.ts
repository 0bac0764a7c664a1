// The authored name sources by culture key.

import type { NameSource } from "./source";

export const authoredNameSources: Readonly<Record<string, NameSource>> = {};
