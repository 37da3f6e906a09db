# An end the player did not ask for through the window still ends the game
# the clean way: each end signal, a lost display, and a start with the
# standard descriptors closed. Each run switches sound on, so the option is
# saved and the 13 tunes are written; afterwards the settings file holds
# the option and nothing is left in the temporary folder.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/xvfb.sh"

ini="$(dirname "$1")/Zephrane.ini"
tunes="$TEMP/zephrane-$(id -u)"

tunes_written() { [ "$(find "$tunes" -name '*.mid' 2>/dev/null | wc -l)" = 13 ]; }

# sound_on: switches sound on and waits until every tune is written.
sound_on() {
  local win
  win=$(window_of "$pid") || { cat "$WORK/game.log"; fail "$1: no window"; }
  xdotool key --window "$win" s
  wait_for 60 tunes_written || fail "$1: the tunes were not written"
}

# ended_cleanly WHAT STATUS: the program ended with STATUS, saved the option
# and removed its tunes and their folder.
ended_cleanly() {
  [ "$status" = "$2" ] || { cat "$WORK/game.log"; fail "$1: ended with '$status', not $2"; }
  grep -qx 'SOUND=1' "$ini" 2>/dev/null || fail "$1: the option was not saved"
  [ -z "$(ls -A "$TEMP")" ] || fail "$1: left $(ls -A "$TEMP") in the temporary folder"
}

for sig in TERM INT HUP QUIT; do
  rm -f "$ini"
  env --default-signal=INT,QUIT "$1" >"$WORK/game.log" 2>&1 &
  pid=$!
  sound_on "SIG$sig"
  kill -s "$sig" "$pid"
  wait_exit "$pid" 20
  ended_cleanly "SIG$sig" 0
done

# A display of its own, to take away.
start_xvfb xvfb2 || fail "lost display: no display of its own could be started"
xvfb2=$xvfb_pid display2=$xvfb_display
trap 'kill "$xvfb2" 2>/dev/null || true' EXIT
rm -f "$ini"
DISPLAY=$display2 "$1" >"$WORK/game.log" 2>&1 &
pid=$!
DISPLAY=$display2 sound_on "lost display"
kill -TERM "$xvfb2"
wait "$xvfb2" 2>/dev/null || true
wait_exit "$pid" 20
ended_cleanly "lost display" 1
grep -q "lost the connection to the display" "$WORK/game.log" || fail "lost display: not said: $(cat "$WORK/game.log")"

# Closed standard descriptors, and no sound device, whose warning must not
# go into the display's connection.
rm -f "$ini"
SDL_AUDIODRIVER=none "$1" 0<&- 1>&- 2>&- &
pid=$!
sound_on "closed descriptors"
for fd in 0 1 2; do
  [ "$(readlink "/proc/$pid/fd/$fd")" = /dev/null ] || fail "closed descriptors: fd $fd is $(readlink "/proc/$pid/fd/$fd")"
done
kill -TERM "$pid"
wait_exit "$pid" 20
ended_cleanly "closed descriptors" 0
echo "abrupt end: ok"
