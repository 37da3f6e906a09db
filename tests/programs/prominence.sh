# PROMINENCE played in the silent program: the fire sea shows along the
# floor and the ceiling; with BG HIT MODE and one-miss mode the ship that
# touches the floor's flames dies and the round ends at once (the picture
# freezes on the result); and a round flown with EXTRA OPTION, which no
# hazard can kill, runs to its time over over the fire sea and stores the
# no-miss unlock.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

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
prominence_mode() { keys Down shift+Right; }  # the MODE row, one step right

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
sleep 1.5
shot alive1
sleep 0.5
shot alive2
fiery alive2 800x24+0+548 || fail "no flames along the floor: $(mean_rgb alive2 800x24+0+548)"
fiery alive2 800x16+0+28 || fail "no flames along the ceiling: $(mean_rgb alive2 800x16+0+28)"
[ "$(changed_pixels alive1 alive2)" -gt 1000 ] || fail "the game did not run in the middle of the field"
xdotool mousemove --window "$win" 400 590  # into the floor's flames
sleep 0.6
shot dead1
sleep 1
shot dead2
[ "$(changed_pixels dead1 dead2)" -lt 50 ] || fail "the ship in the flames lived on (the picture kept moving)"
sleep 3
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program ended with '$status'"
if [ -e "$ini" ] && grep -qi '^SECRET=1' "$ini"; then fail "a lost round stored the no-miss unlock"; fi

# --- time over with EXTRA OPTION ----------------------------------------------------
rm -f "$ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
sleep 1
prominence_mode
keys shift+o Next Next Next Next Next  # no miss possible; the shortest frame wait
xdotool mousemove --window "$win" 400 300
sleep 0.3
keys space
sleep 2
shot playing
fiery playing 800x24+0+548 || fail "no flames along the floor in the long round"
for _ in $(seq 1 150); do
  [ -e "$ini" ] && grep -qi '^SECRET=1' "$ini" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 1
done
grep -qi '^SECRET=1' "$ini" 2>/dev/null || { cat "$WORK/$(basename "$prog").log"; fail "no time over without a miss was stored"; }
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program ended with '$status'"
echo "prominence: ok"
