// Performance marks of the page's start-up, read by the start-up benchmarks
// once the page is ready: "vessaryn:<what>" where a piece of work begins and
// "vessaryn:<what> end" where it ends. A mark costs about a microsecond; it
// changes nothing the player sees. A bare engine without `performance` (the
// golden run and benchmarks in JavaScriptCore) takes no marks.

export const markPrefix = "vessaryn:";

/** Marks the start of `what`. */
export function markStart(what: string): void {
  globalThis.performance?.mark(markPrefix + what);
}

/** Marks the end of `what`. */
export function markEnd(what: string): void {
  globalThis.performance?.mark(`${markPrefix}${what} end`);
}
