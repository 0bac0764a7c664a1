#!/usr/bin/env bash
# Save-file commands through the real bridge under Xvfb, against dd on the
# same disk.   bench/bridge_bench.sh [BUILD_DIR]
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/bridge-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '%s\n' "$work/export.json" "$work/save.cards" "$work/save.cards" "$work"/depth{1..8}.cards >"$work/dialogs"
XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache xvfb-run -a \
  "$build/desktop/kindredvault_test_shell" --probe "$here/bridge_probe.js" --dialogs "$work/dialogs" --timeout 300 \
  2>/dev/null | grep -v '^dialog='
start=$(date +%s%N)
dd if=/dev/zero of="$work/dd.bin" bs=1M count=100 conv=fsync status=none
echo "dd-write-100MiB-ms=$(( ($(date +%s%N) - start) / 1000000 ))"
sync; echo 3 >/proc/sys/vm/drop_caches 2>/dev/null || true
start=$(date +%s%N)
dd if="$work/dd.bin" of=/dev/null bs=256K status=none
echo "dd-read-100MiB-ms=$(( ($(date +%s%N) - start) / 1000000 ))"
"$build/bench/json_check_bench"
