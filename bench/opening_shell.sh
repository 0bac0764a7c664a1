#!/usr/bin/env bash
# Opening a 10-card pack in the desktop shell under Xvfb (bench/opening_probe.js),
# fresh storage, ROUNDS times in one run (default 3), five packs each: the tap on the
# home pack to the result screen against the 1,230 ms the page waits by design (the auto
# tear and the open delay), and the longest gap between two animation frames from the
# tap to the result screen against that of the idle home screen over as long.
# The first pack of a run also paints the card back and builds the sounds.
#   bench/opening_shell.sh [BUILD_DIR] [ROUNDS] [PAGE_DIR]
# With PAGE_DIR the game's pages come from that page build instead of the embedded ones.
# Each round starts with an empty cache folder, Mesa's shader cache in it: the first pack
# of a run then also waits for the software GL to compile the shaders of the tear's and
# the result screen's layers (hundreds of ms, once per machine and Mesa version).
# OPENING_WARM_SHADERS=1 runs once unmeasured first and gives every round its shader
# cache and GStreamer's plugin registry (which WebKit's audio reads, and an empty cache
# folder makes it build anew: some 100 ms more in the sound's first node), as a player's
# machine has them from the game's first run on.
# The pack is tapped as the player taps it (a gesture the page trusts), so the sounds
# play where there is an audio server: where PulseAudio is installed (Debian's
# pulseaudio) the benchmark starts one of its own with a null sink
# (bench/audio_server.sh); without one the sounds do not run, and the first line
# says so.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-3}
pages=${3:+$(cd "$3" && pwd)}
extra=()
[ -n "$pages" ] && extra=(--serve-dir "$pages")
shell="$build/desktop/kindredvault_test_shell"
[ -x "$shell" ] || { echo "no test shell at $shell: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/audio_server.sh"
start_audio_server
warm=()
first=1
if [ -n "${OPENING_WARM_SHADERS:-}" ]; then
  warm=(MESA_SHADER_CACHE_DIR="$work/shaders" GST_REGISTRY="$work/gst-registry.bin")
  first=0
fi
for round in $(seq "$first" "$rounds"); do
  dir="$work/run-$round"
  mkdir -p "$dir"
  env "${warm[@]}" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" XDG_CONFIG_HOME="$dir/config" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$shell" --probe-at-start "$here/opening_probe.js" --timeout 300 "${extra[@]}" >"$dir/out" 2>"$dir/err" || true
  grep -h '^error=' "$dir/out" || true
  # Round 0 only fills the shader cache.
  [ "$round" -gt 0 ] && cat "$dir/out" >>"$work/all"
done
python3 - "$work/all" <<'PY'
import re, statistics, sys
figures = {}
for line in open(sys.argv[1]):
    m = re.match(r"figure=(.*) (\d+)\|([\d.]+)$", line.strip())
    if m:
        figures.setdefault(m.group(1), {}).setdefault(int(m.group(2)), []).append(float(m.group(3)))
if not figures:
    sys.exit("no figures: the probe did not run")
def line(name, values):
    return f"{name}: {' '.join(f'{v:.0f}' for v in values)}  median {statistics.median(values):.0f} ms"
first = {name: rounds.get(1, []) for name, rounds in figures.items()}
later = {name: [v for r, vs in rounds.items() if r > 1 for v in vs] for name, rounds in figures.items()}
for title, group in (("first pack of a run", first), ("later packs", later)):
    print(title)
    for name in ("tap to result", "opening longest frame gap", "idle longest frame gap"):
        if group.get(name):
            print("  " + line(name, group[name]))
    if not group.get("tap to result"):
        continue
    t = statistics.median(group["tap to result"])
    g = statistics.median(group["opening longest frame gap"])
    i = statistics.median(group["idle longest frame gap"])
    # An idle home that drew no two frames in its window (a machine loaded far past its processors) has no ratio.
    idle = f"ratio {g / i:.2f}" if i > 0 else "no two idle frames to compare with"
    print(f"  tap to result {t:.0f} ms against the 1230 ms waited by design, ratio {t / 1230:.2f}; "
          f"longest frame gap {g:.0f} ms against the idle home's {i:.0f} ms, {idle}")
PY
