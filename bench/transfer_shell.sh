#!/usr/bin/env bash
# Save import and export in the desktop shell under Xvfb, through the About
# sheet, the scripted dialogs and the real save-file commands, for 100,000 and
# 1,000,000 cards (chunked files): the import from the click to the
# confirmation sheet, the commit from "替换进度" to the reloaded page being
# ready, the export from the click to "存档已导出。", each with the longest gap
# between timer ticks while it ran, and the peak resident memory of the web
# process over the whole run. The floor is the same file copied by cat.
#   bench/transfer_shell.sh [BUILD_DIR] [COUNTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[[ "$build" = /* ]] || build=$root/$build
shift || true
counts=("${@:-100000 1000000}")
[ $# -eq 0 ] && counts=(100000 1000000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shell=$build/desktop/kindredvault_test_shell
tests=$root/desktop/tests
value() { sed -n "s/^$1=//p" "$2" | head -1; }
for cards in "${counts[@]}"; do
  run=$work/$cards
  mkdir -p "$run/out"
  (cd "$root/page" && node --import tsx test-support/transferFixture.ts write "$run/in.cards" "$cards")
  printf '%s\n' "$run/in.cards" "$run/out/exported.cards" >"$run/dialogs"
  XDG_DATA_HOME=$run/data XDG_CACHE_HOME=$run/cache xvfb-run -a -s "-screen 0 1280x1024x24" "$shell" \
    --probe-at-start "$tests/chinese_interface_probe.js" --probe "$tests/transfer_probe.js" \
    --dialogs "$run/dialogs" --timeout 1200 >"$run/stdout" 2>"$run/stderr" &
  leader=$!
  peak=0
  while kill -0 "$leader" 2>/dev/null; do
    for pid in $(pgrep -f WebKitWebProcess -P "$(pgrep -d, -P "$leader" -f kindredvault_test_shell || echo 0)" 2>/dev/null || true); do
      kb=$(sed -n 's/^VmHWM:\s*\([0-9]*\) kB/\1/p' /proc/"$pid"/status 2>/dev/null || echo 0)
      [ "${kb:-0}" -gt "$peak" ] && peak=$kb
    done
    sleep 0.2
  done
  wait "$leader" || true
  if grep -q '^error=' "$run/stdout"; then echo "$cards cards: $(value error "$run/stdout")"; continue; fi
  start=$(date +%s%N)
  cat "$run/in.cards" >"$run/floor.cards"
  floor_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  size=$(stat -c %s "$run/in.cards")
  label="shell $cards cards, chunked ($(awk "BEGIN { printf \"%.1f\", $size / 1048576 }") MiB)"
  echo "$label: import to the sheet $(value import-ms "$run/stdout") ms, longest gap $(value import-longest-gap-ms "$run/stdout") ms"
  echo "$label: commit and reload to ready $(value commit-ms "$run/stdout") ms, longest gap before the reload $(value commit-longest-gap-ms "$run/stdout") ms"
  echo "$label: export to written $(value export-ms "$run/stdout") ms, longest gap $(value export-longest-gap-ms "$run/stdout") ms ($(value export "$run/stdout"))"
  echo "$label: peak resident memory of the web process $((peak / 1024)) MiB; floor: cat of the file $floor_ms ms"
done
