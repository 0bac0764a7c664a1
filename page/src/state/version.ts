// The game's version identity, written into every save file.

/** The page's client version, shown in the about dialog and written as `clientVersion`. */
export const gameVersion = "0.1.0-rc.6";

/** The ruleset tag written as `ruleset`; an imported save must carry exactly this value. */
export const rulesetTag = "kindred-vault-2026-12-03-r1";
