#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo lists (home, card, binder)
# from the game in the desktop shell under Xvfb: the window alone, 900 x 820,
# as a new player in English sees it. They are committed in
# linux/screenshots/ and published at the maker's address.
#   linux/screenshots.sh [TEST_SHELL] [OUTPUT_DIR]
set -u
here=$(cd "$(dirname "$0")" && pwd)
test_shell=${1:-$here/../build/desktop/kindredvault_test_shell} out=${2:-$here/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
# The author's note would open over the home screen of a new player.
echo 'localStorage.setItem("kindred-author-note-2026-12-03", "seen");' >"$work/note-seen.js"

cat >"$work/run.sh" <<INNER
"$test_shell" --probe-at-start "$work/note-seen.js" --probe "$here/screenshots_probe.js" --timeout 280 \
  >"$work/run.out" 2>"$work/run.err" &
pid=\$!
for shot in home card binder; do
  for _ in \$(seq 1400); do grep -q "^shot-\$shot\$\|^error=" "$work/run.out" 2>/dev/null && break; sleep 0.2; done
  grep -q "^shot-\$shot\$" "$work/run.out" || break
  window=\$(xwininfo -root -tree | awk '/"Vessaryn": .* 900x820/ { print \$1; exit }')
  import -window "\$window" "$out/\$shot.png"
done
wait \$pid
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
cat "$work/run.out"
! grep -q '^error=' "$work/run.out" && ls "$out"/{home,card,binder}.png
