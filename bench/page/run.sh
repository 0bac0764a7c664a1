#!/usr/bin/env bash
# Runs every page benchmark (bench/page/*_bench.ts) in Node (V8) and in JavaScriptCore.
# Usage: bench/page/run.sh [BUILD_DIR]   (jsc_run is taken from BUILD_DIR, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for bench in "$root"/bench/page/*_bench.ts; do
  name="$(basename "$bench" .ts)"
  (cd "$root/page" && node scripts/bundle-script.mjs "$bench" "$out/$name.js")
  node --expose-gc "$out/$name.js"
  "$build/tools/jsc_run/jsc_run" "$out/$name.js"
done
