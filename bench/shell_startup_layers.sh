#!/usr/bin/env bash
# What the game's start in the shell costs layer by layer, each against the
# same floor (bench/shell_startup.sh, one run per layer):
#   html      the game's page with its first script (the stored save's read)
#             but without its stylesheet and game script: ready once the read
#             has ended;
#   styled    the same with the stylesheet: the page laid out in its faces;
#   game      the whole page.
# The first two serve a copy of the page build whose game script is replaced
# by a few lines that wait for the read, lay the page out and report ready.
# Prints the last line of each run (launch to ready, game against floor) with
# the layer's name.
#   bench/shell_startup_layers.sh [BUILD_DIR] [ROUNDS]   (default build, 7 rounds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
[ -f "$build/dist/index.html" ] || { echo "no page build at $build/dist: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$build/dist" "$work/styled"
cat >"$work/styled/ready.js" <<'JS'
(async () => {
  const read = window.kindredSaveRead;
  if (read) await read.catch(() => {});
  void document.body.offsetHeight;
  document.documentElement.dataset.kindredReady = "true";
})();
JS
sed -i 's|<script src="game.min.js">|<script src="ready.js">|' "$work/styled/index.html"
grep -q 'src="ready.js"' "$work/styled/index.html" || { echo "the page build has no game script element to replace" >&2; exit 1; }
cp -r "$work/styled" "$work/html"
sed -i 's|<link rel="stylesheet" href="game.min.css">||' "$work/html/index.html"

for layer in html styled game; do
  if [ "$layer" = game ]; then
    line=$(bash "$here/shell_startup.sh" "$build" "$rounds" | tail -1)
  else
    line=$(bash "$here/shell_startup.sh" "$build" "$rounds" "$work/$layer" | tail -1)
  fi
  printf '%-7s %s\n' "$layer" "$line"
done
