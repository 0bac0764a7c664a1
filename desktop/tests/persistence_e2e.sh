#!/usr/bin/env bash
# The stored progress in the real shell under Xvfb: a change made through the
# page survives a restart, a window closed while the page's first write runs
# ends the program only once that write is stored, and killing the program
# (every process of it, with SIGKILL) in the middle of a large autosave leaves
# a database that the next start loads whole: the progress is there, and no
# read failure is reported.
#   persistence_e2e.sh TEST_SHELL
test_shell=$1
. "$(dirname "$0")/shell_test_lib.sh"
keys=200000
bundle_probe "$tests_dir/persistence_probe.ts" "$work/persistence_probe.js" || exit 1
bundle_probe "$tests_dir/stored_at_start_probe.ts" "$work/stored_at_start_probe.js" || exit 1
start_display

mode_probe() {  # mode_probe MODE -> path of a one-line probe that sets the mode
  printf 'window.persistenceMode = "%s"; window.persistenceKeys = %d;\n' "$1" "$keys" >"$work/mode-$1.js"
  echo "$work/mode-$1.js"
}
# run MODE FOLDER NAME: a run of the probe in MODE on the data in FOLDER; output in $work/NAME.out.
run() {
  use_data_folder "$2"
  run_shell "$3" --probe-at-start "$tests_dir/chinese_interface_probe.js" --probe "$(mode_probe "$1")" \
    --probe "$work/persistence_probe.js" --timeout 120
}

# A change survives a restart.
run toggle "$work/restart" toggle
run inspect "$work/restart" restart
cat "$work/toggle.out" "$work/restart.out"
check "the sound switch is stored" has_line "$work/toggle.out" "sound-stored=false"
check "after a restart the sound is still off" has_line "$work/restart.out" "sound-label=开启音效"
check "the restart reads the save without a notice" has_line "$work/restart.out" "notice=none"

# Closed at once: on a first start the window closes the moment the page is
# ready, while the page writes its first state (and would start its 3D pack).
# The next start finds that write stored before its own start-up runs.
run close "$work/closed" close
use_data_folder "$work/closed"
run_shell reopened --probe-at-start "$work/stored_at_start_probe.js" \
  --probe-at-start "$tests_dir/chinese_interface_probe.js" --probe "$(mode_probe inspect)" \
  --probe "$work/persistence_probe.js" --timeout 120
cat "$work/close.out" "$work/reopened.out"
check "closed at ready: the program ended with status 0 once the page was ready" \
  bash -c "grep -qx ready '$work/close.out' && grep -qx exit=0 '$work/close.out'"
check "closed at ready: the first write was stored before the program ended" \
  has_line "$work/reopened.out" "stored-at-start=0 keys"
check "closed at ready: the next start loads it without a notice" has_line "$work/reopened.out" "notice=none"

# A large collection in the older form, ready to be migrated by one large write at the next start.
run prep "$work/prepared" prep
cat "$work/prep.out"
check "the older form is prepared" has_line "$work/prep.out" "prepared=$keys"

chunks=$(((keys + 4095) / 4096))

# The kill lands at a chosen moment after the page is ready, while the
# migration's large write runs or just after it: the delay is the point of
# the kill, not a wait for anything. Whichever moment it hits, the next start
# must load the whole collection.
for delay in ${KILL_DELAYS:-0 0.1 0.5}; do
  point=$work/kill-$delay
  cp -a "$work/prepared" "$point"
  use_data_folder "$point"
  start_shell "crash-$delay" --probe-at-start "$tests_dir/chinese_interface_probe.js" \
    --probe "$(mode_probe crash)" --probe "$work/persistence_probe.js" --timeout 120
  poll_seconds=0.01 wait_for_line "$work/crash-$delay.out" '^ready$' 120 "$shell_pid"
  sleep "$delay"
  # SIGKILL to the whole program at once: the shell, its web and network processes.
  kill_tree KILL "$shell_pid"
  wait "$shell_pid" 2>/dev/null
  run inspect "$point" "inspect-$delay"
  if grep -q '^written$' "$work/crash-$delay.out"; then when="after the write committed"; else
    when="before the write committed"; fi
  echo "killed $delay s after ready, $when:"
  cat "$work/inspect-$delay.out"
  check "killed $delay s after ready: the page was ready when killed" has_line "$work/crash-$delay.out" "ready"
  check "killed $delay s after ready: the next start reads the save without a notice" \
    has_line "$work/inspect-$delay.out" "notice=none"
  check "killed $delay s after ready: the progress is loaded" has_line "$work/inspect-$delay.out" "home=已开启 5 包"
  check "killed $delay s after ready: the database holds the whole collection" \
    has_line "$work/inspect-$delay.out" "stored=$keys keys in $chunks chunks, $keys keys of bytes"
done

finish "$work"/*.err
