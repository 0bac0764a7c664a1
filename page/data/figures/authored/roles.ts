// Figures with a part of their own in the rules, by name.

/** Figures named by the wish rules, by originalName. */
export const figureRoles = {
  /** The traveller by land whose wish about the sea gets its own replacement. */
  overland: "Zhang Qian",
  /** The economist of category 6 who keeps his own wish about trade. */
  excludedEconomist: "",
} as const;

/**
 * Displayed name → the occupation keyword that chooses the figure's talents in
 * place of its occupation label (calligraphers, painters and the like whose
 * row records an office or another trade).
 */
export const occupationOverrides: Readonly<Record<string, string>> = {};
