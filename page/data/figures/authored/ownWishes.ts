// Own wishes by age of a few figures, by originalName: [from-age in months,
// Chinese wish, English wish], ascending by age.

import type { WishRow } from "../../../src/figures/profiles";

export const famousOwnWishSources: Readonly<Record<string, readonly WishRow[]>> = {};
