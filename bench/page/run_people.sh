#!/usr/bin/env bash
# Runs the person generator's benchmarks in Node (V8) and in JavaScriptCore.
# Usage: bench/page/run_people.sh [BUILD_DIR]   (jsc_run is taken from BUILD_DIR, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$root/page" && node scripts/bundle-script.mjs ../bench/page/people_bench.ts "$out/people_bench.js")
node "$out/people_bench.js"
"$build/tools/jsc_run/jsc_run" "$out/people_bench.js"
