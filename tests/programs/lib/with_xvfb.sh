#!/usr/bin/env bash
# Runs one program test in a virtual display of its own:
#   with_xvfb.sh TEST.sh PROGRAM PROGRAM_NOS [MORE...]
# The test gets copies of both programs in a private folder (so each has its
# own settings file beside it), its own lock and temporary folders, SDL's
# dummy audio driver, and the folder as $WORK.
set -euo pipefail
test_script=$1 program=$2 program_nos=$3
shift 3

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zephrane-program-test.XXXXXX")
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/bin" "$WORK/run" "$WORK/tmp"
chmod 700 "$WORK/run"
cp "$program" "$program_nos" "$WORK/bin/"

. "$(dirname "$0")/xvfb.sh"
start_xvfb xvfb || { echo "no virtual display could be started"; exit 1; }
DISPLAY=$xvfb_display
export DISPLAY
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/run" TEMP="$WORK/tmp" TMPDIR="$WORK/tmp" WORK
unset SDL_VIDEODRIVER
# In the sanitizer build the display and GL libraries leak at exit by design;
# leaks of the game's own code are checked by the headless unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
status=0
bash "$test_script" "$WORK/bin/$(basename "$program")" "$WORK/bin/$(basename "$program_nos")" "$@" || status=$?
if [ "$status" != 0 ]; then
  server="still running"
  [ "$(cat "/proc/$xvfb_pid/comm" 2>/dev/null)" = Xvfb ] || server="no longer running"
  echo "(display $DISPLAY, its X server $server; the server's log follows)"
  cat "$WORK/xvfb.log"
fi
exit "$status"
