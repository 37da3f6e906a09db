# PROMINENCE played in the silent program: the fire sea shows along the
# floor and the ceiling; with BG HIT MODE and one-miss mode the ship that
# touches the floor's flames dies and the round ends at once (the picture
# freezes on the result); and a round flown with EXTRA OPTION, which no
# hazard can kill, runs to its time over over the fire sea and stores the
# no-miss unlock.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

prog=$2
ini="$(dirname "$prog")/$(basename "$prog").ini"

shot() { import -window "$win" "$WORK/$1.png"; }
# mean red, green and blue (0 to 1) of a W x H box at X, Y of a picture
mean_rgb() { convert "$WORK/$1.png" -crop "$2" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:; }
# true when the box holds flame: strong red, some green, far less blue
fiery() {
  local rgb
  rgb=$(mean_rgb "$1" "$2")
  awk -v c="$rgb" 'BEGIN{split(c, v, " "); exit !(v[1] > 0.6 && v[2] > 0.2 && v[1] - v[3] > 0.3)}'
}
changed_pixels() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true; }
keys() { for k in "$@"; do xdotool key --window "$win" "$k"; sleep 0.15; done; }
# The MODE row, one step right; the title's round is set up anew for it.
prominence_mode() {
  shot before
  keys Down shift+Right
  wait_for 30 row_changed "$MODE_VALUE" || fail "the MODE row did not move on"
}

# changes NAME: two screenshots, NAME1 and NAME2, half a second apart; prints
# how many pixels differ between them.
changes() {
  shot "${1}1"
  sleep 0.5
  shot "${1}2"
  changed_pixels "${1}1" "${1}2"
}
FLOOR=800x24+0+548 CEILING=800x16+0+28
# playing: the game runs in the middle of the field between the flames.
playing() { [ "$(changes alive)" -gt 1000 ] && fiery alive2 "$FLOOR" && fiery alive2 "$CEILING"; }
# frozen: the picture holds still (on the result); moving: it runs again.
frozen() { [ "$(changes dead)" -lt 50 ]; }
moving() { [ "$(changes title)" -gt 1000 ]; }

# --- deadly: BG HIT MODE, one miss ------------------------------------------------
rm -f "$ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
sleep 1
prominence_mode
keys 1 2
xdotool mousemove --window "$win" 400 300
sleep 0.3
keys space
wait_for 60 playing || fail "no game between the flames: floor $(mean_rgb alive2 "$FLOOR"), ceiling $(mean_rgb alive2 "$CEILING")"
xdotool mousemove --window "$win" 400 590  # into the floor's flames
wait_for 60 frozen || fail "the ship in the flames lived on (the picture kept moving)"
# The title comes back: the round is over.
wait_for 60 moving || fail "the picture stayed frozen"
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program ended with '$status'"
if [ -e "$ini" ] && grep -qi '^SECRET=1' "$ini"; then fail "a lost round stored the no-miss unlock"; fi

# --- time over with EXTRA OPTION ----------------------------------------------------
floor_burns() { shot playing && fiery playing "$FLOOR"; }
# unlocked: the no-miss unlock is stored, or the program has ended.
unlocked() { grep -qi '^SECRET=1' "$ini" 2>/dev/null || ! kill -0 "$pid" 2>/dev/null; }
rm -f "$ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
sleep 1
prominence_mode
keys shift+o Next Next Next Next Next  # no miss possible; the shortest frame wait
xdotool mousemove --window "$win" 400 300
sleep 0.3
keys space
wait_for 60 floor_burns || fail "no flames along the floor in the long round"
# The round runs on to its time over.
wait_for 300 unlocked || true
grep -qi '^SECRET=1' "$ini" 2>/dev/null || { cat "$WORK/$(basename "$prog").log"; fail "no time over without a miss was stored"; }
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program ended with '$status'"
echo "prominence: ok"
