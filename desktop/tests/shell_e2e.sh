#!/usr/bin/env bash
# End-to-end test of the desktop shell under Xvfb: the window opens at its
# size and title, the page loads from the app scheme as a secure context under
# the content security policy, storage survives a restart inside the data
# folder, the window's class is the desktop entry's, and without a display the
# program fails with its start-up line.
#   shell_e2e.sh SHELL TEST_SHELL OUTPUT_DIR DESKTOP_ENTRY
set -u
shell=$1 test_shell=$2 out=$3 entry=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$2" "$1"; }

# First run: the probe stores values; meanwhile the window is inspected.
cat >"$work/run1.sh" <<INNER
"$test_shell" --probe "$here/storage_probe.js" --timeout 60 >"$work/run1.out" 2>"$work/run1.err" &
pid=\$!
# Polls (deadline 60 s) until the page has stored its values and the window is
# mapped at its size; the probe then waits for the second start's hand-over.
for _ in \$(seq 300); do
  if grep -q '^stored=' "$work/run1.out" 2>/dev/null &&
     xwininfo -root -tree 2>/dev/null | grep -qE '"Vessaryn": \(.*\) +900x820\+'; then break; fi
  sleep 0.2
done
xwininfo -root -tree >"$work/window.txt" 2>&1
import -window root "$out/shell-first-run.png" 2>/dev/null || true
"$shell" >"$work/second.out" 2>"$work/second.err"
echo "\$?" >"$work/second.status"
wait \$pid
echo "exit=\$?" >>"$work/run1.out"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run1.sh"
cat "$work/run1.out"

check "the page is served from the app origin" has_line "$work/run1.out" "url=kindredvault://app/index.html"
check "the page is a secure context" has_line "$work/run1.out" "secure=true"
check "the view fills the 900 x 820 window" has_line "$work/run1.out" "viewport=900x820"
check "requestIdleCallback is available" has_line "$work/run1.out" "idle=true"
check "an inline script is refused" has_line "$work/run1.out" "inline=false"
check "the policy header applies" has_line "$work/run1.out" "headerPolicy=true"
check "the first run stores its values" grep -q '^stored=kept-' "$work/run1.out"
check "closing the window ends the process with status 0" has_line "$work/run1.out" "exit=0"
check "a window titled Vessaryn is open" grep -q '"Vessaryn": (' "$work/window.txt"
check "the window Vessaryn is 900 x 820" grep -qE '"Vessaryn": \(.*\) +900x820\+' "$work/window.txt"
check "a second start on the same storage hands over and ends with status 0" test "$(cat "$work/second.status")" = 0
check "the second start says so" grep -q "already running" "$work/second.err"
check "the running copy is asked to come forward" has_line "$work/run1.out" "activated"
check "storage lives under the data folder" test -d "$XDG_DATA_HOME/app.lumenfold.kindredvault"
# A desktop finds the window's entry, and so its icon, by the window's class:
# both names of the class are the entry's StartupWMClass and its file's name.
app_id=$(sed -n 's/^StartupWMClass=//p' "$entry")
check "the desktop entry is named after its StartupWMClass" test "$(basename "$entry")" = "$app_id.desktop"
check "the game's window has the desktop entry's class ($app_id)" \
  grep -qF "\"Vessaryn\": (\"$app_id\" \"$app_id\")  900x820+" "$work/window.txt"

# Second run: the values come back.
xvfb-run -a -s "-screen 0 1280x1024x24" "$test_shell" --probe "$here/storage_probe.js" --timeout 60 \
  >"$work/run2.out" 2>"$work/run2.err"
cat "$work/run2.out"
stored=$(sed -n 's/^stored=//p' "$work/run1.out")
check "local storage survives a restart" has_line "$work/run2.out" "restored-local=$stored"
check "IndexedDB survives a restart" has_line "$work/run2.out" "restored-idb=idb-kept"
check "no new window opens" has_line "$work/run2.out" "popup=refused"
check "a script cannot navigate away from our origin" has_line "$work/run2.out" "stayed=kindredvault://app/index.html"
check "no page of another origin was shown" bash -c "! grep '^url=' '$work/run2.out' | grep -v '^url=kindredvault://app/'"
check "no storage outside the data and cache folders" bash -c "! ls -A '$work/config' 2>/dev/null | grep -q ."

# A start while a closed copy is still finishing its work waits for it to end
# and then shows its own window: it never hands over to the closing copy.
cat >"$work/url_probe.js" <<'JS'
window.webkit.messageHandlers.testReport.postMessage("url=" + location.href);
window.webkit.messageHandlers.testReport.postMessage("done");
JS
cat >"$work/run3.sh" <<INNER
"$test_shell" --probe "$work/url_probe.js" --hold-exit "$work/release" --timeout 60 >"$work/closing.out" 2>&1 &
closing=\$!
for _ in \$(seq 600); do grep -q '^closed' "$work/closing.out" 2>/dev/null && break; sleep 0.1; done
"$test_shell" --probe "$work/url_probe.js" --timeout 60 >"$work/next.out" 2>"$work/next.err" &
next=\$!
for _ in \$(seq 600); do grep -q 'waiting' "$work/next.err" 2>/dev/null && break; sleep 0.1; done
touch "$work/release"
wait \$closing
wait \$next
echo "exit=\$?" >>"$work/next.out"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run3.sh"
check "the closing copy is not asked to come forward" bash -c "! grep -q '^activated' '$work/closing.out'"
check "the next start waits while the closed copy finishes" grep -q 'waiting' "$work/next.err"
check "the next start then shows its own page" has_line "$work/next.out" "url=kindredvault://app/index.html"
check "the next start ends with status 0" has_line "$work/next.out" "exit=0"

# A close waits for the page's last storage write: a large write that the
# page starts when the close hides it is there at the next start.
cat >"$work/hide_probe.js" <<'JS'
(async () => {
  const report = (text) => window.webkit.messageHandlers.testReport.postMessage(text);
  const db = await new Promise((resolve, reject) => {
    const open = indexedDB.open("e2e-close", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("values");
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
  });
  const kept = await new Promise((resolve, reject) => {
    const request = db.transaction("values").objectStore("values").get("on-hide");
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  report("kept=" + (kept === undefined ? "nothing" : kept.length));
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden")
      db.transaction("values", "readwrite").objectStore("values").put("x".repeat(8 << 20), "on-hide");
  });
  report("done");
})();
JS
for run in first second; do
  xvfb-run -a -s "-screen 0 1280x1024x24" "$test_shell" --probe "$work/hide_probe.js" --timeout 60 \
    >"$work/hide-$run.out" 2>&1
done
check "the first start finds nothing written on hide" has_line "$work/hide-first.out" "kept=nothing"
check "a write the page starts as the close hides it is kept" has_line "$work/hide-second.out" "kept=8388608"

# Without a display the program says why and fails.
env -u DISPLAY -u WAYLAND_DISPLAY "$shell" >"$work/nodisplay.out" 2>"$work/nodisplay.err"
status=$?
check "without a display the program exits non-zero" test "$status" -ne 0
check "without a display it prints the start-up failure line" \
  grep -q '^unable to run the lumen fold app: ' "$work/nodisplay.err"

# The command line: the version and the help need no display; anything else is refused.
env -u DISPLAY -u WAYLAND_DISPLAY "$shell" --version >"$work/version.out" 2>&1
check "--version prints the version without a display" has_line "$work/version.out" "Vessaryn 0.1.0-rc.6"
"$shell" --no-such-option >"$work/refused.out" 2>"$work/refused.err"
check "an unknown option is refused with status 2 and no window" test "$?" = 2
check "the refusal says which option" grep -q "unknown argument '--no-such-option'" "$work/refused.err"

if [ "$failures" -ne 0 ]; then
  echo "--- stderr of the runs"; cat "$work"/run*.err
  exit 1
fi
