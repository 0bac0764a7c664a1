#!/usr/bin/env bash
# The localisation benchmark (bench/page/i18n_bench.ts: the language tables'
# build and translation lookups) in the desktop shell's web view (WebKitGTK
# under Xvfb), beside the same script in Node and in the bare JavaScriptCore
# of jsc_run, so the three engines' figures stand side by side. It runs as a
# probe once the game's own start-up has finished.
#   bench/translate_shell.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[[ "$build" = /* ]] || build="$root/$build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$root/page" && node scripts/bundle-script.mjs "$root/bench/page/i18n_bench.ts" "$work/bench.js")
node "$work/bench.js"
"$build/tools/jsc_run/jsc_run" "$work/bench.js"
# In the web view: after the game reports ready, the benchmark runs as one script, then says "done".
{
  printf '%s\n' '(() => { const run = () => {'
  cat "$work/bench.js"
  printf '%s\n' '}; const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);' \
    'const wait = setInterval(() => { if (document.documentElement.dataset.kindredReady !== "true") return;' \
    '  clearInterval(wait); try { run(); report("done"); } catch (error) { report("done failed " + error); } }, 100); })();'
} >"$work/probe.js"
XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
  xvfb-run -a "$build/desktop/kindredvault_test_shell" --probe "$work/probe.js" --timeout 600 | grep '^webkit \|^done failed'
