#!/usr/bin/env bash
# Start of the desktop shell to page loaded, under one Xvfb: median of RUNS
# starts (default 7) with empty storage, measured from process start until the
# page's start-up has marked itself ready.
#   bench/shell_startup.sh [BUILD_DIR] [RUNS]
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/probe.js" <<'JS'
(function wait() {
  if (document.documentElement.dataset.kindredReady) window.webkit.messageHandlers.testReport.postMessage("done");
  else setTimeout(wait, 2);
})();
JS
cat >"$work/runs.sh" <<INNER
for i in \$(seq $runs); do
  rm -rf "$work/data" "$work/cache"
  start=\$(date +%s%N)
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    "$build/desktop/kindredvault_test_shell" --probe "$work/probe.js" --timeout 60 >/dev/null 2>&1
  end=\$(date +%s%N)
  echo \$(( (end - start) / 1000000 ))
done
INNER
mapfile -t times < <(xvfb-run -a bash "$work/runs.sh")
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "shell start to page ready, ${runs} runs: ${times[*]} ms"
echo "median: ${sorted[$((runs / 2))]} ms"
