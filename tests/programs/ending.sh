# Shift+E on the title plays the ending: the planet comes in to the middle of
# the field and explodes, and the title's round goes on afterwards.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
prog=$2

# ocean PNG: pixels of the planet's blue sea in the picture.
ocean() {
  convert "$1" -depth 8 txt:- | awk '
    NR > 1 { s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
             n += c[3] > 110 && c[3] > c[1] + 60 && c[2] > 40 && c[2] < c[3] }
    END { print n + 0 }'
}

start "$prog"
win=$(window_of "$pid") || fail "no window"
xdotool mousemove --window "$win" 40 40
xdotool key --window "$win" t          # title texts off, so the middle is clear
xdotool key --window "$win" shift+e
sleep 9.5                              # about frame 150 of 240: the planet near the middle
import -window "$win" -crop 300x240+250+170 +repage "$WORK/planet.png"
n=$(ocean "$WORK/planet.png")
[ "$n" -gt 2000 ] || fail "no planet in the middle during the ending ($n sea pixels)"
sleep 8                                # past the end: the title's round again
import -window "$win" -crop 300x240+250+170 +repage "$WORK/after.png"
m=$(ocean "$WORK/after.png")
[ "$m" -lt 200 ] || fail "the ending did not end ($m sea pixels)"
kill -0 "$pid" || fail "the program ended with the ending"
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "exit status $status"
echo "ending: ok"
