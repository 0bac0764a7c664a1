#!/usr/bin/env bash
# Start-up of the desktop shell, the game page against its floor: the same
# program showing a trivial page of our origin (the test shell's --floor).
# Both start alternately in one run under one Xvfb, every start with empty
# storage and cache, after one unmeasured start of each. A start is timed from
# the launch of the process to the arrival of the page's ready report
# (data-kindred-ready) in the shell; the time from there to the end of the
# process (the window closes at once) is the exit, reported apart.
# Each round also starts the game as a returning player: with the storage and
# cache that one unmeasured start of the game left (its state written, as
# every first start writes it), copied afresh for each such start.
# Prints each start, the page's own breakdown (bench/startup_probe.js) for
# both kinds of game start, the time from launch to the page's navigation
# start (the process and web view start, which any page waits for: the
# floor's page is ready some 30 ms after it), the returning player's pair
# against the same floor and, as its last line, the first start's two medians and their ratio;
# above it the processor time of a whole start, which the load of other work
# on the machine changes less.
#   bench/shell_startup.sh [BUILD_DIR] [ROUNDS] [PAGE_DIR]   (default build, 9 rounds)
# SHELL_STARTUP_RAW=FILE also writes every start's figures and marks there as JSON.
# With PAGE_DIR the game's pages are served from that folder (a page build:
# `cd page && node scripts/build.mjs --out DIR`) instead of the embedded ones,
# so that two builds of the page can be compared without building the shell.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-9}
pages=${3:+$(cd "$3" && pwd)}
shell="$build/desktop/kindredvault_test_shell"
[ -x "$shell" ] || { echo "no test shell at $shell: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/runs.sh" <<'INNER'
set -u
# The processor time (user and system, in seconds) of every process this
# script has waited for: the shell and the web view's processes it ended.
# `times` runs in this shell (not in a subshell, whose children are its own);
# its second line is "0m1.234s 0m0.567s".
children_cpu() {
  times >"$work/times"
  awk 'NR == 2 { total = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] } printf "%.3f", total }' "$work/times"
}
start_one() {  # start_one KIND NAME: one start; KIND game, floor (fresh storage) or returning (the kept one)
  local dir="$work/$2" extra=()
  mkdir -p "$dir"
  [ "$1" = floor ] && extra=(--floor)
  [ "$1" != floor ] && [ -n "$pages" ] && extra=(--serve-dir "$pages")
  # Only the folders the first start made: the shell creates no configuration folder of its own.
  [ "$1" = returning ] && for kept in "$work"/kept/*; do cp -a "$kept" "$dir/"; done
  local before after
  children_cpu >"$work/cpu"; before=$(<"$work/cpu")
  local begin=$EPOCHREALTIME
  XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" XDG_CONFIG_HOME="$dir/config" \
    "$shell" --stamp --probe-at-start "$probe" --timeout 60 "${extra[@]}" >"$dir/out" 2>"$dir/err"
  local status=$? end=$EPOCHREALTIME
  children_cpu >"$work/cpu"; after=$(<"$work/cpu")
  case $2 in
    warm-*) ;;
    keep-storage)
      mkdir -p "$work/kept"
      for made in "$dir/data" "$dir/cache" "$dir/config"; do [ ! -e "$made" ] || mv "$made" "$work/kept/"; done
      return ;;
    *) echo "$1 $begin $end $status $dir/out $before $after" >>"$work/starts" ;;
  esac
  rm -rf "$dir/data" "$dir/cache" "$dir/config" 2>/dev/null || true
}
start_one game warm-game
start_one floor warm-floor
# The returning player's storage: what a first start of the game leaves.
start_one game keep-storage
start_one returning warm-returning
for round in $(seq "$rounds"); do
  # The order inside a round rotates, so none always runs first.
  case $((round % 3)) in
    1) start_one game "game-$round"; start_one floor "floor-$round"; start_one returning "returning-$round" ;;
    2) start_one floor "floor-$round"; start_one returning "returning-$round"; start_one game "game-$round" ;;
    0) start_one returning "returning-$round"; start_one game "game-$round"; start_one floor "floor-$round" ;;
  esac
done
INNER
: >"$work/starts"
work=$work shell=$shell probe=$here/startup_probe.js rounds=$rounds pages=$pages \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh"

python3 - "$work/starts" <<'PY'
import json, os, statistics, sys

starts = {"game": [], "floor": [], "returning": []}
for line in open(sys.argv[1]):
    kind, begin, end, status, out, cpu_before, cpu_after = line.split()
    lines = open(out).readlines()
    report = next((l for l in lines if l.split(" ", 1)[-1].startswith("done")), None)
    origin = next((l.split()[-1] for l in lines if l.split(" ", 1)[-1].startswith("navigation origin")), None)
    if status != "0" or report is None:
        print(f"{kind} start failed (status {status}); its output: {out}")
        continue
    stamp, text = report.split(" ", 1)
    marks = json.loads(text[len("done "):])
    starts[kind].append({
        "ready": (float(stamp) - float(begin)) * 1000,
        "exit": (float(end) - float(stamp)) * 1000,
        "cpu": (float(cpu_after) - float(cpu_before)) * 1000,
        "marks": marks,
        # Launch to the page's navigation start: the process and web view start, the same for any page.
        "navigation": float(origin) - float(begin) * 1000 if origin else None,
    })
if not starts["game"] or not starts["floor"] or not starts["returning"]:
    sys.exit("no complete start of the game, the returning player or the floor")

# Every start's figures and marks as JSON, for a closer look: SHELL_STARTUP_RAW=FILE.
raw = os.environ.get("SHELL_STARTUP_RAW")
if raw:
    with open(raw, "w") as out:
        json.dump(starts, out, indent=1)

def median(values):
    return statistics.median(values)

for kind in ("game", "returning", "floor"):
    ready = [s["ready"] for s in starts[kind]]
    exits = [s["exit"] for s in starts[kind]]
    print(f"{kind:9} launch to ready (ms): {' '.join(f'{v:.0f}' for v in ready)}  median {median(ready):.0f}")
    print(f"{kind:9} ready to exit  (ms): {' '.join(f'{v:.0f}' for v in exits)}  median {median(exits):.0f}")
    cpu = [s["cpu"] for s in starts[kind]]
    print(f"{kind:9} processor time (ms): {' '.join(f'{v:.0f}' for v in cpu)}  median {median(cpu):.0f}")

# The page's breakdown: each mark's median time from navigation start; a step
# shows how long it took (the median of its end mark minus its start) and the
# median of its end, the other marks the gap since the line before. Medians
# do not add up: a step's start plus what it took is not its median end, and
# the next step may start at that end in every single start.
def breakdown(title, game):
    at = {n: median([s["marks"][n] for s in game if n in s["marks"]]) for s0 in game for n in s0["marks"]}
    # By start; of two that start together the one that ends later (the outer step) first.
    names = sorted(at, key=lambda n: (at[n], -at.get(f"{n} end", at[n])))
    print(f"{title} page breakdown, medians of {len(game)} starts (ms from navigation start):")
    previous = 0.0
    for name in names:
        if name.endswith(" end"):
            continue
        if f"{name} end" in at:
            took = median([s["marks"][f"{name} end"] - s["marks"][name] for s in game if f"{name} end" in s["marks"]])
            print(f"  {at[name]:8.1f}  step {name:<40} took {took:7.1f}, ends {at[f'{name} end']:8.1f}")
        else:
            # Since the line before (a step's start, not its end: steps overlap the marks after them).
            print(f"  {at[name]:8.1f}  {name:<45} +{at[name] - previous:7.1f}")
        previous = at[name]

game = starts["game"]
breakdown("game", game)
breakdown("returning player's", starts["returning"])
floor_ready = median([s["marks"]["ready"] for s in starts["floor"]])
print(f"floor page ready at {floor_ready:.1f} ms from navigation start")
# Every start splits at the navigation: before it the process and the web view
# start (the same work for any page), after it the page's own start.
def split(kind):
    before = [s["navigation"] for s in starts[kind] if s["navigation"] is not None]
    return f"{kind} {median(before):.0f} ms" if before else f"{kind} unknown"
print("launch to navigation start, medians: " + ", ".join(split(k) for k in ("game", "returning", "floor")))
# Processor time changes less than wall time on a machine that others load:
# when the wall-time ratio is in doubt, this one says whether work was saved.
gc = median([s["cpu"] for s in game])
fc = median([s["cpu"] for s in starts["floor"]])
print(f"processor time of a whole start (all its processes, to their end): game {gc:.0f} ms, floor {fc:.0f} ms, ratio {gc / fc:.2f}")
rc = median([s["cpu"] for s in starts["returning"]])
r = median([s["ready"] for s in starts["returning"]])
g = median([s["ready"] for s in game])
f = median([s["ready"] for s in starts["floor"]])
print(f"returning player (storage kept from an earlier start), medians of {len(starts['returning'])} and {len(starts['floor'])}: "
      f"launch to ready {r:.0f} ms against the floor's {f:.0f} ms, ratio {r / f:.2f}; processor time {rc:.0f} ms against {fc:.0f} ms, ratio {rc / fc:.2f}")
print(f"shell start-up, launch to ready, medians of {len(game)} and {len(starts['floor'])}: game {g:.0f} ms, floor {f:.0f} ms, ratio {g / f:.2f}")
PY
