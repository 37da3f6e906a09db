# A SHUTTER round played from the title: the shutters come in and grow, and
# the ship resting on the floor rail at the right edge in one-miss mode is
# crushed by the first column (or caught by a dragon), which ends the round
# as a game over (no record, no no-miss unlock) and brings back the title.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

ini="$(dirname "$1")/Zephrane.ini"
rm -f "$ini"
start "$1"
win=$(window_of "$pid") || { cat "$WORK/Zephrane.log"; fail "no window"; }

# Mode row, two steps to SHUTTER (Shift passes the mode lock), one-miss
# mode on, the shortest frame wait; the ship on the floor at the right,
# where the columns come in.
xdotool key --window "$win" Down shift+Right shift+Right 1 Next Next Next Next Next
xdotool mousemove --window "$win" 767 560

seen_blocks=0
look() {
  if [ "$seen_blocks" = 0 ] && [ "$(count_colour "$WORK/frame.png" "$RIGHT_LOW" magenta)" -gt 40 ]; then
    seen_blocks=1
    cp "$WORK/frame.png" "$WORK/blocks.png"
  fi
}
play_round look
[ "$seen_blocks" = 1 ] || fail "no shutter block was seen during the round"

expect_game_over 2 "SHUTTER"
echo "shutter_round: ok"
