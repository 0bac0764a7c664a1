#!/usr/bin/env bash
# The pack-art gallery in the real desktop shell under Xvfb (WebKitGTK): each
# section is drawn inside the game's page and photographed, so the faces, the
# earth with its cloud blur and the card back can be compared with Chromium's.
#   pack_gallery_e2e.sh TEST_SHELL PAGE_DIR OUTPUT_DIR [all | SECTION...]
# A section is "packs:FIRST:COUNT", "emblems:FIRST:COUNT" or "earth".
set -u
test_shell=$1 page=$2 out=$3
shift 3
sections=("$@")
# By default one picture of each kind; "all" photographs every pack (front and back), every figure
# (plain and on its medallion) and the earth.
[ ${#sections[@]} -gt 0 ] || sections=(packs:0:18 emblems:0:22 earth)
[ "${sections[*]}" = all ] && sections=(packs:0:18 packs:18:18 packs:36:18 packs:54:18 packs:72:17
  emblems:0:22 emblems:22:22 earth)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

"$page/node_modules/.bin/esbuild" "$page/e2e/gallery/shellPackGallery.ts" --bundle --format=iife \
  --tsconfig="$page/tsconfig.json" --target=es2022 --log-level=warning --outfile="$work/gallery.js" || exit 1

failures=0
for section in "${sections[@]}"; do
  name=pack-shell-${section//:/-}
  scale=0.3
  [ "${section%%:*}" = earth ] && scale=0.25
  { echo "window.packGallerySection = '$section'; window.packGalleryScale = $scale;"; cat "$work/gallery.js"; } \
    >"$work/probe.js"
  cat >"$work/run.sh" <<INNER
"$test_shell" --probe "$work/probe.js" --timeout 120 >"$work/run.out" 2>"$work/run.err" &
pid=\$!
for _ in \$(seq 600); do grep -q '^gallery=' "$work/run.out" 2>/dev/null && break; sleep 0.2; done
import -window root "$out/$name.png" 2>/dev/null || echo "no screenshot" >>"$work/run.out"
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
INNER
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
  if grep -qx 'gallery=1' "$work/run.out" && ! grep -q '^error=' "$work/run.out"; then
    echo "ok - $section drawn in the shell ($(grep '^filter=' "$work/run.out"))"
  else
    echo "not ok - $section"
    cat "$work/run.out" "$work/run.err"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
