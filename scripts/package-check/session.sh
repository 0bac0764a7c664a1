#!/usr/bin/env bash
# Runs inside the Debian 12 root, as the player, under Xvfb with a window
# manager: starts the installed game by its command, waits until the page has
# marked itself ready and stored the player's progress (its first save, the
# head record in IndexedDB) and the window is painted, closes the window as a
# player does, then starts the game again from its desktop entry and shows
# the application menu's view of it. Prints "ok"/"not ok" lines and leaves
# its pictures in OUT.
#   session.sh OUT
set -u
out=$1
here=$(cd "$(dirname "$0")" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}/app.lumenfold.kindredvault
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
since() { echo "$(( ($(date +%s%N) - $1) / 1000000 )) ms"; }
# Polls COMMAND every 0.2 s until it succeeds or SECONDS pass.
within() {
  local deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
# The page's first save: a record in the object store "state" of the game's database.
stored() {
  local db count
  for db in $(find "$data" -name IndexedDB.sqlite3 2>/dev/null); do
    count=$(sqlite3 -readonly "$db" "SELECT count(*) FROM Records r JOIN ObjectStoreInfo o
      ON r.objectStoreID = o.id WHERE o.name = 'state'" 2>/dev/null)
    [ "${count:-0}" -gt 0 ] && return 0
  done
  return 1
}
# The game's window: mapped at its size, by its title and the application id as its class.
window_id() {
  xwininfo -root -tree | awk '/"Vessaryn": \("app.lumenfold.kindredvault" "app.lumenfold.kindredvault"\) +900x820/ { print $1; exit }'
}
shown() { [ -n "$(window_id)" ]; }
# Painted: the window's picture (OUT/NAME.png) has more than a blank page's few colours.
painted() {
  import -window "$(window_id)" "$out/$1.png" 2>/dev/null &&
    [ "$(convert "$out/$1.png" -format %k info:)" -gt 100 ]
}
running() { kill -0 "$1" 2>/dev/null; }
gone() { ! kill -0 "$1" 2>/dev/null; }

openbox >/dev/null 2>&1 &
within 20 wmctrl -m >/dev/null 2>&1

echo "session: command $(command -v vessaryn), $(vessaryn --version)"
start=$(date +%s%N)
vessaryn >"$out/game.out" 2>"$out/game.err" &
game=$!
check "the game's window opens with the application id as its class" within 60 shown
echo "session: window after $(since "$start")"
check "the page is ready and has stored the player's progress" within 120 stored
echo "session: first save after $(since "$start")"
check "the window shows the game" within 60 painted game
echo "session: painted after $(since "$start")"
wmctrl -c Vessaryn
check "closing the window ends the game" within 30 gone "$game"
wait "$game"
status=$?
check "the game ends with status 0" test "$status" = 0
check "the progress is kept after the close" stored

# From the desktop entry, as a menu starts it.
start=$(date +%s%N)
gtk-launch app.lumenfold.kindredvault.desktop >"$out/launch.out" 2>&1
check "gtk-launch starts the game from its desktop entry" within 60 shown
echo "session: window from the entry after $(since "$start")"
check "the game started from the entry shows the game" within 60 painted game-from-entry
wmctrl -r Vessaryn -e 0,780,0,-1,-1
"$here/menu.py" >"$out/menu.out" 2>&1 &
menu=$!
within 30 grep -qx shown "$out/menu.out"
cat "$out/menu.out"
check "the menu lists the entry with its name and icon" \
  grep -qx "entry=app.lumenfold.kindredvault.desktop name=Vessaryn icon=app.lumenfold.kindredvault exec=vessaryn" \
  "$out/menu.out"
for size in 16 24 32 48 64 128 256; do
  check "the theme finds the icon at $size px in hicolor" grep -qx \
    "icon $size /usr/share/icons/hicolor/${size}x$size/apps/app.lumenfold.kindredvault.png" "$out/menu.out"
done
import -window root "$out/desktop.png" 2>/dev/null
kill "$menu" 2>/dev/null
wait "$menu" 2>/dev/null
wmctrl -c Vessaryn
check "the game started from the entry closes" within 30 bash -c '! pgrep -u "$(id -u)" -x vessaryn >/dev/null'
exit $((failures > 0))
