# Helpers for the program tests (sourced).
fail() { echo "FAIL: $*" >&2; exit 1; }

# start PROGRAM: runs it in the background, its output in $WORK/<name>.log; sets $pid.
start() {
  started_log="$WORK/$(basename "$1").log"
  "$1" >"$started_log" 2>&1 &
  pid=$!
}

# window_of PID: prints the id of the process's visible window, waiting up to 20 s.
window_of() {
  local w=""
  for _ in $(seq 1 200); do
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
  for _ in $(seq 1 $(($2 * 10))); do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      return 0
    fi
    sleep 0.1
  done
}
