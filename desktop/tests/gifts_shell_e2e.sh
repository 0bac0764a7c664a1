#!/usr/bin/env bash
# Sharing and gifts in the real desktop shell under Xvfb: the share picture's
# save button goes through the web view's download into the user's download
# folder as "card.png", then "card (1).png" beside it when that name is taken
# (an existing file is never overwritten); pictures of the share dialog, the
# gift dialog and a gift preview go to the test output. The game's own script
# is stopped at its first statement and the gifts' test build runs in its
# place, on the game's own page and stylesheet.
#   gifts_shell_e2e.sh TEST_SHELL PAGE_DIR OUTPUT_DIR
set -u
test_shell=$1 page=$2 out=$3
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$work/downloads"
echo "XDG_DOWNLOAD_DIR=\"$work/downloads\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# A picture saved earlier: it must survive the new saves.
printf 'saved before' >"$work/downloads/card.png"

"$page/node_modules/.bin/esbuild" "$page/e2e/giftShell.ts" --bundle --format=iife \
  --tsconfig="$page/tsconfig.json" --target=es2022 --log-level=warning --outfile="$work/gifts.js" || exit 1
cat >"$work/stop-game.js" <<'STOP'
(() => {
  const mark = performance.mark.bind(performance);
  performance.mark = (name, options) => {
    if (name === "vessaryn:script start") throw new Error("the gifts' test build runs instead");
    return mark(name, options);
  };
})();
STOP

cat >"$work/run.sh" <<INNER
"$test_shell" --probe-at-start "$work/stop-game.js" --probe "$work/gifts.js" --timeout 120 >"$work/run.out" 2>"$work/run.err" &
pid=\$!
taken=""
# Takes each picture the page asks for, until the page is done (deadline 120 s).
for _ in \$(seq 1200); do
  for name in \$(sed -n 's/^shot=//p' "$work/run.out" 2>/dev/null); do
    case " \$taken " in *" \$name "*) ;; *)
      sleep 0.3
      import -window root "$out/shell-gifts-\$name.png" 2>/dev/null || echo "no screenshot of \$name" >>"$work/run.err"
      taken="\$taken \$name";;
    esac
  done
  grep -q '^done' "$work/run.out" 2>/dev/null && break
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
wait \$pid
echo "exit=\$?" >>"$work/run.out"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
cat "$work/run.out"

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$2" "$1"; }
is_picture() {  # a 600 x 800 PNG
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] &&
    [ "$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')" = "0 0 2 88 0 0 3 32" ]
}

check "the page ran without errors" bash -c "! grep -q '^error=' '$work/run.out'"
check "the first save finished as a download" has_line "$work/run.out" "save1=kindredtest-downloaded"
check "the second save finished as a download" has_line "$work/run.out" "save2=kindredtest-downloaded"
check "the save button never falls back to the long-press note" grep -qxE "button=(保存图片|Save image)" "$work/run.out"
check "the earlier card.png is untouched" test "$(cat "$work/downloads/card.png")" = "saved before"
check "the first picture is card (1).png, 600 x 800" is_picture "$work/downloads/card (1).png"
check "the second picture is card (2).png, 600 x 800" is_picture "$work/downloads/card (2).png"
check "nothing else was written there" test "$(ls -A "$work/downloads" | wc -l)" = 3
check "the share picture shows in the dialog" has_line "$work/run.out" "picture=true 600x800 230"
check "the gift preview shows" has_line "$work/run.out" "preview=shown"
check "the shell closed normally" has_line "$work/run.out" "exit=0"
[ "$failures" -gt 0 ] && cat "$work/run.err"
exit $((failures > 0))
