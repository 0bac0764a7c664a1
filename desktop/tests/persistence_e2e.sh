#!/usr/bin/env bash
# The stored progress in the real shell under Xvfb: a change made through the
# page survives a restart, a window closed while the page's first write runs
# ends the program only once that write is stored, and killing the program
# (every process of it, with SIGKILL) in the middle of a large autosave leaves
# a database that the next start loads whole: the progress is there, and no
# read failure is reported.
#   persistence_e2e.sh TEST_SHELL
set -u
test_shell=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys=200000
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$2" "$1"; }
mode_probe() {  # mode_probe MODE -> path of a one-line probe that sets the mode
  printf 'window.persistenceMode = "%s"; window.persistenceKeys = %d;\n' "$1" "$keys" >"$work/mode-$1.js"
  echo "$work/mode-$1.js"
}
run() {  # run MODE DATA_DIR OUTPUT
  XDG_DATA_HOME=$2/data XDG_CACHE_HOME=$2/cache xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$test_shell" --probe-at-start "$here/chinese_interface_probe.js" --probe "$(mode_probe "$1")" --probe "$here/persistence_probe.js" --timeout 120 >"$3" 2>"$3.err"
}
descendants() {  # every process below a pid, deepest first
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}

# A change survives a restart.
mkdir -p "$work/restart"
run toggle "$work/restart" "$work/toggle.out"
run inspect "$work/restart" "$work/restart.out"
cat "$work/toggle.out" "$work/restart.out"
check "the sound switch is stored" has_line "$work/toggle.out" "sound-stored=false"
check "after a restart the sound is still off" has_line "$work/restart.out" "sound-label=开启音效"
check "the restart reads the save without a notice" has_line "$work/restart.out" "notice=none"

# Closed at once: on a first start the window closes the moment the page is
# ready, while the page writes its first state (and would start its 3D pack).
# The next start finds that write stored before its own start-up runs.
mkdir -p "$work/closed"
run close "$work/closed" "$work/close.out"
echo "exit=$?" >>"$work/close.out"
XDG_DATA_HOME=$work/closed/data XDG_CACHE_HOME=$work/closed/cache xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$test_shell" --probe-at-start "$here/stored_at_start_probe.js" --probe-at-start "$here/chinese_interface_probe.js" \
  --probe "$(mode_probe inspect)" --probe "$here/persistence_probe.js" --timeout 120 >"$work/reopened.out" 2>"$work/reopened.err"
cat "$work/close.out" "$work/reopened.out"
check "closed at ready: the program ended with status 0 once the page was ready" \
  bash -c "grep -qx ready '$work/close.out' && grep -qx exit=0 '$work/close.out'"
check "closed at ready: the first write was stored before the program ended" \
  has_line "$work/reopened.out" "stored-at-start=0 keys"
check "closed at ready: the next start loads it without a notice" has_line "$work/reopened.out" "notice=none"

# A large collection in the older form, ready to be migrated by one large write at the next start.
mkdir -p "$work/prepared"
run prep "$work/prepared" "$work/prep.out"
cat "$work/prep.out"
check "the older form is prepared" has_line "$work/prep.out" "prepared=$keys"

chunks=$(((keys + 4095) / 4096))

for delay in ${KILL_DELAYS:-0 0.1 0.5}; do
  point=$work/kill-$delay
  cp -a "$work/prepared" "$point"
  XDG_DATA_HOME=$point/data XDG_CACHE_HOME=$point/cache setsid xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$test_shell" --probe-at-start "$here/chinese_interface_probe.js" --probe "$(mode_probe crash)" --probe "$here/persistence_probe.js" --timeout 120 \
    >"$point/crash.out" 2>"$point/crash.err" &
  leader=$!
  for _ in $(seq 6000); do grep -q '^ready$' "$point/crash.out" 2>/dev/null && break; sleep 0.01; done
  sleep "$delay"
  # SIGKILL to the whole program at once: the shell, its web and network processes, and Xvfb.
  pids=$(descendants "$leader")
  display=$(for pid in $pids; do tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null | sed -n 's/^Xvfb :\([0-9]*\) .*/\1/p'; done)
  kill -KILL $pids "$leader" 2>/dev/null
  wait "$leader" 2>/dev/null
  # The killed Xvfb leaves its display lock behind.
  [ -n "$display" ] && rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
  run inspect "$point" "$point/inspect.out"
  if grep -q '^written$' "$point/crash.out"; then when="after the write committed"; else when="before the write committed"; fi
  echo "killed $delay s after ready, $when:"
  cat "$point/inspect.out"
  check "killed $delay s after ready: the page was ready when killed" has_line "$point/crash.out" "ready"
  check "killed $delay s after ready: the next start reads the save without a notice" \
    has_line "$point/inspect.out" "notice=none"
  check "killed $delay s after ready: the progress is loaded" has_line "$point/inspect.out" "home=已开启 5 包"
  check "killed $delay s after ready: the database holds the whole collection" \
    has_line "$point/inspect.out" "stored=$keys keys in $chunks chunks, $keys keys of bytes"
done

if [ "$failures" -ne 0 ]; then
  echo "--- stderr of the runs"; cat "$work"/*.err "$work"/*/*.err 2>/dev/null | tail -50
  exit 1
fi
