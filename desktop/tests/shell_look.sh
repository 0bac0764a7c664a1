#!/usr/bin/env bash
# Pictures of one area of the game in the real desktop shell under Xvfb
# (WebKitGTK), for a person to compare with Chromium's. The game's own script
# is stopped at its first statement and the area's test build of the page
# script runs in its place, on the game's own page and stylesheet. The build
# reads which scene to set up from `window[SHOT_VARIABLE]` and prints
# "shown=SCENE" once it is on screen.
#   shell_look.sh TEST_SHELL PAGE_DIR OUTPUT_DIR ENTRY PICTURE_PREFIX SHOT_VARIABLE SCENE...
# e.g. shell_look.sh build/desktop/kindredvault_test_shell page out e2e/marketShellLook.ts shell-market- marketShellShot fresh
set -u
test_shell=$1 page=$2 out=$3 entry=$4 prefix=$5 variable=$6
shift 6
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

"$page/node_modules/.bin/esbuild" "$page/$entry" --bundle --format=iife \
  --tsconfig="$page/tsconfig.json" --target=es2022 --log-level=warning --outfile="$work/look.js" || exit 1
# The game's bundle marks its start first thing; refusing that mark stops it before it does anything.
cat >"$work/stop-game.js" <<'STOP'
(() => {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, options) => {
    if (name === "vessaryn:script start") throw new Error("the area's test build runs instead");
    return mark(name, options);
  };
})();
STOP

failures=0
for shot in "$@"; do
  { echo "window.$variable = '$shot';"; cat "$work/look.js"; } >"$work/probe.js"
  cat >"$work/run.sh" <<INNER
"$test_shell" --probe-at-start "$work/stop-game.js" --probe "$work/probe.js" --timeout 120 >"$work/run.out" 2>"$work/run.err" &
pid=\$!
for _ in \$(seq 600); do grep -q '^shown=' "$work/run.out" 2>/dev/null && break; sleep 0.2; done
sleep 0.5
import -window root "$out/$prefix$shot.png" 2>/dev/null || echo "no screenshot" >>"$work/run.out"
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
INNER
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
  if grep -qx "shown=$shot" "$work/run.out" && ! grep -q '^error=' "$work/run.out"; then
    echo "ok - $shot in the shell"
  else
    echo "not ok - $shot"
    cat "$work/run.out" "$work/run.err"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
