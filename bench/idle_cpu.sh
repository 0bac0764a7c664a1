#!/usr/bin/env bash
# What the game costs at rest in the desktop shell (WebKitGTK under Xvfb,
# software GL): for each case, the test shell starts with fresh storage, the
# probe (bench/idle_probe.js) brings the case on screen and reports it settled;
# after 10 s more the processor time of the whole process tree (the shell, its
# web and network processes, every thread) is read over the next SECONDS, as
# cores. The floor (the test shell's --floor page) is measured the same way in
# the same run. Cases: home, reduced (the GTK setting gtk-enable-animations off,
# which the page sees as reduced motion), result (the first card on the result
# screen), binder (200 cards), market, hidden (the home screen with its window
# hidden, as a minimised window is), unfocused (the home screen with the window's
# focus given to another window, as when the player turns to another application),
# untouched (the home screen after a real minute without input: the page's clock is
# not moved, so the case takes a minute longer). Where Debian's pulseaudio is installed the
# runs have an audio server of their own (bench/audio_server.sh), as a player's
# desktop has, so that the page's audio output starts and rests as it does there.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS] [PAGE_DIR]     (default build, 10 s)
# With PAGE_DIR the game's pages are served from that page build instead of the
# embedded ones (as in bench/shell_startup.sh), to compare two builds.
# IDLE_CASES="home market" runs only those cases (the floor always runs);
# IDLE_STYLE='CSS' adds those rules to the game's page once a case has settled
# (an experiment: what a change would save, before making it);
# IDLE_THREADS=1 also prints each case's busiest threads (process/thread, clock ticks).
# IDLE_FRAMES=1 also counts the page's animation frames over the measured seconds
# (frames=N in MS on each case's line): far fewer than the decorations' 25 a second
# means the machine did not keep up, and the cores measured are a floor of what the
# case would take. The count asks for every frame, which itself costs a few hundredths
# of a core: leave it off for the figures of the quiet cases.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
pages=${3:+$(cd "$3" && pwd)}
cases=${IDLE_CASES:-motion home reduced result binder market hidden unfocused untouched}
shell="$build/desktop/kindredvault_test_shell"
[ -x "$shell" ] || { echo "no test shell at $shell: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/audio_server.sh"
start_audio_server

cat >"$work/runs.sh" <<'INNER'
set -u
# "pid ticks" for PID and every process below it: user and system time of
# each process, threads included, from /proc.
tree_ticks() {
  local pid=$1 child stat
  stat=$(cat /proc/"$pid"/stat 2>/dev/null) || return 0
  stat=${stat##*) }
  set -- $stat
  echo "$pid $((${12} + ${13}))"
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do tree_ticks "$child"; done
}
# The ticks between two tree_ticks lists, over the processes in both (one that
# ended or began in between would count its whole life or nothing).
ticks_between() {
  awk 'NR == FNR { was[$1] = $2; next } ($1 in was) { total += $2 - was[$1] } END { print total + 0 }' "$1" "$2"
}
# Every thread of PID and the processes below it: "process/thread ticks" lines.
thread_ticks() {
  local pid=$1 child process
  process=$(cat /proc/"$pid"/comm 2>/dev/null) || return
  # One read of every thread's line: a process of hundreds of threads is read at once.
  cat /proc/"$pid"/task/*/stat 2>/dev/null | awk -v process="$process" '{
    name = substr($0, index($0, "(") + 1); name = substr(name, 1, index(name, ") ") - 1); gsub(/ /, "_", name)
    rest = substr($0, index($0, ") ") + 2); split(rest, f, " ")
    print process "/" name, f[12] + f[13] }'
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do thread_ticks "$child"; done
}
kill_tree() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do kill_tree "$child"; done
  kill -KILL "$1" 2>/dev/null
}
ticks_per_second=$(getconf CLK_TCK)
measure() {  # measure CASE
  local name=$1 dir="$work/$1" extra=()
  mkdir -p "$dir/data" "$dir/cache" "$dir/config/gtk-3.0"
  case "$name" in
    floor | motion) extra=(--floor) ;;
    *) [ -z "$pages" ] || extra=(--serve-dir "$pages") ;;
  esac
  # GTK's animations off is what WebKitGTK reports to the page as reduced motion.
  [ "$name" = reduced ] && printf '[Settings]\ngtk-enable-animations=false\n' >"$dir/config/gtk-3.0/settings.ini"
  printf 'window.idleCase = "%s";\n' "$name" >"$dir/probe.js"
  [ -z "$frames" ] || printf 'window.idleSeconds = %s;\n' "$seconds" >>"$dir/probe.js"
  [ -z "$style" ] || printf 'window.idleStyle = %s;\n' "$(printf '%s' "$style" | python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')" >>"$dir/probe.js"
  cat "$probe" >>"$dir/probe.js"
  XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" XDG_CONFIG_HOME="$dir/config" \
    "$shell" "${extra[@]}" --probe-at-start "$dir/probe.js" --timeout $((seconds + 200)) >"$dir/out" 2>"$dir/err" &
  local pid=$!
  local waited=0
  until grep -q '^settled\|^error' "$dir/out"; do
    sleep 0.2
    waited=$((waited + 1))
    if [ "$waited" -gt 1000 ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
  done
  if ! grep -q '^settled' "$dir/out"; then
    echo "$name failed: $(tail -n 3 "$dir/out" "$dir/err" | tr '\n' ' ')"
    kill_tree "$pid"; wait "$pid" 2>/dev/null
    return 0
  fi
  # Left alone until it settles: the page's work after its case showed is not idle.
  sleep 10
  local begin end
  [ -n "$threads" ] && thread_ticks "$pid" >"$dir/threads-before"
  begin=$EPOCHREALTIME; tree_ticks "$pid" >"$dir/ticks-before"
  sleep "$seconds"
  end=$EPOCHREALTIME; tree_ticks "$pid" >"$dir/ticks-after"
  [ -n "$threads" ] && thread_ticks "$pid" >"$dir/threads-after" && awk -v name="$name" '
    NR == FNR { was[$1] += $2; next }
    { now[$1] += $2 }
    END { for (t in now) if (now[t] - was[t] > 0) printf "  %s %s %d\n", name, t, now[t] - was[t] }' \
    "$dir/threads-before" "$dir/threads-after" | sort -k3 -n -r | head -n 12 >>"$work/threads"
  # The probe's frame count of the same seconds, outside the measured time.
  local waited_frames=0
  until [ -z "$frames" ] || grep -q '^frames=' "$dir/out" || [ "$waited_frames" -ge 15 ]; do sleep 0.2; waited_frames=$((waited_frames + 1)); done
  kill_tree "$pid"; wait "$pid" 2>/dev/null || true
  echo "$name $(ticks_between "$dir/ticks-before" "$dir/ticks-after") $begin $end $ticks_per_second $(grep -m1 '^settled' "$dir/out" | tr ' ' ',') $(grep '^visibility=' "$dir/out" | tail -n1) $(grep -m1 '^frames=' "$dir/out" | tr ' ' ',')" >>"$work/figures"
}
measure floor
for name in $cases; do measure "$name"; done
INNER
: >"$work/figures"
: >"$work/threads"
work=$work shell=$shell probe=$here/idle_probe.js seconds=$seconds pages=$pages cases=$cases threads=${IDLE_THREADS:-} style=${IDLE_STYLE:-} frames=${IDLE_FRAMES:-} \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh" || true

python3 - "$work/figures" "$seconds" <<'PY'
import sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
cores = {}
for row in rows:
    name, ticks, begin, end, per_second = row[:5]
    cores[name] = int(ticks) / int(per_second) / (float(end) - float(begin))
    notes = " ".join(row[5:]).replace(",", " ")
    cores_name = cores[name]
    print(f"{name:8} {cores_name:6.3f} cores   ({notes})")
floor = cores.get("floor")
if floor is None:
    sys.exit("the floor did not settle")
print(f"idle processor use in the shell over {sys.argv[2]} s, as cores (floor {floor:.3f}):")
motion = cores.get("motion")
for name, value in cores.items():
    if name != "floor":
        against = f", {value / motion:.1f} x the motion floor" if motion and name != "motion" else ""
        print(f"  {name:8} {value:6.3f} cores, {value - floor:+.3f} over the floor{against}")
if motion:
    print(f"(the motion floor: 25 changed frames a second, {1000 * (motion - floor) / 25:.1f} ms of processor time a frame over the floor)")
PY
[ ! -s "$work/threads" ] || { echo "busiest threads (clock ticks of $(getconf CLK_TCK) a second):"; cat "$work/threads"; }
