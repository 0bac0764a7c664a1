#!/usr/bin/env bash
# The languages whose scripts the embedded font does not draw (Arabic, Hindi,
# Thai) in the real desktop shell under Xvfb (WebKitGTK): on a figure's card
# and in the binder, every letter of the script is drawn by some face (none
# shows as an empty box), and Arabic letters stand from right to left; the
# quotes and ellipsis shared with Chinese are proportional in English and
# Russian, full-width in Chinese. The
# game's own script is stopped at its first statement and the card screens'
# test build runs in its place, on the game's own page and stylesheet. Their
# pictures for people are taken by pictures.sh.
#   languages_e2e.sh TEST_SHELL PAGE_DIR
test_shell=$1 page=$2
. "$(dirname "$0")/shell_test_lib.sh"

bundle_probe "$tests_dir/languages_probe.ts" "$work/languages.js" || exit 1
start_display
run_shell languages --probe-at-start "$tests_dir/stop_game_probe.js" --probe "$work/languages.js" --timeout 240
cat "$work/languages.out"

out=$work/languages.out
for language in ar hi th; do
  for scene in card binder; do
    check "$language, $scene: the script's letters are on screen" has_line "$out" "letters-$language-$scene=shown"
    check "$language, $scene: no letter shows as an empty box" has_line "$out" "boxes-$language-$scene=none"
  done
done
check "Arabic letters stand from right to left" has_line "$out" "order-ar=right-to-left"
check "English quotes and ellipsis are proportional" has_line "$out" "marks-en=proportional"
check "Russian quotes and ellipsis are proportional" has_line "$out" "marks-ru=proportional"
check "Chinese quotes and ellipsis are full-width" has_line "$out" "marks-zh=full-width"
check "no script error" lacks_line "$out" '^error='
check "the shell closed normally" has_line "$out" "exit=0"
finish "$work/languages.err"
