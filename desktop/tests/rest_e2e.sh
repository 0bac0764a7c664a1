#!/usr/bin/env bash
# The game rests in the real desktop shell under Xvfb (WebKitGTK): on the home
# screen, once the window's focus has gone to another window, the page stops
# asking for frames (its endless motion has eased to a still pose), and asks
# again when the focus comes back.
#   rest_e2e.sh TEST_SHELL PAGE_DIR
test_shell=$1 page=$2
. "$(dirname "$0")/shell_test_lib.sh"
bundle_probe "$tests_dir/rest_probe.ts" "$work/rest_probe.js" || exit 1

# The author's note would open over the home screen of a new player.
echo 'localStorage.setItem("kindred-author-note-2026-12-03", "seen");' >"$work/note-seen.js"
start_display
run_shell rest --probe-at-start "$work/note-seen.js" --probe-at-start "$work/rest_probe.js" --timeout 200
out=$work/rest.out
cat "$out"
check "the home screen moves while the window has the focus" has_line "$out" "present=moving"
check "without the focus the page stops asking for frames" has_line "$out" "unfocused=resting"
check "with the focus back it moves again" has_line "$out" "focused=moving"
check "no script error" lacks_line "$out" '^error='
finish "$work/rest.err"
