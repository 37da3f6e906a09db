# What the programs play, heard through SDL's disk audio driver: with sound
# switched on (S) and a game started (Space), Zephrane mixes its tune and
# effects into the output; Zephrane_nos, which embeds no sound, stays silent
# (it does not even open the device). The game mixes in float, so the file
# holds 32-bit float frames.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

# rms PROGRAM: plays the program for a few seconds and prints the output's RMS amplitude.
rms() {
  local out="$WORK/$(basename "$1").raw" win
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" start "$1"
  win=$(window_of "$pid") || fail "$(basename "$1") showed no window"
  sleep 1
  xdotool key --window "$win" s
  sleep 2
  xdotool key --window "$win" space
  sleep 3
  kill -TERM "$pid"
  wait_exit "$pid" 20
  [ "$status" = 0 ] || fail "$(basename "$1") ended with '$status'"
  # A program that never opens the sound device writes nothing at all.
  [ -s "$out" ] || { echo 0; return 0; }
  sox -t raw -r 44100 -e floating-point -b 32 -c 2 "$out" -n stat 2>&1 | awk '/RMS +amplitude/{print $3}'
}

loud=$(rms "$1")
awk -v r="$loud" 'BEGIN{exit !(r > 0.01)}' || fail "Zephrane played nothing audible (RMS $loud)"
quiet=$(rms "$2")
awk -v r="$quiet" 'BEGIN{exit !(r < 0.0001)}' || fail "Zephrane_nos was not silent (RMS $quiet)"
echo "sound: ok (RMS $loud and $quiet)"
