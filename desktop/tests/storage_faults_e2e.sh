#!/usr/bin/env bash
# The stored progress under faults, in the real shell under Xvfb:
# - a data folder mounted read-only (a private mount namespace): a failed
#   write says why and where, the progress read may still be exported, and a
#   second start still hands over to the running copy instead of running
#   beside it; on a first start nothing can be read, and the page says that
#   what shows is not the player's and refuses to export it;
# - a data folder on a small file system filled up while the game runs: the
#   failed autosave says the disk is full and where, and an export to the full
#   disk says the disk is full, in the player's language.
# Needs root for the mounts (unshare -m); a run without says so and skips.
#   storage_faults_e2e.sh TEST_SHELL
test_shell=$1
. "$(dirname "$0")/shell_test_lib.sh"
if ! unshare -m true 2>/dev/null; then
  echo "# skipped: no private mount namespace (needs root)"
  exit 0
fi
bundle_probe "$tests_dir/storage_faults_probe.ts" "$work/probe.js" || exit 1
start_display

mode() {  # mode MODE -> path of a one-line probe that sets the mode
  printf 'window.faultMode = "%s";\n' "$1" >"$work/mode-$1.js"
  echo "$work/mode-$1.js"
}
game="$test_shell --probe-at-start $tests_dir/chinese_interface_probe.js --probe"

# A read-only data folder holding the player's progress (the sound turned off).
run_shell store --probe-at-start "$tests_dir/chinese_interface_probe.js" --probe "$(mode store)" \
  --probe "$work/probe.js" --timeout 120
data=$XDG_DATA_HOME/app.lumenfold.kindredvault
mkdir -p "$work/out"
printf '%s\n' "$work/out/save.json" >"$work/dialogs-out"
# In a namespace of its own: the folder read-only, the game started, and once
# it has exported a second start on the same folder.
unshare -m bash -c "
  mount --bind -o ro '$data' '$data' || exit 1
  $game '$(mode inspect)' --probe '$work/probe.js' --dialogs '$work/dialogs-out' --timeout 120 \
    >'$work/readonly.out' 2>'$work/readonly.err' &
  first=\$!
  for i in \$(seq 1 1200); do grep -q '^export=' '$work/readonly.out' && break; kill -0 \$first || break; sleep 0.1; done
  '$test_shell' >'$work/second.out' 2>'$work/second.err'
  echo second-exit=\$? >>'$work/second.out'
  wait \$first
"
cat "$work/store.out" "$work/readonly.out" "$work/second.out"
out=$work/readonly.out
check "the change is stored before the folder turns read-only" has_line "$work/store.out" "stored"
# The web view reads a database on a read-only folder when its last close
# left nothing to recover, and fails the read otherwise: either way the page
# says why and where, and offers to export only the player's own progress.
# The stored language pick may be read or not apart from the progress, so the
# page speaks Chinese or the system's language (English here).
either_line() { has_line "$1" "$2" || has_line "$1" "$3"; }
if either_line "$out" "sound-label=开启音效" "sound-label=Turn sound on"; then
  check "read-only, progress read: the failed write says why and where" either_line "$out" \
    "notice=本机保存失败。当前进度仍在这个窗口，请在「关于」导出存档。 存档文件夹是只读的。存档文件夹：$data" \
    "notice=Saving on this device failed. Your progress is still in this window: export a save from \"About\". The save folder is read-only.Save folder: $data"
  check "read-only, progress read: the player's progress may be exported" either_line "$out" "export=存档已导出。" "export=Save exported."
else
  # The stored language pick is unread as well: the page is in the system's language (English here) or Chinese.
  check "read-only, read failed: the page says what shows is not the player's, why and where" grep -qE \
    "^notice=(无法读取本机存档，这里显示的不是你的进度。.* 存档文件夹是只读的。存档文件夹：|The progress saved on this device could not be read: what shows here is not your progress\..* The save folder is read-only\.Save folder: )$data\$" "$out"
  check "read-only, read failed: an export is refused" grep -qxE \
    "export=(本机存档未能读取，当前显示的不是你的进度，不能导出。|The progress saved on this device could not be read: what shows is not your progress, so it cannot be exported\.)" "$out"
fi
check "read-only: a second start hands over to the running copy" has_line "$work/second.out" "second-exit=0"
check "read-only: the running copy is asked to come forward" has_line "$out" "activated"

# A first start on a read-only folder: nothing can be read, and nothing of the
# player's shows. The page is in the system's language (English here), as
# the stored language pick cannot be stored.
use_data_folder "$work/empty"
mkdir -p "$XDG_DATA_HOME/app.lumenfold.kindredvault"
empty=$XDG_DATA_HOME/app.lumenfold.kindredvault
unshare -m bash -c "
  mount --bind -o ro '$empty' '$empty' || exit 1
  $game '$(mode first)' --probe '$work/probe.js' --timeout 120 >'$work/empty.out' 2>'$work/empty.err'
"
cat "$work/empty.out"
out=$work/empty.out
check "read-only, nothing stored: the page says what shows is not the player's progress, why and where" \
  grep -qF "notice=The progress saved on this device could not be read: what shows here is not your progress. This window saves nothing and cannot export; your saved progress is left untouched. The save folder is read-only.Save folder: $empty" "$out"
check "read-only, nothing stored: an export is refused" \
  has_line "$out" "export=The progress saved on this device could not be read: what shows is not your progress, so it cannot be exported."
use_data_folder "$work"

# A full disk: the data folder on a small file system, filled once the game runs.
mkdir -p "$work/small"
printf '%s\n' "$work/small/out/save.json" >"$work/dialogs"
unshare -m bash -c "
  mount -t tmpfs -o size=8m tmpfs '$work/small' || exit 1
  mkdir -p '$work/small/data' '$work/small/out'
  export XDG_DATA_HOME='$work/small/data'
  $game '$(mode full)' --probe '$work/probe.js' --dialogs '$work/dialogs' --timeout 120 \
    >'$work/full.out' 2>'$work/full.err' &
  first=\$!
  for i in \$(seq 1 1200); do grep -q '^ready$' '$work/full.out' && break; kill -0 \$first || break; sleep 0.1; done
  dd if=/dev/zero of='$work/small/filler' bs=64k 2>/dev/null
  '$test_shell' >'$work/second-full.out' 2>'$work/second-full.err'
  wait \$first
  find '$work/small' -name '.tmp*' >'$work/full-temporaries'
"
cat "$work/full.out"
out=$work/full.out
check "full disk: the failed autosave says the disk is full" grep -qF "磁盘已满。" <(grep "^notice=" "$out")
check "full disk: the notice says where" grep -qF "存档文件夹：$work/small/data/app.lumenfold.kindredvault" "$out"
check "full disk: the export says the disk is full, in the player's language" has_line "$out" "export=文件操作失败。 磁盘已满。"
check "full disk: no temporary file is left" test ! -s "$work/full-temporaries"

finish "$work"/*.err
