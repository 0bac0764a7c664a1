// The game script's first statement, as a banner before the bundle: the
// directive that makes the whole script strict, then the mark that the
// start-up benchmarks read as "script start" (the script has been fetched,
// parsed and compiled once it runs; bench/startup_probe.js).
//
// The bundle is a classic script (an IIFE), which runs in strict mode only
// when its first statements hold "use strict". esbuild writes that directive
// for sources under a tsconfig with `strict`, but after the banner, where it
// is an ordinary expression and the script runs sloppy: a write to a frozen
// object or a read-only property is then silently dropped instead of
// throwing, unlike in the TypeScript modules and Node's tests. So the banner
// begins with its own. Every build of the game script takes it from here.
export const scriptStartBanner = '"use strict";performance.mark("vessaryn:script start");';
