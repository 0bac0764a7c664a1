#!/usr/bin/env bash
# Save import and export in the desktop shell under Xvfb, through the About
# sheet, the scripted dialogs and the real save-file commands, for 100,000 and
# 1,000,000 cards (chunked files): the import from the click on its button
# (the About sheet already drawn) to the confirmation sheet, the commit from
# "替换进度" to the reloaded page being ready, the export from the click on
# its button to "存档已导出。", each with the longest gap
# between timer ticks while it ran, and the peak resident memory of the web
# process over the whole run. Beside the import (and the export, where the
# web process after the reload can be read), the processor time the web
# process spent in it, all its threads and its main thread alone, read as the
# probe reports the step's start and end: the threads beside the main one
# (compositing through the software renderer, the compiler) show there. The
# floor is the same file copied by cat.
#   [PAGE_DIR=DIR] bench/transfer_shell.sh [BUILD_DIR] [COUNTS...]
# PAGE_DIR serves the game's pages from a page build (node scripts/build.mjs
# --out DIR) instead of the embedded ones, to compare two builds in one shell.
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
serve=()
[ -n "${PAGE_DIR:-}" ] && serve=(--serve-dir "$(cd "$PAGE_DIR" && pwd)")
# The processor time in ms of a web process: all threads, and the main thread.
cpu_of() {
  local all main
  all=$(awk '{ print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"' }' /proc/"$1"/stat 2>/dev/null) || return 0
  main=$(awk '{ print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"' }' /proc/"$1"/task/"$1"/stat 2>/dev/null) || return 0
  echo "$all $main"
}
# The newest web process below the given processes (a reload may start another one).
web_process() {
  ps -e -o pid=,ppid=,args= | awk -v roots="$1" '
    BEGIN { n = split(roots, r, ","); for (i = 1; i <= n; i++) keep[r[i]] = 1 }
    { parent[$1] = $2; web[$1] = ($3 ~ /WebKitWebProcess/) }
    END {
      for (p in parent) if (web[p]) {
        for (q = parent[p]; q != "" && q > 1; q = parent[q]) if (q in keep) { if (p + 0 > best) best = p + 0; break }
      }
      if (best) print best
    }'
}
# The processor time a step took: from the line that starts it to the line that ends it.
step_cpu() {  # step_cpu FILE START_NAME END_NAME
  # Nothing when the web process could not be read at either line, or was replaced in between (a reload).
  awk -v s="$2" -v e="$3" '$1 == s && NF == 3 { a = $2; m = $3 }
    $1 == e && NF == 3 && a != "" && $2 >= a { printf "; processor time %d ms, main thread %d ms", $2 - a, $3 - m; exit }' "$1"
}
"$tests/bundle_probe.sh" "$root/page" "$tests/transfer_probe.ts" "$work/transfer_probe.js"
for cards in "${counts[@]}"; do
  run=$work/$cards
  mkdir -p "$run/out"
  (cd "$root/page" && node --import tsx test-support/transferFixture.ts write "$run/in.cards" "$cards")
  printf '%s\n' "$run/in.cards" "$run/out/exported.cards" >"$run/dialogs"
  XDG_DATA_HOME=$run/data XDG_CACHE_HOME=$run/cache xvfb-run -a -s "-screen 0 1280x1024x24" "$shell" \
    --probe-at-start "$tests/chinese_interface_probe.js" --probe "$work/transfer_probe.js" \
    --dialogs "$run/dialogs" --timeout 1200 "${serve[@]}" 2>"$run/stderr" | while IFS= read -r line; do
    # Each report is noted with the web process's processor time as it arrives.
    printf '%s\n' "$line" >>"$run/stdout"
    pid=$(web_process "$(pgrep -d, -f "dialogs $run/dialogs" || echo 0)" || true)
    if [ -n "$pid" ]; then echo "${line%%=*} $(cpu_of "$pid")" >>"$run/cpu"; fi
  done &
  leader=$!
  peak=0
  while kill -0 "$leader" 2>/dev/null; do
    for pid in $(web_process "$(pgrep -d, -f "dialogs $run/dialogs" || echo 0)" || true); do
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
  echo "$label: import to the sheet $(value import-ms "$run/stdout") ms, longest gap $(value import-longest-gap-ms "$run/stdout") ms$(step_cpu "$run/cpu" import-start import-ms)"
  echo "$label: commit and reload to ready $(value commit-ms "$run/stdout") ms, longest gap before the reload $(value commit-longest-gap-ms "$run/stdout") ms"
  echo "$label: export to written $(value export-ms "$run/stdout") ms, longest gap $(value export-longest-gap-ms "$run/stdout") ms ($(value export "$run/stdout"))$(step_cpu "$run/cpu" export-start export-ms)"
  echo "$label: peak resident memory of the web process $((peak / 1024)) MiB; floor: cat of the file $floor_ms ms"
done
