# The SDL host itself, through the probe program: the presented picture has
# the right colours and the overlay on top, keys arrive as virtual-key codes
# with their shift state, mouse buttons as 1, 2, 4, the pointer in desktop
# pixels, and a close handler that throws ends the program cleanly.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
probe=$3

start "$probe"
win=$(window_of "$pid") || { cat "$WORK/window_probe.log"; fail "the probe showed no window"; }
sleep 0.5

import -window "$win" "$WORK/shot.png"
pixel() { convert "$WORK/shot.png" -format "%[fx:int(255*p{$1}.r+.5)],%[fx:int(255*p{$1}.g+.5)],%[fx:int(255*p{$1}.b+.5)]" info:; }
[ "$(pixel 5,5)" = "0,255,0" ] || fail "overlay pixel is $(pixel 5,5), want green"
[ "$(pixel 39,29)" = "0,255,0" ] || fail "overlay corner is $(pixel 39,29), want green"
[ "$(pixel 40,29)" = "255,0,0" ] || fail "pixel right of the overlay is $(pixel 40,29), want red"
[ "$(pixel 100,200)" = "255,0,0" ] || fail "left half is $(pixel 100,200), want red"
[ "$(pixel 300,200)" = "0,0,255" ] || fail "right half is $(pixel 300,200), want blue"

xdotool key --window "$win" a shift+b Return Escape Left F1 ctrl+z alt+Return Prior Next
# Over the window (centred: its corner is at 480, 392) the pointer reads in desktop pixels.
xdotool mousemove --window "$win" 100 50
sleep 0.3
xdotool mousemove --window "$win" 10 10 click 1 click 3 click 2
sleep 0.5
kill -TERM "$pid"
wait_exit "$pid" 20
log="$WORK/window_probe.log"
[ "$status" = 0 ] || { cat "$log"; fail "the probe ended with '$status'"; }

for line in "resize 320 240" "down 65 0" "up 65 0" "down 16 1" "down 66 1" "up 66 0" "down 13 0" "down 27 0" \
            "down 37 0" "down 112 0" "down 17 2" "down 90 2" "down 18 4" "down 13 4" "down 33 0" "down 34 0" \
            "cursor 580 442" "mouse 1 0" "mouse 2 0" "mouse 4 0" "closed"; do
  grep -qx "$line" "$log" || { cat "$log"; fail "the probe did not report '$line'"; }
done
echo "window probe: ok"
