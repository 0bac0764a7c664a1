#!/usr/bin/env bash
# The font look-ups of one start of the game in the shell (WebKitGTK under
# Xvfb), as fontconfig sees them: a small library put before fontconfig
# (bench/font_lookups.c, built here with the C compiler) logs each match and
# sort that the web view's page process asks for from launch to ready, with
# the family and weight asked for. Prints them in order, in ms from the
# first, then the count and the span: every size and weight of a family
# stack that the first layout sets up in the fallback faces shows here.
#   bench/font_lookups.sh [BUILD_DIR] [PAGE_DIR]
# Needs fontconfig's development files (pkg-config fontconfig).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
pages=${2:+$(cd "$2" && pwd)}
shell="$build/desktop/kindredvault_test_shell"
[ -x "$shell" ] || { echo "no test shell at $shell: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -shared -fPIC -O2 -o "$work/font_lookups.so" "$here/font_lookups.c" $(pkg-config --cflags --libs fontconfig) -ldl
extra=()
[ -n "$pages" ] && extra=(--serve-dir "$pages")
FONT_LOOKUPS_LOG="$work/log" LD_PRELOAD="$work/font_lookups.so" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$shell" --stamp --probe-at-start "$here/startup_probe.js" --timeout 60 "${extra[@]}" >"$work/out" 2>"$work/err" ||
  { echo "the start failed; its output:" >&2; cat "$work/out" "$work/err" >&2; exit 1; }
grep -q ' done ' "$work/out" || { echo "the page never reported ready" >&2; exit 1; }
python3 - "$work/log" <<'PY'
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
page = [r for r in rows if r[0].startswith("WebKitWebProces")]
if not page:
    sys.exit("no look-up of the page's process was logged")
first = float(page[0][2])
for program, pid, at, call, took, family, weight in page:
    print(f"{float(at) - first:8.1f} ms  {call:5}  {float(took):5.2f} ms  weight {weight:>3}  {family}")
span = float(page[-1][2]) - first
print(f"page process: {len(page)} look-ups over {span:.0f} ms, {sum(float(r[4]) for r in page):.1f} ms inside fontconfig")
PY
