#!/usr/bin/env bash
# End-to-end test of the command bridge in the real shell under Xvfb, with the
# file dialogs answered by a script: access refusals, a chunked write and read
# round trip, a refused navigation and link, and a reload during a write.
#   bridge_e2e.sh TEST_SHELL
test_shell=$1
. "$(dirname "$0")/shell_test_lib.sh"
bundle_probe "$tests_dir/bridge_probe.ts" "$work/bridge_probe.js" || exit 1

mkdir -p "$work/saves"
printf '%s\n' "$work/saves/new/save.cards" "$work/saves/new/save.cards" "$work/saves/pending.cards" >"$work/dialogs"
echo "old content" >"$work/saves/pending.cards"

start_display
run_shell bridge --probe "$work/bridge_probe.js" --dialogs "$work/dialogs" --timeout 120
cat "$work/bridge.out"
out=$work/bridge.out
check "the shell closed normally" has_line "$out" "exit=0"
check "the bridge global is frozen" has_line "$out" "frozen=true"
check "import_save_json is refused with a plain text" \
  has_line "$out" "import=rejected:string:Command import_save_json not allowed by ACL"
check "unknown commands are refused by the access check" \
  has_line "$out" "unknown=rejected:string:Command nope not allowed by ACL"
check "a missing argument is refused naming it" has_line "$out" \
  "missing=rejected:string:invalid args \`handle\` for command \`read_save_chunk\`: command read_save_chunk missing required key handle"
check "the writer opens with handle 1" has_line "$out" "writer=1"
check "a refused navigation keeps the session" has_line "$out" "after-refused-navigation=ok:null"
check "the commit publishes the file" has_line "$out" "commit=ok:null"
check "the file reads back byte for byte" has_line "$out" "roundtrip=true"
check "the reader closes" has_line "$out" "finish-reader=ok:null"
check "the link opener refuses an unlisted link" has_line "$out" \
  "link-refused=rejected:string:Not allowed to open url https://example.org/unlisted"
check "an unlisted link does not navigate" has_line "$out" "after-link=kindredvault://app/index.html"
check "a reload drops the open write" has_line "$out" "stale=rejected:string:文件会话已关闭"
check "the save is on disk" test "$(head -c 11 "$work/saves/new/save.cards")" = "VESSAROON3"
check "the old target is untouched" test "$(cat "$work/saves/pending.cards")" = "old content"
check "no temporary file is left" test "$(find "$work/saves" -name '.tmp*' | wc -l)" -eq 0
finish "$work/bridge.err"
