#!/usr/bin/env bash
# The three-dimensional pack in the real desktop shell under Xvfb (WebKitGTK):
# the pack program compiles and links, the read-back silhouette is right,
# and the game's big pack runs on WebGL (no picture stands in for it). With
# PICTURES=1, a picture of the home screen goes to PICTURES_DIR (default
# OUTPUT_DIR).
#   pack3d_e2e.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
test_shell=$1 page=$2
PICTURES_DIR=${PICTURES_DIR:-$3}
. "$(dirname "$0")/shell_test_lib.sh"

bundle_probe e2e/gallery/shellPack3d.ts "$work/probe.js" || exit 1
start_display
start_shell pack3d --probe "$work/probe.js" --timeout 240
# The probe's last line: the home loop ran, or the big pack never started.
wait_for_line "$work/pack3d.out" '^(looped|bigpack)=' 240 "$shell_pid"
picture pack3d-shell-home
end_shell "$shell_pid"
cat "$work/pack3d.out"

out=$work/pack3d.out
check "the pack program compiles and links" has_line "$out" "compile=ok"
# centre, bottom-left corner, top-right corner, strip left, strip right, body middle
check "a whole pack: body and strip opaque, corners clear" has_line "$out" "silhouette-whole=255,0,0,255,255,255"
check "half torn: the strip is gone on the left only" has_line "$out" "silhouette-half=255,0,0,0,255,255"
check "the strip pass draws the strip and nothing of the body" has_line "$out" "silhouette-strip=0,0,0,255,255,0"
check "the game's big pack runs on WebGL" has_line "$out" "fallback=false"
check "the home loop runs" has_line "$out" "looped=1"
check "no script error" lacks_line "$out" '^error='
finish "$work/pack3d.err"
