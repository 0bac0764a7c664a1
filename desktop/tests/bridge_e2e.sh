#!/usr/bin/env bash
# End-to-end test of the command bridge in the real shell under Xvfb, with the
# file dialogs answered by a script: access refusals, a chunked write and read
# round trip, a refused navigation and link, and a reload during a write.
#   bridge_e2e.sh TEST_SHELL
set -u
test_shell=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$work/saves"
printf '%s\n' "$work/saves/new/save.cards" "$work/saves/new/save.cards" "$work/saves/pending.cards" >"$work/dialogs"
echo "old content" >"$work/saves/pending.cards"

xvfb-run -a "$test_shell" --probe "$here/bridge_probe.js" --dialogs "$work/dialogs" --timeout 60 \
  >"$work/out" 2>"$work/err"
cat "$work/out"
failures=0
expect() {  # expect DESCRIPTION LINE
  if grep -qxF -- "$2" "$work/out"; then echo "ok - $1"; else echo "not ok - $1 (wanted: $2)"; failures=$((failures + 1)); fi
}
expect "the bridge global is frozen" "frozen=true"
expect "import_save_json is refused with a plain text" "import=rejected:string:Command import_save_json not allowed by ACL"
expect "unknown commands are refused by the access check" "unknown=rejected:string:Command nope not allowed by ACL"
expect "a missing argument is refused naming it" \
  "missing=rejected:string:invalid args \`handle\` for command \`read_save_chunk\`: command read_save_chunk missing required key handle"
expect "the writer opens with handle 1" "writer=1"
expect "a refused navigation keeps the session" "after-refused-navigation=ok:null"
expect "the commit publishes the file" "commit=ok:null"
expect "the file reads back byte for byte" "roundtrip=true"
expect "the reader closes" "finish-reader=ok:null"
expect "an unlisted link is refused and reported" \
  "link-logged=The link https://example.org/unlisted was not opened: Not allowed to open url https://example.org/unlisted"
expect "an unlisted link does not navigate" "after-link=kindredvault://app/index.html"
expect "a reload drops the open write" "stale=rejected:string:文件会话已关闭"
if [ "$(head -c 11 "$work/saves/new/save.cards")" = "VESSAROON3" ]; then echo "ok - the save is on disk"; else
  echo "not ok - the save is on disk"; failures=$((failures + 1)); fi
if [ "$(cat "$work/saves/pending.cards")" = "old content" ]; then echo "ok - the old target is untouched"; else
  echo "not ok - the old target is untouched"; failures=$((failures + 1)); fi
leftovers=$(find "$work/saves" -name '.tmp*' | wc -l)
if [ "$leftovers" -eq 0 ]; then echo "ok - no temporary file is left"; else
  echo "not ok - $leftovers temporary files left"; failures=$((failures + 1)); fi
if [ "$failures" -ne 0 ]; then cat "$work/err"; exit 1; fi
