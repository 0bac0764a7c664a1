#!/usr/bin/env bash
# The opening road in the real desktop shell under Xvfb (WebKitGTK): a new
# player tears the home pack's seal by dragging, the drawn card is stored
# before the seal moves, the card opened is the one stored, the opening is
# saved, the ribbons' canvas covers the column, and the next pack is ready
# on the home screen. With PICTURES=1, pictures of home, a half-torn pack and
# the result go to PICTURES_DIR (default OUTPUT_DIR).
#   road_e2e.sh TEST_SHELL OUTPUT_DIR
test_shell=$1
PICTURES_DIR=${PICTURES_DIR:-$2}
. "$(dirname "$0")/shell_test_lib.sh"
bundle_probe "$tests_dir/road_probe.ts" "$work/road_probe.js" || exit 1

# The author's note would open over the home screen of a new player.
echo 'localStorage.setItem("kindred-author-note-2026-12-03", "seen");' >"$work/note-seen.js"
probes=(--probe-at-start "$tests_dir/chinese_interface_probe.js" --probe-at-start "$work/note-seen.js")
if pictures_wanted; then
  echo 'window.roadPictures = true;' >"$work/pictures.js"
  probes+=(--probe "$work/pictures.js")
fi

start_display
start_shell road "${probes[@]}" --probe "$work/road_probe.js" --timeout 280
if pictures_wanted; then
  # Each cue, then the picture; the probe waits for the script after each.
  for shot in home half result; do
    wait_for_line "$work/road.out" "^(shot-$shot|error=.*)\$" 280 "$shell_pid" &&
      has_line "$work/road.out" "shot-$shot" && picture "road-shell-$shot"
  done
fi
wait "$shell_pid"
echo "exit=$?" >>"$work/road.out"
cat "$work/road.out"

out=$work/road.out
check "the drag stores the pending card before the seal moves" has_line "$out" "pending-stored=yes"
check "the ribbons' canvas covers the column" has_line "$out" "ribbons-box=the column"
check "the card shown is the card stored" has_line "$out" "result-shown=the stored card"
check "the opening is stored: one pack opened" has_line "$out" "stored-draws=1"
check "the opened card is in the stored collection" has_line "$out" "stored-keys=1"
check "no pending draw is left" has_line "$out" "stored-pending=null"
check "one basic pack is used" has_line "$out" "stored-packs=9"
check "home again with the next pack" has_line "$out" "home-again=×9"
check "no probe error" lacks_line "$out" '^error='
check "the shell closed normally" has_line "$out" "exit=0"
finish "$work/road.err"
