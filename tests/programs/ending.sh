# Shift+E on the title plays the ending: the planet comes in to the middle of
# the field and explodes, and the title's round goes on afterwards.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
prog=$2

# ocean PNG: pixels of the planet's blue sea in the picture.
ocean() {
  convert "$1" -depth 8 txt:- | awk '
    NR > 1 { s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
             n += c[3] > 110 && c[3] > c[1] + 60 && c[2] > 40 && c[2] < c[3] }
    END { print n + 0 }'
}

# sea: a fresh screenshot of the middle of the field; prints its sea pixels.
sea() {
  import -window "$win" -crop 300x240+250+170 +repage "$WORK/middle.png"
  ocean "$WORK/middle.png"
}
# no_sea: the middle holds (next to) no sea.
no_sea() { [ "$(sea)" -lt 200 ]; }
# texts_off: the title's menu rows have gone from a fresh screenshot.
texts_off() {
  grab "$win" "$WORK/title.png"
  [ "$(lit_pixels "$WORK/title.png" "$TITLE_TEXT")" -lt 300 ]
}

start "$prog"
win=$(window_of "$pid") || fail "no window"
xdotool mousemove --window "$win" 40 40
# The title's texts and logo off first, so that the middle is clear.
xdotool key --window "$win" t
wait_for 60 texts_off || fail "T left the title's texts on"
xdotool key --window "$win" shift+e
# The 240 frames of the ending: the planet comes to the middle, then goes.
wait_count 90 2001 sea || fail "no planet in the middle during the ending ($top sea pixels)"
cp "$WORK/middle.png" "$WORK/planet.png"
wait_for 90 no_sea || fail "the ending did not end ($(ocean "$WORK/middle.png") sea pixels)"
kill -0 "$pid" || fail "the program ended with the ending"
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "exit status $status"
echo "ending: ok"
