# Both programs open one window: 800 x 600 client pixels, centred on the
# 1280 x 1024 screen, captioned with the program's name and version.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

check() {
  local prog=$1 caption=$2 win geometry
  start "$prog"
  win=$(window_of "$pid") || { cat "$WORK/$(basename "$prog").log"; fail "$(basename "$prog") showed no window"; }
  geometry=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                                         /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}')
  [ "$geometry" = "800x600+240+212" ] || fail "$(basename "$prog") window is $geometry, want 800x600+240+212"
  [ "$(xdotool getwindowname "$win")" = "$caption" ] ||
    fail "$(basename "$prog") caption is '$(xdotool getwindowname "$win")', want '$caption'"
  kill -TERM "$pid"
  wait_exit "$pid" 20; [ "$status" = 0 ] || fail "$(basename "$prog") did not end cleanly when told to"
}

check "$1" "Zephrane Ver 29.0.0"
check "$2" "Zephrane_nos Ver 29.1.0"
echo "window: ok"
