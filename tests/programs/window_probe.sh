# The SDL host itself, through the probe program: the presented picture has
# the right colours and the overlay on top, on both present paths and the
# same to the pixel on each (the window surface is the default without a
# GPU, as under Xvfb), keys arrive as virtual-key codes
# with their shift state, mouse buttons as 1, 2, 4, the pointer in desktop
# pixels, and a close handler that throws ends the program cleanly.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
probe=$3

pixel() { convert "$WORK/$1.png" -format "%[fx:int(255*p{$2}.r+.5)],%[fx:int(255*p{$2}.g+.5)],%[fx:int(255*p{$2}.b+.5)]" info:; }
# presented NAME: a fresh screenshot, NAME.png, shows the overlay: the probe
# has presented its picture.
presented() {
  import -window "$win" "$WORK/$1.png"
  [ "$(pixel "$1" 5,5)" = "0,255,0" ]
}
said() { grep -qx "$1" "$WORK/window_probe.log"; }

# shoot NAME: starts the probe, checks its picture and keeps it as NAME.png;
# the probe keeps running as $pid, its window $win.
shoot() {
  start "$probe"
  win=$(window_of "$pid") || { cat "$WORK/window_probe.log"; fail "the probe showed no window"; }
  wait_for 30 presented "$1" || fail "$1: overlay pixel is $(pixel "$1" 5,5), want green"
  [ "$(pixel "$1" 39,29)" = "0,255,0" ] || fail "$1: overlay corner is $(pixel "$1" 39,29), want green"
  [ "$(pixel "$1" 40,29)" = "255,0,0" ] || fail "$1: pixel right of the overlay is $(pixel "$1" 40,29), want red"
  [ "$(pixel "$1" 100,200)" = "255,0,0" ] || fail "$1: left half is $(pixel "$1" 100,200), want red"
  [ "$(pixel "$1" 300,200)" = "0,0,255" ] || fail "$1: right half is $(pixel "$1" 300,200), want blue"
  # The band: 0xBBGGRR with R = (13x + 7y) & 255, G = 5x & 255, B = (29y + x) & 255.
  [ "$(pixel "$1" 10,220)" = "$(((130 + 1540) & 255)),50,$(((6380 + 10) & 255))" ] ||
    fail "$1: band pixel is $(pixel "$1" 10,220)"
}
stop_probe() {
  kill -TERM "$pid"
  wait_exit "$pid" 20
  [ "$status" = 0 ] || { cat "$WORK/window_probe.log"; fail "the probe ended with '$status'"; }
}

for path in surface accelerated; do
  ZEPHRANE_PRESENT=$path shoot "$path"
  grep -qx "path $path" "$WORK/window_probe.log" || { cat "$WORK/window_probe.log"; fail "ZEPHRANE_PRESENT=$path was not taken"; }
  stop_probe
done
diff=$(compare -metric AE "$WORK/surface.png" "$WORK/accelerated.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "the two present paths differ in $diff pixels"

shoot default
grep -qx "path surface" "$WORK/window_probe.log" || { cat "$WORK/window_probe.log"; fail "without a GPU the window surface is not chosen"; }

xdotool key --window "$win" a shift+b Return Escape Left F1 ctrl+z alt+Return Prior Next
# Over the window (centred: its corner is at 480, 392) the pointer reads in desktop pixels.
# Each is waited for: an end signal is taken before the events still queued.
xdotool mousemove --window "$win" 100 50
wait_for 30 said "cursor 580 442" || true
xdotool mousemove --window "$win" 10 10 click 1 click 3 click 2
wait_for 30 said "mouse 4 0" || true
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
