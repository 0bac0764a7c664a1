#!/usr/bin/env bash
# The opening road in the real desktop shell under Xvfb (WebKitGTK): a new
# player tears the home pack's seal by dragging, the drawn card is stored
# before the seal moves, the card opened is the one stored, the opening is
# saved, the ribbons' canvas covers the column, and the next pack is ready
# on the home screen. Pictures of home, a half-torn pack and the result go to
# the test output.
#   road_e2e.sh TEST_SHELL OUTPUT_DIR
set -u
test_shell=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

# The author's note would open over the home screen of a new player.
echo 'localStorage.setItem("kindred-author-note-2026-12-03", "seen");' >"$work/note-seen.js"

cat >"$work/run.sh" <<INNER
"$test_shell" --probe-at-start "$here/chinese_interface_probe.js" --probe-at-start "$work/note-seen.js" \
  --probe "$here/road_probe.js" --timeout 280 \
  >"$work/run.out" 2>"$work/run.err" &
pid=\$!
# Each cue is polled for (deadline about 280 s in all); the picture is taken when it arrives.
for shot in home half result; do
  for _ in \$(seq 1400); do grep -q "^shot-\$shot\$\|^error=" "$work/run.out" 2>/dev/null && break; sleep 0.2; done
  grep -q "^shot-\$shot\$" "$work/run.out" && { import -window root "$out/road-shell-\$shot.png" 2>/dev/null || echo "no screenshot" >>"$work/run.out"; }
done
wait \$pid
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
cat "$work/run.out"; echo

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$1" "$work/run.out"; }
check "the drag stores the pending card before the seal moves" has_line "pending-stored=yes"
check "the ribbons' canvas covers the column" has_line "ribbons-box=the column"
check "the card shown is the card stored" has_line "result-shown=the stored card"
check "the opening is stored: one pack opened" has_line "stored-draws=1"
check "the opened card is in the stored collection" has_line "stored-keys=1"
check "no pending draw is left" has_line "stored-pending=null"
check "one basic pack is used" has_line "stored-packs=9"
check "home again with the next pack" has_line "home-again=×9"
check "no probe error" bash -c "! grep -q '^error=' '$work/run.out'"
if [ "$failures" -ne 0 ]; then
  echo "--- stderr"; tail -40 "$work/run.err"
  exit 1
fi
