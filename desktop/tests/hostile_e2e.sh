#!/usr/bin/env bash
# The shell under faults and hostile input, in the real shell under Xvfb on
# the game's page (its script stopped): the page files carry their type and
# are decoded once however many requests come; a message far larger than any
# command takes never reaches the shell's window thread; a named pipe picked
# for an import is refused at once and the program still ends; a child frame
# cannot reach the shell's handler; the right-click menu offers nothing that
# reaches outside; only the share picture is ever saved, and the page is told
# where.
#   hostile_e2e.sh TEST_SHELL
test_shell=$1
. "$(dirname "$0")/shell_test_lib.sh"
bundle_probe "$tests_dir/hostile_probe.ts" "$work/hostile_probe.js" || exit 1

mkdir -p "$work/downloads"
echo "XDG_DOWNLOAD_DIR=\"$work/downloads\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# A named pipe that nothing ever writes to: opening it for reading the usual
# way waits for a writer for good.
mkfifo "$work/pipe.cards"
echo "$work/pipe.cards" >"$work/dialogs"

start_display
start_shell hostile --probe-at-start "$tests_dir/stop_game_probe.js" --probe "$work/hostile_probe.js" \
  --dialogs "$work/dialogs" --timeout 120
# What the 100 MB message costs the shell: its resident size is taken and
# its high-water mark reset once the fetches are done, and the mark is read
# once the message is answered.
status_kb() { awk -v field="$1:" '$1 == field {print $2}' /proc/"$shell_pid"/status; }
big_growth_kb=unknown
if wait_for_line "$work/hostile.out" '^fetched=' 120 "$shell_pid"; then
  before_kb=$(status_kb VmRSS)
  echo 5 >/proc/"$shell_pid"/clear_refs
  wait_for_line "$work/hostile.out" '^big=' 120 "$shell_pid" && big_growth_kb=$(($(status_kb VmHWM) - before_kb))
fi
wait "$shell_pid"
echo "exit=$?" >>"$work/hostile.out"
cat "$work/hostile.out"
echo "# the shell grew by $big_growth_kb kB while the 100 MB message was answered"

out=$work/hostile.out err=$work/hostile.err
check "the probe ran without errors" lacks_line "$out" '^error='
check "the shell closed normally" has_line "$out" "exit=0"

check "the script is served as a script" has_line "$out" "script-type=text/javascript; charset=utf-8"
check "its type is not to be guessed" has_line "$out" "script-nosniff=nosniff"
check "an unknown path still shows the game page" has_line "$out" "unknown-type=text/html; charset=utf-8"
check "so does its type" has_line "$out" "unknown-nosniff=nosniff"
check "two dozen fetches at once all get the script" has_line "$out" "fetched=24 alike=true"
check "the script is decoded once for all of them" test "$(grep -c '^decoded /game.min.js$' "$err")" = 1

check "a 100 MB message is refused" has_line "$out" "big=rejected:单次写入超限"
# Copied and parsed on the window's thread, the message took the shell 400 MB
# and more; refused in the page before it is sent, it costs the shell nothing.
check "the 100 MB message never reached the shell (it grew by $big_growth_kb kB)" \
  test "$big_growth_kb" != unknown -a "$big_growth_kb" -lt 100000

check "a named pipe picked for an import is refused at once" \
  has_line "$out" "fifo=rejected:所选的不是普通文件，无法作为存档读取。"

check "the page's own scripts cannot reach the shell's handler" has_line "$out" "page-handler=unreachable"
check "a child frame cannot reach the shell's handler" has_line "$out" "frame-handler=unreachable"
check "a child frame gets no bridge" has_line "$out" "frame-shell=undefined"

check "a link's right-click menu is empty" has_line "$out" "menu-link="
check "selected text's right-click menu offers only copying" has_line "$out" "menu-selection=copy"

check "a linked file of another site is not downloaded" has_line "$out" "remote-download=kindredtest-download-refused"
check "a blob named as a desktop file is refused" has_line "$out" "desktop-file=kindredtest-download-refused"
check "a blob that is no picture is refused" has_line "$out" "text-as-picture=kindredtest-download-refused"
check "the share picture is saved" has_line "$out" "share-picture=kindredtest-downloaded"
check "the page is told where it was saved" has_line "$out" "share-picture-saved-as=vessaryn-12.png"
check "the share picture is the only file saved" test "$(ls -A "$work/downloads")" = "vessaryn-12.png"
finish "$err"
