#!/usr/bin/env bash
# Runs the page's numeric benchmarks in Node (V8) and in JavaScriptCore.
# Usage: bench/page/run.sh [BUILD_DIR]   (jsc_run is taken from BUILD_DIR, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$root/page" && node scripts/bundle-script.mjs ../bench/page/numeric_bench.ts "$out/numeric_bench.js")
node --expose-gc "$out/numeric_bench.js"
"$build/tools/jsc_run/jsc_run" "$out/numeric_bench.js"
