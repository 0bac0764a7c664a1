// Hand-made profiles of historical figures, by originalName.

import type { AuthoredProfile } from "../../../src/figures/profiles";

export const authoredProfileSources: Readonly<Record<string, AuthoredProfile>> = {};
