#!/usr/bin/env bash
# Language switch in the desktop shell (WebKitGTK) under Xvfb, on a busy page
# (bench/page/language_switch_probe.js).
#   bench/language_switch.sh [BUILD_DIR] [PAGE_DIR]
# With PAGE_DIR the game's pages are served from that folder (a page build:
# `cd page && node scripts/build.mjs --out DIR`) instead of the embedded ones.
set -eu
build=$(cd "${1:-build}" && pwd)
extra=()
[ -n "${2:-}" ] && extra=(--serve-dir "$(cd "$2" && pwd)")
probe="$(cd "$(dirname "$0")" && pwd)/page/language_switch_probe.js"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" LANGUAGE=en LANG=en_US.UTF-8 \
  xvfb-run -a "$build/desktop/kindredvault_test_shell" --probe "$probe" --timeout 120 "${extra[@]}" | sed -n 's/^/webkit /p' | grep -v "webkit done"
