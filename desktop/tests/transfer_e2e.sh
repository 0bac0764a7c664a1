#!/usr/bin/env bash
# Save transfer in the real shell under Xvfb, with the file dialogs answered
# by a script: a chunked save of 100,000 cards is imported through the About
# sheet, confirmed and committed; after the reload the progress is exported
# again through the save dialog, and the written file holds the same progress.
#   transfer_e2e.sh TEST_SHELL PAGE_DIR
set -u
test_shell=$1
page_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
cards=${TRANSFER_CARDS:-100000}
fixture() { (cd "$page_dir" && node --import tsx test-support/transferFixture.ts "$@"); }

fixture write "$work/in.cards" "$cards" || { echo "not ok - the save to import was written"; exit 1; }
printf '%s\n' "$work/in.cards" "$work/out/exported.cards" >"$work/dialogs"
mkdir -p "$work/out"
xvfb-run -a -s "-screen 0 1280x1024x24" "$test_shell" --probe-at-start "$here/chinese_interface_probe.js" \
  --probe "$here/transfer_probe.js" --dialogs "$work/dialogs" --timeout 600 >"$work/stdout" 2>"$work/stderr"
cat "$work/stdout"
failures=0
expect() {  # expect DESCRIPTION LINE
  if grep -qxF -- "$2" "$work/stdout"; then echo "ok - $1"; else echo "not ok - $1 (wanted: $2)"; failures=$((failures + 1)); fi
}
expect "the open dialog was asked" "dialog=open:$work/in.cards"
expect "the import sheet shows the file's progress" "incoming=文件进度：$cards 张收藏，已开 $((cards + 1234)) 包，等级 7"
grouped=$(echo $((cards + 1234)) | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')
expect "after the reload the imported progress is shown" "home=已开启 $grouped 包"
expect "the save dialog was asked" "dialog=save:$work/out/exported.cards"
expect "the export is written" "export=存档已导出。"
if fixture same "$work/in.cards" "$work/out/exported.cards"; then echo "ok - the exported file holds the imported progress"; else
  echo "not ok - the exported file holds the imported progress"; failures=$((failures + 1)); fi
leftovers=$(find "$work/out" -name '.tmp*' | wc -l)
if [ "$leftovers" -eq 0 ]; then echo "ok - no temporary file is left"; else
  echo "not ok - $leftovers temporary files left"; failures=$((failures + 1)); fi
if [ "$failures" -ne 0 ]; then tail -30 "$work/stderr"; exit 1; fi
