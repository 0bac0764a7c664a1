#!/usr/bin/env bash
# Start of the desktop shell to page loaded, under Xvfb: median of RUNS starts
# (default 7) with empty storage. The probe reports as soon as the page's
# start-up has finished; the time is measured from process start.
#   bench/shell_startup.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-7}
probe=$(mktemp --suffix=.js)
work=$(mktemp -d)
trap 'rm -rf "$probe" "$work"' EXIT
cat >"$probe" <<'JS'
(function wait() {
  if (document.documentElement.dataset.kindredReady) window.webkit.messageHandlers.testReport.postMessage("done");
  else setTimeout(wait, 2);
})();
JS
times=()
for i in $(seq "$runs"); do
  rm -rf "$work"/*
  start=$(date +%s%N)
  XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache xvfb-run -a \
    "$build/desktop/kindredvault_test_shell" --probe "$probe" --timeout 60 >/dev/null
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: ${times[*]} ms (includes starting Xvfb)"
echo "median: ${sorted[$((runs / 2))]} ms"
