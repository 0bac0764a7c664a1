#!/usr/bin/env bash
# The three-dimensional pack's figures in the desktop shell (WebKitGTK under
# Xvfb, software GL): the home loop's frames and the mini renderer beside a
# clear-only WebGL frame, the mini renderer beside a cached still, and the
# frames drawn while nothing moves.
#   bench/pack3d_shell.sh [BUILD_DIR]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
"$root/page/node_modules/.bin/esbuild" "$root/bench/page/pack3d_shell_probe.ts" --bundle --format=iife \
  --tsconfig="$root/page/tsconfig.json" --target=es2022 --log-level=warning --outfile="$work/probe.js" || exit 1
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/desktop/kindredvault_test_shell" --probe "$work/probe.js" --timeout 600 >"$work/run.out" 2>"$work/run.err"
grep -E '^done=' "$work/run.out"
awk -F'[=|]' '
  /^figure=/ { name[++n] = $2; value[n] = $3; floor[$2] = $3 }
  END {
    for (i = 1; i <= n; i++) {
      if (name[i] ~ /^frames/) { printf "shell: %s: %d\n", name[i], value[i]; continue }
      if (name[i] ~ /^mini/) { f = floor["mini: still from the cache"]; what = "the cached still" }
      else if (name[i] ~ /done$/) { f = floor["floor: clear-only frame, done"]; what = "the clear-only frame" }
      else { f = floor["floor: clear-only frame, script"]; what = "the clear-only frame" }
      if (f > 0) printf "shell: %s: %.3f ms (%.1fx %s)\n", name[i], value[i], value[i] / f, what
      else printf "shell: %s: %.3f ms (below the clock'"'"'s 1 ms grain)\n", name[i], value[i]
    }
  }' "$work/run.out"
