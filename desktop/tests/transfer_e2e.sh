#!/usr/bin/env bash
# Save transfer in the real shell under Xvfb, with the file dialogs answered
# by a script: a chunked save of 100,000 cards is imported through the About
# sheet, confirmed and committed; after the reload the progress is exported
# again through the save dialog, and the written file holds the same progress.
#   transfer_e2e.sh TEST_SHELL PAGE_DIR
test_shell=$1 page=$2
. "$(dirname "$0")/shell_test_lib.sh"
cards=${TRANSFER_CARDS:-100000}
fixture() { (cd "$page" && node --import tsx test-support/transferFixture.ts "$@"); }

bundle_probe "$tests_dir/transfer_probe.ts" "$work/transfer_probe.js" || exit 1
fixture write "$work/in.cards" "$cards" || { echo "not ok - the save to import was written"; exit 1; }
mkdir -p "$work/out"
printf '%s\n' "$work/in.cards" "$work/out/exported.cards" >"$work/dialogs"
start_display
run_shell transfer --probe-at-start "$tests_dir/chinese_interface_probe.js" --probe "$work/transfer_probe.js" \
  --dialogs "$work/dialogs" --timeout 600
cat "$work/transfer.out"

out=$work/transfer.out
grouped=$(echo $((cards + 1234)) | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')
check "the open dialog was asked" has_line "$out" "dialog=open:$work/in.cards"
check "the import sheet shows the file's progress" \
  has_line "$out" "incoming=文件进度：$cards 张收藏，已开 $((cards + 1234)) 包，等级 7"
check "after the reload the imported progress is shown" has_line "$out" "home=已开启 $grouped 包"
check "the save dialog was asked" has_line "$out" "dialog=save:$work/out/exported.cards"
check "the export is written" has_line "$out" "export=存档已导出。"
check "the exported file holds the imported progress" fixture same "$work/in.cards" "$work/out/exported.cards"
check "no temporary file is left" test "$(find "$work/out" -name '.tmp*' | wc -l)" -eq 0
check "the shell closed normally" has_line "$out" "exit=0"
finish "$work/transfer.err"
