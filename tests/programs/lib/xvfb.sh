# Starting a virtual display (sourced).

# start_xvfb NAME: starts an X server on a free display, its log in
# $WORK/NAME.log, and sets $xvfb_pid and $xvfb_display (":N") once it takes
# clients. Xvfb picks the display itself and writes its number once it is
# ready. On a busy machine a server can still lose the race for a display or
# be slow to take clients: such a start is ended and tried again, three
# times in all; false when none took. -noreset: a server that resets when its
# last client leaves (the readiness probe) can refuse the game that comes next.
start_xvfb() {
  local attempt
  for attempt in 1 2 3; do
    if try_xvfb "$1"; then return 0; fi
    echo "Xvfb start $attempt failed; its log follows"
    cat "$WORK/$1.log"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  return 1
}

try_xvfb() {
  local end=$((SECONDS + 30))
  : >"$WORK/$1.display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/$1.display" >"$WORK/$1.log" 2>&1 &
  xvfb_pid=$!
  until [ -s "$WORK/$1.display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
  xvfb_display=":$(tr -d '[:space:]' <"$WORK/$1.display")"
  until DISPLAY=$xvfb_display xdpyinfo >/dev/null 2>&1; do
    kill -0 "$xvfb_pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
