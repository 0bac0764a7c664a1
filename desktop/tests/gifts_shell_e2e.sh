#!/usr/bin/env bash
# Sharing and gifts in the real desktop shell under Xvfb: the share picture's
# save button goes through the web view's download into the user's download
# folder as "vessaryn-<card number>.png", then "vessaryn-<card number> (1).png"
# beside it when that name is taken
# (an existing file is never overwritten), and the share dialog says where.
# Then, in a fresh profile, the saved picture is chosen through the gift
# dialog's "From photos" and the shell's file chooser, and its card claimed.
# The game's own script is stopped at its first statement and the gifts' test
# build runs in its place, on the game's own page and stylesheet. With
# PICTURES=1, pictures of the share dialog (before and after saving), the gift
# dialog, a gift preview and the preview of the chosen picture go to
# PICTURES_DIR (default OUTPUT_DIR).
#   gifts_shell_e2e.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
test_shell=$1 page=$2
PICTURES_DIR=${PICTURES_DIR:-$3}
. "$(dirname "$0")/shell_test_lib.sh"

mkdir -p "$work/downloads"
echo "XDG_DOWNLOAD_DIR=\"$work/downloads\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# A picture saved earlier: it must survive the new saves.
printf 'saved before' >"$work/downloads/vessaryn-90058548568.png"
bundle_probe e2e/giftShell.ts "$work/gifts.js" || exit 1
# The page waits for each picture only when pictures are taken.
if pictures_wanted; then
  { echo "window.giftPictures = true;"; cat "$work/gifts.js"; } >"$work/gifts-pictures.js"
  mv "$work/gifts-pictures.js" "$work/gifts.js"
fi

start_display
start_shell gifts --probe-at-start "$tests_dir/stop_game_probe.js" --probe "$work/gifts.js" --timeout 240
if pictures_wanted; then
  # The page asks for each picture once its scene is drawn and settled, and
  # leaves the script time to take it.
  for name in share-dialog share-saved gift-dialog gift-preview; do
    wait_for_line "$work/gifts.out" "^(shot=$name|error=.*)\$" 240 "$shell_pid" &&
      has_line "$work/gifts.out" "shot=$name" && picture "shell-gifts-$name"
  done
fi
wait "$shell_pid"
echo "exit=$?" >>"$work/gifts.out"
cat "$work/gifts.out"

# The saved picture read back by a new player: a fresh profile, the file handed
# over by the file chooser as the player picks it.
saved_picture="$work/downloads/vessaryn-90058548568 (1).png"
printf '%s\n' "$saved_picture" >"$work/photo-dialogs"
{ echo "window.giftPhotoRun = true;"; cat "$work/gifts.js"; } >"$work/gift-photo.js"
use_data_folder "$work/fresh"
start_shell photo --probe-at-start "$tests_dir/stop_game_probe.js" --probe "$work/gift-photo.js" \
  --dialogs "$work/photo-dialogs" --timeout 240
if pictures_wanted; then
  wait_for_line "$work/photo.out" "^(shot=gift-photo|error=.*)\$" 240 "$shell_pid" &&
    has_line "$work/photo.out" "shot=gift-photo" && picture "shell-gifts-gift-photo"
fi
wait "$shell_pid"
echo "exit=$?" >>"$work/photo.out"
cat "$work/photo.out"

is_picture() {  # a 600 x 800 PNG
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] &&
    [ "$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')" = "0 0 2 88 0 0 3 32" ]
}
out=$work/gifts.out
check "the page ran without errors" lacks_line "$out" '^error='
check "the first save finished as a download" has_line "$out" "save1=kindredtest-downloaded"
check "the second save finished as a download" has_line "$out" "save2=kindredtest-downloaded"
check "the save button never falls back to the long-press note" grep -qxE "button=(保存图片|Save image)" "$out"
check "the earlier picture is untouched" test "$(cat "$work/downloads/vessaryn-90058548568.png")" = "saved before"
check "the first picture is vessaryn-90058548568 (1).png, 600 x 800" is_picture "$work/downloads/vessaryn-90058548568 (1).png"
check "the second picture is vessaryn-90058548568 (2).png, 600 x 800" is_picture "$work/downloads/vessaryn-90058548568 (2).png"
check "nothing else was written there" test "$(ls -A "$work/downloads" | wc -l)" = 3
check "the share picture shows in the dialog" has_line "$out" "picture=true 600x800 230"
check "the dialog says where the last picture was saved" has_line "$out" "saved-shown=vessaryn-90058548568 (2).png"
check "the gift preview shows" has_line "$out" "preview=shown"
check "the shell closed normally" has_line "$out" "exit=0"
photo=$work/photo.out
check "the photo run ran without errors" lacks_line "$photo" '^error='
check "the file chooser handed over the saved picture" has_line "$photo" "dialog=open:$saved_picture"
check "the saved picture is recognized and its card previewed" has_line "$photo" "photo=preview"
check "the card it carries is claimed" has_line "$photo" "photo-claimed=yes"
check "the photo run's shell closed normally" has_line "$photo" "exit=0"
finish "$work/gifts.err" "$work/photo.err"
