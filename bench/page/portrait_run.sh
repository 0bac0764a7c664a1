#!/usr/bin/env bash
# Runs the portrait benchmarks: composition and frames in Node (V8) and, when
# jsc_run is built, in JavaScriptCore; then the redraw loop in Chromium.
# Usage: bench/page/portrait_run.sh [BUILD_DIR]   (jsc_run is taken from BUILD_DIR, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$root/page" && npx esbuild ../bench/page/portrait_bench.ts --bundle --format=iife --target=es2022 \
  --outfile="$out/portrait_bench.js" --log-level=warning)
node "$out/portrait_bench.js"
jsc="${JSC_RUN:-$build/tools/jsc_run/jsc_run}"
if [[ -x "$jsc" ]]; then "$jsc" "$out/portrait_bench.js"; else echo "jsc_run not built: JavaScriptCore skipped"; fi
(cd "$root/page" && npx tsx ../bench/page/portrait_loop.mts)
