# What the programs play, heard through SDL's disk audio driver: with sound
# switched on (S) and a game started (Space), Zephrane mixes its tune and
# effects into the output; Zephrane_nos, which embeds no sound, stays silent
# (it does not even open the device). The game mixes in float, so the file
# holds 32-bit float frames.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

# rms FILE: the RMS amplitude of what a program has written so far; a
# program that never opens the sound device writes nothing at all.
rms() {
  [ -s "$1" ] || { echo 0; return 0; }
  sox -t raw -r 44100 -e floating-point -b 32 -c 2 "$1" -n stat 2>&1 | awk '/RMS +amplitude/{print $3}'
}
heard() { awk -v r="$(rms "$out")" 'BEGIN{exit !(r > 0.01)}'; }

# While the tunes load (and the sound device is opened), a blue band runs
# along the top of the title.
band_pixels() {
  grab "$win" "$WORK/band.png"
  convert "$WORK/band.png" -crop 300x16+420+2 +repage -fx '(b > 0.8 && r < 0.2 && g < 0.2) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:
}
loading() { [ "$(band_pixels)" -gt 2000 ]; }
loaded() { [ "$(band_pixels)" -lt 100 ]; }

# play PROGRAM: starts the program with its output in $out, switches sound
# on, waits for the tunes to load and starts a game; sets $pid and $win, and
# $begun to when the game showed.
play() {
  local name
  name=$(basename "$1")
  out="$WORK/$name.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" start "$1"
  win=$(window_of "$pid") || fail "$name showed no window"
  xdotool key --window "$win" s
  wait_for 60 loading || fail "$name did not load its tunes"
  wait_for 60 loaded || fail "$name kept loading its tunes"
  xdotool key --window "$win" space
  wait_for 60 in_game "$win" || fail "$name started no game"
  begun=$SECONDS
}
stop() {
  kill -TERM "$pid"
  wait_exit "$pid" 20
  [ "$status" = 0 ] || fail "$1 ended with '$status'"
}

play "$1"
wait_for 60 heard || fail "Zephrane played nothing audible (RMS $(rms "$out"))"
took=$((SECONDS - begun))
stop Zephrane
loud=$(rms "$out")

# The silent program plays on twice as long as the other took to be heard.
play "$2"
while [ $((SECONDS - begun)) -le $((2 * took + 1)) ]; do sleep 0.5; done
stop Zephrane_nos
quiet=$(rms "$out")
awk -v r="$quiet" 'BEGIN{exit !(r < 0.0001)}' || fail "Zephrane_nos was not silent (RMS $quiet)"
echo "sound: ok (RMS $loud, heard within ${took} s of the game's start, and $quiet)"
