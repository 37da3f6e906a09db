# What the measuring scripts share (sourced): the build's programs, a work
# folder removed at exit, and a virtual display of their own.

# measure_setup BUILD_DIR NAME: sets game, probe and WORK, starts the display
# and exports what a run of the game needs.
measure_setup() {
  game=$(realpath "$1/Zephrane")
  probe=$(realpath "$1/bench/start_probe")
  [ -x "$game" ] && [ -x "$probe" ] || { echo "build $1 first (Zephrane and bench/start_probe)" >&2; exit 2; }
  WORK=$(mktemp -d "/tmp/zephrane-$2.XXXXXX")
  xvfb_pid="" game_pid=""
  trap measure_cleanup EXIT
  mkdir -p "$WORK/bin" "$WORK/run" "$WORK/tmp"
  chmod 700 "$WORK/run"
  . "$(dirname "${BASH_SOURCE[0]}")/../tests/programs/lib/xvfb.sh"
  start_xvfb xvfb || { echo "no virtual display could be started" >&2; exit 1; }
  export DISPLAY=$xvfb_display
  export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK/run" TEMP="$WORK/tmp" TMPDIR="$WORK/tmp"
  unset SDL_VIDEODRIVER
}

measure_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$WORK"
}
