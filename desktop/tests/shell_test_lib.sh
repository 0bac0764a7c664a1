# The shared part of the shell's end-to-end scripts, sourced by each of them:
#   . "$(dirname "$0")/shell_test_lib.sh"
# It gives the script
#   - a work folder ($work) of its own, removed at exit, with the program's
#     data, cache and config folders inside it (use_data_folder moves them);
#   - an X server of its own (start_display): Xvfb picks a free display
#     itself (-displayfd), so scripts that ctest starts at the same time
#     never race for a display number, and a picture of the screen shows
#     only this script's window;
#   - the test shell started in the background or run to its end
#     (start_shell, run_shell), every process it started ended at exit;
#   - waits on what a run prints (wait_for_line: polling with a deadline,
#     a loud failure naming what it waited for), never a fixed sleep;
#   - checks (check, has_line, lacks_line) and the summary (finish);
#   - pictures for people (picture), taken only when PICTURES=1 asks for
#     them (desktop/tests/pictures.sh does), into $PICTURES_DIR.
# Everything the scripts share is here; a script holds only its own steps.

set -u

tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
test_name=$(basename "$0" .sh)
work=$(mktemp -d "${TMPDIR:-/tmp}/vessaryn-$test_name.XXXXXX") || exit 1
passed=0
failures=0
# Every process started here that may still run at exit: shells and the X server.
started_pids=()
xvfb_pid=""

# use_data_folder DIR: the program's data, cache and config folders (and HOME) inside DIR.
use_data_folder() {
  export XDG_DATA_HOME=$1/data XDG_CACHE_HOME=$1/cache XDG_CONFIG_HOME=$1/config HOME=$1/home
  mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$HOME"
}
use_data_folder "$work"

# descendants PID: every process below PID, deepest first.
descendants() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}

# kill_tree SIGNAL PID: PID and every process below it, the lowest first.
kill_tree() {
  local pids
  pids=$(descendants "$2")
  # shellcheck disable=SC2086
  kill -"$1" $pids "$2" 2>/dev/null
}

cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill -0 "$pid" 2>/dev/null && kill_tree KILL "$pid"
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# seconds_since START: the seconds since START (an $EPOCHREALTIME), whole.
seconds_since() {
  local now=${EPOCHREALTIME/[.,]/}
  local then=${1/[.,]/}
  echo $(((now - then) / 1000000))
}

# wait_until DEADLINE_SECONDS DESCRIPTION COMMAND...: polls COMMAND until it
# succeeds. On giving up after DEADLINE_SECONDS it prints what it waited for,
# counts a failure and returns 1.
wait_until() {
  local deadline=$1 what=$2 start=$EPOCHREALTIME
  shift 2
  until "$@"; do
    if [ "$(seconds_since "$start")" -ge "$deadline" ]; then
      echo "not ok - $what (not within $deadline s)"
      failures=$((failures + 1))
      return 1
    fi
    sleep 0.05
  done
}

# wait_for_line FILE PATTERN DEADLINE_SECONDS [PID]
# Polls FILE until a line matches the extended regular expression PATTERN.
# With PID, gives up as soon as that process has ended without the line. On
# giving up it prints what it waited for and the end of FILE, counts a
# failure and returns 1. It looks every $poll_seconds (default 0.05 s).
wait_for_line() {
  local file=$1 pattern=$2 deadline=$3 pid=${4:-}
  local start=$EPOCHREALTIME why
  while :; do
    grep -qE -- "$pattern" "$file" 2>/dev/null && return 0
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      grep -qE -- "$pattern" "$file" 2>/dev/null && return 0
      why="the process $pid ended first"
      break
    fi
    if [ "$(seconds_since "$start")" -ge "$deadline" ]; then
      why="not within $deadline s"
      break
    fi
    sleep "${poll_seconds:-0.05}"
  done
  echo "not ok - a line /$pattern/ in $(basename "$file") ($why)"
  failures=$((failures + 1))
  if [ -s "$file" ]; then
    echo "--- the end of $(basename "$file"):"
    tail -15 "$file"
  fi
  return 1
}

# start_display [SCREEN]: an Xvfb of this script's own (default 1280x1024x24),
# ready for clients when this returns; DISPLAY is exported.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Xvfb writes its display number once it accepts connections.
  if ! wait_for_line "$work/xvfb.display" '^[0-9]+$' 30 "$xvfb_pid"; then
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=:$(head -1 "$work/xvfb.display")
}

# start_shell NAME SHELL_OPTION...: the test shell ($test_shell) in the
# background, its output in $work/NAME.out and $work/NAME.err, its pid in
# $shell_pid.
start_shell() {
  local name=$1
  shift
  "$test_shell" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  shell_pid=$!
  started_pids+=("$shell_pid")
}

# run_shell NAME SHELL_OPTION...: the test shell until it ends; appends
# "exit=STATUS" to $work/NAME.out and returns its status.
run_shell() {
  local name=$1 status
  shift
  "$test_shell" "$@" >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  echo "exit=$status" >>"$work/$name.out"
  return "$status"
}

# end_shell PID: ends a shell that is not meant to finish by itself (and
# its web processes), and waits for it.
end_shell() {
  kill_tree TERM "$1"
  wait "$1" 2>/dev/null
}

# The page's folder (its tools bundle the probes): the script's PAGE_DIR
# argument where it takes one, else the one beside desktop/.
page=${page:-$(cd "$tests_dir/../../page" && pwd)}

# bundle_probe ENTRY OUT: the probe or test build ENTRY (a path below $page,
# or an absolute one) bundled with the page's tools into one script for
# --probe. The probes in desktop/tests (*_probe.ts) share probe_lib.ts.
bundle_probe() {
  local entry=$1
  [ "${entry#/}" != "$entry" ] || entry=$page/$entry
  "$tests_dir/bundle_probe.sh" "$page" "$entry" "$2"
}

# pictures_wanted: true when this run takes pictures for people (PICTURES=1).
pictures_wanted() { [ "${PICTURES:-0}" = 1 ]; }

# picture NAME: a picture of this script's screen as $PICTURES_DIR/NAME.png,
# when pictures are wanted. Never a check: a picture that failed is said.
picture() {
  pictures_wanted || return 0
  mkdir -p "$PICTURES_DIR"
  import -window root "$PICTURES_DIR/$1.png" 2>/dev/null || echo "# no picture $1"
}

# check DESCRIPTION COMMAND...: runs COMMAND; prints ok or not ok.
check() {
  if "${@:2}"; then
    echo "ok - $1"
    passed=$((passed + 1))
  else
    echo "not ok - $1"
    failures=$((failures + 1))
  fi
}

# has_line FILE LINE: FILE has LINE, whole.
has_line() { grep -qxF -- "$2" "$1"; }

# lacks_line FILE PATTERN: no line of FILE matches the extended regular expression PATTERN.
lacks_line() { ! grep -qE -- "$2" "$1"; }

# finish [FILE...]: the summary; on a failure the end of each FILE (the
# runs' stderr), then the exit status.
finish() {
  echo "# $test_name: $passed checks passed, $failures failed"
  if [ "$failures" -ne 0 ]; then
    local file
    for file in "$@"; do
      [ -s "$file" ] || continue
      echo "--- the end of $(basename "$file"):"
      tail -30 "$file"
    done
    exit 1
  fi
  exit 0
}
