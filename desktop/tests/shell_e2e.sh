#!/usr/bin/env bash
# End-to-end test of the desktop shell under Xvfb: the window opens at its
# size and title, the page loads from the app scheme as a secure context under
# the content security policy, storage survives a restart inside the data
# folder, a second start hands over to a running copy and waits for a closing
# one, a close keeps the page's last write, the window's class is the desktop
# entry's, the command line takes --version and refuses what it does not know,
# and without a display the program fails with its start-up line. With
# PICTURES=1, a picture of the first run's window goes to PICTURES_DIR
# (default OUTPUT_DIR).
#   shell_e2e.sh SHELL TEST_SHELL OUTPUT_DIR DESKTOP_ENTRY
shell=$1 test_shell=$2 entry=$4
PICTURES_DIR=${PICTURES_DIR:-$3}
. "$(dirname "$0")/shell_test_lib.sh"
bundle_probe "$tests_dir/storage_probe.ts" "$work/storage_probe.js" || exit 1
bundle_probe "$tests_dir/hide_probe.ts" "$work/hide_probe.js" || exit 1
start_display

# First run: the probe stores values and keeps the window up until a second
# start of the program hands over to it; meanwhile the window is inspected.
window_at_size() { xwininfo -root -tree 2>/dev/null | grep -qE '"Vessaryn": \(.*\) +900x820\+'; }
start_shell run1 --probe "$work/storage_probe.js" --timeout 120
first=$shell_pid
wait_for_line "$work/run1.out" '^stored=' 120 "$first" &&
  wait_until 10 "the window is mapped at 900 x 820" window_at_size
xwininfo -root -tree >"$work/window.txt" 2>&1
picture shell-first-run
"$shell" >"$work/second.out" 2>"$work/second.err"
second_status=$?
wait "$first"
echo "exit=$?" >>"$work/run1.out"
cat "$work/run1.out"

out=$work/run1.out
check "the page is served from the app origin" has_line "$out" "url=kindredvault://app/index.html"
check "the page is a secure context" has_line "$out" "secure=true"
check "the view fills the 900 x 820 window" has_line "$out" "viewport=900x820"
check "requestIdleCallback is available" has_line "$out" "idle=true"
check "under a software GL the page is told 3D is drawn flat" has_line "$out" "flat3d=true"
check "an inline script is refused" has_line "$out" "inline=false"
check "the policy header applies" has_line "$out" "headerPolicy=true"
check "the first run stores its values" grep -q '^stored=kept-' "$out"
check "closing the window ends the process with status 0" has_line "$out" "exit=0"
check "a window titled Vessaryn is open" grep -q '"Vessaryn": (' "$work/window.txt"
check "the window Vessaryn is 900 x 820" grep -qE '"Vessaryn": \(.*\) +900x820\+' "$work/window.txt"
check "a second start on the same storage hands over and ends with status 0" test "$second_status" = 0
check "the second start says so" grep -q "already running" "$work/second.err"
check "the running copy is asked to come forward" has_line "$out" "activated"
check "storage lives under the data folder" test -d "$XDG_DATA_HOME/app.lumenfold.kindredvault"
# A desktop finds the window's entry, and so its icon, by the window's class:
# both names of the class are the entry's StartupWMClass and its file's name.
app_id=$(sed -n 's/^StartupWMClass=//p' "$entry")
check "the desktop entry is named after its StartupWMClass" test "$(basename "$entry")" = "$app_id.desktop"
check "the game's window has the desktop entry's class ($app_id)" \
  grep -qF "\"Vessaryn\": (\"$app_id\" \"$app_id\")  900x820+" "$work/window.txt"

# Second run: the values come back.
run_shell run2 --probe "$work/storage_probe.js" --timeout 120
cat "$work/run2.out"
out=$work/run2.out
stored=$(sed -n 's/^stored=//p' "$work/run1.out")
check "local storage survives a restart" has_line "$out" "restored-local=$stored"
check "IndexedDB survives a restart" has_line "$out" "restored-idb=idb-kept"
check "no new window opens" has_line "$out" "popup=refused"
check "a script cannot navigate away from our origin" has_line "$out" "stayed=kindredvault://app/index.html"
check "no page of another origin was shown" bash -c "! grep '^url=' '$out' | grep -v '^url=kindredvault://app/'"
check "no storage outside the data and cache folders" test -z "$(ls -A "$XDG_CONFIG_HOME")"

# A start while a closed copy is still finishing its work waits for it to end
# and then shows its own window: it never hands over to the closing copy.
cat >"$work/url_probe.js" <<'JS'
window.webkit.messageHandlers.testReport.postMessage("url=" + location.href);
window.webkit.messageHandlers.testReport.postMessage("done");
JS
start_shell closing --probe "$work/url_probe.js" --hold-exit "$work/release" --timeout 120
closing=$shell_pid
wait_for_line "$work/closing.out" '^closed' 120 "$closing"
start_shell next --probe "$work/url_probe.js" --timeout 120
next=$shell_pid
wait_for_line "$work/next.err" 'waiting' 120 "$next"
touch "$work/release"
wait "$closing"
wait "$next"
echo "exit=$?" >>"$work/next.out"
check "the closing copy is not asked to come forward" lacks_line "$work/closing.out" '^activated'
check "the next start waits while the closed copy finishes" grep -q 'waiting' "$work/next.err"
check "the next start then shows its own page" has_line "$work/next.out" "url=kindredvault://app/index.html"
check "the next start ends with status 0" has_line "$work/next.out" "exit=0"

# A close waits for the page's last storage write: a large write that the
# page starts when the close hides it is there at the next start.
use_data_folder "$work/hide"
run_shell hide-first --probe "$work/hide_probe.js" --timeout 120
run_shell hide-second --probe "$work/hide_probe.js" --timeout 120
check "the first start finds nothing written on hide" has_line "$work/hide-first.out" "kept=nothing"
check "a write the page starts as the close hides it is kept" has_line "$work/hide-second.out" "kept=8388608"

# Without a display the program says why and fails.
env -u DISPLAY -u WAYLAND_DISPLAY "$shell" >"$work/nodisplay.out" 2>"$work/nodisplay.err"
status=$?
check "without a display the program exits non-zero" test "$status" -ne 0
check "without a display it says, naming the game, that it found no display" \
  grep -q '^Vessaryn could not start: no display' "$work/nodisplay.err"

# The command line: the version and the help need no display; anything else is refused.
env -u DISPLAY -u WAYLAND_DISPLAY "$shell" --version >"$work/version.out" 2>&1
check "--version prints the version without a display" has_line "$work/version.out" "Vessaryn 0.1.0-rc.6"
"$shell" --no-such-option >"$work/refused.out" 2>"$work/refused.err"
check "an unknown option is refused with status 2 and no window" test "$?" = 2
check "the refusal says which option" grep -q "unknown argument '--no-such-option'" "$work/refused.err"

finish "$work/run1.err" "$work/run2.err" "$work/closing.err" "$work/next.err" "$work/hide-second.err"
