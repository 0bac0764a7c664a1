#!/usr/bin/env bash
# The pack-art gallery in the real desktop shell under Xvfb (WebKitGTK): the
# whole gallery (the front and back of every pack, every figure plain and on
# its medallion, the earth map, globes and the card back) is drawn inside the
# game's page without a script error, and no picture of it is blank. Its
# pictures for people are taken by pictures.sh.
#   pack_gallery_e2e.sh TEST_SHELL PAGE_DIR
test_shell=$1 page=$2
. "$(dirname "$0")/shell_test_lib.sh"

bundle_probe e2e/gallery/shellPackGallery.ts "$work/gallery.js" || exit 1
bundle_probe "$tests_dir/gallery_drawn_probe.ts" "$work/gallery_drawn_probe.js" || exit 1
start_display
run_shell gallery --probe "$work/gallery.js" --probe "$work/gallery_drawn_probe.js" --timeout 240
cat "$work/gallery.out"

out=$work/gallery.out
check "the gallery is drawn" has_line "$out" "gallery=1"
# The game's own start-up work may still run after the gallery has replaced
# its page and fail on its missing elements: only errors until the gallery's
# check is done count.
sed '/^done$/q' "$out" >"$work/until-done.out"
check "no script error while the gallery is drawn and checked" lacks_line "$work/until-done.out" '^error='
for section in "packs" "emblems" "earth"; do
  check "the $section section has pictures, none blank" grep -qE "^section-$section=[1-9][0-9]* pictures, blank: none$" "$out"
done
check "the shell closed normally" has_line "$out" "exit=0"
finish "$work/gallery.err"
