# Helpers for the program tests (sourced).
#
# A test waits for what it checks, never a fixed time: the machine may be
# busy and play the game at half speed or slower. Each wait is given far
# more time than an idle machine needs; it ends as soon as the check holds.
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: runs the command until it succeeds, a fifth of
# a second apart; false when it has not succeeded within SECONDS. (Bash runs
# a command tested this way without errexit: the command's own status counts.)
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

# start PROGRAM: runs it in the background, its output in $WORK/<name>.log; sets $pid.
start() {
  started_log="$WORK/$(basename "$1").log"
  "$1" >"$started_log" 2>&1 &
  pid=$!
}

# window_of PID: prints the id of the process's visible window once it shows.
window_of() {
  local w="" end=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$end" ]; do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    if ! kill -0 "$1" 2>/dev/null; then
      # Ended before showing a window: say how.
      echo "the program ended before showing a window; its output:" >&2
      cat "${started_log:-/dev/null}" >&2 || true
      return 1
    fi
    sleep 0.1
  done
  return 1
}

# wait_exit PID SECONDS: waits for the process to end and sets $status to its
# exit status, or to "running" when it has not ended by then.
wait_exit() {
  status=running
  local end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ]; do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      return 0
    fi
    sleep 0.1
  done
}

# wait_count SECONDS AT_LEAST COMMAND...: runs the command, which prints a
# number (a count of pixels in a fresh screenshot, say), until the number
# reaches AT_LEAST; sets $top to the largest number printed. False when it
# has not reached AT_LEAST within SECONDS.
wait_count() {
  local end=$((SECONDS + $1)) want=$2 n
  shift 2
  top=0
  for (( ; ; )); do
    n=$("$@")
    [ "$n" -gt "$top" ] && top=$n
    [ "$n" -ge "$want" ] && return 0
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}
