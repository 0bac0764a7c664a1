#!/usr/bin/env bash
# Pictures of the desktop shell (WebKitGTK under Xvfb) for people to look at
# and compare with Chromium's; `make pictures` runs it. Nothing here is a test
# of its own: what a picture shows that matters is checked by the test suite
# (the gallery drawn and nothing blank, no letter shown as an empty box,
# Arabic right to left, the screens' states). A line "not ok" here means a
# picture could not be taken (its scene never showed, or its script failed).
#   pictures.sh TEST_SHELL PAGE_DIR OUTPUT_DIR [GROUP...]
# Groups (all but gallery-all by default):
#   gallery      the pack-art gallery, one picture of each kind:
#                pack-shell-packs-0-18.png, pack-shell-emblems-0-22.png, pack-shell-earth.png
#   gallery-all  every pack (front and back) and every figure: pack-shell-packs-*.png,
#                pack-shell-emblems-*.png, pack-shell-earth.png
#   languages    a figure's card and the binder in Arabic, Hindi and Thai:
#                languages-shell/{ar,hi,th}-{figure-3,binder-0}.png
#   cards        the result card of every tier and the binder:
#                shell-generated-{0..4}.png, shell-figure-{1..4}.png, shell-binder.png
#   levels       shell-level-{bar,flight,dialog,odds,chest}.png
#   market       shell-market-{fresh,claimed,famous-open}.png
#   trophies     shell-trophies-{new,fifty,banner}.png
#   packs:FIRST:COUNT, emblems:FIRST:COUNT, earth
#                one section of the gallery: pack-shell-packs-FIRST-COUNT.png, ...
#   screens      the pictures of the end-to-end scripts, run with PICTURES=1:
#                shell-first-run.png, pack3d-shell-home.png, road-shell-{home,half,result}.png,
#                shell-gifts-{share-dialog,gift-dialog,gift-preview}.png
test_shell=$1 page=$2 out=$3
shift 3
. "$(dirname "$0")/shell_test_lib.sh"
export PICTURES=1
mkdir -p "$out"
out=$(cd "$out" && pwd)
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(gallery languages cards levels market trophies screens)

# scene PICTURE PROBE...: the test shell on a new player's data with the
# probes (after the one that stops the game's own script, when STOP_GAME is
# set); PICTURE is taken once the run prints "shown=" (a look) or
# "gallery=1" (the gallery), then the shell is ended.
scene() {
  local name=$1 folder
  shift
  folder=$work/$(basename "$name")
  use_data_folder "$folder"
  local start=()
  [ -n "${STOP_GAME:-}" ] && start=(--probe-at-start "$tests_dir/stop_game_probe.js")
  start_shell scene "${start[@]}" "$@" --timeout 120
  if wait_for_line "$work/scene.out" '^(shown|gallery|error)=' 120 "$shell_pid" &&
    lacks_line "$work/scene.out" '^(error=|gallery=[^1])'; then
    picture "$name"
    check "$name.png" test -s "$PICTURES_DIR/$name.png"
  else
    echo "not ok - $name.png: the scene did not show"
    failures=$((failures + 1))
    cat "$work/scene.out" "$work/scene.err"
  fi
  end_shell "$shell_pid"
}

# look ENTRY VARIABLE PREFIX SCENE...: a picture PREFIX+SCENE of each scene of
# an area's test build ENTRY, which reads its scene from window[VARIABLE]
# and prints "shown=SCENE" once it is on screen. A scene "ar:figure-3" is
# that scene in that language; its picture is named "ar-figure-3".
look() {
  local entry=$1 variable=$2 prefix=$3 shot
  shift 3
  bundle_probe "$entry" "$work/look.js" || { failures=$((failures + 1)); return; }
  for shot in "$@"; do
    { echo "window.$variable = '$shot';"; cat "$work/look.js"; } >"$work/look-scene.js"
    STOP_GAME=1 scene "$prefix${shot//:/-}" --probe "$work/look-scene.js"
  done
}

# gallery SECTION...: a picture of each section of the pack-art gallery
# ("packs:FIRST:COUNT", "emblems:FIRST:COUNT" or "earth").
gallery() {
  local section scale
  bundle_probe e2e/gallery/shellPackGallery.ts "$work/gallery.js" || { failures=$((failures + 1)); return; }
  for section in "$@"; do
    scale=0.3
    [ "${section%%:*}" = earth ] && scale=0.25
    { echo "window.packGallerySection = '$section'; window.packGalleryScale = $scale;"; cat "$work/gallery.js"; } \
      >"$work/gallery-scene.js"
    scene "pack-shell-${section//:/-}" --probe "$work/gallery-scene.js"
  done
}

# screens: the end-to-end scripts that take pictures on the way, with PICTURES=1.
screens() {
  local shell run
  shell=$(dirname "$test_shell")/vessaryn
  for run in "shell_e2e.sh $shell $test_shell $out $tests_dir/../../linux/app.lumenfold.kindredvault.desktop" "pack3d_e2e.sh $test_shell $page $out" \
    "road_e2e.sh $test_shell $out" "gifts_shell_e2e.sh $test_shell $page $out"; do
    # shellcheck disable=SC2086
    check "the pictures of ${run%% *}" quietly env PICTURES_DIR="$out" "$tests_dir"/$run || tail -20 "$work/quietly.log"
  done
}

# quietly COMMAND...: COMMAND with its output in $work/quietly.log.
quietly() { "$@" >"$work/quietly.log" 2>&1; }

start_display
PICTURES_DIR=$out
for group in "${groups[@]}"; do
  case $group in
    gallery) gallery packs:0:18 emblems:0:22 earth ;;
    gallery-all) gallery packs:0:18 packs:18:18 packs:36:18 packs:54:18 packs:72:17 emblems:0:22 emblems:22:22 earth ;;
    languages)
      PICTURES_DIR=$out/languages-shell
      look e2e/cardShellLook.ts cardShellShot "" ar:figure-3 ar:binder-0 hi:figure-3 hi:binder-0 th:figure-3 th:binder-0
      PICTURES_DIR=$out
      ;;
    cards)
      look e2e/cardShellLook.ts cardShellShot shell- generated-0 generated-1 generated-2 generated-3 generated-4 \
        figure-1 figure-2 figure-3 figure-4 binder
      ;;
    levels) look e2e/levelShellLook.ts levelShellShot shell-level- bar flight dialog odds chest ;;
    market) look e2e/marketShellLook.ts marketShellShot shell-market- fresh claimed famous-open ;;
    trophies) look e2e/trophyShellLook.ts trophyShellShot shell-trophies- new fifty banner ;;
    screens) screens ;;
    packs:* | emblems:* | earth) gallery "$group" ;;
    *)
      echo "unknown group $group"
      exit 2
      ;;
  esac
done
echo "# the pictures are in $out"
finish
