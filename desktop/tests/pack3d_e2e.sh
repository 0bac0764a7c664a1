#!/usr/bin/env bash
# The three-dimensional pack in the real desktop shell under Xvfb (WebKitGTK):
# the pack program compiles and links, the read-back silhouette is right,
# and the game's big pack runs on WebGL (no picture stands in for it). A
# picture of the home screen goes to the test output.
#   pack3d_e2e.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
set -u
test_shell=$1 page=$2 out=$3
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

"$page/node_modules/.bin/esbuild" "$page/e2e/gallery/shellPack3d.ts" --bundle --format=iife \
  --tsconfig="$page/tsconfig.json" --target=es2022 --log-level=warning --outfile="$work/probe.js" || exit 1

cat >"$work/run.sh" <<INNER
"$test_shell" --probe "$work/probe.js" --timeout 240 >"$work/run.out" 2>"$work/run.err" &
pid=\$!
# Polls (deadline 240 s) until the probe has reported its last line.
for _ in \$(seq 1200); do grep -q '^looped=\|^bigpack=' "$work/run.out" 2>/dev/null && break; sleep 0.2; done
import -window root "$out/pack3d-shell-home.png" 2>/dev/null || echo "no screenshot" >>"$work/run.out"
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
cat "$work/run.out"; echo

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$1" "$work/run.out"; }
check "the pack program compiles and links" has_line "compile=ok"
# centre, bottom-left corner, top-right corner, strip left, strip right, body middle
check "a whole pack: body and strip opaque, corners clear" has_line "silhouette-whole=255,0,0,255,255,255"
check "half torn: the strip is gone on the left only" grep -qE '^silhouette-half=255,0,0,0,255,255$' "$work/run.out"
check "the strip pass draws the strip and nothing of the body" grep -qE '^silhouette-strip=0,0,0,255,255,0$' "$work/run.out"
check "the game's big pack runs on WebGL" has_line "fallback=false"
check "the home loop runs" has_line "looped=1"
check "no script error" bash -c "! grep -q '^error=' '$work/run.out'"
exit $((failures > 0))
